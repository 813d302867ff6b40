/*
 * Builds lines of 2D corners, rounds and insets them, gives them normals and cuts closed ones into
 * triangles. Rounded, Shaded and Inset judge each corner through Turn, which holds the directions
 * of its two sides and the room for a cut, and they treat a gentle corner as part of a curve. The
 * outward normals, the insets and the ear cutting rely on anticlockwise order, which Through
 * brings about, while Arc keeps the order of its angles.
 */
#include "engine/render/model/outline.h"

#include <numeric>

namespace engine {
namespace {

constexpr float kGentleTurn = 0.79f;  // The cosine of 38 degrees: a circle of ten sides or more is smooth.
// Below a half, so that the cuts from both ends of a side cannot meet.
constexpr float kMostOfSide = 0.45f;  // How much of a side one corner's cut may take.

// Positive when `b` points to the left of `a`, which is a turn outward on an anticlockwise line.
float Cross2(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
// A quarter turn to the right, as the inside lies on the left: a bottom side running along (1, 0)
// faces (0, -1).
Vec2 OutwardOf(Vec2 direction) { return {direction.y, -direction.x}; }

/// The two sides that meet at a corner. At the end of an open line both are the same.
struct Turn {
  Turn(const Outline& outline, size_t index) : at(outline.corners[index]) {
    const size_t count = outline.corners.size();
    Vec2 before = at - outline.corners[(index + count - 1) % count], after = outline.corners[(index + 1) % count] - at;
    // An end borrows its one side for both directions, which makes it gentle, so ends are neither
    // rounded nor bevelled.
    if (!outline.closed && index == 0) before = after;
    if (!outline.closed && index == count - 1) after = before;
    in = Normalized(before);
    out = Normalized(after);
    room = std::min(Length(before), Length(after)) * kMostOfSide;
  }

  bool IsGentle() const { return Dot(in, out) > kGentleTurn; }

  Vec2 at, in, out;
  float room;
};

bool Covers(Vec2 a, Vec2 b, Vec2 c, Vec2 point) {
  // Compared by position, so that another corner at the same place as one of the triangle's does
  // not block the ear. Points on an edge do count as covered.
  if (point == a || point == b || point == c) return false;
  return Cross2(b - a, point - a) >= 0.f && Cross2(c - b, point - b) >= 0.f && Cross2(a - c, point - c) >= 0.f;
}

}  // namespace

Outline Outline::Through(std::vector<Vec2> corners, bool closed) {
  const auto same = [](Vec2 a, Vec2 b) { return Approximately(a, b); };
  corners.erase(std::unique(corners.begin(), corners.end(), same), corners.end());
  // `unique` compares neighbours in the list, so a last corner that repeats the first has to be
  // dropped separately.
  if (closed && corners.size() > 1 && same(corners.front(), corners.back())) corners.pop_back();
  Outline outline{std::move(corners), closed};
  if (outline.Area() < 0.f) std::ranges::reverse(outline.corners);
  return outline;
}

Outline Outline::Arc(Vec2 center, Vec2 radii, float fromDegrees, float toDegrees, int steps) {
  Outline arc;
  for (int step = 0; step <= steps; ++step) {
    const float angle = Lerp(fromDegrees, toDegrees, static_cast<float>(step) / steps) * kDegToRad;
    arc.corners.push_back(center + radii * Vec2(std::cos(angle), std::sin(angle)));
  }
  return arc;
}

float Outline::Area() const {
  float area = 0.f;
  // An open line leaves out the side from its last corner to its first. Adding one to `i` rather
  // than taking one from the size keeps an empty line from wrapping round.
  for (size_t i = 0; i + (closed ? 0 : 1) < corners.size(); ++i) {
    const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
    // Each side adds its mean x times its rise in y. In a unit square from the origin just the
    // side at x = 1 counts, giving +1, and the reverse order gives -1.
    area += (a.x + b.x) * (b.y - a.y) / 2.f;
  }
  return area;
}

Outline Outline::Rounded(float radius) const {
  if (radius <= 0.f) return *this;
  std::vector<Vec2> rounded;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Turn turn(*this, i);
    if (turn.IsGentle()) {
      rounded.push_back(turn.at);
      continue;
    }
    // The reach is measured along the sides and equals the circle's radius at a right angle. The
    // factor takes 0.45 of a side to 0.495, still short of half.
    const float degrees = Angle(turn.in, turn.out), reach = std::min(radius, turn.room * 1.1f);
    // A right angle gets 3 steps of about 30 degrees each, under the limit of 38, so its new
    // corners count as gentle afterwards.
    const int steps = CeilToInt(degrees / 31.f);
    const float pull = std::cos(degrees * kDegToRad / 2.f);  // This weight makes the curve a circle's arc.
    for (int step = 0; step <= steps; ++step) {
      const float t = static_cast<float>(step) / steps, s = 1.f - t;
      rounded.push_back(turn.at +
                        (turn.out * (t * t) - turn.in * (s * s)) * (reach / (s * s + 2.f * s * t * pull + t * t)));
    }
  }
  return Through(std::move(rounded), closed);
}

std::vector<Outline::Point> Outline::Shaded(float bevel) const {
  std::vector<Point> points;
  for (int i = 0; i < std::ssize(corners); ++i) {
    const Turn turn(*this, i);
    if (turn.IsGentle()) {
      // The longer side has more say, so that a flat side beside an arc stays flat.
      const size_t count = corners.size();
      const Vec2 chord = corners[(i + 1) % count] - corners[(i + count - 1) % count];
      // At an end the chord would wrap round to the far end of the line, so the end's own side
      // gives the normal.
      const bool isEnd = !closed && (i == 0 || i + 1 == std::ssize(corners));
      points.push_back({turn.at, OutwardOf(isEnd ? turn.in : Normalized(chord)), i});
    } else {
      // Inward corners are not cut: their two points share a place but not a normal, which keeps
      // the crease hard.
      const float cut = Cross2(turn.in, turn.out) > 0.f ? std::min(bevel, turn.room) : 0.f;
      points.push_back({turn.at - turn.in * cut, OutwardOf(turn.in), i});
      points.push_back({turn.at + turn.out * cut, OutwardOf(turn.out), i});
    }
  }
  return points;
}

std::vector<Vec2> Outline::Inset(float distance) const {
  std::vector<Vec2> inset;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Turn turn(*this, i);
    // Moving by this vector shifts both sides by 1: at a right angle it is the sum of the two
    // normals. The floor of 0.3 limits its length where the line nearly doubles back and the
    // divisor nears zero.
    const Vec2 mitre = (OutwardOf(turn.in) + OutwardOf(turn.out)) / std::max(1.f + Dot(turn.in, turn.out), 0.3f);
    // Gentle corners skip the cap, since the short sides of a finely divided arc would hold it
    // back.
    inset.push_back(turn.at - mitre * (turn.IsGentle() ? distance : std::min(distance, turn.room)));
  }
  return inset;
}

std::vector<std::array<int, 3>> Outline::Triangles() const {
  std::vector<int> left(corners.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::array<int, 3>> triangles;
  // Each cut removes one corner until two are left, so n corners give n - 2 triangles. `misses`
  // counts the tries since the last cut, and `at` moves on after a cut too, which spreads the ears
  // round the line.
  for (size_t at = 0, misses = 0; left.size() >= 3;) {
    const std::array ear{left[at % left.size()], left[(at + 1) % left.size()], left[(at + 2) % left.size()]};
    const Vec2 a = corners[ear[0]], b = corners[ear[1]], c = corners[ear[2]];
    const bool isEar = Cross2(b - a, c - b) > 0.f &&
                       std::ranges::none_of(left, [&](int other) { return Covers(a, b, c, corners[other]); });
    // A line that crosses itself has no ear left at some point; cutting anyway ends the search.
    if (isEar || misses++ > left.size()) {
      triangles.push_back(ear);
      std::erase(left, ear[1]);
      misses = 0;
    }
    ++at;
  }
  return triangles;
}

}  // namespace engine
