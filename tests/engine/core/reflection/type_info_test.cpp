/*
 * Checks that a type's instance count includes those of the types derived from it, and that a run
 * state reset clears it. The abstract Gadget has two concrete kinds, which are created through
 * their TypeInfo.
 */
#include "engine/core/reflection/type_info.h"

#include "engine/core/reflection/describe.h"
#include "engine/core/run_state.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class Gadget : public Object {
 public:
  virtual int Teeth() const = 0;

 private:
  ENGINE_TYPE(Gadget, Object);
};
ENGINE_DESCRIBE(Gadget) {}

class Saw : public Gadget {
  int Teeth() const override { return 40; }
  ENGINE_TYPE(Saw, Gadget);
};
ENGINE_DESCRIBE(Saw) {}

class Drill : public Gadget {
  int Teeth() const override { return 2; }
  ENGINE_TYPE(Drill, Gadget);
};
ENGINE_DESCRIBE(Drill) {}

TEST(TypeInfo, ATypeCountsTheInstancesOfItsKinds) {
  ResetRunState();
  // Two saws and one drill make 3 gadgets. The results are dropped at once, yet the counts stay.
  for (const TypeInfo* type : {&TypeOf<Saw>(), &TypeOf<Saw>(), &TypeOf<Drill>()}) (void)type->Create();
  EXPECT_EQ(TypeOf<Saw>().InstancesMade(), 2);
  EXPECT_EQ(TypeOf<Drill>().InstancesMade(), 1);
  EXPECT_EQ(TypeOf<Gadget>().InstancesMade(), 3);
  EXPECT_GE(TypeOf<Object>().InstancesMade(), 3);
  // Gadget has a pure virtual method, so there is nothing to construct.
  EXPECT_THROW(TypeOf<Gadget>().Create(), std::runtime_error);
  ResetRunState();
  EXPECT_EQ(TypeOf<Gadget>().InstancesMade(), 0);
}

}  // namespace
}  // namespace engine
