#pragma once

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_rect.h"
#include "support/engine_test.h"

namespace engine {

/// A screen canvas on a 540x960 screen, so that a canvas unit is half a pixel.
class UiTest : public EngineTest {
 protected:
  /// `children` is a list of objects.
  void Show(const std::string& children) {
    Screen::SetSize(540, 960);
    root = Spawn("name: Root\ncanvas: 0\nchildren:\n" + children);
    RunFrames();
  }

  Ref<SceneObject> Named(std::string_view name) const { return root->FindDescendant(name); }
  template <class T = UiRect>
  Ref<T> The(std::string_view name) const {
    return Named(name)->Get<T>();
  }
  Vec2 CenterOf(std::string_view name) const { return The(name)->ScreenBounds().Center(); }

  void Press(Vec2 at, int finger = 0) {
    Input::PressPointer(finger, at);
    RunFrames();
  }
  void Release(Vec2 at, int finger = 0) {
    Input::ReleasePointer(finger, at);
    RunFrames();
  }
  /// Moves a finger that is down, a little each frame.
  void Slide(Vec2 from, Vec2 to, int frames = 10, int finger = 0) {
    for (int i = 1; i <= frames; ++i) {
      Input::MovePointer(finger, Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
      RunFrames();
    }
  }
  void Tap(Vec2 at) {
    Press(at);
    Release(at);
  }
  void Drag(Vec2 from, Vec2 to, int frames = 10) {
    Press(from);
    Slide(from, to, frames);
    Release(to);
  }

  static testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tolerance = 0.01f) {
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ")";
  }
  /// Whether an object covers this rectangle, in canvas units from its parent's top left corner, +y down.
  testing::AssertionResult Covers(std::string_view name, const Rect& expected) const {
    const Ref<SceneObject> parent = Named(name)->Parent();
    const Rect own = The(name)->BoundsIn(*parent), around = parent->Get<UiRect>()->LocalRect();
    const Vec2 corner(own.x - around.x, around.Max().y - own.Max().y);
    if (Near(corner, expected.Min()) && Near(own.Size(), expected.Size())) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("{} covers {{{}, {}, {}, {}}}", name, corner.x, corner.y,
                                                      own.width, own.height);
  }

  Ref<SceneObject> root;
};

}  // namespace engine
