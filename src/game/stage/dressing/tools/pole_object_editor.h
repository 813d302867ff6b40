#pragma once

#include "game/foundation/prelude.h"

namespace qz {

/// Builds a fence: poles at even spacing from the tool along the line from its start to its end point, and one rail
/// from the first pole to the last.
class PoleObjectEditor : public Component {
 public:
  void GenerateFence();
  void ClearFence();
  void CreateRailBar(const Ref<SceneObject>& startPole, const Ref<SceneObject>& endPole);

  const std::vector<Ref<SceneObject>>& Poles() const { return m_ListPole; }
  Ref<SceneObject> StartTest() const { return startTest_; }
  void SetStartTest(Ref<SceneObject> pole) { startTest_ = std::move(pole); }
  Ref<SceneObject> EndTest() const { return endTest_; }
  void SetEndTest(Ref<SceneObject> pole) { endTest_ = std::move(pole); }

  Ref<SceneObject> m_RailBarPrefab;  ///< 10 long along its x when unscaled.
  Ref<SceneObject> m_PolePrefab;
  int count = 5;  ///< Kept for authors; the spacing decides how many poles there are.
  float spacing = 2.f;
  Vec3 startPoint{0.f};
  Vec3 endPoint{0.f};

 private:
  ENGINE_TYPE(PoleObjectEditor, Component);

  std::vector<Ref<SceneObject>> m_ListPole;
  Ref<SceneObject> startTest_;
  Ref<SceneObject> endTest_;
};

}  // namespace qz
