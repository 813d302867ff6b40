/*
 * Rolls a panel of view buttons open and shut, and marks the chosen view by sliding a frame onto
 * it and closing up its label. The index stored in _pprefModeCamera decides the choice:
 * SetCameraMode writes it, InteractableButtonCameraView reads it back to redraw, and
 * CameraViewEvent::Switch then announces it. Two flags hold off taps on the views: _isOn until the
 * panel is fully open, and _isSelect until the frame has settled.
 */
#include "game/home/play/pvp_camera_mode_button.h"

#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/match/match_events.h"

namespace qz {

ENGINE_DESCRIBE(PVPCameraModeButton) {
  REQUIRED(_panelHolder);
  FIELD(_timeScrollModeButton);
  FIELD(_recImageSelectedButton);
  REQUIRED(_cameraModeButton);
  FIELD(_cameraViewButtons);
  REQUIRED(_pprefModeCamera);
}

namespace {
// Letter spacing of the view labels, in ems: the others stand apart, the chosen one closes up.
constexpr float kLabelSpacing = 0.075f;
constexpr float kChosenLabelSpacing = 0.02f;

Tween FillTo(const Ref<Image>& image, float end, float duration) {
  return tween::To(
      image, [image] { return image->fillAmount(); }, [image](float f) { image->SetFillAmount(f); }, end, duration);
}
}  // namespace

void PVPCameraModeButton::OnCreate() {
  _panelHolder->SetFillAmount(0.f);
  InteractableButtonCameraView();
  _cameraModeButton->onClick.Add(this, [this] {
    if (_isOn)
      OffButtonCameraMode();
    else
      OnButtonCameraMode();
  });
  for (size_t i = 0; i < _cameraViewButtons.size(); ++i) {
    if (_cameraViewButtons[i])
      _cameraViewButtons[i]->onClick.Add(this, [this, i] { SetCameraMode(static_cast<int>(i)); });
  }
}

void PVPCameraModeButton::OnButtonCameraMode() {
  // _isOn turns true only when the panel is full, so no view can be chosen while it rolls open;
  // OffButtonCameraMode clears it before its roll starts.
  FillTo(_panelHolder, 1.f, _timeScrollModeButton).OnComplete(this, [this] { _isOn = true; });
}

void PVPCameraModeButton::OffButtonCameraMode() {
  _isOn = false;
  FillTo(_panelHolder, 0.f, _timeScrollModeButton).OnComplete(this, [this] { _isOn = false; });
}

void PVPCameraModeButton::SetCameraMode(int index) {
  if (!_isOn || !_isSelect) return;
  // Stored first, because the redraw takes the choice from the variable and not from `index`.
  _pprefModeCamera->SetValue(index);
  InteractableButtonCameraView();
  GameEventHandler::Invoke(CameraViewEvent::Switch, _pprefModeCamera->value());
}

void PVPCameraModeButton::InteractableButtonCameraView() {
  _isSelect = false;
  const int chosen = _pprefModeCamera->value();
  Ref<Text> chosenLabel;
  for (size_t i = 0; i < _cameraViewButtons.size(); ++i) {
    const Ref<Button>& button = _cameraViewButtons[i];
    if (!button) continue;
    const bool selected = static_cast<int>(i) == chosen;
    button->SetInteractable(!selected);
    if (const Ref<Text> label = button->object()->GetInChildren<Text>()) {
      label->SetColor(Color(0, 0, 0, 0.7f));
      label->SetLetterSpacing(kLabelSpacing);
      if (selected) chosenLabel = label;
    }
  }
  const Ref<UiRect> frame = _recImageSelectedButton;
  const Ref<UiRect> target =
      chosen >= 0 && chosen < static_cast<int>(_cameraViewButtons.size()) && _cameraViewButtons[chosen]
          ? _cameraViewButtons[chosen]->object()->Get<UiRect>()
          : nullptr;
  // Without a frame, or with a stored index that has no button, no tween runs that could set
  // _isSelect again, so it is set here; otherwise SetCameraMode would refuse every later tap.
  if (!frame || !target) {
    _isSelect = true;
    return;
  }
  // Read before the shrink so that the last tween can restore it. The frame shrinks for 0.1 s
  // while it travels for 0.2 s, then grows back in 0.1 s, so choices are refused for about 0.3 s.
  const Vec2 size = frame->sizeDelta();
  tween::To(
      frame, [frame] { return frame->sizeDelta(); }, [frame](Vec2 s) { frame->SetSizeDelta(s); }, size - Vec2(30.f),
      0.1f);
  tween::MoveAnchored(frame, target->anchoredPosition(), 0.2f).OnComplete(this, [this, frame, size, chosenLabel] {
    if (chosenLabel) {
      chosenLabel->SetColor(Color(1, 1, 1, 1));
      chosenLabel->SetLetterSpacing(kChosenLabelSpacing);
    }
    tween::To(
        frame, [frame] { return frame->sizeDelta(); }, [frame](Vec2 s) { frame->SetSizeDelta(s); }, size, 0.1f)
        .OnComplete(this, [this] { _isSelect = true; });
  });
}

}  // namespace qz
