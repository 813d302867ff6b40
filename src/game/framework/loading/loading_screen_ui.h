#pragma once

#include <memory>

#include "game/foundation/singleton.h"
#include "game/framework/loading/async_task.h"
#include "game/framework/visibility/ui_visibility_controller.h"

namespace engine {
class Slider;
}

namespace qz {

/// Covers the screen while a scene prepares. Its slider follows the task, eased and held below 0.8 while the task
/// runs, then fills over the minimum duration before the screen goes.
class LoadingScreenUI : public Singleton<LoadingScreenUI> {
 public:
  static constexpr float kSmoothSpeed = 5.f;
  static constexpr float kRunningCap = 0.8f;

  /// True once the first loading of the run has ended; it stays true.
  static bool IS_LOADING_COMPLETE() { return PerRun<Completion>().complete; }
  /// True while a loading covers the screen, from `Load` until its screen is hidden; the first one and every later
  /// one (a match's way home, for one).
  static bool IsLoading();

  /// Shows the screen at once and hides it at the end; returns at once. Does nothing without a loading screen.
  static void Load(std::shared_ptr<IAsyncTask> loadingAsyncTask, float minDuration = 2.f);

  static void Show();
  static void ShowImmediately();
  static void Hide();
  static void HideImmediately();

 private:
  ENGINE_TYPE(LoadingScreenUI, Singleton<LoadingScreenUI>);
  struct Completion {
    bool complete = false;
  };

  Routine Load_CR(std::shared_ptr<IAsyncTask> task, float minDuration);
  /// The first controller on the screen's object or below, found on first use.
  IUIVisibilityController& VisibilityController();

  Ref<Slider> m_LoadingSlider;
  Ref<IUIVisibilityController> m_VisibilityController;
  int m_RunningLoads = 0;
};

}  // namespace qz
