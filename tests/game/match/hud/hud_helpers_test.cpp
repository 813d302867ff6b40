/*
 * Drives three pieces of the match HUD without a running match. The first two tests spawn an
 * object from inline markup and steer it only by switching it off and on and by letting time pass,
 * since showing an object is what restarts its timer or makes it read its condition again. The
 * last test needs no object: it calls a static function that builds the summary text from plain
 * values.
 */
#include "engine/ui/controls/button.h"
#include "game/foundation/foundation_test.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/match/hud/clock/pvp_time_up_game_over_ui.h"
#include "game/match/hud/disabled_game_object_after_a_period_of_time.h"
#include "game/match/hud/player_detail_canvas_handle.h"

namespace qz {
namespace {

using HudHelpersTest = FoundationTest;

TEST_F(HudHelpersTest, ANoticeSwitchesItselfOffAfterItsTimeCountedAfreshEachTimeItShows) {
  const auto notice = Spawn("components: [{DisabledGameObjectAfterAPeriodOfTime: {disableTime: 0.5}}]");
  RunSeconds(0.3f);
  // Off and on again with no frame between. By the next check 0.6 s have passed since the spawn
  // but only 0.3 s since the reshow, so a count that carried on past 0.5 s would fail there.
  notice->SetActive(false);
  notice->SetActive(true);
  RunSeconds(0.3f);
  EXPECT_TRUE(notice->IsActive()) << "the count starts again when it is shown again";
  RunSeconds(0.3f);
  EXPECT_FALSE(notice->IsActive());
}

TEST_F(HudHelpersTest, TheAvatarButtonWorksOnlyOnceTheFirstFightIsDone) {
  const auto done = Author<PPrefBoolVariable>("first_fight", "{is: PPrefBoolVariable, m_Key: FirstFightDone}");
  // The canvas starts inactive, so its first showing comes after the variable exists and while it
  // is still false.
  const auto canvas = Spawn(R"(
    active: false
    canvas: 0
    components: [{PlayerDetailCanvasHandle: {_fTUE_PVP: test/first_fight, _avatarButton: ./Avatar}}]
    children: [{name: Avatar, rect: {size: 120}, image: {}, components: [Button]}])");
  const auto avatar = canvas->FindChild("Avatar")->Get<Button>();
  canvas->SetActive(true);
  EXPECT_FALSE(avatar->interactable());
  done->SetValue(true);
  EXPECT_FALSE(avatar->interactable()) << "it looks again only when it is shown again";
  canvas->SetActive(false);
  canvas->SetActive(true);
  EXPECT_TRUE(avatar->interactable());
}

// The time-up line says what decided the duel: the kills, or, when they are level, the health or the tie.
TEST_F(HudHelpersTest, TheTimeUpSummarySaysWhatDecidedTheDuel) {
  struct Case {
    bool won;
    std::pair<int, int> kills;
    std::optional<bool> healthLead;
    std::string said;
  };
  // The first two rows pair the winner with a health lead that points the other way, which proves
  // that unequal kills settle the text before health is looked at. An empty health lead stands for
  // a tie in both.
  for (const Case& c : std::vector<Case>{
           {true, {3, 2}, false, "More kills won it: 3-2"},
           {false, {1, 2}, true, "Your rival had more kills: 1-2"},
           {false, {2, 2}, false, "Kills level at 2-2: your rival had more health left"},
           {true, {2, 2}, true, "Kills level at 2-2: you had more health left"},
           {true, {0, 0}, std::nullopt, "Kills level at 0-0: the tie goes to you"},
       }) {
    EXPECT_EQ(PvPTimeUpGameOverUI::SummaryOf(c.won, c.kills, c.healthLead), c.said);
  }
}

}  // namespace
}  // namespace qz
