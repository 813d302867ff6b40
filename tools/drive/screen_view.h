#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "drive/driver.h"
#include "engine/scene/scene_object.h"

namespace qz::drive {

/// Something of the interface that a player can see or press.
struct Sight {
  Ref<SceneObject> object;
  Rect bounds;       ///< In screen pixels, cut to its mask and the screen.
  std::string text;  ///< As it reads, on one line; empty for what is no text.
};

/// Whether all of `text` fits `pattern`, in which * stands for anything.
bool Matches(std::string_view text, std::string_view pattern);

/// The interface as a player meets it at this moment. Lists run from front to back.
class ScreenView {
 public:
  ScreenView();

  const std::vector<Sight>& texts() const { return texts_; }
  bool ShowsText(std::string_view pattern) const;
  /// What takes presses or drags, covered or not.
  std::vector<Sight> Tappables() const;
  /// The texts that read so, then the objects of that name, or whose path ends so.
  std::vector<Sight> Find(std::string_view name) const;
  /// Why a press at its centre would miss it; empty when it would not.
  std::string Obstacle(const Sight& sight) const;

 private:
  /// Greater is nearer: on the screen, sorting order, place in the hierarchy.
  using Depth = std::tuple<bool, int, int>;
  static Depth DepthOf(Ref<SceneObject> object);

  std::vector<Sight> texts_;
  std::vector<Sight> graphics_;
};

}  // namespace qz::drive
