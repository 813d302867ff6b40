#pragma once

// Makes tweens: `tween::MoveLocalY(bars, 0.f, 0.2f).Ease(Ease::InQuad)`. Durations are seconds. The first argument is
// the target, by which `tween::Kill` finds the tween and with which it ends.
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/tween/tween_handle.h"

namespace engine {

// clang-format off
ENGINE_ENUM(RotateMode,
            Shortest,
            Beyond360,     // Runs through the Euler angles as given, so 720 is two turns.
            LocalAxisAdd,  // Turns by the angles, about the object's own axes.
            WorldAxisAdd);
// clang-format on

namespace tween {

/// Where a tween stands.
struct Progress {
  float time;  ///< Within [0, 1], before easing.
  int laps;    ///< Incremental loops behind it.
  const std::function<float(float)>& ease;

  /// 0 at the start value and 1 at the end value; some eases and loops go beyond.
  float Blend() const { return ease(time) + static_cast<float>(laps); }
};

using Show = std::function<void(const Progress&)>;

/// What all others are built on. `begin` is called once, to read the start values, and gives what shows a moment.
Tween Custom(Ref<Object> target, float duration, std::function<Show(bool relative)> begin);

/// Tweens whatever `get` reads and `set` writes: a float, a vector or a colour.
template <std::invocable Get, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween To(Ref<Object> target, Get get, auto set, std::type_identity_t<T> end, float duration) {
  return Custom(target, duration, [=](bool relative) -> Show {
    const T from = get(), to = relative ? from + end : end;
    return [=](const Progress& progress) {
      const float blend = progress.Blend();
      set(blend == 1.f ? to : LerpUnclamped(from, to, blend));
    };
  });
}

/// Hands `set` the values from `from` to `to`.
template <class T>
Tween Value(Ref<Object> target, T from, std::type_identity_t<T> to, float duration, auto set) {
  static_assert(!std::integral<T>, "tween a float, and round it");
  return To(target, [from] { return from; }, std::move(set), to, duration);
}

/// A tween that only calls back, as a method or a callable. Unlike `Component::After` it outlives deactivation.
Tween DelayedCall(auto* owner, float seconds, auto callback) {
  return Sequence(owner).AppendInterval(seconds).OnComplete(owner, std::move(callback));
}

Tween Move(Ref<SceneObject> object, Vec3 end, float duration);
Tween MoveX(Ref<SceneObject> object, float end, float duration);
Tween MoveY(Ref<SceneObject> object, float end, float duration);
Tween MoveZ(Ref<SceneObject> object, float end, float duration);
Tween MoveLocal(Ref<SceneObject> object, Vec3 end, float duration);
Tween MoveLocalX(Ref<SceneObject> object, float end, float duration);
Tween MoveLocalY(Ref<SceneObject> object, float end, float duration);
Tween MoveLocalZ(Ref<SceneObject> object, float end, float duration);
/// Moves in `jumps` arcs, each `height` above the straight line.
Tween Jump(Ref<SceneObject> object, Vec3 end, float height, int jumps, float duration);
Tween JumpLocal(Ref<SceneObject> object, Vec3 end, float height, int jumps, float duration);
/// Moves from where it is through the points, along a Catmull-Rom curve; equal blends cover equal distances.
Tween Path(Ref<SceneObject> object, std::vector<Vec3> points, float duration);

Tween Scale(Ref<SceneObject> object, Vec3 end, float duration);
Tween Scale(Ref<SceneObject> object, float end, float duration);
Tween ScaleX(Ref<SceneObject> object, float end, float duration);
Tween ScaleY(Ref<SceneObject> object, float end, float duration);
Tween ScaleZ(Ref<SceneObject> object, float end, float duration);

Tween Rotate(Ref<SceneObject> object, Vec3 degrees, float duration, RotateMode mode = RotateMode::Shortest);
Tween Rotate(Ref<SceneObject> object, Quat end, float duration);
Tween RotateLocal(Ref<SceneObject> object, Vec3 degrees, float duration, RotateMode mode = RotateMode::Shortest);
Tween RotateLocal(Ref<SceneObject> object, Quat end, float duration);
Tween LookAt(Ref<SceneObject> object, Vec3 point, float duration, Vec3 up = kUp);
/// Looks at the point by turning about the vertical axis only.
Tween FaceTowards(Ref<SceneObject> object, Vec3 point, float duration);

// Punches and shakes swing about the local value that they start from, and end on it; so complete a running one before
// starting another. `vibrato` is swings a second, and the ease shapes each swing.

/// `elasticity`, up to 1, is how far it swings to the other side.
Tween PunchPosition(Ref<SceneObject> object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.f);
Tween PunchRotation(Ref<SceneObject> object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.f);
Tween PunchScale(Ref<SceneObject> object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.f);

/// How to shake: `tween::ShakeScale(icon, 0.5f, {.strength = Vec3(0.5f)})`.
struct Shake {
  Vec3 strength = kOne;  ///< The reach along each axis; give a panel none along Z.
  int vibrato = 10;
  float randomness = 90.f;  ///< Degrees by which a swing may miss the way straight back.
  bool fadeOut = true;
};
Tween ShakePosition(Ref<SceneObject> object, float duration, Shake shake = {});
Tween ShakeRotation(Ref<SceneObject> object, float duration, Shake shake = {});
Tween ShakeScale(Ref<SceneObject> object, float duration, Shake shake = {});

/// For anything with `color()` and `SetColor()`.
template <class T>
Tween Tint(Ref<T> target, Color end, float duration) {
  return To(target, [=] { return target->color(); }, [=](Color color) { target->SetColor(color); }, end, duration);
}

/// For anything with `alpha()` and `SetAlpha()`, or else with a colour.
template <class T>
Tween Fade(Ref<T> target, float end, float duration) {
  if constexpr (requires { target->SetAlpha(target->alpha()); }) {
    return To(target, [=] { return target->alpha(); }, [=](float alpha) { target->SetAlpha(alpha); }, end, duration);
  } else {
    const auto set = [=](float alpha) { target->SetColor(target->color().WithAlpha(alpha)); };
    return To(target, [=] { return target->color().a; }, set, end, duration);
  }
}

/// For the rectangles of the user interface. As with `Move`, the target is the scene object.
template <class T>
Tween MoveAnchored(Ref<T> rect, Vec2 end, float duration) {
  const auto set = [=](Vec2 position) { rect->SetAnchoredPosition(position); };
  return To(rect->object(), [=] { return rect->anchoredPosition(); }, set, end, duration);
}

template <class T>
Tween MoveAnchoredX(Ref<T> rect, float end, float duration) {
  const auto set = [=](float x) { rect->SetAnchoredPosition({x, rect->anchoredPosition().y}); };
  return To(rect->object(), [=] { return rect->anchoredPosition().x; }, set, end, duration);
}

template <class T>
Tween MoveAnchoredY(Ref<T> rect, float end, float duration) {
  const auto set = [=](float y) { rect->SetAnchoredPosition({rect->anchoredPosition().x, y}); };
  return To(rect->object(), [=] { return rect->anchoredPosition().y; }, set, end, duration);
}

}  // namespace tween
}  // namespace engine
