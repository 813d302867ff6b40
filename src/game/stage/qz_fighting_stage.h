#pragma once

#include <map>
#include <memory>

#include "game/foundation/singleton.h"
#include "game/stage/navigation/navigation_point.h"

namespace engine {
class Collider;
class Sprite;
}  // namespace engine

namespace qz {

class NormalPoint;
class NormalPointPool;

/// The stage of a match, on the root of its template: the place through which the rest of the fight reaches it. It
/// knows when every fighting robot is set up, keeps the navigation points that computer drivers head for, lends out
/// temporary waypoints, and holds its picture and the contestants' spawn points.
class QZFightingStage : public Singleton<QZFightingStage> {
 public:
  using NavigationPointMap = std::map<PointType, std::vector<Ref<INavigationPoint>>>;

  QZFightingStage();
  ~QZFightingStage() override;

  bool isFightingReady() const { return m_IsFightingReady; }
  void SetFightingReady(bool ready) { m_IsFightingReady = ready; }
  /// Passes once every fighting robot has its statistics, and then marks the stage ready for good.
  bool WaitForFightingReady();

  /// The fight's robots, every active point below the stage (waypoints, boosters and pads placed on it) and whatever
  /// registered itself from elsewhere, grouped by kind. Lent waypoints are left out. Built afresh on each call.
  NavigationPointMap GetAllNavigationPoints() const;
  /// Points that do not stand below the stage join while they exist; registering twice counts once.
  void RegisterNavigationPoint(Ref<INavigationPoint> point);
  void UnregisterNavigationPoint(const Ref<INavigationPoint>& point);

  NormalPointPool& GetNormalPointPool();
  Ref<engine::Sprite> GetThumbnail() const { return m_Thumbnail; }
  /// In order: the first team's first, then the second team's.
  const std::vector<Ref<SceneObject>>& GetContestantSpawnPoints() const { return m_SpawnPoints; }
  /// Every collider of the stage, inactive ones included.
  std::vector<Ref<engine::Collider>> GetColliders() const;

 private:
  ENGINE_TYPE(QZFightingStage, Singleton<QZFightingStage>);
  void OnStart() override;
  Routine WaitUntilReady();

  bool m_IsFightingReady = false;
  Ref<engine::Sprite> m_Thumbnail;
  std::vector<Ref<SceneObject>> m_SpawnPoints;
  std::vector<Ref<INavigationPoint>> registered_;
  std::unique_ptr<NormalPointPool> pool_;
};

}  // namespace qz
