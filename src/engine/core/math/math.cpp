/*
 * Arithmetic on numbers, vectors, rotations, colours and simple shapes. Many 2D functions, and the
 * damping of single numbers, call the 3D version with the other coordinates at 0, so a change
 * there reaches them as well. `Normalized` answers `kZero` for vectors too short to have a
 * direction and `AngleAxis` answers `kNoRotation` for such an axis; the functions built on them
 * test for these results or rely on them. Rotation angles are passed and returned in degrees.
 */
#include "engine/core/math/math.h"

#include <fmt/format.h>

#include <charconv>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

constexpr float kTinyLength = 1e-5f;

// Crosses with `kUp` when the vector lies close to the z axis, since the cross product of nearly
// parallel vectors is too short to give a direction.
Vec3 AnyPerpendicular(Vec3 unit) { return Normalized(Cross(unit, std::abs(unit.z) < 0.9f ? kForward : kUp)); }

/// The axis about which one unit vector turns to another, also when they are parallel.
Vec3 TurnAxis(Vec3 from, Vec3 to) {
  const Vec3 axis = Normalized(Cross(from, to));
  return axis == kZero ? AnyPerpendicular(from) : axis;
}

// Brings the result of `atan2` into the range from 0 to 360: -pi / 2 becomes 270.
float WrapDegrees(double radians) {
  const double degrees = radians * 180.0 / std::numbers::pi;
  // Rounding noise just under zero must not read back as 360.
  return static_cast<float>(degrees < -1e-4 ? degrees + 360.0 : degrees > 0.0 ? degrees : 0.0);
}

int ToByte(float channel) { return RoundToInt(Clamp01(channel) * 255.f); }

// The sRGB curve: a straight piece near black and a power above it, so 0.5 becomes about 0.214.
float ChannelToLinear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

}  // namespace

float SmoothStep(float a, float b, float t) {
  t = Clamp01(t);
  return LerpUnclamped(a, b, t * t * (3.f - 2.f * t));
}

// A step that would reach or pass the target lands exactly on it: from 3 towards 5 by 1.5 gives
// 4.5, then 5.
float MoveTowards(float current, float target, float maxDelta) {
  return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  Vec3 velocity3(velocity, 0.f, 0.f);
  const Vec3 result = SmoothDamp(kRight * current, kRight * target, velocity3, smoothTime, deltaTime, maxSpeed);
  velocity = velocity3.x;
  return result.x;
}

// Rounding down makes negative values wrap upwards: -1 with length 3 gives 2. The clamp catches
// rounding errors at the ends, and length 0 gives 0 instead of NaN.
float Repeat(float value, float length) {
  return length == 0.f ? 0.f : Clamp(value - std::floor(value / length) * length, 0.f, length);
}

// With length 3, value 5 is 2 past the turn and gives 1.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2.f * length) - length); }

// The tolerance is relative, so 0 is close to nothing but itself; the first test covers that case
// and equal infinities.
bool Approximately(float a, float b) { return a == b || std::abs(a - b) < 1e-6f * std::max(std::abs(a), std::abs(b)); }

// Converting NaN or a number out of range to `int` is undefined, so NaN becomes 0 and the rest is
// clamped first.
int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

// The shorter way round, above -180 and up to 180: from 350 to 10 is 20, from 10 to 350 is -20.
float DeltaAngle(float from, float to) {
  const float delta = Repeat(to - from, 360.f);
  return delta > 180.f ? delta - 360.f : delta;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

// The result is not wrapped: from 350 towards 10 by 15 gives 365, and arriving gives 10.
float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  return std::abs(delta) <= maxDelta ? target : current + Sign(delta) * maxDelta;
}

// Moves the target next to the current angle, so 350 damps towards 370 rather than back down to
// 10.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime, maxSpeed);
}

Vec2 Normalized(Vec2 v) { return Vec2(Normalized(Vec3(v, 0.f))); }

Vec3 Normalized(Vec3 v) {
  const float length = Length(v);
  return length > kTinyLength ? v / length : kZero;
}

Vec2 ClampLength(Vec2 v, float maxLength) { return Vec2(ClampLength(Vec3(v, 0.f), maxLength)); }

// Only a vector longer than the limit is divided by its length, so with a limit of 0 or more a
// zero vector comes back unchanged.
Vec3 ClampLength(Vec3 v, float maxLength) {
  return LengthSquared(v) > maxLength * maxLength ? v / Length(v) * maxLength : v;
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance) {
  return Vec2(MoveTowards(Vec3(current, 0.f), Vec3(target, 0.f), maxDistance));
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
  const float distance = Distance(current, target);
  // The test for 0 matters with a negative `maxDistance`, which moves away from the target and
  // would otherwise divide by zero.
  if (distance == 0.f || distance <= maxDistance) return target;
  return current + (target - current) / distance * maxDistance;
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  Vec3 velocity3(velocity, 0.f);
  const Vec3 result = SmoothDamp(Vec3(current, 0.f), Vec3(target, 0.f), velocity3, smoothTime, deltaTime, maxSpeed);
  velocity = Vec2(velocity3);
  return Vec2(result);
}

// Follows the exact solution of a critically damped spring over `deltaTime`, so that a long frame
// does not make it swing out of control. `velocity` carries the state from call to call, and the
// caller must keep it.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  // Keeps `frequency` finite when `smoothTime` is 0.
  smoothTime = std::max(smoothTime, 1e-4f);
  const float frequency = 2.f / smoothTime;
  const float decay = std::exp(-frequency * deltaTime);
  // Limits speed by limiting how far ahead the spring is drawn: a speed of 10 with a time of 0.5
  // pulls towards a point at most 5 away.
  const Vec3 offset = ClampLength(current - target, maxSpeed * smoothTime);
  const Vec3 drift = (velocity + frequency * offset) * deltaTime;
  const Vec3 result = current - offset + (offset + drift) * decay;
  velocity = (velocity - frequency * drift) * decay;
  // A positive product means that the result has passed the target; it then stops there, and the
  // velocity is cleared so that the next call does not carry on.
  if (Dot(target - current, result - target) <= 0.f) return result;
  velocity = kZero;
  return target;
}

float Angle(Vec2 from, Vec2 to) { return Angle(Vec3(from, 0.f), Vec3(to, 0.f)); }

// `atan2` stays precise near 0 and 180 degrees, where an arc cosine does not. Vectors of almost no
// length give 0.
float Angle(Vec3 from, Vec3 to) {
  if (LengthSquared(from) * LengthSquared(to) < 1e-30f) return 0.f;
  return std::min(std::atan2(Length(Cross(from, to)), Dot(from, to)) * kRadToDeg, 180.f);
}

float SignedAngle(Vec2 from, Vec2 to) { return SignedAngle(Vec3(from, 0.f), Vec3(to, 0.f), kForward); }

// The axis only decides the sign; the size is the full angle between the vectors, not the one seen
// along the axis.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) { return Angle(from, to) * Sign(Dot(axis, Cross(from, to))); }

// `onto` may have any length. One of almost none gives zero, so `ProjectOnPlane` then leaves `v`
// as it is.
Vec3 Project(Vec3 v, Vec3 onto) {
  const float lengthSquared = LengthSquared(onto);
  return lengthSquared < 1e-30f ? kZero : onto * (Dot(v, onto) / lengthSquared);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }

// Direction and length blend apart: halfway between lengths 1 and 3 the result has length 2.
// Without a direction at one end, the blend is a straight line.
Vec3 Slerp(Vec3 a, Vec3 b, float t) {
  t = Clamp01(t);
  const Vec3 from = Normalized(a), to = Normalized(b);
  if (from == kZero || to == kZero) return Lerp(a, b, t);
  return AngleAxis(Angle(from, to) * t, TurnAxis(from, to)) * from * Lerp(Length(a), Length(b), t);
}

// Turning and change of length have separate limits. If either vector has no direction, only
// `maxLengthChange` applies.
Vec3 RotateTowards(Vec3 current, Vec3 target, float maxDegrees, float maxLengthChange) {
  const Vec3 from = Normalized(current), to = Normalized(target);
  if (from == kZero || to == kZero) return MoveTowards(current, target, maxLengthChange);
  const Vec3 direction = Angle(from, to) <= maxDegrees ? to : AngleAxis(maxDegrees, TurnAxis(from, to)) * from;
  return direction * MoveTowards(Length(current), Length(target), maxLengthChange);
}

// The rightmost turn acts first: z, then x, then y. `ToEuler` takes the matrix apart on this
// order, so both must change together.
Quat FromEuler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // The third column is where forward ends up, and this is its horizontal length. It is never
  // negative, so pitch stays within 90 degrees of level, with -30 returned as 330.
  const double cosPitch = std::hypot(m[2][0], m[2][2]);
  const float pitch = WrapDegrees(std::atan2(-m[2][1], cosPitch));
  // Looking straight up or down, yaw and roll turn about the same axis: yaw takes it all.
  if (cosPitch < 1e-4) return {pitch, WrapDegrees(std::atan2(-m[0][2], m[0][0])), 0.f};
  return {pitch, WrapDegrees(std::atan2(m[2][0], m[2][2])), WrapDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  axis = Normalized(axis);
  return axis == kZero ? kNoRotation : glm::angleAxis(degrees * kDegToRad, axis);
}

// A negative `w` gives an angle above 180. Without a turn the axis is undefined, and `kRight`
// stands in for it.
void ToAngleAxis(Quat rotation, float& degrees, Vec3& axis) {
  const Vec3 imaginary(rotation.x, rotation.y, rotation.z);
  const float length = Length(imaginary);
  degrees = 2.f * std::atan2(length, rotation.w) * kRadToDeg;
  axis = length > 1e-12f ? imaginary / length : kRight;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == kZero) return kNoRotation;
  const Vec3 right = Normalized(Cross(Normalized(up), forward));
  // `up` is parallel to `forward` or zero and cannot fix the roll, so the shortest turn is taken.
  // Otherwise the matrix gets an up of its own at right angles, as the given one may lean.
  if (right == kZero) return FromToRotation(kForward, forward);
  return Normalized(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

// Opposite vectors turn by 180 degrees about some perpendicular axis; a zero vector gives angle 0
// and so no rotation.
Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  return AngleAxis(Angle(from, to), TurnAxis(from, to));
}

Quat Normalized(Quat rotation) { return glm::normalize(rotation); }

// A quaternion and its negative are the same rotation; dropping the sign of `w` keeps the angle
// within 180.
float Angle(Quat a, Quat b) {
  const Quat turn = Inverse(a) * b;
  return 2.f * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

// For unit quaternions this accepts turns up to about 0.16 degrees apart.
bool Approximately(Quat a, Quat b) { return std::abs(Dot(a, b)) > 1.f - 1e-6f; }

// Flips `b` when it lies on the far side, so that the blend takes the shorter way; the straight
// blend shortens the quaternion, hence the normalizing.
Quat Lerp(Quat a, Quat b, float t) {
  t = Clamp01(t);
  return Normalized(a * (1.f - t) + b * (Sign(Dot(a, b)) * t));
}

Quat SlerpUnclamped(Quat a, Quat b, float t) { return Normalized(glm::slerp(a, b, t)); }

Quat RotateTowards(Quat current, Quat target, float maxDegrees) {
  const float angle = Angle(current, target);
  return angle == 0.f || angle <= maxDegrees ? target : SlerpUnclamped(current, target, maxDegrees / angle);
}

// Hue counts a full circle as 1. The channels share one shape, shifted by `offset`: at hue 0, red
// has k = 5 and keeps the full value, while green (3) and blue (1) drop by the saturation.
Color Color::FromHsv(float hue, float saturation, float value) {
  const auto channel = [&](float offset) {
    const float k = Repeat(offset + hue * 6.f, 6.f);
    return value * (1.f - saturation * Clamp01(std::min(k, 4.f - k)));
  };
  return {channel(5.f), channel(3.f), channel(1.f), 1.f};
}

// Takes 3, 4, 6 or 8 digits with or without "#"; alpha stays 255 when it is not given.
std::optional<Color> Color::FromHex(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;
  const size_t digits = text.size() <= 4 ? 1 : 2;
  unsigned channels[] = {0, 0, 0, 255};
  for (size_t i = 0; i < text.size() / digits; ++i) {
    const char* first = text.data() + i * digits;
    // Parsing must use up every digit of the channel, so "1G" is refused although it starts well.
    if (std::from_chars(first, first + digits, channels[i], 16).ptr != first + digits) return std::nullopt;
    // Doubles the digit: 8 becomes 0x88 and F becomes 0xFF.
    if (digits == 1) channels[i] *= 0x11;
  }
  return FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

std::string Color::ToHex(bool withAlpha) const {
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b), ToByte(a))
      .substr(0, withAlpha ? 8 : 6);
}

Vec3 Color::ToHsv() const {
  const float value = std::max({r, g, b});
  const float chroma = value - std::min({r, g, b});
  // Greys have no hue, and returning here avoids dividing by a chroma of 0.
  if (chroma <= 0.f) return {0.f, 0.f, value};
  // The largest channel picks the third of the circle. Red with some blue is negative, as (1, 0,
  // 0.5) gives -0.5, and `Repeat` turns that into hue 0.917.
  const float sector = value == r ? (g - b) / chroma : value == g ? 2.f + (b - r) / chroma : 4.f + (r - g) / chroma;
  return {Repeat(sector / 6.f, 1.f), chroma / value, value};
}

Color Color::ToLinear() const { return {ChannelToLinear(r), ChannelToLinear(g), ChannelToLinear(b), a}; }

// Rectangles that only share an edge do not overlap, unlike `Bounds`, where touching counts.
bool Rect::Overlaps(const Rect& other) const {
  return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
}

Rect Rect::Intersection(const Rect& other) const {
  const Vec2 min = glm::max(Min(), other.Min());
  // The inner maximum keeps the size from going negative: rectangles that lie apart give one of
  // size 0.
  return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
}

// The distance counts in lengths of `direction`. A ray along the plane hits nothing, even from
// within it, and neither does one pointing away.
std::optional<float> Ray::HitPlane(Vec3 point, Vec3 normal) const {
  const float approach = Dot(direction, normal);
  if (std::abs(approach) < 1e-8f) return std::nullopt;
  const float distance = Dot(point - origin, normal) / approach;
  return distance >= 0.f ? std::optional(distance) : std::nullopt;
}

bool Bounds::Contains(Vec3 point) const { return Intersects({point, kZero}); }

bool Bounds::Intersects(const Bounds& other) const {
  return glm::all(glm::lessThanEqual(Min(), other.Max())) && glm::all(glm::lessThanEqual(other.Min(), Max()));
}

// Narrows the stretch of the ray that lies between both faces on each axis; a hit needs some of it
// left. Faces at 2 and 4 with speed 2 give 1 to 2. Starting from 0 drops what is behind, and a ray
// from inside answers 0.
std::optional<float> Bounds::Hit(const Ray& ray) const {
  const Vec3 low = Min() - ray.origin, high = Max() - ray.origin;
  float enter = 0.f, leave = kInfinity;
  for (int axis = 0; axis < 3; ++axis) {
    const float speed = ray.direction[axis];
    // Moving along the faces, the ray never crosses them, so the origin must already lie between
    // them; dividing could give NaN.
    if (speed == 0.f) {
      if (low[axis] > 0.f || high[axis] < 0.f) return std::nullopt;
      continue;
    }
    enter = std::max(enter, (speed > 0.f ? low : high)[axis] / speed);
    leave = std::min(leave, (speed > 0.f ? high : low)[axis] / speed);
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

// Adds up the absolute reach of each turned edge, so the result encloses the turned box: a unit
// cube turned 45 degrees about z becomes about 1.41 wide in x and y.
Bounds Bounds::Transformed(const Mat4& matrix) const {
  Bounds result{MultiplyPoint(matrix, center), kZero};
  for (int axis = 0; axis < 3; ++axis) result.size += glm::abs(Vec3(matrix[axis]) * size[axis]);
  return result;
}

void Bounds::Encapsulate(Vec3 point) { Encapsulate(Bounds{point, kZero}); }

void Bounds::Encapsulate(const Bounds& other) {
  *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

}  // namespace engine
