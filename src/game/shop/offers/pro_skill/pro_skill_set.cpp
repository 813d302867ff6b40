/*
 * Runs the pro skill set offer and its popup from a saved state and a saved end time. State 0 is
 * not yet started, 1 full price, 2 discount and 3 full price for good. UpdateData moves the state
 * on, and the state's change event makes SetupIAPProduct put the matching product on the button.
 * The popup hears the same state and OnItemPurchased, shows itself at medal intervals and retires
 * at state 3 or on purchase.
 */
#include "game/shop/offers/pro_skill/pro_skill_set.h"

#include <cmath>

#include "engine/text/locale/localized_text.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/basic_variables.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/helpers/date_time_extensions.h"
#include "game/framework/visibility/hidden_group.h"
#include "game/progression/trophy_road/arena_variables.h"
#include "game/shop/iap/iap_product_so.h"
#include "game/shop/iap/kv_iap_button.h"
#include "game/shop/screen/home_screen_check.h"
#include "game/shop/screen/promoted_view_controller.h"
#include "game/shop/shop_events.h"

namespace qz {

ENGINE_DESCRIBE(ProSkillSet) {
  REQUIRED(requiredTrophiesToUnlockActiveSkillVar);
  REQUIRED(highestAchievedTrophyVar);
  REQUIRED(currentStateVar);
  REQUIRED(expirationTimeVar);
  FIELD(proSkillSetIAPProduct);
  FIELD(iapButton);
  REQUIRED(fullPricePackDurationInHoursVar);
  REQUIRED(discountPricePackDurationInHoursVar);
  FIELD(remainingTimeParamsManager);
  FIELD(remainingTimeBarGO);
  FIELD(promotedViewController);
}

bool ProSkillSet::IsUnlocked() const {
  return highestAchievedTrophyVar->value() >= static_cast<float>(requiredTrophiesToUnlockActiveSkillVar->value());
}

int ProSkillSet::State() const { return currentStateVar->value(); }

// Added before OnStart can hide the object, so that reaching the medals later can bring a locked
// offer back.
void ProSkillSet::OnCreate() { highestAchievedTrophyVar->onValueChanged.Add(this, &ProSkillSet::OnHighestChanged); }

void ProSkillSet::OnStart() {
  if (proSkillSetIAPProduct.IsPurchased()) {
    OnItemPurchased.Raise();
    object()->SetActive(false);
    return;
  }
  if (!IsUnlocked()) {
    object()->SetActive(false);
    return;
  }
  SetUp();
}

void ProSkillSet::OnDestroy() {
  highestAchievedTrophyVar->onValueChanged.Remove(this, &ProSkillSet::OnHighestChanged);
  currentStateVar->onValueChanged.Remove(this, &ProSkillSet::OnStateChanged);
  GameEventHandler::RemoveActionEvent(IAPEventCode::OnPurchaseItemCompleted, this);
}

void ProSkillSet::OnHighestChanged(const ValueDataChanged<float>& change) {
  const auto needed = static_cast<float>(requiredTrophiesToUnlockActiveSkillVar->value());
  // Only the step across the threshold counts: with 100 needed, 90 to 110 opens the offer and 110
  // to 120 does not. setUp_ keeps SetUp from running twice.
  if (setUp_ || proSkillSetIAPProduct.IsPurchased() || change.oldValue >= needed || change.newValue < needed) return;
  object()->SetActive(true);
  SetUp();
}

void ProSkillSet::SetUp() {
  setUp_ = true;
  // Added before UpdateData, which may change the state at once. The direct SetupIAPProduct call
  // below covers a saved state that does not change.
  currentStateVar->onValueChanged.Add(this, &ProSkillSet::OnStateChanged);
  UpdateData();
  SetupIAPProduct();
  GameEventHandler::AddActionEvent(IAPEventCode::OnPurchaseItemCompleted, this, &ProSkillSet::OnPurchase);
}

void ProSkillSet::OnFrame() {
  if (!setUp_) return;
  UpdateData();
  UpdateView();
}

// Moves at most one state per call, because the state is read once; OnFrame makes the next step.
// The end time is stored before the state, so that listeners to the state find the new period's
// end.
void ProSkillSet::UpdateData() {
  const DateTime now = DateTime::Now();
  const int state = State();
  // The clock starts only when no end time has been saved, so a running period is not restarted.
  if (state == 0 && !expirationTimeVar->hasKey()) {
    expirationTimeVar->SetValue(now.AddHours(fullPricePackDurationInHoursVar->value()));
    currentStateVar->SetValue(1);
  } else if (state == 1 && now >= expirationTimeVar->value()) {
    // From now, not from the old end: a long absence still leaves a whole discounted period.
    expirationTimeVar->SetValue(now.AddHours(discountPricePackDurationInHoursVar->value()));
    currentStateVar->SetValue(2);
  } else if (state == 2 && now >= expirationTimeVar->value()) {
    currentStateVar->SetValue(3);
  }
}

void ProSkillSet::SetupIAPProduct() {
  const int state = State();
  // States 1 and 3 sell the normal product and 2 the discounted one; state 0 leaves the button as
  // it is. The time bar goes at 3, where no end is left to count down to.
  if (state >= 1 && state <= 3) {
    const bool discounted = state == 2;
    if (promotedViewController) promotedViewController->EnablePromotedView(discounted);
    const auto product = discounted ? proSkillSetIAPProduct.discountProduct : proSkillSetIAPProduct.normalProduct;
    if (iapButton && product) iapButton->OverrideSetup(product);
    if (state == 3 && remainingTimeBarGO) remainingTimeBarGO->SetActive(false);
  }
  UpdateView();
}

void ProSkillSet::UpdateView() {
  if (!remainingTimeParamsManager) return;
  remainingTimeParamsManager->SetValue(
      "Time", DateTimeExtensions::ToReadableTimeSpan(DateTime::Now(), expirationTimeVar->value(), 3));
}

void ProSkillSet::OnPurchase() {
  // The event comes for purchases of other products too, so ownership is checked afresh and the
  // offer stays up when something else was bought.
  if (!proSkillSetIAPProduct.IsPurchased()) return;
  GameEventHandler::RemoveActionEvent(IAPEventCode::OnPurchaseItemCompleted, this);
  object()->SetActive(false);
  OnItemPurchased.Raise();
}

ENGINE_DESCRIBE(ProSkillSetPopup) {
  FIELD(trophyIntervalForPeriodicShow);
  REQUIRED(proSkillSet);
  REQUIRED(firstShowTrophyCountVar);
  REQUIRED(hasCompletedActiveSkillTutorialVar);
}

void ProSkillSetPopup::OnCreate() { HideGroupUntilShown(object()); }

void ProSkillSetPopup::OnStart() {
  // Checked directly as well as through the events, because the set may raise OnItemPurchased in
  // its own OnStart before this popup listens.
  if (proSkillSet->State() == 3 || proSkillSet->ProSkillSetIAPProduct().IsPurchased()) {
    object()->SetActive(false);
    return;
  }
  proSkillSet->OnItemPurchased.Add(this, &ProSkillSetPopup::Retire);
  proSkillSet->CurrentStateVar()->onValueChanged.Add(this, &ProSkillSetPopup::OnStateChanged);
  showing_ = Start(ShowLoop());
}

void ProSkillSetPopup::OnDestroy() {
  if (!proSkillSet) return;
  proSkillSet->OnItemPurchased.Remove(this, &ProSkillSetPopup::Retire);
  proSkillSet->CurrentStateVar()->onValueChanged.Remove(this, &ProSkillSetPopup::OnStateChanged);
}

void ProSkillSetPopup::OnStateChanged(const ValueDataChanged<int>& change) {
  if (change.newValue == 3) Retire();
}

// Waits for the medals, the lesson and the home screen in turn, with the home screen last so that
// it is checked just before showing. The popup shows when no count is saved, then when the
// interval is reached: after 400 it waits for 550. If the player is first found there at 610, the
// next showing is due at 760.
Routine ProSkillSetPopup::ShowLoop() {
  while (true) {
    co_await Until([this] { return proSkillSet->IsUnlocked(); });
    co_await Until([this] { return hasCompletedActiveSkillTutorialVar->value(); });
    co_await Until([] { return IsOnHomeScreen(); });
    const float highest = proSkillSet->HighestAchievedTrophyVar()->value();
    if (!firstShowTrophyCountVar->hasKey() || highest - static_cast<float>(firstShowTrophyCountVar->value()) >=
                                                  static_cast<float>(trophyIntervalForPeriodicShow)) {
      // Saved before showing, so that the next pass measures from this count and does not show the
      // popup again.
      firstShowTrophyCountVar->SetValue(static_cast<int>(std::nearbyint(highest)));
      Show();
    }
    // Gives up a frame on each pass, so the loop cannot spin when all three waits are already met.
    co_await NextFrame();
  }
}

void ProSkillSetPopup::Retire() {
  // The loop stops first, so it cannot show the popup again once it is hidden.
  showing_.Stop();
  HideImmediately();
  object()->SetActive(false);
}

}  // namespace qz
