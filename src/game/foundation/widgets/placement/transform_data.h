#pragma once

#include "game/foundation/helpers/scene/transform_helper.h"

namespace qz {

/// A pose kept as a value: position, Euler angles in degrees and scale.
struct TransformData {
  ENGINE_RECORD(TransformData);

  TransformData() = default;
  /// In the world (with the overall scale), or relative to the parent.
  TransformData(const SceneObject& object, Space space);
  TransformData(Vec3 position, Quat rotation, Vec3 scale);
  TransformData(Vec3 position, Vec3 eulerAngles, Vec3 scale)
      : m_Position(position), m_EulerAngles(eulerAngles), m_LocalScale(scale) {}

  static TransformData Default() { return {Vec3(0.f), Vec3(0.f), Vec3(1.f)}; }

  Vec3 position() const { return m_Position; }
  void SetPosition(Vec3 position) { m_Position = position; }
  Quat rotation() const { return FromEuler(m_EulerAngles); }
  /// Kept as Euler angles, each within [0, 360).
  void SetRotation(Quat rotation);
  Vec3 scale() const { return m_LocalScale; }
  void SetScale(Vec3 scale) { m_LocalScale = scale; }

  Vec3 m_Position{0.f};
  Vec3 m_EulerAngles{0.f};
  Vec3 m_LocalScale{1.f};
};

/// What a 3D layout offers: a number of places and the pose of each.
class ILayoutGroup3D {
 public:
  virtual int GetCount() = 0;
  virtual bool IsTheLastIndex(int index) = 0;
  virtual bool IsOutOfRange(int index) = 0;
  virtual TransformData GetTransformDataOfIndex(int index) = 0;
  virtual std::vector<TransformData> GetLayoutDataAsList() = 0;

 protected:
  ~ILayoutGroup3D() = default;
};

/// The columns, rows and layers of a `GridLayoutGroup3D`: `{x: 3, y: 2, z: 1}`.
struct GridCount3D {
  ENGINE_RECORD(GridCount3D);
  int x = 1, y = 1, z = 1;
};

/// Places on a grid of columns (+x), rows (backwards, -z) and layers (+y) around its object, worked out once. The
/// columns and rows are centred on the object and the first layer stands on it.
class GridLayoutGroup3D : public Component, public ILayoutGroup3D {
 public:
  /// Works the places out on the first call only, from the object's pose at that moment.
  void Initialize();
  void CalculateStartCorner();
  void CalculateGridLayout();
  /// Columns first, then rows, then layers.
  glm::ivec3 CalculateIndex3D(int index) const;

  int lengthX() const { return m_GridSize.x; }
  int lengthY() const { return m_GridSize.y; }
  int lengthZ() const { return m_GridSize.z; }

  int GetCount() override { return m_GridSize.x * m_GridSize.y * m_GridSize.z; }
  bool IsTheLastIndex(int index) override { return index + 1 == GetCount(); }
  bool IsOutOfRange(int index) override { return index >= GetCount(); }
  TransformData GetTransformDataOfIndex(int index) override;
  std::vector<TransformData> GetLayoutDataAsList() override;

 private:
  ENGINE_TYPE(GridLayoutGroup3D, Component);
  void OnCreate() override { Initialize(); }

  Vec3 m_CellSize{1.f};     ///< Column width, row depth, layer height.
  Vec3 m_CellSpacing{0.f};  ///< Between columns, rows and layers.
  GridCount3D m_GridSize;
  bool m_IsInitialized = false;
  Vec3 m_StartCorner{0.f};
  std::vector<Vec3> m_GridPositions;  ///< World positions, by [x + X * (y + Y * z)].
};

}  // namespace qz
