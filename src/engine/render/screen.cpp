/*
 * Keeps the size, insets and pacing of the screen as plain values that belong to one run. The
 * setters only store them and touch no window, so whoever owns one has to read them from here.
 */
#include "engine/render/screen.h"

#include "engine/core/run_state.h"

namespace engine {
namespace {

constexpr int kLongestSide = 8192;

struct ScreenState {
  Vec2i size = Screen::kDefaultSize;
  float bottomInset = 0.f, topInset = 0.f;
  int frameRateCap = 60;
  bool keepsAwake = false;
  bool verticalSync = true;
};

ScreenState& State() { return PerRun<ScreenState>(); }

}  // namespace

int Screen::Width() { return State().size.x; }
int Screen::Height() { return State().size.y; }
Vec2 Screen::Size() { return State().size; }
// Zero by 10000 becomes 1 by 8192, so a division by either side is never one by zero.
void Screen::SetSize(int width, int height) { State().size = glm::clamp(Vec2i(width, height), 1, kLongestSide); }

// With 540 by 960, a bottom inset of 20 and a top one of 40, this runs from (0, 20) to (540, 920).
Rect Screen::SafeArea() { return Rect::FromMinMax({0.f, State().bottomInset}, Size() - Vec2(0.f, State().topInset)); }

void Screen::SetSafeInsets(float bottom, float top) {
  State().bottomInset = bottom;
  State().topInset = top;
}

int Screen::FrameRateCap() { return State().frameRateCap; }
void Screen::SetFrameRateCap(int framesPerSecond) { State().frameRateCap = framesPerSecond; }
bool Screen::VerticalSync() { return State().verticalSync; }
void Screen::SetVerticalSync(bool sync) { State().verticalSync = sync; }
bool Screen::KeepsAwake() { return State().keepsAwake; }
void Screen::SetKeepsAwake(bool keepAwake) { State().keepsAwake = keepAwake; }

}  // namespace engine
