/*
 * Runs the win streak popup: it counts wins and losses, shows the two rows and the bars, offers to
 * keep a lost streak for a video, and closes a period when its time is up. Match events change the
 * streak in the manager, and a change while the popup shows leads to LoadAnimation, which ends in
 * OnLoadCell rebuilding the rows. OnClaimAll has to come before OnCompleteClaimAll, since the
 * reset wipes unpaid cells. m_IsShow stays set while an unpacking covers the popup, and m_IsOnInit
 * tells that the cells have been loaded.
 */
#include "game/progression/win_streak/win_streak_popup_ui.h"

#include "engine/core/strings.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_group.h"
#include "game/analytics/analytics_events.h"
#include "game/economy/wallet.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/framework_events.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/framework/visibility/hidden_group.h"
#include "game/home/home_events.h"
#include "game/home/mode_variable.h"
#include "game/match/match_events.h"
#include "game/match/record/qz_pvp_match.h"
#include "game/packs/cards/gacha_card.h"
#include "game/packs/generator/gacha_card_generator.h"
#include "game/packs/packs_events.h"
#include "game/progression/progression_events.h"
#include "game/progression/trophy_road/qz_trophy_road_so.h"
#include "game/progression/win_streak/win_streak_cell_so.h"
#include "game/progression/win_streak/win_streak_cell_ui.h"
#include "game/progression/win_streak/win_streak_manager_so.h"
#include "game/progression/win_streak/win_streak_widgets.h"
#include "game/shop/ads/rv_button_behavior.h"

namespace qz {

ENGINE_DESCRIBE(WinStreakInfo) {
  FIELD(WinStreakCellUINomal);
  FIELD(WinStreakCellUIPremium);
}

ENGINE_DESCRIBE(WinStreakPopupUI) {
  FIELD(m_SliderDuration).Note("Seconds.");
  FIELD(m_ShowLoseItTimeDuration).Note("Seconds before the lose-it button shows.");
  FIELD(m_ConditionShowRVWinStreak);
  FIELD(m_ColorOriginCurrentSlider);
  FIELD(m_ColorWarningCurrentSlider);
  FIELD(m_ColorOriginHightestSlider);
  FIELD(m_ColorWarningHighestSlider);
  REQUIRED(m_SliderCurrent);
  REQUIRED(m_SliderHighest);
  FIELD(m_WinStreakLevel);
  FIELD(m_ClaimAllButton);
  FIELD(m_CompleteClaimAllButton);
  FIELD(m_CloseButton);
  FIELD(m_LoseItButton);
  FIELD(m_DescriptionClaimAll);
  FIELD(m_TimeUpText);
  FIELD(m_TimeText);
  FIELD(m_Description);
  FIELD(m_TimeRunningPanel);
  FIELD(m_HandleSlideWinStreak);
  FIELD(m_KeepItStreakRV);
  REQUIRED(m_MainCanvasGroup);
  REQUIRED(m_ButtonPanelCanvasGroup);
  FIELD(m_WinStreakCellUIs);
  FIELD(m_SliderCurrentRightSide);
  REQUIRED(m_WinStreakManagerSO);
  REQUIRED(m_CurrentChosenModeVariable);
  FIELD(m_QZTrophyRoadSO);
  ACTION(OnClaimAll);
  ACTION(OnCompleteClaimAll);
  ACTION(OnClickClose);
  ACTION(OnClickLoseIt);
  ACTION(ResetWinStreak);
}

namespace {

// Saved as 1 while the keep-streak offer is open, so that a game closed in the middle of it is
// noticed by OnCreateInstance at the next start.
constexpr std::string_view kLoseStreakKey = "WinStreakManager_IS_LOSE_STREAK";
constexpr std::string_view kAvoidStuckKey = "WinStreakManager_avoidStuckCount";
constexpr std::string_view kFirstGameOverKey = "WinStreakTheFirstTime-Key";

// The index is the cell's place in the row from 0, not its streak: the third cell uses
// 2-ReachMilestoneClamable. Saved marks depend on this exact spelling.
std::string MilestoneKey(int index) { return std::to_string(index) + "-ReachMilestoneClamable"; }

void SetActive(const Ref<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetFill(const Ref<Slider>& slider, Color color) {
  if (!slider || !slider->fillRect()) return;
  if (const auto image = slider->fillRect()->object()->Get<Image>()) image->SetColor(color);
}

void Sound(QZSFX sound) {
  if (const auto sounds = SoundManager::Instance()) sounds->PlaySFX(sound, 1.f);
}

}  // namespace

bool WinStreakPopupUI::IsLoseStreak() const { return Preferences::GetInt(kLoseStreakKey, 0) == 1; }
void WinStreakPopupUI::SetIsLoseStreak(bool lose) { Preferences::SetInt(kLoseStreakKey, lose ? 1 : 0); }
int WinStreakPopupUI::avoidStuckCount() const { return Preferences::GetInt(kAvoidStuckKey, 0); }
void WinStreakPopupUI::SetAvoidStuckCount(int count) { Preferences::SetInt(kAvoidStuckKey, count); }
bool WinStreakPopupUI::Displayed() const { return m_WinStreakManagerSO->ConditionDisplayedWinStreak(); }

void WinStreakPopupUI::OnCreateInstance() {
  HideGroupUntilShown(object());
  // Left during the keep-streak offer: the streak is lost.
  if (IsLoseStreak()) {
    Preferences::DeleteKey(kLoseStreakKey);
    m_WinStreakManagerSO->CurrentStreak()->SetValue(0);
  }
  GameEventHandler::AddActionEvent(WinStreakPopup::Show, this, &WinStreakPopupUI::OnShow);
  GameEventHandler::AddActionEvent(WinStreakPopup::Hide, this, &WinStreakPopupUI::OnHide);
  GameEventHandler::AddActionEvent(WinStreakPopup::CheckGameOver, this, &WinStreakPopupUI::CheckGameOver);
  GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackStart, this, &WinStreakPopupUI::OnUnpackStart);
  GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackDone, this, &WinStreakPopupUI::OnUnpackDone);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this,
                                   &WinStreakPopupUI::OnFinalRoundCompleted);
  GameEventHandler::AddActionEvent(PlayModePopup::Enable, this, &WinStreakPopupUI::PlayModeGroupEnable);
  GameEventHandler::AddActionEvent(SceneManagementEventCode::OnLoadSceneStarted, this,
                                   &WinStreakPopupUI::OnLoadSceneStarted);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnNewArenaUnlocked, this, &WinStreakPopupUI::OnNewArenaUnlocked);
  GameEventHandler::AddActionEvent(TrophyRoadEventCode::OnTrophyRoadOpened, this,
                                   &WinStreakPopupUI::FadeOutWhileCovered);
  GameEventHandler::AddActionEvent(TrophyRoadEventCode::OnTrophyRoadClosed, this,
                                   &WinStreakPopupUI::FadeInWhenUncovered);
  if (m_ClaimAllButton) m_ClaimAllButton->onClick.Add(this, &WinStreakPopupUI::OnClaimAll);
  if (m_CompleteClaimAllButton) m_CompleteClaimAllButton->onClick.Add(this, &WinStreakPopupUI::OnCompleteClaimAll);
  if (m_CloseButton) m_CloseButton->onClick.Add(this, &WinStreakPopupUI::OnClickClose);
  if (m_LoseItButton) m_LoseItButton->onClick.Add(this, &WinStreakPopupUI::OnClickLoseIt);
  if (m_KeepItStreakRV) m_KeepItStreakRV->OnRewardGranted.Add(this, &WinStreakPopupUI::KeepItStreakRV_OnRewardGranted);
  m_WinStreakManagerSO->CurrentStreak()->onValueChanged.Add(this, &WinStreakPopupUI::OnCurrentStreakChanged);
  // Showing the button panel is what starts the offer: SetOfferShown(true) leads here through the
  // panel's event.
  m_ButtonPanelCanvasGroup->GetOnStartShowEvent().Subscribe(this, [this] { StartKeepOffer(); });
  for (const auto& [streak, info] : m_WinStreakCellUIs) {
    // The cells reach the manager through this reference, and need it for their claim key and for
    // the sound check.
    if (info.WinStreakCellUINomal) info.WinStreakCellUINomal->winStreakPopupUI = this;
    if (info.WinStreakCellUIPremium) info.WinStreakCellUIPremium->winStreakPopupUI = this;
  }
}

void WinStreakPopupUI::OnDestroy() {
  // This list has to match the codes registered in OnCreateInstance. A code added there and not
  // here would leave its handler registered after the popup is destroyed.
  for (const EnumValue code :
       {EnumValue(WinStreakPopup::Show), EnumValue(WinStreakPopup::Hide), EnumValue(WinStreakPopup::CheckGameOver),
        EnumValue(UnpackEventCode::OnUnpackStart), EnumValue(UnpackEventCode::OnUnpackDone),
        EnumValue(QZPvPEventCode::OnFinalRoundCompleted), EnumValue(PlayModePopup::Enable),
        EnumValue(SceneManagementEventCode::OnLoadSceneStarted), EnumValue(QZPvPEventCode::OnNewArenaUnlocked),
        EnumValue(TrophyRoadEventCode::OnTrophyRoadOpened), EnumValue(TrophyRoadEventCode::OnTrophyRoadClosed)}) {
    GameEventHandler::RemoveActionEvent(code, this);
  }
  m_WinStreakManagerSO->CurrentStreak()->onValueChanged.Remove(this, &WinStreakPopupUI::OnCurrentStreakChanged);
  ReleaseRows();
}

void WinStreakPopupUI::OnStart() {
  OnLoad();
  if (m_HandleSlideWinStreak)
    m_HandleSlideWinStreak->Load(static_cast<float>(m_WinStreakManagerSO->CurrentStreak()->value()));
}

void WinStreakPopupUI::SetMainShown(bool shown) {
  if (shown) {
    m_MainCanvasGroup->Show();
    // OnFrame skips a popup that is faded out, so the time and the buttons may be out of date by
    // the time it shows.
    RefreshTimePanel();
  } else {
    m_MainCanvasGroup->Hide();
  }
}

void WinStreakPopupUI::SetOfferShown(bool shown) {
  if (shown) {
    m_ButtonPanelCanvasGroup->Show();
  } else {
    m_ButtonPanelCanvasGroup->Hide();
  }
}

int WinStreakPopupUI::LastMilestone() const {
  return m_WinStreakCellUIs.size() == 0 ? 0 : std::prev(m_WinStreakCellUIs.end())->first;
}

// The streak has to match a milestone exactly: with milestones 3 and 5, a streak of 4 gives false.
// Unclaimable counts as open too, since a milestone reached a moment ago keeps its old state until
// the cells are loaded again.
bool WinStreakPopupUI::IsOpenMilestone(int streak) const {
  const WinStreakInfo* info = m_WinStreakCellUIs.Find(streak);
  if (!info || !info->WinStreakCellUINomal) return false;
  return info->WinStreakCellUINomal->WinStreakCurrentState() != WinStreakState::Claimed;
}

// Milestones still ahead count as well, so this stays true until the whole normal row has been
// claimed.
bool WinStreakPopupUI::AnyOpenMilestone() const {
  for (const auto& [streak, info] : m_WinStreakCellUIs) {
    if (IsOpenMilestone(streak)) return true;
  }
  return false;
}

void WinStreakPopupUI::FirstGameOverReset() {
  // ResetWinStreak leaves this mark in place, so the reset happens at the first finished game and
  // not at later ones.
  if (Preferences::HasKey(kFirstGameOverKey)) return;
  ResetWinStreak();
  Preferences::SetInt(kFirstGameOverKey, 1);
}

void WinStreakPopupUI::OnFinalRoundCompleted(const EventParams& parameters) {
  std::shared_ptr<QZPvPMatch> match;
  // The match is looked up under the derived pointer type first, then under the base type with a
  // cast. One of another kind leaves it null and is ignored below.
  if (const auto exact = parameters.TryGet<std::shared_ptr<QZPvPMatch>>(0)) {
    match = *exact;
  } else if (const auto any = parameters.TryGet<std::shared_ptr<PvPMatch>>(0)) {
    match = std::dynamic_pointer_cast<QZPvPMatch>(*any);
  }
  if (!match || !match->isAbleToComplete() || !Displayed()) return;
  m_IsWaitingShow = false;
  const bool victory = match->isVictory();
  if (m_CurrentChosenModeVariable->value() != Mode::Normal) return;
  FirstGameOverReset();
  // The milestone checks below read cell states, which Load sets.
  if (!m_IsOnInit) OnLoadCell();
  const auto current = m_WinStreakManagerSO->CurrentStreak();
  if (!victory) {
    // With something left to claim the streak is not cleared yet: CheckGameOver decides between
    // the offer and a reset.
    if (AnyOpenMilestone()) {
      SetActive(m_CloseButton ? m_CloseButton->object() : nullptr, false);
    } else {
      current->SetValue(0);
    }
    return;
  }
  SetActive(m_CloseButton ? m_CloseButton->object() : nullptr, true);
  // The streak stops at the last milestone: with 10 as the last, an eleventh win leaves it at 10.
  if (current->value() < LastMilestone()) current->SetValue(current->value() + 1);
  if (IsOpenMilestone(current->value())) m_IsWaitingShow = true;
}

void WinStreakPopupUI::CheckGameOver(const EventParams& parameters) {
  const auto won = parameters.TryGet<bool>(0);
  if (!won || !Displayed()) return;
  FirstGameOverReset();
  const auto current = m_WinStreakManagerSO->CurrentStreak();
  if (*won) {
    SetOfferShown(false);
    if (IsOpenMilestone(current->value())) OnShow(EventParams::Of(std::string("Automatically")));
    return;
  }
  // With a threshold of 3, a loss at 2 sets the streak to 0, while a loss at 4 keeps it for now
  // and opens the offer if a milestone is open.
  if (AnyOpenMilestone() && current->value() >= m_ConditionShowRVWinStreak) {
    m_OperationPopup.clear();
    OnShow(EventParams::Of(std::string("Automatically")));
    // Comes after OnShow, which hides the offer itself; the other way round the offer would be
    // closed at once.
    SetOfferShown(true);
  }
  if (current->value() < m_ConditionShowRVWinStreak) current->SetValue(0);
}

void WinStreakPopupUI::StartKeepOffer() {
  if (m_KeepItStreakRV) m_KeepItStreakRV->object()->SetActive(m_WinStreakManagerSO->HighestStreak()->value() > 0);
  Sound(QZSFX::UIBrokenBadge);
  LoadAnimation(0);
  // Saved before the player answers: if the game ends now, the next start sets the streak to 0.
  // EndKeepOffer clears it.
  SetIsLoseStreak(true);
  SetActive(m_Description, false);
  SetActive(m_CloseButton ? m_CloseButton->object() : nullptr, false);
  SetActive(m_LoseItButton ? m_LoseItButton->object() : nullptr, false);
  SetActive(m_SliderCurrentRightSide, false);
  SetFill(m_SliderCurrent, m_ColorWarningCurrentSlider);
  SetFill(m_SliderHighest, m_ColorWarningHighestSlider);
  if (m_WinStreakLevel) m_WinStreakLevel->LoadAvatarBreakStreak(true);
  GameEventHandler::Invoke(DesignEvent::PopupGroup, std::string("KeepWinStreak"), std::string("Automatically"),
                           std::string("Start"));
  Start(ShowLoseItLater());
}

Routine WinStreakPopupUI::ShowLoseItLater() {
  co_await Seconds(m_ShowLoseItTimeDuration);
  // The offer may have ended during the wait, and its button must not come back then.
  if (IsLoseStreak()) SetActive(m_LoseItButton ? m_LoseItButton->object() : nullptr, true);
}

void WinStreakPopupUI::KeepItStreakRV_OnRewardGranted(const RewardGrantedEventData&) {
  GameEventHandler::Invoke(MonetizationEventCode::KeepWinStreak, m_WinStreakManagerSO->CurrentStreak()->value(),
                           std::string("KeepWinStreakPopup"));
  // The streak still has the value it had when the offer opened, so clearing the lose flag is
  // enough to keep it.
  EndKeepOffer(true);
  SetOfferShown(false);
}

void WinStreakPopupUI::OnClickLoseIt() {
  SetOfferShown(false);
  m_WinStreakManagerSO->CurrentStreak()->SetValue(0);
  Start(LoseIt());
}

Routine WinStreakPopupUI::LoseIt() {
  // The bar gets a second to fall, as OnHide calls LoadAnimation(0), which would cut the movement
  // short. The lose flag stays set meanwhile.
  co_await Seconds(1.f);
  EndKeepOffer(false);
  OnHide({});
  GameEventHandler::Invoke(WinStreakPopup::OnAfterLoseItAnimation);
}

// Undoes what StartKeepOffer changed. Both outcomes pass here, so something newly hidden or
// recoloured there needs its counterpart in this method.
void WinStreakPopupUI::EndKeepOffer(bool animate) {
  SetIsLoseStreak(false);
  SetActive(m_Description, true);
  SetActive(m_CloseButton ? m_CloseButton->object() : nullptr, true);
  SetActive(m_SliderCurrentRightSide, true);
  SetFill(m_SliderCurrent, m_ColorOriginCurrentSlider);
  SetFill(m_SliderHighest, m_ColorOriginHightestSlider);
  if (m_WinStreakLevel) m_WinStreakLevel->LoadAvatar(m_WinStreakManagerSO->CurrentStreak()->value(), false, animate);
  GameEventHandler::Invoke(DesignEvent::PopupGroup, std::string("KeepWinStreak"), std::string("Automatically"),
                           std::string("Complete"));
}

void WinStreakPopupUI::OnShow(const EventParams& parameters) {
  // A period whose time is up cannot hold the player forever: the second request ends it. What is left is paid
  // first, so a claim that a closed popup or a killed game left behind is not lost; a paid cell is not paid again.
  if (m_WinStreakManagerSO->IsResetReward()) {
    // The count is saved and goes up before the m_IsShow check, so requests made while the popup
    // is open count too. The first request after time-up makes it 1 and just opens the popup; the
    // next makes it 2, pays what is left and starts a new period.
    SetAvoidStuckCount(avoidStuckCount() + 1);
    if (avoidStuckCount() >= 2) {
      // OnClaimAll picks cells by their loaded state and would find nothing to pay in cells that
      // were not loaded.
      if (!m_IsOnInit) OnLoadCell();
      OnClaimAll();
      OnCompleteClaimAll();
      SetAvoidStuckCount(0);
    }
  }
  if (!Displayed() || m_IsShow) return;
  // OnLoadSceneStarted makes the same check on the way to the main scene; whichever comes first
  // sets the mark, and the reset does not clear it.
  if (!m_WinStreakManagerSO->PprefTheFirstTime()->value()) {
    m_WinStreakManagerSO->PprefTheFirstTime()->SetValue(true);
    ResetWinStreak();
  }
  m_IsShow = true;
  SetOfferShown(false);
  SetMainShown(true);
  LoadAnimation(m_SliderDuration);
  if (const auto operation = parameters.TryGet<std::string>(0)) {
    // Kept for OnClickClose, so the closing event carries the same name as the opening one.
    m_OperationPopup = *operation;
    GameEventHandler::Invoke(DesignEvent::PopupGroup, std::string("WinStreak"), *operation, std::string("Start"));
  }
}

void WinStreakPopupUI::OnHide(const EventParams& parameters) {
  if (!Displayed() || !m_IsShow) return;
  m_IsWaitingShow = false;
  m_IsShow = false;
  SetMainShown(false);
  LoadAnimation(0);
  if (const auto operation = parameters.TryGet<std::string>(0)) {
    m_OperationPopup = *operation;
    if (!operation->empty()) {
      GameEventHandler::Invoke(DesignEvent::PopupGroup, std::string("WinStreak"), *operation, std::string("Complete"));
    }
  }
}

void WinStreakPopupUI::OnClickClose() { OnHide(EventParams::Of(m_OperationPopup)); }

void WinStreakPopupUI::OnCurrentStreakChanged(const ValueDataChanged<int>& change) {
  if (m_IsShow) LoadAnimation(m_SliderDuration);
}

void WinStreakPopupUI::LoadAnimation(float duration) {
  const auto highest = static_cast<float>(m_WinStreakManagerSO->HighestStreak()->value());
  const auto current = static_cast<float>(m_WinStreakManagerSO->CurrentStreak()->value());
  // At least 1, so the bars keep a non-empty range when there are no cells.
  const float top = static_cast<float>(std::max(1, LastMilestone()));
  m_SliderHighest->SetRange(0, top);
  m_SliderCurrent->SetRange(0, top);
  // A tween left from an earlier call would go on moving the same bar towards an old target.
  tween::Kill(m_SliderHighest->object());
  tween::Kill(m_SliderCurrent->object());
  const auto moveCurrent = [this, current, duration] {
    if (m_SliderCurrent->value() != current && duration > 0) {
      Sound(m_SliderCurrent->value() < current ? QZSFX::UIProgressBarUp : QZSFX::UIProgressBarDown);
    }
    tween::Value(m_SliderCurrent->object(), m_SliderCurrent->value(), current, duration, [this](float value) {
      m_SliderCurrent->SetValue(value);
      if (m_HandleSlideWinStreak) m_HandleSlideWinStreak->Load(value);
      // The cut to a whole number makes the level change on arrival on the way up: 2.9 still reads
      // 2.
      if (m_WinStreakLevel) m_WinStreakLevel->SetText(static_cast<int>(value));
    }).OnComplete(this, [this] { OnLoadCell(); });
  };
  // On a new record the highest bar moves first and the current one after it: from 2 to 3 both
  // travel, taking twice the duration. With a current streak of 1 against a best of 5, the highest
  // bar is set directly.
  if (current < highest || m_SliderHighest->value() == highest || duration <= 0) {
    m_SliderHighest->SetValue(highest);
    moveCurrent();
  } else {
    tween::Value(m_SliderHighest->object(), m_SliderHighest->value(), highest, duration, [this](float value) {
      m_SliderHighest->SetValue(value);
    }).OnComplete(this, moveCurrent);
  }
}

// The popup owns the copies that GetQueue made, so they are destroyed here and not by the manager.
void WinStreakPopupUI::ReleaseRows() {
  for (const auto& cell : rows_) {
    if (cell) DestroyAsset(cell);
  }
  rows_.clear();
}

void WinStreakPopupUI::OnLoadCell() {
  // Filling the cells draws their rewards: nothing is drawn for a player who does not see the feature.
  if (!Displayed()) return;
  std::vector<Ref<WinStreakCellSO>> normal = m_WinStreakManagerSO->GetQueue(false);
  std::vector<Ref<WinStreakCellSO>> premium = m_WinStreakManagerSO->GetQueue(true);
  // One copy per milestone is needed, because the loop below indexes the normal row by cell. A
  // mismatch ends here and leaves the cells as they were.
  if (normal.size() != m_WinStreakCellUIs.size()) {
    LogError("WinStreakCells NOT Equal m_WinStreakCellUIs");
    return;
  }
  const int highest = m_WinStreakManagerSO->HighestStreak()->value();
  // The old copies are held until the cells have been given the new ones; destroyed earlier, they
  // would still be referenced by cells on screen.
  std::vector<Ref<WinStreakCellSO>> previous = std::move(rows_);
  rows_.clear();
  int index = 0;
  for (const auto& [streak, info] : m_WinStreakCellUIs) {
    // Compared with the best streak and not the current one, so a loss does not close a milestone:
    // with a best of 5, milestones 3 and 5 stay reached at streak 0.
    const bool reached = highest >= streak;
    if (info.WinStreakCellUINomal) info.WinStreakCellUINomal->Load(normal[index], streak, reached);
    if (info.WinStreakCellUIPremium && index < static_cast<int>(premium.size())) {
      info.WinStreakCellUIPremium->Load(premium[index], streak, reached);
    }
    // Follows Load, which writes the claimable mark. The milestone key lets this event go out once
    // per period, however often the cells are loaded.
    if (normal[index]->IsClaimable() && !normal[index]->IsClaimed() && !Preferences::HasKey(MilestoneKey(index))) {
      Preferences::SetInt(MilestoneKey(index), 1);
      GameEventHandler::Invoke(ProgressionEvent::WinStreak, std::string("Start"), index,
                               m_QZTrophyRoadSO ? m_QZTrophyRoadSO->GetCurrentMilestoneIndex() : 0);
    }
    ++index;
  }
  rows_ = normal;
  rows_.insert(rows_.end(), premium.begin(), premium.end());
  for (const auto& old : previous) {
    if (old) DestroyAsset(old);
  }
  m_IsOnInit = true;
}

std::vector<Ref<WinStreakCellSO>> WinStreakPopupUI::CurrentCells() const { return rows_; }

void WinStreakPopupUI::OnLoad() {
  LoadAnimation(0);
  if (m_WinStreakLevel) m_WinStreakLevel->LoadAvatar(m_WinStreakManagerSO->CurrentStreak()->value(), false, false);
  RefreshClaimPanel();
}

void WinStreakPopupUI::RefreshClaimPanel() {
  const bool timeUp = m_WinStreakManagerSO->IsResetReward();
  bool claimable = false;
  for (const auto& [streak, info] : m_WinStreakCellUIs) {
    // The premium row is left out: OnClaimAll does not pay it, and an unwatched video must not
    // hold up the new period.
    if (info.WinStreakCellUINomal && info.WinStreakCellUINomal->WinStreakCurrentState() == WinStreakState::Claimable) {
      claimable = true;
    }
  }
  SetActive(m_Description, !timeUp);
  SetActive(m_DescriptionClaimAll, timeUp);
  SetActive(m_ClaimAllButton ? m_ClaimAllButton->object() : nullptr, timeUp && claimable);
  SetActive(m_CompleteClaimAllButton ? m_CompleteClaimAllButton->object() : nullptr, timeUp && !claimable);
}

bool WinStreakPopupUI::Seen() const {
  const Ref<UiGroup>& group = m_MainCanvasGroup->canvasGroup();
  // A popup still fading counts as seen through its alpha, and one without a group counts as seen
  // throughout.
  return !group || group->interactable() || group->alpha() > 0.f;
}

// Nobody sees the time or the buttons of a popup that is faded out, as it is through every fight: they are brought
// up to date when it starts to show, and every frame while it shows.
void WinStreakPopupUI::OnFrame() {
  if (Seen()) RefreshTimePanel();
}

void WinStreakPopupUI::RefreshTimePanel() {
  const bool timeUp = m_WinStreakManagerSO->IsResetReward();
  SetActive(m_CloseButton ? m_CloseButton->object() : nullptr, !IsOfferActive() && !timeUp);
  SetActive(m_TimeUpText, timeUp);
  SetActive(m_TimeRunningPanel, !timeUp);
  // The text is rebuilt from the blueprint, which still has its {value} mark; the displayed text
  // loses it at the first replacement.
  m_TimeText.SetText(
      ReplaceAll(m_TimeText.blueprintText(), "{value}",
                 timeUp ? std::string("Time Up!")
                        : m_WinStreakManagerSO->GetRemainingTimeHandle(m_TimeText.tagSize(), m_TimeText.tagSize())));
  // m_IsClaimAll lets the switch to the claim buttons run once per time-up instead of every frame,
  // until OnCompleteClaimAll clears it. During an unpacking m_IsCanLoadData holds it back.
  if (m_IsOnInit && m_IsCanLoadData && timeUp && !m_IsClaimAll) {
    m_IsClaimAll = true;
    RefreshClaimPanel();
  }
}

void WinStreakPopupUI::OnClaimAll() {
  std::vector<RewardGroupInfo> groups;
  std::vector<Ref<WinStreakCellSO>> claimed;
  for (const auto& [streak, info] : m_WinStreakCellUIs) {
    const auto cell = info.WinStreakCellUINomal;
    if (!cell || cell->WinStreakCurrentState() != WinStreakState::Claimable || !cell->WinStreakCellSO()) continue;
    claimed.push_back(cell->WinStreakCellSO());
    groups.push_back(cell->WinStreakCellSO()->rewardGroupInfo());
  }
  const auto generator = GachaCardGenerator::Instance().As<QZGachaCardGenerator>();
  if (claimed.empty() || !generator) return;
  GachaCardList cards;
  GachaPackList packs;
  generator->GenerateRewards(groups, cards, packs);
  for (const auto& card : cards) {
    if (const auto currency = card.As<GachaCard_Currency>()) {
      currency->SetResourceLocationProvider(ResourceLocationProvider(ResourceLocation::WinStreak, "ClaimAll"));
    }
  }
  // One transaction for every cell and what they pay, keyed by the period and each cell.
  Wallet::Transaction tx(ResourceLocation::WinStreak, "ClaimAll");
  for (const auto& cell : claimed) tx.Claim(WinStreakCellUI::ClaimKey(*m_WinStreakManagerSO, *cell));
  // The body uses the locals by reference, so it has to run inside Commit, before this method
  // returns.
  tx.Then([&] {
    for (const auto& cell : claimed) cell->Claim();
    GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart, cards, packs, nullptr);
  });
  if (tx.Commit()) {
    for (const auto& pack : packs) {
      GameEventHandler::Invoke(LogFirebaseEventCode::BoxOpen, pack, std::string("free"));
      GameEventHandler::Invoke(DesignEvent::OpenBox, std::string("NoTimer"), std::string("WinStreakStandard"));
    }
  } else {
    ReleaseCards(cards);
  }
  OnLoad();
}

void WinStreakPopupUI::OnCompleteClaimAll() {
  // The reset comes first, so that OnLoad reads the new period's state. Clearing m_IsClaimAll lets
  // the next time-up refresh the panel again.
  ResetWinStreak();
  OnLoad();
  m_IsClaimAll = false;
}

void WinStreakPopupUI::ResetWinStreak(bool drawScript) {
  if (!m_WinStreakManagerSO) return LogError("WinStreakManagerSO is Null");
  Preferences::DeleteKey(kLoseStreakKey);
  // A new period starts with no pending request: the next time-up opening must not give it up at once.
  SetAvoidStuckCount(0);
  m_WinStreakManagerSO->ResetData(drawScript);
  for (const auto* row :
       {&m_WinStreakManagerSO->WinStreakCellSOs(), &m_WinStreakManagerSO->WinStreakCellSOPremiums()}) {
    for (const auto& cell : *row) {
      if (cell) cell->ResetClaim();
    }
  }
  // Lets the new period report its milestones again.
  for (int i = 0; i < static_cast<int>(m_WinStreakCellUIs.size()); ++i) Preferences::DeleteKey(MilestoneKey(i));
}

void WinStreakPopupUI::OnUnpackStart() {
  if (!m_IsShow) return;
  // m_IsShow stays true, which is how OnUnpackDone knows to bring the popup back.
  m_IsCanLoadData = false;
  SetMainShown(false);
}

void WinStreakPopupUI::OnUnpackDone() {
  if (!m_IsShow) return;
  m_IsCanLoadData = true;
  SetMainShown(true);
  LoadAnimation(0);
  if (m_IsOnInit && m_WinStreakManagerSO->IsResetReward()) RefreshClaimPanel();
}

void WinStreakPopupUI::PlayModeGroupEnable() {
  // After time-up this counts as one of the requests that OnShow adds up.
  if (m_WinStreakManagerSO->IsResetReward()) OnShow(EventParams::Of(std::string("Automatically")));
}

void WinStreakPopupUI::OnLoadSceneStarted(const EventParams& parameters) {
  m_IsShow = false;
  SetMainShown(false);
  const auto destination = parameters.TryGet<std::string>(0);
  const auto origin = parameters.TryGet<std::string>(1);
  // The event carries the destination first and the origin second. Matching is by part of the
  // name, so a longer name that contains MainScene passes too.
  if (destination && origin) {
    if (destination->find("MainScene") != std::string::npos && Displayed() &&
        !m_WinStreakManagerSO->PprefTheFirstTime()->value()) {
      m_WinStreakManagerSO->PprefTheFirstTime()->SetValue(true);
      ResetWinStreak();
      OnLoad();
    }
    // Not shown yet, the player keeps no streak; the script is drawn when the feature first shows.
    if (origin->find("MainScene") != std::string::npos && !Displayed()) ResetWinStreak(false);
  }
  GameEventHandler::Invoke(WinStreakPopup::OnLoadWinStreak);
}

void WinStreakPopupUI::OnNewArenaUnlocked() { Start(RedrawForArena()); }

Routine WinStreakPopupUI::RedrawForArena() {
  co_await Seconds(1.f);
  // rows_ is read after the wait, so a row rebuilt in that second is the one changed. The new
  // rewards go into the copies and the saved keys, and the reload at the end of LoadAnimation
  // brings them to the cells.
  m_WinStreakManagerSO->LoadRewardFollowingArena(rows_);
  LoadAnimation(0);
}

}  // namespace qz
