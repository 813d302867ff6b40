/*
 * Runs the end of a boss fight from the final round's event to the way out. The event handler
 * records the match and its result once, then a routine brings up the header and, after the
 * pilots' camera, the body with its prize and button. OnShowGameOver is also where a win is
 * booked: the ladder moves on and the boss's chassis is unlocked in one transaction. Both buttons
 * lead to one handler, which ends the match and branches on m_IsVictory, so that flag must be set
 * before anything is shown.
 */
#include "game/match/boss/boss_game_over_ui.h"

#include "engine/camera/camera_director.h"
#include "engine/effects/particle_effect.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "game/analytics/analytics_events.h"
#include "game/boss/boss_events.h"
#include "game/boss/boss_fight_manager.h"
#include "game/boss/ladder/boss_chapter_so.h"
#include "game/boss/ladder/boss_map_so.h"
#include "game/boss/ladder/boss_so.h"
#include "game/boss/map/boss_info_node.h"
#include "game/economy/wallet.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/scene/component_helper.h"
#include "game/framework/motion/vorovi_sequence.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/framework/scenes/scene_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/garage/pilots/character_room_pvp.h"
#include "game/home/mode_variable.h"
#include "game/items/modules/presentation_modules.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/match/gameover/pvp_game_over_config_so.h"
#include "game/match/match_events.h"
#include "game/match/record/qz_pvp_match.h"
#include "game/match/record/qz_pvp_match_manager.h"
#include "game/match/record/qz_pvp_state_game_controller.h"
#include "game/shop/piggy/piggy_bank_manager.h"

namespace qz {

ENGINE_DESCRIBE(BossGameOverUI) {
  REQUIRED(m_ContinueButton);
  REQUIRED(m_NextButton);
  REQUIRED(m_UIVisibilityController);
  FIELD(m_WinHeader);
  FIELD(m_LoseHeader);
  FIELD(m_HeaderVORoviSequence);
  FIELD(m_BodyVORoviSequence);
  FIELD(m_MainCanvasGroupVisibility);
  FIELD(m_PVPGameOverConfigSO);
  FIELD(_winVFX);
  FIELD(m_PrizeGroup);
  FIELD(m_PrizeSlots);
  ACTION(OnContinueBtnClicked);
}

namespace {

void Play(EnumValue sound) {
  if (const Ref<SoundManager> sounds = SoundManager::Instance()) sounds->PlaySFX(sound, 1.f);
}

}  // namespace

void BossGameOverUI::OnCreate() {
  m_ContinueButton->onClick.Add(this, &BossGameOverUI::OnContinueBtnClicked);
  m_NextButton->onClick.Add(this, &BossGameOverUI::OnContinueBtnClicked);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this, &BossGameOverUI::OnFinalRoundCompleted);
}

void BossGameOverUI::OnDestroy() { GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this); }

void BossGameOverUI::OnFinalRoundCompleted(const EventParams& parameters) {
  const std::shared_ptr<QZPvPMatch> match = QZPvPMatch::In(parameters);
  // An event without a match, a match that cannot be completed yet and a repeat after the screen
  // has begun are all ignored. A second pass would log the outcome and move the ladder twice.
  if (!match || !match->isAbleToComplete() || m_Shown) return;
  m_Shown = true;
  m_Match = match;
  m_IsVictory = match->isVictory();
  Play(m_IsVictory ? EnumValue(QZSFX::UIWinGuitar) : EnumValue(QZSFX::UILoseGuitar));
  // Set before the pilots' routine starts, so that the camera changes it sets off can use the
  // half-second blend.
  if (const Ref<CameraDirector> director = FindInScenes<CameraDirector>()) {
    director->defaultBlend.style = BlendStyle::EaseInOut;
    director->defaultBlend.time = 0.5f;
  }
  Start(ShowAfterPilots());
}

// The pilots' room shows the pilot cheering or slumping, then hands over; a scene without the room shows the screen
// at once, so that no player is left without a way out.
Routine BossGameOverUI::ShowAfterPilots() {
  const Ref<CharacterRoomPVP> room = FindInScenes<CharacterRoomPVP>();
  if (!room) {
    ShowHeader();
    OnShowGameOver();
    co_return;
  }
  // Subscribed before the wait, so the header can already appear while the 2.5 seconds run. The
  // body comes later, when the function handed over below is called.
  room->OnFinalMatchViewCharacter.Add(this, &BossGameOverUI::ShowHeader);
  co_await Seconds(2.5f);
  // The lambda holds a Ref and tests it instead of using a bare this, because the room decides
  // when to call it and the screen may be gone by then.
  room->OnStartCameraFinalMatch.Raise(std::function<void()>([self = Ref<BossGameOverUI>(this)] {
    if (self) self->OnShowGameOver();
  }));
}

void BossGameOverUI::ShowHeader() {
  if (m_MainCanvasGroupVisibility) m_MainCanvasGroupVisibility->Show();
  // The body is put at its start as the header appears; BodyAfterPilots plays it later.
  if (m_BodyVORoviSequence) m_BodyVORoviSequence->SetToStart();
  if (m_HeaderVORoviSequence) m_HeaderVORoviSequence->Play();
  if (m_WinHeader) m_WinHeader->SetActive(m_IsVictory);
  if (m_LoseHeader) m_LoseHeader->SetActive(!m_IsVictory);
  GameEventHandler::Invoke(QZPvPEventCode::OnShowGameOverUI, std::static_pointer_cast<PvPMatch>(m_Match));
  if (m_IsVictory && _winVFX) _winVFX->Play();
  Start(HeaderSounds());
}

Routine BossGameOverUI::HeaderSounds() {
  co_await Seconds(0.5f);
  if (m_IsVictory) {
    Play(QZSFX::UIWinner);
    Play(QZSFX::UIWinFlameThrower);
  } else {
    Play(QZSFX::UIYouLose);
  }
}

void BossGameOverUI::OnShowGameOver() {
  Start(BodyAfterPilots());
  const Ref<BossFightManager> manager = BossFightManager::Instance();
  // Logged before the win is booked, while the ladder still stands on the boss just fought.
  if (manager) manager->LogBossFightOutcome(m_IsVictory);
  if (m_IsVictory) {
    Start(CountPiggyBank());
    if (manager) {
      // The unlock scene shows the boss of this fight, wherever the ladder goes next.
      if (manager->bossMapSO) manager->lastDefeatedBossSO = manager->bossMapSO->currentBossSO();
      // The win moves the ladder on and leaves the boss's robot to claim in one commit: a game ended before the unlock
      // scene finds the robot waiting in the garage, as one left for later there.
      const Ref<BossSO> beaten = manager->lastDefeatedBossSO;
      // The beaten boss was read before the commit, because DefeatCurrentBoss moves the ladder and
      // currentBossSO may then name another one. With no boss known the transaction carries an
      // empty key and the chassis unlock is skipped.
      Wallet::Transaction win(ResourceLocation::BossFight, beaten ? beaten->Key() : "");
      win.Then([manager, beaten] {
        manager->DefeatCurrentBoss();
        if (beaten && beaten->chassisSO) beaten->chassisSO->TryUnlockIgnoreRequirement(true, true);
      });
      win.Commit();
      ShowPrize(beaten);
    }
  }
  // One of the two buttons is shown for each result. Both call OnContinueBtnClicked, which reads
  // the result itself.
  m_ContinueButton->object()->SetActive(m_IsVictory);
  m_NextButton->object()->SetActive(!m_IsVictory);
}

// The boss's own prize is claimed on its node of the boss map; the win says so and shows it, until it is claimed.
void BossGameOverUI::ShowPrize(const Ref<BossSO>& beaten) {
  // One filled list is enough: a boss that gives only currency still owes its prize, while one
  // with both lists empty hides the group.
  const bool owed =
      beaten && !beaten->IsClaimed() &&
      !(beaten->bossMapRewardGroupInfo.generalItems.empty() && beaten->bossMapRewardGroupInfo.currencyItems.empty());
  if (owed) BossInfoRewardSlotUI::ShowAll(m_PrizeSlots, beaten->bossMapRewardGroupInfo);
  SetActive(m_PrizeGroup, owed);
}

Routine BossGameOverUI::BodyAfterPilots() {
  co_await Seconds(m_PVPGameOverConfigSO ? m_PVPGameOverConfigSO->TimeWaitCharacter : 0.f);
  if (m_BodyVORoviSequence) m_BodyVORoviSequence->Play();
}

// Runs as its own routine, so its 3.5 seconds hold up neither the body nor the buttons.
Routine BossGameOverUI::CountPiggyBank() {
  co_await Seconds(3.5f);
  if (const auto piggy = PiggyBankManager::Instance()) piggy->CalcPerKill(EventParams::Of(true));
}

void BossGameOverUI::OnContinueBtnClicked() {
  // The handler is also exposed as an action, so disabling the buttons alone would not stop a
  // second call from ending the match again.
  if (m_Left) return;
  m_Left = true;
  m_ContinueButton->SetInteractable(false);
  m_NextButton->SetInteractable(false);
  // Both results end the match here, before their ways part.
  if (const Ref<QZPvPMatchManager> manager = ObjectFindCache<QZPvPMatchManager>::Get()) {
    if (const auto match = manager->GetCurrentMatchOfPlayer()) manager->EndMatch(match);
  }
  m_UIVisibilityController->Hide();
  Play(GeneralSFX::UIExitButton);
  if (m_IsVictory) {
    // After a win the listeners of this event take over, and the game is not left from here.
    GameEventHandler::Invoke(BossFightEventCode::OnUnlockBoss);
    return;
  }
  // A defeat goes back to the boss map at once.
  if (const Ref<QZPvPStateGameController> game = ObjectFindCache<QZPvPStateGameController>::Get()) game->LeaveGame();
}

void BossGameOverUI::Revenge() {
  const Ref<BossFightManager> manager = BossFightManager::Instance();
  if (!manager || !manager->bossMapSO) return;
  const auto& chapters = manager->bossMapSO->chapterList;
  // An index outside the chapter list only skips the streak event; the rematch goes on.
  if (manager->selectingChapterIndex >= 0 && manager->selectingChapterIndex < static_cast<int>(chapters.size())) {
    GameEventHandler::Invoke(BossEventCode::BossFightStreak, chapters[manager->selectingChapterIndex]);
  }
  // The boss and the mode are set before the scene is loaded again, so that the new fight finds
  // them in place.
  manager->OnSelectCurrentBoss();
  if (manager->currentChosenModeVariable) manager->currentChosenModeVariable->SetValue(Mode::Boss);
  const Ref<BossSO> boss = manager->bossMapSO->currentBossSO();
  // Stays empty when the boss has no chassis or the chassis has no name module; the event below is
  // sent all the same.
  std::string name;
  if (boss && boss->chassisSO) {
    if (const Ref<NameItemModule> module = boss->chassisSO->GetModule<NameItemModule>()) name = module->displayName();
  }
  if (const Ref<Scene> active = SceneManager::GetActiveScene()) SceneManager::LoadScene(active->name());
  GameEventHandler::Invoke(MonetizationEventCode::RevengeBoss_LoseBossUI, std::string("LoseBossUI"), name);
}

}  // namespace qz
