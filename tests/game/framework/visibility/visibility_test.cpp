/*
 * Tests the controllers that show and hide interface elements by scale, fade, zoom, slide, tween
 * or plain activation, and the composite that drives several of them. The tests call Show, Hide or
 * their immediate forms, let time run, and compare both the look of the panel and the string of
 * event marks. The marks matter as much as the look, since they reveal an animation that was cut
 * short or a repeat that was ignored. Waits are chosen around each duration, so changing a
 * duration means changing the waits with it.
 */
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/foundation_test.h"
#include "game/foundation/widgets/animation_config.h"
#include "game/framework/motion/vorovi.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/framework/visibility/animations/rect_transform_tween.h"
#include "game/framework/visibility/animations/scale_up_visibility.h"
#include "game/framework/visibility/animations/tweening_animation_visibility.h"
#include "game/framework/visibility/animations/tweening_visibility_animation.h"
#include "game/framework/visibility/animations/vorovi_visibility.h"
#include "game/framework/visibility/animations/zooming_visibility.h"
#include "game/framework/visibility/compose_canvas_element_visibility_controller.h"

namespace qz {
namespace {

class VisibilityTest : public FoundationTest {
 protected:
  /// A panel on a screen canvas.
  Ref<SceneObject> Panel(std::string_view yaml) { return Spawn(yaml, Spawn("canvas: 0")); }
  /// Each of the controller's events adds its mark to the trace.
  void TraceAll(IUIVisibilityController& controller) {
    // A mark opening with "<" is a start and one closing with ">" an end: "<hide " with no "hide>
    // " after it is a hide that was interrupted.
    controller.GetOnStartShowEvent().Subscribe(this, [this] { trace += "<show "; });
    controller.GetOnEndShowEvent().Subscribe(this, [this] { trace += "show> "; });
    controller.GetOnStartHideEvent().Subscribe(this, [this] { trace += "<hide "; });
    controller.GetOnEndHideEvent().Subscribe(this, [this] { trace += "hide> "; });
  }

 public:
  // Public because the test bodies take &VisibilityTest::MarkA; C++ does not let a derived class
  // form that pointer through the base's name to a protected member.
  void MarkA() { trace += "a"; }
  void MarkB() { trace += "b"; }
};

TEST_F(VisibilityTest, ASubscriptionEventKeepsEveryRegistrationAndDropsTheLast) {
  SubscriptionEvent event;
  // One object and one method may be registered twice, and both are called, in the order of
  // subscribing.
  event.Subscribe(this, &VisibilityTest::MarkA);
  event.Subscribe(this, &VisibilityTest::MarkB);
  event.Subscribe(this, &VisibilityTest::MarkA);
  event.Invoke();
  EXPECT_EQ(TakeTrace(), "aba");
  event.Unsubscribe(this, &VisibilityTest::MarkA);
  event.Unsubscribe(this, &VisibilityTest::MarkA);
  // MarkA was registered twice, so this third removal finds nothing and must leave MarkB in place.
  event.Unsubscribe(this, &VisibilityTest::MarkA);
  event.Invoke();
  EXPECT_EQ(TakeTrace(), "b");
}

TEST_F(VisibilityTest, AValueTweenShowsAndPlaysBackwardsToHide) {
  const auto panel = Panel(R"(
    components:
      - VORoviVector3: {duration: 0.5, from: [0, 0, 0], to: [1, 1, 1], EventAnimationCallBack: [SceneObject.SetLocalScale]}
      - VORoviVisibility: {m_ShowAnim: .})");
  const auto visibility = panel->Get<VORoviVisibility>();
  TraceAll(*visibility);
  EXPECT_EQ(panel->LocalScale(), kZero);  // Hidden by default.

  visibility->Show();
  EXPECT_EQ(TakeTrace(), "<show ");
  RunSeconds(0.6f);
  EXPECT_EQ(TakeTrace(), "show> ");
  EXPECT_EQ(panel->LocalScale(), kOne);

  visibility->Hide();
  // Half of the 0.5 seconds, so half the way back: a scale near 0.5.
  RunSeconds(0.25f);
  EXPECT_NEAR(panel->LocalScale().x, 0.5f, 0.05f);
  RunSeconds(0.35f);
  EXPECT_EQ(TakeTrace(), "<hide hide> ");
  EXPECT_EQ(panel->LocalScale(), kZero);

  // The immediate forms raise start and end within the call.
  visibility->ShowImmediately();
  EXPECT_EQ(TakeTrace(), "<show show> ");
  visibility->HideImmediately();
  EXPECT_EQ(TakeTrace(), "<hide hide> ");
  EXPECT_EQ(panel->LocalScale(), kZero);
}

TEST_F(VisibilityTest, AShowBeforeCreationOutlivesTheDefaultState) {
  // Each controller's default state is hidden; they are shown while still inactive, then activated.
  const auto panels = Panel(R"(
    active: false
    children:
      - name: Rovi
        components:
          - VORoviVector3: {from: [0, 0, 0], to: [1, 1, 1], EventAnimationCallBack: [SceneObject.SetLocalScale]}
          - VORoviVisibility: {m_ShowAnim: .}
      - {name: Fade, components: [UiGroup, {CanvasGroupVisibility: {_CanvasGroup: .}}]}
      - {name: Zoom, components: [UiGroup, {ZoomingVisibility: {_CanvasGroup: .}}]}
      - name: Pop
        components: [UiGroup, {ScaleUpVisibility: {_Container: ./Content, _CanvasGroup: .}}]
        children: [{name: Content, rect: {}}]
      - {name: Slide, rect: {}, components: [{RectTransformTween: {container: ., hidePosition: [0, -500]}}]})");
  // The objects are inactive, so the search must include them; asking for the interface reaches
  // all five kinds of controller in one loop.
  for (const Ref<IUIVisibilityController>& panel : panels->GetAllInChildren<IUIVisibilityController>(Inactive::Include))
    panel->ShowImmediately();
  // Activation is the moment at which a default of hidden could overwrite the earlier show.
  panels->SetActive(true);
  RunFrames(2);
  EXPECT_EQ(panels->FindChild("Rovi")->LocalScale(), kOne);
  for (const char* name : {"Fade", "Zoom", "Pop"}) EXPECT_EQ(panels->FindChild(name)->Get<UiGroup>()->alpha(), 1.f);
  EXPECT_TRUE(panels->FindChild("Pop/Content")->IsActive());
  EXPECT_EQ(panels->FindChild("Slide")->Get<UiRect>()->anchoredPosition(), Vec2(0, 0));
}

class TweenedVisibilityTest : public VisibilityTest {
 protected:
  // Shows with quick, 0.2 seconds, and hides with curved, 0.4 seconds, unless the given fields
  // choose otherwise. The fields are spliced into the component's YAML as they are, and the assets
  // are authored first because the panel names them.
  Ref<ScaleTweeningVisibilityAnimation> Scaled(std::string_view fields) {
    Author<AnimationConfigSO>("quick", "{is: AnimationConfigSO, m_AnimationConfig: {m_Duration: 0.2, m_Ease: InQuad}}");
    Author<AnimationConfigSO>("curved",
                              "{is: AnimationConfigSO, m_AnimationConfig: {m_Duration: 0.4, m_Ease: CustomCurve, "
                              "m_Curve: [[0, 0], [0.5, 2], [1, 1]]}}");
    const auto panel = Panel(fmt::format(R"(
      components:
        - ScaleTweeningVisibilityAnimation: {{m_ShowAnimationConfigSO: test/quick, m_HideAnimationConfigSO: test/curved,
                                             m_GeneralAnimationConfigSO: test/quick, {}}}
        - TweeningAnimationVisibility: {{m_TweeningVisibilityAnimation: .}})",
                                         fields));
    return panel->Get<ScaleTweeningVisibilityAnimation>();
  }
};

TEST_F(TweenedVisibilityTest, EachWayTakesItsOwnConfigurationAndRepeatsAreIgnored) {
  const auto animation = Scaled("m_DefaultVisibilityState: Hidden");
  const auto visibility = animation->Get<TweeningAnimationVisibility>();
  const Ref<SceneObject> panel = animation->object();
  visibility->Show();
  RunSeconds(0.3f);
  TraceAll(*visibility);  // Only now do the events hear the animation.
  visibility->Show();     // Already visible.
  RunSeconds(0.3f);
  EXPECT_EQ(TakeTrace(), "");
  EXPECT_EQ(panel->LocalScale(), kOne);

  visibility->Hide();
  // Half of 0.4 seconds is the curve's key at 0.5, where it reaches 2: from 1 towards 0 that gives
  // 1 + 2 * (0 - 1) = -1.
  RunSeconds(0.2f);
  EXPECT_NEAR(panel->LocalScale().x, -1.f, 0.1f);  // Twice the way at the custom curve's peak.
  RunSeconds(0.25f);
  EXPECT_EQ(panel->LocalScale(), kZero);
  EXPECT_EQ(TakeTrace(), "<hide hide> ");
}

TEST_F(TweenedVisibilityTest, AGeneralConfigurationServesBothWays) {
  const auto animation = Scaled("m_ConfigPair: GeneralConfig, m_DefaultVisibilityState: Visible");
  EXPECT_EQ(animation->hideAnimationConfigSO(), animation->showAnimationConfigSO());
  animation->Hide();
  // Enough for quick's 0.2 seconds but not for curved's 0.4, so reaching zero proves which one
  // ran.
  RunSeconds(0.25f);
  EXPECT_EQ(animation->object()->LocalScale(), kZero);
}

TEST_F(TweenedVisibilityTest, ASlideMovesTheChosenPositionFromHiddenToShownAndBack) {
  Author<AnimationConfigSO>("quick", "{is: AnimationConfigSO, m_AnimationConfig: {m_Duration: 0.2, m_Ease: OutQuad}}");
  // Under a parent 100 up, so that a local and a world slide end in different places.
  for (const char* property : {"LocalPosition", "WoldPosition", "AnchoredPosition"}) {
    SCOPED_TRACE(property);
    const auto parent = Spawn("canvas: 0\nposition: [0, 100, 0]");
    const auto panel = Spawn(fmt::format(R"(
      rect: {{}}
      components:
        - TranslateTweeningVisibilityAnimation: {{m_ShowAnimationConfigSO: test/quick, m_HideAnimationConfigSO: test/quick,
            m_DefaultVisibilityState: Visible, m_PositionProperty: {}, m_OriginalPosition: [0, -500, 0],
            m_DestinationPosition: [0, 40, 0]}})",
                                         property),
                             parent);
    const auto slide = panel->Get<TranslateTweeningVisibilityAnimation>();
    const std::string chosen = property;
    const auto height = [&] {
      if (chosen == "LocalPosition") return panel->LocalPosition().y;
      if (chosen == "WoldPosition") return panel->Position().y;
      return panel->Get<UiRect>()->anchoredPosition().y;
    };
    // The default state is Visible, so the panel is first put at the hidden end for Show to have a
    // way to go.
    slide->HideImmediately();
    EXPECT_NEAR(height(), -500.f, 1e-3f);
    slide->Show();
    RunSeconds(0.1f);
    EXPECT_GT(height(), -500.f);
    EXPECT_LT(height(), 40.f);
    RunSeconds(0.15f);
    EXPECT_NEAR(height(), 40.f, 1e-3f);
    slide->Hide();
    RunSeconds(0.25f);
    EXPECT_NEAR(height(), -500.f, 1e-3f);
  }
}

TEST_F(VisibilityTest, ActivationShowsAtOnceAndRaisesNothing) {
  const auto panel = Panel(R"(
    components:
      - SetActiveVisibilityAnimation: {m_DefaultVisibilityState: Visible}
      - TweeningAnimationVisibility: {m_TweeningVisibilityAnimation: .})");
  const auto visibility = panel->Get<TweeningAnimationVisibility>();
  TraceAll(*visibility);
  // Hiding switches the panel off within the call. The events stay silent for the whole test, even
  // after the frames that follow.
  visibility->Hide();
  EXPECT_FALSE(panel->IsActive());
  visibility->Show();
  RunFrames(2);
  EXPECT_TRUE(panel->IsActive());
  EXPECT_EQ(trace, "");
}

TEST_F(VisibilityTest, AZoomKeepsTheLookUntilItsEndAndAnInstantShowStopsIt) {
  const auto panel = Panel("components: [UiGroup, {ZoomingVisibility: {_CanvasGroup: ., _ShowByDefault: true}}]");
  const auto visibility = panel->Get<ZoomingVisibility>();
  const auto group = panel->Get<UiGroup>();
  TraceAll(*visibility);
  visibility->Hide();
  EXPECT_FALSE(group->interactable());
  // The zoom is still running: the scale has begun to shrink, but alpha drops only with the end.
  RunSeconds(0.15f);
  EXPECT_EQ(group->alpha(), 1.f);
  EXPECT_LT(panel->LocalScale().x, 1.f);
  RunSeconds(0.15f);
  EXPECT_EQ(group->alpha(), 0.f);
  EXPECT_EQ(TakeTrace(), "<hide hide> ");

  visibility->Show();
  RunSeconds(0.3f);
  visibility->Hide();
  RunFrames(3);
  visibility->ShowImmediately();
  // Longer than a whole hide, so a zoom that had not been stopped would end here, shrink the panel
  // and add "hide> ".
  RunSeconds(0.5f);
  EXPECT_EQ(panel->LocalScale(), kOne);
  EXPECT_EQ(group->alpha(), 1.f);
  EXPECT_EQ(TakeTrace(), "<show show> <hide <show show> ");
}

TEST_F(VisibilityTest, APopupHiddenWhileItShowsEndsHidden) {
  const auto popup = Panel(R"(
    components: [UiGroup, {ScaleUpVisibility: {_Container: ./Content, _CanvasGroup: .}}]
    children: [{name: Content, rect: {}}])");
  const auto visibility = popup->Get<ScaleUpVisibility>();
  const auto group = popup->Get<UiGroup>();
  const Ref<SceneObject> content = popup->FindChild("Content");
  EXPECT_FALSE(content->IsActive());
  TraceAll(*visibility);

  Time::SetScale(0.f);  // It runs on real time.
  visibility->Show();
  EXPECT_TRUE(content->IsActive());
  // The content appears at once, but touches are let through only when the show has ended.
  EXPECT_FALSE(group->interactable());
  RunSeconds(0.6f);
  EXPECT_TRUE(group->interactable());
  EXPECT_EQ(content->LocalScale(), kOne);
  EXPECT_EQ(TakeTrace(), "<show show> ");

  visibility->Hide();
  // The show replaces the hide in the same frame, and the second hide cuts off the show; only the
  // last call gets its end mark.
  visibility->Show();
  RunSeconds(0.2f);
  visibility->Hide();
  RunSeconds(0.6f);
  EXPECT_FALSE(content->IsActive());
  EXPECT_FALSE(group->interactable());
  EXPECT_EQ(TakeTrace(), "<hide <show <hide hide> ");

  // The last call wins: an instant show stops a hide that runs.
  visibility->Show();
  RunSeconds(0.6f);
  visibility->Hide();
  RunSeconds(0.2f);
  visibility->ShowImmediately();
  RunSeconds(0.6f);
  EXPECT_TRUE(content->IsActive());
  EXPECT_TRUE(group->interactable());
  EXPECT_EQ(content->LocalScale(), kOne);
  EXPECT_EQ(TakeTrace(), "<show show> <hide <show show> ");
}

TEST_F(VisibilityTest, AFadeSwitchesTouchesAtOnceAndTurnsBackFromWhereItIs) {
  const auto panel = Panel("components: [UiGroup, {CanvasGroupVisibility: {_CanvasGroup: ., _ShowByDefault: true}}]");
  const auto visibility = panel->Get<CanvasGroupVisibility>();
  const auto group = panel->Get<UiGroup>();
  TraceAll(*visibility);
  visibility->Hide();
  // Both flags change with the call, not with the fade, which is still running a quarter of a
  // second later.
  EXPECT_FALSE(group->interactable());
  EXPECT_FALSE(group->blocks());
  RunSeconds(0.25f);
  const float midway = group->alpha();
  EXPECT_GT(midway, 0.f);
  EXPECT_LT(midway, 1.f);
  visibility->Show();
  EXPECT_TRUE(group->interactable());
  RunFrames();
  // The fade turns upwards from where it stood; a restart from zero would fall below midway.
  EXPECT_GE(group->alpha(), midway);
  RunSeconds(0.6f);
  EXPECT_EQ(group->alpha(), 1.f);
  EXPECT_EQ(TakeTrace(), "<hide <show show> ");
}

TEST_F(VisibilityTest, ACompositeDrivesItsListButNotItselfAndAnswersTheFirstEvents) {
  // The entry . points at the composite's own object, where it must stand for the
  // CanvasGroupVisibility and not for the composite, whose Show would otherwise call itself.
  const auto screen = Panel(R"(
    components:
      - UiGroup
      - CanvasGroupVisibility: {_CanvasGroup: .}
      - ComposeCanvasElementVisibilityController: {visibilityControllers: [., ./A, ./B]}
    children:
      - {each: [A, B], name: $(it), components: [UiGroup, {CanvasGroupVisibility: {_CanvasGroup: .}}]})");
  const auto composite = screen->Get<ComposeCanvasElementVisibilityController>();
  ASSERT_EQ(composite->uiVisibilityControllers().size(), 3u);
  EXPECT_EQ(&composite->GetOnEndShowEvent(), &screen->Get<CanvasGroupVisibility>()->GetOnEndShowEvent());

  // An entry may die before the composite is used; Show has to pass over it and still reach A.
  DestroyNow(screen->FindChild("B"));
  composite->Show();
  RunSeconds(0.6f);
  EXPECT_EQ(screen->Get<UiGroup>()->alpha(), 1.f);
  EXPECT_EQ(screen->FindChild("A")->Get<UiGroup>()->alpha(), 1.f);

  // With nothing in the list Show does nothing, and the event getter must still return an event to
  // refer to.
  const auto empty =
      Panel("components: [ComposeCanvasElementVisibilityController]")->Get<ComposeCanvasElementVisibilityController>();
  empty->Show();
  EXPECT_FALSE(empty->GetOnEndShowEvent().HasListeners());
}

class SlideTest : public VisibilityTest {
 protected:
  void SetUp() override {
    VisibilityTest::SetUp();
    slide = Panel("rect: {}\ncomponents: [{RectTransformTween: {container: ., hidePosition: [0, -600]}}]")
                ->Get<RectTransformTween>();
    TraceAll(*slide);
  }
  float Y() const { return slide->Get<UiRect>()->anchoredPosition().y; }

  Ref<RectTransformTween> slide;
};

TEST_F(SlideTest, ASlideRunsAtAnEvenSpeedAndTurnsBackFromWhereItIs) {
  EXPECT_EQ(Y(), -600.f);
  slide->Show();
  EXPECT_EQ(TakeTrace(), "<show ");
  // The way of 600 takes 0.3 seconds, 2000 a second: 0.15 seconds cover 300.
  RunSeconds(0.15f);
  EXPECT_NEAR(Y(), -300.f, 1.f);
  slide->Hide();  // Half way: no start event.
  // Back from -300, 0.1 seconds cover 200 and reach -500; the last 100 take 0.05, within the next
  // wait.
  RunSeconds(0.1f);
  EXPECT_NEAR(Y(), -500.f, 1.f);
  RunSeconds(0.1f);
  EXPECT_EQ(Y(), -600.f);
  // The show never got its end mark and the hide never its start.
  EXPECT_EQ(TakeTrace(), "hide> ");

  slide->Show();
  RunSeconds(0.35f);
  EXPECT_EQ(Y(), 0.f);
  EXPECT_EQ(TakeTrace(), "<show show> ");
}

TEST_F(SlideTest, ASlideToWhereItIsStartsNoOtherWay) {
  slide->Hide();  // Already hidden.
  EXPECT_EQ(TakeTrace(), "");
  // The end event does not come from inside Hide but from a later frame, even though there is no
  // distance to cover.
  RunFrames(2);
  EXPECT_EQ(TakeTrace(), "hide> ");
  // RectTransformTween raises nothing within the immediate form, unlike VORoviVisibility, and the
  // two calls together yield one "show> " a little later.
  slide->ShowImmediately();
  slide->Show();
  EXPECT_EQ(TakeTrace(), "");
  RunFrames(2);
  EXPECT_EQ(TakeTrace(), "show> ");
}

}  // namespace
}  // namespace qz
