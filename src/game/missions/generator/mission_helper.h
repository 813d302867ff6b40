#pragma once

#include "game/foundation/singleton.h"
#include "game/missions/generator/mission_categories.h"
#include "game/missions/model/mission_data.h"

namespace qz {

class MissionGeneratorConfigSO;
class PPrefItemSOVariable;
class QZPartSO;

/// The mission cards' helper button: its label, whether it shows, and the jump to the part on the build screen.
class MissionHelper : public Singleton<MissionHelper> {
 public:
  MissionSubCategory GetMissionSubCategory(const MissionData& mission) const;
  std::string GetHelperBtnText(const MissionData& mission) const;
  /// The part that the mission's goal names, if any.
  static Ref<QZPartSO> TryGetPartSO(const MissionData& mission);
  /// A part to upgrade that is unlocked, or a weapon to master that is unlocked and not fitted where it would be.
  bool IsShowHelperBtn(const MissionData& mission) const;
  /// Opens the build screen on the part's tab and clicks its card.
  void GoToPartInfoUI(const std::shared_ptr<MissionData>& mission);

 private:
  ENGINE_TYPE(MissionHelper, Singleton<MissionHelper>);
  Routine ClickPartNextFrame(Ref<QZPartSO> part);

  Ref<PPrefItemSOVariable> chassisInUse;
  Ref<PPrefItemSOVariable> upperInUse_1;
  Ref<PPrefItemSOVariable> upperInUse_2;
  Ref<PPrefItemSOVariable> frontInUse_1;
  Ref<MissionGeneratorConfigSO> missionGeneratorConfigSO;
  RoutineHandle step_;
};

}  // namespace qz
