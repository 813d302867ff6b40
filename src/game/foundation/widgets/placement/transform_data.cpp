/*
 * Turns object poses and quaternions into plain values, and lays out a grid whose cells can be
 * asked for as such poses. Creation runs Initialize, which works out the first cell's local centre
 * and then fills an array of world positions. Lookups by index split the index into a cell and
 * read that array, so the index order used for filling and for reading must stay the same.
 */
#include "game/foundation/widgets/placement/transform_data.h"

#include <cmath>

namespace qz {

ENGINE_DESCRIBE(TransformData) {
  FIELD(m_Position);
  FIELD(m_EulerAngles);
  FIELD(m_LocalScale);
}

ENGINE_DESCRIBE(GridCount3D) {
  FIELD(x);
  FIELD(y);
  FIELD(z);
}

ENGINE_DESCRIBE(GridLayoutGroup3D) {
  FIELD(m_CellSize).Note("x: column width, y: row depth, z: layer height.");
  FIELD(m_CellSpacing);
  FIELD(m_GridSize).Note("Columns, rows, layers.");
}

namespace {

// Brings -90 to 270 and 725 to 5. The last check is needed because adding 360 to a tiny negative
// remainder rounds to exactly 360.
Vec3 WithinTurn(Vec3 degrees) {
  for (int i = 0; i < 3; ++i) {
    degrees[i] = std::fmod(degrees[i], 360.f);
    if (degrees[i] < 0.f) degrees[i] += 360.f;
    if (degrees[i] >= 360.f) degrees[i] = 0.f;
  }
  return degrees;
}

}  // namespace

TransformData::TransformData(const SceneObject& object, Space space) {
  if (space == Space::World) {
    m_Position = object.Position();
    m_EulerAngles = WithinTurn(object.Euler());
    m_LocalScale = object.WorldScale();
  } else {
    m_Position = object.LocalPosition();
    m_EulerAngles = WithinTurn(object.LocalEuler());
    m_LocalScale = object.LocalScale();
  }
}

TransformData::TransformData(Vec3 position, Quat rotation, Vec3 scale)
    : m_Position(position), m_EulerAngles(WithinTurn(ToEuler(rotation))), m_LocalScale(scale) {}

void TransformData::SetRotation(Quat rotation) { m_EulerAngles = WithinTurn(ToEuler(rotation)); }

void GridLayoutGroup3D::Initialize() {
  if (std::exchange(m_IsInitialized, true)) return;
  CalculateStartCorner();
  CalculateGridLayout();
}

void GridLayoutGroup3D::CalculateStartCorner() {
  const Vec3 c = m_CellSize, s = m_CellSpacing;
  const auto X = float(m_GridSize.x), Y = float(m_GridSize.y);
  // Centre of the first cell. With 3 columns of width 2 and spacing 1 the row spans 8, so x starts
  // at 1 - 4 = -3 and the columns stand at -3, 0 and 3.
  m_StartCorner = {c.x / 2.f - ((c.x + s.x) * X - s.x) / 2.f, c.z / 2.f, ((c.y + s.y) * Y - s.y) / 2.f - c.y / 2.f};
}

void GridLayoutGroup3D::CalculateGridLayout() {
  const Vec3 c = m_CellSize, s = m_CellSpacing;
  // The floor at 0 keeps a negative count from becoming a huge size_t.
  m_GridPositions.assign(size_t(std::max(GetCount(), 0)), Vec3(0.f));
  for (int z = 0; z < m_GridSize.z; ++z) {
    for (int y = 0; y < m_GridSize.y; ++y) {
      for (int x = 0; x < m_GridSize.x; ++x) {
        const Vec3 local(m_StartCorner.x + float(x) * (c.x + s.x), m_StartCorner.y + float(z) * (c.z + s.z),
                         m_StartCorner.z - float(y) * (c.y + s.y));
        m_GridPositions[size_t(x + m_GridSize.x * (y + m_GridSize.y * z))] = object()->PointToWorld(local);
      }
    }
  }
}

// Undoes x + X * (y + Y * z): with X = 3 and Y = 2, index 7 gives {1, 0, 1}. X and Y must not be
// 0.
glm::ivec3 GridLayoutGroup3D::CalculateIndex3D(int index) const {
  const int X = m_GridSize.x, Y = m_GridSize.y;
  return {index % X, (index / X) % Y, index / (X * Y)};
}

TransformData GridLayoutGroup3D::GetTransformDataOfIndex(int index) {
  const glm::ivec3 cell = CalculateIndex3D(index);
  // Throws when the slot lies outside the array, as it does before Initialize has run.
  const Vec3 position = m_GridPositions.at(size_t(cell.x + m_GridSize.x * (cell.y + m_GridSize.y * cell.z)));
  return {position, object()->Rotation(), Vec3(1.f)};
}

std::vector<TransformData> GridLayoutGroup3D::GetLayoutDataAsList() {
  Initialize();
  std::vector<TransformData> list;
  for (int i = 0; i < GetCount(); ++i) list.push_back(GetTransformDataOfIndex(i));
  return list;
}

}  // namespace qz
