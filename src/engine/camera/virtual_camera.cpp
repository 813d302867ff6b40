/*
 * Keeps the enabled cameras in a list per run, picks the foremost, and moves a camera once a frame
 * when it is tracked. `Follow` comes first: it updates `frame_`, the turn in which all offsets are
 * read, and places the camera, lifted over obstacles by `Unblocked`. `Aim` then turns it from that
 * place. `Pose` adds shake and kicks to its result alone; the object never receives them, so they
 * can't disturb the next frame's damping.
 */
#include "engine/camera/virtual_camera.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/camera/camera_impulse.h"
#include "engine/camera/rising_sightline.h"
#include "engine/core/math/noise.h"
#include "engine/core/reflection/describe.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/smoothed_poses.h"
#include "engine/render/screen.h"
#include "engine/scene/late_order.h"

namespace engine {
namespace {

constexpr float kNoiseAttack = 0.03f;  ///< Seconds.
constexpr float kNoiseRelease = 0.2f;

/// In the order they were enabled.
struct RunningCameras {
  std::vector<Ref<VirtualCamera>> all;
};

/// The share of a lag that is made up in `seconds`.
float Damp(float damping, float seconds) { return damping > 0.f ? 1.f - std::pow(0.01f, seconds / damping) : 1.f; }

/// Three independent wobbles within [-1, 1].
Vec3 Wobble(float phase, float lane) {
  // The offsets read the noise at separate places, so the axes move apart from each other. `Pose`
  // uses lanes 0 and 20 to part position from rotation.
  const Vec3 noise{PerlinNoise(phase, lane + 0.37f), PerlinNoise(phase + 0.31f, lane + 7.61f),
                   PerlinNoise(phase + 0.67f, lane + 13.29f)};
  return noise * 2.f - 1.f;
}

/// Its turn about the vertical. A vehicle on its side or back has none to speak of, and keeps the `fallback`.
Quat Heading(const SceneObject& target, Quat fallback) {
  // Built from the right axis, so a steep climb or dive doesn't upset it. The cross product
  // shrinks as that axis nears the vertical, and the limit of 0.05 is reached at about 13 degrees
  // from it.
  const Vec3 ahead = Cross(target.Right(), kUp);
  return LengthSquared(ahead) > 0.05f && target.Up().y > 0.f ? LookRotation(ahead) : fallback;
}

}  // namespace

ENGINE_DESCRIBE(CameraNoise) {
  FIELD(position);
  FIELD(rotation);
  FIELD(frequency);
  FIELD(amplitudeGain);
  FIELD(frequencyGain);
}

ENGINE_DESCRIBE(VirtualCamera) {
  ORDER(late_order::kVirtualCameras);
  FIELD(priority);
  FIELD(fieldOfView);
  FIELD(lensShift);
  FIELD(fitAspect);
  FIELD(follow);
  FIELD(followMode);
  FIELD(followOffset);
  FIELD(damping);
  FIELD(yawDamping);
  FIELD(lookAt);
  FIELD(aims);
  FIELD(keepsHeading);
  FIELD(lookOffset);
  FIELD(aimDamping);
  FIELD(obstacles);
  FIELD(clearance);
  FIELD(liftDamping);
  FIELD(noise);
  FIELD(impulseGain);
}

Ref<VirtualCamera> VirtualCamera::Foremost() {
  Ref<VirtualCamera> best;
  for (const Ref<VirtualCamera>& camera : PerRun<RunningCameras>().all) {
    // Among equals the one enabled last wins. The result is null when none is enabled.
    if (!best || camera->priority >= best->priority) best = camera;
  }
  return best;
}

void VirtualCamera::OnEnable() {
  PerRun<RunningCameras>().all.push_back(this);
  // One that is still fading out has kept up, and would jump.
  if (trackedFrame_ < Time::FrameCount() - 1) Snap();
}

void VirtualCamera::OnDisable() { std::erase(PerRun<RunningCameras>().all, Ref(this)); }

void VirtualCamera::Track() {
  // The director may hold the same camera in two shots; the second call in a frame returns here,
  // so damping isn't applied twice.
  if (std::exchange(trackedFrame_, Time::FrameCount()) == Time::FrameCount()) return;
  const float seconds = Time::Delta();
  // The exchange stands first so that a pending snap is used up even when a new target would cause
  // one anyway.
  const bool snap = std::exchange(snap_, false) || follow != followed_;
  if (follow || lookAt) {
    const auto subjects = Subjects();
    std::array<const SceneObject*, std::tuple_size_v<decltype(subjects)>> lines{};
    for (size_t i = 0; i < subjects.size(); ++i) lines[i] = subjects[i].get();
    const physics::SmoothedPoses smoothed(lines, physics::BodiesBelow::Left);  // Only their poses are read.
    if (follow && followMode != FollowMode::None) Follow(seconds, snap);
    // A new target to look at snaps the aim but not the position.
    if (lookAt && aims) Aim(seconds, snap || lookAt != watched_);
  }
  followed_ = follow;
  watched_ = lookAt;

  const bool trembles = noise.frequencyGain != 0.f;
  noisePhase_ += seconds * noise.frequency * noise.frequencyGain;
  // The strength fades in and out instead of switching. With the frequency gain at 0 the phase
  // stands still, so the view eases back from where the shake left it.
  noiseStrength_ = MoveTowards(noiseStrength_, trembles, seconds / (trembles ? kNoiseAttack : kNoiseRelease));
}

void VirtualCamera::Follow(float seconds, bool snap) {
  Quat frame = kNoRotation;
  // While no heading can be told, the last one is kept.
  if (followMode == FollowMode::Yaw) frame = Heading(*follow, frame_);
  if (followMode == FollowMode::Rigid) frame = follow->Rotation();
  // World mode takes its fixed frame at once; the other two turn towards theirs with `yawDamping`.
  frame_ = snap || followMode == FollowMode::World ? frame : Slerp(frame_, frame, Damp(yawDamping, seconds));

  // In the frame's own axes, so that `damping` means sideways, up and ahead of the target, not of
  // the world.
  const Vec3 lag = Inverse(frame_) * (follow->Position() - anchor_);
  // A damping of 1 makes up 99 % of the lag in a second and about 7 % in a frame of 1/60 s. What
  // is left multiplies from frame to frame, so the frame rate doesn't change the pace.
  const Vec3 shares{Damp(damping.x, seconds), Damp(damping.y, seconds), Damp(damping.z, seconds)};
  anchor_ = snap ? follow->Position() : anchor_ + frame_ * (lag * shares);
  // The offset is added after the damping, so it is the target's place that trails and not the
  // camera's distance from it.
  object()->SetPosition(Unblocked(anchor_ + frame_ * followOffset, seconds, snap));
}

Vec3 VirtualCamera::Unblocked(Vec3 wanted, float seconds, bool snap) {
  if (obstacles == LayerMask{} || !lookAt) return wanted;
  // The same point that `Aim` looks at, so the sightline tested is the one shown.
  const Vec3 watched = lookAt->Position() + frame_ * lookOffset;
  const RisingSightline rise(watched, wanted);
  if (!rise.CanRise()) return wanted;
  // The sightline at a given rise, from the watched point out to the camera.
  const auto clear = [&](float lift) {
    return !Physics::SphereCast(watched, clearance, rise.Direction(lift), rise.Distance(), obstacles, Triggers::Ignore);
  };
  // Tries 0, 5, 10 degrees and so on; if the view is clear from 15, that is the goal.
  const float goal = rise.LowestFitting(clear);
  // Sinking back takes twice as long as rising.
  const float damping = goal > lift_ ? liftDamping : 2.f * liftDamping;
  lift_ = snap ? goal : lift_ + (goal - lift_) * Damp(damping, seconds);
  // Snaps the last thousandth of a degree to the exact place, as the lift itself just creeps
  // towards 0.
  return lift_ < 1e-3f ? wanted : rise.Place(lift_);
}

void VirtualCamera::Aim(float seconds, bool snap) {
  const Vec3 direction = lookAt->Position() + frame_ * lookOffset - object()->Position();
  // A camera on the very point it watches has no direction to take, and keeps its rotation.
  if (Approximately(direction, kZero)) return;
  // Straight down, the top of the picture is the way the offset faces.
  const bool vertical = Approximately(WithY(direction, 0.f), kZero);
  // Faces against the flat part of the offset: (0, 5, -10) looks along the frame's +z. It ignores
  // where the camera is, so a sideways lag doesn't swing the view.
  const Vec3 heading = WithY(frame_ * -followOffset, 0.f);
  Quat wanted = LookRotation(direction, vertical ? frame_ * kForward : kUp);
  if (keepsHeading && !Approximately(heading, kZero)) {
    // Positive is downwards: 10 down over 10 ahead is 45 degrees.
    const float tilt = std::atan2(-direction.y, Length(WithY(direction, 0.f))) * kRadToDeg;
    const float yaw = std::atan2(heading.x, heading.z) * kRadToDeg;
    wanted = FromEuler(std::min(tilt, RisingSightline::kHighestElevation), yaw, 0.f);
  }
  const float share = snap ? 1.f : Damp(aimDamping, seconds);
  // The pose blend is borrowed for its rotation, which mixes each angle by itself and so keeps the
  // horizon level.
  object()->SetRotation(Lerp(CameraPose{.rotation = object()->Rotation()}, {.rotation = wanted}, share).rotation);
}

// The camera's own object is among them because it may ride on a body. Unset targets are null,
// which callers have to allow for.
std::array<Ref<SceneObject>, 3> VirtualCamera::Subjects() const { return {object(), follow, lookAt}; }

CameraPose VirtualCamera::Pose() const {
  const float strength = noiseStrength_ * noise.amplitudeGain;
  // The shake runs along the camera's own axes, whereas the kick below is in world units.
  const Vec3 stray = object()->DirectionToWorld(Wobble(noisePhase_, 0.f) * noise.position * strength);
  return {object()->Position() + stray + CameraImpulseSource::Displacement() * impulseGain,
          object()->Rotation() * FromEuler(Wobble(noisePhase_, 20.f) * noise.rotation * strength), FieldOfView(),
          lensShift};
}

float VirtualCamera::FieldOfView() const {
  if (fitAspect <= 0.f) return fieldOfView;
  const Vec2 size = Screen::Size();
  // The clamp keeps the tangent finite and above 0.
  const float halfHeight = std::tan(std::clamp(fieldOfView, 0.1f, 179.f) * kDegToRad / 2.f);
  // The vertical angle at which this screen shows the width that `fitAspect` would. At 60 degrees
  // and 16:9, a 4:3 screen needs about 75; a 16:9 one gets 60 back, and on wider ones the larger
  // of the two stays 60.
  const float fitted = std::atan(halfHeight * fitAspect * size.y / size.x);
  return std::max(fieldOfView, 2.f * fitted * kRadToDeg);
}

}  // namespace engine
