// Whether the camera on screen sees the robot it films.
#include "drive/command.h"
#include "engine/camera/camera_director.h"
#include "engine/camera/virtual_camera.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/match/gameover/pvp_winner_camera.h"
#include "game/robot/local_player.h"
#include "game/robot/qz_robot.h"

namespace qz::drive {
namespace {

/// What stands in the way is looked for up to this far from the robot's middle, which its own floor may touch.
constexpr float kNearRobot = 1.f;
/// Over the body's origin, which lies at its wheels.
constexpr float kRobotMiddle = 0.8f;

/// The end's camera, once it follows the winner and is on screen.
Ref<SceneObject> WinnerFilmed(const Ref<VirtualCamera>& shown) {
  for (const Ref<PvPWinnerCamera>& winner : FindAllInScenes<PvPWinnerCamera>()) {
    const Ref<SceneObject> camera = winner->object()->FindChild("Camera");
    if (winner->Target() && camera && shown && camera == shown->object()) return winner->Target();
  }
  return nullptr;
}

/// The robot on screen: the winner once the end's camera follows it, else the player's own while it stands and a
/// camera of the fight follows it (not the pilots' room or a pre-fight shot).
Ref<SceneObject> Filmed(const Ref<VirtualCamera>& shown) {
  if (const Ref<SceneObject> winner = WinnerFilmed(shown)) return winner;
  if (!shown) return nullptr;
  for (const Ref<QZRobot>& robot : QZRobot::allFightingRobots()) {
    if (!robot || !IsLocalPlayer(*robot) || robot->IsDead()) continue;
    const Ref<SceneObject> body = robot->ChassisInstanceTransform();
    const auto onBody = [&](const Ref<SceneObject>& point) {
      return point && (point == body || point->Parent() == body);
    };
    if (onBody(shown->follow) || onBody(shown->lookAt)) return body;
  }
  return nullptr;
}

/// Counts the frames in which a wall, the floor or scenery stands between the camera and the robot it films, and
/// the runs of them.
class Sightline : public Watcher {
 public:
  void Begin() {
    on_ = true;
    open_ = false;
    seen_ = hidden_ = 0;
    runs_.clear();
  }

  void Report() {
    Close();
    fmt::print("sightline frames {} hidden {}\n", seen_, hidden_);
    const Ref<Camera> camera = Camera::Main();
    const Ref<CameraDirector> director = camera ? camera->object()->Get<CameraDirector>() : nullptr;
    const Ref<SceneObject> robot = Filmed(director ? director->ActiveCamera() : nullptr);
    if (camera && robot) {
      const Vec3 c = camera->object()->Position(), r = robot->Position();
      fmt::print("  now camera at ({:.1f}, {:.1f}, {:.1f}) films {} at ({:.1f}, {:.1f}, {:.1f})\n", c.x, c.y, c.z,
                 robot->Parent() ? robot->Parent()->name() : robot->name(), r.x, r.y, r.z);
    }
    for (const Run& run : runs_) {
      fmt::print("  hidden {:.2f}-{:.2f} s ({} frames) by {}, camera at ({:.1f}, {:.1f}, {:.1f}) {:.1f} m off\n",
                 run.first / double(Driver::kFramesPerSecond), run.last / double(Driver::kFramesPerSecond),
                 run.last - run.first + 1, run.why, run.camera.x, run.camera.y, run.camera.z, run.distance);
    }
    on_ = false;
  }

 private:
  struct Run {
    int64_t first = 0, last = 0;
    std::string why;
    Vec3 camera{0.f};
    float distance = 0.f;
  };

  void AfterFrame(Driver& driver, double) override {
    if (!on_ || !driver.IsBooted()) return;
    const Ref<Camera> camera = Camera::Main();
    const Ref<CameraDirector> director = camera ? camera->object()->Get<CameraDirector>() : nullptr;
    const Ref<VirtualCamera> shown = director ? director->ActiveCamera() : nullptr;
    const Ref<SceneObject> robot = Filmed(shown);
    if (!camera || !robot || !camera->IsEnabled()) return Close();
    const Vec3 from = camera->object()->Position();
    const Vec3 to = robot->Position() + kUp * kRobotMiddle;
    const float distance = Length(to - from);
    ++seen_;
    if (distance <= kNearRobot) return Close();
    static const LayerMask kInTheWay = LayerMask::Named({"Default", "Ground", "Wall"});
    static const LayerMask kFloor = LayerMask::Named({"Ground"});
    const auto hit = Physics::Raycast(from, (to - from) / distance, distance - kNearRobot, kInTheWay, Triggers::Ignore);
    // The fight's camera hangs over the stands behind a team's spawn by design; the end's stays over the arena.
    const bool offTheArena = !hit && WinnerFilmed(shown) && robot->Position().y > -1.f &&
                             !Physics::Raycast(from, -kUp, kInfinity, kFloor, Triggers::Ignore);
    if (!hit && !offTheArena) return Close();
    ++hidden_;
    const int64_t frame = driver.Frames();
    const std::string why =
        hit ? fmt::format("{} '{}'", LayerName(hit->collider->object()->layer()), hit->collider->object()->name())
            : std::string("standing off the arena");
    if (open_ && runs_.back().last == frame - 1 && runs_.back().why == why) {
      runs_.back().last = frame;
      return;
    }
    runs_.push_back({frame, frame, why, from, distance});
    open_ = true;
  }

  void Close() { open_ = false; }

  bool on_ = false;
  bool open_ = false;
  int64_t seen_ = 0;
  int64_t hidden_ = 0;
  std::vector<Run> runs_;
};

DRIVE_WATCHER(Sightline);

}  // namespace

DRIVE_COMMAND("sightline on|off",
              "from `on`, counts the frames in which a wall, the floor or scenery stands between the camera on screen "
              "and the robot it films (the player's, or the winner at the end); `off` prints the count and each run "
              "of hidden frames with what hid the robot") {
  Sightline& sightline = driver.Get<Sightline>();
  if (arguments.Switch(0)) {
    sightline.Begin();
  } else {
    sightline.Report();
  }
}

}  // namespace qz::drive
