/*
 * Builds the interface's common tweens: fades, scales, counting numbers and a font size pop. The
 * public fades and scales only choose the end value and go through `FadeTo` and `ScaleTo`, which
 * clear the target's running tweens first. The text tweens clear nothing.
 */
#include "game/foundation/helpers/ui/tween_helpers.h"

#include "engine/core/format.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_group.h"

namespace qz {

namespace {

Tween FadeTo(Ref<UiGroup> group, float alpha, float duration, std::function<void()> done, bool unscaled) {
  // Otherwise an earlier fade would go on writing the same alpha. This has to come before the new
  // tween is made, or it would be killed too.
  tween::Kill(group);
  const Tween fade = tween::Fade(group, alpha, duration).Unscaled(unscaled);
  // An empty function is not attached, since calling one throws.
  return done ? fade.OnComplete(group.get(), std::move(done)) : fade;
}

Tween ScaleTo(Ref<SceneObject> object, float scale, float duration, std::function<void()> done, float delay) {
  tween::Kill(object);
  const Tween change = tween::Scale(object, scale, duration).Delay(std::max(delay, 0.f));
  return done ? change.OnComplete(object.get(), std::move(done)) : change;
}

Tween TweenFontSize(Ref<Text> text, float end, float duration) {
  return tween::To(
      text, [text] { return text->fontSize(); }, [text](float size) { text->SetFontSize(size); }, end, duration);
}

void Echo(Ref<Text> text, float fontSize) {
  const Ref<Text> copy = Instantiate(text, text->object()->Parent());
  TweenFontSize(copy, fontSize, 0.4f);
  tween::Fade(copy, 0.f, 0.4f);
  Destroy(copy->object(), 0.5f);
}

}  // namespace

Tween FadeIn(Ref<UiGroup> group, float duration, std::function<void()> callBack, bool isIndependentUpdate) {
  return FadeTo(group, 1.f, duration, std::move(callBack), isIndependentUpdate);
}

// Changes the alpha only; anything else that hiding the group needs is up to the callback.
Tween FadeOut(Ref<UiGroup> group, float duration, std::function<void()> callBack, bool isIndependentUpdate) {
  return FadeTo(group, 0.f, duration, std::move(callBack), isIndependentUpdate);
}

// Ends at scale 1, whatever the object's scale was before.
Tween ScaleUp(Ref<SceneObject> object, float duration, std::function<void()> callback, float delay) {
  return ScaleTo(object, 1.f, duration, std::move(callback), delay);
}

Tween ScaleDown(Ref<SceneObject> object, float duration, std::function<void()> callback, float delay) {
  return ScaleTo(object, 0.f, duration, std::move(callback), delay);
}

Tween DOCount(Ref<Text> text, float from, float to, float duration,
              std::function<std::string(float)> formatNumberFunc) {
  return tween::Value(text, from, to, duration, [text, format = std::move(formatNumberFunc)](float number) {
    text->SetText(format ? format(number) : ToText(number));
  });
}

// The first two steps take no time: they set the large size and full opacity at once. The size
// then shrinks back over 0.25 seconds, and the echo starts from the original size.
Tween DOFontSize(Ref<Text> text, float originalFontSize, float destinationFontSize) {
  return tween::Sequence(text)
      .Append(TweenFontSize(text, destinationFontSize, 0.f))
      .Append(tween::Fade(text, 1.f, 0.f))
      .Append(TweenFontSize(text, originalFontSize, 0.25f))
      .OnComplete(text.get(), [=] { Echo(text, destinationFontSize); });
}

}  // namespace qz
