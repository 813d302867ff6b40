/*
 * Offers the skins of one part as a row of buttons, where a press puts the button's skin on the
 * part. The picker hands its own part to each button it makes, so SetPartSO has to come before
 * GenerateColor. After a press the button goes back through the picker to clear the whole row's
 * outlines, then checks its own.
 */
#include "game/garage/skins/color_picker.h"

#include "engine/render/texture/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/items/parts/qz_part_so.h"
#include "game/items/skins/skin_modules.h"
#include "game/items/skins/skin_so.h"

namespace qz {

ENGINE_DESCRIBE(ColorButton) {
  FIELD(skin);
  FIELD(imageColor);
  FIELD(button);
  FIELD(selectedOutline);
  FIELD(colorPicker);
  FIELD(partSO);
  ACTION(PickColor);
}
ENGINE_DESCRIBE(ColorPicker) {
  FIELD(partSO);
  FIELD(colorButtonPrefab);
}

void ColorButton::OnStart() {
  if (button) button->onClick.Add(this, &ColorButton::PickColor);
}

void ColorButton::SetSkin(Ref<SkinSO> value) {
  skin = std::move(value);
  // The skin is kept even without an image; a null skin leaves the old picture in place.
  if (!imageColor || !skin) return;
  imageColor->SetSprite(skin->icon());
  imageColor->SetMaterial(nullptr);
  imageColor->SetColor(Color(1, 1, 1, 1));
}

void ColorButton::SetPartSO(Ref<QZPartSO> part) {
  partSO = std::move(part);
  CheckSelected(partSO);
}

void ColorButton::CheckSelected(const Ref<QZPartSO>& part) {
  const auto skins = part ? part->GetModule<SkinItemModule>() : nullptr;
  // The button's own skin must be set too, or a button without one would match a part that has no
  // current skin.
  if (selectedOutline) selectedOutline->SetActive(skins && skin && skins->currentSkin() == skin);
}

bool ColorButton::OutlineShown() const { return selectedOutline && selectedOutline->IsActiveSelf(); }

void ColorButton::PickColor() {
  if (!partSO) return;
  if (const auto skins = partSO->GetModule<SkinItemModule>()) skins->SetCurrentSkin(skin);
  // The whole row is cleared before this button is checked; in the other order its own outline
  // would be cleared as well.
  if (colorPicker) colorPicker->DisableOutlineAll();
  CheckSelected(partSO);
}

void ColorButton::DisableOutline() {
  if (selectedOutline) selectedOutline->SetActive(false);
}

Ref<ColorButton> ColorPicker::GenerateColor(Ref<SkinSO> skin) {
  if (!colorButtonPrefab) return nullptr;
  const Ref<ColorButton> color = Instantiate(colorButtonPrefab, object());
  color->SetSkin(std::move(skin));
  // Follows SetSkin, because setting the part compares its current skin with the button's to
  // decide the outline.
  color->SetPartSO(partSO);
  color->SetColorPicker(this);
  colorButtons.push_back(color);
  return color;
}

void ColorPicker::ClearList() {
  // The objects are destroyed before the list drops them, since clearing the list alone would
  // leave the buttons in the scene.
  for (const Ref<ColorButton>& color : colorButtons)
    if (color) DestroyNow(color->object());
  colorButtons.clear();
}

void ColorPicker::DisableOutlineAll() {
  for (const Ref<ColorButton>& color : colorButtons)
    if (color) color->DisableOutline();
}

}  // namespace qz
