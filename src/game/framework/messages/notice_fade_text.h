#pragma once

#include "engine/text/text.h"
#include "game/foundation/prelude.h"

namespace engine {
class UiRect;
}  // namespace engine

namespace qz {

class CanvasGroupVisibility;

/// A short notice that rises and fades for one real second, whatever the time scale, then removes itself. Its text
/// is set before its first frame.
class NoticeFadeText : public Component {
 public:
  static constexpr float kRise = 100.f;    ///< Canvas units.
  static constexpr float kLifetime = 1.f;  ///< Seconds.

  void SetText(std::string message);
  Ref<UiRect> RectTransform() const { return rectTransform; }

 private:
  ENGINE_TYPE(NoticeFadeText, Component);
  void OnStart() override;
  void OnDestroy() override;

  Ref<CanvasGroupVisibility> canvasGroupVisibility;  ///< Fades it out.
  Ref<UiRect> rectTransform;                         ///< What rises.
  Ref<Text> noticeText;
};

}  // namespace qz
