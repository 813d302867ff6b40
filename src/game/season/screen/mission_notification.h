#pragma once

#include <deque>
#include <utility>

#include "engine/core/math/curve.h"
#include "game/foundation/events/event_params.h"
#include "game/foundation/singleton.h"
#include "game/missions/model/mission_data.h"

namespace qz {

class SeasonMissionCell;
class VORoviBase;

/// A small card over any screen for each completed mission, its bar running up from where it was; completions queue
/// one behind the other and wait while a match runs; one that shows when they must wait goes, to come again whole. It
/// also counts the season's completed missions.
class MissionNotification : public Singleton<MissionNotification> {
 public:
  void OnMissionProgressUpdated(std::shared_ptr<MissionData> missionData, std::pair<float, float> progressRange);
  void OnLoadSceneCompleted(const EventParams& args);
  void OnDisableMissionNotification() { ++disableCount; }
  /// Never below nothing: an enable without its disable changes nothing.
  void OnEnableMissionNotification() { disableCount = std::max(disableCount - 1, 0); }
  bool isDisable() const { return disableCount > 0; }
  /// Cards wait while the season tab, which shows the missions itself, is open.
  void OnSeasonTab(bool shown);
  /// And while the trophy road, which opens by itself back from a match, when missions are often done, is open.
  void OnTrophyRoad(bool shown);

 protected:
  void OnCreateInstance() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(MissionNotification, Singleton<MissionNotification>);
  Routine Display();
  Routine RunBar(float start, float end);
  Routine Report(std::shared_ptr<MissionData> mission);

  Ref<SceneObject> gradientAnim;  ///< The backdrop while cards play.
  Ref<VORoviBase> showMissionCellAnim;
  Ref<SeasonMissionCell> seasonMissionCell;
  Curve updateCellProgressCurve = Curve::Linear();
  float displayDuration = 3.f;
  float queueSpacingDuration = 1.f;
  float updateCellProgressDuration = 1.f;

  std::deque<std::pair<std::shared_ptr<MissionData>, std::pair<float, float>>> updatedMissionProgressRanges;
  RoutineHandle display_;
  RoutineHandle bar_;
  int disableCount = 0;
  bool onSeasonTab = false;   ///< The season tab shows the missions itself: cards wait until the player leaves it.
  bool onTrophyRoad = false;  ///< A card would stand over the road's header and medals.
};

}  // namespace qz
