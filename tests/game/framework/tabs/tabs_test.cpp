/*
 * Checks the tab controls of the interface: a TabSystem that pairs buttons with contents, a
 * TabbarController that asks before it changes, a Tabview that slides pages, and a MainTabUnit
 * that eases a picture. A click or an index goes in, the control settles which tab is current, and
 * the tests read the effect from visibility, positions, scale and events. Two answers to a bad
 * index appear here: TabSystem refuses it with an error and keeps its tab, while Tabview moves to
 * the nearest page.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/foundation_test.h"
#include "game/framework/framework_events.h"
#include "game/framework/tabs/tab_bars.h"
#include "game/framework/tabs/tab_system.h"

namespace qz {
namespace {

/// Tells which tab it was told it is, by the trace.
class TracedTabButton : public TabButton {
 public:
  // The pointer must be set before the tab system first calls this, which is at activation.
  void SetState(bool isActive) override { *trace += isActive ? "on " : "off "; }
  std::string* trace = nullptr;

 private:
  ENGINE_TYPE(TracedTabButton, TabButton);
};

ENGINE_DESCRIBE(TracedTabButton) {}

class TabTest : public FoundationTest {
 protected:
  Ref<TabSystem> Tabs(int defaultTab) {
    // Doubled braces come out of fmt as single ones; the lone {} takes defaultTab. repeat: 3 with
    // $(i) gives B0 to B2 and C0 to C2, the names that tabPairs refer to.
    return Spawn(fmt::format(R"(
canvas: 0
components:
  - TabSystem:
      defaultTabIndex: {}
      tabPairs:
        - {{tabButton: ./B0, tabContent: ./C0}}
        - {{tabButton: ./B1, tabContent: ./C1}}
        - {{tabButton: ./B2, tabContent: ./C2}}
children:
  - {{name: B$(i), repeat: 3, rect: {{size: 100}}, components: [Button, TabButton]}}
  - {{name: C$(i), repeat: 3, group: {{}}, components: [{{CanvasGroupVisibility: {{_CanvasGroup: .}}}}, {{TabContent: {{canvasGroupVisibility: .}}}}]}})",
                             defaultTab))
        ->Get<TabSystem>();
  }
  static bool Shown(const Ref<TabSystem>& tabs, int i) {
    return tabs->object()->FindChild(fmt::format("C{}", i))->Get<TabContent>()->isActive();
  }
};

TEST_F(TabTest, ATabSystemOpensItsDefaultTabAndAnnouncesEachChange) {
  std::vector<int> announced;
  // Subscribed before the tabs are spawned, because opening the default tab announces itself too.
  GameEventHandler::AddActionEvent(SeasonTabEvent::TransitionTab, this,
                                   [&](const EventParams& params) { announced.push_back(params.Get<int>(0)); });
  const auto tabs = Tabs(1);
  EXPECT_FALSE(Shown(tabs, 0));
  EXPECT_TRUE(Shown(tabs, 1));
  RunFrames();
  EXPECT_EQ(tabs->object()->FindChild("C0")->Get<UiGroup>()->alpha(), 0.f);
  EXPECT_EQ(tabs->object()->FindChild("C1")->Get<UiGroup>()->alpha(), 1.f);
  EXPECT_EQ(announced, std::vector<int>{1});

  tabs->object()->FindChild("B2")->Get<Button>()->Click();
  EXPECT_TRUE(Shown(tabs, 2));
  EXPECT_FALSE(Shown(tabs, 1));
  EXPECT_EQ(announced, (std::vector<int>{1, 2}));

  // Indices run from 0 to 2, so 3 is the first one past the end; the error leaves tab 2 open.
  ExpectError("Invalid tab index.");
  tabs->ActivateTab(3);
  EXPECT_TRUE(Shown(tabs, 2));
  EXPECT_EQ(tabs->activeTab(), 2);
}

TEST_F(TabTest, EveryButtonIsToldWhetherItIsTheOpenOne) {
  const auto root = Spawn(R"(
canvas: 0
active: false
components: [{TabSystem: {tabPairs: [{tabButton: ./B0, tabContent: ./C0}, {tabButton: ./B1, tabContent: ./C1}]}}]
children:
  - {name: B$(i), repeat: 2, components: [Button, TracedTabButton]}
  - {name: C$(i), repeat: 2, group: {}, components: [{CanvasGroupVisibility: {_CanvasGroup: .}}, {TabContent: {canvasGroupVisibility: .}}]})");
  // The buttons get their trace while the root is inactive, so the search has to include inactive
  // objects.
  for (const auto& button : root->GetAllInChildren<TracedTabButton>(Inactive::Include)) button->trace = &trace;
  root->SetActive(true);
  // No default index is given and the first tab opens; each button hears once, the closed one as
  // well.
  EXPECT_EQ(trace, "on off ");

  ExpectError("No TabPairs found!");
  Spawn("components: [TabSystem]");
}

TEST_F(TabTest, ATabBarAsksItsOwnerBeforeChanging) {
  const auto bar = Spawn(R"(
canvas: 0
components: [{TabbarController: {tabButtons: [{btn: ./A, bg: ./A/Bg}, {btn: ./B, bg: ./B/Bg}]}}]
children:
  - {name: A, components: [Button], children: [{name: Bg, image: {}}]}
  - {name: B, components: [Button], children: [{name: Bg, active: false, image: {}}]})")
                       ->Get<TabbarController>();
  std::vector<int> clicked;
  bar->TabButtonClicked.Add(this, [&](int index) { clicked.push_back(index); });
  Trace(bar->TabIndexChanged, "changed ");
  bool allowed = false;
  bar->Init([&](int) { return allowed; });
  // A refused click is still reported through TabButtonClicked, but the tab stays and
  // TabIndexChanged is silent, as the single mark at the end shows.
  bar->object()->FindChild("B")->Get<Button>()->Click();
  EXPECT_EQ(bar->currentTab(), 0);
  EXPECT_EQ(clicked, std::vector<int>{1});
  allowed = true;
  bar->object()->FindChild("B")->Get<Button>()->Click();
  EXPECT_EQ(bar->currentTab(), 1);
  EXPECT_TRUE(bar->object()->FindChild("B/Bg")->IsActiveSelf());
  EXPECT_FALSE(bar->object()->FindChild("A/Bg")->IsActiveSelf());
  EXPECT_EQ(trace, "changed ");
}

TEST_F(TabTest, ATabViewSlidesOneWidthTowardsTheTab) {
  const auto view = Spawn(R"(
canvas: 0
children:
  - name: View
    rect: {size: [1000, 500]}
    components: [{Tabview: {rectTransforms: [./P0, ./P1, ./P2]}}]
    children: [{name: P$(i), repeat: 3, rect: fill}])")
                        ->FindChild("View");
  const auto tabs = view->Get<Tabview>();
  const auto x = [&](int i) { return UiRect::Of(view->FindChild(fmt::format("P{}", i)))->anchoredPosition().x; };
  // There are three pages, so 7 becomes 2 and, further down, -5 becomes 0.
  tabs->ChangeTab(7);
  EXPECT_TRUE(tabs->AnimatonIsRunning());
  RunFrames(2);
  // Page 2 comes in from one width, 1000, and not from two, although it lies two pages away.
  EXPECT_GT(x(2), 0.f);
  EXPECT_LT(x(2), 1000.f);
  RunSeconds(0.4f);
  EXPECT_FALSE(tabs->AnimatonIsRunning());
  EXPECT_EQ(tabs->currentTabIndex(), 2);
  EXPECT_EQ(x(2), 0.f);
  EXPECT_EQ(x(0), -1000.f);
  tabs->ChangeTab(-5);
  RunSeconds(0.4f);
  EXPECT_EQ(x(0), 0.f);
  EXPECT_EQ(x(2), 1000.f);
  // Page 0 is current already, so no slide starts.
  tabs->ChangeTab(0);
  EXPECT_FALSE(tabs->AnimatonIsRunning());
}

TEST_F(TabTest, AMainTabEasesItsPictureAndSwapsItsIcons) {
  const auto tab = Spawn(R"(
canvas: 0
components: [{MainTabUnit: {imgContainer: ./Picture, activeIcon: ./Picture/On, inActiveIcon: ./Picture/Off}}]
children: [{name: Picture, children: [{name: On, image: {}}, {name: Off, image: {}}]}])");
  const auto unit = tab->Get<MainTabUnit>();
  const auto picture = tab->FindChild("Picture");
  unit->ChangeState(true, 0.25f);
  EXPECT_TRUE(tab->FindChild("Picture/On")->IsActiveSelf());
  EXPECT_FALSE(tab->FindChild("Picture/Off")->IsActiveSelf());
  // 0.15 of 0.25 seconds: the picture is on its way from 1 to 1.2. Another 0.15 passes the end.
  RunSeconds(0.15f);
  EXPECT_GT(picture->LocalScale().x, 1.05f);
  EXPECT_LT(picture->LocalScale().x, 1.2f);
  RunSeconds(0.15f);
  EXPECT_FLOAT_EQ(picture->LocalScale().x, 1.2f);
  unit->ChangeStateImmediately(false);
  EXPECT_EQ(picture->LocalScale(), Vec3(1.f, 1.f, 0.f));
}

}  // namespace
}  // namespace qz
