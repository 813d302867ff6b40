/*
 * Checks the two triggers of the reverse lesson, the enemy's health falling to half and a timer of
 * twelve seconds, by counting the start events. Neither works before the lesson is armed, and
 * whichever comes first uses up the other.
 */
#include "game/analytics/analytics_events.h"
#include "game/match/match_fixture.h"
#include "game/tutorial/first_fight/ftue_double_tap_to_reverse.h"

namespace qz {
namespace {

/// The first fight's reverse lesson over bare competitors: "me" is the player, "a" the computer robot.
class ReverseLessonTrigger : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    lesson = Spawn(R"(
      children:
        - {name: Panel, group: {alpha: 0}, components: [{CanvasGroupVisibility: {_CanvasGroup: .}}]}
      components:
        - FTUEDoubleTapToReverse: {canvasGroupVisibility: ./Panel:CanvasGroupVisibility}
    )")
                 ->Get<FTUEDoubleTapToReverse>();
    GameEventHandler::OnInvoke().Add(lesson.get(), [this](EnumValue code, const EventParams&) {
      if (code == EnumValue(LogFTUEEventCode::StartReverse)) ++starts;
    });
    me = Join("me", 100.f);
    enemy = Join("a", 100.f);
  }

  Ref<FTUEDoubleTapToReverse> lesson;
  Ref<Competitor> me, enemy;
  int starts = 0;
};

TEST_F(ReverseLessonTrigger, TheEnemyAtHalfHealthStartsItOnceArmedButThePlayersOwnHealthNever) {
  enemy->SetHealth(40.f);
  EXPECT_EQ(starts, 0) << "not armed yet";
  // Healed before arming, so that the fall to half happens while armed.
  enemy->SetHealth(100.f);
  lesson->StartFTUEDoubleTapToReverse();
  me->SetHealth(10.f);
  EXPECT_EQ(starts, 0);
  // With a full health of 100, 51 is still above half and 50 is not.
  enemy->SetHealth(51.f);
  EXPECT_EQ(starts, 0);
  enemy->SetHealth(50.f);
  EXPECT_EQ(starts, 1) << "exactly half counts";
  enemy->SetHealth(20.f);
  // At 60 frames a second this is 13 s, past the timer's twelve.
  RunFrames(60 * 13);
  EXPECT_EQ(starts, 1) << "once: the health trigger took the timer away";
}

TEST_F(ReverseLessonTrigger, WithoutTheHealthFallingItStartsTwelveSecondsAfterArming) {
  lesson->StartFTUEDoubleTapToReverse();
  RunFrames(60 * 11);
  EXPECT_EQ(starts, 0);
  // Brings the total to 13 s, with the timer's end in between.
  RunFrames(60 * 2);
  EXPECT_EQ(starts, 1);
  enemy->SetHealth(10.f);
  EXPECT_EQ(starts, 1);
}

TEST_F(ReverseLessonTrigger, ALevelEndingWhileItIsArmedStopsIt) {
  lesson->StartFTUEDoubleTapToReverse();
  GameEventHandler::Invoke(QZLevelEventCode::OnLevelEnded, std::vector<Ref<Competitor>>{}, 0);
  // Both triggers are tried after the level's end, first the timer and then the health.
  RunFrames(60 * 13);
  enemy->SetHealth(10.f);
  EXPECT_EQ(starts, 0);
}

}  // namespace
}  // namespace qz
