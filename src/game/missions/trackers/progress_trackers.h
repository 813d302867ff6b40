/*
 * Declares trackers that report a value, add up events or complete on a state. Those tied to a
 * variable, part or arena can take it in the constructor and hold it as a Ref; while it is unset
 * they stay silent instead of failing. Trackers that just count raises of a code share one base
 * and differ by that code alone, so a macro generates them.
 */
#pragma once

#include "game/foundation/variables/variable.h"
#include "game/missions/trackers/mission_progress_tracker.h"

namespace qz {

class EventParams;
class PPrefIntVariable;
class PvPArenaSO;

/// Reports the current win streak itself, at the start and on every change.
class StreakMastery_Reach_Streak_ProgressTracker final : public MissionProgressTracker {
 public:
  // Leaves the variable unset, in which case InitTracker does nothing.
  StreakMastery_Reach_Streak_ProgressTracker() = default;
  explicit StreakMastery_Reach_Streak_ProgressTracker(Ref<PPrefIntVariable> streak) : _currentWinStreak(streak) {}
  void InitTracker() override;
  void ClearTracker() override;

 private:
  ENGINE_TYPE(StreakMastery_Reach_Streak_ProgressTracker, MissionProgressTracker);
  void OnStreakChanged(const ValueDataChanged<int>& change);

  // Must stay the same between InitTracker and ClearTracker, since the handler is removed from
  // whichever variable is held at that time.
  Ref<PPrefIntVariable> _currentWinStreak;
};

/// Packs handed to the opening: slot 1 of `OnUnpackStart`.
class OpenBoxes_CountAny_ProgressTracker final : public MissionProgressTracker {
 public:
  void InitTracker() override;
  void ClearTracker() override;

 private:
  ENGINE_TYPE(OpenBoxes_CountAny_ProgressTracker, MissionProgressTracker);
  // Adds the number of packs in the event, so packs opened together count one by one.
  void OnUnpackStart(const EventParams& parameters);
};

/// Cards gained for body, upper and front parts.
class CardCollection_Any_ProgressTracker final : public MissionProgressTracker {
 public:
  void InitTracker() override;
  void ClearTracker() override;

 private:
  ENGINE_TYPE(CardCollection_Any_ProgressTracker, MissionProgressTracker);
  // Reads the part from slot 1 and the amount from slot 3.
  void OnPartCardChanged(const EventParams& parameters);
};

/// Completes once the required part is unlocked.
class CardCollection_Specific_ProgressTracker final : public RequirePart_MissionProgressTracker {
 public:
  CardCollection_Specific_ProgressTracker() = default;
  explicit CardCollection_Specific_ProgressTracker(Ref<QZPartSO> part) : RequirePart_MissionProgressTracker(part) {}
  void InitTracker() override;
  void ClearTracker() override;

 private:
  ENGINE_TYPE(CardCollection_Specific_ProgressTracker, RequirePart_MissionProgressTracker);
  void OnPartUnlocked();
};

/// Completes once the required part reaches the required level.
class CardUpgrades_UptoLevel_Specific_ProgressTracker final : public RequirePart_MissionProgressTracker {
 public:
  CardUpgrades_UptoLevel_Specific_ProgressTracker() = default;
  CardUpgrades_UptoLevel_Specific_ProgressTracker(Ref<QZPartSO> part, int requiredLevel)
      : RequirePart_MissionProgressTracker(part), _requiredLevel(requiredLevel) {}
  // Second half of the goal's text; the inherited condition1 gives the part's display name.
  std::string condition2() const override { return std::to_string(_requiredLevel); }
  std::vector<std::string> Serialize() const override;
  void InitTracker() override;
  void ClearTracker() override;
  int requiredLevel() const { return _requiredLevel; }

 private:
  ENGINE_TYPE(CardUpgrades_UptoLevel_Specific_ProgressTracker, RequirePart_MissionProgressTracker);
  // Shared by the check in InitTracker and the one after each upgrade, so the two cannot disagree.
  bool IsReached() const;
  void OnPartUpgraded();

  // A minimum, not an exact level. At the default 0 an unlocked part of level 0 already meets the
  // goal.
  int _requiredLevel = 0;
};

/// Completes once the required arena is reached.
class ArenaUnlocks_Specific_ProgressTracker final : public MissionProgressTracker {
 public:
  ArenaUnlocks_Specific_ProgressTracker() = default;
  explicit ArenaUnlocks_Specific_ProgressTracker(Ref<PvPArenaSO> arena) : _arenaSO(arena) {}
  std::string condition1() const override;
  std::vector<std::string> Serialize() const override;
  void InitTracker() override;
  void ClearTracker() override;
  Ref<PvPArenaSO> arena() const { return _arenaSO; }

 private:
  ENGINE_TYPE(ArenaUnlocks_Specific_ProgressTracker, MissionProgressTracker);
  void OnNewArenaUnlocked();

  // May be null: the condition text and the saved form are then empty, and the unlock check fails.
  Ref<PvPArenaSO> _arenaSO;
};

/// Counts every raise of one bus code that carries nothing.
class EventCount_MissionProgressTracker : public MissionProgressTracker {
 public:
  void InitTracker() override;
  void ClearTracker() override;

 protected:
  // InitTracker and ClearTracker both ask for it. As it is pure here, neither may be called from
  // the constructor or destructor of this class.
  virtual EnumValue code() const = 0;

 private:
  ENGINE_TYPE(EventCount_MissionProgressTracker, MissionProgressTracker);
  // Takes no parameters, so each raise is worth exactly 1.
  void OnRaised() { NotifyMissionProgressChanged(1); }
};

// Each class made here only declares code(); the definition has to be written in the .cpp, or the
// program does not link. The closing semicolon comes from the place of use.
#define QZ_EVENT_COUNT_TRACKER(Name)                            \
  class Name final : public EventCount_MissionProgressTracker { \
   protected:                                                   \
    EnumValue code() const override;                            \
                                                                \
   private:                                                     \
    ENGINE_TYPE(Name, EventCount_MissionProgressTracker);       \
  }

/// A boss robot claimed.
QZ_EVENT_COUNT_TRACKER(BossClaim_Count_ProgressTracker);
/// A booster picked up by the player in a match.
QZ_EVENT_COUNT_TRACKER(PowerupsCollection_Count_Any_ProgressTracker);
// One for each claim, whatever the offer held.
QZ_EVENT_COUNT_TRACKER(OfferClaims_Count_HotOffers_ProgressTracker);
/// A store purchase completed.
QZ_EVENT_COUNT_TRACKER(Purchases_Count_Any_ProgressTracker);

#undef QZ_EVENT_COUNT_TRACKER

}  // namespace qz
