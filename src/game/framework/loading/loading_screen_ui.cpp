#include "game/framework/loading/loading_screen_ui.h"

#include "engine/ui/controls/slider.h"
#include "engine/ui/ui_group.h"
#include "game/foundation/helpers/tween_helpers.h"

namespace qz {

ENGINE_DESCRIBE(LoadingScreenUI) {
  REQUIRED(m_LoadingSlider);
  FIELD(m_VisibilityController).Note("The group that shows and hides the screen; by default the one on its object.");
}

void LoadingScreenUI::OnCreateInstance() {
  if (!m_VisibilityController) m_VisibilityController = GetInChildren<UiGroup>(Inactive::Include);
}

void LoadingScreenUI::Load(std::shared_ptr<IAsyncTask> loadingAsyncTask, float minDuration) {
  if (const Ref<LoadingScreenUI> screen = Instance()) {
    screen->Start(screen->Load_CR(std::move(loadingAsyncTask), minDuration));
  }
}

Routine LoadingScreenUI::Load_CR(std::shared_ptr<IAsyncTask> task, float minDuration) {
  SetShown(true);
  float currentValue = 0.f;
  while (!task->isCompleted()) {
    // The first half of the progress holds the bar at the start; the second half takes it to the cap.
    const float target = kRunningCap * Clamp((task->percentageComplete() - 0.5f) * 2.f, 0.f, 1.f);
    currentValue += (target - currentValue) * Clamp(Time::Delta() * kSmoothSpeed, 0.f, 1.f);
    m_LoadingSlider->SetValue(currentValue);
    co_await NextFrame();
  }
  float t = 0.f;
  const float startValue = m_LoadingSlider->value();
  const float endValue = 1.f;
  while (t < minDuration) {
    t += Time::Delta();
    m_LoadingSlider->SetValue(startValue + (endValue - startValue) * Clamp(t / minDuration, 0.f, 1.f));
    co_await NextFrame();
  }
  co_await Seconds(0.1f);
  SetShown(false);
  PerRun<Completion>().complete = true;
}

void LoadingScreenUI::SetShown(bool shown) {
  tween::Kill(m_VisibilityController);
  m_VisibilityController->SetAlpha(shown ? 1.f : 0.f);
  m_VisibilityController->SetBlocks(shown);
  m_VisibilityController->SetInteractable(shown);
}

void LoadingScreenUI::Show() {
  if (const Ref<LoadingScreenUI> screen = Instance()) {
    screen->m_VisibilityController->SetBlocks(true);
    screen->m_VisibilityController->SetInteractable(true);
    FadeIn(screen->m_VisibilityController, kFadeTime);
  }
}

void LoadingScreenUI::Hide() {
  if (const Ref<LoadingScreenUI> screen = Instance()) {
    screen->m_VisibilityController->SetBlocks(false);
    screen->m_VisibilityController->SetInteractable(false);
    FadeOut(screen->m_VisibilityController, kFadeTime);
  }
}

void LoadingScreenUI::ShowImmediately() {
  if (const Ref<LoadingScreenUI> screen = Instance()) screen->SetShown(true);
}

void LoadingScreenUI::HideImmediately() {
  if (const Ref<LoadingScreenUI> screen = Instance()) screen->SetShown(false);
}

}  // namespace qz
