/*
 * Turns tween progress into a colour, a group's alpha or a counted text, through callbacks that
 * read both ends anew at each application.
 */
#include "game/framework/motion/vorovi_graphics.h"

#include "engine/core/strings.h"
#include "engine/text/text.h"
#include "engine/ui/ui_group.h"
#include "game/foundation/helpers/ui/text_helpers.h"

namespace qz {

ENGINE_DESCRIBE(VORoviColor) { REQUIRED(graphic); }

void VORoviColor::SetAnimationCallBack() {
  AnimationCallBack = [this](float t) { graphic->SetColor(ValueAt(t)); };
  VORovi::SetAnimationCallBack();
}

ENGINE_DESCRIBE(VORoviGroupAlpha) { REQUIRED(group); }

void VORoviGroupAlpha::SetAnimationCallBack() {
  AnimationCallBack = [this](float t) {
    const float alpha = Clamp01(ValueAt(t));
    group->SetAlpha(alpha);
    // Input depends on the clamped alpha: 0.99 still leaves it off, and an overshoot to 1.1 counts
    // as 1.
    group->SetInteractable(alpha >= 1.f);
  };
  VORovi::SetAnimationCallBack();
}

ENGINE_DESCRIBE(VORoviTextCount) {
  REQUIRED(text);
  FIELD(format);
  FIELD(zero);
}

void VORoviTextCount::SetAnimationCallBack() {
  AnimationCallBack = [this](float t) {
    // Clamped before the interpolation, so an overshooting curve stops at either end.
    const std::string number = ToRoundedText(ValueAt(Clamp01(t)));
    text->SetText(!zero.empty() && number == "0" ? zero : ReplaceAll(format, "{value}", number));
  };
  VORovi::SetAnimationCallBack();
}

void CountTo(const Ref<VORoviTextCount>& text, float from, float to) {
  if (!text) return;
  // Both ends are set first, since Play applies the start inside the call.
  text->SetFrom(from);
  text->SetTo(to);
  text->Play();
}

}  // namespace qz
