/*
 * Turns game state into the plain numbers and texts that analytics events carry. Missing or
 * unrecognised input yields a placeholder, 0 or the text "null", while an absent mission number is
 * first given its starting value.
 */
#include "game/analytics/emitter_context.h"

#include "game/analytics/families/firebase_event.h"
#include "game/analytics/stored_counts.h"
#include "game/items/parts/qz_part_so.h"
#include "game/match/arenas/pvp_arena_so.h"
#include "game/match/mode.h"
#include "game/progression/trophy_road/arena_variables.h"

namespace qz {

int EmitterContext::MissionIDCurrent() {
  const std::string key = QZAnalyticsEvents::FireBaseEvent::GetLastMissionStartKey();
  // Asking for the number can therefore write: the key exists afterwards even if no mission was
  // started.
  if (!Preferences::HasKey(key)) Preferences::SetInt(key, 1);
  return ReadCount(key, 1);
}

int EmitterContext::ArenaNumber(const Ref<CurrentHighestArenaVariable>& highestArena) {
  if (!highestArena) return 0;
  const Ref<PvPArenaSO> arena = highestArena->value();
  // Index 0 becomes 1, which leaves 0 free to mean that no arena is set.
  return arena ? arena->index() + 1 : 0;
}

std::string EmitterContext::MatchType(Mode mode) {
  switch (mode) {
    case Mode::Normal:
      return "Duel Match";
    case Mode::Battle:
      return "Battle Royale";
    case Mode::Boss:
      return "Boss Fight";
  }
  // Reached by a Mode outside the three cases, such as one cast from an int; the result is text,
  // not a null pointer.
  return "null";
}

std::string EmitterContext::RarityText(const QZPartSO& part) {
  switch (part.GetRarityType()) {
    case RarityType::Common:
      return "common";
    case RarityType::Uncommon:
      return "uncommon";
    case RarityType::Rare:
      return "rare";
    case RarityType::Epic:
      return "epic";
    case RarityType::Legendary:
      return "legendary";
    case RarityType::Mythic:
      return "mythic";
  }
  return "null";
}

}  // namespace qz
