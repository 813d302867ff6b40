/*
 * Opens an SDL window with an OpenGL ES 3 context and drives the game in it. On each turn `Run`
 * passes waiting events to `Handle`, which measures the window anew, moves the game to or from the
 * background, or feeds input through `mapping_`. Then it runs a frame, whose callback composes the
 * picture and swaps the buffers. In the background no frames run, and the loop mostly sleeps.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/input/input.h"
#include "engine/platform/window_input.h"
#include "engine/render/gl/context.h"
#include "engine/render/gl/driver_allocations.h"
#include "engine/render/pipeline/compositor.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kWidestAspect = 3.f / 4.f;
constexpr float kMostOfDisplay = 0.92f;  // Leaves room for the title bar.
constexpr Vec2i kSmallestSize{180, 320};
constexpr int kIdleMilliseconds = 100;

// Call it straight after the SDL call that failed, as another may replace the error text.
[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

/// SDL's video, for as long as this lives.
struct Video {
  Video() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Otherwise a touch would also arrive as mouse events and press a second pointer.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open the display");
    // Without a display SDL falls back on a driver that shows nothing, where the game would run unseen for ever.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
      // A constructor that throws gets no destructor call, so the subsystem is closed by hand.
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw std::runtime_error("there is no display to open a window on");
    }
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// Only the height decides, and the width follows in proportion: with 1000 units usable, 1000 by
// 1840 becomes 500 by 920. A size that fits, or a display that gives no bounds, leaves it as it
// is.
Vec2i FittedToDisplay(Vec2i size) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || size.y <= usable.h) return size;
  return Vec2(size) * (usable.h * kMostOfDisplay / size.y);
}

SDL_Window* OpenWindow(const WindowOptions& options) {
  // The attributes have to be set before the window is made, since they decide what kind it is.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The frame is drawn in a buffer of its own.
  const Vec2i size = FittedToDisplay(options.size);
  const gl::DriverAllocations loadingTheDriver;
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  if (!window) Fail("cannot open a window");
  SDL_SetWindowMinimumSize(window, kSmallestSize.x, kSmallestSize.y);
  return window;
}

SDL_GLContext CreateContext(SDL_Window* window) {
  const gl::DriverAllocations loadingTheDriver;
  return SDL_GL_CreateContext(window);
}

}  // namespace

class Window::Impl {
 public:
  explicit Impl(const WindowOptions& options)
      : window_(OpenWindow(options), SDL_DestroyWindow), context_(CreateContext(window_.get()), SDL_GL_DeleteContext) {
    // Throwing here still destroys the window, which is a finished member by now, but skips
    // `~Impl`, so `ContextClosed` is not called without `ContextOpened`.
    if (!context_) Fail("cannot start OpenGL ES 3");
    gl::ContextOpened();
    SDL_GL_SetSwapInterval(1);
    SDL_StartTextInput();
    Measure();
  }
  // Runs before the members are destroyed, so the context still exists at this point.
  ~Impl() { gl::ContextClosed(); }

  void Run(Application& app, const std::function<bool()>& shouldStop) {
    Clock::time_point lastFrame = Clock::now(), due = lastFrame;
    while (!App::QuitRequested() && !(shouldStop && shouldStop())) {
      if (inBackground_) {
        // With a null event, whatever arrives stays queued for the poll below. The timeout has
        // `shouldStop` asked about ten times a second even when nothing arrives.
        SDL_WaitEventTimeout(nullptr, kIdleMilliseconds);
        // Keeps the time spent in the background out of the next frame's duration.
        lastFrame = Clock::now();
      }
      for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, app);
      // Asked again, since the events just handled may have changed it. An uncovered window is
      // redrawn without advancing the game.
      if (inBackground_) {
        if (std::exchange(exposed_, false)) Draw();
        continue;
      }
      const Clock::time_point now = Clock::now();
      app.Frame(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count(), [this] { Draw(); });
      Screen::KeepsAwake() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
      // SDL is called only on a change; the exchange has stored the new value before the next line
      // reads it.
      if (Screen::VerticalSync() != std::exchange(verticalSync_, Screen::VerticalSync())) {
        SDL_GL_SetSwapInterval(verticalSync_ ? 1 : 0);
      }
      if (Screen::FrameRateCap() <= 0) continue;
      // With a cap of 50, a frame is due 20 ms after the previous one. If that moment has passed,
      // `due` becomes now, so a slow frame is not made up for by a burst of quick ones.
      due = std::max(due + std::chrono::nanoseconds(std::chrono::seconds(1)) / Screen::FrameRateCap(), Clock::now());
      std::this_thread::sleep_until(due);
    }
  }

 private:
  void Measure() {
    Vec2i size, pixels;
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    SDL_GL_GetDrawableSize(window_.get(), &pixels.x, &pixels.y);
    // A drawable of 1600 by 1200 gives a screen 900 wide with its corner at 350; one of 600 by
    // 1200 is used whole, from 0.
    Screen::SetSize(std::min(pixels.x, RoundToInt(pixels.y * kWidestAspect)), pixels.y);
    // The window size is at least 1 each way because mouse positions are divided by it.
    mapping_ = {glm::max(size, 1), pixels, {(pixels.x - Screen::Width()) / 2, 0}};
  }

  void Draw() {
    ComposeFrame().Present(mapping_.screenCorner);
    SDL_GL_SwapWindow(window_.get());
  }

  void SetInBackground(bool inBackground, Application& app) {
    // Losing focus and being minimised can come together; the second changes nothing and stops
    // here.
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    // `Handle` drops input in the background, releases included, so a key held now would otherwise
    // stay down.
    if (inBackground) Input::ReleaseAll();
    app.SetFocus(!inBackground);
  }

  void Handle(const SDL_Event& event, Application& app) {
    if (event.type == SDL_QUIT) return App::RequestQuit();
    if (event.type != SDL_WINDOWEVENT) return inBackground_ ? void() : FeedInput(event, mapping_);
    switch (event.window.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        Measure();
        break;
      case SDL_WINDOWEVENT_EXPOSED:
        exposed_ = true;
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        SetInBackground(false, app);
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
      case SDL_WINDOWEVENT_MINIMIZED:
        SetInBackground(true, app);
        break;
    }
  }

  // The order matters: video starts first, then the window, then the context, and they are
  // destroyed in reverse.
  Video video_;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_;
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_;
  WindowMapping mapping_;
  bool inBackground_ = false;
  bool exposed_ = false;
  bool verticalSync_ = true;  ///< As the context was opened.
};

Window::Window(const WindowOptions& options) : impl_(std::make_unique<Impl>(options)) {}
Window::~Window() = default;

void Window::Run(Application& app, const std::function<bool()>& shouldStop) { impl_->Run(app, shouldStop); }

}  // namespace engine
