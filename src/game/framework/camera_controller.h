#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/framework_events.h"

namespace qz {

/// Keeps at most one of its virtual cameras enabled, chosen by category; the camera director blends between them.
/// Anyone can ask for another category by raising `CameraEventCode.OnCameraChangeStart`.
template <DescribedEnum EnumType>
class CameraController : public Component {
 public:
  struct CameraType {
    EnumType Category{};
    Ref<VirtualCamera> Camera;

    ENGINE_GENERIC_RECORD(CameraType) {
      FIELD(Category);
      FIELD(Camera);
    }
  };

  /// Whether the first entry of this category has a camera.
  bool HasCamera(EnumType category) const { return static_cast<bool>(GetCamera(category)); }
  /// The camera of the first entry of this category; empty when there is none.
  Ref<VirtualCamera> GetCamera(EnumType category) const {
    const auto entry = std::ranges::find(cameras, category, &CameraType::Category);
    return entry != cameras.end() ? entry->Camera : nullptr;
  }
  void SetCamera(EnumType category, bool enable) {
    if (const auto camera = GetCamera(category)) camera->SetEnabled(enable);
  }
  EnumType CurrentCategory() const { return currentCategory; }

 protected:
  /// Shows the category's camera and announces it; a category without a camera, or the one already shown, changes
  /// nothing.
  virtual void SetCurrentCategory(EnumType category) {
    if (category == currentCategory && HasCamera(category) && GetCamera(category)->IsEnabled()) return;
    if (!HasCamera(category)) return;
    SetCamera(std::exchange(currentCategory, category), false);
    SetCamera(category, true);
    GameEventHandler::Invoke(CameraEventCode::OnCameraChangeComplete, category);
  }

  void OnCreate() override {
    for (const CameraType& entry : cameras) {
      if (entry.Camera) entry.Camera->SetEnabled(false);
    }
    mainCam = Camera::Main();
    SetCurrentCategory(startCategory);
    GameEventHandler::AddActionEvent(CameraEventCode::OnCameraChangeStart, this, &CameraController::OnChangeAsked);
  }

  std::vector<CameraType> cameras;
  EnumType startCategory{};
  EnumType currentCategory{};
  Ref<Camera> mainCam;  ///< For subclasses.

 private:
  ENGINE_GENERIC_TYPE(CameraController, Component) {
    FIELD(cameras);
    FIELD(startCategory);
  }

  /// Any enumeration's value is taken as a category; anything else is ignored.
  void OnChangeAsked(const EventParams& params) {
    if (const auto wanted = params.TryGet<EnumValue>(0)) SetCurrentCategory(static_cast<EnumType>(wanted->value()));
  }
};

}  // namespace qz
