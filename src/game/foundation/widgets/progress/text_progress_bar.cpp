/*
 * Writes a progress as text and counts through the numbers between two values. Changes of the
 * bound progress go through SetValue, which either shows the result at once or starts a counting
 * routine. Both ways end in SetValueImmediately and Show, where the enabled parts are joined and
 * handed to the text adapter.
 */
#include "game/foundation/widgets/progress/text_progress_bar.h"

#include <cmath>

#include "engine/core/format.h"

namespace qz {

ENGINE_DESCRIBE(TextProgressBar) {
  FIELD(m_TextAdapter);
  FIELD(m_Format);
  FIELD(m_Prefix).Note("Shown only with the Prefix part.");
  FIELD(m_Postfix).Note("Shown only with the Postfix part.");
}

void TextProgressBar::OnCreate() {
  // Must come before the base call, which may bind an authored progress and so write the first
  // text through the adapter.
  m_TextAdapter.Init();
  ProgressBar::OnCreate();
}

void TextProgressBar::Show(const std::string& value, const std::string& maxValue) {
  std::string text;
  if (Has(TextProgressFormat::Prefix)) text += m_Prefix;
  if (Has(TextProgressFormat::Value)) text += value;
  // The slash belongs to the maximum, so a format without that part shows the bare value.
  if (Has(TextProgressFormat::MaxValue)) text += "/" + maxValue;
  if (Has(TextProgressFormat::Postfix)) text += m_Postfix;
  m_TextValue = std::move(text);
  m_TextAdapter.SetText(m_TextValue);
}

void TextProgressBar::SetValueImmediately(int value) {
  Show(ToText(value), intProgress() ? ToText(intProgress()->maxValue()) : std::string());
}

void TextProgressBar::SetValueImmediately(float value) {
  Show(ToText(value, "0.00"), floatProgress() ? ToText(floatProgress()->maxValue(), "0.00") : std::string());
}

Routine TextProgressBar::TextCounterCR(int oldValue, int value, float animationDuration) {
  co_await LerpFactor(animationDuration, [this, oldValue, value](float t) {
    // Truncation drops the fraction: from 3 to 8, halfway is 5.5 and shows 5. Counting up, 8
    // appears only once the factor reaches 1.
    SetValueImmediately(static_cast<int>(std::trunc(float(oldValue) + float(value - oldValue) * Clamp01(t))));
  });
}

Routine TextProgressBar::TextCounterCR(float oldValue, float value, float animationDuration) {
  co_await LerpFactor(animationDuration, [this, oldValue, value](float t) {
    SetValueImmediately(oldValue + (value - oldValue) * Clamp01(t));
  });
}

void TextProgressBar::SetValue(int oldValue, int value, float animationDuration) {
  // Stopped even when the new value is shown at once, or the older count would go on and overwrite
  // it.
  StopAnimation();
  if (animationDuration <= 0.f) return SetValueImmediately(value);
  m_Animation = Start(TextCounterCR(oldValue, value, animationDuration));
}

void TextProgressBar::SetValue(float oldValue, float value, float animationDuration) {
  StopAnimation();
  if (animationDuration <= 0.f) return SetValueImmediately(value);
  m_Animation = Start(TextCounterCR(oldValue, value, animationDuration));
}

// Runs as the listener of the bound progress, so the slot is filled. Both ends are mirrored when
// inverted: with a maximum of 10, a change from 3 to 5 counts from 7 down to 5. The duration still
// follows the progress's own fraction.
void TextProgressBar::OnValueChanged(const ValueDataChanged<int>& change) {
  const auto& progress = *intProgress();
  const bool inverse = config().inverseValue;
  SetValue(inverse ? progress.maxValue() - change.oldValue : change.oldValue,
           inverse ? progress.maxValue() - change.newValue : change.newValue,
           AnimationDurationFor(progress.inverseLerpValue()));
}

void TextProgressBar::OnValueChanged(const ValueDataChanged<float>& change) {
  const auto& progress = *floatProgress();
  const bool inverse = config().inverseValue;
  SetValue(inverse ? progress.maxValue() - change.oldValue : change.oldValue,
           inverse ? progress.maxValue() - change.newValue : change.newValue,
           AnimationDurationFor(progress.inverseLerpValue()));
}

}  // namespace qz
