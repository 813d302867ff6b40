#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class UiRect;
}

namespace qz {

class CurrencyIconsEmitter;
class GachaPack;
class LazyTransform;

/// A rig that opens its pack, as if it had been granted, at each press of U.
class TestOpenGachaPack : public Component {
 public:
  void Open();

 protected:
  void OnFrame() override;

 private:
  ENGINE_TYPE(TestOpenGachaPack, Component);

  Ref<GachaPack> pack;
};

/// A rig that plays a sample flight of gem icons from one rectangle to another.
class TestCurrecyEmitter : public Component {
 public:
  void Play();

 private:
  ENGINE_TYPE(TestCurrecyEmitter, Component);

  Ref<CurrencyIconsEmitter> currencyIconsEmitter;
  Ref<engine::UiRect> source;
  Ref<engine::UiRect> destination;
};

/// A finger drawn where the pointer is, pressed smaller while the button is held: for screen recordings.
class VideoRecordingFingerController : public Component {
 protected:
  void OnFrame() override;

 private:
  ENGINE_TYPE(VideoRecordingFingerController, Component);

  Ref<LazyTransform> lazyTransform;
  float mouseDownScale = 0.9f;
};

}  // namespace qz
