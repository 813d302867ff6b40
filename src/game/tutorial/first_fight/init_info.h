#pragma once

#include "game/foundation/prelude.h"

namespace qz {

class PersonalInfo;
class PlayerDatabaseSO;
class PlayerInfoVariable;
class QZRobotStatsSO;
class QZ_AIProfile;

/// Gives the opponent of the first fight an identity, a robot and a driving style, once, when created.
class InitInfo : public Component {
 protected:
  /// A new anonymous identity of medium difficulty.
  virtual std::shared_ptr<PersonalInfo> GetRandomPersonalInfo();

 private:
  ENGINE_TYPE(InitInfo, Component);
  void OnCreate() override;

  Ref<PlayerInfoVariable> enemyInfo;
  Ref<PlayerDatabaseSO> personalInfos;
  Ref<QZRobotStatsSO> enemyStatSO;
  Ref<QZ_AIProfile> profile;
};

}  // namespace qz
