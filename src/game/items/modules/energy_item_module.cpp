/*
 * Keeps the meter in the preferences; m_DefaultEnergy applies until a value is saved.
 */
#include "game/items/modules/energy_item_module.h"

#include "engine/storage/preferences.h"

namespace qz {

ENGINE_DESCRIBE(EnergyItemModule) {
  FIELD(m_DefaultEnergy);
  FIELD(m_MaxEnergy);
  FIELD(m_AmountOfEnergyRefillPerTime);
  FIELD(m_AmountOfEnergyConsumePerTime);
}

int EnergyItemModule::currentEnergy() const { return Preferences::GetInt(saveKey(), m_DefaultEnergy); }

void EnergyItemModule::SetCurrentEnergy(int energy) {
  const int before = currentEnergy();
  Preferences::SetInt(saveKey(), Clamp(energy, 0, m_MaxEnergy));
  // Compares after clamping, so refilling a full meter, 5 + 5 held to 5, raises nothing.
  if (currentEnergy() != before) onEnergyChanged.Raise(this);
}

}  // namespace qz
