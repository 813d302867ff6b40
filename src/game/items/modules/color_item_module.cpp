/*
 * Saves the chosen colour as the hex text of its authored entry and finds it again by comparing
 * texts. ColorPalette keeps the order of hsvAdjustedColors, so an index found in one list holds
 * for the other.
 */
#include "game/items/modules/color_item_module.h"

#include "engine/storage/preferences.h"

namespace qz {

namespace {

std::string TextOf(Color color) { return color.ToHex(true); }

int IndexOfText(const std::vector<Color>& colors, const std::string& text) {
  // Text that matches no entry gives 0, so an unknown or outdated saved colour falls back to the
  // first entry.
  const auto found = std::ranges::find(colors, text, TextOf);
  return found == colors.end() ? 0 : static_cast<int>(found - colors.begin());
}

}  // namespace

ENGINE_DESCRIBE(AbstractColorItemModule) { FIELD(isTintColor); }

ENGINE_DESCRIBE(ColorItemModule) {
  FIELD(defaultColor);
  REQUIRED(hsvAdjustedColors);
}

std::vector<Color> ColorItemModule::ColorPalette() const {
  std::vector<Color> palette = hsvAdjustedColors;
  if (isTintColor) return palette;
  // The channels hold hue, saturation, brightness and contrast. Red is centred on 0.5: 0.75
  // becomes 0.25, a turn of 90 degrees.
  for (Color& entry : palette) entry = ApplyHSBEffect(defaultColor, {entry.r - 0.5f, entry.g, entry.b, entry.a});
  return palette;
}

int ColorItemModule::IndexOf(Color color) const { return IndexOfText(ColorPalette(), TextOf(color)); }

int ColorItemModule::CurrentColorIndex() const {
  return IndexOfText(hsvAdjustedColors, Preferences::GetString(ColorSaveKey()));
}

void ColorItemModule::SetCurrentColor(Color color) {
  const std::string before = TextOf(CurrentColor());
  // Turns the displayed colour back into its authored entry, which is what gets saved.
  const std::string after = TextOf(hsvAdjustedColors.at(IndexOf(color)));
  Preferences::SetString(ColorSaveKey(), after);
  if (after != before) onColorChanged.Raise(this);
}

Color ColorItemModule::ApplyHSBEffect(Color startColor, Vec4 hsbc) {
  Vec3 color = ApplyHue(Vec3(startColor.ToVec4()), hsbc.x * 360.f);
  // With contrast and brightness at 0.5 the factor is 1 and the offset 0, so the colour is
  // unchanged.
  color = (color - 0.5f) * (2.f * hsbc.w) + 0.5f + (2.f * hsbc.z - 1.f);
  const Vec3 grey(Dot(color, {0.299f, 0.587f, 0.114f}));
  return Color::FromVec4({LerpUnclamped(grey, color, 2.f * hsbc.y), startColor.a});
}

ENGINE_DESCRIBE(ManuallyColorItemModule) { FIELD(currentColor); }

}  // namespace qz
