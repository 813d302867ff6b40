#pragma once

// Space is left-handed: +X right, +Y up, +Z forward. Angles are degrees.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Vectors start as zero; rotations and matrices as the identity. Their `==` is exact: see `Approximately`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;  ///< Constructed as (w, x, y, z). `a * b` applies `b` first; `q * v` turns a vector.
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180.f;
inline constexpr float kRadToDeg = 180.f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline constexpr Vec3 kZero{0.f, 0.f, 0.f};
inline constexpr Vec3 kOne{1.f, 1.f, 1.f};
inline constexpr Vec3 kRight{1.f, 0.f, 0.f};
inline constexpr Vec3 kLeft{-1.f, 0.f, 0.f};
inline constexpr Vec3 kUp{0.f, 1.f, 0.f};
inline constexpr Vec3 kDown{0.f, -1.f, 0.f};
inline constexpr Vec3 kForward{0.f, 0.f, 1.f};
inline constexpr Vec3 kBack{0.f, 0.f, -1.f};
inline constexpr Quat kNoRotation{1.f, 0.f, 0.f, 0.f};

// Numbers.

/// Unlike `std::clamp`, this is defined for `min > max`: the lower limit is tested first.
constexpr float Clamp(float value, float min, float max) { return value < min ? min : value > max ? max : value; }
constexpr int Clamp(int value, int min, int max) { return value < min ? min : value > max ? max : value; }
constexpr float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }
/// -1 or 1; zero counts as positive.
constexpr float Sign(float value) { return value >= 0.f ? 1.f : -1.f; }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
/// Every `Lerp` and `Slerp` holds `t` within [0, 1].
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
/// Where `value` lies between `a` and `b`, within [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.f; }
float SmoothStep(float a, float b, float t);
float MoveTowards(float current, float target, float maxDelta);
/// A critically damped spring that never overshoots. The caller keeps `velocity` between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);
/// Wraps into [0, length], negative values too.
float Repeat(float value, float length);
float PingPong(float value, float length);
bool Approximately(float a, float b);

/// Halves go to the even neighbour.
inline float Round(float value) { return std::nearbyint(value); }
/// Drops the fraction. Saturates, and gives 0 for NaN, where a cast would be undefined.
int TruncateToInt(double value);
inline int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

// Angles: all of these go the short way round.

/// Within (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float a, float b, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = kInfinity);

// Vectors.

inline float Dot(Vec2 a, Vec2 b) { return glm::dot(a, b); }
inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline float LengthSquared(Vec2 v) { return Dot(v, v); }
inline float LengthSquared(Vec3 v) { return Dot(v, v); }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Length(Vec3 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
inline Vec3 WithX(Vec3 v, float x) { return {x, v.y, v.z}; }
inline Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
inline Vec3 WithZ(Vec3 v, float z) { return {v.x, v.y, z}; }
inline Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline Vec4 LerpUnclamped(Vec4 a, Vec4 b, float t) { return a + (b - a) * t; }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
inline Vec4 Lerp(Vec4 a, Vec4 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
/// Less than 1e-5 apart.
inline bool Approximately(Vec2 a, Vec2 b) { return LengthSquared(a - b) < 1e-10f; }
inline bool Approximately(Vec3 a, Vec3 b) { return LengthSquared(a - b) < 1e-10f; }
/// Zero for a vector no longer than 1e-5.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kInfinity);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kInfinity);
/// Within [0, 180]; 0 when either vector is zero.
float Angle(Vec2 from, Vec2 to);
float Angle(Vec3 from, Vec3 to);
/// Positive from +X towards +Y.
float SignedAngle(Vec2 from, Vec2 to);
/// Positive when `AngleAxis` about `axis` would turn that way: from forward to right about up is 90.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
Vec3 Project(Vec3 v, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
inline Vec3 Reflect(Vec3 direction, Vec3 unitNormal) { return glm::reflect(direction, unitNormal); }
/// Blends direction along the arc, and length linearly.
Vec3 Slerp(Vec3 a, Vec3 b, float t);
Vec3 RotateTowards(Vec3 current, Vec3 target, float maxDegrees, float maxLengthChange = 0.f);

// Rotations.

/// Turns about Z, then X, then Y.
Quat FromEuler(Vec3 degrees);
inline Quat FromEuler(float x, float y, float z) { return FromEuler(Vec3(x, y, z)); }
/// Each angle within [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Gives an angle within [0, 360] and a unit axis.
void ToAngleAxis(Quat rotation, float& degrees, Vec3& axis);
/// Points +Z along `forward`; no rotation when that is zero.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat unit) { return {unit.w, -unit.x, -unit.y, -unit.z}; }
inline float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
Quat Normalized(Quat rotation);
float Angle(Quat a, Quat b);
bool Approximately(Quat a, Quat b);
Quat Lerp(Quat a, Quat b, float t);
Quat SlerpUnclamped(Quat a, Quat b, float t);
inline Quat Slerp(Quat a, Quat b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }
Quat RotateTowards(Quat current, Quat target, float maxDegrees);

// Matrices.

/// Scales, then rotates, then moves. Inline, as every world pose that is worked out makes one.
inline Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale = kOne) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0.f), Vec4(axes[1] * scale.y, 0.f), Vec4(axes[2] * scale.z, 0.f),
          Vec4(position, 1.f)};
}
inline Mat4 Inverse(const Mat4& matrix) { return glm::inverse(matrix); }
/// No perspective division.
inline Vec3 MultiplyPoint(const Mat4& matrix, Vec3 point) { return Vec3(matrix * Vec4(point, 1.f)); }
inline Vec3 MultiplyVector(const Mat4& matrix, Vec3 vector) { return Vec3(matrix * Vec4(vector, 0.f)); }

/// An sRGB colour with straight alpha; channels run from 0 to 1, and beyond for glow.
struct Color {
  float r = 1.f, g = 1.f, b = 1.f, a = 1.f;

  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  static constexpr Color FromVec4(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
  /// All three within [0, 1].
  static Color FromHsv(float hue, float saturation, float value);
  /// Reads RGB, RGBA, RRGGBB or RRGGBBAA, with or without a leading '#'.
  static std::optional<Color> FromHex(std::string_view text);

  /// "RRGGBB" or "RRGGBBAA", without '#'.
  std::string ToHex(bool withAlpha = false) const;
  Vec3 ToHsv() const;
  constexpr Vec4 ToVec4() const { return {r, g, b, a}; }
  Color ToLinear() const;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  bool operator==(const Color&) const = default;
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }  ///< Alpha too.
};

inline constexpr Color kWhite{1.f, 1.f, 1.f, 1.f};
inline constexpr Color kBlack{0.f, 0.f, 0.f, 1.f};
inline constexpr Color kClear{0.f, 0.f, 0.f, 0.f};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1.f};
inline constexpr Color kRed{1.f, 0.f, 0.f, 1.f};
inline constexpr Color kGreen{0.f, 1.f, 0.f, 1.f};
inline constexpr Color kBlue{0.f, 0.f, 1.f, 1.f};
inline constexpr Color kYellow{1.f, 1.f, 0.f, 1.f};

constexpr Color LerpUnclamped(Color a, Color b, float t) { return a + (b - a) * t; }
constexpr Color Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

/// A rectangle given by its lowest corner and its size.
struct Rect {
  float x = 0.f, y = 0.f, width = 0.f, height = 0.f;

  static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  /// The upper edges are outside.
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool Overlaps(const Rect& other) const;
  /// Has no area when the two do not overlap.
  Rect Intersection(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

/// A half-line; `direction` has unit length.
struct Ray {
  Vec3 origin{0.f};
  Vec3 direction = kForward;

  Vec3 PointAt(float distance) const { return origin + direction * distance; }
  /// The distance to a plane; none when the ray runs along it or away from it.
  std::optional<float> HitPlane(Vec3 point, Vec3 normal) const;
};

/// An axis-aligned box. Its faces count as inside.
struct Bounds {
  Vec3 center{0.f};
  Vec3 size{0.f};

  static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, max - min}; }

  Vec3 Extents() const { return size * 0.5f; }
  Vec3 Min() const { return center - Extents(); }
  Vec3 Max() const { return center + Extents(); }
  bool Contains(Vec3 point) const;
  bool Intersects(const Bounds& other) const;
  Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, Min(), Max()); }
  /// The distance at which the ray enters; 0 from inside.
  std::optional<float> Hit(const Ray& ray) const;
  /// The box around this one's transformed corners.
  Bounds Transformed(const Mat4& matrix) const;
  void Encapsulate(Vec3 point);
  void Encapsulate(const Bounds& other);
  bool operator==(const Bounds&) const = default;
};

}  // namespace engine
