/*
 * Checks that a body's slot map, written as relative paths in its component data, yields the child
 * objects at those paths, and that a slot left out has no key.
 */
#include "game/robot/body/info_body_bot.h"

#include "game/foundation/foundation_test.h"

namespace qz {
namespace {

using InfoBodyBotTest = FoundationTest;

TEST_F(InfoBodyBotTest, ABodyNamesTheMountOfEachSlot) {
  const auto body = Spawn(R"(
components: [{InfoBodyBot: {infoPart: {Front_1: ./Nose, Upper_1: ./Roof}}}]
children: [{name: Nose}, {name: Roof}])");
  const auto& slots = body->Get<InfoBodyBot>()->InfoPart();
  EXPECT_EQ(slots[QZPartSlot::Front_1], body->FindChild("Nose"));
  EXPECT_EQ(slots[QZPartSlot::Upper_1], body->FindChild("Roof"));
  EXPECT_FALSE(slots.ContainsKey(QZPartSlot::Wheels_1));
}

}  // namespace
}  // namespace qz
