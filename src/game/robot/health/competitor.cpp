/*
 * Holds the health arithmetic and announces each change to two audiences: listeners of this
 * competitor through OnHealthChanged, and the whole game through GameEventHandler. Every change of
 * health goes through SetHealth, SetMaxHealth included.
 */
#include "game/robot/health/competitor.h"

#include "game/foundation/events/game_event_handler.h"
#include "game/progression/identity/player_info.h"
#include "game/robot/robot_events.h"

namespace qz {

ENGINE_DESCRIBE(Competitor) {
  FIELD(health);
  FIELD(maxHealth);
  FIELD(playerInfoVariable);
}

void Competitor::SetHealth(float value) {
  // Built before health is overwritten, so OldHealth keeps the previous value. At health 30, a
  // value of -5 gives OldHealth 30 and CurrentHealth 0.
  const HealthChangedEventData data{health, std::max(value, 0.f), maxHealth};
  health = data.CurrentHealth;
  if (health <= 0.f) GameEventHandler::Invoke(CompetitorStatusEventCode::OnCompetitorBeforeDied, Ref<Competitor>(this));
  OnHealthChanged.Raise(data);
  GameEventHandler::Invoke(CompetitorStatusEventCode::OnHealthChanged, Ref<Competitor>(this), data);
}

void Competitor::SetMaxHealth(float value) {
  // Stored first, so the event raised by SetHealth already carries the new maximum.
  maxHealth = value;
  SetHealth(value);
}

std::shared_ptr<PersonalInfo> Competitor::PersonalInfo() const {
  if (!playerInfoVariable || !playerInfoVariable->value()) return nullptr;
  return playerInfoVariable->value()->personalInfo;
}

void Competitor::NotifyCompetitorJoined() {
  GameEventHandler::Invoke(CompetitorStatusEventCode::OnCompetitorJoined, Ref<Competitor>(this));
}

void Competitor::OnDestroy() {
  GameEventHandler::Invoke(CompetitorStatusEventCode::OnCompetitorLeft, Ref<Competitor>(this));
}

}  // namespace qz
