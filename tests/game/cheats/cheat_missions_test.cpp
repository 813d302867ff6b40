/*
 * Drives the cheat panel's mission form and buttons as spawned scene objects and checks what they
 * do to the mission store and manager. SetUp spawns the toast display and the panel, then looks
 * the form up in the scenes. The tests press buttons by path or call the form directly, then read
 * back missions, toast texts, raised events and rect heights. Tests of the form run enough frames
 * first, because it refuses work until its lists are built.
 */
#include "../missions/mission_test.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/ui_rect.h"
#include "game/cheats/missions/cheat_add_mission.h"
#include "game/season/season_events.h"
#include "game/shop/toast_ui.h"

namespace qz {
namespace {

using T = MissionTargetType;

/// The panel's mission form and buttons over the shipped mission store.
class CheatMissions : public MissionTest {
 protected:
  void SetUp() override {
    MissionTest::SetUp();
    Spawn("use: messages/toast");
    panel = Spawn("use: Cheat");
    form = FindInScenes<CheatAddMission>();
  }
  /// By a path from a control's name down.
  Ref<SceneObject> Find(std::string_view path) const {
    // Without a slash this is `npos`, and `substr(0, npos)` is the whole path, so a single name
    // needs no case of its own here.
    const size_t slash = path.find('/');
    const Ref<SceneObject> first = panel->FindDescendant(path.substr(0, slash));
    // Only the first name is searched for at any depth. For "AddMission/TargetType/Face/Label" the
    // rest, "TargetType/Face/Label", goes to FindChild in one piece.
    return slash == path.npos ? first : first->FindChild(path.substr(slash + 1));
  }
  void Press(std::string_view path) { Find(path)->Get<Button>()->onClick.Raise(); }
  /// The texts of the notices shown.
  std::vector<std::string> Toasts() const {
    std::vector<std::string> texts;
    for (const Ref<Text>& text : FindAllInScenes<Text>()) {
      // A text counts as a notice when its root object carries a ToastUI, which keeps the panel's
      // own labels out.
      if (text->object()->Root()->Get<ToastUI>()) texts.push_back(text->text());
    }
    return texts;
  }
  float FormHeight() const { return panel->FindDescendant("AddMission")->Get<UiRect>()->sizeDelta().y; }

  Ref<SceneObject> panel;
  Ref<CheatAddMission> form;
};

TEST_F(CheatMissions, TheFormRefusesUntilItsListsAreBuiltThenReplacesTheScopesFirstMissionOnly) {
  RunFrames(2);
  form->ReplaceMission(T::MatchPlay_Count_Any, MissionScope::Weekly, MissionDifficulty::Easy);
  EXPECT_EQ(Toasts(), std::vector<std::string>{std::string(CheatAddMission::kNotReady)});
  EXPECT_TRUE(manager->weeklyMissions().empty());
  RunFrames(41);
  ASSERT_TRUE(form->isInitCompleted());

  // Counted from here on, after the refused call. It ends at 2 although the list changes three
  // times: twice through the form and once by the direct AddMission.
  int weekly = 0;
  GameEventHandler::AddActionEvent(SeasonPassEventCode::OnUpdateNewWeeklyMissions, panel.get(),
                                   [&weekly] { ++weekly; });
  form->ReplaceMission(T::MatchPlay_Count_Any, MissionScope::Weekly, MissionDifficulty::Easy);
  ASSERT_EQ(manager->weeklyMissions().size(), 1u) << "an empty scope gets the mission added";
  manager->AddMission(
      store->CreateMission(MissionScope::Weekly, T::MatchWins_Count_Any, MissionDifficulty::Easy, 3, 1, 10));
  // Copied out of the list, which changes below, to compare with what then stands at index 1.
  const auto second = manager->weeklyMissions()[1];
  form->ReplaceMission(T::KillMaster_Count_Any, MissionScope::Weekly, MissionDifficulty::Hard);
  ASSERT_EQ(manager->weeklyMissions().size(), 2u);
  EXPECT_EQ(manager->weeklyMissions()[0]->targetType(), T::KillMaster_Count_Any);
  EXPECT_EQ(manager->weeklyMissions()[1], second) << "the others stay";
  EXPECT_EQ(weekly, 2);
  EXPECT_EQ(Toasts().back(), CheatAddMission::kReplaced);
}

TEST_F(CheatMissions, OpeningAListGrowsTheFormAndAChoiceClosesItAndShowsItsName) {
  RunFrames(45);
  const float closed = FormHeight();
  ASSERT_EQ(closed, form->baseHeight());
  const float select = Find("AddMission/TargetType")->Get<UiRect>()->sizeDelta().y;
  const float list = Find("AddMission/TargetTypes")->Get<UiRect>()->sizeDelta().y;
  EXPECT_EQ(list, 33 * 96 + 32 * 8) << "33 options of 96 with 8 between";
  Press("AddMission/TargetType");
  // The open list takes the place of the closed selector, so the form loses the selector's height
  // and gains the list's 3424 (3168 of options and 256 of gaps).
  EXPECT_EQ(FormHeight(), closed - select + list);
  Press("AddMission/TargetTypes/BossClaim_Count");
  EXPECT_EQ(FormHeight(), closed);
  EXPECT_EQ(Find("AddMission/TargetType/Face/Label")->Get<Text>()->text(), "BossClaim_Count");
  EXPECT_EQ(Find("AddMission/Scopes")->ChildCount(), 3);
  EXPECT_EQ(Find("AddMission/Difficulties")->ChildCount(), 4);
}

TEST_F(CheatMissions, CompleteFinishesTheFirstOpenMissionOfItsList) {
  const auto done =
      store->CreateMission(MissionScope::Daily, T::MatchWins_Count_Any, MissionDifficulty::Easy, 3, 1, 10);
  const auto open =
      store->CreateMission(MissionScope::Daily, T::MatchPlay_Count_Any, MissionDifficulty::Easy, 3, 1, 10);
  manager->AddMission(done);
  manager->AddMission(open);
  // Filling the progress up to the target completes the first mission, so the button has to pass
  // over it and reach the second.
  done->SetProgress(done->targetValue());
  int updates = 0;
  GameEventHandler::AddActionEvent(SeasonPassEventCode::UpdateSeasonUI, panel.get(), [&updates] { ++updates; });
  Press("CompleteDaily");
  EXPECT_TRUE(open->isCompleted());
  EXPECT_EQ(updates, 1);
  Press("CompleteDaily");
  EXPECT_EQ(updates, 1) << "all done: nothing to raise";

  // Whatever the scope of the button, the prelude's own list.
  ASSERT_FALSE(store->preludeMissions().empty());
  // The clone itself is put into the store's data and checked afterwards, not the entry it was
  // cloned from.
  const auto prelude = store->GetClonedPreludeMission(store->preludeMissions()[0]);
  store->data().PreludeMissions.push_back(prelude);
  Press("CompletePrelude");
  EXPECT_TRUE(prelude->isCompleted());
}

}  // namespace
}  // namespace qz
