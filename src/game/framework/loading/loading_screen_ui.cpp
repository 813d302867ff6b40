/*
 * Runs the loading screen as a coroutine on the singleton instance. `Load` starts `Load_CR`, which
 * shows the screen, polls the task frame by frame while easing the slider, then fills it and hides
 * the screen. `m_RunningLoads` goes up before the screen shows and down after it hides, and
 * `IsLoading` reads it.
 */
#include "game/framework/loading/loading_screen_ui.h"

#include "engine/ui/controls/slider.h"

namespace qz {

ENGINE_DESCRIBE(LoadingScreenUI) { REQUIRED(m_LoadingSlider); }

void LoadingScreenUI::Load(std::shared_ptr<IAsyncTask> loadingAsyncTask, float minDuration) {
  if (const Ref<LoadingScreenUI> screen = Instance()) {
    screen->Start(screen->Load_CR(std::move(loadingAsyncTask), minDuration));
  }
}

bool LoadingScreenUI::IsLoading() {
  const Ref<LoadingScreenUI> screen = Instance();
  return screen && screen->m_RunningLoads > 0;
}

Routine LoadingScreenUI::Load_CR(std::shared_ptr<IAsyncTask> task, float minDuration) {
  ++m_RunningLoads;
  VisibilityController().ShowImmediately();
  float currentValue = 0.f;
  // Polled rather than subscribed to, since a composite task does not raise its event. At a
  // progress of 0.75 the target below is 0.4.
  while (!task->isCompleted()) {
    // The first half of the progress holds the bar at the start; the second half takes it to the cap.
    const float target = kRunningCap * Clamp((task->percentageComplete() - 0.5f) * 2.f, 0.f, 1.f);
    // The clamp keeps a long frame from overshooting: a frame of 0.1 s closes half the gap, one of
    // 0.2 s or more closes it all.
    currentValue += (target - currentValue) * Clamp(Time::Delta() * kSmoothSpeed, 0.f, 1.f);
    m_LoadingSlider->SetValue(currentValue);
    co_await NextFrame();
  }
  float t = 0.f;
  // The fill goes on from where the slider stands: from 0.6 over 2 s, it shows 0.8 after one
  // second.
  const float startValue = m_LoadingSlider->value();
  const float endValue = 1.f;
  while (t < minDuration) {
    t += Time::Delta();
    m_LoadingSlider->SetValue(startValue + (endValue - startValue) * Clamp(t / minDuration, 0.f, 1.f));
    co_await NextFrame();
  }
  co_await Seconds(0.1f);
  VisibilityController().HideImmediately();
  --m_RunningLoads;
  PerRun<Completion>().complete = true;
}

IUIVisibilityController& LoadingScreenUI::VisibilityController() {
  if (!m_VisibilityController) m_VisibilityController = GetInChildren<IUIVisibilityController>(Inactive::Include);
  return *m_VisibilityController;
}

void LoadingScreenUI::Show() {
  if (const Ref<LoadingScreenUI> screen = Instance()) screen->VisibilityController().Show();
}

void LoadingScreenUI::Hide() {
  if (const Ref<LoadingScreenUI> screen = Instance()) screen->VisibilityController().Hide();
}

void LoadingScreenUI::ShowImmediately() {
  if (const Ref<LoadingScreenUI> screen = Instance()) screen->VisibilityController().ShowImmediately();
}

void LoadingScreenUI::HideImmediately() {
  if (const Ref<LoadingScreenUI> screen = Instance()) screen->VisibilityController().HideImmediately();
}

}  // namespace qz
