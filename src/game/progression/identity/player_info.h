#pragma once

#include "game/foundation/variables/variable.h"
#include "game/progression/identity/personal_info.h"

namespace qz {

class QZ_AIProfile;
class QZRobotStatsSO;

/// One contestant of a match. Always held by `shared_ptr`.
class PlayerInfo : public Object, public std::enable_shared_from_this<PlayerInfo> {
 public:
  bool isLocal() const { return personalInfo && personalInfo->isLocal(); }
  /// Null when this contestant is no `T`.
  template <class T>
  std::shared_ptr<T> Cast() {
    return std::dynamic_pointer_cast<T>(shared_from_this());
  }
  /// Drops what belongs to one match.
  virtual void ClearIngameData() = 0;

  std::shared_ptr<PersonalInfo> personalInfo;

 protected:
  PlayerInfo() = default;
  explicit PlayerInfo(std::shared_ptr<PersonalInfo> personalInfo) : personalInfo(std::move(personalInfo)) {}

 private:
  ENGINE_TYPE(PlayerInfo, Object);
};

/// A contestant with a robot.
class QZPlayerInfo : public PlayerInfo {
 public:
  QZPlayerInfo() = default;
  QZPlayerInfo(std::shared_ptr<PersonalInfo> personalInfo, Ref<QZRobotStatsSO> robotStatsSO)
      : PlayerInfo(std::move(personalInfo)), robotStatsSO(robotStatsSO) {}
  QZPlayerInfo(const QZPlayerInfo&) = delete;
  QZPlayerInfo& operator=(const QZPlayerInfo&) = delete;
  /// Takes along a robot that was built for this contestant alone.
  ~QZPlayerInfo() override;

  void ClearIngameData() override {}

  Ref<QZRobotStatsSO> robotStatsSO;  ///< What the robot is built and scored from.

 private:
  ENGINE_TYPE(QZPlayerInfo, PlayerInfo);
};

/// A computer contestant.
class QZBotInfo : public QZPlayerInfo {
 public:
  QZBotInfo() = default;
  QZBotInfo(std::shared_ptr<PersonalInfo> personalInfo, Ref<QZRobotStatsSO> robotStatsSO, Ref<QZ_AIProfile> aiProfile)
      : QZPlayerInfo(std::move(personalInfo), robotStatsSO), aiProfile(aiProfile) {}

  Ref<QZ_AIProfile> aiProfile;

 private:
  ENGINE_TYPE(QZBotInfo, QZPlayerInfo);
};

/// A seat that matchmaking, the match and its screens share: the player's, the opponent's, a boss's.
class PlayerInfoVariable : public Variable<std::shared_ptr<PlayerInfo>> {
  ENGINE_TYPE(PlayerInfoVariable, Variable<std::shared_ptr<PlayerInfo>>);
};

}  // namespace qz
