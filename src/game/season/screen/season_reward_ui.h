#pragma once

#include <vector>

#include "engine/core/math/curve.h"
#include "engine/core/ordered_map.h"
#include "game/foundation/prelude.h"
#include "game/season/model/season_pass_so.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class Text;
class UiRect;
}  // namespace engine

namespace qz {

class RecycleCellUI;
class TabContent;
class VORoviBase;

ENGINE_ENUM(MileStoneState, None, Reached, Current, Unreached);

/// A milestone's numbered marker on the track.
class SeasonRewardMilestoneImg : public Component {
 public:
  void Init(int index);
  void SetState(MileStoneState state);
  int Index() const { return index; }

 private:
  ENGINE_TYPE(SeasonRewardMilestoneImg, Component);

  Ref<Image> image;
  Ref<Text> unreachedIndexTxt;
  Ref<Text> reachedIndexTxt;
  Ref<VORoviBase> imageAnim;
  Ref<Sprite> unreachedSprite;
  Ref<Sprite> reachedSprite;
  Color unreachedColor = Color::FromBytes(0x3A, 0x4A, 0x7D);
  Color reachedColor = Color::FromBytes(0xFF, 0xC2, 0x1A);
  MileStoneState currentMileStoneState = MileStoneState::None;
  int index = 0;
};

/// One track's reward of a milestone: its icon and amount, the claimable glow and the claimed tick.
class SeasonRewardFreeBtn : public Component {
 public:
  virtual void Init(std::shared_ptr<SeasonPassSO::Milestone> milestone, float iconSize);
  virtual void UpdateView();
  virtual void OnButtonClick();

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  virtual bool isPremium() const { return false; }
  void ShowReward();

  Ref<Button> btn;
  Ref<Image> icon;
  Ref<UiRect> iconRect;
  Ref<Text> amountTxt;
  Ref<SceneObject> tickImg;
  Ref<SceneObject> shineFX;
  Ref<SceneObject> claimMark;       ///< Over a reward that a tap claims now.
  Ref<SceneObject> unreachedShade;  ///< Dims a reward whose milestone is not reached yet.
  std::shared_ptr<SeasonPassSO::Milestone> milestone;

 private:
  ENGINE_TYPE(SeasonRewardFreeBtn, Component);
};

/// The premium reward: locked behind the season's pass, whose offer it opens while the pass is not bought.
class SeasonRewardPremiumBtn final : public SeasonRewardFreeBtn {
 public:
  void Init(std::shared_ptr<SeasonPassSO::Milestone> milestone, float iconSize) override;
  void UpdateView() override;
  void OnButtonClick() override;

 protected:
  void OnDestroy() override;
  bool isPremium() const override { return true; }

 private:
  ENGINE_TYPE(SeasonRewardPremiumBtn, SeasonRewardFreeBtn);

  Ref<SceneObject> lockImg;
  Ref<SeasonPassSO> seasonPassSO;
};

/// One row of the track: the marker and the two rewards of a milestone.
class SeasonRewardCell : public Component {
 public:
  void Init(std::shared_ptr<SeasonPassSO::Milestone> milestone, int number);
  float GetSize(const SeasonPassSO::Milestone& milestone, bool isFree) const;
  void TryToUnlock();
  Ref<SeasonRewardMilestoneImg> MilestoneImg() const { return milestoneImg; }

 private:
  ENGINE_TYPE(SeasonRewardCell, Component);

  OrderedMap<RewardType, float> sizeDic;
  float defaultSize = 120;
  Ref<SeasonRewardPremiumBtn> seasonRewardPremiumBtn;
  Ref<SeasonRewardFreeBtn> seasonRewardFreeBtn;
  Ref<SeasonRewardMilestoneImg> milestoneImg;
  bool isUnlocked = false;
  std::shared_ptr<SeasonPassSO::Milestone> milestone;
};

/// The reward track: one row for each milestone after a fixed row 0, with a bar that fills up to the tokens.
class SeasonRewardUI : public Component {
 public:
  void InitOrRefresh();
  void Init();
  void Refresh();
  void Reset();
  void FocusCurrentMilestone();
  void UpdateProgress(float amount);
  int currentMilestone() const { return currentMilestoneIndex; }

 private:
  ENGINE_TYPE(SeasonRewardUI, Component);
  void Build();
  void OnUpdateCell(Ref<UiRect> cell, int row);
  void OnSetActive(bool isActive);
  void UpdateMilestone(const Ref<SeasonRewardCell>& row);
  int ReachedCount(float amount) const;
  Routine AnimateProgress(float from, float to);
  Routine FocusNextFrame(int row);

  Ref<SeasonPassSO> seasonPassSO;
  Ref<SceneObject> seasonRewardCellPrefab;
  Ref<UiRect> zeroMilestone;
  Ref<UiRect> scrollViewContent;
  Ref<Image> progressBarCoreImg;
  Ref<TabContent> tabContent;
  float updateProgressAnimDuration = 1.f;
  Curve updateProgressAnimCurve = Curve::Linear();
  Ref<ScrollView> m_ScrollRect;
  Ref<RecycleCellUI> recycleCellUI;

  std::vector<Ref<SeasonRewardCell>> seasonRewardCells;
  bool isInitialized = false;
  int previousMilestoneIndex = -1;
  RoutineHandle updateProgressCoroutine;
  int currentMilestoneIndex = 0;
  Ref<SeasonRewardMilestoneImg> firstMilestone;
};

}  // namespace qz
