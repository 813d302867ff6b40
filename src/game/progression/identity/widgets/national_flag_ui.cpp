/*
 * Draws the flag of the stored country code and draws it again when that code changes, as it does
 * when the lookup in NationalFlagManagerSO stores an answer.
 */
#include "game/progression/identity/widgets/national_flag_ui.h"

#include "engine/ui/graphics/image.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/progression/identity/country/national_flag_manager_so.h"

namespace qz {

ENGINE_DESCRIBE(NationalFlagUI) {
  REQUIRED(m_NationalFlagManagerSO);
  REQUIRED(m_NationalFlagImage);
}

void NationalFlagUI::OnCreate() {
  m_NationalFlagManagerSO->playerCountryCode()->onValueChanged.Add(this, &NationalFlagUI::OnCountryChanged);
  // The subscription covers later changes, so the present code is drawn here.
  Show();
}

void NationalFlagUI::OnDestroy() {
  m_NationalFlagManagerSO->playerCountryCode()->onValueChanged.Remove(this, &NationalFlagUI::OnCountryChanged);
}

// The change itself is ignored, because Show reads the variable afresh.
void NationalFlagUI::OnCountryChanged(ValueDataChanged<std::string>) { Show(); }

void NationalFlagUI::Show() {
  m_NationalFlagImage->SetSprite(
      m_NationalFlagManagerSO->GetNationalFlag(m_NationalFlagManagerSO->playerCountryCode()->value()));
}

}  // namespace qz
