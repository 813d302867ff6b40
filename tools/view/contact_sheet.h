#pragma once

#include <vector>

#include "engine/render/texture/bitmap.h"

namespace view {

/// A picture and the number of what it shows.
struct Tile {
  engine::Bitmap picture;
  int number;
};

/// The tiles in rows from the top left, numbered when there are several. A row holds a multiple of `group` tiles.
engine::Bitmap ContactSheet(const std::vector<Tile>& tiles, int group);

}  // namespace view
