/*
 * Shows the progress strip and the box prize on the end screen, and the ways to open that box at
 * once when no slot is free for it. Setup comes first: it stores the pack, the mode and the node
 * count that the later steps read. PlayIncreaseAnimation then fills the strip and, once it is
 * full, reveals the box, while ShowGachaPack picks a single open-now button. The button handlers
 * report the choice through GameEventHandler and tell the owner through OnEndUnbox.
 */
#include "game/match/gameover/qz_pvp_earn_box_progress_ui.h"

#include "engine/text/locale/localized_text.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/analytics/analytics_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/foundation/widgets/buttons/multi_image_button.h"
#include "game/framework/motion/vorovi.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/match/gameover/qz_pvp_game_over_pack_info_ui.h"
#include "game/packs/dock/pack_dock_manager.h"
#include "game/packs/dock/pack_dock_open_by_gem_button.h"
#include "game/packs/model/pack_extension_methods.h"
#include "game/packs/packs_events.h"
#include "game/shop/ads/rv_button_behavior.h"
#include "game/shop/screen/pack_popups.h"

namespace qz {

ENGINE_DESCRIBE(QZPvPEarnBoxProgressUI) {
  FIELD(OnStartAnimBox);
  FIELD(OnEndAnimBox);
  REQUIRED(boxReward);
  FIELD(boxRewardColorWhenFullSlots);
  REQUIRED(boxRewardHolder);
  REQUIRED(progressBarHolder);
  FIELD(noAvailableSlotsPanel);
  FIELD(voRoviVector2OpenBtn);
  FIELD(voRoviShowGachaBox);
  FIELD_AS(m_OpenNowBtn, "openNowBtn");
  FIELD_AS(m_OpenNowRVBtn, "openNowRVBtn");
  FIELD_AS(m_OpenNowIAPBtn, "openNowIAPBtn");
  FIELD(replaceBtn);
  FIELD(titleBoxText);
  FIELD(footerGroupCanvasGroup);
  FIELD_AS(m_ProgressNodes, "progressNodes");
  FIELD(gameOverPackInfoUI);
  REQUIRED(cumulatedWinMatch);
  FIELD(getBoxTitleParamsManager);
  ACTION(OnReplaceBoxSlot);
  ACTION(OnEnoughGemClicked);
  ACTION(OnNotEnoughGemClicked);
  ACTION(OnOpenNowIAPClicked);
  ACTION(PlayShowingBoxAnim);
}

void QZPvPEarnBoxProgressUI::OnCreate() {
  GameEventHandler::AddActionEvent(GachaPackDockEventCode::OnGachaPackDockUpdated, this,
                                   &QZPvPEarnBoxProgressUI::OnGachaPackDockUpdated);
  if (m_OpenNowBtn) {
    m_OpenNowBtn->OnEnoughGemClicked.Add(this, &QZPvPEarnBoxProgressUI::OnEnoughGemClicked);
    m_OpenNowBtn->OnNotEnoughGemClicked.Add(this, &QZPvPEarnBoxProgressUI::OnNotEnoughGemClicked);
  }
  if (m_OpenNowRVBtn) m_OpenNowRVBtn->OnRewardGranted.Add(this, &QZPvPEarnBoxProgressUI::OnRewardGranted);
  if (m_OpenNowIAPBtn) m_OpenNowIAPBtn->onClick.Add(this, &QZPvPEarnBoxProgressUI::OnOpenNowIAPClicked);
  if (replaceBtn) replaceBtn->onClick.Add(this, &QZPvPEarnBoxProgressUI::OnReplaceBoxSlot);
}

// The subscription lives in the game-wide handler, so it is taken back with the same event, object
// and method that OnCreate gave.
void QZPvPEarnBoxProgressUI::OnDestroy() {
  GameEventHandler::RemoveActionEvent(GachaPackDockEventCode::OnGachaPackDockUpdated, this,
                                      &QZPvPEarnBoxProgressUI::OnGachaPackDockUpdated);
}

void QZPvPEarnBoxProgressUI::Setup(int activeNodeAmount, Ref<GachaPack> gachaPack, bool isBattleMode, bool isFTUE) {
  // Stored before anything is shown, since the first-time branch below runs PlayShowingBoxAnim,
  // which reads both the pack and the mode.
  m_GachaPackCurrent = gachaPack;
  m_IsBattleMode = isBattleMode;
  m_IsFTUE = isFTUE;
  if (m_OpenNowBtn) m_OpenNowBtn->Setup(gachaPack);
  m_CurrentNodeAmount = activeNodeAmount;
  for (size_t i = 0; i < m_ProgressNodes.size(); ++i) {
    // Unfilled nodes are scaled to nothing rather than switched off, so that IncreaseRoutine can
    // grow them: with 3 of 5 active, nodes 0 to 2 stand at full size and 3 and 4 at zero.
    if (m_ProgressNodes[i])
      m_ProgressNodes[i]->object()->SetLocalScale(Vec3(static_cast<int>(i) < activeNodeAmount ? 1.f : 0.f));
  }
  if (gachaPack) boxReward->SetSprite(QZExtensionMethods::GetOriginalPackThumbnail(gachaPack));
  boxRewardHolder->SetActive(false);
  if (noAvailableSlotsPanel) noAvailableSlotsPanel->SetActive(false);
  progressBarHolder->SetActive(!isBattleMode);
  if (footerGroupCanvasGroup) footerGroupCanvasGroup->HideImmediately();
  if (isFTUE) {
    boxRewardHolder->SetActive(true);
    PlayShowingBoxAnim();
    // Set after PlayShowingBoxAnim, which writes the pack's own name to the same parameter; the
    // other way round this fixed title would be lost.
    if (getBoxTitleParamsManager) getBoxTitleParamsManager->SetValue("BoxName", "Classic Box");
  }
}

void QZPvPEarnBoxProgressUI::PlayIncreaseAnimation(int targetActiveNodeAmount) {
  Start(IncreaseRoutine(targetActiveNodeAmount));
}

// Grows the nodes from the count given to Setup up to the target: from 2 to 4, nodes 2 and 3 pop
// up 0.2 seconds apart, each still finishing its 0.25 second tween as the next step begins. The
// stored count is not moved on, so another run without a new Setup starts from the same node.
Routine QZPvPEarnBoxProgressUI::IncreaseRoutine(int target) {
  for (int i = m_CurrentNodeAmount; i < target; ++i) {
    if (i < static_cast<int>(m_ProgressNodes.size()) && m_ProgressNodes[i]) {
      tween::Scale(m_ProgressNodes[i]->object(), Vec3(1.f), 0.25f).Ease(Ease::OutBack);
    }
    co_await Seconds(0.2f);
  }
  // Also reached when the loop had nothing to add, so a strip that is already full shows its box
  // at once.
  if (target >= static_cast<int>(m_ProgressNodes.size())) PlayShowingBoxAnim();
}

void QZPvPEarnBoxProgressUI::PlayShowingBoxAnim() {
  OnStartAnimBox.Raise();
  // Only a duel's strip counts towards the next box; a battle's prize leaves the duel count alone.
  if (!m_IsBattleMode) cumulatedWinMatch->SetValue(0);
  boxRewardHolder->SetActive(true);
  if (getBoxTitleParamsManager && m_GachaPackCurrent) {
    std::string name = QZExtensionMethods::GetOriginalPackName(m_GachaPackCurrent);
    // Keeps what stands before the first dash set in blanks: "Gold Box - Arena 3" becomes "Gold
    // Box", while a name without one stays whole.
    if (const size_t dash = name.find(" - "); dash != std::string::npos) name.resize(dash);
    getBoxTitleParamsManager->SetValue("BoxName", name);
  }
  if (voRoviShowGachaBox) {
    voRoviShowGachaBox->SetToStart();
    voRoviShowGachaBox->Play([this] { OnEndAnimBox.Raise(); });
  } else {
    // With no motion to wait for, the end is raised right away, so that listeners still get a
    // start and an end.
    OnEndAnimBox.Raise();
  }
}

// With a free slot only the panel and the box's tint change, and the open-now choices stay as they
// were. With none free, the footer comes up with one way to open the box.
void QZPvPEarnBoxProgressUI::ShowGachaPack(bool isFullSlot) {
  if (noAvailableSlotsPanel) noAvailableSlotsPanel->SetActive(isFullSlot);
  if (!isFullSlot) {
    boxReward->SetColor(kWhite);
    return;
  }
  if (footerGroupCanvasGroup) footerGroupCanvasGroup->Show();
  if (voRoviVector2OpenBtn) voRoviVector2OpenBtn->Play();
  const bool offer = gameOverPackInfoUI && gameOverPackInfoUI->IsApplyingOpenNow();
  // The offer goes before the ad, and the ad before gems. A duration of exactly 7200 still gets
  // the ad button, 7201 the gem button, and so does a missing pack.
  const bool shortUnlock = !offer && m_GachaPackCurrent && m_GachaPackCurrent->UnlockedDuration() <= 7200;
  if (m_OpenNowIAPBtn) m_OpenNowIAPBtn->object()->SetActive(offer);
  if (m_OpenNowRVBtn) m_OpenNowRVBtn->object()->SetActive(shortUnlock);
  if (m_OpenNowBtn) m_OpenNowBtn->object()->SetActive(!offer && !shortUnlock);
  if (shortUnlock) GameEventHandler::Invoke(DesignEvent::RVShow, EventParams());
  boxReward->SetColor(boxRewardColorWhenFullSlots);
  if (gameOverPackInfoUI) gameOverPackInfoUI->Show(m_GachaPackCurrent, m_OpenNowBtn, m_OpenNowRVBtn, m_OpenNowIAPBtn);
}

// Closes the info panel only where it is a popup; one that is part of the screen stays.
void QZPvPEarnBoxProgressUI::HideOpenNowChoices() {
  if (footerGroupCanvasGroup) footerGroupCanvasGroup->Hide();
  if (gameOverPackInfoUI && gameOverPackInfoUI->IsPopup()) gameOverPackInfoUI->Hide();
}

void QZPvPEarnBoxProgressUI::OnReplaceBoxSlot() {
  const auto dock = PackDockManager::Instance();
  // Asked again at the click, because replacing makes sense only while every slot is taken.
  if (!dock || !dock->IsFull()) return;
  GameEventHandler::Invoke(GachaPackDockEventCode::OnShowReplaceUI, m_GachaPackCurrent);
}

void QZPvPEarnBoxProgressUI::OnGachaPackDockUpdated() {
  if (footerGroupCanvasGroup) footerGroupCanvasGroup->Hide();
}

std::string QZPvPEarnBoxProgressUI::Source() const {
  return gameOverPackInfoUI && gameOverPackInfoUI->IsPopup() ? "BoxPopup" : "GameOverUI";
}

void QZPvPEarnBoxProgressUI::OnEnoughGemClicked() {
  // Read before any event goes out, since a listener may close the popup and so change the answer.
  const std::string source = Source();
  GameEventHandler::Invoke(GachaPackDockEventCode::OnOpenPackNow, EventParams());
  GameEventHandler::Invoke(GachaPackDockEventCode::OnOpenNowByGem, source);
  if (OnEndUnbox) OnEndUnbox();
  if (m_GachaPackCurrent)
    GameEventHandler::Invoke(LogFirebaseEventCode::BoxOpen, m_GachaPackCurrent, std::string("gems"));
}

// Neither ends the unboxing nor touches the pack, so the choices are still there after the gem
// popup.
void QZPvPEarnBoxProgressUI::OnNotEnoughGemClicked() {
  if (const auto popup = IAPGemPackPopup::Instance()) popup->Show();
}

void QZPvPEarnBoxProgressUI::OnRewardGranted(const RewardGrantedEventData&) {
  // Taken first because it is sent last, after OnEndUnbox and OpenNow have had their chance to
  // close the popup.
  const std::string source = Source();
  std::string name = m_GachaPackCurrent ? m_GachaPackCurrent->GetDisplayName() : std::string();
  // Only the first word goes into the event, "Classic" for "Classic Box"; without a pack the name
  // is sent empty.
  if (const size_t blank = name.find(' '); blank != std::string::npos) name.resize(blank);
  GameEventHandler::Invoke(MonetizationEventCode::OpenNowBox_GameOverUI, std::string("GameOverUI"), name);
  if (m_GachaPackCurrent)
    GameEventHandler::Invoke(LogFirebaseEventCode::BoxOpen, m_GachaPackCurrent, std::string("RV"));
  if (OnEndUnbox) OnEndUnbox();
  // The gem button does the opening here too, as Setup has handed it the pack.
  if (m_OpenNowBtn) m_OpenNowBtn->OpenNow();
  GameEventHandler::Invoke(GachaPackDockEventCode::OnOpenPackNow, EventParams());
  GameEventHandler::Invoke(GachaPackDockEventCode::OnOpenNowByRV, source);
}

// Ends the unboxing before it opens the pack, in the same order as OnRewardGranted, but raises no
// event that names the place of the click.
void QZPvPEarnBoxProgressUI::OnOpenNowIAPClicked() {
  if (m_GachaPackCurrent)
    GameEventHandler::Invoke(LogFirebaseEventCode::BoxOpen, m_GachaPackCurrent, std::string("RV"));
  GameEventHandler::Invoke(DesignEvent::OpenBox, std::string("OpenNowOffer"), std::string("Standard"));
  if (OnEndUnbox) OnEndUnbox();
  if (m_OpenNowBtn) m_OpenNowBtn->OpenNow();
  GameEventHandler::Invoke(GachaPackDockEventCode::OnOpenPackNow, EventParams());
}

}  // namespace qz
