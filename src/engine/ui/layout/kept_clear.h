#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Canvas;
class UiGroup;
class UiRect;

/// A piece of the interface that words over the game keep off while it shows, as a score at the top of the screen:
/// words kept on the screen move off it, and floating numbers make way for it. One that only words keep off
/// (`wordsOnly`), as a robot's bar, which keeps clear of other bars by its own rules, is left out of `ShownAreas`.
class KeptClear final : public Component {
 public:
  /// Adds where each piece that shows stands on the screen, in pixels, as it stood when first asked for in this frame.
  static void ShownAreas(std::vector<Rect>& into);
  /// The same, and where each piece that only words keep off stands, as it stood when words first asked for it in
  /// this frame: words come late in the frame, after such pieces have moved.
  static void ShownAreasForWords(std::vector<Rect>& into);
  /// What a piece that pops in or out by its scale, standing on `area` of the screen, takes at its full size: its whole
  /// room from the first frame it shows to the last, so that what makes way for it does so once, rather than move as
  /// it grows, or stand where it is about to be. Past its full size, as it overshoots, it takes what it covers. Empty
  /// while it is scaled away.
  static Rect AtFullSize(const SceneObject& piece, const Rect& area);

 private:
  ENGINE_TYPE(KeptClear, Component);
  void OnEnable() override;
  void OnDisable() override;
  /// Where it stands now at its full size; empty while it does not show.
  Rect Area();
  /// Finds again its rectangle, its canvas and the groups that fade it.
  void LookUp();
  /// Whether its object, or one above it, has another parent or other components than when last looked up.
  bool MovedHouse() const;
  /// The areas of the running pieces that show, of those that only words keep off or of the others.
  static void Measure(std::vector<Rect>& areas, bool wordsOnly);

  bool wordsOnly_ = false;

  // Most pieces stand still from frame to frame: what was looked up and measured is kept while nothing it rests on
  // has changed.
  bool lookedUp_ = false;
  struct Link {
    Ref<SceneObject> object;
    uint32_t components = 0;  ///< Its `ComponentVersion`.
  };
  std::vector<Link> lineage_;  ///< Its object and each above it, nearest first, when its groups were looked up,
  uint32_t groups_ = 0;        ///< and `UiGroup::RunningChanges` then.
  Ref<UiRect> rect_;
  Ref<Canvas> canvas_;
  std::vector<Ref<UiGroup>> fades_;  ///< The first group on it and on each object above it, the nearest first.
  bool measured_ = false;
  uint32_t measuredAt_ = 0;  ///< Its pose's version when last measured,
  Rect local_;               ///< its rectangle then,
  Rect area_;                ///< and its area at full size.
};

}  // namespace engine
