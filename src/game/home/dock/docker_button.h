#pragma once

#include "engine/content/action_list.h"
#include "game/foundation/events/serialized_enum.h"
#include "game/foundation/prelude.h"
#include "game/home/button_type.h"
#include "game/items/list/selection_response.h"

namespace engine {
class Button;
class Image;
class LayoutItem;
class Sprite;
class Text;
class UiRect;
}  // namespace engine

namespace qz {

class DockerTab;

/// One entry of the dock: its tab, the button that selects it, and the code it raises when selected.
class IDockerButton {
 public:
  virtual ~IDockerButton() = default;
  virtual ButtonType GetButtonType() const = 0;
  virtual EnumValue GetEventCode() const = 0;
  virtual Ref<DockerTab> GetDockerTab() = 0;
  virtual Ref<Button> GetButton() = 0;
};

/// A dock entry whose label shows only while it is selected, when its icon, outline and width grow.
class DockerButton : public Component, public IDockerButton, public ISelectionResponse {
 public:
  ButtonType GetButtonType() const override { return buttonType; }
  EnumValue GetEventCode() const override { return eventCode; }
  Ref<DockerTab> GetDockerTab() override;
  Ref<Button> GetButton() override;
  void Select(bool isForceSelect) override;
  void Deselect() override;

  ActionList<> onClickEvent;     ///< At the end of every select.
  ActionList<> onDeselectEvent;  ///< At the end of every deselect.

 protected:
  void OnCreate() override;

  ButtonType buttonType = ButtonType::Main;
  SerializedEnum<> eventCode;  ///< A member of MainSceneEventCode.
  Color selectedColor{1, 1, 1, 1};
  Ref<Image> buttonIcon;
  Ref<Image> outlineImg;
  Ref<Text> displayText;
  Ref<LayoutItem> layoutElement;
  Ref<Image> insideImage;
  Ref<Sprite> normalSprite;
  Ref<Sprite> selectedSprite;
  Color firstIconColor;
  Color firstOutlineColor;
  Ref<DockerTab> dockerTab;
  Ref<Button> button;

  /// The layout element's minimum size, over the time of every change of look.
  void TweenMinSize(Vec2 size);

 private:
  ENGINE_TYPE(DockerButton, Component);

  Vec2 minSize_{0.f};
};

class VORoviBase;

/// The main screen's dock entry: a square while deselected that widens with its label and sequence when selected.
class CustomizeDockerButton : public DockerButton {
 public:
  void Select(bool isForceSelect) override;
  void Deselect() override;
  /// One icon for both states, shown at once.
  void SetOverrideIcon(Ref<Sprite> sprite);

 private:
  ENGINE_TYPE(CustomizeDockerButton, DockerButton);

  Vec2 selectedSize{300, 230};
  Vec2 unSelectedSize{220, 220};
  float buttonIconScale = 1.f;  ///< Kept for the content; the look does not use it.
  float buttonIconY = 0.f;      ///< Kept for the content; the look does not use it.
  Ref<UiRect> rectTransform;
  Ref<Sprite> selectSprite;
  Ref<Image> mainImage;
  Color firstColor;
  Color selectedInsideColor{1, 1, 1, 1};
  Color unselectedInsideColor{1, 1, 1, 1};
  Ref<VORoviBase> vORoviSequence;
};

}  // namespace qz
