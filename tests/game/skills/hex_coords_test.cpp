#include <cmath>

#include "game/skills/shield/hex_coords.h"
#include "support/engine_test.h"

namespace qz {
namespace {

using HexCoordsTest = EngineTest;

TEST_F(HexCoordsTest, GridPositionsGoBothWays) {
  EXPECT_EQ(HexCoords::FromWorldPosition(kZero, 1.f), HexCoords::zero);
  const Vec3 east = HexCoords(1, 0, -1).ToWorldPosition(1.f);
  EXPECT_NEAR(east.x, std::sqrt(3.f), 1e-5f);
  EXPECT_NEAR(east.z, 0.f, 1e-5f);
  const Vec3 north = HexCoords(0, 1, -1).ToWorldPosition(1.f);
  EXPECT_NEAR(north.x, std::sqrt(3.f) / 2.f, 1e-5f);
  EXPECT_NEAR(north.z, 1.5f, 1e-5f);
  for (const HexCoords& hex : GetHexRing(HexCoords(2, -1), 3)) {
    EXPECT_EQ(HexCoords::FromWorldPosition(hex.ToWorldPosition(0.7f), 0.7f), hex) << hex.ToString();
  }
}

TEST_F(HexCoordsTest, RingsRunFromTheFirstCornerRoundTheCentre) {
  const HexCoords c(1, 1);
  EXPECT_EQ(GetHexRing(c, 0), std::vector<HexCoords>{c});
  EXPECT_TRUE(GetHexRing(c, -1).empty());
  std::vector<HexCoords> neighbours;
  for (int i = 0; i < 6; ++i) neighbours.push_back(c.Neighbor(i));
  EXPECT_EQ(GetHexRing(c, 1), neighbours);
  const auto second = GetHexRing(c, 2);
  ASSERT_EQ(second.size(), 12u);
  EXPECT_EQ(second.front(), c + HexCoords(2, 0, -2));
  for (const HexCoords& hex : second) EXPECT_EQ(hex.DistanceTo(c), 2);
}

TEST_F(HexCoordsTest, BadInputIsLoggedAndGivesTheCentre) {
  ExpectError("Invalid cube coordinates: 1, 1, 1. Sum must be 0.");
  EXPECT_EQ(HexCoords(1, 1, 1), HexCoords::zero);
  ExpectError("Invalid direction index: 6");
  EXPECT_EQ(HexCoords::Direction(6), HexCoords::zero);
  ExpectError("Hex size must be positive.");
  EXPECT_EQ(HexCoords::FromWorldPosition(kOne, 0.f), HexCoords::zero);
}

}  // namespace
}  // namespace qz
