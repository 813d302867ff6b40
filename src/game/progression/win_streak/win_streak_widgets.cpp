/*
 * Draws the streak badge, the slider's value bubble and the banner with its countdown, and adjusts
 * a layout's padding as a group shows or hides. The banner passes each change of the streak
 * variable to its badge, appears and disappears with the play-mode popup's events, and asks the
 * manager for the time every frame. The badge remembers the entry LoadAvatar picked, and the break
 * animation works on that entry.
 */
#include "game/progression/win_streak/win_streak_widgets.h"

#include <cmath>

#include "engine/core/strings.h"
#include "engine/render/texture/sprite.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/framework/visibility/hidden_group.h"
#include "game/home/home_events.h"
#include "game/progression/progression_events.h"
#include "game/progression/win_streak/win_streak_manager_so.h"

namespace qz {

ENGINE_DESCRIBE(WinStreakLevel) {
  FIELD(m_AvatarDefault);
  FIELD(m_AvatarBreak);
  FIELD(m_WinSreakText);
  FIELD(m_LevelStreaks);
}

// Null when the badge, its "Avatar" child or the Image is absent; callers then leave the face
// alone.
Ref<Image> WinStreakLevel::AvatarOf(const Ref<SceneObject>& badge) const {
  const auto avatar = badge ? badge->FindChild("Avatar") : nullptr;
  return avatar ? avatar->Get<Image>() : nullptr;
}

void WinStreakLevel::SetText(int level) {
  if (m_WinSreakText) m_WinSreakText->SetText(std::to_string(level));
}

// Shows the badge of the last threshold not above the level, which relies on the map being walked
// in ascending order: with 1, 5 and 10, level 7 shows 5.
void WinStreakLevel::LoadAvatar(int level, bool isBreakLevel, bool isPlayAnimation) {
  SetText(level);
  if (m_LevelStreaks.size() == 0) return;
  // Starting from the first entry gives a level below every threshold a badge too.
  int shown = m_LevelStreaks.begin()->first;
  for (const auto& [threshold, badge] : m_LevelStreaks) {
    if (threshold <= level) shown = threshold;
  }
  for (const auto& [threshold, badge] : m_LevelStreaks) {
    if (badge) badge->SetActive(threshold == shown);
  }
  m_CurrentLevelStreak = *m_LevelStreaks.Find(shown);
  // Level 0 wears the broken face even when the caller reports no break.
  const bool broken = isBreakLevel || level == 0;
  if (isPlayAnimation) {
    Pop(broken, 0.f);
  } else if (const auto avatar = AvatarOf(m_CurrentLevelStreak)) {
    avatar->SetSprite(broken ? m_AvatarBreak : m_AvatarDefault);
  }
}

// Changes only the face; the number and the chosen badge stay as LoadAvatar left them. Before any
// LoadAvatar there is no badge and nothing happens.
void WinStreakLevel::LoadAvatarBreakStreak(bool isPlayAnimation) {
  if (!m_CurrentLevelStreak) return;
  if (!isPlayAnimation) {
    if (const auto avatar = AvatarOf(m_CurrentLevelStreak)) avatar->SetSprite(m_AvatarBreak);
    return;
  }
  Pop(true, 0.5f);
}

// The badge swells and takes its new face at its largest.
void WinStreakLevel::Pop(bool broken, float delay) {
  // The callback holds this copy, so the face lands on the badge that was animated even if another
  // becomes current meanwhile.
  const Ref<SceneObject> badge = m_CurrentLevelStreak;
  if (!badge) return;
  tween::Kill(badge);
  // A killed tween can leave the badge part-way scaled, so each pop starts again from 1.
  badge->SetLocalScale(Vec3(1.f));
  tween::Sequence(this)
      .AppendInterval(delay)
      .Append(tween::Scale(badge, 1.5f, 0.25f).Ease(Ease::OutQuad))
      .AppendCallback(this,
                      [this, badge, broken] {
                        if (const auto avatar = AvatarOf(badge))
                          avatar->SetSprite(broken ? m_AvatarBreak : m_AvatarDefault);
                      })
      .Append(tween::Scale(badge, 1.f, 0.25f).Ease(Ease::InQuad));
}

ENGINE_DESCRIBE(HandleSlideWinStreak) {
  FIELD(m_BubbleRect);
  FIELD(m_ValueTextRect);
  FIELD(m_ValueText);
  FIELD(m_BubbleImage);
  FIELD(m_BubbleDown);
  FIELD(m_BubbleLeft);
}

// Rounds to the nearest whole number, so under the default rounding mode 1.4 gives 1 and the lower
// bubble, 1.5 gives 2 and the left one.
void HandleSlideWinStreak::Load(float value) {
  const int v = static_cast<int>(std::nearbyint(value));
  if (m_ValueText) m_ValueText->SetText(std::to_string(v));
  const bool below = v < 2;
  // Repeated calls with the same rounded value must not restart the 0.7-second move.
  if (v == shown_) return;
  shown_ = v;
  if (m_BubbleImage) m_BubbleImage->SetSprite(below ? m_BubbleDown : m_BubbleLeft);
  if (m_BubbleRect) tween::MoveAnchored(m_BubbleRect, below ? Vec2(0, 30) : Vec2(70, -2), 0.7f);
  if (m_ValueTextRect) m_ValueTextRect->SetAnchoredPosition(below ? Vec2(0, 2.1f) : Vec2(7.5f, -4.4f));
}

ENGINE_DESCRIBE(WinStreakBanner) {
  FIELD(m_TimeText);
  FIELD(m_TimeRunningObject);
  FIELD(m_TimeUpObject);
  FIELD(m_WinStreakLevel);
  // The REQUIRED references are used below without a null test; the plain object and badge fields
  // are tested first.
  REQUIRED(m_MainCanvasGroup);
  REQUIRED(m_WinStreakManagerSO);
  REQUIRED(m_CurrentWinStreakPPref);
  ACTION(Show);
  ACTION(Hide);
  ACTION(OnClickInfoPopup);
}

void WinStreakBanner::OnCreate() {
  HideGroupUntilShown(object());
  GameEventHandler::AddActionEvent(PlayModePopup::Enable, this, &WinStreakBanner::OnChooserShown);
  GameEventHandler::AddActionEvent(PlayModePopup::Disable, this, &WinStreakBanner::OnChooserHidden);
  m_CurrentWinStreakPPref->onValueChanged.Add(this, &WinStreakBanner::OnLoadAvatar);
}

// Undoes the Add in OnCreate, so the variable keeps no callback into a destroyed banner.
void WinStreakBanner::OnDestroy() { m_CurrentWinStreakPPref->onValueChanged.RemoveAll(this); }

void WinStreakBanner::OnLoadAvatar(const ValueDataChanged<int>& change) {
  if (m_WinStreakLevel) m_WinStreakLevel->LoadAvatar(change.newValue, false, false);
}

void WinStreakBanner::LoadInfo() {
  m_MainCanvasGroup->Hide();
  if (m_WinStreakLevel) m_WinStreakLevel->LoadAvatar(m_CurrentWinStreakPPref->value(), false, false);
}

void WinStreakBanner::OnFrame() {
  const bool timeUp = m_WinStreakManagerSO->IsResetReward();
  if (m_TimeUpObject) m_TimeUpObject->SetActive(timeUp);
  if (m_TimeRunningObject) m_TimeRunningObject->SetActive(!timeUp);
  // Starts from the blueprint text each frame, because the text on display has already lost its
  // "{value}" placeholder.
  m_TimeText.SetText(
      ReplaceAll(m_TimeText.blueprintText(), "{value}",
                 timeUp ? std::string("Time Up!")
                        : m_WinStreakManagerSO->GetRemainingTimeHandle(m_TimeText.tagSize(), m_TimeText.tagSize())));
}

// As the end screen calls them: neither brings the banner into view.
void WinStreakBanner::Show() { m_MainCanvasGroup->Hide(); }
void WinStreakBanner::Hide() {
  if (m_WinStreakManagerSO->ConditionDisplayedWinStreak()) m_MainCanvasGroup->Hide();
}

void WinStreakBanner::OnChooserShown() {
  if (!m_WinStreakManagerSO->ConditionDisplayedWinStreak()) return;
  // Refreshed before the group is shown, so the badge matches the variable as it comes into view.
  if (m_WinStreakLevel) m_WinStreakLevel->LoadAvatar(m_CurrentWinStreakPPref->value(), false, false);
  m_MainCanvasGroup->Show();
}

void WinStreakBanner::OnChooserHidden() { m_MainCanvasGroup->Hide(); }

void WinStreakBanner::OnClickInfoPopup() { GameEventHandler::Invoke(WinStreakPopup::Show, std::string("Manually")); }

ENGINE_DESCRIBE(GameModeUI) {
  REQUIRED(winStreakVisibility);
  REQUIRED(verticalLayoutGroup);
  FIELD(contentPaddingBottomRange);
}

// The bottom padding is the range's x once the group starts to show and its y once it starts to
// hide. The padding is read, changed and written back to keep the other three sides.
void GameModeUI::OnCreate() {
  winStreakVisibility->GetOnStartShowEvent().Subscribe(this, [this] {
    Insets padding = verticalLayoutGroup->padding();
    padding.bottom = contentPaddingBottomRange.x;
    verticalLayoutGroup->SetPadding(padding);
  });
  winStreakVisibility->GetOnStartHideEvent().Subscribe(this, [this] {
    Insets padding = verticalLayoutGroup->padding();
    padding.bottom = contentPaddingBottomRange.y;
    verticalLayoutGroup->SetPadding(padding);
  });
}

}  // namespace qz
