#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/events/serialized_enum.h"
#include "game/foundation/prelude.h"
#include "game/home/button_type.h"

namespace engine {
class Button;
}

namespace qz {

class IDockerButton;

/// The row of tab buttons along the bottom of the main screen; exactly one entry is selected. The selected type is
/// kept for the whole run, so the main scene built again after a match opens on the tab the player left.
class DockerController : public Component {
 public:
  /// Main when the run starts.
  static ButtonType& s_CurrentSelectedButtonType();

  Ref<IDockerButton> SelectedDockerButton() const { return selectedDockerButton; }
  virtual void SetSelectedDockerButton(Ref<IDockerButton> button);
  void OnSelectedButtonChanged(Ref<IDockerButton> button) { SetSelectedDockerButton(std::move(button)); }
  Ref<IDockerButton> GetDockerButtonOfType(ButtonType type) const;
  Ref<Button> GetButtonOfType(ButtonType type) const;
  /// The same path as a tap on that entry, whether or not its button can be used.
  void SelectManuallyButtonOfType(ButtonType type);
  const std::vector<Ref<IDockerButton>>& DockerButtons() const { return dockerButtons; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  virtual void OnButtonClick(Ref<IDockerButton> previous, Ref<IDockerButton> current);

  SerializedEnum<> anyTabButtonClickedEventCode;
  Ref<IDockerButton> selectedDockerButton;
  std::vector<Ref<IDockerButton>> dockerButtons;

 private:
  ENGINE_TYPE(DockerController, Component);
};

/// The main screen's dock: it also tells of a tap on the entry already selected and of the tab that was left, and
/// any feature can select a tab through the bus with a `ButtonType`.
class QZDockController : public DockerController {
 public:
  static ButtonType CurrentSelectedButtonType() { return s_CurrentSelectedButtonType(); }
  void SetSelectedDockerButton(Ref<IDockerButton> button) override;
  void OnManuallyClickButton(const EventParams& parameters);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(QZDockController, DockerController);

  SerializedEnum<> onSelectingTabButtonClicked;
  SerializedEnum<> selectManuallyButtonEventCode;
  SerializedEnum<> exitTabEventCode;
};

}  // namespace qz
