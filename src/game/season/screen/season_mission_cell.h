#pragma once

#include <functional>

#include "game/economy/currency_type.h"
#include "game/foundation/prelude.h"
#include "game/missions/model/mission_data.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace qz {

class RVButtonBehavior;

/// What a mission card shows.
ENGINE_ENUM(SeasonMissionCellState, None, RewardClaimed, Completed, Uncompleted);

/// One mission's card: icon, description, bar, reward, and while it is open a replace choice (by a rewarded video) and
/// a helper button to the part it names. The season sections, the prelude and the notification use it.
class SeasonMissionCell : public Component {
 public:
  using State = SeasonMissionCellState;

  void Init(std::shared_ptr<MissionData> mission, CurrencyType rewardCurrencyType, bool canReplace,
            std::function<void(Ref<SeasonMissionCell>)> onWatchedSkipAds, bool isShowHelperBtn);
  void UpdateView();
  /// Runs the shown progress up to the real one, then `callback`.
  void UpdateProgress(float duration, std::function<void()> callback = {});
  void UpdateViewManually(float progress);
  void ShowDoubleRewardText(std::function<void()> callback);
  void HideRewardAndShowTick(std::function<void()> callback);
  const std::shared_ptr<MissionData>& mission() const { return _mission; }
  State state() const { return _state; }
  Ref<Image> RewardIconImg() const { return rewardIconImg; }

  Event<> OnInverseUpdated;
  Event<Ref<SeasonMissionCell>> OnSkipAction;
  std::function<bool()> isShowing;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(SeasonMissionCell, Component);
  void SetState(State state);
  void ShowBar(float progress);
  void OnMissionProgress();
  void OnSkipPaid();
  Routine RunProgress(float duration, std::function<void()> callback);

  Ref<Image> iconImg;
  Ref<Image> bgImg;
  Ref<SceneObject> tickImg;
  Ref<Text> descriptionTxt;
  Ref<Image> progressFill;
  Ref<Text> progressTxt;
  Ref<Sprite> completedSprite;
  Ref<Sprite> normalSprite;
  Color completedColor = Color::FromBytes(0x2E, 0x6B, 0x3C);
  Color normalColor = Color::FromBytes(0x23, 0x2E, 0x54);
  Ref<SceneObject> replaceGroup;  ///< The keep-or-skip choice that the replace button opens.
  Ref<Button> replaceBtn;
  Ref<Button> keepBtn;
  Ref<RVButtonBehavior> skipBtn;
  Ref<Image> rewardIconImg;
  Ref<SceneObject> rewardGroup;
  Ref<SceneObject> shineFX;
  Ref<Text> rewardAmountTxt;
  Ref<SceneObject> doubleTxt;
  Ref<Button> helperBtn;
  Ref<Text> helperBtnTxt;
  bool canReplace = false;
  bool isShowHelperBtn = true;

  std::function<void(Ref<SeasonMissionCell>)> OnWatchedSkipAds;
  std::shared_ptr<MissionData> _mission;
  State _state = State::None;
  RoutineHandle progressRun_;
};

}  // namespace qz
