/*
 * Fills one carousel page from its arena and sells the entry to that arena's battle. InitData
 * hands over the arena, and both the texts and the lock state are then read from it. Events keep
 * the page current afterwards: a newly unlocked arena refreshes the lock, and opening or closing
 * the screen switches the scaling in OnFrame on or off. A press on the enter button checks ticket
 * and fee, pays them together and raises OnEnterBattle, which BattleBetUI answers by recording the
 * arena and leaving for the match.
 */
#include "game/boss/battle_bet/battle_bet_select_arena_ui.h"

#include "engine/render/screen.h"
#include "engine/render/texture/sprite.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/boss/boss_events.h"
#include "game/economy/currency_manager.h"
#include "game/economy/resource_location.h"
#include "game/economy/wallet.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/foundation/widgets/looks/greying.h"
#include "game/items/requirements.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/match/match_events.h"
#include "game/match/mode.h"
#include "game/match/record/match_result.h"
#include "game/progression/trophy_road/arena_variables.h"
#include "game/shop/shop_events.h"

namespace qz {

ENGINE_DESCRIBE(BattleBetSelectArenaUI) {
  FIELD(_arenaLogo);
  FIELD(_pattern);
  FIELD(_arenaBackground);
  FIELD(_arenaName);
  FIELD(_rewardCoinAmount);
  FIELD(_rewardTrophyAmount);
  FIELD(_arenaUnlockTrophyAmount);
  FIELD(_entryFee);
  FIELD(_ticketAmount);
  REQUIRED(_enterButton);
  FIELD(_enterButtonGrayScale);
  FIELD(_unlockGO);
  FIELD(_handFUTE);
  FIELD(_nonCenterScaleValue);
  FIELD(_centerScaleRange);
  FIELD(_scaleCurve);
  REQUIRED(m_CurrentHighestArenaVariable);
  FIELD(_pPrefBoolBattleRoyal);
  ACTION(OnTryEnterBattle);
}

namespace {

/// A whole number as it is, any other with its fraction.
std::string Plain(float value) { return fmt::format("{}", value); }

}  // namespace

void BattleBetSelectArenaUI::OnCreate() {
  _enterButton->onClick.Add(this, &BattleBetSelectArenaUI::OnTryEnterBattle);
  GameEventHandler::AddActionEvent(BattleBetEventCode::OnBattleBetOpened, this, &BattleBetSelectArenaUI::EnableEffect);
  GameEventHandler::AddActionEvent(BattleBetEventCode::OnBattleBetClosed, this, &BattleBetSelectArenaUI::DisableEffect);
  // An arena can open after the page was filled, so the lock state is read again without setting
  // up the rest.
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnNewArenaUnlocked, this, &BattleBetSelectArenaUI::SetupLockStatus);
}

void BattleBetSelectArenaUI::OnDestroy() {
  _enterButton->onClick.Remove(this, &BattleBetSelectArenaUI::OnTryEnterBattle);
}

void BattleBetSelectArenaUI::InitData(Ref<PvPArenaSO> arena) {
  _pvpArenaSO = std::move(arena);
  SetupUI();
  SetupLockStatus();
}

void BattleBetSelectArenaUI::SetupUI() {
  // Without an arena, or with one of another type, the page keeps whatever the template shows.
  const Ref<QZPvPArenaSO> arena = _pvpArenaSO ? _pvpArenaSO.As<QZPvPArenaSO>() : nullptr;
  if (!arena) return;
  if (_arenaLogo && arena->BattleBetArenaLogo()) _arenaLogo->SetSprite(arena->BattleBetArenaLogo());
  if (_arenaBackground && arena->BattleBetArenaBG()) {
    _arenaBackground->SetSprite(arena->BattleBetArenaBG());
    _arenaBackground->SetColor(Color(1, 1, 1, 1));  // The template keeps it clear until it has a picture.
  }
  if (_pattern) {
    if (arena->PatternSprite()) _pattern->SetSprite(arena->PatternSprite());
    _pattern->SetColor(arena->BattleBetPatternColor());
  }
  if (_arenaName) _arenaName->SetText(arena->GetDisplayName());
  if (_rewardCoinAmount) _rewardCoinAmount->SetText("+" + Plain(arena->GetBattleRoyaleCoinReward(1)));
  if (_rewardTrophyAmount) {
    // What a won battle pays: the arena's medals at the winner's factor.
    const auto medals = arena->CurrencyReward(CurrencyType::Medal);
    const float won =
        medals ? medals->amount * MatchResult::RewardMultiplier(Mode::Battle, CurrencyType::Medal, 1) : 0.f;
    // An arena that pays no medals gets an empty text instead of a "+0".
    _rewardTrophyAmount->SetText(medals ? "+" + Plain(won) : "");
  }
  if (_arenaUnlockTrophyAmount)
    _arenaUnlockTrophyAmount->SetText(fmt::format("{}", arena->RequiredNumOfTrophiesToUnlock()));
  if (_entryFee) _entryFee->SetText(Plain(arena->BattleRoyaleEntryFee()));
}

// A page that has not been given its arena yet counts as locked.
bool BattleBetSelectArenaUI::IsUnlocked() const { return _pvpArenaSO && _pvpArenaSO->IsUnlocked(); }

void BattleBetSelectArenaUI::SetupLockStatus() {
  const bool unlocked = IsUnlocked();
  // The object is shown while the arena is locked and hidden once it is open, the reverse of what
  // its name suggests.
  if (_unlockGO) _unlockGO->SetActive(!unlocked);
  _enterButton->SetInteractable(unlocked);
  if (_enterButtonGrayScale) _enterButtonGrayScale->SetGrayscale(!unlocked);
}

void BattleBetSelectArenaUI::SetupFTUE(bool shown) {
  if (_handFUTE) _handFUTE->SetActive(shown);
}

void BattleBetSelectArenaUI::OnFrame() {
  // While the screen is closed the page keeps the last scale it was given.
  if (!_isEnableEffect) return;
  // On a screen canvas a world position is in pixels.
  const float x = object()->Position().x;
  // The distance is measured in units of the range, whose lower bound of 0.001 avoids a division
  // by zero.
  const float d = std::abs(x - Screen::Width() * 0.5f) / std::max(_centerScaleRange, 1e-3f);
  const float c = 1.f - Clamp(d, 0.f, 1.f);
  const float f = Clamp(_scaleCurve.Evaluate(c), 0.f, 1.f);
  // With the default range of 600 and scale of 0.85, a page 300 pixels off centre has d = 0.5 and
  // c = 0.5; if the curve returns 0.5 there, the scale is 0.85 + 0.15 * 0.5 = 0.925. At the centre
  // a curve value of 1 gives full size.
  object()->SetLocalScale(Vec3(_nonCenterScaleValue + (1.f - _nonCenterScaleValue) * f));
}

void BattleBetSelectArenaUI::OnTryEnterBattle() {
  const Ref<PvPArenaSO> highest = m_CurrentHighestArenaVariable->value();
  // Arena indexes start at 0 and the label at 1, so index 2 gives "A3"; with no highest arena it
  // is "A1".
  const std::string itemId = fmt::format("A{}", (highest ? highest->index() : 0) + 1);
  if (!_pvpArenaSO || !IsUnlocked()) return;
  // A missing flag counts as a lesson not yet done, which also skips both popups below.
  const bool tutorialDone = _pPrefBoolBattleRoyal && _pPrefBoolBattleRoyal->value();
  const Ref<CurrencyManager> wallet = CurrencyManager::Instance();
  if (!wallet) return;
  // Tickets are checked before coins, so a player short of both sees the ticket popup only.
  if (wallet->GetCurrencySO(CurrencyType::EventTicket)->value() <= 0 && tutorialDone) {
    GameEventHandler::Invoke(ShopPopupEventCode::ShowEventTicketPopup);
    return;
  }
  // An arena may have no coin fee; then the ticket alone is charged.
  const auto fee = _pvpArenaSO->CurrencyEntryFee(CurrencyType::Standard);
  if (fee && !fee->IsMeetRequirement() && tutorialDone) {
    GameEventHandler::Invoke(ShopPopupEventCode::ShowCoinPackPopup);
    return;
  }
  // The fee and the ticket are paid together; the lesson's first battle is free when they are short.
  Wallet::Transaction entry(ResourceLocation::BattlePvP, itemId);
  if (fee) entry.Spend(fee->currencyType, fee->requiredAmountOfCurrency);
  entry.Spend(CurrencyType::EventTicket, 1.f);
  // During the lesson a refused transaction is not committed at all, so neither part is taken and
  // the battle still starts. Afterwards a failed commit ends the attempt here.
  if (tutorialDone || entry.Refusal().empty()) {
    if (!entry.Commit()) return;
  }
  GameEventHandler::Invoke(BattleBetEventCode::OnEnterBattle, _pvpArenaSO);
}

}  // namespace qz
