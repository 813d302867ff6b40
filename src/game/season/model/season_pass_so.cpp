/*
 * Keeps the season's saved record and the live milestones built from it. InitRewardTree draws a
 * tree for a new season, settles skin and bot rewards on items and writes the result to the
 * record; SyncMilestoneData then rebuilds the milestones from that record, the token balance and
 * the wallet's claims. Claiming runs through Pay, which takes the claim keys and opens the rewards
 * in one wallet transaction. Only after it succeeds are the claimed flags set, and events copy
 * them back to the record.
 */
#include "game/season/model/season_pass_so.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/random.h"
#include "engine/storage/preferences.h"
#include "game/analytics/analytics_events.h"
#include "game/analytics/analytics_support.h"
#include "game/economy/currency_so.h"
#include "game/economy/wallet.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/weighted_random.h"
#include "game/items/item_variables.h"
#include "game/items/parts/qz_part_manager_so.h"
#include "game/items/parts/qz_part_so.h"
#include "game/items/skins/skin_modules.h"
#include "game/items/skins/skin_so.h"
#include "game/packs/cards/gacha_card.h"
#include "game/packs/generator/gacha_card_generator.h"
#include "game/packs/model/qz_gacha_pack_manager_so.h"
#include "game/packs/model/qz_part_cards_so.h"
#include "game/packs/packs_events.h"
#include "game/season/season_events.h"

namespace qz {

ENGINE_DESCRIBE(SeasonPassSavedData::Reward) {
  FIELD(type);
  FIELD(amount);
}

ENGINE_DESCRIBE(SeasonPassSavedData::MilestoneState) {
  FIELD(requiredToken);
  FIELD(itemGUID_Free);
  FIELD(itemGUID_Premium);
  FIELD(rewardFree);
  FIELD(rewardPremium);
  FIELD(ClaimedFree);
  FIELD(ClaimedPremium);
}

ENGINE_DESCRIBE(SeasonPassSavedData) {
  FIELD(MilestoneStates);
  FIELD(state);
  FIELD(firstDayOfSeason);
  FIELD(_passedDay);
  FIELD(passedWeek);
  FIELD(passedHalfSeason);
  FIELD(isPurchasedPass);
  FIELD(todayRefreshRound);
  FIELD(seasonTokenUI);
  FIELD(seasonTreeIndex);
  FIELD(firstTimeEarnReward);
  FIELD(isNewUser);
}

ENGINE_DESCRIBE(SeasonPassSO::MilestoneInputData) {
  FIELD(requiredToken);
  FIELD(rewardFree);
  FIELD(rewardPremium);
}

ENGINE_DESCRIBE(SeasonPassSO::RewardTreeInputData) { FIELD(milestoneInputDataList); }

ENGINE_DESCRIBE(SeasonPassSO::SkinRngInfo) {
  FIELD(rarity);
  FIELD(probability);
}

ENGINE_DESCRIBE(SeasonPassSO::Milestone) {}

ENGINE_DESCRIBE(SeasonPassSO) {
  REQUIRED(_seasonCurrency);
  FIELD(resourceLocation);
  FIELD(resourceItemId);
  REQUIRED(chassisManagerSO);
  REQUIRED(upperManagerSO);
  REQUIRED(frontManagerSO);
  REQUIRED(gachaPackManagerSO);
  FIELD(rewardSpecialBots);
  FIELD(skinRngInfos_Free);
  FIELD(skinRngInfos_Premium);
  FIELD(freeSkinReplacePartCardAmount);
  FIELD(premiumSkinReplacePartCardAmount);
  FIELD(freePreBuildBotReplaceUltraBoxAmount);
  FIELD(premiumPreBuildBotReplaceUltraBoxAmount);
  FIELD(rewardTreeInputDataList);
}

// The four dates start equal, and GetNextMissionHalfSeason relies on it: passedHalfSeason equal to
// the first day means the midpoint is still to come.
void SeasonPassSavedData::SetFirstDayOfSeason(DateTime day) {
  firstDayOfSeason = _passedDay = passedWeek = passedHalfSeason = day;
  todayRefreshRound = 1;
  GameEventHandler::Invoke(SeasonPassEventCode::OnSetNewSeasonFirstDay);
}

// ---- Milestones

Event<Ref<SeasonPassSO::Milestone>>& SeasonPassSO::Milestone::OnClaimedAny() {
  struct Holder {
    Event<Ref<Milestone>> event;
  };
  return PerRun<Holder>().event;
}

Event<Ref<SeasonPassSO::Milestone>>& SeasonPassSO::Milestone::OnUnlockedAny() {
  struct Holder {
    Event<Ref<Milestone>> event;
  };
  return PerRun<Holder>().event;
}

// OnUnlocked is raised for true only, OnUnlockedAny for false as well, so its listeners must read
// the flag, which is set before either.
void SeasonPassSO::Milestone::SetUnlocked(bool value) {
  unlocked = value;
  if (value) OnUnlocked.Raise();
  OnUnlockedAny().Raise(Me());
}

// SyncMilestoneData hooks OnClaimedFree to write the claim into the record, so a new claim must go
// through this setter and not straight to the field.
void SeasonPassSO::Milestone::SetClaimedFree(bool value) {
  claimedFree = value;
  if (value) OnClaimedFree.Raise();
  OnClaimedAny().Raise(Me());
}

void SeasonPassSO::Milestone::SetClaimedPremium(bool value) {
  claimedPremium = value;
  if (value) OnClaimedPremium.Raise();
  OnClaimedAny().Raise(Me());
}

// True only when this call opens the milestone; one already open gives false. With 100 required
// and a balance of 80, notify still raises OnUnlockedAny, with the flag false. Without notify the
// flag changes silently.
bool SeasonPassSO::Milestone::TryUnlock(float currentAmount, bool notify) {
  if (unlocked) return false;
  const bool reached = currentAmount >= requiredAmount;
  if (notify) {
    SetUnlocked(reached);
  } else {
    unlocked = reached;
  }
  return reached;
}

// The function is empty for a reward type that BundleOf gives no bundle, and calling an empty
// std::function throws, hence the test.
std::optional<RewardGroupInfo> SeasonPassSO::Milestone::RewardOf(bool isPremium) const {
  const auto& bundle = isPremium ? RewardPremium : RewardFree;
  return bundle ? bundle() : std::nullopt;
}

GachaCardList SeasonPassSO::Milestone::GetCards(bool isPremium) const {
  const auto bundle = RewardOf(isPremium);
  const auto generator = GachaCardGenerator::Instance();
  if (!bundle || !generator) return {};
  return generator->Generate(*bundle);
}

// Amounts are rounded and kept at 0 or more before the cast, since a negative float has no valid
// size_t: 1.6 gives 2 boxes, -1 gives none.
GachaPackList SeasonPassSO::Milestone::GetPacks(bool isPremium) const {
  const auto bundle = RewardOf(isPremium);
  if (!bundle) return {};
  // Every box of the amount: a reward of 2 boxes opens 2.
  for (const auto& [item, value] : bundle->generalItems) {
    if (const auto pack = item.As<GachaPack>())
      return GachaPackList(static_cast<size_t>(std::max(0.f, std::round(value.value))), pack);
  }
  return {};
}

// Position 2 of a season that starts on 1 April gives a key ending in 04-01/3/free. The date lets
// the same milestone be claimed again next season. Both position and ResourceLocationProvider must
// be set before the call.
std::string SeasonPassSO::Milestone::ClaimKey(bool isPremium) const {
  return fmt::format("season/{}/{}/{}", ResourceLocationProvider->SeasonKey(), position + 1,
                     isPremium ? "premium" : "free");
}

// Pays first and sets the flag after, so a failed payment leaves the reward open to another try.
bool SeasonPassSO::Milestone::TryClaimCards(const GachaCardList& cards, bool isPremium) {
  if (!unlocked || (isPremium ? claimedPremium : claimedFree)) return false;
  const std::string itemId = isPremium ? "Season_PremiumRewards" : "Season_FreeRewards";
  if (!ResourceLocationProvider->Pay(cards, GetPacks(isPremium), {ClaimKey(isPremium)}, itemId)) return false;
  ResourceLocationProvider->data().firstTimeEarnReward = true;
  if (isPremium) {
    SetClaimedPremium(true);
  } else {
    SetClaimedFree(true);
  }
  return true;
}

// ---- The pass

void SeasonPassSO::Load() {
  SavedDataSO<SeasonPassSavedData>::Load();
  SyncMilestoneData();
}

// From 1 April, a month on is 1 May, and two days less is 29 April at 00:00. The 2 must match
// PRESEASON_DAY_AMOUNT, by which CheckTime opens the next pre-season at that same moment.
DateTime SeasonPassSO::GetLastDay() { return data().firstDayOfSeason.AddMonths(1).AddDays(-2); }

// A first day within two days of the earliest DateTime can't be moved back, so it is returned as
// it is.
DateTime SeasonPassSO::GetStartPreSeasonDay() {
  const DateTime first = data().firstDayOfSeason;
  return first.ticks() < TimeSpan::FromDays(2).ticks() ? first : first.AddDays(-2);
}

// Gives the midpoint until it is passed, then the last day. A 30-day month gives (30 - 2) * 0.5 =
// 14 days, so the 15th. With 31 days the 14.5 also becomes 14, as nearbyint rounds halves to even
// by default.
DateTime SeasonPassSO::GetNextMissionHalfSeason() {
  SeasonPassSavedData& record = data();
  if (record.passedHalfSeason != record.firstDayOfSeason) return GetLastDay();
  const int days = DateTime::DaysInMonth(record.firstDayOfSeason.Year(), record.firstDayOfSeason.Month());
  const float half = static_cast<float>(days - 2) * 0.5f;
  return record.firstDayOfSeason.AddDays(std::nearbyint(half));
}

// Names the season in claim keys and in the purchase preference; another format would cut it off
// from claims and purchases already stored.
std::string SeasonPassSO::SeasonKey() {
  const DateTime first = data().firstDayOfSeason;
  return fmt::format("{:04}-{:02}-{:02}", first.Year(), first.Month(), first.Day());
}

std::string SeasonPassSO::PassPreference() { return "SeasonPass_Bought_" + SeasonKey(); }

// Either mark is enough. If the game stops after a purchase but before the record is saved, the
// preference alone still answers, and its dated key keeps it from counting for the next season.
bool SeasonPassSO::isPurchased() { return data().isPurchasedPass || Preferences::GetInt(PassPreference(), 0) == 1; }

// Runs inside the store's payment, so the preference reaches the disk with it; the record follows at the next save.
void SeasonPassSO::PurchaseSeasonPass() {
  data().isPurchasedPass = true;
  Preferences::SetInt(PassPreference(), 1);
  GameEventHandler::Invoke(SeasonPassEventCode::OnPurchaseSeasonPass);
}

// Goes through the whole list, as one gain can reach several milestones: a balance of 120 opens
// those at 50 and 100 and leaves the one at 150.
bool SeasonPassSO::TryUnlockMilestones(bool notify) {
  bool any = false;
  const float balance = _seasonCurrency->value();
  for (const auto& milestone : _milestones) {
    if (milestone->unlocked) continue;
    if (milestone->TryUnlock(balance, notify)) any = true;
  }
  return any;
}

// Null when no part has the skin; BundleOf then gives no bundle for the reward.
Ref<ItemSO> SeasonPassSO::FindSkin(const std::string& guid) const {
  for (const Ref<QZPartManagerSO>& manager : {chassisManagerSO, upperManagerSO, frontManagerSO}) {
    for (const Ref<QZPartSO>& part : manager->Parts()) {
      const auto skins = part->GetModule<SkinItemModule>();
      if (!skins) continue;
      for (const auto& skin : skins->skins()) {
        if (skin && skin->GetItemID() == guid) return skin.As<ItemSO>();
      }
    }
  }
  return nullptr;
}

// Returns a function, not a bundle, so that boxes and part cards are looked up at each call. The
// functions copy the amount and the pack manager, since the reward passed in lives in a record
// that InitRewardTree clears.
std::function<std::optional<RewardGroupInfo>()> SeasonPassSO::BundleOf(const Reward& reward,
                                                                       const std::string& guid) const {
  const auto currency = [amount = reward.amount](CurrencyType type) {
    RewardGroupInfo bundle;
    bundle.currencyItems[type] = DiscountableValue{amount, amount};
    return [bundle] { return std::optional(bundle); };
  };
  const auto item = [amount = reward.amount](Ref<ItemSO> item) {
    return [item, amount]() -> std::optional<RewardGroupInfo> {
      if (!item) return std::nullopt;
      RewardGroupInfo bundle;
      bundle.generalItems[item] = DiscountableValue{amount, amount};
      return bundle;
    };
  };
  const Ref<QZGachaPackManagerSO> packs = gachaPackManagerSO;
  const auto box = [packs, amount = reward.amount](GachaPackRarity rarity) {
    // Of the arena reached when the reward is shown or claimed, not when the season began.
    return [packs, amount, rarity]() -> std::optional<RewardGroupInfo> {
      const Ref<GachaPack> pack = packs->GetGachaPackCurrentArena(rarity);
      if (!pack) return std::nullopt;
      RewardGroupInfo bundle;
      bundle.generalItems[pack.As<ItemSO>()] = DiscountableValue{amount, amount};
      return bundle;
    };
  };
  switch (reward.type) {
    case RewardType::Coins:
      return currency(CurrencyType::Standard);
    case RewardType::Gems:
      return currency(CurrencyType::Premium);
    case RewardType::Skip_Ads:
      return currency(CurrencyType::RVTicket);
    case RewardType::Part_Cards:
      return [packs, amount = reward.amount]() -> std::optional<RewardGroupInfo> {
        const auto cards = packs->GetPartCardCurrentArena();
        if (!cards) return std::nullopt;
        RewardGroupInfo bundle;
        bundle.generalItems[cards.As<ItemSO>()] = DiscountableValue{amount, amount};
        return bundle;
      };
    case RewardType::Classic_Boxes:
      return box(GachaPackRarity::Classic);
    case RewardType::Great_Boxes:
      return box(GachaPackRarity::Great);
    case RewardType::Ultra_Boxes:
      return box(GachaPackRarity::Ultra);
    case RewardType::Skins:
      return item(FindSkin(guid));
    case RewardType::Prebuilt_bots:
      return item(rewardSpecialBots ? rewardSpecialBots->FindByGuid(guid) : nullptr);
    case RewardType::SkillCard:
      return {};
  }
  return {};
}

// Builds new milestone objects each time, so listeners added to an old milestone do not carry over
// to the one that replaces it.
void SeasonPassSO::SyncMilestoneData() {
  _milestones.clear();
  SeasonPassSavedData& record = data();
  const float balance = _seasonCurrency->value();
  for (size_t i = 0; i < record.MilestoneStates.size(); ++i) {
    auto& state = record.MilestoneStates[i];
    auto milestone = std::make_shared<Milestone>();
    milestone->position = static_cast<int>(i);
    milestone->requiredAmount = state.requiredToken;
    milestone->freeReward = state.rewardFree;
    milestone->premiumReward = state.rewardPremium;
    milestone->ResourceLocationProvider = this;
    // OnUnlocked stays silent during a rebuild: the setter is given false, and the real value goes
    // straight into the field. A milestone that asks for 0 is open at once.
    milestone->SetUnlocked(false);
    milestone->unlocked = milestone->requiredAmount <= balance;
    // The record may be older than the wallet: what the wallet paid is claimed.
    milestone->SetClaimedFree(state.ClaimedFree || Wallet::IsClaimed(milestone->ClaimKey(false)));
    milestone->SetClaimedPremium(state.ClaimedPremium || Wallet::IsClaimed(milestone->ClaimKey(true)));
    // Claims known only to the wallet are written back to the record. The handlers below are added
    // after the setters above, so they react to later claims only.
    state.ClaimedFree = milestone->claimedFree;
    state.ClaimedPremium = milestone->claimedPremium;
    // Holds the index and not a reference, which would dangle once MilestoneStates is cleared and
    // refilled.
    milestone->OnClaimedFree.Add(this, [this, i] { data().MilestoneStates.at(i).ClaimedFree = true; });
    milestone->OnClaimedPremium.Add(this, [this, i] { data().MilestoneStates.at(i).ClaimedPremium = true; });
    milestone->RewardFree = BundleOf(state.rewardFree, state.itemGUID_Free);
    milestone->RewardPremium = BundleOf(state.rewardPremium, state.itemGUID_Premium);
    _milestones.push_back(std::move(milestone));
  }
}

// Settles a skin reward on one skin, or changes it to part cards. It takes the front of the pool,
// so the order InitRewardTree gives the pools decides which skin goes first.
void SeasonPassSO::DrawSkin(SeasonPassSavedData::MilestoneState& state, bool isPremium, SkinPools& pools) {
  Reward& reward = isPremium ? state.rewardPremium : state.rewardFree;
  if (reward.type != RewardType::Skins) return;
  std::vector<SkinRngInfo>& weights = isPremium ? skinRngInfos_Premium : skinRngInfos_Free;
  const auto poolOf = [&](RarityType rarity) -> std::vector<Ref<ItemSO>>* {
    if (rarity == RarityType::Common) return &pools.common;
    if (rarity == RarityType::Epic) return &pools.epic;
    if (rarity == RarityType::Legendary) return &pools.legendary;
    return nullptr;
  };
  std::erase_if(weights, [&](const SkinRngInfo& info) {
    const auto* pool = poolOf(info.rarity);
    return pool && pool->empty();
  });
  std::optional<SkinRngInfo> picked;
  if (const auto index = PickIndexRedistribute(ProbabilitiesOf(weights), Random().Value())) picked = weights[*index];
  if (auto* pool = picked ? poolOf(picked->rarity) : nullptr; pool && !pool->empty()) {
    (isPremium ? state.itemGUID_Premium : state.itemGUID_Free) = pool->front()->GetItemID();
    // Taken out of the pool so that the same skin is not drawn twice in one tree.
    pool->erase(pool->begin());
    return;
  }
  // Reached when no rarity was picked, or its pool is missing or empty. The reward refers into
  // state, so the record stores the replacement.
  reward = {RewardType::Part_Cards,
            static_cast<float>(isPremium ? premiumSkinReplacePartCardAmount : freeSkinReplacePartCardAmount)};
}

// Removes the bot it picks, so one draw can't repeat another; when the bots run out, the reward
// becomes Ultra boxes.
void SeasonPassSO::DrawBot(SeasonPassSavedData::MilestoneState& state, bool isPremium, std::vector<Ref<ItemSO>>& bots) {
  Reward& reward = isPremium ? state.rewardPremium : state.rewardFree;
  if (reward.type != RewardType::Prebuilt_bots) return;
  if (!bots.empty()) {
    const int index = Random().Index(bots.size());
    (isPremium ? state.itemGUID_Premium : state.itemGUID_Free) = bots[index]->GetItemID();
    bots.erase(bots.begin() + index);
    return;
  }
  reward = {RewardType::Ultra_Boxes, static_cast<float>(isPremium ? premiumPreBuildBotReplaceUltraBoxAmount
                                                                  : freePreBuildBotReplaceUltraBoxAmount)};
}

// Leaves out last season's tree, so two seasons in a row differ when there is a choice: with 3
// trees and index 1 saved, the pick is between 0 and 2.
void SeasonPassSO::InitRewardTree() {
  SeasonPassSavedData& record = data();
  std::vector<int> candidates;
  for (int i = 0; i < static_cast<int>(rewardTreeInputDataList.size()); ++i) {
    if (i != record.seasonTreeIndex) candidates.push_back(i);
  }
  // With a single tree, every season has it.
  if (candidates.empty() && !rewardTreeInputDataList.empty()) candidates.push_back(0);
  // Cleared before the early return, so that without any tree the milestones end up empty and not
  // left over from last season.
  record.MilestoneStates.clear();
  if (candidates.empty()) return SyncMilestoneData();
  record.seasonTreeIndex = Random().Pick(candidates);

  RandomSource shuffle(static_cast<uint64_t>(DateTime::UtcNow().ticks()));
  SkinPools pools;
  for (const Ref<QZPartManagerSO>& manager : {chassisManagerSO, upperManagerSO, frontManagerSO}) {
    for (const Ref<QZPartSO>& part : manager->Parts()) {
      const RarityType rarity = part->GetRarityType();
      auto* pool = rarity == RarityType::Common      ? &pools.common
                   : rarity == RarityType::Epic      ? &pools.epic
                   : rarity == RarityType::Legendary ? &pools.legendary
                                                     : nullptr;
      const auto skins = part->GetModule<SkinItemModule>();
      if (!pool || !skins) continue;
      for (const auto& skin : skins->skins()) {
        // Only locked skins enter, so the draw can't land on one the player already has when the
        // season is set up.
        if (skin && !skin->IsUnlocked()) pool->push_back(skin.As<ItemSO>());
      }
    }
  }
  for (auto* pool : {&pools.common, &pools.epic, &pools.legendary}) {
    // Skins that ask for more videos come first; those that ask for none last; shuffled within.
    std::vector<std::pair<uint64_t, Ref<ItemSO>>> keyed;
    // Each skin draws its random key once. Random numbers inside the comparison could answer
    // differently for the same pair, which std::stable_sort does not allow. Video counts 0, 3, 1,
    // 3 end as 3, 3, 1, 0, with the two threes ordered by key.
    for (const auto& skin : *pool) keyed.emplace_back(shuffle.NextBits(), skin);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
      const int videosA = a.second->GetRequiredRVCount(), videosB = b.second->GetRequiredRVCount();
      return videosA != videosB ? videosA > videosB : a.first < b.first;
    });
    pool->clear();
    for (const auto& [key, skin] : keyed) pool->push_back(skin);
  }
  std::vector<Ref<ItemSO>> bots;
  if (rewardSpecialBots) {
    for (const Ref<ItemSO>& bot : rewardSpecialBots->value()) {
      if (bot && !bot->IsUnlocked()) bots.push_back(bot);
    }
  }
  // The pools and bots are shared by the whole tree, so the order counts: earlier milestones draw
  // first, and the free side before the premium one.
  for (const MilestoneInputData& input : rewardTreeInputDataList[record.seasonTreeIndex].milestoneInputDataList) {
    SeasonPassSavedData::MilestoneState state;
    state.requiredToken = input.requiredToken;
    state.rewardFree = input.rewardFree;
    state.rewardPremium = input.rewardPremium;
    DrawSkin(state, false, pools);
    DrawSkin(state, true, pools);
    DrawBot(state, false, bots);
    DrawBot(state, true, bots);
    record.MilestoneStates.push_back(std::move(state));
  }
  SyncMilestoneData();
}

// A single claim already taken refuses the whole payment, before any card is changed or event
// raised.
bool SeasonPassSO::Pay(const GachaCardList& cards, const GachaPackList& packs, const std::vector<std::string>& claims,
                       const std::string& itemId) {
  for (const auto& claim : claims) {
    if (Wallet::IsClaimed(claim)) return false;
  }
  for (const auto& card : cards) {
    if (const auto money = card.As<GachaCard_Currency>())
      money->SetResourceLocationProvider(ResourceLocationProvider(ResourceLocation::Season, itemId));
  }
  for (const auto& pack : packs) {
    RaiseAnalytics(DesignEvent::OpenBox, std::string("NoTimer"), std::string("Season"));
    RaiseAnalytics(LogFirebaseEventCode::BoxOpen, pack, std::string("free"));
  }
  // The opening grants everything inside the payment, so the claims and what they pay reach the disk together.
  Wallet::Transaction payment(ResourceLocation::Season, itemId);
  for (const auto& claim : claims) payment.Claim(claim);
  // The lambda refers to this method's arguments, so it must not run after the method returns.
  payment.Then([&] { GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart, cards, packs, nullptr); });
  return payment.Commit();
}

// Gathers the open, unclaimed rewards into one payment. With three unlocked milestones, one free
// reward already claimed and the pass bought, that makes 2 free and 3 premium claims; without the
// pass, only the 2.
bool SeasonPassSO::ClaimAll() {
  const bool bought = isPurchased();
  std::vector<RewardGroupInfo> bundles;
  std::vector<std::string> claims;
  // Shared pointers keep these milestones alive even if the list is rebuilt during the payment.
  std::vector<std::pair<std::shared_ptr<Milestone>, bool>> paid;
  for (const auto& milestone : _milestones) {
    if (!milestone->unlocked) continue;
    for (const bool premium : {false, true}) {
      if (premium && !bought) continue;
      if (premium ? milestone->claimedPremium : milestone->claimedFree) continue;
      if (const auto bundle = milestone->RewardOf(premium)) bundles.push_back(*bundle);
      claims.push_back(milestone->ClaimKey(premium));
      paid.emplace_back(milestone, premium);
    }
  }
  if (paid.empty()) return false;
  GachaCardList cards;
  GachaPackList packs;
  if (const auto generator = QZGachaCardGenerator::Instance().As<QZGachaCardGenerator>())
    generator->GenerateRewards(bundles, cards, packs);
  // The claims share one transaction, so a failure leaves the milestones' flags as they were.
  if (!Pay(cards, packs, claims, "Season Claim All")) return false;
  data().firstTimeEarnReward = true;
  for (const auto& [milestone, premium] : paid) {
    if (premium) {
      milestone->SetClaimedPremium(true);
    } else {
      milestone->SetClaimedFree(true);
    }
  }
  return true;
}

}  // namespace qz
