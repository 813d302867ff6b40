#pragma once

#include "game/foundation/collections/serialized_dictionary.h"
#include "game/foundation/events/event_params.h"
#include "game/framework/motion/multiply_reward_arc.h"
#include "game/robot/flip_force.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace qz {

class CanvasGroupVisibility;
class CurrentHighestArenaVariable;
class QZRobot;

/// The zones of the flip board in one arena.
struct SegmentFlip {
  ENGINE_RECORD(SegmentFlip);

  std::vector<MultiplyRewardArc::SegmentInfo> SegmentInfo;
  float RunSpeed = 1.f;
  Ref<Sprite> MultiplierSprite;
};

/// A timing game that rights the player's robot when it lies on its back: a needle sweeps over zones, and a tap in the
/// best zone flips it. A weaker tap only nudges it. When ten seconds run out, the robot is lost.
class FlipTimingController : public MultiplyRewardArc {
 public:
  static constexpr float TIME_DEFAULT_TIMING_FLIP = 10.f;

  virtual void TapToFlip();
  void Show();
  void Hide();
  void StopTimer();
  /// Takes the zones of the highest arena open to the player.
  void SetupFollowingArena();
  void StartRun() override;

  bool IsOpen() const { return isOpen; }
  float Timer() const { return timer; }

 private:
  ENGINE_TYPE(FlipTimingController, MultiplyRewardArc);
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void OpenFlipTiming();
  void CloseFlipTiming();
  void ColourGrade();
  void AnimateGrade(float duration, bool shake, void (FlipTimingController::*done)());
  void OnHitShown();
  void OnMissShown();
  Routine HandleFlipTiming();
  Routine CountDownTimerFlip();
  Routine DelayCheckBotImmobilized();

  void OnModelSpawned(const EventParams& params);
  void OnModelDespawned(const EventParams& params);
  void OnRobotImmobilized(const EventParams& params);
  void OnRobotRecovered(const EventParams& params);
  void OnRobotEffectApplied(const EventParams& params);
  void OnRobotEffectRemoved(const EventParams& params);

  float flipHighestValue = 0.f;
  Ref<Image> boardImage;
  Ref<Image> hightLightFlipImage;
  Ref<Image> timerClockWise;
  Ref<Text> flipText;
  Ref<Text> tapToFlipText;
  Ref<CanvasGroupVisibility> mainCanvasGroup;
  SerializedDictionary<int, SegmentFlip> segmentFlip;  ///< By arena index + 1.
  SerializedDictionary<float, FlipForce> flipForceDic;
  Color flipZoneColor;
  Color missZoneColor;
  Ref<CurrentHighestArenaVariable> currentHighestArenaVariable;
  Ref<QZRobot> playerRobot;
  bool isBotImmobilized = false;
  float timer = 0.f;
  bool isNotTapFlip = true;
  bool isOpen = false;
  RoutineHandle HandleFlipTimingCR;
  RoutineHandle CountDownTimerFlipCR;
  RoutineHandle DelayCheckBotImmobilizedCR;
};

}  // namespace qz
