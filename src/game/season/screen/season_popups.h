#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Button;
class ParticleSystem;
class SoundSource;
class Text;
}  // namespace engine

namespace qz {

class CanvasGroupVisibility;
class SeasonPassSO;
class SeasonRewardUI;
class VORoviBase;

/// The offer of the season's pass: in the season (how many milestones are reached) or early, in the pre-season.
class SeasonPassPopup : public Component {
 public:
  void Show(bool earlyAccess);
  void Hide();
  void OnClickedCloseBtn();
  void OnPurchaseSeasonPass();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(SeasonPassPopup, Component);
  void Log(const char* status);

  Ref<Button> closeBtn;
  Ref<CanvasGroupVisibility> visibility;
  Ref<SceneObject> normalContentGroup;
  Ref<SceneObject> accessEarlyContentGroup;
  Ref<SceneObject> activateBtn;
  Ref<SceneObject> activatedBtn;
  Ref<Text> preSeasonDescriptionTxt;
  Ref<Text> inSeasonDescriptionTxt;
  Ref<Text> seasonIndexTxt;
  bool shown_ = false;
};

/// A button that opens the pass's offer, with a badge while the pass can still be bought.
class SeasonPassProductButton : public Component {
 public:
  void OnButtonClick();
  void DisableBtn();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(SeasonPassProductButton, Component);

  bool isEarlyAccess = false;
  Ref<SceneObject> activeTag;
  Ref<Button> button;
  Ref<SeasonPassSO> seasonPassSO;
};

/// Greets a new season.
class SeasonStartSeasonUI : public Component {
 public:
  void Show();
  void Hide();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(SeasonStartSeasonUI, Component);
  Routine HideAfter();

  Ref<CanvasGroupVisibility> visibility;
  Ref<VORoviBase> showAnim;
  Ref<Button> closeBtn;
};

/// Closes a season: its track, every waiting reward in one tap, then OK for the next season.
class SeasonEndScreen : public Component {
 public:
  void Show();
  void Hide();
  void UpdateView();
  void OnClickedClaimAll();
  void OnClickedOk();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(SeasonEndScreen, Component);
  Routine TrackUltimatePackPopup();

  Ref<CanvasGroupVisibility> visibility;
  Ref<SeasonRewardUI> seasonRewardUI;
  Ref<Text> stepTxt;
  Ref<Button> okBtn;
  Ref<Button> claimAllBtn;
  Ref<Button> seasonPassBtn;
  bool isShowing = false;
  RoutineHandle trackUltimatePackPopupCoroutine;
};

/// Celebrates the season's opening once the prelude is done.
class SeasonUnlockScreen : public Component {
 public:
  void ShowSeasonUnlockScreen();
  void OnScreenBtnClick();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(SeasonUnlockScreen, Component);

  Ref<CanvasGroupVisibility> visibility;
  Ref<Button> screenBtn;
  Ref<SceneObject> m_IconCard;
  Ref<SceneObject> m_ConfettiShowerRainbow_UI;
  Ref<SoundSource> m_AudioSource;
};

}  // namespace qz
