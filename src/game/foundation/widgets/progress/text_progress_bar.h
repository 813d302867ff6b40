#pragma once

#include <string>

#include "game/foundation/widgets/progress/progress_bar.h"
#include "game/foundation/widgets/text/text_adapter.h"

namespace qz {

/// The parts of a progress text, in the order they are written.
ENGINE_FLAGS(TextProgressFormat, None = 0, Prefix = 1, Value = 2, MaxValue = 4, Postfix = 8);

/// Shows a progress as a text such as "7/10", counting through each change.
class TextProgressBar : public ProgressBar {
 public:
  void SetValueImmediately(int value) override;
  void SetValueImmediately(float value) override;
  void SetValue(int oldValue, int value, float animationDuration) override;
  void SetValue(float oldValue, float value, float animationDuration) override;

  /// Counts from `oldValue` to `value`.
  Routine TextCounterCR(int oldValue, int value, float animationDuration);
  Routine TextCounterCR(float oldValue, float value, float animationDuration);

  const std::string& textValue() const { return m_TextValue; }
  bool DrawFieldPrefix() const { return Has(TextProgressFormat::Prefix); }
  bool DrawFieldPostfix() const { return Has(TextProgressFormat::Postfix); }

 protected:
  void OnCreate() override;
  void OnValueChanged(const ValueDataChanged<int>& change) override;
  void OnValueChanged(const ValueDataChanged<float>& change) override;

 private:
  ENGINE_TYPE(TextProgressBar, ProgressBar);
  bool Has(TextProgressFormat part) const { return (m_Format & part) != TextProgressFormat::None; }
  void Show(const std::string& value, const std::string& maxValue);

  TextAdapter m_TextAdapter;
  TextProgressFormat m_Format = TextProgressFormat::Value;
  std::string m_Prefix;
  std::string m_Postfix;
  std::string m_TextValue;
};

}  // namespace qz
