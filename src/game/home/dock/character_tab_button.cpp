/*
 * Drives the dock entry of the build screen: two badges, a lock and a pointing hand for the
 * tutorials. Events hooked in OnCreate keep it current, and OnStart makes the first checks. The
 * badge checks go through the part managers in order and share hasNewTag, so the check for new
 * parts has to run before the one for upgrades. CheckFTUETab starts the build-tab lessons and
 * OnBuildTabClicked answers the tap; AskShooterBlocker and OnClickFTUEBuildUI do the same for the
 * shooter lessons. The trophy road delays or withdraws the shooter lessons while it is open, and
 * closing it asks for them again.
 */
#include "game/home/dock/character_tab_button.h"

#include "engine/ui/controls/button.h"
#include "game/analytics/analytics_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/widgets/buttons/multi_image_button.h"
#include "game/garage/garage_events.h"
#include "game/home/home_events.h"
#include "game/items/items_events.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/parts/qz_part_manager_so.h"
#include "game/packs/packs_events.h"
#include "game/progression/progression_events.h"
#include "game/tutorial/shooter/bc_ftue_so.h"
#include "game/tutorial/tutorial_events.h"
#include "game/tutorial/tutorial_flags.h"

namespace qz {

ENGINE_DESCRIBE(CharacterTabButton) {
  FIELD(partManagerSO);
  FIELD(newTag);
  FIELD(upgradableTag);
  FIELD(hasNewTag);
  FIELD(hasUpgradeTag);
  FIELD(_ftueHand);
  FIELD(_buildTabFTUE);
  FIELD(_activeBuildTab);
  FIELD(_lootBoxSlotTheFirstTime);
  FIELD(equip_1FTUE);
  FIELD(equip_2FTUE);
  FIELD(upgradeFTUE);
  FIELD(skinUI_FTUE);
  FIELD(highestAchievedPPrefFloatTracker);
  FIELD(m_CharacterUIBtn);
  FIELD(m_BCFTUESO);
  ACTION(CheckButtonIsNew);
  ACTION(CheckButtonIsUpgradable);
  ACTION(CheckFTUETab);
  ACTION(LockButton);
  ACTION(UnlockButton);
}

void CharacterTabButton::OnCreate() {
  // CheckButtonIsUpgradable reads hasNewTag, which CheckButtonIsNew has just refreshed. In the
  // opposite order it would decide on the previous answer.
  const auto news = [this] {
    CheckButtonIsNew();
    CheckButtonIsUpgradable();
  };
  GameEventHandler::AddActionEvent(MainSceneEventCode::OnClickButtonCharacter, this, news);
  GameEventHandler::AddActionEvent(PartManagementEventCode::OnPartNewStateChanged, this,
                                   &CharacterTabButton::CheckButtonIsNew);
  GameEventHandler::AddActionEvent(PartManagementEventCode::OnPartCardChanged, this,
                                   &CharacterTabButton::CheckButtonIsUpgradable);
  GameEventHandler::AddActionEvent(CharacterUIEventCode::OnGearButtonClick, this, news);
  GameEventHandler::AddActionEvent(CharacterUIEventCode::OnLockCharacterUIButton, this,
                                   &CharacterTabButton::LockButton);
  GameEventHandler::AddActionEvent(CharacterUIEventCode::OnUnLockCharacterUIButton, this,
                                   &CharacterTabButton::UnlockButton);
  GameEventHandler::AddActionEvent(TrophyRoadEventCode::OnTrophyRoadOpened, this,
                                   &CharacterTabButton::OnTrophyRoadOpened);
  GameEventHandler::AddActionEvent(TrophyRoadEventCode::OnTrophyRoadClosed, this,
                                   &CharacterTabButton::OnTrophyRoadClosed);
  GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackDone, this, &CharacterTabButton::OnUnpackDone);
  for (const auto code :
       {EnumValue(GachaPackDockEventCode::OnOpenNowByGem), EnumValue(GachaPackDockEventCode::OnOpenNowByRV),
        EnumValue(GachaPackDockEventCode::OnOpenByProgression)}) {
    GameEventHandler::AddActionEvent(code, this, &CharacterTabButton::OnDockSlotOpened);
  }
}

void CharacterTabButton::OnDestroy() {
  // This list mirrors the codes added in OnCreate. A code added there needs an entry here too, or
  // this loop leaves its handler registered.
  for (const auto code :
       {EnumValue(MainSceneEventCode::OnClickButtonCharacter),
        EnumValue(PartManagementEventCode::OnPartNewStateChanged),
        EnumValue(PartManagementEventCode::OnPartCardChanged), EnumValue(CharacterUIEventCode::OnGearButtonClick),
        EnumValue(CharacterUIEventCode::OnLockCharacterUIButton),
        EnumValue(CharacterUIEventCode::OnUnLockCharacterUIButton), EnumValue(TrophyRoadEventCode::OnTrophyRoadOpened),
        EnumValue(TrophyRoadEventCode::OnTrophyRoadClosed), EnumValue(UnpackEventCode::OnUnpackDone),
        EnumValue(GachaPackDockEventCode::OnOpenNowByGem), EnumValue(GachaPackDockEventCode::OnOpenNowByRV),
        EnumValue(GachaPackDockEventCode::OnOpenByProgression)}) {
    GameEventHandler::RemoveActionEvent(code, this);
  }
}

void CharacterTabButton::OnStart() {
  Start(DelayCheckFTUE());
  // The handle is kept so that the trophy road can stop this wait. DelayCheckFTUE needs none, as
  // it watches m_IsOpenTrophyRoad itself.
  _buildTabFTUECR = Start(CheckFTUEGachaBoxEnd(0.2f));
  CheckButtonIsNew();
  CheckButtonIsUpgradable();
  CheckFTUETab();
}

void CharacterTabButton::SetHasNewTag(bool value) {
  hasNewTag = value;
  if (newTag) newTag->SetActive(value);
  // Under a new badge the upgrade badge waits; without one it shows what it last knew.
  if (upgradableTag) upgradableTag->SetActive(!value && hasUpgradeTag);
}

void CharacterTabButton::SetHasUpgradeTag(bool value) {
  // The badge follows the value alone, even under a new badge, so CheckButtonIsUpgradable tests
  // hasNewTag before it passes true.
  hasUpgradeTag = value;
  if (upgradableTag) upgradableTag->SetActive(value);
}

// Returning at the first manager with a new part keeps a later one from overwriting true with
// false. If the list is empty or holds only null entries, the badge stays as it was.
void CharacterTabButton::CheckButtonIsNew() {
  for (const auto& manager : partManagerSO) {
    if (!manager) continue;
    if (manager->HasOnePartIsNew()) {
      SetHasNewTag(true);
      return;
    }
    SetHasNewTag(false);
  }
}

// A new part wins wherever it stands in the list. With a first manager that has an upgrade and a
// second that has a new part, hasNewTag is already true, so the first sets false and the second
// sets false and ends the loop.
void CharacterTabButton::CheckButtonIsUpgradable() {
  for (const auto& manager : partManagerSO) {
    if (!manager) continue;
    if (manager->HasOnePartIsNew()) {
      SetHasUpgradeTag(false);
      return;
    }
    if (manager->HasOnePartIsUpgradable() && !hasNewTag) {
      SetHasUpgradeTag(true);
      return;
    }
    SetHasUpgradeTag(false);
  }
}

void CharacterTabButton::SetInteractable(bool on) {
  if (const auto button = Get<Button>()) button->SetInteractable(on);
}

void CharacterTabButton::ShowHand(bool show) {
  if (_ftueHand) _ftueHand->SetActive(show);
}

// The first Body manager alone decides. Its chassis in use must not be a transform bot and must
// have an upper slot, filled or not; without a chassis or a Body manager the answer is false.
bool CharacterTabButton::TakesBuildTabLesson() const {
  for (const auto& manager : partManagerSO) {
    if (!manager || manager->PartType() != QZPartType::Body) continue;
    const auto chassis = manager->CurrentPartInUse().As<QZChassisSO>();
    if (!chassis || chassis->isTransformBot) return false;
    for (const BotPartSlot& slot : chassis->slots) {
      if (slot.PartType() == QZPartType::Upper) return true;
    }
    return false;
  }
  return false;
}

// The three blocks are tested independently, and their order counts. The last one marks
// _buildTabFTUE, which the middle one requires, so the middle one can follow only on a later call
// and the two lessons never start together.
void CharacterTabButton::CheckFTUETab() {
  const Ref<SceneObject> self = object();
  if (IsStepDone(equip_1FTUE) && !IsStepDone(upgradeFTUE)) {
    GameEventHandler::Invoke(BlockBackGround::LockDarkHasObject, self);
    ShowHand(true);
  }
  if (IsStepDone(_buildTabFTUE) && !IsStepDone(equip_2FTUE) && IsStepDone(_lootBoxSlotTheFirstTime)) {
    if (TakesBuildTabLesson()) {
      GameEventHandler::Invoke(BlockBackGround::LockDarkHasObject, self);
      ShowHand(true);
    }
    // Marked even when the chassis does not suit the lesson, so this block runs once and is not
    // retried after a change of chassis.
    MarkStepDone(equip_2FTUE);
  }
  if (isOpeningPackFromDockSlot && IsStepDone(_activeBuildTab) && !IsStepDone(_buildTabFTUE) &&
      IsStepDone(_lootBoxSlotTheFirstTime)) {
    if (TakesBuildTabLesson()) {
      GameEventHandler::Invoke(LogFTUEEventCode::StartBuildTab);
      GameEventHandler::Invoke(FTUEEventCode::OnBuildTabFTUE, self);
      GameEventHandler::Invoke(BlockBackGround::LockDarkHasObject, self);
      ShowHand(true);
    } else {
      // Without an upper slot both steps are marked in one go: equip_2FTUE here and _buildTabFTUE
      // below. The middle block then finds equip_2FTUE done and stays quiet on later calls.
      MarkStepDone(equip_2FTUE);
    }
    MarkStepDone(_buildTabFTUE);
  }
}

void CharacterTabButton::OnUnpackDone() {
  // The check must come before the reset, because its last block runs only while
  // isOpeningPackFromDockSlot is set. Clearing the flag afterwards keeps a pack opened elsewhere
  // from starting that lesson.
  CheckFTUETab();
  isOpeningPackFromDockSlot = false;
}

Routine CharacterTabButton::CheckFTUEGachaBoxEnd(float timeDelay) {
  co_await Seconds(timeDelay);
  // Once: a hook added again at each return from the trophy road would run as often on one tap.
  if (const auto button = Get<MultiImageButton>()) {
    button->onClick.Remove(this, &CharacterTabButton::OnBuildTabClicked);
    button->onClick.Add(this, &CharacterTabButton::OnBuildTabClicked);
  }
}

// Stays hooked after the lessons, so it runs on ordinary taps too and has to test the steps
// itself. The background event carries no object here, whereas CheckFTUETab sends this entry with
// it.
void CharacterTabButton::OnBuildTabClicked() {
  if (IsStepDone(equip_1FTUE) && !IsStepDone(upgradeFTUE)) {
    GameEventHandler::Invoke(BlockBackGround::LockDarkHasObject);
    ShowHand(false);
  }
  if (IsStepDone(_buildTabFTUE)) {
    GameEventHandler::Invoke(LogFTUEEventCode::EndBuildTab);
    GameEventHandler::Invoke(FTUEEventCode::OnBuildTabFTUE);
  }
  if (IsStepDone(_buildTabFTUE) && !IsStepDone(equip_2FTUE))
    GameEventHandler::Invoke(BlockBackGround::LockDarkHasObject);
  ShowHand(false);
}

// Remains true once both match steps are done, so callers pair it with a later step to learn
// whether the lesson is still due. Without m_BCFTUESO both lesson tests are false.
bool CharacterTabButton::InFirstLesson() const {
  return m_BCFTUESO && IsStepDone(m_BCFTUESO->FTUEStartFirstMatch) && IsStepDone(m_BCFTUESO->FTUEInFirstMatch);
}

bool CharacterTabButton::InNewWeaponLesson() const {
  return m_BCFTUESO && IsStepDone(m_BCFTUESO->FTUEStart2ndMatch) && !IsStepDone(m_BCFTUESO->FTUENewWeapon);
}

Routine CharacterTabButton::DelayCheckFTUE() {
  // The road may open during the half second or already be open, so the flag is tested after the
  // wait and then once a frame until it clears.
  co_await Seconds(0.5f);
  while (m_IsOpenTrophyRoad) co_await NextFrame();
  if (!m_BCFTUESO) co_return;
  if (InFirstLesson() && !IsStepDone(m_BCFTUESO->FTUEOpenBuildUI)) {
    // The step is marked when the lesson is shown, not when the entry is tapped. If the player
    // leaves in between, the next test still asks again, without the start event, until
    // FTUEOpenInfoPopup is done.
    MarkStepDone(m_BCFTUESO->FTUEOpenBuildUI);
    AskShooterBlocker(BCFTUEBubbleText::OpenBuild);
    GameEventHandler::Invoke(BCLogFTUEEventCode::StartOpenBuildUI);
  }
  if (InFirstLesson() && !IsStepDone(m_BCFTUESO->FTUEOpenInfoPopup)) AskShooterBlocker(BCFTUEBubbleText::OpenBuild);
  if (InNewWeaponLesson()) {
    AskShooterBlocker(BCFTUEBubbleText::NewWeapon);
    GameEventHandler::Invoke(BCLogFTUEEventCode::StartNewWeapon_OpenBuildUI);
  }
}

// Callers must have checked m_BCFTUESO, which is read here without a test for the new weapon
// lesson.
void CharacterTabButton::AskShooterBlocker(BCFTUEBubbleText text) {
  if (text == BCFTUEBubbleText::NewWeapon) {
    // A locked card ignores taps under the blocker: the lesson's weapon must be open whenever it is asked for.
    if (const auto weapon = m_BCFTUESO->WeaponNewFTUEPPref; weapon && !weapon->IsUnlocked()) {
      weapon->TryUnlockIgnoreRequirement(true, true);
    }
  }
  GameEventHandler::Invoke(BCFTUEBlockAction::Block, object(), text);
  ShowHand(true);
  if (m_CharacterUIBtn) {
    // DelayCheckFTUE can ask twice in a row: when neither FTUEOpenBuildUI nor FTUEOpenInfoPopup is
    // done, both of its first tests pass. Removing before adding leaves a single handler, so one
    // tap reports the lesson once.
    m_CharacterUIBtn->onClick.Remove(this, &CharacterTabButton::OnClickFTUEBuildUI);
    m_CharacterUIBtn->onClick.Add(this, &CharacterTabButton::OnClickFTUEBuildUI);
  }
}

// Works for one tap: it unhooks itself at the end, and the next AskShooterBlocker hooks it again.
// The button needs no null test, since this handler is hooked only to that button.
void CharacterTabButton::OnClickFTUEBuildUI() {
  GameEventHandler::Invoke(BCFTUEBlockAction::Unblock, object());
  ShowHand(false);  // the lifted entry was pressed: nothing is left to point at
  if (InFirstLesson() && IsStepDone(m_BCFTUESO->FTUEOpenBuildUI)) {
    GameEventHandler::Invoke(BCLogFTUEEventCode::EndOpenBuildUI);
    GameEventHandler::Invoke(BCLogFTUEEventCode::StartOpenInfoPopup);
  }
  if (InNewWeaponLesson()) {
    GameEventHandler::Invoke(BCLogFTUEEventCode::EndNewWeapon_OpenBuildUI);
    GameEventHandler::Invoke(BCLogFTUEEventCode::StartNewWeapon_Equip);
  }
  m_CharacterUIBtn->onClick.Remove(this, &CharacterTabButton::OnClickFTUEBuildUI);
}

void CharacterTabButton::OnTrophyRoadOpened() {
  m_IsOpenTrophyRoad = true;
  // Cancels a hook still waiting to be added; one already added stays on the button.
  _buildTabFTUECR.Stop();
  if (!m_BCFTUESO) return;
  const bool first = InFirstLesson() && !IsStepDone(m_BCFTUESO->FTUEOpenBuildUI);
  const bool second = InNewWeaponLesson();
  // Runs once for each lesson that is due: 0 + 0 skips the body, 1 + 0 withdraws the hand, the
  // blocker and the tap handler once.
  for (int i = 0; i < int(first) + int(second); ++i) {
    ShowHand(false);
    GameEventHandler::Invoke(BCFTUEBlockAction::Unblock, object());
    if (m_CharacterUIBtn) m_CharacterUIBtn->onClick.Remove(this, &CharacterTabButton::OnClickFTUEBuildUI);
  }
}

void CharacterTabButton::OnTrophyRoadClosed() {
  // Clearing the flag also lets a waiting DelayCheckFTUE go on in a later frame.
  m_IsOpenTrophyRoad = false;
  _buildTabFTUECR.Stop();
  _buildTabFTUECR = Start(CheckFTUEGachaBoxEnd(0.f));
  if (!m_BCFTUESO) return;
  if (InFirstLesson() && !IsStepDone(m_BCFTUESO->FTUEOpenBuildUI)) {
    AskShooterBlocker(BCFTUEBubbleText::OpenBuild);
    GameEventHandler::Invoke(BCLogFTUEEventCode::StartOpenBuildUI);
  }
  if (InNewWeaponLesson()) {
    AskShooterBlocker(BCFTUEBubbleText::NewWeapon);
    GameEventHandler::Invoke(BCLogFTUEEventCode::StartNewWeapon_OpenBuildUI);
  }
}

}  // namespace qz
