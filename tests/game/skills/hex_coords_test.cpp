/*
 * Checks the hexagon grid, the waves laid on it and the glowing orb of the energy shield.
 * HexCoords turns world positions into cells and back, GetHexRing lists the cells at one distance
 * from a centre, and HexWaveGenerator lays a hexagon on each cell of such a ring, in the same
 * order. Bad input is logged and answered with a harmless value or no change, so ExpectError comes
 * before the call that logs.
 */
#include <cmath>

#include "engine/render/materials/material.h"
#include "engine/render/materials/surface.h"
#include "engine/render/renderer.h"
#include "game/skills/shield/energy_shield.h"
#include "game/skills/shield/hex_coords.h"
#include "game/skills/shield/hex_wave_generator.h"
#include "support/engine_test.h"

namespace qz {
namespace {

using HexCoordsTest = EngineTest;

TEST_F(HexCoordsTest, GridPositionsGoBothWays) {
  EXPECT_EQ(HexCoords::FromWorldPosition(kZero, 1.f), HexCoords::zero);
  // At size 1, cells in a row lie the square root of 3 apart, about 1.732. The next row is shifted
  // by half of that and lies 1.5 further along z.
  const Vec3 east = HexCoords(1, 0, -1).ToWorldPosition(1.f);
  EXPECT_NEAR(east.x, std::sqrt(3.f), 1e-5f);
  EXPECT_NEAR(east.z, 0.f, 1e-5f);
  const Vec3 north = HexCoords(0, 1, -1).ToWorldPosition(1.f);
  EXPECT_NEAR(north.x, std::sqrt(3.f) / 2.f, 1e-5f);
  EXPECT_NEAR(north.z, 1.5f, 1e-5f);
  // Eighteen cells round an off-centre hexagon, some with negative coordinates, at a size other
  // than 1.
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
  // A ring has six cells for each step of its radius: 6 x 2 = 12. Radius 0 is the centre alone,
  // and a negative radius is empty.
  ASSERT_EQ(second.size(), 12u);
  // From (1, 1, -2) the first corner is (3, 1, -4); the sum stays 0.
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

TEST_F(HexCoordsTest, AWaveLaysOneHexagonOnEachCellOfItsRing) {
  WriteContent("templates/test/hex.yaml", "name: Hex");
  const Ref<HexWaveGenerator> generator =
      Spawn("components: [{HexWaveGenerator: {hexSize: 0.5, hexPrefab: test/hex}}]")->Get<HexWaveGenerator>();
  // Slightly off the centre and raised: the wave snaps to the cell at zero, and its hexagons lie
  // at height 0.
  generator->GenerateWave({0.1f, 2.f, -0.1f}, 1);
  ASSERT_EQ(generator->currentWaveHexes.size(), 6u);
  const std::vector<HexCoords> ring = GetHexRing(HexCoords::zero, 1);
  for (int i = 0; i < 6; ++i) {
    const Vec3 at = generator->currentWaveHexes[i]->Position();
    EXPECT_EQ(generator->currentWaveHexes[i]->Parent(), generator->object());
    EXPECT_EQ(HexCoords::FromWorldPosition(at, 0.5f), ring[i]);
    EXPECT_EQ(at.y, 0.f);
  }
  generator->ClearWave();
  // The hexagons leave the hierarchy by the next frame, so the children are counted after it.
  RunFrames(1);
  EXPECT_TRUE(generator->currentWaveHexes.empty());
  EXPECT_EQ(generator->object()->ChildCount(), 0);
  // A negative level is the centre alone; without a hexagon, or with no size, nothing is laid.
  generator->GenerateWave(kZero, -2);
  EXPECT_EQ(generator->currentWaveHexes.size(), 1u);
  EXPECT_TRUE(WasLogged("Wave level '-2' cannot be negative. Setting to 0."));
  generator->hexSize = 0.f;
  ExpectError("Hex Size must be positive!");
  generator->GenerateWave(kZero, 1);
  generator->hexPrefab = nullptr;
  ExpectError("Hex Prefab is not assigned!");
  // The size is still 0 here, yet the message about the prefab is expected.
  generator->GenerateWave(kZero, 1);
  // The refused calls neither add to nor clear the wave that was already there.
  EXPECT_EQ(generator->currentWaveHexes.size(), 1u);
}

TEST_F(HexCoordsTest, TheShieldsOrbSwirlsOnlyWhileItGlows) {
  const Ref<EnergyShield> shield = Spawn("use: effects/skills/energy_shield")->Get<EnergyShield>();
  shield->Initialize(6.f);
  const Ref<Renderer> orb = shield->orbShieldVFXRenderer();
  ASSERT_TRUE(orb);
  RunFrames(2);
  // Initialize alone does not light the orb; CreateShield does.
  EXPECT_FALSE(orb->IsEnabled());
  shield->CreateShield();
  RunSeconds(1.f);
  EXPECT_TRUE(orb->IsEnabled());
  const Vec4 before = orb->OwnMaterial()->GetVector(kTilingOffsetProperty);
  RunSeconds(0.5f);
  const Vec4 after = orb->OwnMaterial()->GetVector(kTilingOffsetProperty);
  // The offset along w falls by half a unit a second, so by 0.25 in half a second, while z stays
  // still.
  EXPECT_NEAR(after.w - before.w, -0.25f, 0.02f);
  EXPECT_EQ(after.z, before.z);
  shield->Explode(kZero);
  RunFrames(2);
  EXPECT_FALSE(orb->IsEnabled());
}

}  // namespace
}  // namespace qz
