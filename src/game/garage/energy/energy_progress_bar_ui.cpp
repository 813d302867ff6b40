/*
 * Lights a row of cells for a robot's energy and tints it by how much is left. Setup reads the
 * count from the chassis's energy module and passes it to UpdateEnergy, which lights the cells and
 * leaves the colours to HandleColorEnergy. A chassis that is null, not special or without the
 * module leaves the bar as it was.
 */
#include "game/garage/energy/energy_progress_bar_ui.h"

#include "engine/effects/particle_effect.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"
#include "game/foundation/helpers/scene/component_helper.h"
#include "game/items/modules/energy_item_module.h"
#include "game/items/parts/qz_chassis_so.h"

namespace qz {

ENGINE_DESCRIBE(NodeEnergy) {
  REQUIRED(cell);
  REQUIRED(cellImage);
}

void NodeEnergy::OnEnergy() { cell->SetActive(true); }
void NodeEnergy::OffEnergy() { cell->SetActive(false); }
void NodeEnergy::SetColor(Color color) { cellImage->SetColor(color); }

void NodeEnergy::OnAnimation() {
  const Ref<SceneObject> target = cell;
  tween::Scale(target, 1.2f, 0.2f).Ease(Ease::OutSine).OnComplete(this, [target] {
    if (target) tween::Scale(target, 1.f, 0.3f).Ease(Ease::InOutSine);
  });
}

ENGINE_DESCRIBE(EnergyProgressBarUI) {
  FIELD(electricEffect);
  FIELD(nodeEnergies);
  FIELD(energyDepletedIcon);
  FIELD(lowBatteryColor);
  FIELD(mediumBatteryColor);
  FIELD(highBatteryColor);
  FIELD(lowPowerNodeColor);
  FIELD(HighPowerNodeColor);
  ACTION(OnAnimationFullEnergy);
}

void EnergyProgressBarUI::Setup(Ref<QZChassisSO> qzChassisSO, bool isCharging) {
  if (!qzChassisSO || !qzChassisSO->IsSpecial) return;
  if (const auto energy = qzChassisSO->GetModule<EnergyItemModule>()) UpdateEnergy(energy->currentEnergy(), isCharging);
}

void EnergyProgressBarUI::UpdateEnergy(int energyCount, bool) {
  // Without this, a count lower than the last one would leave the extra cells lit.
  ResetAllEnergy();
  // A count above the number of cells lights them all, and 0 lights none.
  for (int i = 0; i < energyCount && i < static_cast<int>(nodeEnergies.size()); ++i) nodeEnergies[i]->OnEnergy();
  HandleColorEnergy(energyCount, false);
}

void EnergyProgressBarUI::ResetAllEnergy() {
  for (const auto& node : nodeEnergies) node->OffEnergy();
}

void EnergyProgressBarUI::HandleColorEnergy(int energyCount, bool) {
  // The limits are fixed counts, not shares of the row: 0 and 1 are low, 2 and 3 medium, 4 and up
  // high.
  const Color battery = energyCount <= 1 ? lowBatteryColor : energyCount <= 3 ? mediumBatteryColor : highBatteryColor;
  SetActive(energyDepletedIcon, energyCount < 1);
  for (const auto& node : nodeEnergies) {
    node->SetColor(battery);
    if (const auto background = node->object()->Get<Image>())
      background->SetColor(energyCount < 1 ? lowPowerNodeColor : HighPowerNodeColor);
  }
  // Only the last lit cell swells, so a count of 3 animates index 2. The check keeps the index
  // inside the row.
  if (energyCount > 0 && energyCount <= static_cast<int>(nodeEnergies.size()))
    nodeEnergies[energyCount - 1]->OnAnimation();
}

void EnergyProgressBarUI::OnAnimationFullEnergy() {
  if (electricEffect) electricEffect->Play();
}

}  // namespace qz
