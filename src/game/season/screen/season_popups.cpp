/*
 * Drives the season's event-opened screens: the pass offer with the buttons that lead to it, the
 * greeting, the closing screen and the unlock screen. Each component subscribes to its event codes
 * in OnCreate and removes them in OnDestroy. What they draw about the pass and its milestones is
 * read afresh from the season's objects, so the screens keep little beyond a shown flag. Opening
 * and closing mostly go through events rather than direct calls, which lets one purchase event
 * update the offer, the badges and the closing screen together.
 */
#include "game/season/screen/season_popups.h"

#include "engine/audio/sound_source.h"
#include "engine/storage/preferences.h"
#include "engine/text/locale/localization.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "game/analytics/analytics_events.h"
#include "game/analytics/analytics_support.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/motion/vorovi.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/packs/packs_events.h"
#include "game/season/model/season_pass_manager.h"
#include "game/season/model/season_pass_so.h"
#include "game/season/screen/season_reward_ui.h"
#include "game/season/screen/season_ui_controller.h"
#include "game/season/season_events.h"
#include "game/shop/offers/ultimate/qz_ultimate_pack_popup.h"

namespace qz {

// References marked REQUIRED in these tables are used below without a null check, while those
// marked FIELD are tested first. Moving one from REQUIRED to FIELD means adding a test at each
// use.
ENGINE_DESCRIBE(SeasonPassPopup) {
  FIELD(closeBtn);
  REQUIRED(visibility);
  FIELD(normalContentGroup);
  FIELD(accessEarlyContentGroup);
  FIELD(activateBtn);
  FIELD(activatedBtn);
  FIELD(preSeasonDescriptionTxt);
  FIELD(inSeasonDescriptionTxt);
  FIELD(seasonIndexTxt);
}
ENGINE_DESCRIBE(SeasonPassProductButton) {
  FIELD(isEarlyAccess);
  FIELD(activeTag);
  REQUIRED(button);
  REQUIRED(seasonPassSO);
}
ENGINE_DESCRIBE(SeasonStartSeasonUI) {
  REQUIRED(visibility);
  FIELD(showAnim);
  REQUIRED(closeBtn);
}
ENGINE_DESCRIBE(SeasonEndScreen) {
  REQUIRED(visibility);
  REQUIRED(seasonRewardUI);
  FIELD(stepTxt);
  REQUIRED(okBtn);
  REQUIRED(claimAllBtn);
  FIELD(seasonPassBtn);
  ACTION(OnClickedClaimAll);
  ACTION(OnClickedOk);
}
ENGINE_DESCRIBE(SeasonUnlockScreen) {
  REQUIRED(visibility);
  REQUIRED(screenBtn);
  FIELD(m_IconCard);
  FIELD(m_ConfettiShowerRainbow_UI);
  FIELD(m_AudioSource);
}

namespace {

// Null while there is no manager, so callers test the result before using it.
Ref<SeasonPassSO> Season() {
  const auto manager = SeasonPassManager::Instance();
  return manager ? manager->seasonPassSO() : nullptr;
}

}  // namespace

// ---- Pass offer

void SeasonPassPopup::OnCreate() {
  GameEventHandler::AddActionEvent(SeasonPassEventCode::ShowSeasonPassPopup, this,
                                   [this](const EventParams& params) { Show(params.TryGet<bool>(0).value_or(false)); });
  GameEventHandler::AddActionEvent(SeasonPassEventCode::HideSeasonPassPopup, this, &SeasonPassPopup::Hide);
  GameEventHandler::AddActionEvent(SeasonPassEventCode::OnPurchaseSeasonPass, this,
                                   &SeasonPassPopup::OnPurchaseSeasonPass);
  if (closeBtn) closeBtn->onClick.Add(this, &SeasonPassPopup::OnClickedCloseBtn);
}

void SeasonPassPopup::OnDestroy() {
  for (const auto code : {SeasonPassEventCode::ShowSeasonPassPopup, SeasonPassEventCode::HideSeasonPassPopup,
                          SeasonPassEventCode::OnPurchaseSeasonPass})
    GameEventHandler::RemoveActionEvent(code, this);
}

void SeasonPassPopup::Log(const char* status) {
  const auto manager = SeasonPassManager::Instance();
  // Any state but InSeason is logged as PreSeason, and so is a missing manager.
  const bool inSeason = manager && manager->state() == SeasonPassState::InSeason;
  RaiseAnalytics(DesignEvent::PopupGroup, std::string(inSeason ? "InSeason" : "PreSeason"), std::string("Manually"),
                 std::string(status));
}

// Without a season nothing opens and shown_ stays false, so a Hide that follows logs nothing
// either. Both descriptions are written on each call, but earlyAccess decides which one is
// visible.
void SeasonPassPopup::Show(bool earlyAccess) {
  const auto season = Season();
  if (!season) return;
  visibility->Show();
  shown_ = true;
  const std::string index = std::to_string(season->GetSeasonIndex());
  const bool bought = season->isPurchased();
  // Counts the milestones reached, whether or not their rewards were claimed.
  const int reached =
      static_cast<int>(std::ranges::count_if(season->milestones(), [](const auto& m) { return m->Unlocked(); }));
  if (preSeasonDescriptionTxt) {
    preSeasonDescriptionTxt->SetText(Localization::Translate("Season_PassEarlyDescription", {{"Index", index}}));
    preSeasonDescriptionTxt->object()->SetActive(earlyAccess);
  }
  if (inSeasonDescriptionTxt) {
    inSeasonDescriptionTxt->SetText(
        Localization::Translate("Season_PassDescription", {{"Count", std::to_string(reached)}}));
    inSeasonDescriptionTxt->object()->SetActive(!earlyAccess);
  }
  if (accessEarlyContentGroup) accessEarlyContentGroup->SetActive(earlyAccess);
  if (normalContentGroup) normalContentGroup->SetActive(!earlyAccess);
  if (seasonIndexTxt) seasonIndexTxt->SetText(index);
  if (activateBtn) activateBtn->SetActive(!bought);
  if (activatedBtn) activatedBtn->SetActive(bought);
  Log(DesignEventStatus::Start);
}

void SeasonPassPopup::Hide() {
  // The hide event can arrive while the offer is closed, for instance after a purchase made
  // elsewhere. Clearing the flag in the same step as reading it logs one Complete per closing,
  // even if the event comes twice.
  if (!std::exchange(shown_, false)) return;
  visibility->Hide();
  Log(DesignEventStatus::Complete);
}

// Goes through the event instead of calling Hide, so other listeners learn of the closing too;
// Hide then runs from the subscription made in OnCreate.
void SeasonPassPopup::OnClickedCloseBtn() { GameEventHandler::Invoke(SeasonPassEventCode::HideSeasonPassPopup); }

// Swaps the two buttons before closing, so the offer already shows the bought state while it goes
// away.
void SeasonPassPopup::OnPurchaseSeasonPass() {
  const auto season = Season();
  const bool bought = season && season->isPurchased();
  if (activateBtn) activateBtn->SetActive(!bought);
  if (activatedBtn) activatedBtn->SetActive(bought);
  GameEventHandler::Invoke(SeasonPassEventCode::HideSeasonPassPopup);
}

void SeasonPassProductButton::OnCreate() {
  const auto manager = SeasonPassManager::Instance();
  const SeasonPassState state = manager ? manager->state() : SeasonPassState::None;
  // The purchase counts only before or during the season. In any other state, or without a
  // manager, the badge stays as it was set up, even if the pass is marked as purchased.
  if ((state == SeasonPassState::PreSeason || state == SeasonPassState::InSeason) && seasonPassSO->isPurchased())
    DisableBtn();
  button->onClick.Add(this, &SeasonPassProductButton::OnButtonClick);
  GameEventHandler::AddActionEvent(SeasonPassEventCode::OnPurchaseSeasonPass, this,
                                   &SeasonPassProductButton::DisableBtn);
}

void SeasonPassProductButton::OnDestroy() {
  GameEventHandler::RemoveActionEvent(SeasonPassEventCode::OnPurchaseSeasonPass, this);
}

void SeasonPassProductButton::OnButtonClick() {
  GameEventHandler::Invoke(SeasonPassEventCode::ShowSeasonPassPopup, isEarlyAccess);
}

// Takes away only the badge: the button keeps its click handler and still opens the offer, which
// then shows the activated state.
void SeasonPassProductButton::DisableBtn() {
  if (activeTag) activeTag->SetActive(false);
}

// ---- Start

void SeasonStartSeasonUI::OnCreate() {
  GameEventHandler::AddActionEvent(SeasonPassEventCode::ShowStartSeasonPopup, this, &SeasonStartSeasonUI::Show);
  closeBtn->onClick.Add(this, &SeasonStartSeasonUI::Hide);
}

void SeasonStartSeasonUI::OnDestroy() {
  GameEventHandler::RemoveActionEvent(SeasonPassEventCode::ShowStartSeasonPopup, this);
}

void SeasonStartSeasonUI::Show() {
  // The season has just been set up: its number is new.
  if (const auto numbers = object()->Get<SeasonIndexSetter>()) numbers->UpdateIndexes();
  visibility->ShowImmediately();
  if (showAnim) {
    // Rewinds first, because an earlier showing may have left the animation at another point.
    showAnim->SetToStart();
    showAnim->Play();
  }
  RaiseAnalytics(ProgressionEvent::Progression, std::string("Start"), std::string("Season"));
}

void SeasonStartSeasonUI::Hide() {
  // Jumps to the end so that the reverse run covers the whole animation, even when the player
  // closes the screen while it is still coming in.
  if (showAnim) showAnim->SetToEnd();
  Start(HideAfter());
}

Routine SeasonStartSeasonUI::HideAfter() {
  if (showAnim) {
    bool done = false;
    showAnim->InversePlay([&done] { done = true; });
    for (float waited = 0; !done && waited < 2.f; waited += Time::Delta()) co_await NextFrame();
  }
  // The screen is hidden before the event goes out, so whatever listens to HideStartSeasonPopup
  // runs with the greeting already gone.
  co_await Seconds(0.25f);
  visibility->HideImmediately();
  GameEventHandler::Invoke(SeasonPassEventCode::HideStartSeasonPopup);
}

// ---- End

void SeasonEndScreen::OnCreate() {
  GameEventHandler::AddActionEvent(SeasonPassEventCode::ShowEndSeasonPopup, this, &SeasonEndScreen::Show);
  GameEventHandler::AddActionEvent(SeasonPassEventCode::HideEndSeasonPopup, this, &SeasonEndScreen::Hide);
  GameEventHandler::AddActionEvent(SeasonPassEventCode::OnPurchaseSeasonPass, this, &SeasonEndScreen::UpdateView);
  // Opening a pack hides the screen but leaves isShowing set. That flag tells the handler below
  // whether there is a screen to bring back, and its buttons are then worked out again in case
  // claims changed meanwhile.
  GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackStart, this, [this] {
    if (isShowing) visibility->HideImmediately();
  });
  GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackDone, this, [this] {
    if (!isShowing) return;
    visibility->ShowImmediately();
    UpdateView();
  });
  okBtn->onClick.Add(this, &SeasonEndScreen::OnClickedOk);
  claimAllBtn->onClick.Add(this, &SeasonEndScreen::OnClickedClaimAll);
}

void SeasonEndScreen::OnDestroy() {
  // The codes come from two enums, so each is wrapped in EnumValue to give the list a single
  // element type.
  for (const EnumValue code :
       {EnumValue(SeasonPassEventCode::ShowEndSeasonPopup), EnumValue(SeasonPassEventCode::HideEndSeasonPopup),
        EnumValue(SeasonPassEventCode::OnPurchaseSeasonPass), EnumValue(UnpackEventCode::OnUnpackStart),
        EnumValue(UnpackEventCode::OnUnpackDone)})
    GameEventHandler::RemoveActionEvent(code, this);
}

void SeasonEndScreen::Show() {
  const auto season = Season();
  // Tokens the header never showed still reach their milestones before the season's rewards are counted.
  if (season) season->TryUnlockMilestones(true);
  visibility->Show();
  seasonRewardUI->InitOrRefresh();
  seasonRewardUI->FocusCurrentMilestone();
  UpdateView();
  isShowing = true;
  // Stops the watcher of an earlier showing, so that two of them never hide and show the screen in
  // turn.
  trackUltimatePackPopupCoroutine.Stop();
  trackUltimatePackPopupCoroutine = Start(TrackUltimatePackPopup());
}

void SeasonEndScreen::Hide() {
  // The watcher must stop here: its last step shows the screen again, which would reopen it after
  // it was closed.
  trackUltimatePackPopupCoroutine.Stop();
  visibility->Hide();
  isShowing = false;
}

// Offers either OK or claim all, never both. With three milestones reached and their free rewards
// claimed, a player without the pass gets OK. Buying the pass raises the purchase event, the three
// unclaimed premium rewards now count, and claim all comes back. With no milestone reached there
// is nothing to claim, so OK shows at once.
void SeasonEndScreen::UpdateView() {
  const auto season = Season();
  if (!season) return;
  const bool bought = season->isPurchased();
  int reached = 0;
  bool allClaimed = true;
  for (const auto& milestone : season->milestones()) {
    if (!milestone->Unlocked()) continue;
    ++reached;
    if (!milestone->ClaimedFree() || (bought && !milestone->ClaimedPremium())) allClaimed = false;
  }
  if (stepTxt) stepTxt->SetText(Localization::Translate("Season_EndReached", {{"Index", std::to_string(reached)}}));
  okBtn->object()->SetActive(allClaimed);
  claimAllBtn->object()->SetActive(!allClaimed);
  if (seasonPassBtn) seasonPassBtn->object()->SetActive(!bought);
}

void SeasonEndScreen::OnClickedClaimAll() {
  if (const auto season = Season()) season->ClaimAll();
  UpdateView();
}

// The manager checks the time first, so the screens reset afterwards draw the state that check
// leaves. The hide event comes last and closes this screen through its own subscription.
void SeasonEndScreen::OnClickedOk() {
  const auto manager = SeasonPassManager::Instance();
  if (!manager) return;
  manager->CheckTime();
  GameEventHandler::Invoke(SeasonPassEventCode::ResetSeasonUI);
  seasonRewardUI->Reset();
  GameEventHandler::Invoke(SeasonPassEventCode::HideEndSeasonPopup);
  RaiseAnalytics(ProgressionEvent::Progression, std::string("Complete"), std::string("Season"));
}

// Steps aside for one appearance of the ultimate pack popup per showing: it waits for the popup,
// hides this screen, and shows it again once the popup is gone.
Routine SeasonEndScreen::TrackUltimatePackPopup() {
  const auto showing = [] {
    const auto popup = QZUltimatePackPopup::Instance();
    return popup && popup->isShow();
  };
  while (!showing()) co_await NextFrame();
  visibility->HideImmediately();
  while (showing()) co_await NextFrame();
  visibility->ShowImmediately();
}

// ---- Unlock

void SeasonUnlockScreen::OnCreate() {
  GameEventHandler::AddActionEvent(SeasonPassEventCode::ShowSeasonUnlockScreen, this,
                                   &SeasonUnlockScreen::ShowSeasonUnlockScreen);
  screenBtn->onClick.Add(this, &SeasonUnlockScreen::OnScreenBtnClick);
  if (m_IconCard) {
    // The tilt takes 1 second each way and the scaling 1.5, so the two swings do not move in step.
    tween::RotateLocal(m_IconCard, {0, 0, 5}, 1.f).Ease(Ease::InOutSine).Loops(-1, LoopType::Yoyo);
    tween::Scale(m_IconCard, 1.05f, 1.5f).Ease(Ease::InOutSine).Loops(-1, LoopType::Yoyo);
  }
}

void SeasonUnlockScreen::OnDestroy() {
  GameEventHandler::RemoveActionEvent(SeasonPassEventCode::ShowSeasonUnlockScreen, this);
}

void SeasonUnlockScreen::ShowSeasonUnlockScreen() {
  visibility->Show();
  // Confetti and sound play once, remembered in the preferences, while the screen itself can show
  // again. An inactive object returns before the key is written, so the effects are kept for a
  // later showing.
  if (!object()->IsActive() || Preferences::HasKey("SeasonUnlockScreen-Sound")) return;
  Preferences::SetInt("SeasonUnlockScreen-Sound", 1);
  if (m_ConfettiShowerRainbow_UI) {
    // Switching it off and on restarts the confetti even if the object was already active in the
    // scene.
    m_ConfettiShowerRainbow_UI->SetActive(false);
    m_ConfettiShowerRainbow_UI->SetActive(true);
  }
  if (m_AudioSource) m_AudioSource->Play();
}

void SeasonUnlockScreen::OnScreenBtnClick() {
  visibility->Hide();
  // SeasonPreludeUI::Init sets this flag, and it is cleared before UpdateSeasonUI goes out so that
  // listeners already see the new value.
  if (const auto manager = SeasonPassManager::Instance()) manager->isAllowShowPopup = false;
  GameEventHandler::Invoke(SeasonPassEventCode::UpdateSeasonUI);
  if (m_AudioSource) m_AudioSource->Stop();
}

}  // namespace qz
