#pragma once

#include <functional>

#include "engine/tween/tween_handle.h"
#include "game/foundation/prelude.h"

namespace engine {
class Text;
class UiGroup;
}  // namespace engine

namespace qz {

// The fades and scales first kill their target's tweens. Their callbacks belong to that target, so one that needs
// another object captures a `Ref` to it.

Tween FadeIn(Ref<UiGroup> group, float duration = 0.5f, std::function<void()> callBack = {},
             bool isIndependentUpdate = false);
Tween FadeOut(Ref<UiGroup> group, float duration = 0.5f, std::function<void()> callBack = {},
              bool isIndependentUpdate = false);
Tween ScaleUp(Ref<SceneObject> object, float duration = 0.5f, std::function<void()> callback = {}, float delay = 0.f);
Tween ScaleDown(Ref<SceneObject> object, float duration = 0.5f, std::function<void()> callback = {}, float delay = 0.f);

/// Counts the shown number from `from` to `to`. Earlier counts go on.
Tween DOCount(Ref<Text> text, float from, float to, float duration = 0.25f,
              std::function<std::string(float)> formatNumberFunc = {});

/// Pops the text to `destinationFontSize` and back; then a copy of it swells and fades away.
Tween DOFontSize(Ref<Text> text, float originalFontSize, float destinationFontSize);

}  // namespace qz
