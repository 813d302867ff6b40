#include "engine/core/math/random.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class PoseTest : public EngineTest {};

/// The matrix that the local poses down the line multiply to, and a point taken into the last one's space level by
/// level: what the world pose's shortcuts must agree with.
Mat4 ProductDownTo(const SceneObject& object) {
  const Mat4 local = ComposeMatrix(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
  return object.Parent() ? ProductDownTo(*object.Parent()) * local : local;
}

Vec3 StepwiseToLocal(const SceneObject& object, Vec3 point) {
  if (object.Parent()) point = StepwiseToLocal(*object.Parent(), point);
  point = Inverse(object.LocalRotation()) * (point - object.LocalPosition());
  for (int i = 0; i < 3; ++i) point[i] = object.LocalScale()[i] != 0.f ? point[i] / object.LocalScale()[i] : 0.f;
  return point;
}

TEST_F(PoseTest, WorldPosesAgreeWithTheProductOfTheLocalOnesWhateverTheScales) {
  // Lines of five, each level scaled evenly, unevenly, mirrored or flattened to nothing, some not rotated at all.
  RandomSource random(7);
  const auto scale = [&] {
    switch (random.Range(0, 5)) {
      case 0:
        return kOne;
      case 1:
        return Vec3(random.Range(0.2f, 3.f));
      case 2:
        return Vec3(random.Range(0.2f, 3.f), random.Range(0.2f, 3.f), random.Range(0.2f, 3.f));
      case 3:
        return Vec3(-1.f, 1.f, 1.f) * random.Range(0.5f, 2.f);
      default:
        return random.Value() < 0.5f ? Vec3(0.f, 1.f, 1.f) : Vec3(-random.Range(0.2f, 3.f));
    }
  };
  for (int line = 0; line < 200; ++line) {
    Ref<SceneObject> parent;
    bool flat = false;
    for (int level = 0; level < 5; ++level) {
      const Ref<SceneObject> object = Spawn("{}", parent);
      object->SetLocalPosition({random.Range(-5.f, 5.f), random.Range(-5.f, 5.f), random.Range(-5.f, 5.f)});
      if (random.Value() < 0.7f) {
        object->SetLocalEuler({random.Range(-180.f, 180.f), random.Range(-180.f, 180.f), random.Range(-180.f, 180.f)});
      }
      object->SetLocalScale(scale());
      flat = flat || object->LocalScale().x == 0.f;
      parent = object;
    }
    const Mat4 expected = ProductDownTo(*parent);
    for (int column = 0; column < 4; ++column) {
      EXPECT_LT(glm::length(parent->WorldMatrix()[column] - expected[column]), 1e-3f) << "line " << line;
    }
    const Vec3 point{random.Range(-9.f, 9.f), random.Range(-9.f, 9.f), random.Range(-9.f, 9.f)};
    const Vec3 local = StepwiseToLocal(*parent, point);
    EXPECT_LT(Distance(parent->PointToLocal(point), local), 1e-3f * std::max(1.f, Length(local))) << "line " << line;
    // A point placed in the world lands there, unless a flat level has no room for it.
    const Ref<SceneObject> child = Spawn("{}", parent);
    child->SetPosition(point);
    if (!flat) {
      EXPECT_LT(Distance(child->Position(), point), 1e-3f) << "line " << line;
    }
  }
}

TEST_F(PoseTest, AMatrixReadAfterItsPositionFollowsEveryMoveAbove) {
  // A line of four, moved at random levels, read for positions and rotations some rounds and for matrices others,
  // sheared where an uneven scale meets a turn below it.
  RandomSource random(11);
  std::vector<Ref<SceneObject>> line;
  for (int level = 0; level < 4; ++level) line.push_back(Spawn("{}", level ? line.back() : nullptr));
  for (int round = 0; round < 300; ++round) {
    SceneObject& moved = *line[random.Range(0, 4)];
    moved.SetLocalPosition({random.Range(-5.f, 5.f), random.Range(-5.f, 5.f), random.Range(-5.f, 5.f)});
    moved.SetLocalEuler({random.Range(-180.f, 180.f), random.Range(-180.f, 180.f), random.Range(-180.f, 180.f)});
    if (random.Value() < 0.3f) moved.SetLocalScale({random.Range(0.5f, 2.f), random.Range(0.5f, 2.f), 1.f});
    const bool matrices = random.Value() < 0.5f;
    for (const Ref<SceneObject>& object : line) {
      if (!matrices) {
        (void)object->Position();
        (void)object->Rotation();
        continue;
      }
      const Mat4 expected = ProductDownTo(*object);
      for (int column = 0; column < 4; ++column) {
        EXPECT_LT(glm::length(object->WorldMatrix()[column] - expected[column]), 1e-3f) << "round " << round;
      }
      EXPECT_EQ(object->Position(), Vec3(object->WorldMatrix()[3])) << "round " << round;
    }
  }
}

}  // namespace
}  // namespace engine
