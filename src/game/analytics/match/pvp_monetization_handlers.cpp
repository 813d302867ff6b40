// The match emitter's reports of rewarded videos, each with a placement that names the group, the arena, the feature
// and its details. A video skipped with an RV ticket is told by the "RVTicket" prefix and a ticket spent.
#include "game/analytics/analytics_events.h"
#include "game/analytics/analytics_support.h"
#include "game/analytics/families/resource_ad_iap.h"
#include "game/analytics/match/pvp_analytics_emitter.h"
#include "game/economy/currency_type.h"
#include "game/economy/resource_location.h"
#include "game/home/mode_variable.h"
#include "game/match/mode.h"
#include "game/shop/shop_events.h"

namespace qz {

using QZAnalyticsEvents::AdEvents;

namespace {

// Gives a slot's value as text by trying string, then int, then float. A float such as 1.5 becomes
// "1.5". An empty slot or another type gives an empty text, which leaves the placement's colons in
// place with nothing between them.
std::string Text(const EventParams& p, int index) {
  const Box& slot = p[index];
  if (const auto text = slot.TryAs<std::string>()) return *text;
  if (const auto number = slot.TryAs<int>()) return std::to_string(*number);
  return slot.TryAs<float>() ? fmt::format("{}", *slot.TryAs<float>()) : std::string();
}

/// A number slot that a raiser may fill with an int or with a member of an enumeration; -1 otherwise.
int Whole(const Box& slot) {
  // The plain int is tried first and the enumeration member second, so 1 and a member whose value
  // is 1 come out alike.
  if (const auto number = slot.TryAs<int>()) return *number;
  if (const auto member = slot.TryAs<EnumValue>()) return member->value();
  return -1;
}

// The handlers call this before they build a placement. When a listed slot is absent they return
// with nothing sent, and the ticket flag stays as it was.
bool HasAll(const EventParams& p, std::initializer_list<int> slots) {
  return std::ranges::all_of(slots, [&](int slot) { return p.Has(slot); });
}

}  // namespace

// Reads the ticket flag without clearing it. SendVideo clears it, so a placement has to be built
// before SendVideo's body runs; passing the text as an argument meets that, since arguments are
// evaluated first.
std::string PVPAnalyticsEmitter::VideoPrefix() const { return m_IsHasRVTicket ? "RVTicket" : "RV"; }

// The common end of the ticket-aware handlers: two reports under one placement and, if a ticket
// was used, one ticket spent. The flag ticketFirst picks the order, while location and itemId
// describe only the spending and do not reach the two reports.
void PVPAnalyticsEmitter::SendVideo(const std::string& placement, bool ticketFirst, ResourceLocation location,
                                    const std::string& itemId, bool logTicket) {
  // Reading and clearing in one step makes a ticket count for one video. Left set, the flag would
  // give the next video the "RVTicket" prefix and book a second ticket. It is cleared even when
  // logTicket is false.
  const bool ticket = std::exchange(m_IsHasRVTicket, false);
  const auto spend = [&] {
    if (ticket && logTicket) {
      // The slots follow the order ChangeCurrency reads: currency, amount, location, item. The
      // amount is one ticket per video.
      OnSpendCurrency(EventParams::Of(CurrencyType::RVTicket, 1.f, location, itemId));
    }
  };
  // Exactly one of the two calls to spend runs, before or after the reports, so a ticket cannot be
  // booked twice.
  if (ticketFirst) spend();
  AdEvents::CustomRewardedAdCompleted(AnalyticsManager(), placement);
  AdEvents::DesignAdsEvent(AnalyticsManager(), placement);
  if (!ticketFirst) spend();
}

// With slots 0 and 1 holding 2 and "Win" in arena 3, the placement is the prefix and group name
// followed by ":A3:MultiplierRewards:2:Win", and a ticket is booked under "Multiplier2".
void PVPAnalyticsEmitter::MonetizationMultiplierRewards(const EventParams& p) {
  if (!HasAll(p, {0, 1, 2})) return;
  const std::string placement = VideoPrefix() + groupName + ":A" + std::to_string(ArenaNumber()) +
                                ":MultiplierRewards:" + Text(p, 0) + ":" + Text(p, 1);
  ResourceLocation location = ResourceLocation::None;
  // Slot 2 selects only the place a ticket is booked at, 0 for SinglePvP and 1 for BattlePvP.
  // Anything else, including the -1 of an unreadable slot, logs an error, yet the video is still
  // reported and a ticket is booked at None.
  const int value = Whole(p[2]);
  if (value == 0) {
    location = ResourceLocation::SinglePvP;
  } else if (value == 1) {
    location = ResourceLocation::BattlePvP;
  } else {
    LogError("ResourceLocation None");
  }
  SendVideo(placement, false, location, "Multiplier" + Text(p, 0));
}

// Slot 1 names the boss and slot 2 the number of times. Values 4 and 2 in arena 3 end the
// placement with ":A3:ClaimBoss:Boss4:Times_2" and book a ticket under "ClaimBoss_4".
void PVPAnalyticsEmitter::HandleMonetizaionBoss(const EventParams& p) {
  if (!HasAll(p, {0, 1, 2})) return;
  const std::string placement = fmt::format("{}{}:A{}:ClaimBoss:Boss{}:Times_{}", VideoPrefix(), GetGroupName(),
                                            ArenaNumber(), Text(p, 1), Text(p, 2));
  SendVideo(placement, false, ResourceLocation::BossFight, "ClaimBoss_" + Text(p, 1));
}

// Both windows send the same placement for the same slots, so the reports do not tell which one
// was used.
void PVPAnalyticsEmitter::MonetizationClaimBoss_WinBossUI(const EventParams& p) { HandleMonetizaionBoss(p); }
void PVPAnalyticsEmitter::MonetizationClaimBoss_InventoryUI(const EventParams& p) { HandleMonetizaionBoss(p); }

void PVPAnalyticsEmitter::MonetizationBonusCard_OpenBoxUI(const EventParams& p) {
  if (p.size() < 2 || !HasAll(p, {0, 1})) return;
  // Slot 1 may be an int or an enumeration member; Whole brings both to the index used in the two
  // tables below.
  const int group = Whole(p[1]);
  // The two tables share one index, so their entries must stay in the same order: 1 gives
  // "DuplicateGroup" in the placement and "Part_Duplicate" for the ticket.
  static constexpr std::array groups{"NewGroup", "DuplicateGroup", "InUsedGroup"};
  static constexpr std::array items{"New", "Duplicate", "InUsed"};
  // Guards both array accesses. A group outside 0 to 2, such as the -1 from Whole, is reported as
  // "AvailableGroup" and its ticket goes under "Part_null".
  const bool known = group >= 0 && group <= 2;
  const std::string placement = VideoPrefix() + groupName + ":A" + std::to_string(ArenaNumber()) +
                                ":BonusCard:" + (known ? groups[group] : "AvailableGroup") + ":" + Text(p, 0);
  SendVideo(placement, false, ResourceLocation::BonusCard, std::string("Part_") + (known ? items[group] : "null"));
}

// Slot 1 comes before slot 0 in the placement, and only slot 1 goes into the ticket's item. With
// action "SpeedupBox", slot 1 "Gold" and slot 0 "Main", the end is ":SpeedupBox:Gold:Main" and the
// item "SpeedupBox_Gold".
void PVPAnalyticsEmitter::HandleBoxAction(const std::string& action, const EventParams& p) {
  if (!HasAll(p, {0, 1})) return;
  const std::string placement = VideoPrefix() + GetGroupName() + ":A" + std::to_string(ArenaNumber()) + ":" + action +
                                ":" + Text(p, 1) + ":" + Text(p, 0);
  SendVideo(placement, false, ResourceLocation::RV, action + "_" + Text(p, 1));
}

void PVPAnalyticsEmitter::SpeedUpBox(const EventParams& p) { HandleBoxAction("SpeedupBox", p); }
// The popup and the game over window share one action name; their reports differ only by what the
// raiser puts in the slots.
void PVPAnalyticsEmitter::OpenNowBox_BoxPopup(const EventParams& p) { HandleBoxAction("OpenNowBox", p); }
void PVPAnalyticsEmitter::OpenNowBox_GameOverUI(const EventParams& p) { HandleBoxAction("OpenNowBox", p); }

void PVPAnalyticsEmitter::Monetization_ReviveBoss(const EventParams& p) {
  if (!HasAll(p, {0, 1})) return;
  // Slot 1 is the boss and slot 0 closes the text: 4 and "Main" in arena 3 give
  // ":A3:Revive:Boss4:Main" at the end.
  const std::string placement =
      fmt::format("{}{}:A{}:Revive:Boss{}:{}", VideoPrefix(), GetGroupName(), ArenaNumber(), Text(p, 1), Text(p, 0));
  // A revive is paid inside a boss fight; out of one, the ticket is not booked here.
  SendVideo(placement, false, ResourceLocation::BossFight, "Revive_" + Text(p, 1), CurrentMode() == Mode::Boss);
}

// Slots 1 and 2 are joined with a dash in the placement but with an underscore in the ticket's
// item: "Car" and "Red" give "Car-Red" and "Car_Red". Slot 3, the number of times, appears in the
// placement only.
void PVPAnalyticsEmitter::Monetization_GetSkin(const EventParams& p) {
  if (!HasAll(p, {0, 1, 2, 3})) return;
  const std::string placement = fmt::format("{}{}:A{}:UnlockSkin:{}-{}:Times_{}", VideoPrefix(), GetGroupName(),
                                            ArenaNumber(), Text(p, 1), Text(p, 2), Text(p, 3));
  SendVideo(placement, false, ResourceLocation::UnlockSkin, Text(p, 1) + "_" + Text(p, 2));
}

void PVPAnalyticsEmitter::Monetization_HotOffers(const EventParams& p) {
  if (!HasAll(p, {0, 1})) return;
  // Kept in a variable because both the design event and the placement need it, and both must show
  // the same state of the ticket flag.
  const std::string prefix = VideoPrefix();
  // Sends the prefix and the offer's group as two texts, the order in which HotOfferBuy reads
  // them. This goes out before the two video reports.
  RaiseAnalytics(DesignEvent::HotOfferBuy, prefix, Text(p, 1));
  const std::string placement =
      prefix + groupName + ":A" + std::to_string(ArenaNumber()) + ":HotOffers:" + Text(p, 1) + ":" + Text(p, 0);
  const std::string group = Text(p, 1);
  // The three card groups are booked under the short names that the bonus card uses. Any other
  // group is booked under its own text, so "Coins" stays "Coins".
  const std::string item = group == "NewGroup"         ? "Part_New"
                           : group == "DuplicateGroup" ? "Part_Duplicate"
                           : group == "InUsedGroup"    ? "Part_InUsed"
                                                       : group;
  SendVideo(placement, false, ResourceLocation::HotOffer, item);
}

// The three hot offer places forward unchanged, so each sends one HotOfferBuy event and one pair
// of video reports.
void PVPAnalyticsEmitter::Monetization_HotOffersUpgradePopup(const EventParams& p) { Monetization_HotOffers(p); }
void PVPAnalyticsEmitter::Monetization_HotOffersResourcePopup(const EventParams& p) { Monetization_HotOffers(p); }
void PVPAnalyticsEmitter::Monetization_HotOffersShop(const EventParams& p) { Monetization_HotOffers(p); }

void PVPAnalyticsEmitter::Monetization_TrophyBypassBossUI(const EventParams& p) {
  if (!HasAll(p, {0, 1})) return;
  // The boss number is optional. Without it the placement has "Boss" with no number and the ticket
  // is booked under "TrophyBypass_".
  const std::string number = p.Has(2) ? Text(p, 2) : std::string();
  const std::string placement = VideoPrefix() + groupName + ":A" + std::to_string(ArenaNumber()) +
                                ":TrophyBypass:Boss" + number + ":" + Text(p, 1);
  SendVideo(placement, false, ResourceLocation::BossFight, "TrophyBypass_" + number);
}

// The feature name comes from slot 1 instead of being fixed here. Slots "Main", "Daily", "Set" and
// 3 end the placement with ":Daily:Set_Reward3:Main", and the ticket goes under "Reward_3".
void PVPAnalyticsEmitter::Monetization_LinkRewards(const EventParams& p) {
  if (!HasAll(p, {0, 1, 2, 3})) return;
  const std::string placement = VideoPrefix() + groupName + ":A" + std::to_string(ArenaNumber()) + ":" + Text(p, 1) +
                                ":" + Text(p, 2) + "_Reward" + Text(p, 3) + ":" + Text(p, 0);
  SendVideo(placement, false, ResourceLocation::LinkRewards, "Reward_" + Text(p, 3));
}

void PVPAnalyticsEmitter::Monetization_LinkRewardsMainUI(const EventParams& p) { Monetization_LinkRewards(p); }
void PVPAnalyticsEmitter::Monetization_LinkRewardsShop(const EventParams& p) { Monetization_LinkRewards(p); }

// From here the ticket is booked before the two reports.

void PVPAnalyticsEmitter::Monetization_KeepWinStreak(const EventParams& p) {
  if (!HasAll(p, {0, 1})) return;
  // The streak length from slot 0 appears in the placement only; the ticket goes under one fixed
  // item whatever the streak.
  SendVideo(fmt::format("{}{}:A{}:KeepWinStreak:Streak{}:{}", VideoPrefix(), groupName, ArenaNumber(), Text(p, 0),
                        Text(p, 1)),
            true, ResourceLocation::WinStreak, "WinStreakMilestone");
}

void PVPAnalyticsEmitter::Monetization_GetBack(const EventParams& p) {
  if (!HasAll(p, {0, 1})) return;
  SendVideo(fmt::format("{}{}:A{}:GetBack:{}:{}", VideoPrefix(), groupName, ArenaNumber(), Text(p, 0), Text(p, 1)),
            true, ResourceLocation::BattlePvP, "GetBack");
}

// Its ticket is booked at SinglePvP, not at the WinStreak location used by
// Monetization_KeepWinStreak.
void PVPAnalyticsEmitter::Monetization_WinStreakPremium(const EventParams& p) {
  if (!HasAll(p, {0, 1})) return;
  SendVideo(
      fmt::format("{}{}:A{}:WinStreakPremium:{}:{}", VideoPrefix(), groupName, ArenaNumber(), Text(p, 0), Text(p, 1)),
      true, ResourceLocation::SinglePvP, "WinStreakPremium");
}

void PVPAnalyticsEmitter::Monetization_GetMissingCard(const EventParams& p) {
  if (!HasAll(p, {0, 1})) return;
  SendVideo(
      fmt::format("{}{}:A{}:GetMissingCard:{}:{}", VideoPrefix(), groupName, ArenaNumber(), Text(p, 0), Text(p, 1)),
      true, ResourceLocation::UpgradePart, "GetMissingCard");
}

// Shares the UnlockSkin location with skins and characters, so the "Garage_" start of the item is
// what tells its tickets apart.
void PVPAnalyticsEmitter::Monetization_BuyGarage(const EventParams& p) {
  if (!HasAll(p, {0, 1})) return;
  SendVideo(
      fmt::format("{}{}:A{}:BuyGarage:{}:Times_{}", VideoPrefix(), groupName, ArenaNumber(), Text(p, 0), Text(p, 1)),
      true, ResourceLocation::UnlockSkin, "Garage_" + Text(p, 0));
}

// Skipping a mission and doubling its reward both book at Season, told apart by the item.
void PVPAnalyticsEmitter::Monetization_SkipMission(const EventParams& p) {
  if (!HasAll(p, {0, 1})) return;
  SendVideo(fmt::format("{}{}:A{}:SkipMission:{}:{}", VideoPrefix(), groupName, ArenaNumber(), Text(p, 0), Text(p, 1)),
            true, ResourceLocation::Season, "SkipMission");
}

void PVPAnalyticsEmitter::Monetization_ClaimDoubleMission(const EventParams& p) {
  if (!HasAll(p, {0, 1})) return;
  SendVideo(
      fmt::format("{}{}:A{}:ClaimDoubleMission:{}:{}", VideoPrefix(), groupName, ArenaNumber(), Text(p, 0), Text(p, 1)),
      true, ResourceLocation::Season, "ClaimDoubleMission");
}

// The character from slot 0 is in both the placement and the ticket's item, while the count from
// slot 1 is in the placement alone.
void PVPAnalyticsEmitter::Monetization_BuyCharacter(const EventParams& p) {
  if (!HasAll(p, {0, 1})) return;
  SendVideo(
      fmt::format("{}{}:A{}:BuyCharacter:{}:Times_{}", VideoPrefix(), groupName, ArenaNumber(), Text(p, 0), Text(p, 1)),
      true, ResourceLocation::UnlockSkin, "Character_" + Text(p, 0));
}

void PVPAnalyticsEmitter::Monetization_FreeEventTicket(const EventParams& p) {
  if (!HasAll(p, {0})) return;
  // The exact text "Shop" picks the shop item; every other value of slot 0 is booked as the
  // resource popup, though the placement shows the slot's own text.
  SendVideo(fmt::format("{}{}:A{}:FreeEventTicket:{}", VideoPrefix(), groupName, ArenaNumber(), Text(p, 0)), true,
            ResourceLocation::RV, Text(p, 0) == "Shop" ? "FreeEventTicket_Shop" : "FreeEventTicket_ResourcePopup");
}

void PVPAnalyticsEmitter::Monetization_LadderedOffer(const EventParams& p) {
  if (!HasAll(p, {0, 1})) return;
  SendVideo(
      fmt::format("{}{}:A{}:LadderedOffer:{}:{}", VideoPrefix(), groupName, ArenaNumber(), Text(p, 0), Text(p, 1)),
      true, ResourceLocation::RV, "LadderedOffer");
}

// Reads no slots, so the report goes out whatever the raiser sends.
void PVPAnalyticsEmitter::Monetization_FreesSkill(const EventParams&) {
  SendVideo(fmt::format("{}{}:A{}:FreeSkill", VideoPrefix(), groupName, ArenaNumber()), true, ResourceLocation::RV,
            "FreeSkill");
}

// Does not go through SendVideo: the prefix is a fixed "RV", no ticket is booked and the ticket
// flag is left untouched. The completed ad is filed under an AdsLocation with its details as a
// list, and only the design event gets a placement text.
void PVPAnalyticsEmitter::Monetization_RechargeBoss(const EventParams& p) {
  if (!HasAll(p, {0, 1})) return;
  const std::string arena = std::to_string(ArenaNumber());
  AdEvents::RewardedAdCompleted(AnalyticsManager(), AdsLocation::RV_Recharge_Boss_Alert_Popup, {Text(p, 0), arena});
  AdEvents::DesignAdsEvent(AnalyticsManager(),
                           "RV" + GetGroupName() + ":A" + arena + ":RechargeBoss:" + Text(p, 1) + ":" + Text(p, 0));
}

// The same route as the boss recharge, for a feature name and location given by the caller. The
// name "Bonus" with slot 0 "Main" in arena 3 ends the text with ":A3:Bonus:Main".
void PVPAnalyticsEmitter::HandleMonetizationEvent(const std::string& typeName, AdsLocation location,
                                                  const EventParams& p) {
  if (!HasAll(p, {0})) return;
  const std::string arena = std::to_string(ArenaNumber());
  AdEvents::RewardedAdCompleted(AnalyticsManager(), location, {Text(p, 0), arena});
  AdEvents::DesignAdsEvent(AnalyticsManager(),
                           "RV" + GetGroupName() + ":A" + arena + ":" + typeName + ":" + Text(p, 0));
}

}  // namespace qz
