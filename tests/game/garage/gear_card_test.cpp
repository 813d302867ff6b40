/*
 * Checks how a part's cards turn into the progress shown on its card, and what the upgrade lesson
 * gives a player who falls short. One test computes the view from plain numbers; the others share
 * a test gun and the currency services. The last two run the animated count-up and the sliding
 * colour button, whose results need frames to pass.
 */
#include "engine/ui/ui_rect.h"
#include "game/economy/currency_manager.h"
#include "game/economy/economy_reports.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/garage/cards/gear_card_progress.h"
#include "game/garage/cards/gear_card_widgets.h"
#include "game/items/modules/upgradable_item_module.h"
#include "game/items/parts/qz_part_so.h"
#include "support/engine_test.h"

namespace qz {
namespace {

// The entries of both lists belong to levels 1, 2 and 3: the gun starts at level 1, needs 5 cards
// and 100 coins for level 2, then 10 and 300 for level 3, which is its last.
constexpr std::string_view kCards = R"(
assets:
  gun:
    is: QZPartSO
    m_guid: card-gun
    partType: Upper
    m_ItemModules:
      UnlockableItemModule: {m_UnlockRequirementTree: {Requirement_GachaCard: {m_RequiredNumOfCards: 1}}}
      CardItemModule:
      QZUpgradableItemModule:
        m_UpgradeRequirementData:
          m_RequiredNumOfCardsLevels: [0, 5, 10]
          m_RequiredAmountOfCurrencyLevels: [0, 100, 300])";

class GearCard : public EngineTest {
 protected:
  void SetUp() override {
    WriteContent("data/cards.yaml", kCards);
    EngineTest::SetUp();
    Spawn("use: economy/currency_services");
    coins = CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Standard);
    gun = Content::Load<QZPartSO>("cards/gun");
  }

  Ref<CurrencySO> coins;
  Ref<QZPartSO> gun;
};

TEST(GearCardProgressView, CountsTagsFillAndIcons) {
  struct Case {
    bool max;
    int owned, required;
    std::string text;
    float fill;
    bool missing, upgradable, maxView;
  };
  // The fill is owned over required, held at 1: 3 of 5 gives 0.6, and 9 of 5 gives 1 rather than
  // 1.8. The tags wrap the owned count alone, and only while it is short.
  for (const Case& c : std::vector<Case>{
           {false, 3, 5, "<r>3</r>/5", 0.6f, true, false, false},
           {false, 5, 5, "5/5", 1.0f, false, true, false},
           {false, 9, 5, "9/5", 1.0f, false, true, false},
           {true, 0, 0, "", 1.0f, false, false, true},
           {false, 0, 0, "", 1.0f, false, false, true},  // no card requirement: not "0/0"
       }) {
    const auto view = GearCardProgress::For(c.max, c.owned, c.required, "<r>", "</r>");
    EXPECT_EQ(view.text, c.text) << c.owned << "/" << c.required;
    EXPECT_FLOAT_EQ(view.fill, c.fill) << c.owned << "/" << c.required;
    EXPECT_EQ(view.missingCardIcon, c.missing);
    EXPECT_EQ(view.upgradableIcon, c.upgradable);
    EXPECT_EQ(view.maxLevel, c.maxView);
  }
}

TEST_F(GearCard, ReadsThePartsNextLevel) {
  gun->UpdateNumOfCards(3, false);
  auto view = GearCardProgress::Of(*gun, "", "");
  EXPECT_EQ(view.text, "3/5");
  EXPECT_FALSE(view.maxLevel);

  gun->TryUpgradeIgnoreRequirement(false);
  gun->TryUpgradeIgnoreRequirement(false);
  ASSERT_TRUE(gun->IsMaxUpgradeLevel());
  EXPECT_TRUE(GearCardProgress::Of(*gun, "", "").maxLevel);
}

TEST_F(GearCard, NextLevelWithoutCardsShowsTheMaxLevelView) {
  gun->RemoveModule(gun->GetModule<UpgradableItemModule>());
  // The replacement module brings upgrade levels but no card requirement, so the gun is not at its
  // last level and still gets the last-level view, with a full bar and no text.
  gun->AddModule(ItemModule::CreateModule<ManualUpgradableItemModule>(gun, 5));
  ASSERT_FALSE(gun->IsMaxUpgradeLevel());
  const auto view = GearCardProgress::Of(*gun, "", "");
  EXPECT_TRUE(view.maxLevel);
  EXPECT_FLOAT_EQ(view.fill, 1.0f);
  EXPECT_EQ(view.text, "");
}

TEST_F(GearCard, UpgradeLessonTopsUpButNeverTakesCards) {
  struct Case {
    int cards, coins, cardsAfter, coinsAfter;
  };
  // Unless the gun can already be upgraded, which takes 5 cards and 100 coins, the lesson raises
  // the cards to at least 2 and adds 200 coins. In the third row the 1000 coins would do but 1
  // card does not, so the cards go to 2 and the coins to 1200.
  for (const Case& c : std::vector<Case>{
           {0, 0, 2, 200},      // short of both
           {4, 0, 4, 200},      // won cards stay
           {1, 1000, 2, 1200},  // short of cards only
           {7, 1000, 7, 1000},  // can upgrade: left alone
       }) {
    gun->UpdateNumOfCards(c.cards, false);
    coins->SetValue(static_cast<float>(c.coins));
    // Created after the balance is set, so that its lines come from the top-up alone.
    const EconomyReports reports;
    TopUpUpgradeLesson(*gun);
    EXPECT_EQ(gun->GetNumOfCards(), c.cardsAfter) << c.cards << " cards, " << c.coins << " coins";
    EXPECT_FLOAT_EQ(coins->value(), static_cast<float>(c.coinsAfter)) << c.cards << " cards, " << c.coins << " coins";
    // The coins given are reported, as every coin the player holds is.
    EXPECT_EQ(reports.lines.size(), c.coinsAfter > c.coins ? 1u : 0u) << c.cards << " cards, " << c.coins << " coins";
    if (!reports.lines.empty()) EXPECT_EQ(reports.lines[0], "+200 Standard at Upgrade " + gun->GetItemID());
  }
}

TEST_F(GearCard, TheCountUpAfterAWinRunsToTheCardsOwnedAndAtTheLastLevelOnlyCompletes) {
  const auto bar = Spawn("components: [GearCardProgressBar]")->Get<GearCardProgressBar>();
  int completed = 0;
  gun->UpdateNumOfCards(4, false);
  bar->UpdateViewWithAnimation(gun, 3, [&] { ++completed; }, 0.5f, 0.2f);
  EXPECT_EQ(completed, 0);
  RunFrames(60);
  EXPECT_EQ(completed, 1);

  gun->TryUpgradeIgnoreRequirement(false);
  gun->TryUpgradeIgnoreRequirement(false);
  ASSERT_TRUE(gun->IsMaxUpgradeLevel());
  // No frame runs between this call and the check: at the last level there is nothing to count up
  // to, so the callback fires inside the call.
  bar->UpdateViewWithAnimation(gun, 3, [&] { ++completed; }, 0.5f, 0.2f);
  EXPECT_EQ(completed, 2) << "at once";
}

// No screen places the colour button; its slide is checked here.
TEST_F(GearCard, TheColourButtonSlidesInOnlyOnceTheUpgradeLessonIsDone) {
  WriteContent("data/test/upgraded.yaml", "is: PPrefBoolVariable\nm_Key: Upgraded");
  const auto object = Spawn(R"(
rect: {at: [0, -2000]}
components: [{ColorGearButton: {rectTransform: .:UiRect, upgradeFTUE: test/upgraded}}])");
  const auto button = object->Get<ColorGearButton>();
  const auto rect = object->Get<UiRect>();
  button->Show();
  RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -2000.f) << "the lesson is not done";
  Content::Load<PPrefBoolVariable>("test/upgraded")->SetValue(true);
  // Show is called again because the earlier call, made before the lesson was done, left the
  // button where it was.
  button->Show();
  RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 0.f);
  button->Hide();
  RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -2000.f);
}

}  // namespace
}  // namespace qz
