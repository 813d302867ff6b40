#pragma once

#include <limits>

#include "engine/core/math/curve.h"
#include "game/foundation/prelude.h"
#include "game/packs/cards/gacha_card.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
class UiRect;
}  // namespace engine

namespace qz {

class BossChapterSO;
class BossSO;
class FloatVariable;
class GraphicColorController;
class PPrefBoolVariable;
class QZRobotStatsSO;
class RPSCalculatorSO;
class RVButtonBehavior;
struct RewardGrantedEventData;
struct RewardGroupInfo;

/// One reward of a boss node: its icon and "+50" for a currency, "x2" for an item; a tick once claimed.
class BossInfoRewardSlotUI : public Component {
 public:
  void Setup(Ref<Sprite> icon, float amount, bool isCurrency);
  void SetClaimed(bool isClaimed);
  /// The group's items, then its currencies, one to a slot in order; the slots left over are hidden.
  static void ShowAll(const std::vector<Ref<BossInfoRewardSlotUI>>& slots, const RewardGroupInfo& group);

 private:
  ENGINE_TYPE(BossInfoRewardSlotUI, Component);
  Ref<Text> currencyTxt;
  Ref<Image> rewardIconImg;
  Ref<SceneObject> tickImg;
};

/// One boss of the chapter the map shows: who it is and what beating it pays, and by its place in the ladder a fight
/// button (or a video that fights without the medals), the claim of its map reward, or a lock.
class BossInfoNode : public Component {
 public:
  enum class State { Locked, Current, Beaten };

  /// The trophy bypass: while true the current boss can always be fought, with a video when the medals are short.
  static bool& IS_CHALLENGEABLE();
  /// The lowest requirement of a locked node that has shown its fill; back to infinity when any node is destroyed.
  static float& lowestTrophyAmountToUnlock();

  void Setup(Ref<BossSO> bossSO);
  void UpdateView();
  void OnPlayButtonClicked();
  void OnClaimButtonClicked();
  void TryClaim();
  GachaCardList GetCards() const;
  void HandleOpened();
  void OnRewardGrantedRevenge(RewardGrantedEventData data);

  Ref<BossSO> BossSO_() const { return bossSO; }
  State state() const { return state_; }
  int currentChapterIndex() const;
  Ref<BossChapterSO> currentChapterSO() const;
  int currentBossIndex() const;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(BossInfoNode, Component);
  void DisableAllButtons();
  void EnableAButton(const Ref<SceneObject>& x);
  void FillRewardSlots();
  float Medals() const;

  Ref<RVButtonBehavior> revengeBtn;
  Ref<Text> overallScoreTxt, secondOverallScoreTxt, bossNameTxt, stateText;
  Ref<Text> lockedTrophyTxt;  ///< Its "{Value}" becomes the medals asked and the medal's inline sprite.
  std::string trophySpriteString;
  Ref<Image> avatarImg;
  Ref<Button> fightBtn, claimBtn, revengeNotAdsBtn;
  Ref<BossInfoRewardSlotUI> slot1, slot2;
  Ref<SceneObject> claimedGroup, canFightBGImg, canNotFightBGImg, lockedGroup, m_RPSBarImg, unlockedProgressBar,
      lockedPreviousBossTxt;
  Ref<GraphicColorController> graphicColorController;
  Ref<RPSCalculatorSO> m_RPSCalculatorSO;
  Ref<UiRect> m_Arrow;
  Curve m_CurveX;
  Ref<QZRobotStatsSO> bossQZRobotStatsSO, playerQZRobotStatsSO;
  Ref<Image> coreProgressImg;
  Ref<FloatVariable> m_HighestAchievedMedalsVariable;
  Ref<BossSO> bossSO;
  Ref<SceneObject> _handFTUE;
  Ref<PPrefBoolVariable> _pPrefBoolFTUEBattleBossFightingUI;

  std::string lockedTrophyOriginText;
  State state_ = State::Locked;
};

}  // namespace qz
