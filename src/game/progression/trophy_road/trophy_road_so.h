#pragma once

#include "game/economy/resource_location_provider.h"
#include "game/foundation/saving/saved_data_so.h"
#include "game/packs/cards/gacha_card.h"

namespace qz {

class CurrentHighestArenaVariable;
class HighestAchievedPPrefFloatTracker;
class PPrefFloatVariable;
class PvPArenaSO;
class PvPArenaVariable;
class ShopProductSO;

/// Which milestones of the road were claimed, one entry for each milestone in road order.
struct TrophyRoadSavedData : SavedData {
  struct MilestoneState {
    bool claimed = false;

    ENGINE_RECORD(MilestoneState);
  };

  std::vector<MilestoneState> milestoneStates;

  ENGINE_RECORD(TrophyRoadSavedData, SavedData);
};

/// The medal ladder. Arenas lie along it as sections, each with its milestones. An arena unlocks when the current
/// medal balance meets its requirement and stays unlocked; a milestone unlocks when the highest balance ever reached
/// meets its threshold, and can then be claimed once.
class TrophyRoadSO : public SavedDataSO<TrophyRoadSavedData>, public IResourceLocationProvider {
 public:
  /// A medal threshold, usually with a reward.
  struct Milestone {
    bool Unlocked() const { return unlocked; }
    /// Raises `OnUnlocked` whenever true is set, even when it was already.
    void SetUnlocked(bool value);
    bool Claimed() const { return claimed; }
    /// Raises `OnClaimed` whenever true is set.
    void SetClaimed(bool value);
    Ref<IResourceLocationProvider> GetResourceLocationProvider() const { return resourceLocationProvider; }
    void SetResourceLocationProvider(Ref<IResourceLocationProvider> provider) { resourceLocationProvider = provider; }

    /// Not claimed, not unlocked, and reached by `currentAmount`.
    bool IsUnlockable(float currentAmount) const;
    /// Does nothing to a claimed or unlocked milestone. Raises `OnUnlocked` only with `notify`.
    bool TryUnlock(float currentAmount, bool notify);
    /// New cards on every call; none without a reward.
    GachaCardList GetCards() const;
    /// Hands the cards to the opening and marks the milestone claimed; false, doing nothing, unless it is unlocked
    /// and not yet claimed.
    /// Pays the cards and records the claim in one commit; claimed is true from then on, also after a kill.
    bool TryClaimCards(const GachaCardList& cards);
    /// The wallet's claim of this milestone.
    std::string ClaimKey() const { return fmt::format("trophy_road/{}", requiredAmount); }
    bool TryClaim() { return TryClaimCards(GetCards()); }

    ActionList<> OnUnlocked;
    ActionList<> OnClaimed;
    bool unlocked = false;  ///< Worked out at load and by unlock passes; never saved.
    bool claimed = false;
    float requiredAmount = 0;   ///< Of the highest medals ever reached.
    Ref<ShopProductSO> reward;  ///< Without one, a plain marker.

   private:
    ENGINE_RECORD(Milestone);

    Ref<IResourceLocationProvider> resourceLocationProvider;  // The road that owns it.
  };

  /// One arena and its milestones.
  struct ArenaSection {
    int MilestonesCount() const { return static_cast<int>(milestones.size()); }
    /// An arena that cannot be locked counts as unlocked.
    bool IsUnlocked() const;
    /// 0 when the arena asks for no medals.
    float GetRequiredMedals() const;

    Ref<PvPArenaSO> arenaSO;
    std::vector<Milestone> milestones;

    ENGINE_RECORD(ArenaSection);
  };

  Ref<PvPArenaVariable> CurrentChosenArena() const { return currentChosenArenaVariable; }
  std::vector<ArenaSection>& ArenaSections() { return arenaSections; }
  const std::vector<ArenaSection>& ArenaSections() const { return arenaSections; }
  float CurrentMedals() const;
  float HighestAchievedMedals() const;

  /// Loads the claimed flags and works out which milestones are unlocked, silently.
  void Load() override;
  TrophyRoadSavedData defaultData() override;

  /// Unlocks every arena whose requirement the balance meets, then makes the highest one the chosen arena.
  void TryUnlockingArenas();
  /// True when a milestone became unlocked.
  bool TryUnlockMilestones(bool notify);
  bool ExistsUnlockable() const;
  /// Milestones with a reward that are unlocked and not claimed.
  int GetClaimableCount() const;
  /// How far both medal figures are through the arena's section towards the next arena, each from 0 to 1. False, with
  /// both 0, for an arena that is not on the road or is on its last section.
  bool TryGetArenaProgressValues(const Ref<PvPArenaSO>& arena, float& current, float& highestAchieved) const;
  bool TryGetHighestArenaProgressValues(float& current, float& highestAchieved) const;
  float GetArenaRequiredAmount(const ArenaSection& section) const { return section.GetRequiredMedals(); }

  std::string GetItemId() const override { return resourceItemId; }
  ResourceLocation GetLocation() const override { return resourceLocation; }

 protected:
  template <class F>
  void ForEachMilestone(F visit) {
    for (ArenaSection& section : arenaSections) {
      for (Milestone& milestone : section.milestones) visit(milestone);
    }
  }
  template <class F>
  void ForEachMilestone(F visit) const {
    for (const ArenaSection& section : arenaSections) {
      for (const Milestone& milestone : section.milestones) visit(milestone);
    }
  }

  Ref<PvPArenaVariable> currentChosenArenaVariable;
  Ref<CurrentHighestArenaVariable> currentHighestArenaVariable;
  Ref<PPrefFloatVariable> currentMedals;
  Ref<HighestAchievedPPrefFloatTracker> highestAchievedMedals;
  std::vector<ArenaSection> arenaSections;
  ResourceLocation resourceLocation = ResourceLocation::None;
  std::string resourceItemId;

 private:
  ENGINE_TYPE(TrophyRoadSO, SavedDataSO<TrophyRoadSavedData>);
};

}  // namespace qz
