#pragma once

#include "game/items/item_so.h"
#include "game/items/modules/reward_modules.h"
#include "game/match/arenas/pvp_tournament_mode.h"

namespace qz {

class GachaPacksCollection;
class PvPTournamentSO;
class Requirement_Currency;

/// A place where matches are played, one rung of its ladder: its rounds, what it costs to enter, what a win grants and
/// a loss takes, and how many matches the player won, lost and abandoned there. The counters live in the preference
/// store under the arena's guid.
class PvPArenaSO : public ItemSO {
 public:
  using Rewards = std::vector<std::shared_ptr<RewardModule>>;
  using Punishments = std::vector<std::shared_ptr<PunishmentModule>>;

  virtual float wonNumOfPoints() const = 0;
  virtual float lostNumOfPoints() const = 0;
  /// The place in the tournament's list; -1 when the arena is not in it.
  virtual int index() const;
  virtual int numOfRounds() const { return m_NumOfRounds; }
  /// Sums the three totals through their getters, so a subclass's own totals count.
  virtual int totalNumOfPlayedMatches() const;
  virtual int totalNumOfWonMatches() const { return ReadCounter("_TotalNumOfWonMatches"); }
  /// Callers pass the old total plus one.
  virtual void SetTotalNumOfWonMatches(int value) { WriteCounter("_TotalNumOfWonMatches", value); }
  virtual int totalNumOfLostMatches() const { return ReadCounter("_TotalNumOfLostMatches"); }
  virtual void SetTotalNumOfLostMatches(int value) { WriteCounter("_TotalNumOfLostMatches", value); }
  virtual int totalNumOfAbandonedMatches() const { return ReadCounter("_TotalNumOfAbandonedMatches"); }
  virtual void SetTotalNumOfAbandonedMatches(int value) { WriteCounter("_TotalNumOfAbandonedMatches", value); }
  virtual bool isTournament() const;
  virtual PvPTournamentMode mode() const;
  virtual Ref<PvPTournamentSO> tournament() const { return m_Tournament; }
  /// Of the first random pack among the rewards; none without one.
  virtual Ref<GachaPacksCollection> gachaPackCollection() const;
  virtual const Punishments& punishments() const { return m_Punishments; }
  virtual const Rewards& rewardItems() const { return m_RewardItems; }
  /// The leaves of the entry tree that apply now.
  virtual Requirements entryRequirements() const;

  template <class T>
  std::shared_ptr<T> GetEntryRequirement(const std::function<bool(const T&)>& accepts = {}) const {
    return FindRequirement<T>(entryRequirements(), accepts);
  }
  template <class T>
  std::shared_ptr<T> GetPunishment(const std::function<bool(const T&)>& accepts = {}) const {
    return FindFirst<T>(m_Punishments, accepts);
  }
  template <class T>
  std::shared_ptr<T> GetReward(const std::function<bool(const T&)>& accepts = {}) const {
    return FindFirst<T>(m_RewardItems, accepts);
  }
  /// The forms that answer whether one was found.
  template <class T>
  bool TryGetEntryRequirement(std::shared_ptr<T>& found, const std::function<bool(const T&)>& accepts = {}) const {
    return (found = GetEntryRequirement<T>(accepts)) != nullptr;
  }
  template <class T>
  bool TryGetPunishment(std::shared_ptr<T>& found, const std::function<bool(const T&)>& accepts = {}) const {
    return (found = GetPunishment<T>(accepts)) != nullptr;
  }
  template <class T>
  bool TryGetReward(std::shared_ptr<T>& found, const std::function<bool(const T&)>& accepts = {}) const {
    return (found = GetReward<T>(accepts)) != nullptr;
  }
  /// The first reward of that currency; none without one.
  std::shared_ptr<CurrencyRewardModule> CurrencyReward(CurrencyType currency) const;
  /// The entry requirement of that currency, which entering pays; none without one.
  std::shared_ptr<Requirement_Currency> CurrencyEntryFee(CurrencyType currency) const;
  bool IsMeetEntryRequirements() const { return AreAllMet(entryRequirements()); }
  void ExecuteEntryRequirements();
  void TakePunishments();
  /// In list order; all of them without `accepts`.
  void GrantRewards(const std::function<bool(const RewardModule&)>& accepts = {});

  void AfterRead() override;

 protected:
  int ReadCounter(std::string_view suffix) const;
  void WriteCounter(std::string_view suffix, int value) const;

  int m_NumOfRounds = 1;
  Ref<PvPTournamentSO> m_Tournament;
  std::shared_ptr<Requirement> m_EntryRequirementTree;
  Rewards m_RewardItems;
  Punishments m_Punishments;

 private:
  ENGINE_TYPE(PvPArenaSO, ItemSO);

  template <class T, class List>
  static std::shared_ptr<T> FindFirst(const List& list, const std::function<bool(const T&)>& accepts) {
    for (const auto& each : list) {
      const auto match = std::dynamic_pointer_cast<T>(each);
      if (match && (!accepts || accepts(*match))) return match;
    }
    return nullptr;
  }
};

}  // namespace qz
