/*
 * Lays pictures out on one sheet in equal cells and stamps a number on each when there are more
 * than one group. Bitmaps count y from the bottom, which turns round both the rows of tiles and
 * the rows of a digit.
 */
#include "view/contact_sheet.h"

namespace view {
namespace {

using namespace engine;

constexpr Color kBackdrop = Color::FromBytes(58, 74, 125);
constexpr int kGap = 4;
constexpr int kDot = 3;
/// Three dots by five: one octal digit for each row, from the top.
constexpr int kDigits[] = {075557, 026227, 071747, 071717, 055711, 074717, 074757, 071111, 075757, 075717};

Bitmap Label(int number) {
  const std::string digits = std::to_string(number);
  // Each digit takes four dots with the gap before it, plus one at the end: two digits make 9 by 7
  // dots, or 27 by 21 pixels.
  Bitmap label((static_cast<int>(digits.size()) * 4 + 1) * kDot, 7 * kDot);
  for (int y = 0; y < label.height; ++y) {
    for (int x = 0; x < label.width; ++x) {
      const int row = y / kDot - 1, column = x / kDot % 4 - 1;
      const bool inDigit = row >= 0 && row < 5 && column >= 0;
      // Row 0 is the lowest and reads the last octal digit; its left column is bit 2.
      const bool isSet = inDigit && (kDigits[digits[x / kDot / 4] - '0'] >> (row * 3 + 2 - column) & 1);
      label.SetPixel(x, y, isSet ? kWhite : kBlack);
    }
  }
  return label;
}

}  // namespace

Bitmap ContactSheet(const std::vector<Tile>& tiles, int group) {
  Vec2i cell(1);
  for (const Tile& tile : tiles) cell = glm::max(cell, tile.picture.Size() + kGap);
  const int count = static_cast<int>(tiles.size());
  // Aims at a square sheet in whole groups: 6 square cells in groups of 2 give ceil(2.45 / 2) * 2
  // = 4 columns and 2 rows. There must be a tile, or the division below is by zero.
  const int columns = std::min(count, CeilToInt(std::sqrt(1.0 * count * cell.y / cell.x) / group) * group);
  const int rows = (count + columns - 1) / columns;

  Bitmap sheet(columns * cell.x - kGap, rows * cell.y - kGap);
  sheet.Fill(kBackdrop);
  for (int i = 0; i < count; ++i) {
    const Vec2i corner = Vec2i(i % columns, rows - 1 - i / columns) * cell;
    sheet.Blend(tiles[i].picture, corner + (cell - kGap - tiles[i].picture.Size()) / 2);
    if (count > group) sheet.Blend(Label(tiles[i].number), corner);
  }
  return sheet;
}

}  // namespace view
