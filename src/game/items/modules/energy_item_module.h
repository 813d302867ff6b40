/*
 * Keeps a saved energy meter whose consume and refill calls all pass through SetCurrentEnergy,
 * which limits the value and raises the event. The calls without an amount use the authored steps.
 */
#pragma once

#include "game/items/item_module.h"

namespace qz {

/// A saved meter that is used up and refilled.
class EnergyItemModule : public ItemModule {
 public:
  int maxEnergy() const { return m_MaxEnergy; }
  int currentEnergy() const;
  /// Held between 0 and the maximum.
  void SetCurrentEnergy(int energy);

  // Asking for more than is left empties the meter: 1 - 3 gives -2, which is stored as 0.
  void ConsumeEnergy(int amount) { SetCurrentEnergy(currentEnergy() - amount); }
  void ConsumeEnergy() { ConsumeEnergy(m_AmountOfEnergyConsumePerTime); }
  void RefillEnergy(int amount) { SetCurrentEnergy(currentEnergy() + amount); }
  void RefillEnergy() { RefillEnergy(m_AmountOfEnergyRefillPerTime); }
  bool IsOutOfEnergy() const { return currentEnergy() < 1; }
  // Not a test for equality, because the default energy is read without a limit and may exceed the
  // maximum.
  bool IsFullEnergy() const { return currentEnergy() >= m_MaxEnergy; }

  Event<Ref<EnergyItemModule>> onEnergyChanged;

 private:
  ENGINE_TYPE(EnergyItemModule, ItemModule);
  std::string saveKey() const { return KeyFor("EnergyItemModule_CurrentEnergy_"); }

  int m_DefaultEnergy = 5;
  int m_MaxEnergy = 5;
  int m_AmountOfEnergyRefillPerTime = 5;
  int m_AmountOfEnergyConsumePerTime = 1;
};

}  // namespace qz
