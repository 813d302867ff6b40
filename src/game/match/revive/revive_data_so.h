#pragma once

#include <functional>

#include "game/foundation/prelude.h"

namespace qz {

class QZRobot;

/// How often and how a robot may be revived in one match scene.
class ReviveDataSO : public Asset {
 public:
  int maxReviveTimes() const { return m_MaxReviveTimes; }
  void SetMaxReviveTimes(int times) { m_MaxReviveTimes = times; }
  int remainedReviveTimes() const { return m_RemainedReviveTimes; }
  int countdownTime() const { return m_CountdownTime; }
  float timeToShowNoThanksButton() const { return m_TimeToShowNoThanksButton; }
  int requiredNumOfGemsToRevive() const { return m_RequiredNumOfGemsToRevive; }
  float healthPercentageAfterRevive() const { return m_HealthPercentageAfterRevive; }
  /// Revives left, no surrender, and time left on the match clock.
  bool isAbleToRevive() const;
  void RefillReviveTimes() { m_RemainedReviveTimes = m_MaxReviveTimes; }
  void SubtractReviveTimes(int numOfReviveTimes) { m_RemainedReviveTimes -= numOfReviveTimes; }

 private:
  ENGINE_TYPE(ReviveDataSO, Asset);

  int m_MaxReviveTimes = 1;
  int m_CountdownTime = 10;  ///< Seconds.
  float m_TimeToShowNoThanksButton = 3.f;
  int m_RequiredNumOfGemsToRevive = 30;
  float m_HealthPercentageAfterRevive = 0.5f;  ///< Of the maximum.
  int m_RemainedReviveTimes = 0;
};

/// Whom to revive, and where.
struct ReviveData {
  ReviveData() = default;
  ReviveData(Ref<QZRobot> robot, Vec3 position, Quat rotation) : robot(robot), position(position), rotation(rotation) {}

  Ref<QZRobot> robot;
  Vec3 position;
  Quat rotation = kNoRotation;
};

/// Rebuilds a revived robot's body at its place, then calls back once it can fight.
class IReviveRobotStrategy {
 public:
  virtual ~IReviveRobotStrategy() = default;
  virtual void ReviveRobot(const ReviveData& reviveData, std::function<void()> callback) = 0;
};

}  // namespace qz
