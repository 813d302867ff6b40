/*
 * Gathers the robots of a team fight as their models spawn and, when the match completes, turns
 * their kills, assists and deaths into analytics events, an end screen and a paid prize. The first
 * completed final round fixes the result and starts a delayed show, which fills rows, header and
 * footer in that order; the footer also pays. Continue leaves the match after a defeat or opens
 * the box after a victory, and the end of unpacking then leaves it. Team 1 is the blue side
 * throughout, the one searched for the local player.
 */
#include "game/match/board/kda_ui_board.h"

#include "engine/core/strings.h"
#include "engine/render/texture/sprite.h"
#include "engine/text/locale/localization.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/shine_effect.h"
#include "engine/ui/ui_group.h"
#include "game/analytics/analytics_events.h"
#include "game/economy/currency_manager.h"
#include "game/economy/resource_location.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/number_helpers.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/localization_helper.h"
#include "game/framework/motion/vorovi.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/items/modules/reward_modules.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/match/board/kda_ui_row.h"
#include "game/match/match_events.h"
#include "game/match/record/qz_pvp_match.h"
#include "game/match/record/qz_pvp_state_game_controller.h"
#include "game/packs/model/gacha_pack.h"
#include "game/packs/model/gacha_packs_collection.h"
#include "game/packs/model/qz_scripted_gacha_packs.h"
#include "game/packs/packs_events.h"
#include "game/progression/identity/personal_info.h"
#include "game/progression/trophy_road/arena_variables.h"
#include "game/robot/qz_robot.h"
#include "game/robot/robot_events.h"
#include "game/tutorial/shooter/bc_ftue_so.h"

namespace qz {

ENGINE_DESCRIBE(KDAUIBoard) {
  REQUIRED(m_CanvasGroupVisibility);
  FIELD(m_VORoviSequence);
  FIELD(m_ContinueBtnEZ);
  FIELD(m_TitleWin);
  FIELD(m_TitleLose);
  REQUIRED(m_StatsTitleText);
  FIELD(m_LevelScoreText);
  FIELD(m_TileBannerImage);
  FIELD(m_TeamAKDARows);
  FIELD(m_TeamBKDARows);
  FIELD(m_RewardBoxGroupVisibility);
  REQUIRED(m_ContinueButton);
  FIELD(m_BoxRewardImage);
  FIELD(m_CoinAmountText);
  FIELD(m_TrophyAmountText);
  FIELD(m_PlaceText);
  FIELD(m_PoolPlacesText);
  FIELD(m_WinBannerColor);
  FIELD(m_LoseBannerColor);
  FIELD(m_NoBoxSprite);
  FIELD(m_CurrentHighestArenaVariable);
  FIELD(m_SaveArena);
  FIELD(m_TeamDeathmatchPPref);
  FIELD(m_BCFTUESO);
  ACTION(ContinueButton);
}

void KDAUIBoard::OnCreate() {
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnMatchStarted, this, &KDAUIBoard::OnMatchStarted);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this, &KDAUIBoard::OnFinalRoundCompleted);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnLeaveInMiddleOfMatch, this, &KDAUIBoard::OnLeaveInMiddleOfMatch);
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnModelSpawned, this, &KDAUIBoard::BotModelSpawned);
  GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackStart, this, &KDAUIBoard::OnUnpackStart);
  GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackDone, this, &KDAUIBoard::OnUnpackDone);
  m_ContinueButton->onClick.Add(this, &KDAUIBoard::ContinueButton);
}

void KDAUIBoard::OnDestroy() {
  // This list mirrors the codes registered in OnCreate; a code added there must be added here too,
  // or its handler would outlive the board.
  for (EnumValue code :
       {EnumValue(QZPvPEventCode::OnMatchStarted), EnumValue(QZPvPEventCode::OnFinalRoundCompleted),
        EnumValue(QZPvPEventCode::OnLeaveInMiddleOfMatch), EnumValue(RobotStatusEventCode::OnModelSpawned),
        EnumValue(UnpackEventCode::OnUnpackStart), EnumValue(UnpackEventCode::OnUnpackDone)}) {
    GameEventHandler::RemoveActionEvent(code, this);
  }
}

// Returns null when no variable is assigned, so callers have to check.
Ref<PvPArenaSO> KDAUIBoard::Arena() const {
  return m_CurrentHighestArenaVariable ? m_CurrentHighestArenaVariable->value() : nullptr;
}

// Only the reported number is capped: the 150th match is reported as 100 while the stored counter
// goes on. Without a counter it is 1.
int KDAUIBoard::MatchCount() const { return m_TeamDeathmatchPPref ? std::min(m_TeamDeathmatchPPref->value(), 100) : 1; }

// A whole percentage, rounded down: 7 blue and 3 red kills give 233, and 0 against 5 gives 20. The
// lower bound of 1 also keeps the division away from zero.
int KDAUIBoard::KillRatio(int blueKills, int redKills) { return std::max(blueKills, 1) * 100 / std::max(redKills, 1); }

void KDAUIBoard::OnMatchStarted() {
  if (m_TeamDeathmatchPPref) {
    // Counted up first and overwritten with 1 when the arena differs from the saved one, so the
    // first match in a new arena is number 1. Saving the arena's index afterwards lets the next
    // match there count on to 2.
    m_TeamDeathmatchPPref->SetValue(m_TeamDeathmatchPPref->value() + 1);
    const Ref<PvPArenaSO> arena = Arena();
    if (m_SaveArena && arena && m_SaveArena->value() != arena->index()) {
      m_TeamDeathmatchPPref->SetValue(1);  // The count starts again in every new arena.
      m_SaveArena->SetValue(arena->index());
    }
  }
  // Read after the counter has moved, so the start event carries this match's own number.
  const int count = MatchCount();
  GameEventHandler::Invoke(BCDesignEvent::TeamDeathMatchStats, std::string("Start"), 0, 0, 0, 0, 0, 0, count);
  GameEventHandler::Invoke(BCProgressionEvent::TeamDeathmatch, std::string("Start"), count, 0);
}

void KDAUIBoard::BotModelSpawned(const EventParams& parameters) {
  const Ref<QZRobot> robot = parameters.Find<QZRobot>(0);
  // A robot whose model spawns again is kept once; a second entry would double its kills and give
  // it two rows.
  if (robot && std::ranges::find(m_AllRobots, robot) == m_AllRobots.end()) m_AllRobots.push_back(robot);
}

namespace {

// The robot must not be null. One without personal info counts as not local.
bool IsLocal(const Ref<QZRobot>& robot) {
  const auto info = robot->PersonalInfo();
  return info && info->isLocal();
}

}  // namespace

void KDAUIBoard::OnFinalRoundCompleted(const EventParams& parameters) {
  const auto found = parameters.TryGet<std::shared_ptr<QZPvPMatch>>(0);
  // Events without a match, matches that cannot complete yet and repeats after the first accepted
  // one all stop here.
  if (!found || !*found || !(*found)->isAbleToComplete() || m_Shown) return;
  const std::shared_ptr<QZPvPMatch> match = *found;
  m_Shown = true;
  // A surrender overrules the match's own verdict. It counts only if OnLeaveInMiddleOfMatch has
  // run before this event arrives.
  m_IsVictory = match->isVictory() && !m_IsSurrender;
  // The routine waits a second before it touches the board, so the totals below are counted and
  // reported first.
  Start(DelayShowInfoGameOver(match));

  int redKills = 0, blueKills = 0, blueAssists = 0, blueDeaths = 0;
  int localKills = 0, localAssists = 0, localDeaths = 0;
  bool localFound = false;
  for (const Ref<QZRobot>& robot : m_AllRobots) {
    if (!robot || !robot->GetPlayerKDA()) continue;
    const PlayerKDA& kda = *robot->GetPlayerKDA();
    // Every team other than 1 is added to red, of which only the kills are reported.
    if (robot->TeamId() != 1) {
      redKills += kda.Kills;
      continue;
    }
    blueKills += kda.Kills;
    blueAssists += kda.Assists;
    blueDeaths += kda.Deaths;
    // Only the first local robot on team 1 supplies the personal figures; they stay 0 if there is
    // none.
    if (!localFound && IsLocal(robot)) {
      localFound = true;
      localKills = kda.Kills;
      localAssists = kda.Assists;
      localDeaths = kda.Deaths;
    }
  }
  const int count = MatchCount();
  const int ratio = KillRatio(blueKills, redKills);
  const std::string status = m_IsVictory ? "Complete" : "Fail";
  // A surrender replaces the match statistics with an event of its own. The progression event
  // below goes out in both cases, with "Fail" after a surrender because that is never a victory.
  if (m_IsSurrender) {
    GameEventHandler::Invoke(BCDesignEvent::TeamDeathMatchStatsSurrender, count, ratio);
  } else {
    GameEventHandler::Invoke(BCDesignEvent::TeamDeathMatchStats, status, localKills, blueKills, localAssists,
                             blueAssists, localDeaths, blueDeaths, count);
  }
  GameEventHandler::Invoke(BCProgressionEvent::TeamDeathmatch, status, count, ratio);
}

Routine KDAUIBoard::DelayShowInfoGameOver(std::shared_ptr<QZPvPMatch> match) {
  co_await Seconds(1.f);
  m_CanvasGroupVisibility->Show();
  // A thumb still busy with the fight must not press continue on a board that is only fading in.
  if (const Ref<UiGroup>& group = m_CanvasGroupVisibility->canvasGroup()) group->SetInteractable(false);
  m_CanvasGroupVisibility->GetOnEndShowEvent().Subscribe(this, &KDAUIBoard::OnBoardShown);
  InitData(match);
}

void KDAUIBoard::OnBoardShown() {
  // Unsubscribing here ties the handler to a single show; the board takes input again only once
  // the fade has ended.
  m_CanvasGroupVisibility->GetOnEndShowEvent().Unsubscribe(this, &KDAUIBoard::OnBoardShown);
  if (const Ref<UiGroup>& group = m_CanvasGroupVisibility->canvasGroup()) group->SetInteractable(true);
}

void KDAUIBoard::InitData(const std::shared_ptr<QZPvPMatch>& match) {
  m_Match = match;
  // Rewound before the fill and played after it, so the animation runs over finished content.
  if (m_VORoviSequence) m_VORoviSequence->SetToStart();
  UpdateBody(match);
  if (m_VORoviSequence) m_VORoviSequence->Play();
}

void KDAUIBoard::UpdateBody(const std::shared_ptr<QZPvPMatch>& match) {
  std::vector<Ref<QZRobot>> blue, red;
  for (const Ref<QZRobot>& robot : m_AllRobots) {
    // Null robots are dropped here, which lets the code below dereference every entry of both
    // lists.
    if (robot) (robot->TeamId() == 1 ? blue : red).push_back(robot);
  }
  // The higher KDA comes first, and a robot without a record counts as 0. The stable sort keeps
  // robots with equal values in the order in which they spawned.
  const auto byKda = [](const Ref<QZRobot>& a, const Ref<QZRobot>& b) {
    const float ka = a->GetPlayerKDA() ? a->GetPlayerKDA()->GetKDA() : 0.f;
    const float kb = b->GetPlayerKDA() ? b->GetPlayerKDA()->GetKDA() : 0.f;
    return ka > kb;
  };
  std::ranges::stable_sort(blue, byKda);
  std::ranges::stable_sort(red, byKda);
  // Stops at the shorter list: with five robots and four rows the lowest robot gets no row, and
  // with fewer robots the spare rows are left untouched. Sibling order follows the ranking.
  const auto fill = [&](const std::vector<Ref<KDAUIRow>>& rows, const std::vector<Ref<QZRobot>>& robots) {
    for (size_t i = 0; i < std::min(rows.size(), robots.size()); ++i) {
      rows[i]->Init(robots[i], match);
      rows[i]->object()->SetSiblingIndex(static_cast<int>(i));
    }
  };
  fill(m_TeamAKDARows, blue);
  fill(m_TeamBKDARows, red);
  // Sums over the whole team, so robots that found no row still count towards the score.
  const auto kills = [](const std::vector<Ref<QZRobot>>& robots) {
    int sum = 0;
    for (const Ref<QZRobot>& robot : robots) sum += robot->GetPlayerKDA() ? robot->GetPlayerKDA()->Kills : 0;
    return sum;
  };
  UpdateHeader(kills(blue), kills(red));
  int rank = 0;
  for (size_t i = 0; i < blue.size(); ++i) {
    if (IsLocal(blue[i])) {
      rank = static_cast<int>(i) + 1;
      break;
    }
  }
  if (m_RewardBoxGroupVisibility) m_RewardBoxGroupVisibility->Show();
  UpdateFooter(rank);
}

void KDAUIBoard::UpdateHeader(int blueKills, int redKills) {
  if (m_TitleWin) m_TitleWin->SetActive(m_IsVictory);
  if (m_TitleLose) m_TitleLose->SetActive(!m_IsVictory);
  if (m_TileBannerImage) m_TileBannerImage->SetColor(m_IsVictory ? m_WinBannerColor : m_LoseBannerColor);
  // Each score is padded to two digits: 7 against 12 reads "07 - 12".
  m_StatsTitleText->SetText(fmt::format("{:02} - {:02}", blueKills, redKills));
  // Kills level are the player's team's victory by the kill rule; the board says so, as a duel's notice does.
  if (m_LevelScoreText) m_LevelScoreText->object()->SetActive(m_IsVictory && blueKills == redKills);
}

Ref<GachaPack> KDAUIBoard::GetRandomGachaPack(const Ref<PvPArenaSO>& arena) {
  // The first call decides for good. A flag of its own is needed because null is a valid outcome,
  // and testing the cached pack alone would search again after it.
  if (m_PackChosen) return m_CachedGachaPack;
  m_PackChosen = true;
  const Ref<QZPvPArenaSO> qzArena = arena.As<QZPvPArenaSO>();
  if (!qzArena) return nullptr;
  // A script with packs left takes precedence over the random collection. It is only marked for
  // advancing here; the move itself waits for the payment.
  if (const Ref<QZScriptedGachaPacks> scripted = qzArena->ScriptedGachaBoxes(); scripted && scripted->isRemainPack()) {
    m_CachedGachaPack = scripted->currentManualGachaPack();
    m_AdvanceScript = true;
  } else if (const auto module = qzArena->GetReward<RandomGachaPackRewardModule>();
             module && module->gachaPackCollection()) {
    m_CachedGachaPack = module->gachaPackCollection()->GetRandom();
  }
  return m_CachedGachaPack;
}

void KDAUIBoard::UpdateFooter(int) {
  const Ref<PvPArenaSO> arena = Arena();
  // The match's result decides every prize; the board shows it and has it paid.
  m_Result = MatchResult::OfBattle(arena, m_Match ? m_Match->arenaSO() : nullptr, m_IsVictory, m_AllRobots);
  if (m_IsVictory) {
    // The pack is chosen in the first part of the condition, so it is drawn and cached even when
    // no image is assigned.
    if (const Ref<GachaPack> pack = GetRandomGachaPack(arena); pack && m_BoxRewardImage) {
      Ref<Sprite> thumbnail = pack->GetThumbnailImage();
      // A manual pack without a thumbnail of its own borrows that of the pack it simulates.
      if (const Ref<QZManualGachaPack> manual = pack.As<QZManualGachaPack>();
          !thumbnail && manual && manual->simulationFromGachaPack) {
        thumbnail = manual->simulationFromGachaPack->GetThumbnailImage();
      }
      m_BoxRewardImage->SetSprite(thumbnail);
    }
    // Has to follow the choice above, which fills the cache, and come before Pay, so that the
    // claim includes the box.
    m_Result.box = m_CachedGachaPack;
    if (m_TrophyAmountText && arena && arena->CurrencyReward(CurrencyType::Medal))
      m_TrophyAmountText->SetText(fmt::format("+{}", static_cast<int>(m_Result.medals)));
    ShowBattlePrize();
  } else {
    if (m_BoxRewardImage) {
      m_BoxRewardImage->SetSprite(m_NoBoxSprite);
      if (const Ref<ShineEffect> shine = m_BoxRewardImage->object()->Get<ShineEffect>()) shine->SetEnabled(false);
    }
    // A loss is held as a negative number, so it is negated before the minus is written: -15 reads
    // "-15", not "--15". With no loss the text stays as it was.
    if (m_TrophyAmountText && m_Result.medals < 0)
      m_TrophyAmountText->SetText(fmt::format("-{}", static_cast<int>(-m_Result.medals)));
    if (m_CoinAmountText) m_CoinAmountText->SetText("+0");
  }
  // The script's place moves on in the same claim as the prize, so a box is neither lost nor given twice.
  const Ref<QZPvPArenaSO> qzArena = arena.As<QZPvPArenaSO>();
  // Null unless the pack came from the script, in which case the callback below moves it on; after
  // a random pack the callback does nothing.
  const Ref<QZScriptedGachaPacks> scripted = m_AdvanceScript && qzArena ? qzArena->ScriptedGachaBoxes() : nullptr;
  m_Result.Pay([scripted] {
    if (scripted) scripted->Next();
  });
  Start(PlayResultSounds(m_IsVictory));
}

void KDAUIBoard::ShowBattlePrize() {
  if (m_CoinAmountText) m_CoinAmountText->SetText(fmt::format("+{}", static_cast<int>(m_Result.coins)));
  if (m_PlaceText) {
    // The place tells why the prize is what it is.
    const std::string place = fmt::format("{}", m_Result.rank);
    m_PlaceText->SetText(
        ReplaceAll(LocalizationHelper::TranslateTerm(LocalizationTerm::PvP_GameOverUI_Top), "{[Rank]}", place));
    m_PlaceText->object()->SetActive(true);
  }
  if (!m_PoolPlacesText) return;
  // A victory placed below the paid places wins no coins: the board says why, in the pool's own terms.
  const Ref<QZPvPArenaSO> pool = m_Match ? m_Match->arenaSO().As<QZPvPArenaSO>() : nullptr;
  const int paid = pool ? static_cast<int>(pool->PricePoolDistribute().size()) : 0;
  // With three paid places, rank 3 is paid and rank 4 is not. Without a pool the number of paid
  // places is 0, and the note stays hidden at any rank.
  const bool unpaid = paid > 0 && m_Result.rank > paid;
  if (unpaid)
    m_PoolPlacesText->SetText(Localization::Translate("Match_PoolPlaces", {{"Places", fmt::format("{}", paid)}}));
  m_PoolPlacesText->object()->SetActive(unpaid);
}

Routine KDAUIBoard::PlayResultSounds(bool victory) {
  co_await Seconds(0.5f);
  // Looked up after the wait, so the manager is the one present when the sounds are due.
  const Ref<SoundManager> sounds = SoundManager::Instance();
  if (!sounds) co_return;
  if (victory) {
    sounds->PlaySFX(QZSFX::UIWinner, 1.f);
    sounds->PlaySFX(QZSFX::UIWinFlameThrower, 1.f);
  } else {
    sounds->PlaySFX(QZSFX::UIYouLose, 1.f);
  }
}

void KDAUIBoard::ContinueButton() {
  // Disabled before anything else, so a second tap can neither leave twice nor open the box again.
  m_ContinueButton->SetInteractable(false);
  if (!m_IsVictory) {
    LeaveMatch();
    return;
  }
  if (m_ContinueBtnEZ) m_ContinueBtnEZ->InversePlay();
  // When a box does open, the match is not left here but in OnUnpackDone.
  if (!m_Result.OpenBox()) {
    LeaveMatch();  // A victory without a pack has nothing to open: it leaves at once.
  }
}

void KDAUIBoard::LeaveMatch() {
  // Without a registered state controller this does nothing.
  if (const Ref<QZPvPStateGameController> loop = ObjectFindCache<QZPvPStateGameController>::Get()) loop->LeaveGame();
}

void KDAUIBoard::OnUnpackDone() {
  // An unpacking that ends before this board has taken a result must not make the player leave the
  // match.
  if (!m_Shown) return;
  LeaveMatch();
  if (!m_BCFTUESO) return;
  // Each flag is written only while it is still false, so later unpackings leave it alone. The
  // second one also needs FTUEOpenInfoPopup to be true, and both can be set in the same call.
  if (m_BCFTUESO->FTUEStartFirstMatch && !m_BCFTUESO->FTUEStartFirstMatch->value()) {
    m_BCFTUESO->FTUEStartFirstMatch->SetValue(true);
  }
  if (m_BCFTUESO->FTUEOpenInfoPopup && m_BCFTUESO->FTUEOpenInfoPopup->value() && m_BCFTUESO->FTUEStart2ndMatch &&
      !m_BCFTUESO->FTUEStart2ndMatch->value()) {
    m_BCFTUESO->FTUEStart2ndMatch->SetValue(true);
  }
}

}  // namespace qz
