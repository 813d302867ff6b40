/*
 * Checks helpers for visual work: inverting and merging meshes, casting the pointer onto a plane,
 * looking up icons by enumeration member and changing the scaling mode of a pooled effect. Each
 * test builds a small model, scene or asset whose result can be worked out by hand.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/model/model.h"
#include "game/foundation/foundation_test.h"
#include "game/foundation/helpers/scene/mesh_helper.h"
#include "game/foundation/helpers/scene/particle_helpers.h"
#include "game/foundation/helpers/ui/pointer_helpers.h"
#include "game/foundation/pools/particle_pool.h"
#include "game/foundation/variables/enum_icon_dictionary_so.h"
#include "game/items/part_types.h"

namespace qz {
namespace {

using VisualHelperTest = FoundationTest;

TEST_F(VisualHelperTest, MeshesInvertAndMerge) {
  const auto triangle = Model::Create({{{kZero}, {kForward}, {kRight}}, {0, 1, 2}});
  const MeshData& inverted = MeshHelper::CreateInvertedMesh(triangle)->mesh();
  EXPECT_EQ(inverted.indices, (std::vector<uint32_t>{2, 1, 0}));
  // Forward cross right points up, so the reversed winding turns the normal down.
  EXPECT_EQ(inverted.vertices[0].normal, kDown);

  std::vector<MeshHelper::PlacedModel> pieces{{triangle}};
  // A single piece gives null and an error; two are enough.
  EXPECT_FALSE(MeshHelper::CombineMeshes(pieces));
  ExpectError("Meshes length need to greater than 2!!!");
  pieces.push_back({triangle, ComposeMatrix({5, 0, 0}, kNoRotation)});
  // The triangle spans 0 to 1 in x and z. Its copy, moved by 5, reaches x = 6, and both are flat
  // in y.
  EXPECT_EQ(MeshHelper::CombineMeshes(pieces)->bounds().size, Vec3(6, 0, 1));
}

TEST_F(VisualHelperTest, ThePointerLandsOnAPlane) {
  const auto camera = Spawn("{position: [0, 10, -10], rotation: [45, 0, 0], components: [Camera]}")->Get<Camera>();
  Input::MovePointer(0, camera->PixelSize() / 2.f);
  RunFrames();
  // The middle ray leaves (0, 10, -10) along (0, -1, 1) and meets height 2 after 8 steps, at z =
  // -2. A distance of -2 along the up normal thus means the plane y = 2.
  EXPECT_LT(Distance(ScreenPointOnPlane(kUp, -2.f, camera), Vec3(0, 2, -2)), 1e-3f);
}

TEST_F(VisualHelperTest, IconsAreKeyedByEnumerationAndMember) {
  const auto icons =
      Author<EnumIconDictionarySO>("icons", "{is: EnumIconDictionarySO, m_InitialValue: {QZPartType.Body: ~}}");
  // An icon left null still counts as an entry.
  EXPECT_TRUE(icons->ContainsKey(QZPartType::Body));
  const auto icon = Sprite::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"></svg>)");
  icons->Set(QZPartType::Body, icon);
  EXPECT_EQ(icons->Get(QZPartType::Body), icon);
  // The other enumeration has a member of the same name, but the enumeration is part of the key,
  // so nothing is found.
  EXPECT_FALSE(icons->Get(QZPartSlot::Body));
}

TEST_F(VisualHelperTest, APooledEffectIsRescaledInAllItsLayers) {
  const auto pool = Author<ParticlePoolSO>("sparks", R"(
is: ParticlePoolSO
m_PrefabObject: {components: [ParticleEffect], children: [{components: [ParticleEffect]}]})");
  pool->InitializePool(nullptr);
  const auto effect = pool->Get();
  ChangeParticleScalingMode(effect, ParticleScaling::Shape);
  // The mode was set through the root effect; the child's effect has to follow.
  EXPECT_EQ(effect->object()->Child(0)->Get<ParticleEffect>()->scaling, ParticleScaling::Shape);
}

}  // namespace
}  // namespace qz
