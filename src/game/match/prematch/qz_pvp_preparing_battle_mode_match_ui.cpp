/*
 * Runs the battle's pre-match screen from the first announced opponent to the start of the match.
 * Announcements pile up in _parametersFounded, and the seventh ends the arena search. The end of
 * the camera view starts a reveal that waits for the full list, shows a card every half second
 * and, at the last opponent, has the match manager prepare a match. When the prepared event comes,
 * a countdown runs, the match starts and the previews are taken down. The textures from the
 * spawner belong to this screen, which releases them after the match starts or when it is
 * destroyed.
 */
#include "game/match/prematch/qz_pvp_preparing_battle_mode_match_ui.h"

#include "engine/render/texture/render_texture.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "game/economy/currency_manager.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/ui/text_helpers.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/match/match_events.h"
#include "game/match/matchmaking/qz_pvp_match_making_so.h"
#include "game/match/prematch/cards/qz_pvp_battle_mode_player_ui.h"
#include "game/match/prematch/match_start_countdown.h"
#include "game/match/prematch/preview/qz_model_renderer_spawner.h"
#include "game/match/record/qz_pvp_match.h"
#include "game/match/record/qz_pvp_match_manager.h"
#include "game/progression/identity/player_info.h"

namespace qz {

ENGINE_DESCRIBE(QZPvPPreparingBattleModeMatchUI) {
  REQUIRED(chosenModeVariable);
  FIELD(battleBetArenaVariable);
  FIELD(searchingForOpponentText);
  FIELD(lookingForOpponentTimerLabel);
  REQUIRED(matchmakingSO);
  REQUIRED(matchStartInTimerLabel);
  REQUIRED(infoOfPlayer);
  FIELD(matchRewardLabel);
  FIELD(playerInfoUI);
  FIELD(opponentInfoUIs);
  FIELD(m_TimeDurationTransitionCharacter);
  FIELD(m_BackGround);
  FIELD(m_PrizePoolCanvasGroup);
  FIELD(m_PreviewCharacterCanvasGroup);
  FIELD(m_PreviewCardCanvasGroup);
  FIELD(m_PlayerCharacterInfoUI);
  FIELD(m_PointPreview);
  FIELD(m_CharacterOpponentInfoUIs);
}

namespace {
constexpr float kRevealStep = 0.5f;
constexpr float kPrepareDelay = 0.1f;
constexpr float kPreviewLifetime = 2.f;

}  // namespace

// Every mode other than Normal counts, not Battle alone.
bool QZPvPPreparingBattleModeMatchUI::IsActiveMode() const { return chosenModeVariable->value() != Mode::Normal; }

void QZPvPPreparingBattleModeMatchUI::OnCreate() {
  _parametersFounded.clear();
  // The label's authored text is the pattern for each countdown text, so it is saved before
  // anything overwrites it.
  if (IsActiveMode()) matchStartInOriginText = matchStartInTimerLabel->text();
}

void QZPvPPreparingBattleModeMatchUI::OnStart() {
  if (!IsActiveMode()) return;
  matchManager = ObjectFindCache<QZPvPMatchManager>::Get();
  // The spawner joins the cache in its own OnCreate, so the lookup is left to OnStart.
  modelRendererSpawner = ObjectFindCache<QZModelRendererSpawner>::Get();
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnMatchPrepared, this,
                                   &QZPvPPreparingBattleModeMatchUI::OnMatchPrepared);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnMatchStarted, this,
                                   &QZPvPPreparingBattleModeMatchUI::HideOnMatchStarted);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnOpponentFounded, this,
                                   &QZPvPPreparingBattleModeMatchUI::HandleOpponentFounded);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnCompleteCamRotation, this,
                                   &QZPvPPreparingBattleModeMatchUI::OnCompleteCamRotation);
}

void QZPvPPreparingBattleModeMatchUI::OnDestroy() {
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnMatchPrepared, this);
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnMatchStarted, this);
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnOpponentFounded, this);
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnCompleteCamRotation, this);
  // Covers a screen that goes before the delayed release has run; after it the list is empty and
  // nothing is destroyed twice.
  ReleasePreviewTexturesNow();
}

void QZPvPPreparingBattleModeMatchUI::HandleOpponentFounded(const EventParams& parameters) {
  _parametersFounded.push_back(parameters);
  // Six announcements are only stored; the seventh raises both events, and the second event
  // carries the whole list.
  if (static_cast<int>(_parametersFounded.size()) < kAnnouncementsOfABattle) return;
  GameEventHandler::Invoke(QZPvPEventCode::OnEndSearchingArena);
  GameEventHandler::Invoke(CharacterRoomEvent::OnBuildRobotCharacterBattlePVP, _parametersFounded);
}

void QZPvPPreparingBattleModeMatchUI::OnCompleteCamRotation() {
  isEndCamRotation = true;
  // The stage view and the pilot room both announce the end of the view: one reveal serves the match.
  if (revealStarted) return;
  // Set before the routine starts, because the routine may wait many frames and a second event
  // must not start another.
  revealStarted = true;
  Start(DelayOnOpponentFounded());
}

bool QZPvPPreparingBattleModeMatchUI::AllContestantsKnown() const {
  if (_parametersFounded.empty()) return false;
  const auto arena = _parametersFounded.front().Find<QZPvPArenaSO>(0);
  // The player is a contestant too but isn't announced: an arena for 6 waits for 5 payloads, and
  // without an arena the count falls back to 7.
  const int wanted = arena ? arena->numOfContestant() - 1 : kAnnouncementsOfABattle;
  return static_cast<int>(_parametersFounded.size()) >= wanted;
}

void QZPvPPreparingBattleModeMatchUI::OnMatchPrepared(const EventParams& parameters) {
  if (parameters.empty()) return;
  Start(PrepareMatch_CR(parameters.TryGet<std::shared_ptr<PvPMatch>>(0).value_or(nullptr)));
}

void QZPvPPreparingBattleModeMatchUI::PrepareMatch(Ref<PvPArenaSO> arena) {
  // A copy, so that adding the player doesn't upset opponentInfoVariables, whose size gives the
  // reveal its card index.
  auto contestants = opponentInfoVariables;
  contestants.push_back(infoOfPlayer);
  const auto match = QZPvPMatch::CreateMatch(arena, Mode::Battle, contestants);
  if (matchManager) matchManager->PrepareMatch(match);
}

void QZPvPPreparingBattleModeMatchUI::UpdateView() {
  matchStartInTimerLabel->object()->SetActive(false);
  Ref<engine::RenderTexture> texture;
  if (modelRendererSpawner) {
    // Both player cards share this one texture, so only one player rig is spawned and one entry
    // released.
    texture = modelRendererSpawner->SpawnPlayerModelRenderer();
    previewTextures.push_back(texture);
  }
  for (const auto& card : {playerInfoUI, m_PlayerCharacterInfoUI}) {
    if (!card) continue;
    card->SetPlayerInfoVariable(infoOfPlayer);
    card->SetRobotRenderTexture(texture);
  }
  if (matchRewardLabel) matchRewardLabel->SetText("0");
  _prizePoolSize = 0.f;
  const auto rewardArena = battleBetArenaVariable ? battleBetArenaVariable->value() : nullptr;
  // A fee of 0, also the value without an arena, keeps PlayCoinToPoolEffect from sending coins, so
  // the pool stays hidden.
  _entryFee = rewardArena ? rewardArena->BattleRoyaleEntryFee() : 0.f;
  // The pool shows once the first stake flies into it: a battle without stakes would show an empty one.
  if (m_PrizePoolCanvasGroup) m_PrizePoolCanvasGroup->HideImmediately();
  if (m_PlayerCharacterInfoUI && m_PointPreview) {
    const auto card = m_PlayerCharacterInfoUI->object();
    card->SetParent(m_PointPreview);
    card->SetActive(true);
    tween::MoveLocal(card, Vec3(0.f), 0.f);
  }
}

// Polls each frame until the view is over and the contestants are known, then shows the player and
// one opponent every half second.
Routine QZPvPPreparingBattleModeMatchUI::DelayOnOpponentFounded() {
  if (!IsActiveMode()) co_return;
  while (!isEndCamRotation || !AllContestantsKnown()) co_await NextFrame();
  // The handle is kept because this counter has no end of its own and is stopped at the last
  // opponent.
  coutingCoroutine = Start(CountLookingForOpponent_CR());
  UpdateView();
  ShowImmediately();
  if (m_PreviewCardCanvasGroup) m_PreviewCardCanvasGroup->Show();
  if (m_BackGround) m_BackGround->Hide();
  if (m_PreviewCharacterCanvasGroup) m_PreviewCharacterCanvasGroup->Hide();
  if (modelRendererSpawner) modelRendererSpawner->SetCameraRobotPreview();
  // Every contestant's stake flies from its card into the prize pool as the card is shown, the player's first.
  if (playerInfoUI) PlayCoinToPoolEffect(playerInfoUI->object()->Position());
  co_await Seconds(kRevealStep);
  for (size_t i = 0;; ++i) {
    // The size is read again in each pass, so a payload that arrives during the waits is shown as
    // well.
    if (i >= _parametersFounded.size()) co_return;
    // Taken anew after each wait, since a payload added meanwhile can reallocate the vector and
    // leave an older reference dangling.
    const auto& payload = _parametersFounded[i];
    const auto arena = payload.Find<QZPvPArenaSO>(0);
    const auto contestant = payload.Find<PlayerInfoVariable>(1);
    if (!arena || !contestant) co_return;
    opponentInfoVariables.push_back(contestant);
    const size_t k = opponentInfoVariables.size() - 1;
    Ref<engine::RenderTexture> texture;
    if (modelRendererSpawner) {
      modelRendererSpawner->SetCameraRobotPreview();
      texture = modelRendererSpawner->SpawnOpponentModelRenderer(contestant);
      previewTextures.push_back(texture);
    }
    for (const auto* cards : {&m_CharacterOpponentInfoUIs, &opponentInfoUIs}) {
      // The two card lists share the index k and may be shorter than the opponent list or have
      // gaps.
      if (k >= cards->size() || !(*cards)[k]) continue;
      (*cards)[k]->SetRobotRenderTexture(texture);
      (*cards)[k]->SetPlayerInfoVariable(contestant);
    }
    if (k < opponentInfoUIs.size() && opponentInfoUIs[k])
      PlayCoinToPoolEffect(opponentInfoUIs[k]->object()->Position());
    // k counts from 0 and leaves out the player, hence 2: with 8 contestants the seventh opponent,
    // k = 6, is the last.
    if (static_cast<int>(k) + 2 == arena->numOfContestant()) {
      if (searchingForOpponentText) searchingForOpponentText->object()->SetActive(false);
      if (lookingForOpponentTimerLabel) lookingForOpponentTimerLabel->object()->SetActive(false);
      coutingCoroutine.Stop();
      // Runs as its own routine, so the sound and the last wait below go on without holding up the
      // match.
      Start(DelayedPrepareMatch(arena));
    }
    PlaySound(QZSFX::UIOpponentAppear);
    co_await Seconds(kRevealStep);
  }
}

Routine QZPvPPreparingBattleModeMatchUI::DelayedPrepareMatch(Ref<PvPArenaSO> arena) {
  co_await Seconds(kPrepareDelay);
  PrepareMatch(arena);
}

Routine QZPvPPreparingBattleModeMatchUI::PrepareMatch_CR(std::shared_ptr<PvPMatch> match) {
  // UpdateView hid this label, and it comes back only now that a match is prepared.
  matchStartInTimerLabel->object()->SetActive(true);
  matchStartInTimerLabel->SetText(MatchStartsIn(matchStartInOriginText, matchmakingSO->preparingMatchDuration()));
  co_await CountdownToStartGame_CR();
  if (matchManager) matchManager->StartMatch(match);
  if (modelRendererSpawner) modelRendererSpawner->DestroyAllInstances(kPreviewLifetime);
  // The textures wait as long as the rigs do; by then DestroyAllInstances has already cut the
  // cameras off from them.
  Start(ReleasePreviewTextures(kPreviewLifetime));
  co_await NextFrame();
}

Routine QZPvPPreparingBattleModeMatchUI::CountdownToStartGame_CR() {
  // Zero is shown too, and each number lasts a second: a duration of 5 takes 6 seconds.
  for (int d = matchmakingSO->preparingMatchDuration(); d >= 0; --d) {
    ShowMatchStartSecond(*matchStartInTimerLabel, matchStartInOriginText, d);
    co_await Seconds(1.f);
  }
}

Routine QZPvPPreparingBattleModeMatchUI::CountLookingForOpponent_CR() {
  for (int seconds = 0;; ++seconds) {
    if (lookingForOpponentTimerLabel) lookingForOpponentTimerLabel->SetText(ToClockText(seconds));
    co_await Seconds(1.f);
  }
}

Routine QZPvPPreparingBattleModeMatchUI::ReleasePreviewTextures(float delay) {
  co_await Seconds(delay);
  ReleasePreviewTexturesNow();
}

void QZPvPPreparingBattleModeMatchUI::ReleasePreviewTexturesNow() {
  // The cards let go of the pictures before they are given back, so nothing draws a destroyed texture.
  for (const auto& card : opponentInfoUIs) {
    if (card) card->SetRobotRenderTexture(nullptr);
  }
  for (const auto& card : m_CharacterOpponentInfoUIs) {
    if (card) card->SetRobotRenderTexture(nullptr);
  }
  for (const auto& card : {playerInfoUI, m_PlayerCharacterInfoUI}) {
    if (card) card->SetRobotRenderTexture(nullptr);
  }
  for (const auto& texture : previewTextures) {
    if (texture) DestroyAsset(texture);
  }
  previewTextures.clear();
}

void QZPvPPreparingBattleModeMatchUI::PlayCoinToPoolEffect(Vec3 from) {
  const auto manager = CurrencyManager::Instance();
  if (!manager || !matchRewardLabel || _entryFee <= 0.f) return;
  manager->PlayAcquireAnimation(CurrencyType::Standard, _entryFee, from, matchRewardLabel->object()->Position(), {}, {},
                                [this](float share) { AquireAnimationComplete(share); });
}

void QZPvPPreparingBattleModeMatchUI::AquireAnimationComplete(float coinAdd) {
  // The callback adds what it is handed instead of the whole fee, so two shares of 50 bring the
  // label to 100.
  _prizePoolSize += coinAdd;
  if (m_PrizePoolCanvasGroup) m_PrizePoolCanvasGroup->Show();
  if (matchRewardLabel) matchRewardLabel->SetText(ToRoundedText(_prizePoolSize));
}

}  // namespace qz
