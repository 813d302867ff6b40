/*
 * Boots the game as a returning player, switches the simulated network off and on, and reads the
 * alpha of the popup's group to tell when it shows and hides.
 */
#include "engine/platform/phone/phone.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/ui_group.h"
#include "game/foundation/prelude.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/tutorial/shooter/bc_ftue_so.h"
#include "support/engine_test.h"

namespace qz {
namespace {

class OfflinePopupTest : public EngineTest {
 protected:
  // The network belongs to the shared Phone, so it goes back online here or a later test could
  // start offline.
  void TearDown() override {
    Online(true);
    EngineTest::TearDown();
  }
  static void Online(bool reachable) { Phone::Get().network = std::make_unique<SimulatedNetwork>(reachable); }
  float Shown() const { return popup->FindChild("Popup")->Get<UiGroup>()->alpha(); }
  void TryAgain() {
    popup->FindDescendant("TryAgain")->Get<Button>()->onClick.Raise();
    RunSeconds(0.4f);
  }

  Ref<SceneObject> popup;
};

TEST_F(OfflinePopupTest, ComesBackOnTheMainScreenAfterFiveSecondsOfflineAndClosesOnlyWhenOnline) {
  Content::Load<BCFTUESO>("tutorial/bc_ftue")->FTUEFightPPref->SetValue(true);  // a returning player
  app().Boot();
  ASSERT_TRUE(RunUntil([] { return Scenes::Active()->name() == "MainScene"; }, 3.f));
  popup = FindObjectNamed("OfflinePopup");
  ASSERT_TRUE(popup);
  RunSeconds(4.f);
  EXPECT_EQ(Shown(), 0.f);

  Online(false);
  RunSeconds(4.5f);
  EXPECT_EQ(Shown(), 0.f);
  // 4.5 s and this second make 5.5 s offline, just past the five-second limit.
  RunSeconds(1.f);
  EXPECT_EQ(Shown(), 1.f);
  // Trying again while still offline must leave the popup up.
  TryAgain();
  EXPECT_EQ(Shown(), 1.f);
  Online(true);
  TryAgain();
  EXPECT_EQ(Shown(), 0.f);
}

}  // namespace
}  // namespace qz
