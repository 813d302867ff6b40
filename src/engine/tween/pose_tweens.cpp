/*
 * Turns changes of position, scale and rotation into tweens by pairing a channel, which reads and
 * writes one pose value, with a shared builder. The builder gives `Custom` or `To` a function that
 * reads the start value when the tween begins and returns a closure that writes the value for a
 * moment. Channels are captured by copy, so those closures need nothing from the call that made
 * them. Paths, punches and shakes run along a list of milestones searched by `Follow`, where the
 * spacing of the milestones sets the speed.
 */
#include "engine/core/math/random.h"
#include "engine/tween/tween.h"

namespace engine::tween {
namespace {

/// One value of an object's pose.
template <class T>
struct Channel {
  // A plain function pointer, to which a lambda without captures converts, so channels can be
  // `constexpr`.
  T (*get)(const SceneObject&);
  void (SceneObject::*set)(T);

  void Set(Ref<SceneObject> object, T value) const { ((*object).*set)(value); }
};

constexpr Channel<Vec3> kPosition{[](const SceneObject& o) { return o.Position(); }, &SceneObject::SetPosition};
constexpr Channel<Vec3> kLocalPosition{[](const SceneObject& o) { return o.LocalPosition(); },
                                       &SceneObject::SetLocalPosition};
constexpr Channel<Vec3> kScale{[](const SceneObject& o) { return o.LocalScale(); }, &SceneObject::SetLocalScale};
// Serves punches and shakes, which add offsets to a vector; the turns use the quaternion channels
// below.
constexpr Channel<Vec3> kLocalEuler{[](const SceneObject& o) { return o.LocalEuler(); }, &SceneObject::SetLocalEuler};
constexpr Channel<Quat> kRotation{[](const SceneObject& o) { return o.Rotation(); }, &SceneObject::SetRotation};
constexpr Channel<Quat> kLocalRotation{[](const SceneObject& o) { return o.LocalRotation(); },
                                       &SceneObject::SetLocalRotation};

Tween AllAxes(Ref<SceneObject> object, Channel<Vec3> channel, Vec3 end, float duration) {
  return To(
      object, [=] { return channel.get(*object); }, [=](Vec3 value) { channel.Set(object, value); }, end, duration);
}

/// Leaves the other two axes to whoever else moves them.
Tween OneAxis(Ref<SceneObject> object, Channel<Vec3> channel, int axis, float end, float duration) {
  // Reads the whole vector again at each write, since the other axes may have moved since the
  // tween began.
  const auto set = [=](float value) {
    Vec3 all = channel.get(*object);
    all[axis] = value;
    channel.Set(object, all);
  };
  return To(object, [=] { return channel.get(*object)[axis]; }, set, end, duration);
}

// Adds a parabola to the straight line for each jump. With 2 jumps, blend 0.25 gives arc 0.5 and
// the full height (4 * 0.5 * 0.5 = 1), while blend 0.5 gives arc 0, a landing halfway. A count
// below 1 is taken as one jump.
Tween Arcs(Ref<SceneObject> object, Channel<Vec3> channel, Vec3 end, float height, int jumps, float duration) {
  const auto begin = [=](bool relative) -> Show {
    const Vec3 from = channel.get(*object), to = relative ? from + end : end;
    return [=](const Progress& progress) {
      const float blend = progress.Blend(), arc = Repeat(blend * std::max(jumps, 1), 1.f);
      channel.Set(object, LerpUnclamped(from, to, blend) + kUp * (4.f * height * arc * (1.f - arc)));
    };
  };
  // Linear keeps the pace along the line even; an ease set later by the caller replaces it and
  // bends both line and arcs.
  return Custom(object, duration, begin).Ease(Ease::Linear);
}

/// Turns the short way to what `goal(start, relative)` gives when the tween begins.
Tween Turn(Ref<SceneObject> object, Channel<Quat> channel, float duration, auto goal) {
  return Custom(object, duration, [=](bool relative) -> Show {
    const Quat from = channel.get(*object), to = goal(from, relative);
    return [=](const Progress& progress) { channel.Set(object, SlerpUnclamped(from, to, progress.Blend())); };
  });
}

// A relative turn multiplies on the right, so `end` is applied about the object's own axes.
Tween TurnTo(Ref<SceneObject> object, Channel<Quat> channel, Quat end, float duration) {
  return Turn(object, channel, duration, [=](Quat from, bool relative) { return relative ? from * end : end; });
}

Tween TurnTo(Ref<SceneObject> object, Channel<Quat> channel, Vec3 degrees, float duration, RotateMode mode) {
  // Some are started again every physics step: what each moment needs is worked out once, as it begins.
  return Custom(object, duration, [=](bool relative) -> Show {
    const Quat from = channel.get(*object);
    // The two adding modes ignore `relative`, as they start from `from` anyway. Scaling the angles
    // before making the quaternion keeps whole turns: 720 degrees at blend 0.25 is a half turn,
    // where a slerp to the finished rotation would see no turn at all.
    if (mode == RotateMode::LocalAxisAdd) {
      return [=](const Progress& progress) { channel.Set(object, from * FromEuler(degrees * progress.Blend())); };
    }
    if (mode == RotateMode::WorldAxisAdd) {
      return [=](const Progress& progress) { channel.Set(object, FromEuler(degrees * progress.Blend()) * from); };
    }
    // A relative turn in the `Shortest` mode also comes here and blends the angles as numbers, so
    // adding 270 turns 270 degrees and not 90 the other way.
    if (mode == RotateMode::Beyond360 || relative) {
      const Vec3 fromAngles = ToEuler(from), toAngles = relative ? fromAngles + degrees : degrees;
      return [=](const Progress& progress) {
        channel.Set(object, FromEuler(LerpUnclamped(fromAngles, toAngles, progress.Blend())));
      };
    }
    const Quat to = FromEuler(degrees);
    return [=](const Progress& progress) { channel.Set(object, SlerpUnclamped(from, to, progress.Blend())); };
  });
}

/// A point of a path, and how far along the path it lies.
struct Milestone {
  float along;
  Vec3 point;
};

/// The point `along` the path; the end pieces carry on straight, for eases that overshoot.
Vec3 Follow(const std::vector<Milestone>& path, float along, const auto& shape) {
  const auto next = std::ranges::upper_bound(path.begin() + 1, path.end() - 1, along, {}, &Milestone::along);
  const float span = next->along - next[-1].along;
  // A piece without length would divide by zero, so it counts as finished. A blend of exactly 1
  // returns the stored point, free of rounding from the lerp.
  const float blend = span > 0.f ? shape((along - next[-1].along) / span) : 1.f;
  return blend == 1.f ? next->point : LerpUnclamped(next[-1].point, next->point, blend);
}

// Cuts the curve between two neighbouring points into ten straight pieces and adds up their
// lengths, so 3 points give 21 milestones. `points` must not be empty, and takes two for a path
// that `Follow` can use.
std::vector<Milestone> CatmullRom(const std::vector<Vec3>& points) {
  constexpr int kPiecesPerPoint = 10;
  std::vector<Milestone> path{{0.f, points[0]}};
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec3 a = points[i - 1], b = points[i], chord = b - a;
    // The tangent at an inner point is half the way between its neighbours: for 0, 1 and 3 on a
    // line it is 1.5 at the middle one. The ends have one neighbour and use the chord, so a route
    // of two points is straight.
    const Vec3 leaving = i > 1 ? (b - points[i - 2]) / 2.f : chord;
    const Vec3 arriving = i + 1 < points.size() ? (points[i + 1] - a) / 2.f : chord;
    for (int piece = 1; piece <= kPiecesPerPoint; ++piece) {
      const float t = static_cast<float>(piece) / kPiecesPerPoint, u = 1.f - t;
      // A cubic Hermite curve written as the chord plus a bend. The factor `t * u` is zero at both
      // ends, so the curve passes through the points themselves.
      const Vec3 point = a * u + b * t + ((leaving - chord) * u - (arriving - chord) * t) * (t * u);
      path.push_back({path.back().along + Distance(path.back().point, point), point});
    }
  }
  return path;
}

// Counts the final return to rest as a swing, hence at least 2: one out, one back. Ten a second
// for 0.5 seconds gives 5; the upper bound limits the list of offsets.
int SwingCount(int vibrato, float duration) { return Clamp(TruncateToInt(vibrato * duration), 2, 1000); }

/// Swings through `offsets` and back to rest. Swings that die down also slow down.
Tween Swing(Ref<SceneObject> object, Channel<Vec3> channel, std::vector<Vec3> offsets, float duration, bool slowing) {
  offsets.push_back(kZero);
  std::vector<Milestone> path{{0.f, kZero}};
  // When slowing, the pieces last 1, 2, 3 and so on, the path's size before each push. Three
  // swings end at 1, 3 and 6, so half the time is gone after the second.
  for (const Vec3& offset : offsets) path.push_back({path.back().along + (slowing ? path.size() : 1), offset});
  return Custom(object, duration, [=](bool) -> Show {
    return [=, rest = channel.get(*object)](const Progress& progress) {
      channel.Set(object, rest + Follow(path, progress.time * path.back().along, progress.ease));
    };
  });
}

// Even swings go along the punch and odd ones against it, scaled by `elasticity`. With 5 swings
// and elasticity 1 the offsets are 1, -0.8, 0.6 and -0.4 of the punch, then rest. At elasticity 0
// the odd swings stop at rest.
Tween Punch(Ref<SceneObject> object, Channel<Vec3> channel, Vec3 punch, float duration, int vibrato, float elasticity) {
  const int count = SwingCount(vibrato, duration);
  std::vector<Vec3> offsets;
  for (int i = 0; i + 1 < count; ++i) {
    offsets.push_back(punch * (1.f - static_cast<float>(i) / count) * (i % 2 ? -Clamp01(elasticity) : 1.f));
  }
  return Swing(object, channel, std::move(offsets), duration, true);
}

// The offsets are drawn when the tween is made, not when it begins, so loops and restarts repeat
// the same shake.
Tween Rattle(Ref<SceneObject> object, Channel<Vec3> channel, float duration, const Shake& shake) {
  RandomSource& random = VisualRandom();
  const int count = SwingCount(shake.vibrato, duration);
  float angle = random.Range(0.f, 360.f);
  std::vector<Vec3> offsets;
  for (int i = 0; i + 1 < count; ++i) {
    // Half a turn leads to the opposite side, and `randomness` spreads it: at 90, the next
    // direction lies 90 to 270 degrees on from the last.
    angle += 180.f + random.Range(-shake.randomness, shake.randomness);
    // Out of the XY plane only for a shake that reaches along Z, and then for certain.
    const float tilt = shake.strength.z != 0.f ? 45.f + random.Range(-shake.randomness, shake.randomness) : 0.f;
    const Vec3 direction = FromEuler(0.f, tilt, angle) * kRight;
    offsets.push_back(direction * shake.strength * (shake.fadeOut ? 1.f - static_cast<float>(i) / count : 1.f));
  }
  return Swing(object, channel, std::move(offsets), duration, shake.fadeOut).Ease(Ease::Linear);
}

}  // namespace

Tween Move(Ref<SceneObject> object, Vec3 end, float duration) { return AllAxes(object, kPosition, end, duration); }
Tween MoveX(Ref<SceneObject> object, float end, float duration) { return OneAxis(object, kPosition, 0, end, duration); }
Tween MoveY(Ref<SceneObject> object, float end, float duration) { return OneAxis(object, kPosition, 1, end, duration); }
Tween MoveZ(Ref<SceneObject> object, float end, float duration) { return OneAxis(object, kPosition, 2, end, duration); }

Tween MoveLocal(Ref<SceneObject> object, Vec3 end, float duration) {
  return AllAxes(object, kLocalPosition, end, duration);
}

Tween MoveLocalX(Ref<SceneObject> object, float end, float duration) {
  return OneAxis(object, kLocalPosition, 0, end, duration);
}

Tween MoveLocalY(Ref<SceneObject> object, float end, float duration) {
  return OneAxis(object, kLocalPosition, 1, end, duration);
}

Tween MoveLocalZ(Ref<SceneObject> object, float end, float duration) {
  return OneAxis(object, kLocalPosition, 2, end, duration);
}

Tween Jump(Ref<SceneObject> object, Vec3 end, float height, int jumps, float duration) {
  return Arcs(object, kPosition, end, height, jumps, duration);
}

Tween JumpLocal(Ref<SceneObject> object, Vec3 end, float height, int jumps, float duration) {
  return Arcs(object, kLocalPosition, end, height, jumps, duration);
}

Tween Path(Ref<SceneObject> object, std::vector<Vec3> points, float duration) {
  // Thrown at the call, before a tween exists. One point is enough, because the object's own
  // position becomes the first of the route.
  if (points.empty()) throw std::invalid_argument("a path needs a point");
  return Custom(object, duration, [=](bool relative) -> Show {
    std::vector<Vec3> route{object->Position()};
    // Relative points are offsets from the start, not from the point before.
    for (const Vec3& point : points) route.push_back(relative ? route[0] + point : point);
    // Drops a doubled start, which would make the curve back away from the second point before
    // setting off. The size check keeps the two points that `Follow` needs when the sole point is
    // where the object stands.
    if (route.size() > 2 && Approximately(route[0], route[1])) route.erase(route.begin());
    return [object, path = CatmullRom(route)](const Progress& progress) {
      object->SetPosition(Follow(path, progress.Blend() * path.back().along, std::identity()));
    };
  });
}

Tween Scale(Ref<SceneObject> object, Vec3 end, float duration) { return AllAxes(object, kScale, end, duration); }
Tween Scale(Ref<SceneObject> object, float end, float duration) { return Scale(object, Vec3(end), duration); }
Tween ScaleX(Ref<SceneObject> object, float end, float duration) { return OneAxis(object, kScale, 0, end, duration); }
Tween ScaleY(Ref<SceneObject> object, float end, float duration) { return OneAxis(object, kScale, 1, end, duration); }
Tween ScaleZ(Ref<SceneObject> object, float end, float duration) { return OneAxis(object, kScale, 2, end, duration); }

Tween Rotate(Ref<SceneObject> object, Vec3 degrees, float duration, RotateMode mode) {
  return TurnTo(object, kRotation, degrees, duration, mode);
}

Tween Rotate(Ref<SceneObject> object, Quat end, float duration) { return TurnTo(object, kRotation, end, duration); }

Tween RotateLocal(Ref<SceneObject> object, Vec3 degrees, float duration, RotateMode mode) {
  return TurnTo(object, kLocalRotation, degrees, duration, mode);
}

Tween RotateLocal(Ref<SceneObject> object, Quat end, float duration) {
  return TurnTo(object, kLocalRotation, end, duration);
}

// The goal is worked out once, as the tween begins, so later movement of the object does not
// correct it. An object already at the point has no direction to look in and keeps its rotation.
Tween LookAt(Ref<SceneObject> object, Vec3 point, float duration, Vec3 up) {
  return Turn(object, kRotation, duration, [=](Quat from, bool) {
    const Vec3 direction = Normalized(point - object->Position());
    return direction == kZero ? from : LookRotation(direction, up);
  });
}

Tween FaceTowards(Ref<SceneObject> object, Vec3 point, float duration) {
  return Turn(object, kRotation, duration, [=](Quat from, bool) {
    // Flattened before normalizing, so a point straight above or below gives zero and leaves the
    // rotation alone.
    const Vec3 direction = Normalized(WithY(point - object->Position(), 0.f));
    return direction == kZero ? from : LookRotation(direction);
  });
}

Tween PunchPosition(Ref<SceneObject> object, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(object, kLocalPosition, punch, duration, vibrato, elasticity);
}

Tween PunchRotation(Ref<SceneObject> object, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(object, kLocalEuler, punch, duration, vibrato, elasticity);
}

Tween PunchScale(Ref<SceneObject> object, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(object, kScale, punch, duration, vibrato, elasticity);
}

// Works on the local position, so a parent that moves meanwhile still carries the object along.
Tween ShakePosition(Ref<SceneObject> object, float duration, Shake shake) {
  return Rattle(object, kLocalPosition, duration, shake);
}

Tween ShakeRotation(Ref<SceneObject> object, float duration, Shake shake) {
  return Rattle(object, kLocalEuler, duration, shake);
}

Tween ShakeScale(Ref<SceneObject> object, float duration, Shake shake) {
  return Rattle(object, kScale, duration, shake);
}

}  // namespace engine::tween
