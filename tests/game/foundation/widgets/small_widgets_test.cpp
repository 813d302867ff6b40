/*
 * Spawns small scenes from YAML and checks the little widgets that change how an object looks or
 * is sized, from shrinking buttons and greying to toggles and spinning. A test builds its widget
 * with OnCanvas, drives it by method calls or pointer input, lets simulated time pass where the
 * effect needs it, and reads back scale, colour, material or position. Press and Release are a
 * pair joined by the stored pointer position, so Release makes sense only after Press.
 */
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/render/texture/sprite.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_material.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/foundation_test.h"
#include "game/foundation/widgets/buttons/button_animation_response.h"
#include "game/foundation/widgets/buttons/multi_image_button.h"
#include "game/foundation/widgets/looks/custom_toggle.h"
#include "game/foundation/widgets/looks/greying.h"
#include "game/foundation/widgets/looks/modifier_image.h"
#include "game/foundation/widgets/looks/switchers.h"
#include "game/foundation/widgets/looks/texture_size.h"

namespace qz {
namespace {

class SmallWidgetTest : public FoundationTest {
 protected:
  Ref<SceneObject> OnCanvas(std::string_view yaml) { return Spawn(yaml, Spawn("canvas: 0")); }
  void Press(Ref<SceneObject> object) {
    // Frames run first so that the object has its place on screen before its bounds are read, and
    // again after the press so that the input is handled before the caller checks anything.
    RunFrames();
    at = UiRect::Of(object)->ScreenBounds().Center();
    Input::PressPointer(0, at);
    RunFrames();
  }
  void Release() {
    Input::ReleasePointer(0, at);
    RunFrames();
  }
  static Ref<UiMaterial> Grey() { return Content::Load<UiMaterial>("grey"); }

  Vec2 at;
};

TEST_F(SmallWidgetTest, APressShrinksAButtonOnlyWhileItCanBeUsed) {
  // A duration of 0.2 seconds lets the 0.3-second runs below reach the end of the animation.
  WriteContent("data/test/quick.yaml", "{is: AnimationConfigSO, m_AnimationConfig: {m_Duration: 0.2}}");
  const auto button = OnCanvas(R"(
rect: {size: [300, 150]}
image: {}
components: [Button, {ScaleButtonAnimationResponse: {m_AnimationConfigSO: test/quick}}])");
  Press(button);
  RunSeconds(0.3f);
  EXPECT_NEAR(button->LocalScale().x, 0.95f, 1e-4f);
  Release();
  RunFrames(2);  // The release starts from where the press got to.
  EXPECT_LT(button->LocalScale().x, 1.f);
  RunSeconds(0.3f);
  EXPECT_EQ(button->LocalScale(), kOne);

  // Two separate ways to be unusable follow: first not interactable, then interactable again but
  // with the Button component disabled. In both, a held press must leave the scale at exactly one.
  button->Get<Button>()->SetInteractable(false);
  Press(button);
  RunSeconds(0.3f);
  EXPECT_EQ(button->LocalScale(), kOne);
  Release();
  button->Get<Button>()->SetInteractable(true);
  button->Get<Button>()->SetEnabled(false);
  Press(button);
  RunSeconds(0.3f);
  EXPECT_EQ(button->LocalScale(), kOne);
}

TEST_F(SmallWidgetTest, AMultiImageButtonTintsEveryListedGraphic) {
  const auto button = OnCanvas(R"(
rect: {size: [300, 150]}
components: [MultiImageButton, {MultiImageTargetGraphics: {targetGraphics: [./A, ./B]}}]
children: [{name: A, image: {}}, {name: B, image: {}}, {name: C, image: {}}])");
  const auto tint = [&](std::string_view name) { return button->FindChild(name)->Get<Image>()->tint(); };
  button->Get<Button>()->SetInteractable(false);
  RunSeconds(0.2f);
  const Color disabled = button->Get<Button>()->colors().disabled;
  EXPECT_EQ(tint("A"), disabled);
  EXPECT_EQ(tint("B"), disabled);
  // C is a child too but is not in targetGraphics, so it stays white; being a child is not enough
  // to be tinted.
  EXPECT_EQ(tint("C"), Color(1.f, 1.f, 1.f));
}

TEST_F(SmallWidgetTest, SwitchersShowOneAtATime) {
  const auto panel = OnCanvas(R"(
components:
  - GameObjectSwitcher: {gameObjects: [./A, ./B]}
  - SpriteSwitcher: {imageTarget: ./Picture, sprites: [icons/coin, icons/gem, icons/medal]}
children: [{name: A}, {name: B}, {name: Picture, image: {}}])");
  const auto objects = panel->Get<GameObjectSwitcher>();
  objects->ChangeObject(1);
  EXPECT_FALSE(panel->FindChild("A")->IsActiveSelf());
  EXPECT_TRUE(panel->FindChild("B")->IsActiveSelf());
  // An index below zero hides the object on show instead of being held to the first one, unlike
  // the sprites below.
  objects->ChangeObject(-1);
  EXPECT_FALSE(panel->FindChild("B")->IsActiveSelf());

  const auto sprites = panel->Get<SpriteSwitcher>();
  // Sprite indexes are held within the list: with three sprites, 7 becomes 2 and gives the medal,
  // and -1 becomes 0 and gives the coin.
  sprites->ChangeSprite(7);
  EXPECT_EQ(sprites->ImageTarget()->sprite(), Content::Load<Sprite>("icons/medal"));
  sprites->ChangeSprite(-1);
  EXPECT_EQ(sprites->ImageTarget()->sprite(), Content::Load<Sprite>("icons/coin"));
}

TEST_F(SmallWidgetTest, AColourControllerGreysAndDarkensAndBringsBackTheAuthoredLook) {
  const auto panel = OnCanvas(R"(
components: [{GraphicColorController: {grayscaleMat: grey, excludeList: [./Kept]}}]
children:
  - {name: Label, text: {text: Hi, color: "#FF804080"}}
  - {name: Icon, image: {material: gradient}}
  - {name: Kept, image: {}})");
  const auto controller = panel->Get<GraphicColorController>();
  const auto label = panel->FindChild("Label")->Get<Text>();
  const auto icon = panel->FindChild("Icon")->Get<Image>();
  const auto kept = panel->FindChild("Kept")->Get<Image>();
  const Color authored = label->color();
  controller->SetGrayscale(true);
  // Weighted grey of the authored colour. With channels of about 1, 0.502 and 0.251 it is 0.3 +
  // 0.296 + 0.028, or about 0.624.
  const float g = 0.3f * authored.r + 0.59f * authored.g + 0.11f * authored.b;
  EXPECT_NEAR(label->color().r, g, 1e-5f);
  // Grey text is expected to be fully opaque, so the authored alpha has to come back with the
  // colour when grey is turned off.
  EXPECT_EQ(label->color().a, 1.f);
  EXPECT_EQ(icon->material(), Grey());
  // Both effects are now on at once: the icon keeps the grey material while the cover brings its
  // tint to 0.4 per channel, with alpha left at 1.
  controller->SetDarkCover(true, 0.4f);
  EXPECT_EQ(icon->tint(), Color(0.4f, 0.4f, 0.4f, 1.f));
  EXPECT_FALSE(kept->material());
  EXPECT_EQ(kept->tint(), Color(1.f, 1.f, 1.f));
  controller->SetGrayscale(false);
  controller->SetDarkCover(false, 0.4f);
  EXPECT_EQ(label->color(), authored);
  EXPECT_EQ(icon->material(), Content::Load<UiMaterial>("gradient"));
  EXPECT_EQ(icon->tint(), Color(1.f, 1.f, 1.f));
}

// Greying before the component is created, or gathering again while grey, must not take the grey material for a
// graphic's own.
TEST_F(SmallWidgetTest, GreyingKeepsEachGraphicsOwnMaterialThroughRepeatedGathering) {
  const auto panel = OnCanvas(R"(
active: false
components: [{GrayscaleUI: {grayscaleMat: grey}}]
children: [{name: Icon, image: {material: gradient}}])");
  const auto grey = panel->Get<GrayscaleUI>();
  const auto icon = panel->FindChild("Icon")->Get<Image>();
  grey->SetGrayscale(true);
  panel->SetActive(true);  // Created now, while grey.
  EXPECT_EQ(icon->material(), Grey());
  grey->Init();
  grey->SetGrayscale(false);
  EXPECT_EQ(icon->material(), Content::Load<UiMaterial>("gradient"));
}

TEST_F(SmallWidgetTest, ASwitchMovesItsHandleToTheOtherSide) {
  const auto toggle = OnCanvas(R"(
rect: {size: [200, 100]}
components:
  - Toggle
  - CustomToggle: {m_UIHandleRectTransform: ./Handle, m_Background: ./Back, m_BackgroundONColor: "#00FF00", m_BackgroundOFFColor: "#FF0000"}
children:
  - {name: Back, image: {}}
  - {name: Handle, rect: {size: 80, at: [-30, 0]}, image: {}})");
  const auto handle = UiRect::Of(toggle->FindChild("Handle"));
  // The handle starts on its authored side; switching on mirrors x about the centre, from -30 to
  // 30, and switching off brings it back.
  EXPECT_EQ(handle->anchoredPosition(), Vec2(-30.f, 0.f));
  toggle->Get<Toggle>()->SetOn(true);
  EXPECT_EQ(handle->anchoredPosition(), Vec2(30.f, 0.f));
  EXPECT_EQ(toggle->FindChild("Back")->Get<Image>()->color(), Color(0.f, 1.f, 0.f));
  toggle->Get<Toggle>()->SetOn(false);
  EXPECT_EQ(handle->anchoredPosition(), Vec2(-30.f, 0.f));
}

TEST_F(SmallWidgetTest, AModifiedImageMovesItsCorners) {
  const auto image = OnCanvas(R"(
rect: {size: [200, 100]}
components: [{ModifierImage: {m_VertPositions: [[-0.5, -0.5, 0], [-0.25, 0.5, 0], [0.25, 0.5, 0], [0.5, -0.5, 0]]}}])")
                         ->Get<ModifierImage>();
  // Corner positions are fractions of the rectangle's size: with 200 by 100, [-0.25, 0.5] becomes
  // (-50, 50).
  const UiQuad& quad = image->MeshAt(1.f).quads().front();
  EXPECT_EQ(quad[0].position, Vec2(-100.f, -50.f));
  EXPECT_EQ(quad[1].position, Vec2(-50.f, 50.f));
  EXPECT_EQ(quad[2].position, Vec2(50.f, 50.f));
}

TEST_F(SmallWidgetTest, SpinningSortingAndSizes) {
  const auto spinner = OnCanvas("components: [{AutoSpinAround: {rotateDirection: [0, 0, 90], speed: 2}}]");
  RunSeconds(0.25f);
  // 90 degrees per second at speed 2 for 0.25 seconds gives 45. The sign is dropped, so the test
  // does not fix the direction of the turn.
  EXPECT_NEAR(std::abs(spinner->LocalEuler().z), 45.f, 2.f);

  const auto raised = OnCanvas("canvas: {order: 0}\ncomponents: [{CanvasSortOrderUpdater: {SortOrder: 7}}]");
  RunFrames();
  EXPECT_TRUE(raised->Get<Canvas>()->overridesSorting());
  EXPECT_EQ(raised->Get<Canvas>()->sortingOrder(), 7);
  // The updater is gone once the order has been applied, so nothing should hold on to it.
  EXPECT_FALSE(raised->Get<CanvasSortOrderUpdater>());

  EXPECT_EQ(TextureSize(TextureSize::TextureSizeOption::Texture512x512).sizeAsVector2(), Vec2i(512, 512));
  // Built before the screen is resized, so the 300 by 600 answer shows that the size is read when
  // asked for and not at construction.
  const TextureSize screen(TextureSize::TextureSizeOption::TextureFullscreen);
  Screen::SetSize(300, 600);
  EXPECT_EQ(screen.sizeAsVector2(), Vec2i(300, 600));
  // CustomSize gives no dimensions by itself, so building from the option alone throws.
  EXPECT_THROW(TextureSize{TextureSize::TextureSizeOption::CustomSize}, std::invalid_argument);
}

}  // namespace
}  // namespace qz
