/*
 * Checks the home screen's trophy road button, first built by hand on the two-arena road and then
 * as shipped. The hand-built tests change the medals, let the road unlock what they reach, and
 * raise the closed event before they read the badge, text and bars. The shipped test draws the
 * real button and counts the yellow pixels along its bar.
 */
#include "engine/render/frame.h"
#include "engine/text/text.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_rect.h"
#include "game/economy/currency_so.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/progression/progression_events.h"
#include "game/progression/two_arena_road.h"

namespace qz {
namespace {

using TrophyRoadButtons = TwoArenaRoadTest;

class TrophyRoadButton : public TrophyRoadButtons {
 protected:
  void SpawnButton() {
    // The component's paths point at the children declared below it, so a renamed child needs its
    // path changed too. The balance takes the place of {value} in the Medals text.
    button = Spawn(R"(
      components:
        - OpenTrophyRoadButton:
            currentMedalsText: {m_TextType: BuildIn, m_TextBuiltIn: ./Medals}
            currentProgressImage: ./Current
            highestAchievedProgressImage: ./Highest
            trophyRoadSO: road/road
            claimableCountText: ./Badge/Count
      children:
        - {name: Medals, components: [{Text: {text: "{value} medals"}}]}
        - {name: Current, components: [{Image: {fill: Right}}]}
        - {name: Highest, components: [{Image: {fill: Right}}]}
        - {name: Badge, children: [{name: Count, components: [Text]}]})");
  }
  Ref<SceneObject> Child(const std::string& path) { return button->FindChild(path); }

  Ref<SceneObject> button;
};

TEST_F(TrophyRoadButton, TheBadgeShowsExactlyWhileARewardWaits) {
  SpawnButton();
  RunSeconds(0.2f);
  EXPECT_FALSE(Child("Badge")->IsActiveSelf());
  EXPECT_EQ(Child("Medals")->Get<Text>()->text(), "0 medals");

  medals->SetValue(90);
  road->TryUnlockMilestones(true);
  GameEventHandler::Invoke(TrophyRoadEventCode::OnTrophyRoadClosed);
  // 90 medals reach the milestones at 20, 50 and 80, but the one at 50 has no reward, so the badge
  // counts 2. The second arena asks for 200, and 90 / 200 fills 0.45 of the bar.
  EXPECT_TRUE(Child("Badge")->IsActiveSelf());
  EXPECT_EQ(Child("Badge/Count")->Get<Text>()->text(), "2");
  EXPECT_EQ(Child("Medals")->Get<Text>()->text(), "90 medals");
  EXPECT_FLOAT_EQ(Child("Current")->Get<Image>()->fillAmount(), 0.45f);

  // Losing medals lowers the current bar to 40 / 200, while the highest bar stays at the best
  // balance.
  medals->SetValue(40);
  GameEventHandler::Invoke(TrophyRoadEventCode::OnTrophyRoadClosed);
  EXPECT_FLOAT_EQ(Child("Current")->Get<Image>()->fillAmount(), 0.2f);
  EXPECT_FLOAT_EQ(Child("Highest")->Get<Image>()->fillAmount(), 0.45f);

  Milestone(0).SetClaimed(true);  // As the reward nodes claim.
  // Milestone 1 stays unclaimed and still doesn't hold the badge up, having no reward.
  Milestone(2).SetClaimed(true);
  GameEventHandler::Invoke(TrophyRoadEventCode::OnTrophyRoadClosed);
  EXPECT_FALSE(Child("Badge")->IsActiveSelf());
}

TEST_F(TrophyRoadButton, AFailedProgressQueryEmptiesBothBars) {
  medals->SetValue(300);
  road->TryUnlockingArenas();  // The highest arena is the last section.
  SpawnButton();
  RunSeconds(0.2f);
  EXPECT_EQ(Child("Current")->Get<Image>()->fillAmount(), 0.f);
  EXPECT_EQ(Child("Highest")->Get<Image>()->fillAmount(), 0.f);
}

// The home screen's button as shipped: its bar is drawn filled to the medals' share of the way through the highest
// arena, here 60 of the 150 that open the second.
class ShippedTrophyRoadButton : public EngineTest {};

TEST_F(ShippedTrophyRoadButton, DrawsItsBarFilledToTheMedalsShareOfTheWayToTheNextArena) {
  Spawn("components: [{CurrencyManager: {currencySODictionary: economy/currencies/wallet}}]");
  Content::Load<CurrencySO>("economy/currencies/medals")->AcquireWithoutLogEvent(60);
  Spawn("{canvas: 0, rect: fill, children: [{use: trophy_road/open_button}]}");
  RunSeconds(0.2f);
  const Rect bar = FindObjectNamed("Bar")->Get<UiRect>()->ScreenBounds();
  const Bitmap picture = CaptureScreen();
  const Vec3 yellow = Vec3(Color::FromHex("FFC21A")->ToVec4());
  // One row of pixels through the bar's middle is enough, and rounding the ends inwards keeps the
  // count to whole pixels of the bar.
  const int y = RoundToInt(bar.y + bar.height / 2);
  int filled = 0, all = 0;
  for (int x = CeilToInt(bar.x); x < FloorToInt(bar.Max().x); ++x, ++all) {
    if (Distance(Vec3(picture.Pixel(x, y).ToVec4()), yellow) < 0.1f) ++filled;
  }
  // A bar without width would otherwise divide by zero below.
  ASSERT_GT(all, 0);
  EXPECT_NEAR(static_cast<float>(filled) / static_cast<float>(all), 0.4f, 0.05f) << filled << " of " << all;
}

}  // namespace
}  // namespace qz
