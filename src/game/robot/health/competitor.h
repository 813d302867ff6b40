#pragma once

#include "game/foundation/prelude.h"

namespace qz {

class PersonalInfo;
class PlayerInfoVariable;

/// Anything that fights: it has health and a contestant, and tells of every change of its health.
class Competitor : public Component {
 public:
  struct HealthChangedEventData {
    float OldHealth = 0.f;
    float CurrentHealth = 0.f;
    float MaxHealth = 0.f;
  };

  float Health() const { return health; }
  /// Never below 0. A value of 0 announces the coming death before anything else hears of it.
  void SetHealth(float value);
  float MaxHealth() const { return maxHealth; }
  /// Fills health up to the new maximum.
  void SetMaxHealth(float value);
  float HealthPercentage() const { return health / maxHealth; }
  bool IsDead() const { return health <= 0.f; }

  Ref<PlayerInfoVariable> PlayerInfoVariable() const { return playerInfoVariable; }
  /// None without a contestant.
  std::shared_ptr<PersonalInfo> PersonalInfo() const;
  void NotifyCompetitorJoined();

  Event<HealthChangedEventData> OnHealthChanged;

 protected:
  void OnDestroy() override;

  Ref<qz::PlayerInfoVariable> playerInfoVariable;

 private:
  ENGINE_TYPE(Competitor, Component);

  float health = 0.f;
  float maxHealth = 0.f;
};

}  // namespace qz
