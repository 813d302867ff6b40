/*
 * Drives the end screen from the last round to leaving the match. OnFinalRoundCompleted takes the
 * match and, depending on its mode, opens the banner and the board, directly or through the
 * character room. Show then works out the result, has it paid and fills `showing`, the record that
 * Reveal, AfterBoardAnimation and OnBoxRevealEnded read later, so it has to run before them.
 * Payment is requested before anything is revealed; the counting labels and the box strip merely
 * present it. Finish closes the match and the screen once the player continues.
 */
#include "game/match/gameover/qz_pvp_game_over_ui.h"
#include "game/shop/piggy/piggy_bank_manager.h"

#include <cmath>

#include "engine/camera/camera_director.h"
#include "engine/render/texture/sprite.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_item.h"
#include "engine/ui/ui_group.h"
#include "game/analytics/analytics_events.h"
#include "game/boss/battle_bet/battle_bet_arena_variable.h"
#include "game/economy/currency_manager.h"
#include "game/economy/currency_so.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/number_helpers.h"
#include "game/foundation/helpers/scene/component_helper.h"
#include "game/foundation/helpers/ui/text_helpers.h"
#include "game/foundation/variables/basic_variables.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/localization_helper.h"
#include "game/framework/motion/vorovi.h"
#include "game/framework/motion/vorovi_graphics.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/garage/pilots/character_room_pvp.h"
#include "game/home/mode_variable.h"
#include "game/items/modules/reward_modules.h"
#include "game/items/requirements.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/match/gameover/multiplier_rewards_data_so.h"
#include "game/match/gameover/pvp_game_over_config_so.h"
#include "game/match/gameover/qz_multiply_reward_arc.h"
#include "game/match/gameover/qz_pvp_earn_box_progress_ui.h"
#include "game/match/match_events.h"
#include "game/match/record/qz_pvp_match.h"
#include "game/match/record/qz_pvp_match_manager.h"
#include "game/match/record/qz_pvp_state_game_controller.h"
#include "game/packs/dock/pack_dock_manager.h"
#include "game/packs/model/gacha_pack.h"
#include "game/packs/model/gacha_packs_collection.h"
#include "game/packs/model/qz_scripted_gacha_packs.h"
#include "game/progression/progression_events.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/cameras/camera_shake.h"
#include "game/robot/qz_robot.h"
#include "game/shop/ads/rv_button_behavior.h"

namespace qz {

// References marked REQUIRED are used without a null test in this class. The FIELD ones may be
// missing: they are tested first or handed to helpers such as SetActive and CountTo.
ENGINE_DESCRIBE(QZPvPGameOverUI) {
  FIELD(m_DelayTimeWhenTimesUp);
  FIELD(m_PVPGameOverConfigSO);
  REQUIRED(m_MultiplierRewardsDataSO);
  REQUIRED(cumulatedWinMatch);
  REQUIRED(numberOfWinToGrantReward);
  FIELD(activeBoxSlotTheFirstTime);
  FIELD(_ultimatePackCumulatedWinMatchThisSection);
  REQUIRED(_currentChosenModeVariable);
  FIELD(m_BattleBetArenaVariable);
  FIELD(m_GetBackResourceProvider);
  FIELD(FTUE_GachaPack);
  FIELD(m_WinTrophyRewardTextColor);
  FIELD(m_LoseTrophyRewardTextColor);
  FIELD(multiplierTextColorEasy);
  FIELD(multiplierTextColorMedium);
  FIELD(multiplierTextColorHard);
  FIELD(m_BannerImage);
  FIELD(m_WinBannerSprite);
  FIELD(m_LoseBannerSprite);
  FIELD(m_WinBannerColor);
  FIELD(m_LoseBannerColor);
  FIELD(m_BannerTitleText);
  FIELD(m_OutlineBannerTitleText);
  FIELD(_winVFX);
  FIELD(m_WinStreakBanner);
  REQUIRED(m_ContinueButton);
  FIELD(m_ContinueButtonText);
  FIELD(multiplyRVButton);
  FIELD(multiplyRewardArc);
  FIELD(multiplyRewardTxtList);
  FIELD(m_MultiplierRewardsText);
  FIELD(m_MultiplierText);
  FIELD(m_BattleEntryFeeGetBackGroup);
  FIELD(m_BattleEntryFeeGetBackButton);
  FIELD(m_BattleEntryFeeLabel);
  FIELD(m_LoseBattleEntryFeeButton);
  FIELD(m_WinPrizeText);
  FIELD(m_WinMedalText);
  FIELD(m_LoseMedalText);
  FIELD(m_LosePrizeText);
  FIELD(m_WinMedalMinus);
  FIELD(m_LosePrizePlus);
  FIELD(m_LoseMedalPlus);
  FIELD(m_TrophyRewardText);
  FIELD(m_HeadeVORoviSequence);
  FIELD(showUIAnimSequence);
  FIELD(multiplyRewardAnimSequence);
  FIELD(showContinueBtnAnim);
  FIELD(m_BackGroundCanvasGroupVisibility);
  FIELD(m_MainCanvasGroupVisibility);
  FIELD(m_CanvasGroupVisibilityMultiply);
  FIELD(m_CanvasGroupVisibilitySkipAddGroup);
  FIELD(m_RewardBoxWin);
  FIELD(m_RewardBoxLose);
  FIELD(titleYourNextBox);
  FIELD(titleYourGotABox);
  FIELD(boxUnlockVoRovi);
  FIELD(progressBarBox);
  FIELD(earnBoxProgressUI);
  REQUIRED(m_UIVisibilityController);
  ACTION(OnContinueBtnClicked);
  ACTION(OnLoseEntryFeeButtonClicked);
  ACTION(OnMultiplyRVStartWatchAds);
  ACTION(OnStartAnimBoxProgress);
  ACTION(OnEndAnimBoxProgress);
  ACTION(OnOpenNowClicked);
  ACTION(ShowHeader);
}

namespace {

// Null without a manager, and also when the current match is not a QZPvPMatch, since the cast then
// fails. Callers have to test the result.
std::shared_ptr<QZPvPMatch> CurrentMatchOfPlayer() {
  const Ref<QZPvPMatchManager> manager = ObjectFindCache<QZPvPMatchManager>::Get();
  return manager ? std::dynamic_pointer_cast<QZPvPMatch>(manager->GetCurrentMatchOfPlayer()) : nullptr;
}

}  // namespace

// Wires the parts that stay connected for the life of the screen. OnBoxRevealEnded is not among
// them: AfterBoardAnimation adds it for a single box animation.
void QZPvPGameOverUI::OnCreate() {
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this,
                                   &QZPvPGameOverUI::OnFinalRoundCompleted);
  m_ContinueButton->onClick.Add(this, &QZPvPGameOverUI::OnContinueBtnClicked);
  if (m_LoseBattleEntryFeeButton)
    m_LoseBattleEntryFeeButton->onClick.Add(this, &QZPvPGameOverUI::OnLoseEntryFeeButtonClicked);
  if (multiplyRVButton) {
    multiplyRVButton->OnStartWatchAds.Add(this, &QZPvPGameOverUI::OnMultiplyRVStartWatchAds);
    multiplyRVButton->OnRewardGranted.Add(this, &QZPvPGameOverUI::OnMultiplyRVRewardGranted);
  }
  if (m_BattleEntryFeeGetBackButton)
    m_BattleEntryFeeGetBackButton->OnRewardGranted.Add(this, &QZPvPGameOverUI::OnBattleEnterFeeGetBackRVRewardGranted);
  if (multiplyRewardArc) multiplyRewardArc->OnChangeMultiplier = [this](float value) { OnChangeMultiplier(value); };
  if (earnBoxProgressUI) {
    earnBoxProgressUI->OnStartAnimBox.Add(this, &QZPvPGameOverUI::OnStartAnimBoxProgress);
    earnBoxProgressUI->OnEndAnimBox.Add(this, &QZPvPGameOverUI::OnEndAnimBoxProgress);
    // A box opened at once leaves the script's place and takes its choices with it.
    earnBoxProgressUI->OnEndUnbox = [this] {
      OnOpenNowClicked();
      earnBoxProgressUI->HideOpenNowChoices();
    };
  }
}

// The event handler is global and would go on calling this object after its end if the
// registration stayed.
void QZPvPGameOverUI::OnDestroy() {
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this,
                                      &QZPvPGameOverUI::OnFinalRoundCompleted);
}

// Asks the mode chosen by the player, kept in a shared variable; `showing.mode` comes from the
// match itself.
bool QZPvPGameOverUI::IsChosenMode(Mode mode) const { return _currentChosenModeVariable->value() == mode; }

std::string QZPvPGameOverUI::GetItemId() const { return "A"; }

// --- End of the player's match --------------------------------------------------------------------------------

void QZPvPGameOverUI::OnFinalRoundCompleted(const EventParams& parameters) {
  const std::shared_ptr<QZPvPMatch> match = QZPvPMatch::In(parameters);
  // The screen opens once: a repeated event is ignored, and so is one whose match is not yet able
  // to complete. The flag is set before any other work.
  if (!match || !match->isAbleToComplete() || m_Shown) return;
  m_Shown = true;
  m_Match = match;
  m_ArenaSO = match->arenaSO();
  m_IsVictory = match->isVictory();
  if (const Ref<CameraShake> shake = FindInScenes<CameraShake>()) {
    // The shake takes the chassis of the first two robots, so it is skipped unless both are there.
    const auto& robots = QZRobot::allFightingRobots();
    if (robots.size() >= 2 && robots[0] && robots[1])
      shake->ShakeCameraIgnoreCondition(
          EventParams::Of(robots[0]->ChassisInstance(), robots[1]->ChassisInstance(), 5.f, true));
  }
  PlaySound(m_IsVictory ? EnumValue(QZSFX::UIWinGuitar) : EnumValue(QZSFX::UILoseGuitar));
  // Boss fights open banner and board together and battles open the board alone. Duels go through
  // WaitForPilots, which leaves the moment for both to the character room.
  switch (match->mode()) {
    case Mode::Boss:
      ShowResultHeader();
      StartBoard();
      break;
    case Mode::Battle:
      StartBoard();
      break;
    case Mode::Normal:
      if (FindInScenes<CharacterRoomPVP>()) Start(WaitForPilots());
      break;
  }
}

// Waits for the sum of three configured times, for example 1 + 2 + 0.5 = 3.5 seconds, or not at
// all without a config. The room is looked up again after the wait, as it may have gone in the
// meantime.
Routine QZPvPGameOverUI::WaitForPilots() {
  const float wait = m_PVPGameOverConfigSO
                         ? m_PVPGameOverConfigSO->TimeEndWaitWinCamera + m_PVPGameOverConfigSO->TimeMoveWinCamDuration +
                               m_PVPGameOverConfigSO->TimeWaitCharacter
                         : 0.f;
  co_await Seconds(wait);
  const Ref<CharacterRoomPVP> room = FindInScenes<CharacterRoomPVP>();
  if (!room) co_return;
  // The room's final view of the pilots begins now; the banner comes with it.
  room->OnFinalMatchViewCharacter.Add(this, &QZPvPGameOverUI::ShowResultHeader);
  // The board is handed over as a callback for the room to run. The banner's listener is added
  // first, so it is in place for whatever this event sets off.
  room->OnStartCameraFinalMatch.Raise(std::function<void()>([this] { StartBoard(); }));
}

// Shows the banner ahead of the board: the main group appears while the background stays hidden
// until Reveal. The sequence of the board is put back to its start here, so that Reveal can play
// it from the beginning.
void QZPvPGameOverUI::ShowResultHeader() {
  if (m_MainCanvasGroupVisibility) m_MainCanvasGroupVisibility->Show();
  if (m_BackGroundCanvasGroupVisibility) m_BackGroundCanvasGroupVisibility->Hide();
  if (showUIAnimSequence) showUIAnimSequence->SetToStart();
  if (m_HeadeVORoviSequence) m_HeadeVORoviSequence->Play();
  if (m_BannerImage) {
    const Ref<Sprite> sprite = m_IsVictory ? m_WinBannerSprite : m_LoseBannerSprite;
    if (sprite) m_BannerImage->SetSprite(sprite);
    m_BannerImage->SetColor(m_IsVictory ? m_WinBannerColor : m_LoseBannerColor);
  }
  if (m_IsVictory) SetActive(_winVFX, true);
  Start(PlayHeaderSounds(m_IsVictory));
  std::string title;
  if (m_Match && m_Match->mode() == Mode::Battle) {
    title = LocalizationHelper::TranslateTerm(LocalizationTerm::PvP_GameOverUI_Top);
    const std::string rank = fmt::format("{}", m_Match->rankOfMine());
    // The placeholder is 8 characters long, and a title may hold it more than once. The search
    // goes on behind the inserted rank, so new text is not scanned again: "#{[Rank]}" with rank 2
    // becomes "#2".
    for (size_t at = title.find("{[Rank]}"); at != std::string::npos; at = title.find("{[Rank]}", at + rank.size()))
      title.replace(at, 8, rank);
  } else {
    title =
        LocalizationHelper::TranslateTerm(m_IsVictory ? LocalizationTerm::Text_Winner : LocalizationTerm::Text_Lose);
  }
  if (m_BannerTitleText) m_BannerTitleText->SetText(title);
  if (m_OutlineBannerTitleText) m_OutlineBannerTitleText->SetText(title);
}

// Brings in the banner with the winning sprite and effect, without asking for the result. Title,
// banner colour and sounds are left as they are, and the banner's group is made opaque and
// touchable first.
void QZPvPGameOverUI::ShowHeader() {
  if (m_BannerImage) {
    if (const Ref<UiGroup> group = m_BannerImage->object()->Get<UiGroup>()) {
      group->SetAlpha(1.f);
      group->SetInteractable(true);
      group->SetBlocks(true);
    }
  }
  if (m_MainCanvasGroupVisibility) m_MainCanvasGroupVisibility->Show();
  if (m_BackGroundCanvasGroupVisibility) m_BackGroundCanvasGroupVisibility->Hide();
  if (showUIAnimSequence) showUIAnimSequence->SetToStart();
  if (m_HeadeVORoviSequence) m_HeadeVORoviSequence->Play();
  if (m_BannerImage && m_WinBannerSprite) m_BannerImage->SetSprite(m_WinBannerSprite);
  SetActive(_winVFX, true);
}

// Holds the voices back for half a second, behind the guitar that OnFinalRoundCompleted plays at
// once.
Routine QZPvPGameOverUI::PlayHeaderSounds(bool victory) {
  co_await Seconds(0.5f);
  if (victory) {
    PlaySound(QZSFX::UIWinner);
    PlaySound(QZSFX::UIWinFlameThrower);
  } else {
    PlaySound(QZSFX::UIYouLose);
  }
}

// Decides whether the multiplier is offered, then opens the board. Losses, and wins without enough
// trophies, get no offer and leave the counter alone.
void QZPvPGameOverUI::StartBoard() {
  bool offer = false;
  if (m_IsVictory && m_MultiplierRewardsDataSO->IsEnoughTrophy()) {
    offer = m_MultiplierRewardsDataSO->IsAbleToShowMultiplierRewards();
    if (const Ref<PPrefIntVariable> counter = m_MultiplierRewardsDataSO->normalSetCountVar()) {
      const int frequency = m_MultiplierRewardsDataSO->config().m_NormalSetFrequency;
      // The offer was decided above from the old count; this step prepares the next win. With a
      // frequency of 3 the count runs 0, 1, 2, 0. A frequency of 0 just counts up, because a
      // remainder by zero is undefined.
      counter->SetValue(frequency == 0 ? counter->value() + 1 : (counter->value() + 1) % frequency);
    }
  }
  const auto data = m_Match ? m_Match->qzEndgameData() : nullptr;
  Show(m_ArenaSO, m_IsVictory, offer, false, this, data && data->isTimesUp());
}

// --- Show --------------------------------------------------------------------------------------------------------

void QZPvPGameOverUI::Show(Ref<PvPArenaSO> arenaSO, bool isWin, bool isShowMultiplyMoneyBtn, bool isFTUE,
                           const IResourceLocationProvider* resourceLocationProvider, bool isTimesUp) {
  if (m_WinStreakBanner && !m_IsFTUE) m_WinStreakBanner->SetActive(IsChosenMode(Mode::Normal));
  float delay = isTimesUp ? m_DelayTimeWhenTimesUp : 0.f;

  // Starts from an empty record, so nothing from an earlier Show can reach Reveal.
  showing = Showing{};
  showing.match = CurrentMatchOfPlayer();
  if (showing.match) {
    showing.mode = showing.match->mode();
    showing.rankOfMine = showing.match->rankOfMine();
  }
  showing.isWin = isWin;
  showing.isShowMultiplyMoneyBtn = isShowMultiplyMoneyBtn;
  const Ref<PackDockManager> dock = PackDockManager::Instance();
  // Read before the payment below, which may put the new box into the last free slot. Read
  // afterwards, the dock could look full although this box had found its place, and
  // OnBoxRevealEnded would pass on the wrong answer.
  showing.isFullBoxSlot = dock && dock->IsFull();
  const Mode mode = showing.mode;
  const int rank = showing.rankOfMine;

  m_ArenaSO = arenaSO;
  m_IsFTUE = isFTUE;
  m_IsVictory = isWin;
  m_IsShowMultiplyRewards = isShowMultiplyMoneyBtn;
  const Ref<QZPvPArenaSO> arena = arenaSO.As<QZPvPArenaSO>();

  // Boss fights show neither the box panels nor the multiplier groups; the strip itself is
  // switched off further down.
  if (mode == Mode::Boss) {
    SetActive(m_RewardBoxWin, false);
    SetActive(m_RewardBoxLose, false);
    if (m_CanvasGroupVisibilityMultiply) m_CanvasGroupVisibilityMultiply->Hide();
    if (m_CanvasGroupVisibilitySkipAddGroup) m_CanvasGroupVisibilitySkipAddGroup->Hide();
  }

  // The match's result decides every prize; this screen shows it and has it paid.
  showing.result = MatchResult::OfDuel(arenaSO, mode, isWin, rank, QZRobot::allFightingRobots());
  // Keeps the location but replaces the item id. It has to happen before Pay, so that the payment
  // carries it.
  if (isFTUE) showing.result.coinPlace = ResourceLocationProvider(showing.result.coinPlace.GetLocation(), "A1");
  // The result's medals may be negative after a defeat. The labels count upwards from zero, so a
  // change of -8 is shown as 8, and the loss is told by the label used and its colour.
  showing.trophyPrize = std::abs(showing.result.medals);
  showing.moneyBetAmount = showing.result.coins;
  m_moneyEndMatch = showing.moneyBetAmount;
  if (const auto coins = arenaSO ? arenaSO->CurrencyReward(CurrencyType::Standard) : nullptr;
      coins && resourceLocationProvider)
    coins->resourceLocationProvider = ResourceLocationProvider(*resourceLocationProvider);
  // What the result gives besides money, which is paid in the same claim: boxes and the counters towards them.
  std::vector<std::function<void()>> gives;

  if (m_BattleEntryFeeLabel && arena)
    m_BattleEntryFeeLabel->SetText(ToRoundedText(static_cast<int>(RoundHalfEven(arena->BattleRoyaleEntryFee()))));
  // The default for every mode; a lost battle swaps the two below.
  SetActive(m_BattleEntryFeeGetBackGroup, false);
  SetActive(m_ContinueButton, true);

  if (!isFTUE) {
    // Counters and boxes are queued instead of changed here, so that they go through together with
    // the money in Pay.
    if (isWin && _ultimatePackCumulatedWinMatchThisSection)
      gives.push_back(
          [counter = _ultimatePackCumulatedWinMatchThisSection] { counter->SetValue(counter->value() + 1); });
    scriptedGachaPacks = arena ? arena->ScriptedGachaBoxes() : nullptr;
    if (scriptedGachaPacks) scriptedGachaPacks->SetResourceLocationProvider(ResourceLocationProvider(*this));
    if (mode == Mode::Battle) {
      SetActive(m_BattleEntryFeeGetBackGroup, !isWin);
      // After a lost battle the player first decides about the entry fee, so the continue button
      // waits until that is settled.
      SetActive(m_ContinueButton, isWin);
      SetActive(m_RewardBoxWin, rank == 1);
      SetActive(m_RewardBoxLose, rank != 1);
      if (!isWin && m_CanvasGroupVisibilityMultiply) m_CanvasGroupVisibilityMultiply->Hide();
      if (m_CanvasGroupVisibilitySkipAddGroup) m_CanvasGroupVisibilitySkipAddGroup->Hide();
      // Switched off for all ranks and on again below for first place, the one rank that gets a
      // box here.
      SetActive(earnBoxProgressUI, false);
      if (rank == 1) {
        // The same pack goes to the strip and, without a script, to the dock, so the box shown is
        // the box given.
        const Ref<GachaPack> pack = GetRandomGachaPack(arenaSO);
        if (earnBoxProgressUI) earnBoxProgressUI->Setup(0, pack, true, false);
        // A scripted box is granted by the script itself. The dock branch is for random packs, so
        // one win does not give both.
        if (scriptedGachaPacks && scriptedGachaPacks->isRemainPack())
          gives.push_back([scripted = scriptedGachaPacks] { scripted->GrantReward(); });
        else if (dock && pack)
          gives.push_back([dock, pack] { dock->TryToAddPack(pack); });
        SetActive(earnBoxProgressUI, true);
      }
    } else if (mode == Mode::Normal) {
      SetActive(m_RewardBoxWin, true);
      SetActive(m_RewardBoxLose, false);
      if (!isWin && m_CanvasGroupVisibilityMultiply) m_CanvasGroupVisibilityMultiply->Hide();
      if (m_CanvasGroupVisibilitySkipAddGroup) m_CanvasGroupVisibilitySkipAddGroup->Hide();
      const int needed = numberOfWinToGrantReward->value();
      // With 3 wins needed and 2 stored, a win gives before = 2 and after = 3: the box is due, the
      // stored count returns to 0, and the strip still fills from 2 to 3. With 1 stored, after is
      // 2 and no box is due. A defeat leaves both equal. The bound keeps a larger stored count
      // from overfilling the strip.
      const int before = std::min(cumulatedWinMatch->value(), needed);
      int after = before;
      bool due = false;
      if (isWin) {
        after = std::min(before + 1, needed);
        due = after >= needed;
        // The counter restarts with the grant itself, so that leaving before the strip has filled never grants the
        // same box again; the strip still fills from the remembered count.
        gives.push_back([this, due, after] {
          cumulatedWinMatch->SetValue(due ? 0 : after);
          if (due && activeBoxSlotTheFirstTime) activeBoxSlotTheFirstTime->SetValue(true);
        });
      }
      // Kept for AfterBoardAnimation, which fills the strip long after these locals are gone.
      showing.boxNodesTarget = after;
      if (scriptedGachaPacks && scriptedGachaPacks->isRemainPack()) {
        if (earnBoxProgressUI)
          earnBoxProgressUI->Setup(before, scriptedGachaPacks->currentManualGachaPack(), false, false);
        if (due) gives.push_back([scripted = scriptedGachaPacks] { scripted->GrantReward(); });
      } else {
        // Drawn even when no box is due, as the strip previews the next one. When it is due, the
        // queued gift holds this very pack, so preview and gift agree.
        Ref<GachaPack> pack;
        if (const auto module = arena ? arena->GetReward<RandomGachaPackRewardModule>() : nullptr;
            module && module->gachaPackCollection())
          pack = module->gachaPackCollection()->GetRandom();
        if (earnBoxProgressUI) earnBoxProgressUI->Setup(before, pack, false, false);
        if (due && dock && pack) gives.push_back([dock, pack] { dock->TryToAddPack(pack); });
      }
      SetActive(earnBoxProgressUI, true);
    }
  } else {
    SetActive(earnBoxProgressUI, false);
  }

  if (isFTUE && dock && FTUE_GachaPack) gives.push_back([dock, pack = FTUE_GachaPack] { dock->TryToAddPack(pack); });
  // The queue is moved into the callback, which therefore owns it and does not depend on this
  // method's locals. The gifts run in the order they were queued.
  showing.result.Pay([gives = std::move(gives)] {
    for (const auto& give : gives) give();
  });

  if (isFTUE) {
    SetActive(earnBoxProgressUI, true);
    SetActive(progressBarBox, false);
    SetActive(titleYourNextBox, true);
    SetActive(titleYourGotABox, true);
    if (boxUnlockVoRovi) boxUnlockVoRovi->Play();
    // The first-time box is shown as already earned: three nodes and no progress bar.
    if (earnBoxProgressUI) earnBoxProgressUI->Setup(3, FTUE_GachaPack, false, true);
  }
  // Replaces the delay for a match that ran out of time instead of adding to it.
  if (mode == Mode::Battle) delay = BATTLE_DELAY_SHOW_GAME_OVER_UI;
  Start(RevealAfter(delay));
}

// A delay of zero goes straight to Reveal without a wait.
Routine QZPvPGameOverUI::RevealAfter(float seconds) {
  if (seconds > 0.f) co_await Seconds(seconds);
  Reveal();
}

// --- Reveal and after --------------------------------------------------------------------------------------------

void QZPvPGameOverUI::Reveal() {
  const Mode mode = showing.mode;
  const float coins = showing.moneyBetAmount;
  const float medals = showing.trophyPrize;
  // A battle win fills two sets of labels, the win labels and the plus labels that otherwise
  // belong to a defeat, because either reward panel may be the visible one.
  if (showing.isWin) {
    if (mode == Mode::Battle) {
      SetActive(m_WinMedalText, true);
      SetActive(m_LosePrizePlus, true);
      SetActive(m_LoseMedalPlus, true);
      SetActive(m_LoseMedalText, false);
      SetActive(m_LosePrizeText, false);
      CountTo(m_LosePrizePlus, 0.f, coins);
      if (m_LoseMedalPlus)
        if (const Ref<Text> text = m_LoseMedalPlus->object()->Get<Text>()) text->SetColor(m_WinTrophyRewardTextColor);
      CountTo(m_LoseMedalPlus, 0.f, medals);
    }
    CountTo(m_WinPrizeText, 0.f, coins);
    CountTo(m_WinMedalText, 0.f, medals);
    if (m_TrophyRewardText) m_TrophyRewardText->SetColor(m_WinTrophyRewardTextColor);
  } else {
    if (mode == Mode::Normal) {
      // A lost duel stays on the win panel, so its coins are set to 0 and its medals move to the
      // minus label.
      CountTo(m_WinPrizeText, 0.f, 0.f);
      SetActive(m_WinMedalText, false);
      SetActive(m_WinMedalMinus, true);
      if (m_WinMedalMinus)
        if (const Ref<Text> text = m_WinMedalMinus->object()->Get<Text>()) text->SetColor(m_LoseTrophyRewardTextColor);
      CountTo(m_WinMedalMinus, 0.f, medals);
    }
    SetActive(m_LoseMedalText, true);
    SetActive(m_LoseMedalPlus, false);
    CountTo(m_LoseMedalText, 0.f, medals);
    // Second or third place may count as a defeat and still keep the winning colour: rank 3 gets
    // it, rank 4 does not.
    const bool topThree = mode == Mode::Battle && showing.rankOfMine <= 3;
    if (m_TrophyRewardText)
      m_TrophyRewardText->SetColor(topThree ? m_WinTrophyRewardTextColor : m_LoseTrophyRewardTextColor);
  }
  // "Next" is used while a multiplier is on offer. The granted video later changes the text to
  // "Continue".
  if (m_ContinueButtonText)
    m_ContinueButtonText->SetText(LocalizationHelper::TranslateTerm(
        showing.isShowMultiplyMoneyBtn ? LocalizationTerm::Text_Next : LocalizationTerm::Text_Continue));
  SetActive(multiplyRVButton, showing.isShowMultiplyMoneyBtn);
  SetActive(multiplyRewardArc, showing.isShowMultiplyMoneyBtn);
  m_UIVisibilityController->ShowImmediately();
  if (m_BackGroundCanvasGroupVisibility) m_BackGroundCanvasGroupVisibility->Show();
  // The follow-up steps wait for the board's sequence. Without one they run at once, so the arc
  // and the box strip still start.
  if (showUIAnimSequence)
    showUIAnimSequence->Play([this] { AfterBoardAnimation(); });
  else
    AfterBoardAnimation();
  GameEventHandler::Invoke(QZPvPEventCode::OnShowGameOverUI, showing.match);
}

// Starts what must not compete with the board's entrance: the multiplier arc, the piggy bank and
// the box strip.
void QZPvPGameOverUI::AfterBoardAnimation() {
  if (showing.isShowMultiplyMoneyBtn && multiplyRewardArc) {
    multiplyRewardArc->StartRun();
    // Showing a promoted arc uses up the promotion, so the count of passed-up offers starts again
    // from zero. The arc is started before it is asked.
    if (multiplyRewardArc->IsPromoted())
      if (const Ref<PPrefIntVariable> promoted = m_MultiplierRewardsDataSO->promotedSetCountVar())
        promoted->SetValue(0);
    if (m_CanvasGroupVisibilityMultiply) m_CanvasGroupVisibilityMultiply->Hide();
    if (m_CanvasGroupVisibilitySkipAddGroup) m_CanvasGroupVisibilitySkipAddGroup->Hide();
    if (IsChosenMode(Mode::Normal) || IsChosenMode(Mode::Battle))
      GameEventHandler::Invoke(DesignEvent::RVShow, EventParams());
  }
  // The kills of the match fill the piggy bank, once the win streak and the box screen have had their turn.
  if (!m_IsFTUE) {
    if (const auto piggy = PiggyBankManager::Instance()) piggy->CalcPerKill({});
  }
  if (!m_IsFTUE && earnBoxProgressUI) {
    const bool duelWin = showing.isWin && showing.mode == Mode::Normal;
    const bool battleTop = showing.mode == Mode::Battle && showing.rankOfMine == 1;
    // A duel win fills nodes even if no box is due, while first place in a battle goes straight to
    // the reveal. Other results leave the strip still.
    if (duelWin || battleTop) {
      // Added before the animation starts, so its end cannot be missed. The handle is kept so that
      // this one listener can be removed later without touching the one from OnCreate.
      boxEndListener = earnBoxProgressUI->OnEndAnimBox.Add(this, [this] { OnBoxRevealEnded(); });
      if (duelWin)
        earnBoxProgressUI->PlayIncreaseAnimation(showing.boxNodesTarget);
      else
        earnBoxProgressUI->PlayShowingBoxAnim();
    }
  }
  if (IsChosenMode(Mode::Normal) && !m_IsFTUE) GameEventHandler::Invoke(WinStreakPopup::CheckGameOver, showing.isWin);
  if (showContinueBtnAnim) showContinueBtnAnim->Play();
}

// Serves one animation: it takes itself off first, so a later box animation does not show the pack
// choices again. The dock's state is the one noted before the payment.
void QZPvPGameOverUI::OnBoxRevealEnded() {
  if (earnBoxProgressUI) {
    earnBoxProgressUI->OnEndAnimBox.Remove(boxEndListener);
    earnBoxProgressUI->ShowGachaPack(showing.isFullBoxSlot);
  }
}

// Continuing or starting a video in the middle of the box animation would cut it off, so both
// buttons are locked until it ends.
void QZPvPGameOverUI::OnStartAnimBoxProgress() {
  m_ContinueButton->SetInteractable(false);
  if (multiplyRVButton) multiplyRVButton->SetInteractable(false);
}

void QZPvPGameOverUI::OnEndAnimBoxProgress() {
  // After the player has continued, the end of the animation must not bring the buttons back to
  // life.
  if (m_Continued) return;
  m_ContinueButton->SetInteractable(true);
  if (multiplyRVButton) multiplyRVButton->SetInteractable(true);
}

void QZPvPGameOverUI::OnOpenNowClicked() {
  // Moves the script on to its next box; a random box, or a script already used up, needs no step.
  if (scriptedGachaPacks && scriptedGachaPacks->isRemainPack()) scriptedGachaPacks->Next();
}

// Closes the match before asking the game loop to leave, while the manager can still be found.
// Without a current match that step is skipped, and the screen is hidden all the same.
void QZPvPGameOverUI::Finish() {
  const std::shared_ptr<QZPvPMatch> match = CurrentMatchOfPlayer();
  if (const Ref<QZPvPMatchManager> manager = ObjectFindCache<QZPvPMatchManager>::Get(); manager && match)
    manager->EndMatch(match);
  // Outside the first fight, continuing always leaves the match scene, after a defeat too.
  if (!m_IsFTUE)
    if (const Ref<QZPvPStateGameController> loop = ObjectFindCache<QZPvPStateGameController>::Get()) loop->LeaveGame();
  m_UIVisibilityController->Hide();
  PlaySound(GeneralSFX::UIExitButton);
}

}  // namespace qz
