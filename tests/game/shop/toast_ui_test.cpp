/*
 * Shows short notices and checks where they appear, how they move and that they vanish by
 * themselves. The toast object is spawned first and is the parent of each notice that names no
 * other; the advertising event produces a notice there too.
 */
#include "game/shop/toast_ui.h"

#include "engine/ui/ui_group.h"

#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/foundation_test.h"
#include "game/shop/shop_events.h"

namespace qz {
namespace {

using ToastUITest = FoundationTest;

TEST_F(ToastUITest, NoticesRiseFadeAndGoEachOnItsOwn) {
  const auto toasts = Spawn("use: messages/toast");
  RunFrames();
  const auto first = ToastUI::Show("Saved");
  const auto second = ToastUI::Show("Saved again");
  for (const auto& notice : {first, second}) {
    EXPECT_EQ(notice->object()->Parent(), toasts);
    EXPECT_EQ(notice->Get<UiRect>()->anchoredPosition(), Vec2(0.f, 360.f));
  }
  // Halfway through its life a notice has risen from 360 past 400 and begun to fade; after 1.1
  // seconds in all both references are empty.
  RunSeconds(0.5f);
  EXPECT_GT(first->Get<UiRect>()->anchoredPosition().y, 400.f);
  EXPECT_LT(second->Get<UiGroup>()->alpha(), 1.f);
  RunSeconds(0.6f);
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);

  const auto elsewhere = Spawn("rect: fill");
  EXPECT_EQ(ToastUI::Show("Here", {10.f, 20.f}, elsewhere)->object()->Parent(), elsewhere);
  GameEventHandler::Invoke(AdvertisingEventCode::OnShowAdNotAvailableNotice);
  const auto notices = toasts->Children();
  // The two earlier notices are gone and "Here" lives under another parent, so only the event's
  // notice is left.
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0]->FindChild("Text")->Get<Text>()->text(), "No video is ready right now. Please try again later.");
}

TEST_F(ToastUITest, ANoticeShownWhileTheGameIsPausedStillGoesAfterOneRealSecond) {
  Spawn("use: messages/toast");
  RunFrames();
  // With the scale at 0 scaled time stands still, so a notice that counted it would neither rise
  // nor go.
  Time::SetScale(0.f);
  const auto notice = ToastUI::Show("Paused");
  RunSeconds(0.5f);
  EXPECT_GT(notice->Get<UiRect>()->anchoredPosition().y, 400.f);
  RunSeconds(0.6f);
  EXPECT_FALSE(notice);
  Time::SetScale(1.f);
}

}  // namespace
}  // namespace qz
