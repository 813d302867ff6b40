/*
 * Works the message box through its static interface while the fixture holds the spawned object
 * and clicks its buttons. A showing goes from Show through a fade-in to presses and a fade-out;
 * 0.6 seconds outlast either fade. Depending on auto-hide, a press is reported after the fade-out
 * or at once, and hiding clears the subscribers and the custom content.
 */
#include "game/framework/messages/message_manager.h"

#include "engine/ui/layout/layout_item.h"
#include "game/foundation/foundation_test.h"

namespace qz {
namespace {

class MessageManagerTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    box = Spawn("use: messages/message_box");
    // Content 180 high, the height the layout has to respect later.
    WriteContent("templates/test/extra.yaml", "rect: {size: [600, 180]}\nimage: {color: steel}");
  }
  void Press(const char* button) { box->FindDescendant(button)->Get<Button>()->Click(); }
  void Subscribe() {
    MessageManager::OnButtonClicked().Add(
        this, [this](const ClickedEventData& data) { trace += data.isPositive ? "yes " : "no "; });
  }
  // Looks at the Box child, because the root object is not what gets hidden.
  bool Shown() const { return box->FindChild("Box")->IsActiveSelf(); }

  Ref<SceneObject> box;
};

TEST_F(MessageManagerTest, WithAutoHideASubscriberHearsOnceAfterTheFadeEvenWhilePaused) {
  EXPECT_FALSE(Shown());
  MessageManager::SetTitle("Leave the match?");
  MessageManager::SetMessage("You will lose your medals.");
  MessageManager::SetMessageTextSize(60.f);
  MessageManager::Show(true, true);
  Subscribe();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(MessageManager::Canvas()->sortingOrder(), 32767);
  // With game time stopped, the fades finish only if they run on unscaled time.
  Time::SetScale(0.f);
  RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(MessageManager::CanvasGroup()->alpha(), 1.f);

  // The first press starts the fade-out and its answer is held back until the box is gone, so the
  // trace is still empty here.
  Press("Negative");
  Press("Negative");  // The box no longer takes presses while it fades out.
  EXPECT_EQ(TakeTrace(), "");
  RunSeconds(0.6f);
  EXPECT_EQ(TakeTrace(), "no ");
  EXPECT_FALSE(Shown());
  // Hiding also resets the texts and the size, so the next caller starts from the defaults.
  EXPECT_EQ(MessageManager::Title(), "");
  EXPECT_FLOAT_EQ(MessageManager::MessageTextSize(), 44.f);
  MessageManager::Show();
  RunSeconds(0.6f);
  Press("Positive");
  RunSeconds(0.6f);
  EXPECT_EQ(TakeTrace(), "");  // The subscription lasted one showing.
}

TEST_F(MessageManagerTest, WithoutAutoHideEachPressIsHeardAtOnceUntilTheBoxHides) {
  // The third argument turns auto-hide off, so both presses arrive at once and the box stays up.
  MessageManager::Show(true, true, false);
  Subscribe();
  RunSeconds(0.6f);
  Press("Positive");
  Press("Negative");
  EXPECT_EQ(TakeTrace(), "yes no ");
  EXPECT_TRUE(Shown());
  bool hidden = false;
  // The callback runs after the fade, and hiding from code reports no button.
  MessageManager::Hide([&] { hidden = true; });
  RunSeconds(0.6f);
  EXPECT_TRUE(hidden);
  EXPECT_EQ(TakeTrace(), "");
  EXPECT_FALSE(MessageManager::OnButtonClicked().HasListeners());
}

TEST_F(MessageManagerTest, CustomContentIsReplacedAndGoesWithTheBox) {
  const auto extra = Content::Load<SceneObject>("test/extra");
  const auto first = MessageManager::AddCustomContent(extra);
  // Adding again destroys the first copy, so its Ref tests false. The new one sits beside the
  // message text, where the layout makes room for it.
  const auto second = MessageManager::AddCustomContent(extra);
  EXPECT_FALSE(first);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->Parent(), box->FindDescendant("Message")->Parent());
  EXPECT_FLOAT_EQ(second->Get<LayoutItem>()->Measure(kVertical).min, 180.f);
  MessageManager::Show();
  MessageManager::Hide();
  RunSeconds(0.6f);
  EXPECT_FALSE(second);

  // Reset works without a showing and restores the button labels too.
  MessageManager::SetPositiveText("Leave");
  MessageManager::SetMessageTextSize(30.f);
  MessageManager::ResetPropertiesToDefault();
  EXPECT_EQ(MessageManager::PositiveText(), "Okay");
  EXPECT_EQ(MessageManager::NegativeText(), "No Thanks");
  EXPECT_FLOAT_EQ(MessageManager::MessageTextSize(), 44.f);
}

}  // namespace
}  // namespace qz
