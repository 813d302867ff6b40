#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/framework_events.h"

namespace qz {

/// Keeps one virtual camera enabled, chosen by category. Anyone can ask for another with `OnCameraChangeStart`.
template <DescribedEnum EnumType>
class CameraController : public Component {
 public:
  bool HasCamera(EnumType category) const { return static_cast<bool>(GetCamera(category)); }
  Ref<VirtualCamera> GetCamera(EnumType category) const {
    return cameras.contains(category) ? cameras.at(category) : nullptr;
  }
  void SetCamera(EnumType category, bool enable) {
    if (const auto camera = GetCamera(category)) camera->SetEnabled(enable);
  }

 protected:
  void OnCreate() override {
    for (const auto& [category, camera] : cameras) SetCamera(category, false);
    mainCam = Camera::Main();
    SetCurrentCategory(startCategory);
    GameEventHandler::AddActionEvent(CameraEventCode::OnCameraChangeStart, this, [this](const EventParams& params) {
      if (const auto wanted = params.TryGet<EnumValue>(0)) SetCurrentCategory(static_cast<EnumType>(wanted->value()));
    });
  }

  virtual void SetCurrentCategory(EnumType category) {
    if (!HasCamera(category) || (category == currentCategory && GetCamera(category)->IsEnabled())) return;
    SetCamera(std::exchange(currentCategory, category), false);
    SetCamera(category, true);
    GameEventHandler::Invoke(CameraEventCode::OnCameraChangeComplete, category);
  }

  OrderedMap<EnumType, Ref<VirtualCamera>> cameras;
  EnumType startCategory{};
  EnumType currentCategory{};
  Ref<Camera> mainCam;

 private:
  ENGINE_GENERIC_TYPE(CameraController, Component) {
    FIELD(cameras);
    FIELD(startCategory);
  }
};

}  // namespace qz
