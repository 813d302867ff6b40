#pragma once

#include "engine/core/math/curve.h"
#include "game/foundation/prelude.h"

namespace engine {
class VirtualCamera;
}

namespace qz {

class ItemManagerSO;

/// The stand of the player's robot on the main screen: it swings the robot from side to side about its start yaw.
class MainSceneRobot : public Component {
 private:
  ENGINE_TYPE(MainSceneRobot, Component);
  void OnStart() override;
  Routine Swing();
  void SetYaw(float yaw);

  float rotateDuration = 3.f;  ///< Seconds per swing.
  float rotateAngle = 45.f;    ///< Degrees to each side.
  Curve curve = Curve::EaseInOut();
  float originAngleY = 0.f;
};

/// Chooses the main scene's camera as the player moves between the home tab, the build screen and the garage rooms.
class MainSceneCameraController : public Component {
 private:
  ENGINE_TYPE(MainSceneCameraController, Component);
  void OnCreate() override;
  void FocusMain();
  void FocusShop();

  Ref<VirtualCamera> mainCamera;
  Ref<VirtualCamera> shopCamera;
  Ref<VirtualCamera> playModeCamera;
};

/// Opens the build screen once after the player asked, from a match, to upgrade.
class MainSceneRemindUpgrade : public Component {
 public:
  /// Set by the match's upgrade reminder; kept across scene loads.
  static bool& HasClickedUpgradeBtn();
  /// The list of the parts that the reminder found upgradeable: the build screen opens on its tab.
  static Ref<ItemManagerSO>& UpgradeableParts();

 private:
  ENGINE_TYPE(MainSceneRemindUpgrade, Component);
  void OnCreate() override;
  void OnStart() override { Start(Remind()); }
  Routine Remind();
};

/// Turns its object steadily, also while the game is paused.
class AutoRotate : public Component {
 private:
  ENGINE_TYPE(AutoRotate, Component);
  void OnFrame() override;

  float speed = 30.f;  ///< Degrees a second.
  Vec3 rotationAxis{0, 1, 0};
};

/// Makes the whole game answer one finger at a time.
class DisableMultipleTouch : public Component {
 private:
  ENGINE_TYPE(DisableMultipleTouch, Component);
  void OnCreate() override;
};

}  // namespace qz
