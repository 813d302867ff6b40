/*
 * Keeps a stack of shots, oldest first, and blends them into one view each late frame. A new
 * foremost camera is pushed on top, shots hidden by a finished blend are dropped from the bottom,
 * and the rest are laid over each other in order. The result goes to this object's pose and to the
 * lens of the `Camera` beside it.
 */
#include "engine/camera/camera_director.h"

#include <array>
#include <optional>

#include "engine/camera/virtual_camera.h"
#include "engine/core/reflection/describe.h"
#include "engine/core/time.h"
#include "engine/physics/smoothed_poses.h"
#include "engine/render/camera.h"
#include "engine/scene/late_order.h"

namespace engine {

ENGINE_DESCRIBE(CameraBlend) {
  SHORT_FORM(style);
  FIELD(style);
  FIELD(time);
  FIELD(curve);
}

float CameraBlend::Weight(float elapsed) const {
  // Has to come first: past it `time` is above 0, so the division is sound, and `Cut` has already
  // been dealt with.
  if (IsOver(elapsed)) return 1.f;
  const float t = elapsed / time;
  switch (style) {
    case BlendStyle::EaseInOut:
      return ApplyEase(Ease::InOutSine, t);
    case BlendStyle::EaseIn:
      return ApplyEase(Ease::InQuad, t);
    case BlendStyle::EaseOut:
      return ApplyEase(Ease::OutQuad, t);
    case BlendStyle::Curve:
      return curve.empty() ? t : Clamp01(curve.Evaluate(t));
    default:
      return t;
  }
}

ENGINE_DESCRIBE(CameraDirector) {
  ORDER(late_order::kCameraDirector);
  FIELD(defaultBlend);
}

Ref<VirtualCamera> CameraDirector::ActiveCamera() const { return shots_.empty() ? nullptr : shots_.back().camera; }

void CameraDirector::OnLateFrame() {
  const Ref<VirtualCamera> foremost = VirtualCamera::Foremost();
  // The view stays where it was. The next camera will be the first shot, and so appears without a
  // blend.
  if (!foremost) return shots_.clear();
  if (foremost != ActiveCamera()) shots_.push_back({foremost, defaultBlend});

  for (Shot& shot : shots_) shot.elapsed += Time::RealDelta();
  // A shot that has faded in fully hides all before it.
  const auto covering = std::find_if(shots_.rbegin(), shots_.rend() - 1,
                                     [](const Shot& shot) { return shot.blend.IsOver(shot.elapsed); });
  shots_.erase(shots_.begin(), covering.base() - 1);

  // A virtual camera may ride on a body, follow one or watch one. Smoothing all bodies shows those the same, and
  // serves the rare blend of more shots than fit here.
  std::array<const SceneObject*, 6> subjects{};
  size_t count = 0;
  for (const Shot& shot : shots_) {
    if (!shot.camera) continue;
    for (const Ref<SceneObject>& subject : shot.camera->Subjects()) {
      if (subject && count < subjects.size()) subjects[count] = subject.get();
      // Counts on past the array's end, so that the check below notices when the subjects don't
      // fit.
      count += subject ? 1 : 0;
    }
  }
  // Lives until the function returns, because tracking and reading the poses below depend on it.
  std::optional<physics::SmoothedPoses> smoothed;
  if (count <= subjects.size()) {
    smoothed.emplace(std::span(subjects.data(), count), physics::BodiesBelow::Left);  // Only their poses are read.
  } else {
    smoothed.emplace();
  }
  CameraPose view;
  for (Shot& shot : shots_) {
    if (shot.camera) {
      shot.camera->Track();
      shot.pose = shot.camera->Pose();
    }
    // The oldest shot is taken whole, whatever its own blend says. With shots at x 0, 10 and 20
    // and both weights at 0.5, the view goes from 0 to 5 and then to 12.5.
    view = &shot == &shots_.front() ? shot.pose : Lerp(view, shot.pose, shot.blend.Weight(shot.elapsed));
  }
  object()->SetPose(view.position, view.rotation);
  if (const Ref<Camera> camera = Get<Camera>()) {
    camera->fieldOfView = view.fieldOfView;
    camera->lensShift = view.lensShift;
  }
}

}  // namespace engine
