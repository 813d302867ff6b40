#pragma once

#include "engine/core/reflection/enum.h"
#include "engine/ui/pointer_event.h"
#include "game/economy/resource_location.h"
#include "game/foundation/prelude.h"
#include "game/shop/ads/rv_button_behavior.h"

namespace engine {
class Button;
class Camera;
class Image;
class RenderTexture;
class ScrollView;
class TermParameters;
class Text;
class TextureImage;
class UiRect;
}  // namespace engine

namespace qz {

class CanvasGroupVisibility;
class CharacterManagerSO;
class CharacterSO;
class CharacterSystem;
class GrayscaleUI;
class PPrefBoolVariable;
class PPrefCharacterSOVariable;
class VORoviSequence;
class VORoviVector3;

ENGINE_ENUM(CharacterCellState, Lock, Unlocked);
ENGINE_ENUM(CharacterCellType, None, Currency, RV, IAP);

/// The stage of the pilot screen: one pilot model before a camera that films it into a picture.
class CharacterMainScene : public Component {
 public:
  void SpawnCharacter(Ref<CharacterSO> character);
  void SetCameraEnable(bool enable);
  Ref<RenderTexture> RenderTextureCharacter() const { return m_RenderTextureCharacter; }
  Ref<CharacterSystem> CurrentCharacter() const { return m_CurrentCharacter; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(CharacterMainScene, Component);

  Ref<Camera> m_CameraRenderer;
  Ref<SceneObject> m_HolderModel;
  Ref<CharacterManagerSO> m_CharacterManagerSO;
  Ref<CharacterSystem> m_CurrentCharacter;
  Ref<RenderTexture> m_RenderTextureCharacter;
};

/// One pilot of the pilot screen: the face, and what unlocking it takes, or the button that makes it the player's.
class CharacterCell : public Component {
 public:
  void InitData(Ref<CharacterSO> character);
  void Load();
  void Select();
  void UnSelect();
  void OnSelectButton();
  void OnPreviewButton();
  void OnPreview();
  void UnPreview();
  void OnBuyButton();
  void UpdateState();
  void UpdateAvatar();
  void UpdateButton();

  CharacterCellState State() const { return m_State; }
  CharacterCellType Type() const { return m_Type; }
  bool IsPreview() const { return m_IsPreview; }
  bool IsSelected() const { return m_IsSelected; }
  Ref<CharacterSO> characterSO() const { return m_CharacterSO; }

  Event<Ref<CharacterCell>> OnPreviewAction;
  Event<Ref<CharacterCell>> OnSelectAction;

 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(CharacterCell, Component);
  void OnRewardGranted(RewardGrantedEventData data);
  void SetType(CharacterCellType type) {
    if (m_Type != type) m_Type = type;
  }
  void SetButtonGroupHeight(float height, float duration);
  /// Paid once ever: the pilot is unlocked, flagged new and chosen.
  std::string ClaimKey() const;
  void AfterUnlock();
  void ShowSelected();  ///< The look of the chosen pilot's card: its outlines, and its button greyed as chosen.

  Ref<Image> m_Avatar;
  Ref<UiRect> m_ButtonGroupRect;
  Ref<Button> m_PreviewButton;
  Ref<Button> m_SelectButton;
  Ref<Button> m_CurrentcyButton;
  Ref<GrayscaleUI> m_SelectButtonGrayScale;
  Ref<GrayscaleUI> m_UnlockButtonGrayScale;
  Ref<RVButtonBehavior> m_RVBehavior;
  Ref<Text> m_RequiredGemText;
  Ref<Text> m_RequiredGemShadowText;
  Ref<SceneObject> m_SelectText;
  Ref<SceneObject> m_SelectedText;
  Ref<SceneObject> m_LockPanel;
  Ref<SceneObject> m_CurrencyLabel;
  Ref<SceneObject> m_RVLabel;
  Ref<SceneObject> m_OutlineNomal;
  Ref<SceneObject> m_OutlineButton;
  Ref<TermParameters> m_RequiredRVParamsManager;
  ResourceLocation m_SinkResourceLocation = ResourceLocation::None;
  Ref<CharacterSO> m_CharacterSO;
  CharacterCellState m_State = CharacterCellState::Lock;
  CharacterCellType m_Type = CharacterCellType::None;
  bool m_IsPreview = false;
  bool m_IsSelected = false;
};

/// The pilot screen: every pilot in a row, the one looked at turning on the stage above with its name, gender, age,
/// height and story. An unlocked pilot that is selected becomes the player's, saved at once.
class CharacterUI : public Component {
 public:
  void OnShow();
  void OnHide();
  void OnBackButton();
  void SnapToIndex(int index);
  void SpawnCharacter(Ref<CharacterSO> character);
  void LoadInfo(Ref<CharacterSO> character);
  void OnSelectCell(Ref<CharacterCell> characterCell);
  void OnPreviewCell(Ref<CharacterCell> characterCell);
  void SetCurrrentCharacter();
  void EnableCanDrag();
  void DisableCanDrag() { m_CanDrag = false; }

  const std::vector<Ref<CharacterCell>>& Cells() const { return m_CharacterCells; }
  Ref<CharacterCell> PreviewedCell() const { return m_CurrentCharacterCellPreview; }
  bool IsShown() const { return m_IsShown; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnFrame() override;

 private:
  ENGINE_TYPE(CharacterUI, Component);
  void BuildList();
  void FindStage();
  Ref<CharacterSO> ChosenPilot() const;

  Ref<ScrollView> m_ScrollRect;
  Ref<UiRect> m_Content;
  Ref<Button> m_BackButton;
  Ref<SceneObject> m_SelectedImage;  ///< Not read.
  Ref<VORoviVector3> m_EZSelectedImageScale;
  Ref<VORoviSequence> m_VORoviSequenceInfoBox;
  Ref<CanvasGroupVisibility> m_MainCanvasGroup;
  Ref<TextureImage> m_CharacterRaw;
  Ref<Text> m_NameText;
  Ref<Text> m_DescriptionText;
  Ref<Text> m_OutlineDescriptionText;
  Ref<Text> m_OutlineNameText;
  Ref<Text> m_GenderText;
  Ref<Text> m_AgeText;
  Ref<Text> m_HeightText;
  Ref<CharacterCell> m_CharacterCellPrefab;
  Ref<CharacterManagerSO> m_CharacterManagerSO;
  Ref<CharacterMainScene> m_CharacterMainScene;
  std::vector<Ref<CharacterCell>> m_CharacterCells;
  Ref<CharacterCell> m_CurrentCharacterCellPreview;
  float m_RotateSpeed = 10.f;  ///< Degrees for each pixel the finger moves in a second.
  bool m_CanDrag = false;
  Vec3 m_LastMousePosition{0.f};
  bool m_IsShown = false;
};

/// The main screen's way to the pilot screen; it works once the first lessons are over. Its icon is the face of the
/// pilot who drives.
class CharacterUIButton : public Component {
 public:
  void OnClick();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  ENGINE_TYPE(CharacterUIButton, Component);

  void ShowChosenPilot();

  Ref<Button> m_Button;
  Ref<PPrefBoolVariable> m_SingleFTUE;
  Ref<Image> m_Icon;
  Ref<PPrefCharacterSOVariable> m_ChosenPilot;
};

/// The stage's picture: a finger held on it turns the pilot.
class CharacterStageInput : public Component, public PressHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  ENGINE_TYPE(CharacterStageInput, Component);

  Ref<CharacterUI> characterUI;
};

/// The pilot list's holder; it does nothing of its own.
class CharacterListView : public Component {
  ENGINE_TYPE(CharacterListView, Component);
};

}  // namespace qz
