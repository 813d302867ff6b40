#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Image;
class Toggle;
class UiRect;
}  // namespace engine

namespace qz {

/// A switch: its handle jumps to the other side and its background changes colour with the toggle on its object.
class CustomToggle : public Component {
 public:
  void OnSwitch(bool on);

 private:
  ENGINE_TYPE(CustomToggle, Component);
  void OnCreate() override;

  Ref<Toggle> m_Toggle;
  Ref<UiRect> m_UIHandleRectTransform;
  Ref<Image> m_Background;
  Color m_BackgroundONColor;
  Color m_BackgroundOFFColor;
  Vec2 m_HandlePosition;  ///< Where the handle stands when off, as authored.
};

/// Turns its object steadily about its own axes.
class AutoSpinAround : public Component {
 public:
  /// A negative speed turns the other way.
  void SetSpeed(float value) { speed = value; }

 private:
  ENGINE_TYPE(AutoSpinAround, Component);
  void OnFrame() override;

  Vec3 rotateDirection{0.f, 0.f, 0.15f};  ///< Degrees a frame-second, multiplied by `speed`.
  float speed = 1.f;
};

/// Raises its canvas above its parents' once, when enabled, and then leaves its object.
class CanvasSortOrderUpdater : public Component {
 private:
  ENGINE_TYPE(CanvasSortOrderUpdater, Component);
  void OnEnable() override;

  int SortOrder = 0;
};

}  // namespace qz
