/*
 * Runs the pre-match screen for a single opponent in every mode but Battle. The opponent
 * announcement only stores who was found; the prepared event then starts a chain in which a short
 * search display, the opponent's reveal and a countdown follow one another, each begun by the end
 * of the one before. The pending match is kept in a member along the way and goes to the match
 * manager when the countdown ends. The opponent must be known before the chain starts, as the view
 * is filled in at its beginning. Afterwards the preview rigs and pictures are given up.
 */
#include "game/match/prematch/qz_pvp_preparing_match_ui.h"

#include "engine/render/camera.h"
#include "engine/render/texture/render_texture.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/texture_image.h"
#include "engine/ui/layout/layout_item.h"
#include "game/analytics/analytics_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/scene/component_helper.h"
#include "game/foundation/helpers/ui/text_helpers.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/framework/view/main_camera_find_cache.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/home/mode_variable.h"
#include "game/items/modules/reward_modules.h"
#include "game/match/arenas/pvp_arena_so.h"
#include "game/match/match_events.h"
#include "game/match/matchmaking/qz_pvp_match_making_so.h"
#include "game/match/prematch/cards/qz_pvp_player_name_ui.h"
#include "game/match/prematch/cards/qz_pvp_stat_ui.h"
#include "game/match/prematch/match_start_countdown.h"
#include "game/match/prematch/preview/qz_model_renderer_spawner.h"
#include "game/match/prematch/robot_comparison.h"
#include "game/match/record/qz_pvp_match.h"
#include "game/match/record/qz_pvp_match_manager.h"
#include "game/progression/identity/player_info.h"
#include "game/progression/trophy_road/arena_variables.h"
#include "game/stage/qz_fighting_stage.h"

namespace qz {

ENGINE_DESCRIBE(QZPvPPreparingMatchUI) {
  REQUIRED(chosenModeVariable);
  FIELD(chosenArenaVariable);
  REQUIRED(matchmakingSO);
  REQUIRED(timerLabel);
  REQUIRED(infoOfPlayer);
  FIELD(playerInfoUI);
  FIELD(opponentInfoUI);
  FIELD(playerRobotImage);
  FIELD(opponentRobotImage);
  FIELD(matchRewardLabel);
  FIELD(playerHP_Label);
  FIELD(opponentHP_Label);
  FIELD(playerATK_Label);
  FIELD(opponentATK_Label);
  FIELD(higherPlayerHP_Label);
  FIELD(higherOpponentHP_Label);
  FIELD(higherPlayerATK_Label);
  FIELD(higherOpponentATK_Label);
  FIELD(statUIs);
  FIELD(m_FlagOpponent);
  FIELD(m_LoadingHPEffect);
  FIELD(m_LoadingATKEffect);
  FIELD(m_SearchingText);
  FIELD(m_SearchingTimeText);
  FIELD(m_RPSLayoutElement);
  FIELD(m_CanvasGroupRPS);
  FIELD(m_HeaderObject);
  FIELD(m_ArrowLeftHP);
  FIELD(m_ArrowRightHP);
  FIELD(m_ArrowLeftATK);
  FIELD(m_ArrowRightATK);
  FIELD(m_RectRobotMaskOpponent);
  FIELD(m_FakeSearchingOpponent);
  FIELD(m_FakeSearchingName);
  FIELD(m_OpponentName);
  FIELD(m_OpponentInfoTexts);
}

namespace {

// Sets the scale without a tween; an unassigned object is passed over.
void ScaleNow(const Ref<SceneObject>& object, float scale) {
  if (object) object->SetLocalScale(Vec3(scale));
}

}  // namespace

bool QZPvPPreparingMatchUI::IsActiveMode() const { return chosenModeVariable->value() != Mode::Battle; }

void QZPvPPreparingMatchUI::OnCreate() {
  if (!IsActiveMode()) return;
  // Kept as the pattern for the countdown texts, which later replace it on the label.
  matchStartInOriginText = timerLabel->text();
  _mainCamera = MainCameraFindCache::Get();
  GetOnEndShowEvent().Subscribe(this, &QZPvPPreparingMatchUI::OnEndShow);
  GetOnStartHideEvent().Subscribe(this, &QZPvPPreparingMatchUI::OnStartHide);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnMatchPrepared, this, &QZPvPPreparingMatchUI::OnMatchPrepared);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnMatchStarted, this, &QZPvPPreparingMatchUI::HideOnMatchStarted);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnOpponentFounded, this,
                                   &QZPvPPreparingMatchUI::HandleOpponentFounded);
}

void QZPvPPreparingMatchUI::OnDestroy() {
  // Mirrors the test in OnCreate, so handlers are removed only where they were added; the mode
  // must be unchanged in between.
  if (!IsActiveMode()) return;
  GetOnEndShowEvent().Unsubscribe(this, &QZPvPPreparingMatchUI::OnEndShow);
  GetOnStartHideEvent().Unsubscribe(this, &QZPvPPreparingMatchUI::OnStartHide);
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnMatchPrepared, this, &QZPvPPreparingMatchUI::OnMatchPrepared);
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnMatchStarted, this, &QZPvPPreparingMatchUI::HideOnMatchStarted);
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnOpponentFounded, this,
                                      &QZPvPPreparingMatchUI::HandleOpponentFounded);
}

void QZPvPPreparingMatchUI::OnStart() {
  if (!IsActiveMode()) return;
  modelRendererSpawner = ObjectFindCache<QZModelRendererSpawner>::Get();
  if (playerInfoUI && infoOfPlayer->value()) playerInfoUI->SetPersonalInfo(infoOfPlayer->value()->personalInfo);
}

void QZPvPPreparingMatchUI::OnEndShow() {
  // Turned off only once the screen is fully shown and back on when hiding begins, so the scene is
  // drawn during both transitions.
  if (_mainCamera) _mainCamera->SetEnabled(false);
}

void QZPvPPreparingMatchUI::OnStartHide() {
  if (_mainCamera) _mainCamera->SetEnabled(true);
}

void QZPvPPreparingMatchUI::OnPause(bool) {
  if (!_isMatching) return;
  // Clearing the flag limits the report to one for each matchmaking, although the pause argument
  // is ignored.
  _isMatching = false;
  std::string stage;
  if (const auto current = QZFightingStage::Instance()) stage = current->object()->name();
  if (const auto at = stage.find("(Clone)"); at != std::string::npos) stage.erase(at, 7);
  GameEventHandler::Invoke(DesignEvent::QuitCheck, stage, std::string("Matchmaking"), std::string("MatchStarting"));
}

void QZPvPPreparingMatchUI::HandleOpponentFounded(const EventParams& parameters) {
  if (parameters.empty()) return;
  // Entry 1 holds the contestant; a payload without one leaves the opponent already stored.
  if (const Ref<PlayerInfoVariable> opponent = parameters.Find<PlayerInfoVariable>(1)) infoOfOpponent = opponent;
}

void QZPvPPreparingMatchUI::OnMatchPrepared(const EventParams& parameters) {
  if (parameters.empty()) return;
  Start(SearchingOpponent(parameters));
}

// Takes the payload by value, since it is read again after the waits, when a reference to the
// caller's could be dangling.
Routine QZPvPPreparingMatchUI::SearchingOpponent(EventParams parameters) {
  GameEventHandler::Invoke(QZPvPEventCode::OnStartSearchingOpponent, EventParams());
  SetActive(m_FlagOpponent, false);
  SetActive(m_HeaderObject, true);
  SetActive(m_FakeSearchingName, true);
  SetActive(m_OpponentName, false);
  CalCompareInfo(true);
  ScaleNow(m_RectRobotMaskOpponent, 0.f);
  if (m_RPSLayoutElement) m_RPSLayoutElement->SetIgnored(true);
  if (m_CanvasGroupRPS) m_CanvasGroupRPS->Hide();
  if (m_FakeSearchingOpponent) tween::Scale(m_FakeSearchingOpponent, Vec3(1.f), 1.f);
  ShowImmediately();
  // Fills in the opponent's picture and figures already, while the mask and the opponent texts
  // stand at scale 0; the reveal then scales those two up.
  UpdateView();
  SetActive(timerLabel, false);
  SetActive(m_SearchingText, true);
  while (true) {
    ++m_SearchingTime;
    if (m_SearchingTimeText) m_SearchingTimeText->SetText(ToClockText(m_SearchingTime));
    // Counting up from 0, the clock shows 1, 2 and 3 with a second's wait after the first two, so
    // the search lasts about two seconds.
    if (m_SearchingTime >= 3) break;
    co_await Seconds(1.f);
  }
  SetActive(m_SearchingText, false);
  if (m_RPSLayoutElement) m_RPSLayoutElement->SetIgnored(false);
  if (m_CanvasGroupRPS) m_CanvasGroupRPS->Show();
  const auto found = parameters.TryGet<std::shared_ptr<PvPMatch>>(0);
  if (!found) {
    // The match may be stored under either pointer type, so the derived one is tried when the base
    // isn't found.
    if (const auto qz = parameters.TryGet<std::shared_ptr<QZPvPMatch>>(0)) pendingMatch = *qz;
  } else {
    pendingMatch = *found;
  }
  // The reveal follows the half-second shrink; without the object to shrink it runs at once, so
  // the chain isn't broken.
  if (m_FakeSearchingOpponent)
    tween::Scale(m_FakeSearchingOpponent, Vec3(0.f), 0.5f).Ease(Ease::OutFlash).OnComplete(this, [this] {
      RevealOpponent();
    });
  else
    RevealOpponent();
}

void QZPvPPreparingMatchUI::RevealOpponent() {
  CalCompareInfo(false);
  SetActive(m_FakeSearchingName, false);
  SetActive(m_OpponentName, true);
  // Same rule for the mask: the next step comes after the tween, or directly where there is none.
  if (m_RectRobotMaskOpponent)
    tween::Scale(m_RectRobotMaskOpponent, Vec3(1.f), 0.5f).Ease(Ease::OutFlash).OnComplete(this, [this] {
      OpponentShown();
    });
  else
    OpponentShown();
}

void QZPvPPreparingMatchUI::OpponentShown() {
  // From here until one frame after the match starts, a pause is reported as quitting.
  _isMatching = true;
  if (opponentInfoUI && infoOfOpponent && infoOfOpponent->value())
    opponentInfoUI->SetPersonalInfo(infoOfOpponent->value()->personalInfo);
  SetActive(m_FlagOpponent, true);
  Start(PrepareMatch_CR(pendingMatch));
}

void QZPvPPreparingMatchUI::UpdateView() {
  if (modelRendererSpawner) {
    // The image holds the spawned texture until PrepareMatch_CR releases it.
    if (playerRobotImage) playerRobotImage->SetTexture(modelRendererSpawner->SpawnPlayerModelRenderer());
    if (opponentRobotImage && infoOfOpponent)
      opponentRobotImage->SetTexture(modelRendererSpawner->SpawnOpponentModelRenderer(infoOfOpponent));
  }
  const Ref<PvPArenaSO> arena = chosenArenaVariable ? chosenArenaVariable->value() : nullptr;
  if (matchRewardLabel && arena) {
    const auto coins = arena->CurrencyReward(CurrencyType::Standard);
    // An arena without a standard-currency reward shows 0; without an arena the label isn't
    // touched.
    matchRewardLabel->SetText(ToRoundedText(coins ? coins->amount : 0));
  }
  const auto c = RobotComparison::Of(infoOfPlayer, infoOfOpponent);
  ShowStat({playerHP_Label, higherPlayerHP_Label, opponentHP_Label, higherOpponentHP_Label}, c.hP, c.hO);
  ShowStat({playerATK_Label, higherPlayerATK_Label, opponentATK_Label, higherOpponentATK_Label}, c.aP, c.aO);
}

// Works in two stages: true shrinks the opponent texts out of sight and returns, false ends the
// loading effects, grows the texts back and sets the arrows from the comparison.
void QZPvPPreparingMatchUI::CalCompareInfo(bool isOnlyPlayer) {
  if (isOnlyPlayer) {
    for (const Ref<SceneObject>& text : m_OpponentInfoTexts) ScaleNow(text, 0.f);
    return;
  }
  SetActive(m_LoadingHPEffect, false);
  SetActive(m_LoadingATKEffect, false);
  for (const Ref<SceneObject>& text : m_OpponentInfoTexts)
    if (text) tween::Scale(text, Vec3(1.f), 0.75f).Ease(Ease::OutBack);
  const auto c = RobotComparison::Of(infoOfPlayer, infoOfOpponent);
  ShowStatArrow(m_ArrowLeftHP, m_ArrowRightHP, c.hP, c.hO);
  ShowStatArrow(m_ArrowLeftATK, m_ArrowRightATK, c.aP, c.aO);
}

Routine QZPvPPreparingMatchUI::PrepareMatch_CR(std::shared_ptr<PvPMatch> match) {
  // Written before the label is shown, so that no older text flashes up.
  timerLabel->SetText(MatchStartsIn(matchStartInOriginText, matchmakingSO->preparingMatchDuration()));
  SetActive(timerLabel, true);
  co_await CountdownToStartGame_CR();
  if (const Ref<QZPvPMatchManager> manager = ObjectFindCache<QZPvPMatchManager>::Get()) manager->StartMatch(match);
  // Cuts the cameras off from their textures at once, which lets the pictures go before the rigs'
  // 2 seconds are over.
  if (modelRendererSpawner) modelRendererSpawner->DestroyAllInstances(2.f);
  co_await NextFrame();
  _isMatching = false;
  co_await Seconds(0.5f);
  QZModelRendererSpawner::ReleasePicture(playerRobotImage);
  QZModelRendererSpawner::ReleasePicture(opponentRobotImage);
}

Routine QZPvPPreparingMatchUI::CountdownToStartGame_CR() {
  // Runs down to 0 inclusive: a duration of 3 shows 3, 2, 1 and 0 and takes four seconds.
  for (int d = matchmakingSO->preparingMatchDuration(); d >= 0; --d) {
    ShowMatchStartSecond(*timerLabel, matchStartInOriginText, d);
    co_await Seconds(1.f);
  }
}

}  // namespace qz
