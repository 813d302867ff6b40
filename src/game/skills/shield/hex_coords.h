#pragma once

#include <string>
#include <vector>

#include "game/foundation/prelude.h"

namespace qz {

/// A hexagon of a pointy-top grid in the horizontal plane, in cube coordinates: Q + R + S is always 0.
struct HexCoords {
  int Q = 0, R = 0, S = 0;

  HexCoords() = default;
  /// Logs and gives the zero hexagon when the sum is not 0.
  HexCoords(int q, int r, int s);
  HexCoords(int q, int r) : HexCoords(q, r, -q - r) {}

  static const HexCoords directions[6];
  static const HexCoords zero;

  /// The hexagon under a point; `hexSize` is a centre-to-corner distance above 0.
  static HexCoords FromWorldPosition(Vec3 position, float hexSize);
  Vec3 ToWorldPosition(float hexSize) const;
  /// One of the six neighbour steps; a bad index logs and gives `zero`.
  static HexCoords Direction(int index);
  HexCoords Neighbor(int index) const { return *this + Direction(index); }
  int DistanceTo(const HexCoords& other) const;
  std::string ToString() const;

  HexCoords operator+(const HexCoords& o) const { return Raw(Q + o.Q, R + o.R, S + o.S); }
  HexCoords operator-(const HexCoords& o) const { return Raw(Q - o.Q, R - o.R, S - o.S); }
  HexCoords operator*(int k) const { return Raw(Q * k, R * k, S * k); }
  bool operator==(const HexCoords&) const = default;

 private:
  static HexCoords Raw(int q, int r, int s) {
    HexCoords h;
    h.Q = q, h.R = r, h.S = s;
    return h;
  }
};

/// The hexagons at `level` steps around `center`, from its direction-0 corner round through directions 2, 3, 4, 5,
/// 0, 1; level 0 is the centre alone, a negative level none.
std::vector<HexCoords> GetHexRing(const HexCoords& center, int level);

}  // namespace qz

template <>
struct std::hash<qz::HexCoords> {
  size_t operator()(const qz::HexCoords& h) const noexcept {
    size_t seed = std::hash<int>()(h.Q);
    seed ^= std::hash<int>()(h.R) + 0x9e3779b9 + (seed << 6) + (seed >> 2);
    seed ^= std::hash<int>()(h.S) + 0x9e3779b9 + (seed << 6) + (seed >> 2);
    return seed;
  }
};
