#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"
#include "game/foundation/variables/variable.h"
#include "game/foundation/widgets/text/text_adapter.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace qz {

class CanvasGroupVisibility;
class GrayscaleUI;
class KV_IAPButton;
class PiggyBankManagerSO;

/// How full the piggy bank is.
ENGINE_ENUM(PiggyBankState, NotFull, Full, Timeout);

/// The piggy bank's screen: the bank and its level, the gems against the capacity, a line for each state, the level's
/// buy button and, once the countdown is over, a button to give the gems up. It opens by itself the first time a
/// fill is complete, and whenever it loads timed out; then it cannot be closed until the player buys or gives up.
class PiggyBankUI : public Component {
 public:
  static constexpr std::string_view MANUALY_ACTION = "Manually";
  static constexpr std::string_view AUTOMATICALLY_ACTION = "Automatically";

  PiggyBankState State() const { return m_PiggyBankState; }
  bool IsShow() const { return m_IsShow; }

  void OnShow(const EventParams& parameters);
  void OnHide();
  void OnProcessPurchase(const EventParams& parameters);
  void OnCloseClick();
  void OnLoseItClick();

 private:
  ENGINE_TYPE(PiggyBankUI, Component);
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnFrame() override;
  void OnLoad();
  void UpdateState();
  void UpdateButtonGroup();
  void UpdateStatusText();
  void PiggyHandle();
  void UpdateView();
  void SetState(PiggyBankState state);
  void PiggyBankProgressionEvent(const std::string& status);
  void CurrentGem_OnValueChanged(const ValueDataChanged<int>& change);
  void ShowFrom(std::string_view source);
  Routine LevelUp();

  float m_SliderAnimationDuration = 0.6f;
  float m_AnimationLeveUpDuration = 0.5f;
  Ref<CanvasGroupVisibility> m_CanvasGroupMain;
  Ref<Button> m_CloseButton;
  Ref<Image> m_Avatar;
  Ref<Text> m_LevelText;
  Ref<Text> m_SavedGemText;
  Ref<Slider> m_SliderCurrentGems;
  TextAdapter m_CurrentGemBubbleText;
  TextAdapter m_ClaimText;
  Ref<SceneObject> m_Sunburnt;
  Ref<Button> m_LoseItButton;
  Ref<Button> m_BuyButton;
  Ref<KV_IAPButton> m_IAPBuyButton;
  Ref<GrayscaleUI> m_BuyButtonGrayScale;
  OrderedMap<PiggyBankState, Ref<SceneObject>> m_BoxTextStatus;
  OrderedMap<PiggyBankState, TextAdapter> m_StatusTexts;
  TextAdapter m_DescriptionText;
  Ref<PiggyBankManagerSO> m_PiggyBankManagerSO;
  PiggyBankState m_PiggyBankState = PiggyBankState::NotFull;
  Vec3 m_AvatarOriginalScale{1, 1, 1};
  std::string m_ActionPopupName;
  bool m_IsShow = false;
  bool m_IsAnimationBuyComplete = false;
  bool m_Loaded = false;
};

/// The small piggy bank on the home screen and on the end screen of a match: its fill, the gems just credited, the
/// countdown when full; a tap opens the screen.
class PiggyBankShortcut : public Component {
 public:
  void OnClick();
  void OnLoad();
  void PiggyActionCalcPerKill(const EventParams& parameters);
  void HandleOnEnablePlayModePopup();
  void HandleOnDisablePlayModePopup();

 private:
  ENGINE_TYPE(PiggyBankShortcut, Component);
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnFrame() override;
  void TrackSelectMode(Ref<class SelectingModeUIFlow> flow);
  void CurrentGem_OnValueChanged(const ValueDataChanged<int>& change);
  void CurrentLevel_OnValueChanged(const ValueDataChanged<int>& change) { OnLoad(); }
  void Show();
  void Hide();
  Routine CountUp(float from, float to, float duration);

  bool m_IsMainScene = true;
  Ref<Image> m_Avatar;
  Ref<Button> m_Button;
  Ref<Slider> m_CurrentGemSlider;
  Ref<Text> m_TimeReward;
  Ref<SceneObject> m_GetFull;
  TextAdapter m_BubbleTextValue;
  Ref<SceneObject> m_Sunburnt;
  Ref<CanvasGroupVisibility> m_CanvasGroupVisibility;
  Ref<PiggyBankManagerSO> m_PiggyBankManagerSO;
  float m_CurrentGems = 0;
  RoutineHandle counting_;
};

}  // namespace qz
