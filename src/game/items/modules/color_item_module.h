#pragma once

#include "game/items/item_module.h"

namespace qz {

/// The item's colour: a tint, or an adjustment of hue, saturation, brightness and contrast.
class AbstractColorItemModule : public ItemModule {
 public:
  bool IsTintColor() const { return isTintColor; }
  virtual Color CurrentColor() const = 0;
  virtual void SetCurrentColor(Color color) = 0;

 protected:
  bool isTintColor = false;

 private:
  ENGINE_TYPE(AbstractColorItemModule, ItemModule);
};

/// A saved choice among authored colours. Colours count as equal when they agree at 8 bits a channel.
class ColorItemModule : public AbstractColorItemModule {
 public:
  Color DefaultColor() const { return hsvAdjustedColors.at(0); }
  const std::vector<Color>& HSVAdjustedColors() const { return hsvAdjustedColors; }
  /// The entries as the player sees them.
  std::vector<Color> ColorPalette() const;
  /// The place of a colour in the palette; 0 when it is not there.
  int IndexOf(Color color) const;
  int CurrentColorIndex() const;
  /// The chosen entry.
  Color CurrentColor() const override { return hsvAdjustedColors.at(CurrentColorIndex()); }
  /// Takes a colour of the palette.
  void SetCurrentColor(Color color) override;
  std::string ColorSaveKey() const { return KeyFor("ColorItemModule_"); }

  /// `hsbc` holds the hue's turn from 0 to 1, then saturation, brightness and contrast, with 0.5 for no change.
  static Color ApplyHSBEffect(Color startColor, Vec4 hsbc);
  static Vec3 ApplyHue(Vec3 color, float degrees) { return AngleAxis(degrees, kOne) * color; }

  Event<Ref<ColorItemModule>> onColorChanged;

 private:
  ENGINE_TYPE(ColorItemModule, AbstractColorItemModule);

  Color defaultColor;  ///< What the adjustments apply to.
  std::vector<Color> hsvAdjustedColors;
};

/// A colour that is simply given and never stored.
class ManuallyColorItemModule : public AbstractColorItemModule {
 public:
  explicit ManuallyColorItemModule(bool isTint = false, Color color = kWhite) : currentColor(color) {
    isTintColor = isTint;
  }

  Color CurrentColor() const override { return currentColor; }
  void SetCurrentColor(Color color) override { currentColor = color; }

 private:
  ENGINE_TYPE(ManuallyColorItemModule, AbstractColorItemModule);

  Color currentColor;
};

}  // namespace qz
