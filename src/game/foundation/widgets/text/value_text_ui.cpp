/*
 * Turns each new value into a text, through the format config when one is set, and passes it to
 * Show, which fills the template and refits the width.
 */
#include "game/foundation/widgets/text/value_text_ui.h"

#include "engine/ui/layout/size_fitter.h"

namespace qz {

ENGINE_DESCRIBE(IntValueTextUI) {}
ENGINE_DESCRIBE(FloatValueTextUI) {}
ENGINE_DESCRIBE(StringValueTextUI) {}

std::string FillValueTemplate(const std::string& blueprint, const std::string& shown) {
  static constexpr std::string_view kPlace = "{value}";
  std::string result;
  size_t from = 0;
  // The search goes on in the blueprint, behind the last place found, so a "{value}" inside the
  // shown text is not replaced again. For "{value}/{value}" and "5" the loop appends "5", then
  // "/5".
  for (size_t at; (at = blueprint.find(kPlace, from)) != std::string::npos; from = at + kPlace.size()) {
    result.append(blueprint, from, at - from).append(shown);
  }
  // Adds what follows the last place; without any place, from is still 0 and the whole blueprint
  // comes back.
  return result.append(blueprint, from);
}

void RefitWidth(Ref<SizeFitter> fitter) { fitter->Apply(kHorizontal); }

void IntValueTextUI::OnValueChanged(const ValueDataChanged<int>& change) {
  Show(m_TextFormatConfig ? m_TextFormatConfig->Format(change.newValue) : ToText(change.newValue));
}

void FloatValueTextUI::OnValueChanged(const ValueDataChanged<float>& change) {
  Show(m_TextFormatConfig ? m_TextFormatConfig->Format(change.newValue) : ToText(change.newValue));
}

void StringValueTextUI::OnValueChanged(const ValueDataChanged<std::string>& change) { Show(change.newValue); }

}  // namespace qz
