#pragma once

#include <unordered_map>

#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"

namespace qz {

class HealthBar;
class QZRobot;

/// Makes a bar for every robot whose model spawns, and gives a rebuilt robot its bar back.
class HealthBarSpawner : public Component {
 public:
  void RemoveHealthBar(const Ref<HealthBar>& bar);
  Ref<HealthBar> BarOf(const Ref<QZRobot>& robot) const;
  int Count() const { return static_cast<int>(healthBarBindData.size()); }
  /// Where each bar that shows stands on the screen in pixels, its name included, as placed this frame.
  void ShownBars(std::vector<Rect>& into) const;
  /// Whether it is yet to lift the bars this frame, or lifting them now: each bar that shows is then placed by it.
  bool StacksLater() const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnLateFrame() override;

 private:
  ENGINE_TYPE(HealthBarSpawner, Component);
  void HandleRobotModelSpawned(const EventParams& parameters);
  /// Moves each bar that would cover the interface kept clear (`KeptClear`, as the pilots' faces and the brake: a bar
  /// gives way up or down), or a bar placed before it, to the nearest free place
  /// just above, below or beside it: the player's bar first, then the lower on the screen, the nearer the camera.
  void StackBars();

  /// A bar, or a piece of the interface kept clear, on the screen in pixels.
  struct Box {
    float middle = 0.f;  ///< across
    float bottom = 0.f;
    Vec2 size;
    bool below = true;  ///< Whether a bar may give way downwards.
  };
  struct Placing {
    Ref<HealthBar> bar;
    bool local = false;
    Vec2 at;  ///< Bottom middle, in screen pixels, as it follows its robot.
  };

  int stackedFrame = -1;  ///< The last frame whose bars it lifted.
  bool isShowFlag = true;
  float stackingSpeed = 12.f;  ///< Share of the way to its new height a bar covers in a second.
  float stackingGap = 8.f;     ///< Canvas units between two bars stacked.
  Ref<HealthBar> healthBarPrefab;
  /// While shown, no bar stands over these nor below them, and a bar gives way only upwards: the hand on the stick
  /// hides what lies below it.
  std::vector<Ref<SceneObject>> keepAbove;
  std::unordered_map<Ref<QZRobot>, Ref<HealthBar>> healthBarBindData;  ///< Looked up only; its order means nothing.
  std::vector<Placing> placing;  ///< These lists are kept between frames for their room.
  std::vector<Box> placed;
  std::vector<Rect> kept;
  /// A move up or down, or aside, that a bar which must give way may make.
  struct Move {
    float by = 0.f;
    float away = 0.f;    ///< How far it takes the bar, in rows.
    bool swaps = false;  ///< Whether it takes the bar to the other side of its place.
    int index = 0;       ///< In the order the moves were found.
  };
  std::vector<Move> rises, asides;
  std::vector<Box> nearby;  ///< Those placed that the bar being placed may meet,
  std::vector<Box> row;     ///< and of those, the ones that reach across the height being tried.
};

}  // namespace qz
