/*
 * Follows the local player's car from spawn to spawn and turns its immobilized and recovered
 * events into a button that appears and goes away. OnModelSpawned ties the button to the current
 * car; from then on the car's events drive RefreshView and Hide. A click pays first, then pushes
 * the car and refreshes the view, because the balance has changed. A reset of the bots hides the
 * button too.
 */
#include "game/robot/flipping/flip_button_controller.h"

#include "engine/core/strings.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "game/economy/currency_manager.h"
#include "game/economy/currency_so.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/widgets/looks/greying.h"
#include "game/home/mode_variable.h"
#include "game/match/match_events.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/local_player.h"
#include "game/robot/robot_events.h"

namespace qz {

namespace {

constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.25f;

ResourceLocation SinkOf(const Ref<ModeVariable>& mode) {
  return mode ? MatchResourceLocation(mode->value()) : ResourceLocation::None;
}

}  // namespace

ENGINE_DESCRIBE(FlipButtonController) {
  FIELD(flipButton);
  FIELD(flipPrice);
  FIELD(flipBtnGrayscaleUI);
  FIELD(flipPriceTxt);
  FIELD(priceCurrencyType);
  FIELD(currentMode);
  ACTION(OnFlipClicked);
}

void FlipButtonController::OnCreate() {
  if (flipButton) flipButton->onClick.Add(this, &FlipButtonController::OnFlipClicked);
  if (flipPriceTxt) {
    // The label's own text is the template, so the placeholders are used up here and the label
    // keeps the price that flipPrice held at creation.
    std::string label = ReplaceFirst(flipPriceTxt->text(), "{value}", fmt::format("{}", flipPrice));
    const Ref<CurrencyManager> manager = CurrencyManager::Instance();
    const Ref<CurrencySO> currency = manager ? manager->GetCurrencySO(priceCurrencyType) : nullptr;
    flipPriceTxt->SetText(ReplaceFirst(std::move(label), "{sprite}", currency ? currency->InlineSprite() : ""));
  }
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnModelSpawned, this, &FlipButtonController::OnModelSpawned);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnResetBots, this, &FlipButtonController::Hide);
}

void FlipButtonController::OnDestroy() {
  if (flipButton) flipButton->onClick.RemoveAll(this);
  GameEventHandler::RemoveActionEvent(RobotStatusEventCode::OnModelSpawned, this);
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnResetBots, this);
  Forget();
}

// Must run before `player` is replaced, or the old car would go on showing and hiding the button.
// It leaves `player` set.
void FlipButtonController::Forget() {
  if (!player) return;
  player->OnCarImmobilized.RemoveAll(this);
  player->OnCarRecoveredFromImmobilized.RemoveAll(this);
}

void FlipButtonController::OnModelSpawned(const EventParams& params) {
  const Ref<SceneObject> chassis = params.Find<SceneObject>(1);
  if (!LocalRobotIn(params, 0) || !chassis) return;
  Forget();
  player = chassis->Get<CarPhysics>();
  if (player) {
    player->OnCarImmobilized.Add(this, &FlipButtonController::RefreshView);
    player->OnCarRecoveredFromImmobilized.Add(this, &FlipButtonController::Hide);
  }
  // The car raises its events only when its state changes, so a fresh car starts with the button
  // hidden.
  Hide();
}

void FlipButtonController::Hide() {
  if (flipButton) flipButton->object()->SetActive(false);
}

void FlipButtonController::RefreshView() {
  if (!flipButton) return;
  const Ref<SceneObject> button = flipButton->object();
  button->SetActive(true);
  const Ref<CurrencyManager> manager = CurrencyManager::Instance();
  // Without a currency manager the price counts as out of reach.
  const bool affordable = manager && manager->IsAffordable(priceCurrencyType, flipPrice);
  flipButton->SetInteractable(affordable);
  if (flipBtnGrayscaleUI) flipBtnGrayscaleUI->SetGrayscale(!affordable);
  // This runs again after each purchase, so the last pulse must go before the scale is reset;
  // otherwise two pulses would work on the same scale.
  tween::Kill(button);
  button->SetLocalScale(kOne);
  if (affordable) tween::Scale(button, kPulseScale, kPulseSeconds).Loops(kForever, LoopType::Yoyo);
}

void FlipButtonController::OnFlipClicked() {
  const Ref<CurrencyManager> manager = CurrencyManager::Instance();
  // The balance may have changed since RefreshView set the button, so the price is checked again
  // before anything is spent.
  if (!manager || !manager->IsAffordable(priceCurrencyType, flipPrice)) return;
  manager->Spend(priceCurrencyType, flipPrice, SinkOf(currentMode), "FlipButton");
  if (player) player->Flip();
  // With 80 held and a price of 50, the first click leaves 30 and the button greys out.
  RefreshView();
  GameEventHandler::Invoke(AssistiveEventCode::Flip);
}

}  // namespace qz
