/*
 * Checks rendering helpers: depth textures drawn from chosen renderers, shader properties set per
 * mesh, textures gathered into an array, and the settings of an animation. The depth tests build a
 * scene with a tagged camera, then look at the draw order and attached passes or draw a frame and
 * read a pixel. Finished textures are published by name in a global table, where the tests look
 * them up. The remaining tests author an asset or component from text and read what it made of its
 * fields.
 */
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/mesh.h"
#include "engine/render/screen.h"
#include "engine/render/texture/texture.h"
#include "engine/render/texture/texture_array.h"
#include "game/foundation/foundation_test.h"
#include "game/foundation/rendering/custom_depth_texture_renderer.h"
#include "game/foundation/rendering/material_property_setter.h"
#include "game/foundation/rendering/texture_array_so.h"
#include "game/foundation/widgets/animation_config.h"

namespace qz {
namespace {

class RenderingHelperTest : public FoundationTest {};

TEST_F(RenderingHelperTest, DepthTexturesTakeSolidRenderersInQueueAndDepthOrder) {
  const auto scene = Spawn(R"(
children:
  - {name: Camera, tag: MainCamera, components: [Camera]}
  - {name: Late, position: [0, 0, 9], mesh: {model: effects/nut, material: {is: Material, queue: 2450}}}
  - {name: Far, position: [0, 0, 5], mesh: {model: effects/nut, material: {is: Material, queue: 2000}}}
  - {name: Near, position: [0, 0, -1], mesh: {model: effects/nut, material: {is: Material, queue: 2000}}}
  - {name: Mid, position: [0, 0, 2], mesh: {model: effects/nut, material: {is: Material, queue: 2000}}}
  - {name: Early, position: [0, 0, 7], mesh: {model: effects/nut, material: {is: Material, queue: 1000}}}
  - {name: Edge, mesh: {model: effects/nut, material: {is: Material, queue: 2499}}}
  - {name: Clear, mesh: {model: effects/nut, material: {is: Material, queue: 2500}}}
  - name: Depth
    components:
      - CustomDepthTextureRenderer:
          m_DepthTextureMode: [Depth, DepthNormals]
          m_InitialRenderers: [../Late, ../Far, ../Near, ../Mid, ../Early, ../Clear])");
  const auto depth = scene->FindChild("Depth")->Get<CustomDepthTextureRenderer>();
  // Edge is missing from the initial list, so this also covers a renderer that arrives later.
  depth->OnAddRenderer(scene->FindChild("Edge")->Get<Mesh>());
  std::vector<std::string> order;
  for (const auto& renderer : depth->DrawOrder()) order.push_back(renderer->name());
  // The queue decides first: Early leads although it is far away, and Edge comes last although it
  // is near. Within queue 2000 the order follows depth, at z = -1, 2 and 5. Queue 2499 is still
  // drawn, while Clear at 2500 is left out.
  EXPECT_EQ(order, (std::vector<std::string>{"Early", "Near", "Mid", "Far", "Late", "Edge"}));

  // One pass for each of the two depth modes.
  EXPECT_EQ(depth->AttachedPasses().size(), 2u);
  EXPECT_TRUE(scene->FindChild("Camera")->Get<Camera>()->onBeforeDraw.HasListeners());
  // Disabling has to take off both the passes and the camera's listener, or the camera would go on
  // calling a component that is switched off. Enabling again restores the two passes without
  // adding duplicates.
  depth->SetEnabled(false);
  EXPECT_TRUE(depth->AttachedPasses().empty());
  EXPECT_FALSE(scene->FindChild("Camera")->Get<Camera>()->onBeforeDraw.HasListeners());
  depth->SetEnabled(true);
  EXPECT_EQ(depth->AttachedPasses().size(), 2u);
}

// Passes of the camera's drawing sample the textures, so they must outlast the camera's drawing.
TEST_F(RenderingHelperTest, DepthTexturesHoldTheDistanceAfterTheCameraHasDrawn) {
  // The size is set before the frame is drawn because the depth texture takes the size of the
  // screen.
  Screen::SetSize(120, 160);
  Spawn(R"(
children:
  - {name: Camera, tag: MainCamera, position: [0, 0, -10], components: [{Camera: {farClip: 16}}]}
  - {name: Box, mesh: {model: {shapes: [{box: 4}]}}}
  - {name: Depth, components: [{CustomDepthTextureRenderer: {m_DepthTextureMode: Depth, m_InitialRenderers: [../Box]}}]})");
  DrawFrame();
  const Ref<Texture> depth = GlobalTextures::Find(CustomDepthTextureRenderer::DepthTextureName);
  ASSERT_TRUE(depth);
  EXPECT_EQ(depth->size(), Vec2i(120, 160));
  // The camera stands at z = -10 and the near face of the box at -2, so the distance is 8. Divided
  // by the far clip of 16 it gives 0.5. The pixel read is the middle one, and depth is stored as a
  // linear share in the red channel.
  EXPECT_NEAR(depth->ReadPixels().Pixel(60, 80).r, 0.5f, 0.01f);
}

TEST_F(RenderingHelperTest, PropertiesAreSetByIdentifierWithoutCopyingTheMaterial) {
  const auto object = Spawn(R"(
mesh: {model: effects/nut}
components:
  - MaterialPropertySetter:
      m_MaterialProperties:
        - {type: Color, propertyName: _Color, colorValue: "#FF0000"}
        - {type: Int, propertyName: _Count}
        - {type: Float, propertyName: _Dissolve, floatValue: 0.5})");
  const auto mesh = object->Get<Mesh>();
  const auto setter = object->Get<MaterialPropertySetter>();
  // The authored properties are in place as soon as the object is spawned, and they sit on the
  // mesh component, so other users of the same material are not affected.
  ASSERT_TRUE(mesh->properties.Find("_Color"));
  EXPECT_EQ(mesh->properties.Find("_Color")->value, Vec4(1.f, 0.f, 0.f, 1.f));
  EXPECT_FALSE(mesh->properties.Find("_Count"));  // Integers change nothing.
  // A float takes the first component of the stored vector.
  EXPECT_EQ(mesh->properties.Find("_Dissolve")->value.x, 0.5f);

  // The identifier alone finds the property, so a colour can be replaced by a float under the same
  // name.
  setter->UpdateProperty({ShaderPropertyKind::Float, MaterialProperty::IdOf("_Color"), 0.25f});
  EXPECT_EQ(mesh->properties.Find("_Color")->value.x, 0.25f);
  const auto& kept = setter->properties();
  // The old entry is gone and the new one stands at the end; keeping both would leave two values
  // for one identifier.
  EXPECT_EQ(std::ranges::count(kept, MaterialProperty::IdOf("_Color"), &MaterialProperty::propertyID), 1);
  EXPECT_EQ(kept.back().propertyID, MaterialProperty::IdOf("_Color"));
  setter->UpdateProperty(MaterialProperty(ShaderPropertyKind::Int, MaterialProperty::IdOf("_Other")));
  EXPECT_FALSE(mesh->properties.Find("_Other"));
}

TEST_F(RenderingHelperTest, ATextureArrayIsBuiltOnceAndPublished) {
  const auto asset = Author<TextureArraySO>("array", "{is: TextureArraySO, propertyName: _Skins}");
  ExpectError("TextureArray need at least 1 texture.");
  // Without textures the result is null and an error is logged. That failure is not remembered:
  // the same asset builds its array below once it has some.
  EXPECT_FALSE(asset->texture2DArray());
  for (int i = 0; i < 3; ++i) asset->textureArray.push_back(Texture::CreateBlank({256, 256}));
  const Ref<TextureArray> array = asset->texture2DArray();
  ASSERT_TRUE(array);
  // One slice for each texture, with the size they share.
  EXPECT_EQ(array->SliceCount(), 3);
  EXPECT_EQ(array->size(), Vec2i(256, 256));
  // A second request returns the same array instead of building another.
  EXPECT_EQ(asset->texture2DArray(), array);
  EXPECT_EQ(GlobalTextures::Find("_Skins"), array.get());
  EXPECT_EQ(asset->propertyID(), MaterialProperty::IdOf("_Skins"));
}

TEST_F(RenderingHelperTest, AnAnimationConfigDefaultsToHalfASecondWithTheTweensOwnEase) {
  const AnimationConfig plain;
  EXPECT_EQ(plain.duration(), 0.5f);
  // An empty ease means that none was chosen, which leaves the tween to use its own.
  EXPECT_FALSE(plain.ease());
  EXPECT_FALSE(plain.isUseCustomEasing());
  const auto custom = Author<AnimationConfigSO>(
      "custom", "{is: AnimationConfigSO, m_AnimationConfig: {m_Ease: CustomCurve, m_Curve: InQuad, m_Duration: 2}}");
  EXPECT_TRUE(custom->isUseCustomEasing());
  // With a custom curve the named ease stays empty, so callers have to ask for the flag before
  // they take an empty ease to mean the default.
  EXPECT_FALSE(custom->ease());
  EXPECT_EQ(custom->duration(), 2.f);
  const auto named =
      Author<AnimationConfigSO>("named", "{is: AnimationConfigSO, m_AnimationConfig: {m_Ease: OutBack}}");
  EXPECT_EQ(named->ease(), Ease::OutBack);
}

}  // namespace
}  // namespace qz
