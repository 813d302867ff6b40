/*
 * Checks events, boxed values and enum reflection. Listeners add to counters on their owner, so a
 * missing, extra or late call shows up as a wrong sum. The box and enum tests read values back by
 * type or name, or expect a throw or an empty result.
 */
#include "engine/core/objects/event.h"

#include <gtest/gtest.h>

#include "engine/core/reflection/box.h"

namespace engine {
namespace {

// The values are Salt 0, Pepper 4, Chili 5, Mixed 20 and Absent -1, so a position in the list is
// no substitute for the value.
ENGINE_ENUM(Spice, Salt, Pepper = 1 << 2, Chili, Mixed = Pepper | 0x10, Absent = -1);

struct Ear : Object {
  void Hear(int value) { total += value; }
  void Twitch() { ++twitches; }

  int total = 0;
  int twitches = 0;
};

TEST(Event, FindsListenersByOwnerAndMethod) {
  Event<int> event;
  Ear left, right;
  event.Add(&left, &Ear::Hear);
  event.Add(&left, &Ear::Hear);
  event.Add(&left, &Ear::Twitch);
  event.Add(&right, &Ear::Hear);
  event.Raise(1);
  // One call drops both equal entries: left.total stays at 1 + 1.
  event.Remove(&left, &Ear::Hear);
  event.Raise(10);
  EXPECT_EQ(left.total, 2);
  EXPECT_EQ(left.twitches, 2);
  EXPECT_EQ(right.total, 11);
}

TEST(Event, RaisesOverASnapshotButSkipsTheDead) {
  Event<int> event;
  Ear stays, late;
  auto dies = std::make_unique<Ear>();
  // This runs first and changes the list during Raise(1). stays.Hear is still called from the
  // snapshot, and late hears only the 10.
  event.Add(&stays, [&] {
    event.RemoveAll(&stays);
    event.Add(&late, &Ear::Hear);
    dies.reset();
  });
  event.Add(&stays, &Ear::Hear);
  event.Add(dies.get(), [] { FAIL(); });
  event.Raise(1);
  event.Raise(10);
  EXPECT_EQ(stays.total, 1);
  EXPECT_EQ(late.total, 10);
}

TEST(Box, NeverReinterprets) {
  const auto ear = std::make_shared<Ear>();
  EXPECT_EQ(Box(ear).As<Ref<Ear>>(), ear.get());
  EXPECT_EQ(Box(ear).As<std::shared_ptr<Ear>>(), ear);
  EXPECT_EQ(Box("text").As<std::string>(), "text");
  EXPECT_FALSE(Box().As<Ref<Ear>>());
  EXPECT_THROW(Box(1).As<float>(), std::runtime_error);
  EXPECT_THROW(Box(Spice::Salt).As<int>(), std::runtime_error);
  EXPECT_THROW(Box(1).As<Ref<Ear>>(), std::runtime_error);
  EXPECT_THROW(Box().As<int>(), std::runtime_error);
}

TEST(Enumeration, KnowsTheValuesTheCompilerGave) {
  EXPECT_EQ(EnumValues<Spice>(), (std::vector{Spice::Salt, Spice::Pepper, Spice::Chili, Spice::Mixed, Spice::Absent}));
  EXPECT_EQ(EnumValue::Parse("Spice.Chili"), EnumValue(Spice::Chili));
  EXPECT_FALSE(EnumValue::Parse("Spice.Sugar"));
  EXPECT_EQ(EnumName(Spice{99}), "99");
}

}  // namespace
}  // namespace engine
