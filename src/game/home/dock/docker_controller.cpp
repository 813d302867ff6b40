/*
 * Keeps one dock entry selected and switches the tabs to match. Taps, the start of the scene and
 * requests over the event bus all end in SetSelectedDockerButton, which records the new entry and
 * type before OnButtonClick changes looks and tabs and raises the events. QZDockController
 * overrides that method to raise further events around the same steps. The selected type outlives
 * the component, which is how OnStart can restore the tab.
 */
#include "game/home/dock/docker_controller.h"

#include "engine/ui/controls/button.h"
#include "game/analytics/analytics_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/home/dock/docker_button.h"
#include "game/home/dock/docker_tab.h"

namespace qz {

ENGINE_DESCRIBE(DockerController) { FIELD(anyTabButtonClickedEventCode); }
ENGINE_DESCRIBE(QZDockController) {
  FIELD(onSelectingTabButtonClicked);
  FIELD(selectManuallyButtonEventCode);
  FIELD(exitTabEventCode);
}

namespace {
struct SelectedTab {
  ButtonType type = ButtonType::Main;
};

// Codes come from content and may be left unset; those are skipped.
void RaiseIfSet(EnumValue code) {
  if (code) GameEventHandler::Invoke(code);
}
}  // namespace

ButtonType& DockerController::s_CurrentSelectedButtonType() { return PerRun<SelectedTab>().type; }

void DockerController::OnCreate() {
  // Entries inactive now are never registered.
  for (const Ref<IDockerButton>& entry : object()->GetAllInChildren<IDockerButton>()) {
    dockerButtons.push_back(entry);
    if (const Ref<Button> button = entry->GetButton())
      button->onClick.Add(this, [this, entry] { OnSelectedButtonChanged(entry); });
  }
}

// Relies on the list filled in OnCreate. Nothing is selected yet, so this first selection has no
// previous entry to deselect or hide. If no entry has the kept type, none is selected until a tap
// or a request.
void DockerController::OnStart() {
  for (const Ref<IDockerButton>& entry : dockerButtons) {
    if (entry && entry->GetButtonType() == s_CurrentSelectedButtonType()) {
      SetSelectedDockerButton(entry);
      return;
    }
  }
}

void DockerController::SetSelectedDockerButton(Ref<IDockerButton> button) {
  if (!button || button == selectedDockerButton) return;
  const Ref<IDockerButton> previous = selectedDockerButton;
  selectedDockerButton = button;
  s_CurrentSelectedButtonType() = button->GetButtonType();
  OnButtonClick(previous, button);
}

// The old tab is hidden before the new one is shown, and the events come last, the general one
// before the entry's own. Their listeners therefore find the type, the looks and the tabs already
// switched.
void DockerController::OnButtonClick(Ref<IDockerButton> previous, Ref<IDockerButton> current) {
  if (const auto response = current.As<ISelectionResponse>()) response->Select(false);
  if (previous) {
    if (const auto response = previous.As<ISelectionResponse>()) response->Deselect();
    if (const auto tab = previous->GetDockerTab()) tab->Hide();
  }
  if (const auto tab = current->GetDockerTab()) tab->Show();
  RaiseIfSet(anyTabButtonClickedEventCode);
  RaiseIfSet(current->GetEventCode());
}

Ref<IDockerButton> DockerController::GetDockerButtonOfType(ButtonType type) const {
  for (const Ref<IDockerButton>& entry : dockerButtons)
    if (entry && entry->GetButtonType() == type) return entry;
  return nullptr;
}

Ref<Button> DockerController::GetButtonOfType(ButtonType type) const {
  const Ref<IDockerButton> entry = GetDockerButtonOfType(type);
  return entry ? entry->GetButton() : nullptr;
}

void DockerController::SelectManuallyButtonOfType(ButtonType type) {
  // Raising onClick, rather than selecting directly, also runs the button's other listeners. A
  // type without an entry or button does nothing.
  if (const Ref<Button> button = GetButtonOfType(type)) button->onClick.Raise();
}

void QZDockController::OnCreate() {
  Base::OnCreate();
  if (selectManuallyButtonEventCode)
    GameEventHandler::AddActionEvent(selectManuallyButtonEventCode, this, &QZDockController::OnManuallyClickButton);
}

void QZDockController::OnDestroy() {
  if (selectManuallyButtonEventCode)
    GameEventHandler::RemoveActionEvent(selectManuallyButtonEventCode, this, &QZDockController::OnManuallyClickButton);
}

// Repeats the base steps instead of calling them, because its events belong between recording and
// switching. From Main to Shop, the type becomes Shop, ShopMenuReached is raised, the exit code
// goes out with Main, and only then does OnButtonClick switch the tabs.
void QZDockController::SetSelectedDockerButton(Ref<IDockerButton> button) {
  if (!button || button == selectedDockerButton) {
    RaiseIfSet(onSelectingTabButtonClicked);
    return;
  }
  const Ref<IDockerButton> previous = selectedDockerButton;
  selectedDockerButton = button;
  s_CurrentSelectedButtonType() = button->GetButtonType();
  if (button->GetButtonType() == ButtonType::Shop) GameEventHandler::Invoke(LogFirebaseEventCode::ShopMenuReached);
  // Skipped for the selection made at start, when no tab has been left.
  if (previous && exitTabEventCode) GameEventHandler::Invoke(exitTabEventCode, previous->GetButtonType());
  OnButtonClick(previous, button);
}

void QZDockController::OnManuallyClickButton(const EventParams& parameters) {
  // An event whose first parameter is not a ButtonType is ignored.
  if (const auto type = parameters.TryGet<ButtonType>(0)) SelectManuallyButtonOfType(*type);
}

}  // namespace qz
