#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace qz {

class ColorPicker;
class QZPartSO;
class SkinSO;

/// One colour of a part: pressed, its skin becomes the part's.
class ColorButton : public Component {
 public:
  Ref<SkinSO> Skin() const { return skin; }
  void SetSkin(Ref<SkinSO> value);
  Ref<QZPartSO> PartSO() const { return partSO; }
  void SetPartSO(Ref<QZPartSO> part);
  void SetColorPicker(Ref<ColorPicker> picker) { colorPicker = std::move(picker); }
  void CheckSelected(const Ref<QZPartSO>& part);
  void PickColor();
  void DisableOutline();
  bool OutlineShown() const;

 private:
  ENGINE_TYPE(ColorButton, Component);
  void OnStart() override;

  Ref<SkinSO> skin;
  Ref<Image> imageColor;
  Ref<Button> button;
  Ref<SceneObject> selectedOutline;
  Ref<ColorPicker> colorPicker;
  Ref<QZPartSO> partSO;
};

/// A row of a part's colours, one button for each of its skins.
class ColorPicker : public Component {
 public:
  void SetPartSO(Ref<QZPartSO> part) { partSO = std::move(part); }
  Ref<ColorButton> GenerateColor(Ref<SkinSO> skin);
  void ClearList();
  void DisableOutlineAll();
  const std::vector<Ref<ColorButton>>& ColorButtons() const { return colorButtons; }

 private:
  ENGINE_TYPE(ColorPicker, Component);
  Ref<QZPartSO> partSO;
  Ref<ColorButton> colorButtonPrefab;
  std::vector<Ref<ColorButton>> colorButtons;
};

}  // namespace qz
