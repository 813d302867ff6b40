/*
 * Checks how a popup queue moves from one popup to the next, along with a few small league rules:
 * when a week ends, what divisions are called and that the dialog marker changes nothing.
 * TestPopup raises its events inside Show() and Hide(), so a whole step of the queue happens
 * within one call and the tests of the queue itself run no frames.
 */
#include "game/progression/league/league_data_so.h"
#include "game/progression/league/popup_display_controller.h"
#include "game/progression/league/screens/league_start_ui.h"
#include "support/engine_test.h"

namespace qz {
namespace {

/// A popup that shows and hides at once, as the league's immediate popups do.
class TestPopup : public Object, public IUIVisibilityController {
 public:
  void Show() override { ShowImmediately(); }
  void Hide() override { HideImmediately(); }
  void ShowImmediately() override {
    // Show() ends up here too, so this counts each opening, whichever way it was asked for.
    ++shows;
    events.onStartShow.Invoke();
    events.onEndShow.Invoke();
  }
  void HideImmediately() override {
    events.onStartHide.Invoke();
    events.onEndHide.Invoke();
  }
  SubscriptionEvent& GetOnStartShowEvent() override { return events.onStartShow; }
  SubscriptionEvent& GetOnEndShowEvent() override { return events.onEndShow; }
  SubscriptionEvent& GetOnStartHideEvent() override { return events.onStartHide; }
  SubscriptionEvent& GetOnEndHideEvent() override { return events.onEndHide; }

  VisibilityEvents events;
  int shows = 0;

 private:
  ENGINE_TYPE(TestPopup, Object);
};

ENGINE_DESCRIBE(TestPopup) {}

class LeaguePopupQueue : public EngineTest {};

TEST_F(LeaguePopupQueue, EachPopupShowsAsTheOneBeforeHidesAndTheEndIsToldOnce) {
  auto a = std::make_shared<TestPopup>(), b = std::make_shared<TestPopup>();
  auto queue = std::make_shared<PopupDisplayController>();
  std::vector<std::string> moments;
  // The first function runs as the popup shows and the last as it hides; the one between is left
  // empty.
  queue->Enqueue(
      Ref<IUIVisibilityController>(a.get()), true, [&] { moments.push_back("a shows"); }, {},
      [&] { moments.push_back("a hides"); });
  queue->Enqueue(Ref<IUIVisibilityController>(nullptr), true);  // Skipped.
  queue->Enqueue(Ref<IUIVisibilityController>(b.get()), true, [&] { moments.push_back("b shows"); });
  int completed = 0;
  queue->ShowPopup([&] { ++completed; });
  EXPECT_EQ(moments, (std::vector<std::string>{"a shows"}));
  a->Hide();
  // The hide function of a runs before b opens. None was given for b, so hiding b adds no moment.
  EXPECT_EQ(moments, (std::vector<std::string>{"a shows", "a hides", "b shows"}));
  EXPECT_EQ(completed, 0);
  b->Hide();
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(a->shows, 1);
  EXPECT_EQ(b->shows, 1);
}

TEST_F(LeaguePopupQueue, APopupOpenedAndClosedWhileItWaitsStillMovesTheQueueOnInItsTurn) {
  auto a = std::make_shared<TestPopup>(), screen = std::make_shared<TestPopup>();
  auto queue = std::make_shared<PopupDisplayController>();
  queue->Enqueue(Ref<IUIVisibilityController>(a.get()), true);
  queue->Enqueue(Ref<IUIVisibilityController>(screen.get()), true);
  int completed = 0;
  queue->ShowPopup([&] { ++completed; });
  // The player opens and closes the permanent screen while its turn has not come.
  screen->Show();
  screen->Hide();
  // Hiding a brings the screen's own turn. The next Hide() ends that turn, so completion is told
  // once although the screen was hidden twice.
  a->Hide();
  screen->Hide();
  EXPECT_EQ(completed, 1);
}

TEST_F(LeaguePopupQueue, AnEmptyQueueCompletesAtOnceAndCombiningKeepsTheSecondQueue) {
  auto a = std::make_shared<PopupDisplayController>(), b = std::make_shared<PopupDisplayController>();
  auto popup = std::make_shared<TestPopup>();
  b->Enqueue(Ref<IUIVisibilityController>(popup.get()), true);
  std::vector<std::string> order;
  a->onCompleted.push_back([&] { order.push_back("a"); });
  b->onCompleted.push_back([&] { order.push_back("b"); });
  PopupDisplayController::Combine(a, b)->ShowPopup([&] { order.push_back("given"); });
  // The popup in b still counts as pending until it hides.
  EXPECT_EQ(b->pending(), 1u);
  popup->Hide();
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "given"}));
}

TEST(LeagueWeek, AWeekEndsAtTheStartOfTheNextMonday) {
  // 4 March 2026 is a Wednesday.
  EXPECT_EQ(LeagueDataSO::GetDayOfNextWeek(DateTime(2026, 3, 4, 10)), DateTime(2026, 3, 9));
  // A Monday leads to the Monday after, not to itself: 9 March gives 16 March. Sunday 8 March at
  // 23:00 gives 9 March, one hour later.
  EXPECT_EQ(LeagueDataSO::GetDayOfNextWeek(DateTime(2026, 3, 9)), DateTime(2026, 3, 16));
  EXPECT_EQ(LeagueDataSO::GetDayOfNextWeek(DateTime(2026, 3, 8, 23)), DateTime(2026, 3, 9));
  EXPECT_EQ(LeagueDivisionID(0), "Rookie");
  EXPECT_EQ(LeagueDivisionID(4), "Elite");
  // Indices 0 to 4 have names; one past the end gives a fixed word instead of failing.
  EXPECT_EQ(LeagueDivisionID(5), "Unknown");
}

// The league's dialog marker has no behaviour: an object carrying it is left as it was.
TEST_F(LeaguePopupQueue, TheDialogMarkerDoesNothing) {
  const Ref<SceneObject> dialog = Spawn("{children: [{name: Panel}], components: [LeagueDialogUI]}");
  RunFrames(3);
  // The component must be there, or the unchanged panel would prove nothing.
  ASSERT_TRUE(dialog->Get<LeagueDialogUI>());
  EXPECT_TRUE(dialog->FindChild("Panel")->IsActive());
}

}  // namespace
}  // namespace qz
