/*
 * Takes a boss fight from the end of the camera's fly-over to the start of the match. The first
 * OnCompleteCamRotation event creates the match, hands it to the match manager, fills and shows
 * the screen, and starts a routine that counts down and then starts the match. The caption and the
 * row of nodes both follow the ladder's current boss, and the health and attack figures come from
 * comparing the two infos. The _isMatching flag spans the wait, so that a pause within it can be
 * reported as quitting.
 */
#include "game/match/boss/boss_preparing_match_ui.h"

#include "engine/core/strings.h"
#include "engine/render/texture/render_texture.h"
#include "engine/render/texture/sprite.h"
#include "engine/text/text.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/texture_image.h"
#include "game/analytics/analytics_events.h"
#include "game/boss/boss_fight_manager.h"
#include "game/boss/ladder/boss_chapter_so.h"
#include "game/boss/ladder/boss_map_so.h"
#include "game/boss/ladder/boss_so.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/scene/component_helper.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/match/arenas/pvp_arena_so.h"
#include "game/match/match_events.h"
#include "game/match/matchmaking/qz_pvp_match_making_so.h"
#include "game/match/prematch/match_start_countdown.h"
#include "game/match/prematch/preview/qz_model_renderer_spawner.h"
#include "game/match/prematch/robot_comparison.h"
#include "game/match/record/qz_pvp_match.h"
#include "game/match/record/qz_pvp_match_manager.h"
#include "game/progression/identity/bots/ai_bot_info.h"
#include "game/progression/identity/player_info.h"
#include "game/stage/qz_fighting_stage.h"

namespace qz {

ENGINE_DESCRIBE(BossPreparingMatchUI) {
  REQUIRED(matchmakingSO);
  REQUIRED(timerLabel);
  REQUIRED(infoOfPlayer);
  REQUIRED(infoOfOpponent);
  FIELD(playerRobotImage);
  FIELD(opponentRobotImage);
  REQUIRED(arenaSO);
  FIELD(bossNodeImgPrefab);
  FIELD(previousBossSprite);
  FIELD(currentBossSprite);
  FIELD(nextBossSprite);
  FIELD(playerHP_Label);
  FIELD(opponentHP_Label);
  FIELD(playerATK_Label);
  FIELD(opponentATK_Label);
  FIELD(higherPlayerHP_Label);
  FIELD(higherOpponentHP_Label);
  FIELD(higherPlayerATK_Label);
  FIELD(higherOpponentATK_Label);
  FIELD(m_ArrowLeftHP);
  FIELD(m_ArrowRightHP);
  FIELD(m_ArrowLeftATK);
  FIELD(m_ArrowRightATK);
  FIELD(m_BossInfoText);
}

// Null without a manager, which the callers test for.
Ref<BossMapSO> BossPreparingMatchUI::bossMapSO() const {
  const auto manager = BossFightManager::Instance();
  return manager ? manager->bossMapSO : nullptr;
}

void BossPreparingMatchUI::OnCreate() {
  // The authored texts are kept before anything overwrites the labels, because each refresh fills
  // the placeholders anew from these copies.
  matchStartInOriginText = timerLabel->text();
  if (m_BossInfoText) bossInfoOriginText = m_BossInfoText->text();
  modelRendererSpawner = ObjectFindCache<QZModelRendererSpawner>::Get();
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnMatchStarted, this, &BossPreparingMatchUI::HideOnMatchStarted);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnCompleteCamRotation, this, &BossPreparingMatchUI::OnMatchPrepared);
  // The authored node itself serves as node 0, so a chapter of 5 bosses needs only 4 copies.
  if (bossNodeImgPrefab) bossNodes = {bossNodeImgPrefab};
}

void BossPreparingMatchUI::OnMatchPrepared() {
  // The fly-over may end more than once; only the first end makes the match, or two would count down and start.
  if (match_) return;
  // Stays true until one frame after the match is started, unless a pause is reported first.
  _isMatching = true;
  match_ = QZPvPMatch::CreateMatch(arenaSO, Mode::Boss, {infoOfPlayer, infoOfOpponent});
  GameEventHandler::Invoke(CharacterRoomEvent::OnBuildRobotCharacterBossPVP, match_->GetOpponentInfo());
  if (const auto manager = ObjectFindCache<QZPvPMatchManager>::Get()) manager->PrepareMatch(match_);
  // The view is filled before it is shown, and the countdown comes last, when the manager already
  // has the match.
  UpdateView();
  ShowImmediately();
  Start(PrepareMatch_CR(match_));
}

void BossPreparingMatchUI::UpdateView() {
  // The caption names the ladder's current boss and its place in its own chapter, also once a chapter is done.
  if (m_BossInfoText) {
    const Ref<BossMapSO> map = bossMapSO();
    const Ref<BossSO> boss = map ? map->currentBossSO() : nullptr;
    const Ref<BossChapterSO> chapter = map ? map->ChapterOf(boss) : nullptr;
    // IndexOf counts from 0 and the caption from 1, so the boss at index 2 reads as 3. Without a
    // chapter the caption shows 1.
    const int id = chapter ? chapter->IndexOf(boss) + 1 : 1;
    const std::string name = boss && boss->botInfo ? boss->botInfo->name() : std::string();
    // The number goes in before the name, so a name that itself held "{id}" would be left as it
    // is.
    m_BossInfoText->SetText(ReplaceFirst(ReplaceFirst(bossInfoOriginText, "{id}", std::to_string(id)), "{Name}", name));
  }
  if (modelRendererSpawner) {
    if (playerRobotImage) {
      playerRobotImage->SetTexture(modelRendererSpawner->SpawnPlayerModelRenderer());
      playerRobotImage->object()->SetActive(true);
    }
    if (opponentRobotImage)
      opponentRobotImage->SetTexture(modelRendererSpawner->SpawnOpponentModelRenderer(infoOfOpponent));
  }
  CalCompareInfo();
  const auto c = RobotComparison::Of(infoOfPlayer, infoOfOpponent);  // A tie counts for the boss.
  ShowStat({playerHP_Label, higherPlayerHP_Label, opponentHP_Label, higherOpponentHP_Label}, c.hP, c.hO);
  ShowStat({playerATK_Label, higherPlayerATK_Label, opponentATK_Label, higherOpponentATK_Label}, c.aP, c.aO);
  UpdateChapterProgress();
}

// Refreshes only the arrows, from a comparison of its own; UpdateView sets the figures from the
// same two infos.
void BossPreparingMatchUI::CalCompareInfo() {
  const auto c = RobotComparison::Of(infoOfPlayer, infoOfOpponent);
  ShowStatArrow(m_ArrowLeftHP, m_ArrowRightHP, c.hP, c.hO);
  ShowStatArrow(m_ArrowLeftATK, m_ArrowRightATK, c.aP, c.aO);
}

void BossPreparingMatchUI::UpdateChapterProgress() {
  const Ref<BossMapSO> map = bossMapSO();
  // The row of the boss being fought, also while the ladder waits on a chapter still to come.
  const Ref<BossSO> boss = map ? map->currentBossSO() : nullptr;
  const Ref<BossChapterSO> chapter = map ? map->ChapterOf(boss) : nullptr;
  if (!chapter || !bossNodeImgPrefab) return;
  const int b = chapter->IndexOf(boss);
  for (int i = 0; i < chapter->bossCount(); ++i) {
    // Nodes are made once and kept: a later call finds them in the list and only changes their
    // sprites.
    if (i >= static_cast<int>(bossNodes.size())) {
      const Ref<Image> node = Instantiate(bossNodeImgPrefab, bossNodeImgPrefab->object()->Parent());
      node->object()->SetLocalScale(Vec3(1.f));
      bossNodes.push_back(node);
    }
    // With b at 2 in a chapter of 5, nodes 0 and 1 get the previous sprite, node 2 the current
    // one, and nodes 3 and 4 the next one.
    bossNodes[i]->SetSprite(i < b ? previousBossSprite : i == b ? currentBossSprite : nextBossSprite);
  }
}

// The match is taken by value, so the routine's own pointer keeps it alive across the waits; a
// reference could outlive what it refers to.
Routine BossPreparingMatchUI::PrepareMatch_CR(std::shared_ptr<PvPMatch> match) {
  co_await Countdown_CR();
  if (const auto manager = ObjectFindCache<QZPvPMatchManager>::Get()) manager->StartMatch(match);
  if (modelRendererSpawner) modelRendererSpawner->DestroyAllInstances(2.f);
  co_await NextFrame();
  _isMatching = false;
  // The pictures were made for this match: the screen is gone once the fight begins.
  co_await Seconds(0.5f);
  QZModelRendererSpawner::ReleasePicture(playerRobotImage);
  QZModelRendererSpawner::ReleasePicture(opponentRobotImage);
}

Routine BossPreparingMatchUI::Countdown_CR() {
  // Zero is shown for a second as well: a duration of 3 shows 3, 2, 1 and 0 and takes about four
  // seconds.
  for (int c = matchmakingSO->preparingMatchDuration(); c >= 0; --c) {
    ShowMatchStartSecond(*timerLabel, matchStartInOriginText, c);
    co_await Seconds(1.f);
  }
}

void BossPreparingMatchUI::OnPause(bool) {
  // The report goes out at most once for this screen, and only between the making of the match and
  // the frame after its start.
  if (!_isMatching || quitReported_) return;
  _isMatching = false;
  quitReported_ = true;
  std::string stage;
  // A spawned stage can carry "(Clone)" in its object name; it is cut so that the report holds the
  // plain name. Without a stage the name stays empty.
  if (const auto current = QZFightingStage::Instance()) stage = ReplaceFirst(current->object()->name(), "(Clone)", "");
  GameEventHandler::Invoke(DesignEvent::QuitCheck, stage, std::string("Matchmaking"), std::string("MatchStarting"));
}

}  // namespace qz
