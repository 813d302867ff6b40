#pragma once

#include <optional>
#include <vector>

#include "engine/core/math/ease.h"
#include "engine/core/math/math.h"
#include "engine/core/reflection/codec.h"
#include "engine/core/reflection/enum.h"

namespace engine {

/// What a curve does before its first key and after its last.
ENGINE_ENUM(CurveWrap, Clamp, Loop, PingPong);

/// A point of a curve. Tangents are slopes; an infinite one holds the earlier value until the later key.
struct CurveKey {
  float time = 0.f;
  float value = 0.f;
  float inTangent = 0.f;
  float outTangent = 0.f;

  bool operator==(const CurveKey&) const = default;
};

/// A function of one number: cubic pieces between keys. Without keys it is 0 everywhere.
class Curve {
 public:
  Curve() = default;
  explicit Curve(std::vector<CurveKey> keys, CurveWrap wrap = CurveWrap::Clamp);

  static Curve Constant(float value);
  static Curve Linear(float startTime = 0.f, float startValue = 0.f, float endTime = 1.f, float endValue = 1.f);
  static Curve EaseInOut(float startTime = 0.f, float startValue = 0.f, float endTime = 1.f, float endValue = 1.f);
  /// Follows an ease exactly, from (0, `from`) to (1, `to`).
  static Curve FromEase(Ease ease, float from = 0.f, float to = 1.f);
  /// Straight lines through (time, value) points.
  static Curve Polyline(const std::vector<Vec2>& points);
  /// A rounded line through (time, value) points that never overshoots them.
  static Curve Smooth(const std::vector<Vec2>& points);

  float Evaluate(float time) const;

  /// In order of time.
  const std::vector<CurveKey>& keys() const { return keys_; }
  void AddKey(CurveKey key);
  bool empty() const { return keys_.empty(); }
  float EndTime() const { return empty() ? 0.f : keys_.back().time; }
  CurveWrap wrap() const { return wrap_; }
  void SetWrap(CurveWrap wrap) { wrap_ = wrap; }
  /// When set, it shapes every piece in place of the tangents.
  std::optional<Ease> ease() const { return ease_; }
  void SetEase(std::optional<Ease> ease) { ease_ = ease; }

  bool operator==(const Curve&) const = default;

 private:
  std::vector<CurveKey> keys_;
  CurveWrap wrap_ = CurveWrap::Clamp;
  std::optional<Ease> ease_;
};

/// Colours, with their alpha, blended along [0, 1]. Without keys it is white.
class Gradient {
 public:
  struct Key {
    float time = 0.f;
    Color color;

    bool operator==(const Key&) const = default;
  };

  Gradient() = default;
  explicit Gradient(Color color) : keys_{{0.f, color}} {}
  Gradient(Color from, Color to) : keys_{{0.f, from}, {1.f, to}} {}
  /// Two keys at one time make a hard edge.
  explicit Gradient(std::vector<Key> keys);

  Color Evaluate(float time) const;
  const std::vector<Key>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }

  bool operator==(const Gradient&) const = default;

 private:
  std::vector<Key> keys_;
};

// 0.5, OutQuad, [[time, value], ...], or {keys, smooth, ease, wrap}: see docs/values.md.
ENGINE_DECLARE_CODEC(Curve);
// One colour, a list of evenly spaced colours, or [[time, colour], ...].
ENGINE_DECLARE_CODEC(Gradient);

}  // namespace engine
