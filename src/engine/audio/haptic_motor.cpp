/*
 * Drives a vibration device through SDL's two-motor effect. The search takes the first device that
 * can play such an effect and hands it, along with the started haptic subsystem, to an object that
 * gives both back when destroyed. That object uploads one effect and then rewrites it for each
 * run.
 */
#include <SDL.h>

#include <algorithm>

#include "engine/audio/haptics.h"

namespace engine {
namespace {

/// A heavy and a light motor, as in game pads. A phone blends the two into its one.
class SystemMotor final : public HapticMotor {
 public:
  explicit SystemMotor(SDL_Haptic* device) : device_(device) {}

  ~SystemMotor() override {
    if (!SDL_WasInit(SDL_INIT_HAPTIC)) return;  // Shutting the library down has closed the device.
    SDL_HapticClose(device_);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }

  void Run(float strength, float sharpness, float seconds) override {
    // Each motor reaches full strength at half its share, so the middle is not weaker than the
    // ends. Sharpness 0.25 runs the heavy motor at 1 and the light one at 0.5; at 0.5 both run
    // fully.
    const auto magnitude = [strength](float share) {
      return static_cast<Uint16>(0x7FFF * strength * std::min(1.f, 2.f * share));
    };
    // The cast drops fractions of a millisecond; the added one keeps a very short run from having
    // length 0.
    SDL_HapticEffect effect{.leftright = {.type = SDL_HAPTIC_LEFTRIGHT,
                                          .length = static_cast<Uint32>(seconds * 1000.f) + 1,
                                          .large_magnitude = magnitude(1.f - sharpness),
                                          .small_magnitude = magnitude(sharpness)}};
    // A negative id means that no effect has been uploaded yet, or that the upload failed, in
    // which case the next run tries again.
    if (effect_ < 0) {
      effect_ = SDL_HapticNewEffect(device_, &effect);
    } else {
      SDL_HapticUpdateEffect(device_, effect_, &effect);
    }
    if (effect_ >= 0) SDL_HapticRunEffect(device_, effect_, 1);
  }

  void Stop() override { SDL_HapticStopAll(device_); }

 private:
  SDL_Haptic* device_;
  int effect_ = -1;
};

}  // namespace

std::unique_ptr<HapticMotor> HapticMotor::Find() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
  for (int index = 0; index < SDL_NumHaptics(); ++index) {
    SDL_Haptic* device = SDL_HapticOpen(index);
    if (!device) continue;
    if (SDL_HapticQuery(device) & SDL_HAPTIC_LEFTRIGHT) return std::make_unique<SystemMotor>(device);
    SDL_HapticClose(device);
  }
  // Balances the start above, since no motor exists whose destructor would do it.
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  return nullptr;
}

}  // namespace engine
