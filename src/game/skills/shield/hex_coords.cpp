/*
 * Converts between points on the ground and hexagon cells, and lists the cells of a ring. Cells
 * keep a coordinate sum of 0, which rounding, distance and the ring walk all rely on.
 */
#include "game/skills/shield/hex_coords.h"

#include <cmath>

namespace qz {

namespace {

constexpr float kSqrt3 = 1.7320508f;

// Halves go to the even integer.
float RoundEven(float v) { return std::nearbyint(v); }

}  // namespace

// The order matters: entries three apart are opposites, and GetHexRing turns its corners by
// stepping through the indices.
const HexCoords HexCoords::directions[6] = {{1, 0, -1}, {1, -1, 0}, {0, -1, 1}, {-1, 0, 1}, {-1, 1, 0}, {0, 1, -1}};
const HexCoords HexCoords::zero{};

HexCoords::HexCoords(int q, int r, int s) {
  if (q + r + s != 0) {
    LogError("Invalid cube coordinates: {}, {}, {}. Sum must be 0.", q, r, s);
    return;
  }
  Q = q, R = r, S = s;
}

HexCoords HexCoords::FromWorldPosition(Vec3 p, float hexSize) {
  if (hexSize <= 0.f) {
    LogError("Hex size must be positive.");
    return zero;
  }
  const float q = (p.x * kSqrt3 / 3.f - p.z / 3.f) / hexSize;
  const float r = (p.z * 2.f / 3.f) / hexSize;
  const float s = -q - r;
  float rq = RoundEven(q), rr = RoundEven(r), rs = RoundEven(s);
  const float dq = std::abs(rq - q), dr = std::abs(rr - r), ds = std::abs(rs - s);
  // Rounding each part alone can break the zero sum, so the part that moved furthest is rebuilt
  // from the others. At size 1, x 1 and z 0.4 give about (0.44, 0.27, -0.71), rounded to (0, 0,
  // -1); the first part is rebuilt as 1.
  if (dq > dr && dq > ds) {
    rq = -rr - rs;
  } else if (dr > ds) {
    rr = -rq - rs;
  } else {
    rs = -rq - rr;
  }
  return Raw(static_cast<int>(rq), static_cast<int>(rr), static_cast<int>(rs));
}

Vec3 HexCoords::ToWorldPosition(float hexSize) const {
  if (hexSize <= 0.f) {
    LogError("Hex size must be positive.");
    return kZero;
  }
  return {(Q * kSqrt3 + R * kSqrt3 / 2.f) * hexSize, 0.f, R * 1.5f * hexSize};
}

HexCoords HexCoords::Direction(int index) {
  if (index < 0 || index >= 6) {
    LogError("Invalid direction index: {}", index);
    return zero;
  }
  return directions[index];
}

int HexCoords::DistanceTo(const HexCoords& o) const {
  // Each step changes two coordinates by one, hence the half: (0, 0, 0) to (2, -1, -1) is 2.
  return (std::abs(Q - o.Q) + std::abs(R - o.R) + std::abs(S - o.S)) / 2;
}

std::string HexCoords::ToString() const { return fmt::format("({}, {}, {})", Q, R, S); }

std::vector<HexCoords> GetHexRing(const HexCoords& center, int level) {
  if (level < 0) return {};
  if (level == 0) return {center};
  std::vector<HexCoords> ring;
  // Six sides of `level` steps close the loop, giving 6 * level cells without repeats.
  HexCoords at = center + HexCoords::Direction(0) * level;
  for (int side = 0; side < 6; ++side) {
    for (int step = 0; step < level; ++step) {
      ring.push_back(at);
      at = at.Neighbor((side + 2) % 6);
    }
  }
  return ring;
}

}  // namespace qz
