/*
 * Ties touch input to visibility: the hide calls record the hit-testing flag of each child canvas
 * before switching it off, and the show calls write the recorded flags back.
 */
#include "game/home/dock/docker_tab.h"

#include "engine/ui/canvas.h"

namespace qz {

ENGINE_DESCRIBE(DockerTab) { FIELD(buttonType); }

void DockerTab::DisableTouches() {
  raycasterActiveStateDictionary.clear();
  // Inactive canvases are included, so one that is activated while the tab is hidden takes no
  // touches either.
  for (const Ref<Canvas>& canvas : object()->GetAllInChildren<Canvas>(Inactive::Include)) {
    raycasterActiveStateDictionary.emplace_back(canvas, canvas->hitTesting());
    canvas->SetHitTesting(false);
  }
}

void DockerTab::RestoreTouches() {
  for (const auto& [canvas, wasOn] : raycasterActiveStateDictionary)
    if (canvas) canvas->SetHitTesting(wasOn);
}

void DockerTab::Hide() {
  isShowing = false;
  Base::Hide();
  DisableTouches();
}

void DockerTab::HideImmediately() {
  isShowing = false;
  Base::HideImmediately();
  DisableTouches();
}

void DockerTab::Show() {
  isShowing = true;
  Base::Show();
  RestoreTouches();
}

void DockerTab::ShowImmediately() {
  isShowing = true;
  Base::ShowImmediately();
  RestoreTouches();
}

}  // namespace qz
