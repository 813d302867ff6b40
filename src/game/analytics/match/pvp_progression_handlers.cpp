// The match emitter's progression and design moments, and its bookkeeping of every currency change.
#include "game/analytics/analytics_events.h"
#include "game/analytics/analytics_support.h"
#include "game/analytics/emitter_context.h"
#include "game/analytics/families/design_event.h"
#include "game/analytics/families/game_moments.h"
#include "game/analytics/families/main_ui.h"
#include "game/analytics/families/progression_event.h"
#include "game/analytics/families/pvp_event.h"
#include "game/analytics/families/resource_ad_iap.h"
#include "game/analytics/match/pvp_analytics_emitter.h"
#include "game/analytics/stored_counts.h"
#include "game/economy/currency_so.h"
#include "game/economy/currency_type.h"
#include "game/economy/resource_location.h"
#include "game/economy/resource_location_provider.h"
#include "game/home/mode_variable.h"
#include "game/missions/mission_types.h"
#include "game/packs/dock/pack_dock_manager.h"
#include "game/packs/model/gacha_pack.h"
#include "game/progression/identity/personal_info.h"
#include "game/progression/trophy_road/qz_trophy_road_so.h"
#include "game/robot/qz_robot.h"
#include "game/skills/active_skill_caster.h"

namespace qz {

using Progression = QZAnalyticsEvents::ProgressionEvent;

// ---- Progression

void PVPAnalyticsEmitter::ClaimBossProgressionEvent(const EventParams& p) {
  // Like the other progression handlers, it sends nothing when a slot it checks is missing. The
  // types given to Get are the contract with the raiser: text, whole number, text.
  if (!p.Has(0) || !p.Has(1) || !p.Has(2)) return;
  Progression::ClaimBossProgressionEvent(AnalyticsManager(), p.Get<std::string>(0), p.Get<int>(1),
                                         p.Get<std::string>(2));
}

void PVPAnalyticsEmitter::WinStreakProgressionEvent(const EventParams& p) {
  if (!p.Has(0) || !p.Has(1) || p.size() < 3) return;
  // Slot 1 is sent one higher, so a raised 4 is reported as 5. The arena comes from the emitter,
  // not from the event.
  Progression::WinStreakProgressionEvent(AnalyticsManager(), p.Get<std::string>(0), p.Get<int>(1) + 1, ArenaNumber());
}

// The arena is put between the two slots, so the order of the arguments differs from the order of
// the slots.
void PVPAnalyticsEmitter::PiggyBankProgressionEvent(const EventParams& p) {
  if (!p.Has(0) || !p.Has(1)) return;
  Progression::PiggyBankProgressionEvent(AnalyticsManager(), p.Get<std::string>(0), ArenaNumber(), p.Get<int>(1));
}

void PVPAnalyticsEmitter::SeasonProgressionEvent(const EventParams& p) {
  if (!p.Has(0) || !p.Has(1) || !p.Has(2) || !p.Has(3)) return;
  // All four values come from the event; unlike the piggy bank or the season tab, no arena is
  // added.
  Progression::SeasonProgressionEvent(AnalyticsManager(), p.Get<std::string>(0), p.Get<int>(1), p.Get<int>(2),
                                      p.Get<int>(3));
}

void PVPAnalyticsEmitter::MissionRoundProgressionEvent(const EventParams& p) {
  if (!p.Has(0) || !p.Has(1) || !p.Has(2)) return;
  Progression::MissionRoundProgressionEvent(AnalyticsManager(), p.Get<std::string>(0), p.Get<int>(1), p.Get<int>(2));
}

void PVPAnalyticsEmitter::EnterSeasonTabProgressionEvent(const EventParams& p) {
  if (!p.Has(0) || !p.Has(1)) return;
  // The arena goes between the two texts of the event.
  Progression::EnterSeasonTabProgressionEvent(AnalyticsManager(), p.Get<std::string>(0), ArenaNumber(),
                                              p.Get<std::string>(1));
}

void PVPAnalyticsEmitter::BuySkinProgressionEvent(const EventParams& p) {
  if (!p.Has(0) || !p.Has(1) || !p.Has(2)) return;
  Progression::BuySkinProgressionEvent(AnalyticsManager(), p.Get<std::string>(0), p.Get<std::string>(1),
                                       p.Get<std::string>(2));
}

void PVPAnalyticsEmitter::LeaguePromotionProgressionEvent(const EventParams& p) {
  if (!p.Has(0) || !p.Has(1) || !p.Has(2)) return;
  Progression::LeaguePromotionProgressionEvent(AnalyticsManager(), p.Get<std::string>(0), p.Get<int>(1), p.Get<int>(2));
}

// The general form: both texts pass through as raised, with no arena or other context added.
void PVPAnalyticsEmitter::LogProgressionEvent(const EventParams& p) {
  if (!p.Has(0) || !p.Has(1)) return;
  Progression::LogProgressionEvent(AnalyticsManager(), p.Get<std::string>(0), p.Get<std::string>(1));
}

void PVPAnalyticsEmitter::LadderedOfferProgressionEvent(const EventParams& p) {
  if (!p.Has(0) || !p.Has(1) || !p.Has(2)) return;
  Progression::LadderedOfferProgressionEvent(AnalyticsManager(), p.Get<std::string>(0), p.Get<std::string>(1),
                                             p.Get<std::string>(2));
}

// ---- Design

void PVPAnalyticsEmitter::HotOfferBuy(const EventParams& p) {
  if (!p.Has(0) || !p.Has(1)) return;
  // Slot 0 is the video prefix and slot 1 the offer's group, as Monetization_HotOffers raises
  // them. The prefix therefore tells whether a ticket replaced the video.
  QZAnalyticsEvents::DesignEvent::HotOfferBuy(AnalyticsManager(), ArenaNumber(), p.Get<std::string>(0),
                                              p.Get<std::string>(1));
}

void PVPAnalyticsEmitter::BossFightUnlock(const EventParams& p) {
  if (!p.Has(0)) return;
  // Slot 0 must be an int; it is sent alone, without the arena.
  QZAnalyticsEvents::DesignEvent::BossFightUnlock(AnalyticsManager(), p.Get<int>(0));
}

void PVPAnalyticsEmitter::BattlePvPChooseArena(const EventParams& p) {
  if (!p.Has(0)) return;
  // Sends two arena numbers, first the emitter's own and then the one in the event, so swapping
  // them would change the meaning without a compile error.
  QZAnalyticsEvents::DesignEvent::BattlePvPChooseArena(AnalyticsManager(), ArenaNumber(), p.Get<int>(0));
}

void PVPAnalyticsEmitter::LeagueRankDesignEvent(const EventParams& p) {
  if (!p.Has(0) || !p.Has(1) || !p.Has(2) || !p.Has(3)) return;
  QZAnalyticsEvents::DesignEvent::LeagueRankDesignEvent(AnalyticsManager(), p.Get<int>(0), p.Get<std::string>(1),
                                                        p.Get<int>(2), p.Get<int>(3));
}

// Does the work of the four mission handlers, which differ only in the event they send. The index
// which is not checked against the table, so callers must pass 0 to 3.
void PVPAnalyticsEmitter::MissionDesign(const EventParams& p, int which) {
  if (!p.Has(0) || !p.Has(1) || !p.Has(2) || !p.Has(3)) return;
  using D = QZAnalyticsEvents::DesignEvent;
  // The order is tied to the numbers passed by the four handlers below: 0 prelude, 1 today, 2
  // weekly, 3 season. An entry put in the middle would shift the ones after it.
  static constexpr std::array operations{&D::PreludeMissionDesignEvent, &D::TodayMissionDesignEvent,
                                         &D::WeeklyMissionDesignEvent, &D::SeasonMissionDesignEvent};
  // The difficulty is raised as an enumeration member and sent by its name, while the other three
  // slots go as they are.
  operations[which](AnalyticsManager(), p.Get<std::string>(0), p.Get<int>(1), p.Get<std::string>(2),
                    EnumName(p.Get<MissionDifficulty>(3)));
}

void PVPAnalyticsEmitter::PreludeMissionDesignEvent(const EventParams& p) { MissionDesign(p, 0); }
void PVPAnalyticsEmitter::TodayMissionDesignEvent(const EventParams& p) { MissionDesign(p, 1); }
void PVPAnalyticsEmitter::WeeklyMissionDesignEvent(const EventParams& p) { MissionDesign(p, 2); }
void PVPAnalyticsEmitter::SeasonMissionDesignEvent(const EventParams& p) { MissionDesign(p, 3); }

void PVPAnalyticsEmitter::OpenBoxEvent(const EventParams& p) {
  if (!p.Has(0) || !p.Has(1)) return;
  const int arena = ArenaNumber();
  // Reading the box number also adds this box to the stored count, so the call must be made once
  // per opened box.
  QZAnalyticsEvents::MainUI::LogOpenBox(AnalyticsManager(), arena, GetQuantityBoxFollowingCurrentArena(arena, 1),
                                        p.Get<std::string>(0), p.Get<std::string>(1));
}

// Each arena has a count of its own: arena 3 uses the key "QuantityBox-3". The result is what
// AddToCount returns, and a call with a count other than zero is not a plain read.
int PVPAnalyticsEmitter::GetQuantityBoxFollowingCurrentArena(int arena, int count) {
  return AddToCount(fmt::format("QuantityBox-{}", arena), count);
}

void PVPAnalyticsEmitter::CollectBox(const EventParams& p) {
  // Boxes collected in a boss fight are left out of this report.
  if (!p.Has(0) || !p.Has(1) || CurrentMode() == Mode::Boss) return;
  const Ref<GachaPack> pack = p.Get<Ref<GachaPack>>(0);
  // A slot may be present and still hold a null pack, so the pack is checked again before its name
  // is read.
  if (!pack) return;
  std::string type = pack->GetDisplayName();
  // Keeps the first word of the display name: "Golden Box" is sent as "Golden". A name without a
  // blank is sent whole.
  if (const size_t blank = type.find(' '); blank != std::string::npos) type.resize(blank);
  QZAnalyticsEvents::MainUI::LogCollectBox(AnalyticsManager(), ArenaNumber(), GetNameMode(), type,
                                           p.Get<std::string>(1));
}

void PVPAnalyticsEmitter::FlipTiming(const EventParams& p) {
  if (!p.Has(0)) return;
  QZAnalyticsEvents::PVPEvent::LogFlipTiming(AnalyticsManager(), ArenaNumber(), p.Get<std::string>(0));
}

void PVPAnalyticsEmitter::FeatureUsed(const EventParams& p) {
  if (!p.Has(0)) return;
  QZAnalyticsEvents::CharacterUIEvent::LogFeatureUsed(AnalyticsManager(), p.Get<std::string>(0), p.Get<int>(1));
}

void PVPAnalyticsEmitter::HandlePlayerPassingMilestone(const EventParams& p) {
  // A missing rank, or one that is not an int, is passed over in silence.
  if (const auto rank = p.TryGet<int>(0)) QZAnalyticsEvents::PVPEvent::Ranking(AnalyticsManager(), *rank);
}

void PVPAnalyticsEmitter::PlayWithFullSlot() {
  const Ref<PackDockManager> dock = PackDockManager::Instance();
  // Sends only if the dock exists and has no free place; otherwise the start of a match leaves no
  // trace here.
  if (dock && dock->IsFull()) QZAnalyticsEvents::PVPEvent::PlayWithFullSlot(AnalyticsManager(), GetNameMode());
}

// ---- Skills

namespace {

// Makes a display name fit for an event: "Fire Ball" becomes "Fire_Ball". A null skill gives an
// empty text, so callers need no check of their own.
std::string SkillName(const Ref<ActiveSkillSO>& skill) {
  std::string name = skill ? skill->GetDisplayName() : std::string();
  std::ranges::replace(name, ' ', '_');
  return name;
}

}  // namespace

void PVPAnalyticsEmitter::SkillEquipped(const EventParams& p, Mode mode) {
  // The duel and battle handlers run through this same method, each with its own mode. The
  // comparison with the current mode drops the event in the one that does not apply.
  if (!p.Has(0) || CurrentMode() != mode) return;
  const Ref<ActiveSkillSO> skill = p.Get<Ref<ActiveSkillSO>>(1);
  const int milestone = m_QZTrophyRoadSO->GetHighestAchievedMilestoneNumber();
  if (mode == Mode::Normal) {
    // Equipping and using share one event shape. The "null" and 0 stand in the places that
    // LogSkillUsed fills with the opponent's state and the number of uses.
    QZAnalyticsEvents::DesignEvent::SkillUsageDuelEquipedDesignEvent(AnalyticsManager(), "Equipped", milestone,
                                                                     SkillName(skill), "null", 0);
  } else {
    QZAnalyticsEvents::DesignEvent::SkillUsageBattleEquipedDesignEvent(AnalyticsManager(), "Equipped", milestone,
                                                                       SkillName(skill), "null", 0);
  }
}

// Sends nothing itself. It gathers the counts and the player's skill during the match, and
// LogSkillUsed later reports them as one event.
void PVPAnalyticsEmitter::SkillUsed(const EventParams& p, Mode mode) {
  const Ref<QZRobot> robot = p.Find<QZRobot>(0);
  const Ref<ActiveSkillSO> skill = p.Find<ActiveSkillSO>(1);
  // Only the lack of both is an error. This comes before the mode check, so the error is logged in
  // whatever mode the event arrives.
  if (!robot && !skill) {
    LogError("Robot Or ActiveSkillSO Is Null");
    return;
  }
  if (CurrentMode() != mode) return;
  const auto personal = robot ? robot->PersonalInfo() : nullptr;
  // A use counts for the player only when the robot's personal info says it is local. A robot that
  // is missing or has no info counts as an opponent.
  if (personal && personal->isLocal()) {
    // Holds the skill of the player's latest use. If that event carried no skill this becomes
    // null, and LogSkillUsed then sends nothing.
    m_PlayerActiveSkillSO = skill;
    ++m_PlayerSkillUse;
  } else {
    ++m_OpponentSkillUse;
  }
}

// These handlers only bind a mode: Normal for duels and Battle for battles.
void PVPAnalyticsEmitter::SkillUsageDuelEquipedDesignEvent(const EventParams& p) { SkillEquipped(p, Mode::Normal); }
void PVPAnalyticsEmitter::SkillUsageBattleEquipedDesignEvent(const EventParams& p) { SkillEquipped(p, Mode::Battle); }
void PVPAnalyticsEmitter::SkillUsageDuelUsedDesignEvent(const EventParams& p) { SkillUsed(p, Mode::Normal); }
void PVPAnalyticsEmitter::SkillUsageBattleUsedDesignEvent(const EventParams& p) { SkillUsed(p, Mode::Battle); }

// Reports the uses gathered by SkillUsed. It reads the two counters and the skill without clearing
// them, so calling it twice sends the same totals twice.
void PVPAnalyticsEmitter::LogSkillUsed(bool duel) {
  if (!m_PlayerActiveSkillSO) return;
  const int milestone = m_QZTrophyRoadSO->GetHighestAchievedMilestoneNumber();
  // The opponents' uses are reduced to used or unused, while the player's are sent as a number. In
  // a battle with several opponents, one use by one of them is enough for "OpponentSkillUsed".
  const std::string opponent = m_OpponentSkillUse > 0 ? "OpponentSkillUsed" : "OpponentSkillUnused";
  if (duel) {
    QZAnalyticsEvents::DesignEvent::SkillUsageDuelUsedDesignEvent(
        AnalyticsManager(), "Used", milestone, SkillName(m_PlayerActiveSkillSO), opponent, m_PlayerSkillUse);
  } else {
    QZAnalyticsEvents::DesignEvent::SkillUsageBattleUsedDesignEvent(
        AnalyticsManager(), "Used", milestone, SkillName(m_PlayerActiveSkillSO), opponent, m_PlayerSkillUse);
  }
}

void PVPAnalyticsEmitter::LogSkillUsageDuelUsedDesignEvent() { LogSkillUsed(true); }
void PVPAnalyticsEmitter::LogSkillUsageBattleUsedDesignEvent() { LogSkillUsed(false); }

// ---- Currencies

namespace {

/// The currency's name in named transactions; "null" is not sent.
std::string TransactionCurrencyName(CurrencyType currency) {
  // Only the currencies listed here reach the CurrencyTransaction event. One added to the
  // enumeration falls to the default and stays out of it until it gets a case.
  switch (currency) {
    case CurrencyType::Standard:
      return "coins";
    case CurrencyType::Premium:
      return "red_diamonds";
    case CurrencyType::RVTicket:
      return "RVTicket";
    case CurrencyType::EventTicket:
      return "EventTicket";
    default:
      return "null";
  }
}

}  // namespace

// Books one change in three places: the resource event, the stored total of the mission and, for
// some locations and currencies, the named transaction. Slots are currency, amount, location and
// item, with the amount given as a positive number in both directions.
void PVPAnalyticsEmitter::ChangeCurrency(const EventParams& p, bool spend) {
  if (p.empty()) return;
  const CurrencyType currency = p.Get<CurrencyType>(0);
  // Earned medals are left out of all three records, the stored total included. Spent medals pass.
  if (!spend && currency == CurrencyType::Medal) return;
  const float amount = p.GetNumber(1);
  const ResourceLocation location = p.Get<ResourceLocation>(2);
  const std::string itemId = p.Get<std::string>(3);
  using QZAnalyticsEvents::ResourceEvent;
  if (spend) {
    ResourceEvent::ConsumeResource(AnalyticsManager(), EnumName(currency), itemId, EnumName(location), amount);
  } else {
    ResourceEvent::AcquireResource(AnalyticsManager(), EnumName(currency), itemId, EnumName(location), amount);
  }
  // Totals are kept apart by direction, mission and currency: spending in mission 12 uses a key
  // that starts with "SaveSink-12-", earning one that starts with "SaveSource-12-".
  const std::string key =
      fmt::format("{}-{}-{}", spend ? "SaveSink" : "SaveSource", GetMissionIDCurrent(), EnumName(currency));
  // The count holds whole numbers from zero up. A negative amount adds 0 and 2.7 adds 2, and the
  // upper bound keeps a huge amount within kHighestCount before the cast to int.
  AddToCount(key, static_cast<int>(std::clamp(amount, 0.f, static_cast<float>(kHighestCount))));

  // Limits only the named transaction. The resource event and the stored total above are already
  // done when this returns.
  if (!m_ResourceType.ContainsKey(location)) return;
  const std::string name = TransactionCurrencyName(currency);
  if (name == "null") return;
  const Ref<CurrencySO> balance = m_CurrencyDic->Get(currency);
  // For a box the item alone is the source. Elsewhere the location's name comes first, so item
  // "FreeSkill" at RV becomes "RV_FreeSkill".
  const std::string source = location == ResourceLocation::Box ? itemId : EnumName(location) + "_" + itemId;
  const int whole = static_cast<int>(amount);
  // The sign carries the direction: 30 spent is sent as -30. Slots are amount, balance, source and
  // currency name, which FirebaseEvent_CurrencyTransaction reads by position, so both places must
  // change together. Without a balance object the balance is 0.
  RaiseAnalytics(LogFirebaseEventCode::CurrencyTransaction, spend ? -whole : whole,
                 balance ? static_cast<int>(balance->value()) : 0, source, name);
}

void PVPAnalyticsEmitter::OnAcquireCurrency(const EventParams& p) { ChangeCurrency(p, false); }
// Besides being a handler, this is called directly by SendVideo to book a used ticket.
void PVPAnalyticsEmitter::OnSpendCurrency(const EventParams& p) { ChangeCurrency(p, true); }

void PVPAnalyticsEmitter::SkillCardSource(const EventParams& p) {
  if (!p.Has(0)) return;
  // The provider in slot 1 supplies both the item and the location, so the event itself carries
  // only the amount in slot 0.
  const auto provider = p.Get<ResourceLocationProvider>(1);
  QZAnalyticsEvents::ResourceEvent::AcquireResource(AnalyticsManager(), "SkillCard", provider.GetItemId(),
                                                    EnumName(provider.GetLocation()), p.GetNumber(0));
}

// Slot 3 is the signed change of the card count. A change of zero or more is no spending and is
// ignored; -5 is sent as an amount of 5.
void PVPAnalyticsEmitter::SkillCardSink(const EventParams& p) {
  if (!p.Has(0) || !p.Has(1) || !p.Has(2) || !p.Has(3)) return;
  const int change = p.Get<int>(3);
  if (change >= 0) return;
  // A match in Normal mode is filed under "SinglePvP" and every other mode under "BattlePvP". No
  // item is named.
  QZAnalyticsEvents::ResourceEvent::ConsumeResource(AnalyticsManager(), "SkillCard", "",
                                                    CurrentMode() == Mode::Normal ? "SinglePvP" : "BattlePvP",
                                                    static_cast<float>(-change));
}

}  // namespace qz
