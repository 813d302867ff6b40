#include "engine/audio/sound_device.h"

#include <gtest/gtest.h>

#include "support/engine_test.h"

namespace engine {
namespace {

using SoundDeviceTest = EngineTest;

// Where there are speakers they open; where there are none, the search for them must not fill the player's terminal
// with the libraries' own errors. Either way the terminal hears nothing from them.
TEST_F(SoundDeviceTest, SearchingForSpeakersPrintsNothingOfTheLibraries) {
  testing::internal::CaptureStderr();
  const bool opened = SoundDevice::Open();
  const std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_EQ(opened, SoundDevice::Current() != nullptr);
  EXPECT_EQ(printed.find("ALSA"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("AL lib"), std::string::npos) << printed;
}

}  // namespace
}  // namespace engine
