/*
 * Once a second between StartInteraction and StopInterection, Count adds a second to the fight
 * and, when a running opponent lies within the zone, to the near time; CaculatedPercentInteraction
 * turns the two sums into a share.
 */
#include "game/analytics/match/pvp_battle_interaction.h"

namespace qz {

ENGINE_DESCRIBE(PVPBattleInteraction) { FIELD(_distanceZone); }

void PVPBattleInteraction::StartInteraction(std::vector<Ref<Component>> opponents) {
  _carPhysicOpponents = std::move(opponents);
  StopInterection();
  Count();
  _CountTimeInterectionCR = Every(1.f, 1.f, [this] { Count(); });
}

void PVPBattleInteraction::StopInterection() { _CountTimeInterectionCR.Stop(); }

void PVPBattleInteraction::Count() {
  _timeSurvival += 1.f;
  const Vec3 here = object()->Position();
  const auto near = [&](const Ref<Component>& opponent) {
    if (!opponent || !opponent->IsRunning()) return false;
    const Vec3 there = opponent->object()->Position();
    const float dx = there.x - here.x;
    const float dz = there.z - here.z;
    // Comparing squares spares the root: with a zone of 8, offsets of 4 and 6 give 16 + 36 = 52,
    // which is within 64.
    return dx * dx + dz * dz <= _distanceZone * _distanceZone;
  };
  if (std::ranges::any_of(_carPhysicOpponents, near)) _timeInterction += 1.f;
}

int PVPBattleInteraction::CaculatedPercentInteraction() const {
  if (_timeSurvival <= 0.f) return 0;
  return RoundToNearestMultipleOf5(_timeInterction / _timeSurvival * 100.f);
}

int PVPBattleInteraction::RoundToNearestMultipleOf5(float number) {
  const int whole = static_cast<int>(number);
  const int fives = whole / 5;
  return 5 * fives + (whole - 5 * fives > 2 ? 5 : 0);
}

}  // namespace qz
