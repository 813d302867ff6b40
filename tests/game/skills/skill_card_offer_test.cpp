#include "engine/render/texture/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_rect.h"
#include "game/economy/balances.h"
#include "support/engine_test.h"

namespace qz {
namespace {

// The daily free card of a skill's popup, as shipped: its video button says whether a skip-ad ticket pays for it.
class SkillCardOffer : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Spawn("use: economy/currency_services");
  }

  // The popup hides itself when it starts; its offer's button icon is drawn once when it is made.
  Ref<Image> OpenIcon() {
    const Ref<SceneObject> root = Spawn("{canvas: 0, rect: fill, children: [{use: garage/skill_info_popup}]}");
    RunFrames();
    const Ref<SceneObject> icon = root->FindDescendant("Watch")->FindChild("Face/Video");
    return icon ? icon->Get<Image>() : nullptr;
  }
};

TEST_F(SkillCardOffer, TheVideoButtonShowsATicketOnlyWhileThePlayerHoldsOne) {
  const Ref<Image> withoutTicket = OpenIcon();
  ASSERT_TRUE(withoutTicket);
  EXPECT_EQ(withoutTicket->sprite(), Content::Load<Sprite>("icons/video"));
  const Vec2 rest = UiRect::Of(withoutTicket->object())->anchoredPosition();

  SetBalance(CurrencyType::RVTicket, 1);
  const Ref<Image> withTicket = OpenIcon();
  ASSERT_TRUE(withTicket);
  EXPECT_EQ(withTicket->sprite(), Content::Load<Sprite>("icons/video_ticket"));
  EXPECT_EQ(UiRect::Of(withTicket->object())->anchoredPosition(), rest + Vec2(0, 4));
}

}  // namespace
}  // namespace qz
