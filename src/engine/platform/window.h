#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/screen.h"

namespace engine {

class Application;

struct WindowOptions {
  std::string title;
  Vec2i size = Screen::kDefaultSize;  ///< In the desktop's units; shrunk to fit the display.
  bool fullscreen = false;
};

/// The game's window and its loop. Make it after the `Application` and before `Boot`, so that the first scene sees
/// the real screen size. A window wider than 3:4 shows the game between bars.
class Window {
 public:
  /// Throws when there is no display or no OpenGL ES 3.
  explicit Window(const WindowOptions& options);
  ~Window();

  /// Runs frames until the window is closed, `App::RequestQuit` is called or `shouldStop` answers true. That is also
  /// asked while the game idles in the background.
  void Run(Application& app, const std::function<bool()>& shouldStop = {});

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
