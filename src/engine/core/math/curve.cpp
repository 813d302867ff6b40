/*
 * Builds curves and gradients from keys and evaluates them between the two keys around a time.
 * Keys stay sorted by time, which the binary searches depend on. `Smooth` starts from the slopes
 * that `Polyline` sets, and `Polyline` adds its points through `AddKey`.
 */
#include "engine/core/math/curve.h"

namespace engine {
namespace {

// Keys at the same time have slope 0 instead of a division by zero.
float Slope(const CurveKey& a, const CurveKey& b) {
  return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0.f;
}

}  // namespace

Curve::Curve(std::vector<CurveKey> keys, CurveWrap wrap) : keys_(std::move(keys)), wrap_(wrap) {
  // Stable, so that keys sharing a time keep their given order, which decides the values on either
  // side of the jump.
  std::ranges::stable_sort(keys_, {}, &CurveKey::time);
}

Curve Curve::Constant(float value) { return Linear(0.f, value, 1.f, value); }

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  return Polyline({{startTime, startValue}, {endTime, endValue}});
}

// The tangents stay 0, so the curve leaves and arrives flat.
Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
  return Curve({CurveKey{startTime, startValue}, CurveKey{endTime, endValue}});
}

Curve Curve::FromEase(Ease ease, float from, float to) {
  Curve curve = Linear(0.f, from, 1.f, to);
  curve.ease_ = ease;
  return curve;
}

Curve Curve::Polyline(const std::vector<Vec2>& points) {
  Curve curve;
  for (const Vec2& point : points) curve.AddKey({point.x, point.y});
  auto& keys = curve.keys_;
  for (size_t i = 1; i < keys.size(); ++i) keys[i - 1].outTangent = keys[i].inTangent = Slope(keys[i - 1], keys[i]);
  return curve;
}

Curve Curve::Smooth(const std::vector<Vec2>& points) {
  Curve curve = Polyline(points);
  for (size_t i = 1; i + 1 < curve.keys_.size(); ++i) {
    // The harmonic mean of the two slopes keeps each piece monotonic.
    CurveKey& key = curve.keys_[i];
    // Slopes 1 and 3 give 2 * 3 / 4 = 1.5. Where the slopes change sign or one is flat, the
    // tangent is 0 and the peak stays at its key.
    const float product = key.inTangent * key.outTangent;
    key.inTangent = key.outTangent = product > 0.f ? 2.f * product / (key.inTangent + key.outTangent) : 0.f;
  }
  return curve;
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0.f;
  const float start = keys_.front().time, length = keys_.back().time - start;
  // With keys from 0 to 2, time 3.5 becomes 1.5 when looping and 0.5 when going back and forth.
  if (wrap_ == CurveWrap::Loop) time = start + Repeat(time - start, length);
  if (wrap_ == CurveWrap::PingPong) time = start + PingPong(time - start, length);

  // Finds the first key strictly later than `time`, so `span` below is above zero and, of keys
  // sharing a time, the last one counts from that time on.
  const auto next = std::ranges::upper_bound(keys_, time, {}, &CurveKey::time);
  if (next == keys_.begin()) return keys_.front().value;
  if (next == keys_.end()) return keys_.back().value;
  const CurveKey &a = next[-1], &b = *next;
  const float span = b.time - a.time, t = (time - a.time) / span;
  if (ease_) return LerpUnclamped(a.value, b.value, ApplyEase(*ease_, t));
  // Must come before the arithmetic below, which infinite slopes would spoil.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;

  // The chord plus the tangents' departure from it: a straight piece comes out without rounding error.
  const float chord = Slope(a, b);
  // From (0, 0) to (1, 1) with flat tangents, t = 0.25 gives chord 1, bend -0.5 and value 0.25 *
  // (1 - 0.75 * 0.5) = 0.15625.
  const float bend = (a.outTangent - chord) * (1.f - t) - (b.inTangent - chord) * t;
  return a.value + (time - a.time) * (chord + (1.f - t) * bend);
}

void Curve::AddKey(CurveKey key) { keys_.insert(std::ranges::upper_bound(keys_, key.time, {}, &CurveKey::time), key); }

Gradient::Gradient(std::vector<Key> keys) : keys_(std::move(keys)) { std::ranges::stable_sort(keys_, {}, &Key::time); }

Color Gradient::Evaluate(float time) const {
  if (keys_.empty()) return kWhite;
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return keys_.front().color;
  if (next == keys_.end()) return keys_.back().color;
  return Lerp(next[-1].color, next->color, InverseLerp(next[-1].time, next->time, time));
}

}  // namespace engine
