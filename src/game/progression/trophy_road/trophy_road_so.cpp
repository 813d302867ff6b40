/*
 * Holds the state of the medal ladder's milestones and answers how far the player has come. Load
 * comes first: it rebuilds the unlocked and claimed flags and hooks up the handler that writes
 * later claims into the saved record. After that, unlock passes turn milestones from locked to
 * unlocked, and a claim goes through a wallet transaction whose callback raises OnClaimed, which
 * reaches the record through that handler. The progress and count queries only read these flags
 * and the medal counts.
 */
#include "game/progression/trophy_road/trophy_road_so.h"

#include "game/economy/shop/shop_product_so.h"
#include "game/economy/wallet.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/items/requirements.h"
#include "game/match/arenas/pvp_arena_so.h"
#include "game/packs/generator/gacha_card_generator.h"
#include "game/packs/packs_events.h"
#include "game/progression/trophy_road/arena_variables.h"

namespace qz {

ENGINE_DESCRIBE(TrophyRoadSavedData::MilestoneState) { FIELD(claimed); }
ENGINE_DESCRIBE(TrophyRoadSavedData) { FIELD(milestoneStates); }

ENGINE_DESCRIBE(TrophyRoadSO::Milestone) {
  FIELD(OnUnlocked);
  FIELD(OnClaimed);
  FIELD(requiredAmount);
  FIELD(reward);
}

void TrophyRoadSO::Milestone::SetUnlocked(bool value) {
  unlocked = value;
  if (value) OnUnlocked.Raise();
}

void TrophyRoadSO::Milestone::SetClaimed(bool value) {
  claimed = value;
  if (value) OnClaimed.Raise();
}

bool TrophyRoadSO::Milestone::IsUnlockable(float currentAmount) const {
  return !claimed && !unlocked && currentAmount >= requiredAmount;
}

// The threshold itself is enough: with 100 required, 99 medals return false and 100 unlock. True
// means unlocked by this very call, so a second call with the same medals returns false.
bool TrophyRoadSO::Milestone::TryUnlock(float currentAmount, bool notify) {
  if (claimed || unlocked) return false;
  unlocked = currentAmount >= requiredAmount;
  if (unlocked && notify) OnUnlocked.Raise();
  return unlocked;
}

GachaCardList TrophyRoadSO::Milestone::GetCards() const {
  const auto generator = GachaCardGenerator::Instance();
  if (!reward || !generator) return {};
  return generator->Generate({reward->currencyItems, reward->generalItems, reward->consumableItems});
}

// The wallet key is built from `requiredAmount`, so two milestones on the road must not share a
// threshold, and changing a threshold also changes the key under which its claim is looked up.
bool TrophyRoadSO::Milestone::TryClaimCards(const GachaCardList& cards) {
  if (!unlocked || claimed) return false;
  for (const Ref<GachaCard>& card : cards) {
    if (const auto currency = card.As<GachaCard_Currency>()) {
      currency->SetResourceLocationProvider(
          ResourceLocationProvider(ResourceLocation::TrophyRoad, fmt::format("{}", requiredAmount)));
    }
  }
  Wallet::Transaction claim(ResourceLocation::TrophyRoad, fmt::format("{}", requiredAmount));
  // Captures by reference, so the callback may only run while this call is still active. Listeners
  // to the unpack event still see the milestone as unclaimed, because the flag is set after it.
  claim.Then([&] {
    GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart, cards, nullptr, nullptr);
    claimed = true;
    OnClaimed.Raise();
  });
  return claim.Claim(ClaimKey()).Commit();
}

ENGINE_DESCRIBE(TrophyRoadSO::ArenaSection) {
  REQUIRED(arenaSO);
  FIELD(milestones);
}

bool TrophyRoadSO::ArenaSection::IsUnlocked() const { return arenaSO->IsUnlocked(); }

float TrophyRoadSO::ArenaSection::GetRequiredMedals() const {
  const auto medals = arenaSO->GetUnlockRequirement<Requirement_Currency>(
      [](const Requirement_Currency& requirement) { return requirement.currencyType == CurrencyType::Medal; });
  return medals ? medals->requiredAmountOfCurrency : 0.f;
}

ENGINE_DESCRIBE(TrophyRoadSO) {
  REQUIRED(currentChosenArenaVariable);
  REQUIRED(currentHighestArenaVariable);
  REQUIRED(currentMedals);
  REQUIRED(highestAchievedMedals);
  FIELD(arenaSections);
  FIELD(resourceLocation);
  FIELD(resourceItemId);
}

float TrophyRoadSO::CurrentMedals() const { return currentMedals->value(); }

float TrophyRoadSO::HighestAchievedMedals() const { return highestAchievedMedals->value(); }

TrophyRoadSavedData TrophyRoadSO::defaultData() {
  TrophyRoadSavedData record;
  ForEachMilestone([&](const Milestone&) { record.milestoneStates.emplace_back(); });
  return record;
}

// Saved flags are matched to milestones by position, counted through all sections, so the existing
// order has to be kept and new milestones belong at the end of the road.
void TrophyRoadSO::Load() {
  Base::Load();
  auto& states = m_Data->milestoneStates;
  const float highest = HighestAchievedMedals();
  size_t i = 0;
  ForEachMilestone([&](Milestone& milestone) {
    // Claimed milestones stay unlocked, also when the road is loaded again later in the run: the best medal count
    // never falls, and the milestone index that analytics and the win streak read must not either.
    milestone.unlocked = highest >= milestone.requiredAmount;
    // Fills up a record that is shorter than the road: with 5 saved entries and 7 milestones, the
    // sixth and seventh each get an unclaimed one. `i` grows by one per milestone, so it can't
    // skip past the size.
    if (i == states.size()) states.emplace_back();
    // The road's record is saved later than the claim; the wallet's key is what holds after a kill.
    milestone.claimed = states[i].claimed || Wallet::IsClaimed(milestone.ClaimKey());
    // On the first load this comes before the handler below is added, so listeners already present
    // hear about the claim without the record being written.
    if (milestone.claimed) milestone.OnClaimed.Raise();
    milestone.SetResourceLocationProvider(this);
    // `i` is copied here, so each handler keeps the index of its own milestone while the counter
    // moves on.
    milestone.OnClaimed.Add(this, [this, i] { data().milestoneStates[i].claimed = true; });
    ++i;
  });
}

void TrophyRoadSO::TryUnlockingArenas() {
  for (const ArenaSection& section : arenaSections) section.arenaSO->TryUnlockItem(true, true);
  // Read after the whole pass, so an arena unlocked just now can count. This replaces whatever
  // arena was chosen before.
  currentChosenArenaVariable->SetValue(currentHighestArenaVariable->value());
}

bool TrophyRoadSO::TryUnlockMilestones(bool notify) {
  const float highest = HighestAchievedMedals();
  bool any = false;
  // `|=` runs TryUnlock on every milestone. A short-circuiting `||` would stop unlocking after the
  // first success, which matters when one match crosses several thresholds.
  ForEachMilestone([&](Milestone& milestone) { any |= milestone.TryUnlock(highest, notify); });
  return any;
}

bool TrophyRoadSO::ExistsUnlockable() const {
  const float highest = HighestAchievedMedals();
  bool any = false;
  ForEachMilestone([&](const Milestone& milestone) { any = any || milestone.IsUnlockable(highest); });
  return any;
}

int TrophyRoadSO::GetClaimableCount() const {
  int count = 0;
  ForEachMilestone(
      [&](const Milestone& milestone) { count += milestone.reward && milestone.unlocked && !milestone.claimed; });
  return count;
}

bool TrophyRoadSO::TryGetArenaProgressValues(const Ref<PvPArenaSO>& arena, float& current,
                                             float& highestAchieved) const {
  current = highestAchieved = 0;
  const auto section = std::ranges::find(arenaSections, arena, &ArenaSection::arenaSO);
  // The last section has no next arena to give it an upper end, so it has no progress to measure.
  if (section == arenaSections.end() || section + 1 == arenaSections.end()) return false;
  const float from = section->GetRequiredMedals();
  const float to = (section + 1)->GetRequiredMedals();
  // For a section from 100 to 300, 150 medals give 0.25, 50 give 0 and 350 give 1. Equal
  // thresholds give 0 instead of dividing by zero.
  const auto progress = [&](float medals) { return from == to ? 0.f : Clamp((medals - from) / (to - from), 0.f, 1.f); };
  current = progress(CurrentMedals());
  highestAchieved = progress(HighestAchievedMedals());
  return true;
}

bool TrophyRoadSO::TryGetHighestArenaProgressValues(float& current, float& highestAchieved) const {
  return TryGetArenaProgressValues(currentHighestArenaVariable->value(), current, highestAchieved);
}

}  // namespace qz
