#pragma once

#include <functional>
#include <optional>

#include "engine/core/date_time.h"
#include "game/economy/resource_location_provider.h"
#include "game/foundation/saving/saved_data_so.h"
#include "game/items/rarity_type.h"
#include "game/items/reward_group_info.h"
#include "game/packs/cards/gacha_card.h"
#include "game/packs/model/gacha_pack.h"
#include "game/season/season_pass_state.h"

namespace qz {

class CurrencySO;
class ItemListSO;
class QZGachaPackManagerSO;
class QZPartManagerSO;

/// The kinds of a milestone's reward.
ENGINE_ENUM(RewardType, Coins, Gems, Skip_Ads, Part_Cards, Classic_Boxes, Great_Boxes, Ultra_Boxes, Skins,
            Prebuilt_bots, SkillCard);

/// The season's whole record: the milestones of its tree, its state and dates, and the pass.
struct SeasonPassSavedData : SavedData {
  struct Reward {
    RewardType type = RewardType::Coins;
    float amount = 0;
    ENGINE_RECORD(Reward);
  };
  struct MilestoneState {
    float requiredToken = 0;
    std::string itemGUID_Free;  ///< The skin or bot drawn for the track; empty otherwise.
    std::string itemGUID_Premium;
    Reward rewardFree;
    Reward rewardPremium;
    bool ClaimedFree = false;  ///< The wallet's claim decides; this follows it.
    bool ClaimedPremium = false;
    ENGINE_RECORD(MilestoneState);
  };

  std::vector<MilestoneState> MilestoneStates;
  SeasonPassState state = SeasonPassState::None;
  DateTime firstDayOfSeason;  ///< Midnight of the season's first day.
  DateTime _passedDay;        ///< Midnight of the last daily refresh.
  DateTime passedWeek;        ///< Start of the mission week.
  DateTime passedHalfSeason;  ///< The first day until the half-season refresh, then that day.
  bool isPurchasedPass = false;
  int todayRefreshRound = 1;
  float seasonTokenUI = 0;  ///< What the reward track last showed.
  int seasonTreeIndex = -1;
  bool firstTimeEarnReward = false;
  bool isNewUser = true;

  DateTime FirstDayOfSeason() const { return firstDayOfSeason; }
  /// Also moves the three refresh dates to it and starts today's rounds again.
  void SetFirstDayOfSeason(DateTime day);
  DateTime passedDay() const { return _passedDay; }
  void SetPassedDay(DateTime day) {
    _passedDay = day;
    todayRefreshRound = 1;
  }
  ENGINE_RECORD(SeasonPassSavedData, SavedData);
};

/// The monthly reward track: trees of milestones with a free and a premium reward each, the season's record and
/// calendar. Tokens unlock milestones in order; premium rewards need the pass of the season.
class SeasonPassSO : public SavedDataSO<SeasonPassSavedData>, public IResourceLocationProvider {
 public:
  using Reward = SeasonPassSavedData::Reward;
  struct MilestoneInputData {
    float requiredToken = 0;
    Reward rewardFree;
    Reward rewardPremium;
    ENGINE_RECORD(MilestoneInputData);
  };
  struct RewardTreeInputData {
    std::vector<MilestoneInputData> milestoneInputDataList;
    ENGINE_RECORD(RewardTreeInputData);
  };
  struct SkinRngInfo {
    RarityType rarity = RarityType::Common;
    float probability = 0;
    float Probability() const { return probability; }
    ENGINE_RECORD(SkinRngInfo);
  };

  /// One milestone of the season, rebuilt from the record.
  class Milestone : public Object {
   public:
    static Event<Ref<Milestone>>& OnClaimedAny();
    static Event<Ref<Milestone>>& OnUnlockedAny();

    bool Unlocked() const { return unlocked; }
    void SetUnlocked(bool value);
    bool ClaimedFree() const { return claimedFree; }
    void SetClaimedFree(bool value);
    bool ClaimedPremium() const { return claimedPremium; }
    void SetClaimedPremium(bool value);
    bool IsUnlockable(float currentAmount) const { return !unlocked && currentAmount >= requiredAmount; }
    bool TryUnlock(float currentAmount, bool notify);
    /// None for a kind without a bundle.
    std::optional<RewardGroupInfo> RewardOf(bool isPremium) const;
    GachaCardList GetCards(bool isPremium) const;
    GachaPackList GetPacks(bool isPremium) const;
    bool TryClaim(bool isPremium) { return TryClaimCards(GetCards(isPremium), isPremium); }
    /// Pays one track, once: false, doing nothing, while locked or already paid.
    bool TryClaimCards(const GachaCardList& cards, bool isPremium);
    /// The wallet's key of one track's claim.
    std::string ClaimKey(bool isPremium) const;

    Event<> OnUnlocked;
    Event<> OnClaimedFree;
    Event<> OnClaimedPremium;

    bool unlocked = false;
    bool claimedFree = false;
    bool claimedPremium = false;
    float requiredAmount = 0;
    std::function<std::optional<RewardGroupInfo>()> RewardFree;
    std::function<std::optional<RewardGroupInfo>()> RewardPremium;
    Reward freeReward;
    Reward premiumReward;
    Ref<SeasonPassSO> ResourceLocationProvider;
    int position = 0;  ///< From 0, in track order.

   private:
    ENGINE_TYPE(Milestone, Object);
    Ref<Milestone> Me() { return this; }
  };
  using MilestoneList = std::vector<std::shared_ptr<Milestone>>;

  void Load() override;
  SeasonPassSavedData defaultData() override { return {}; }
  Ref<CurrencySO> seasonCurrency() const { return _seasonCurrency; }
  const MilestoneList& milestones() const { return _milestones; }
  /// The record's flag, or the preference that the pass's purchase stored with its payment.
  bool isPurchased();
  /// The preference that holds, for this season, that its pass was bought.
  std::string PassPreference();
  DateTime GetLastDay();
  DateTime GetStartPreSeasonDay();
  DateTime GetNextMissionDay() { return data()._passedDay.AddDays(1); }
  DateTime GetNextMissionWeek() { return data().passedWeek.AddDays(7); }
  DateTime GetNextMissionHalfSeason();
  /// The month of the season's first day, 1 to 12.
  int GetSeasonIndex() { return data().firstDayOfSeason.Month(); }
  /// A key that names this season among all: its first day.
  std::string SeasonKey();
  void InitRewardTree();
  void SyncMilestoneData();
  bool TryUnlockMilestones(bool notify);
  /// Called once the store has sold the pass.
  void PurchaseSeasonPass();
  /// Pays every reached reward still waiting, in one payment and one opening. False when nothing waited.
  bool ClaimAll();

  ResourceLocation GetLocation() const override { return resourceLocation; }
  std::string GetItemId() const override { return resourceItemId; }

 private:
  ENGINE_TYPE(SeasonPassSO, SavedDataSO<SeasonPassSavedData>);
  friend class Milestone;

  struct SkinPools {
    std::vector<Ref<ItemSO>> common, epic, legendary;
  };
  void DrawSkin(SeasonPassSavedData::MilestoneState& state, bool isPremium, SkinPools& pools);
  void DrawBot(SeasonPassSavedData::MilestoneState& state, bool isPremium, std::vector<Ref<ItemSO>>& bots);
  std::function<std::optional<RewardGroupInfo>()> BundleOf(const Reward& reward, const std::string& guid) const;
  Ref<ItemSO> FindSkin(const std::string& guid) const;
  /// Pays the cards and packs with the claims, and hands them to the opening to show.
  bool Pay(const GachaCardList& cards, const GachaPackList& packs, const std::vector<std::string>& claims,
           const std::string& itemId);

  Ref<CurrencySO> _seasonCurrency;
  ResourceLocation resourceLocation = ResourceLocation::Season;
  std::string resourceItemId;
  Ref<QZPartManagerSO> chassisManagerSO;
  Ref<QZPartManagerSO> upperManagerSO;
  Ref<QZPartManagerSO> frontManagerSO;
  Ref<QZGachaPackManagerSO> gachaPackManagerSO;
  Ref<ItemListSO> rewardSpecialBots;
  std::vector<SkinRngInfo> skinRngInfos_Free;
  std::vector<SkinRngInfo> skinRngInfos_Premium;
  int freeSkinReplacePartCardAmount = 5;
  int premiumSkinReplacePartCardAmount = 10;
  int freePreBuildBotReplaceUltraBoxAmount = 1;
  int premiumPreBuildBotReplaceUltraBoxAmount = 2;
  std::vector<RewardTreeInputData> rewardTreeInputDataList;

  MilestoneList _milestones;
};

}  // namespace qz
