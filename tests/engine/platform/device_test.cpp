/*
 * Checks that the device's name and model are non-empty and the model has no line break.
 */
#include "engine/platform/device.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DeviceTest, NameAndModelAreNeverEmpty) {
  EXPECT_FALSE(Device::Name().empty());
  EXPECT_FALSE(Device::Model().empty());
  EXPECT_EQ(Device::Model().find('\n'), std::string::npos);
}

}  // namespace
}  // namespace engine
