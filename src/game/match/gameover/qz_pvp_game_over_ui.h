/*
 * Declares the component behind the end screen of a match, which doubles as a resource location
 * provider so that claims can name where they come from. Work enters through public handlers for
 * match events, buttons, rewarded videos and box animations. Values that later steps of one
 * showing need are grouped in a single `Showing`, next to members that hold the wired scene
 * objects and the result flags. The reward multipliers are forwarded to MatchResult, so this class
 * holds no reward rule of its own in the header.
 */
#pragma once

#include "game/economy/currency_type.h"
#include "game/economy/resource_location_provider.h"
#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"
#include "game/match/mode.h"
#include "game/match/record/match_result.h"

namespace engine {
// Forward declarations are enough for types used here only through Ref, shared_ptr or a reference.
// A type held by value, such as MatchResult or ResourceLocationProvider, needs its full header
// above.
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace qz {

class BattleBetArenaVariable;
class CanvasGroupVisibility;
class GachaPack;
class IntVariable;
class IUIVisibilityController;
class ModeVariable;
class MultiplierRewardsDataSO;
class PPrefBoolVariable;
class PPrefIntVariable;
class PVPGameOverConfigSO;
class PvPArenaSO;
class QZMultiplyRewardArc;
class QZPvPEarnBoxProgressUI;
class QZPvPMatch;
class QZScriptedGachaPacks;
class RVButtonBehavior;
class VORoviBase;
class VORoviTextCount;
struct RewardGrantedEventData;

/// The end screen of a duel, a battle or a boss fight: the result banner, the medals won or lost, the coin prize (which
/// a video can multiply), the box progress, and continue. It shows the match's result and has the wallet pay it, all
/// of it in one claim, when it shows; the video's extra coins are a claim of their own.
class QZPvPGameOverUI : public Component, public IResourceLocationProvider {
 public:
  static constexpr float BATTLE_DELAY_SHOW_GAME_OVER_UI = 0.5f;  ///< Seconds.

  void OnFinalRoundCompleted(const EventParams& parameters);
  // isWin, isShowMultiplyMoneyBtn and isFTUE stand side by side as plain bools, so swapped
  // arguments still compile. Check the order at every call.
  void Show(Ref<PvPArenaSO> arenaSO, bool isWin, bool isShowMultiplyMoneyBtn, bool isFTUE,
            const IResourceLocationProvider* resourceLocationProvider, bool isTimesUp);
  void ShowHeader();
  void OnContinueBtnClicked();
  // Giving up the entry fee is the same step as continuing, so a change to OnContinueBtnClicked
  // reaches both buttons.
  void OnLoseEntryFeeButtonClicked() { OnContinueBtnClicked(); }
  // The start of a video and its reward arrive as separate calls. Only the second carries
  // RewardGrantedEventData.
  void OnMultiplyRVStartWatchAds();
  void OnMultiplyRVRewardGranted(const RewardGrantedEventData& data);
  void OnChangeMultiplier(float value);
  void OnBattleEnterFeeGetBackRVRewardGranted(const RewardGrantedEventData& data);
  void OnStartAnimBoxProgress();
  void OnEndAnimBoxProgress();
  void OnOpenNowClicked();
  Ref<GachaPack> GetRandomGachaPack(const Ref<PvPArenaSO>& arena);

  // Kept as a thin forward so that callers of the screen and the match record work from one rule.
  // Change the figures in MatchResult, not here.
  static float GetRewardMultiplier(Mode mode, CurrencyType currencyType, int rank) {
    return MatchResult::RewardMultiplier(mode, currencyType, rank);
  }
  static float GetLoseTrophyMultiplier(Mode mode, int rank) { return MatchResult::LoseMedalMultiplier(mode, rank); }

  // The location is the same for every mode and result; through this interface, anything finer can
  // only come from GetItemId.
  ResourceLocation GetLocation() const override { return ResourceLocation::PvP; }
  std::string GetItemId() const override;

  bool IsVictory() const { return m_IsVictory; }
  bool IsShowMultiplyRewards() const { return m_IsShowMultiplyRewards; }
  float MoneyEndMatch() const { return m_moneyEndMatch; }
  Ref<QZMultiplyRewardArc> MultiplyRewardArc() const { return multiplyRewardArc; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(QZPvPGameOverUI, Component);

  /// What one showing keeps for its later steps.
  struct Showing {
    // Shares ownership, so the match stays alive for the later steps even when the sender of the
    // event has let go of it.
    std::shared_ptr<QZPvPMatch> match;
    Mode mode = Mode::Normal;
    // A fresh Showing reads as rank 1 and not won, so neither value means anything until the
    // showing has been filled in.
    int rankOfMine = 1;
    bool isWin = false;
    bool isShowMultiplyMoneyBtn = false;
    float trophyPrize = 0.f;
    float moneyBetAmount = 0.f;
    bool isFullBoxSlot = false;
    int boxNodesTarget = 0;  ///< The strip's nodes after this victory, remembered before the counter restarts.
    MatchResult result;
  };

  void ShowResultHeader();
  void StartBoard();
  // Functions returning Routine can suspend across frames. Other handlers may run between their
  // steps, so members read before a wait may have changed after it.
  Routine WaitForPilots();
  Routine PlayHeaderSounds(bool victory);
  Routine RevealAfter(float seconds);
  void Reveal();
  void AfterBoardAnimation();
  Routine PlayMultiplierSound();
  void OnBoxRevealEnded();
  void Finish();
  Color MultiplierColor(float multiplier) const;
  /// Every text that repeats the multiplier reads "x{factor}" in that colour.
  void ShowMultiplier(float factor, Color color);
  bool IsChosenMode(Mode mode) const;

  Ref<PVPGameOverConfigSO> m_PVPGameOverConfigSO;
  Ref<MultiplierRewardsDataSO> m_MultiplierRewardsDataSO;
  Ref<PPrefIntVariable> cumulatedWinMatch;
  Ref<IntVariable> numberOfWinToGrantReward;
  Ref<PPrefBoolVariable> activeBoxSlotTheFirstTime;
  Ref<IntVariable> _ultimatePackCumulatedWinMatchThisSection;
  Ref<ModeVariable> _currentChosenModeVariable;
  Ref<BattleBetArenaVariable> m_BattleBetArenaVariable;
  // Held by value, so a pointer to it is valid only as long as this component lives. It is
  // separate from the provider that the class itself implements.
  ResourceLocationProvider m_GetBackResourceProvider;
  Ref<GachaPack> FTUE_GachaPack;
  float m_DelayTimeWhenTimesUp = 3.f;  ///< Seconds of the time-up notice before the board.
  // The default colours are a green for medals won and a red for medals lost, both fully opaque.
  Color m_WinTrophyRewardTextColor = Color(0.30f, 0.85f, 0.39f, 1.f);
  Color m_LoseTrophyRewardTextColor = Color(1.f, 0.28f, 0.34f, 1.f);
  // All three tiers default to white, so they look alike until different colours are set.
  Color multiplierTextColorEasy = kWhite;
  Color multiplierTextColorMedium = kWhite;
  Color multiplierTextColorHard = kWhite;

  Ref<Image> m_BannerImage;
  Ref<Sprite> m_WinBannerSprite;
  Ref<Sprite> m_LoseBannerSprite;
  Color m_WinBannerColor = kWhite;  ///< Tints the banner where no sprite is drawn for it.
  Color m_LoseBannerColor = kWhite;
  Ref<Text> m_BannerTitleText;
  Ref<Text> m_OutlineBannerTitleText;
  Ref<SceneObject> _winVFX;
  Ref<SceneObject> m_WinStreakBanner;
  Ref<engine::Button> m_ContinueButton;
  Ref<Text> m_ContinueButtonText;
  Ref<RVButtonBehavior> multiplyRVButton;
  Ref<QZMultiplyRewardArc> multiplyRewardArc;
  std::vector<Ref<Text>> multiplyRewardTxtList;
  Ref<Text> m_MultiplierRewardsText;
  Ref<Text> m_MultiplierText;
  Ref<SceneObject> m_BattleEntryFeeGetBackGroup;
  Ref<RVButtonBehavior> m_BattleEntryFeeGetBackButton;
  Ref<Text> m_BattleEntryFeeLabel;
  Ref<engine::Button> m_LoseBattleEntryFeeButton;
  Ref<VORoviTextCount> m_WinPrizeText;
  Ref<VORoviTextCount> m_WinMedalText;
  Ref<VORoviTextCount> m_LoseMedalText;
  Ref<VORoviTextCount> m_LosePrizeText;
  Ref<VORoviTextCount> m_WinMedalMinus;
  Ref<VORoviTextCount> m_LosePrizePlus;
  Ref<VORoviTextCount> m_LoseMedalPlus;
  Ref<Text> m_TrophyRewardText;
  Ref<VORoviBase> m_HeadeVORoviSequence;
  Ref<VORoviBase> showUIAnimSequence;
  Ref<VORoviBase> multiplyRewardAnimSequence;
  Ref<VORoviBase> showContinueBtnAnim;
  Ref<CanvasGroupVisibility> m_BackGroundCanvasGroupVisibility;
  Ref<CanvasGroupVisibility> m_MainCanvasGroupVisibility;
  Ref<CanvasGroupVisibility> m_CanvasGroupVisibilityMultiply;
  Ref<CanvasGroupVisibility> m_CanvasGroupVisibilitySkipAddGroup;
  Ref<SceneObject> m_RewardBoxWin;
  Ref<SceneObject> m_RewardBoxLose;
  Ref<SceneObject> titleYourNextBox;
  Ref<SceneObject> titleYourGotABox;
  Ref<VORoviBase> boxUnlockVoRovi;
  Ref<SceneObject> progressBarBox;
  Ref<QZPvPEarnBoxProgressUI> earnBoxProgressUI;
  Ref<CanvasGroupVisibility> m_UIVisibilityController;

  Ref<PvPArenaSO> m_ArenaSO;
  // The result is also kept as `showing.isWin`. Code that changes one has to consider the other,
  // since IsVictory() reads only this member.
  bool m_IsVictory = false;
  bool m_IsFTUE = false;
  bool m_IsShowMultiplyRewards = false;
  bool m_IsMultiplyMoney = false;
  bool m_Shown = false;
  bool m_Continued = false;
  float m_moneyEndMatch = 0.f;
  Ref<QZScriptedGachaPacks> scriptedGachaPacks;
  Ref<GachaPack> m_CachedGachaPack;
  // Separate from the Ref because a null m_CachedGachaPack alone could not tell "no pack" from
  // "not chosen yet".
  bool m_PackChosen = false;
  // A second owner beside `showing.match`; clearing one of them does not release the match while
  // the other still holds it.
  std::shared_ptr<QZPvPMatch> m_Match;
  Showing showing;
  // None stands for no listener held. The id has to be kept for as long as the listener is
  // registered, because it identifies which one to remove.
  ListenerId boxEndListener = ListenerId::None;
};

}  // namespace qz
