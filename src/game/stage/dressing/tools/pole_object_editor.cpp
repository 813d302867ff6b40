/*
 * Rebuilds a fence under the tool's object from two prefabs. GenerateFence empties the object
 * through ClearFence, records the new poles in m_ListPole and hands the first and last to
 * CreateRailBar. The two points give only a direction and a length, since the poles are placed
 * from the tool's own position.
 */
#include "game/stage/dressing/tools/pole_object_editor.h"

#include <cmath>

namespace qz {

ENGINE_DESCRIBE(PoleObjectEditor) {
  FIELD(m_RailBarPrefab);
  FIELD(m_PolePrefab);
  FIELD(count);
  FIELD(spacing);
  FIELD(startPoint);
  FIELD(endPoint);
  ACTION(GenerateFence);
  ACTION(ClearFence);
}

void PoleObjectEditor::GenerateFence() {
  if (!m_PolePrefab || !m_RailBarPrefab) {
    LogError("Please assign both pole and rail bar prefabs!");
    return;
  }
  ClearFence();
  // A spacing of nothing would stack poles for ever.
  if (spacing <= 0.f) {
    LogError("The fence's spacing must be positive, not {}", spacing);
    return;
  }
  const float length = Distance(startPoint, endPoint);
  const Vec3 along = length > 0.f ? (endPoint - startPoint) / length : kZero;
  // A length of 9 or 10 with a spacing of 2 gives five poles, at 0, 2, 4, 6 and 8. A length of
  // zero still gives one pole, and then no rail.
  const int poles = std::max(1, static_cast<int>(std::ceil(length / spacing)));
  for (int i = 0; i < poles && spacing * static_cast<float>(i) <= length; ++i) {
    const Ref<SceneObject> pole = Instantiate(m_PolePrefab, object());
    pole->SetPose(object()->Position() + along * spacing * static_cast<float>(i), kNoRotation);
    pole->SetName(fmt::format("{}_{}", m_PolePrefab->name(), i));
    m_ListPole.push_back(pole);
  }
  if (m_ListPole.size() >= 2) {
    startTest_ = m_ListPole.front();
    endTest_ = m_ListPole.back();
    CreateRailBar(startTest_, endTest_);
  }
}

void PoleObjectEditor::ClearFence() {
  // Every child goes, whether generated or not; the rail is not in m_ListPole and is reached only
  // this way.
  const auto children = object()->Children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) DestroyNow(*child);
  m_ListPole.clear();
}

void PoleObjectEditor::CreateRailBar(const Ref<SceneObject>& startPole, const Ref<SceneObject>& endPole) {
  const Ref<SceneObject> rail = Instantiate(m_RailBarPrefab, object());
  rail->SetPosition(startPole->Position() + Vec3(0.f, 1.5f, 0.f));
  rail->LookAt(endPole->Position());
  // The rail is long in x, so after aiming it needs a quarter turn to lie along the line.
  rail->Rotate(Vec3(0.f, 90.f, 0.f));
  const Vec3 scale = rail->LocalScale();
  // Poles 8 apart give an x scale of 0.8.
  rail->SetLocalScale(Vec3(Distance(startPole->Position(), endPole->Position()) / 10.f, scale.y, scale.z));
}

}  // namespace qz
