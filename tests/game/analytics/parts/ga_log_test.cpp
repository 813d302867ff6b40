/*
 * Records, as short text lines, the Upgrade and UnlockNewItem design events that a GALog raises
 * while the parts of one manager gain cards, upgrade and unlock. StartLog adds a listener that
 * appends to a shared list and then spawns the log, and each test drives the parts or invokes part
 * events by hand. Take empties the list, so an expectation covers what was raised since the one
 * before it. Flags in Preferences outlive a Restart, and the first test relies on that.
 */
#include "game/analytics/parts/ga_log.h"

#include "game/analytics/analytics_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/items/items_events.h"
#include "game/items/parts/qz_part_manager_so.h"
#include "game/items/parts/qz_part_so.h"
#include "support/engine_test.h"

namespace qz {
namespace {

// A part given at the start, and one won by cards whose levels 2 and 3 ask 2 and 4 more.
constexpr std::string_view kParts = R"(
assets:
  manager:
    is: QZPartManagerSO
    m_PartType: Upper
    m_ItemUnlockedEventCode: PartManagementEventCode.OnPartUnlocked
    m_ItemUpgradedEventCode: PartManagementEventCode.OnPartUpgraded
    m_InitialValue: [ga_parts/given, ga_parts/won]
  given:
    is: QZPartSO
    m_ItemModules:
      NameItemModule: Given Gun
      UnlockableItemModule: {m_DefaultIsUnlocked: true}
      CardItemModule:
      QZUpgradableItemModule: {m_UpgradeRequirementData: {m_RequiredNumOfCardsLevels: [0, 2, 4, 8], m_RequiredAmountOfCurrencyLevels: [0, 10, 20, 40]}}
  won:
    is: QZPartSO
    m_ItemModules:
      NameItemModule: Won Gun
      UnlockableItemModule: {m_UnlockRequirementTree: {Requirement_GachaCard: {m_RequiredNumOfCards: 1}}}
      CardItemModule:
      QZUpgradableItemModule: {m_UpgradeRequirementData: {m_RequiredNumOfCardsLevels: [0, 2, 4, 8], m_RequiredAmountOfCurrencyLevels: [0, 10, 20, 40]}})";

class GALogTest : public EngineTest {
 protected:
  void SetUp() override {
    WriteContent("data/ga_parts.yaml", kParts);
    EngineTest::SetUp();
    StartLog();
  }
  // Called by SetUp and again by hand after a Restart. The listener goes in before the log is
  // spawned, because the given part's level 1 is raised within the frames run here and would
  // otherwise be missed.
  void StartLog() {
    GameEventHandler::OnInvoke().Add(&listener, [this](EnumValue code, const EventParams& params) {
      // Upgrade carries a status, a part and a level, recorded as "Start Given Gun 2"; for
      // UnlockNewItem the part is the first parameter.
      if (code == EnumValue(BCDesignEvent::Upgrade)) {
        raised.push_back(fmt::format("{} {} {}", params.Get<std::string>(0),
                                     params.Get<Ref<QZPartSO>>(1)->GetDisplayName(), params.Get<int>(2)));
      } else if (code == EnumValue(BCDesignEvent::UnlockNewItem)) {
        raised.push_back("Unlock " + params.Get<Ref<QZPartSO>>(0)->GetDisplayName());
      }
    });
    log = Spawn("components: [{GALog: {m_PartInventorySOs: [ga_parts/manager]}}]")->Get<GALog>();
    RunFrames();
  }
  static Ref<QZPartSO> Part(std::string_view name) { return Content::Load<QZPartSO>(fmt::format("ga_parts/{}", name)); }
  // Leaves an empty list behind, so a line that one check leaves unread can't turn up in a later
  // one.
  std::vector<std::string> Take() { return std::exchange(raised, {}); }

  Object listener;
  std::vector<std::string> raised;
  Ref<GALog> log;
};

TEST_F(GALogTest, AGivenPartStartsAndCompletesLevelOneOnceEver) {
  EXPECT_EQ(Take(), (std::vector<std::string>{"Start Given Gun 1", "Complete Given Gun 1"}));
  // The flag's key is built from the display name and the level, so renaming a part makes a new
  // key.
  EXPECT_EQ(Preferences::GetInt("Start-LogCalcUpgradeGiven Gun - 1"), 1);
  Restart();
  StartLog();
  EXPECT_EQ(Take(), std::vector<std::string>{}) << "a later start raises nothing for it";
}

TEST_F(GALogTest, CardsStartEachLevelTheyReachOnceAndAnUpgradeCompletesIt) {
  Take();
  const Ref<QZPartSO> given = Part("given");
  // Six cards are enough for level 2 (2) and level 3 (2 + 4 = 6) in one update. Level 4 would need
  // 6 + 8 = 14, so the 7 cards given next reach nothing new.
  given->UpdateNumOfCards(6);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Start Given Gun 2", "Start Given Gun 3"}));
  given->UpdateNumOfCards(7);
  EXPECT_EQ(Take(), std::vector<std::string>{}) << "levels already started are not started again";

  ASSERT_TRUE(given->TryUpgradeIgnoreRequirement());
  EXPECT_EQ(Take(), std::vector<std::string>{"Complete Given Gun 2"});
  GameEventHandler::Invoke(PartManagementEventCode::OnPartUpgraded, Ref<ItemManagerSO>(), Ref<ItemSO>(given), 2);
  EXPECT_EQ(Take(), std::vector<std::string>{}) << "a second report of the same level";
}

TEST_F(GALogTest, AnUnlockAlwaysRaisesItsLevelOneAndADestroyedLogHearsNothing) {
  Take();
  const Ref<QZPartSO> won = Part("won");
  ASSERT_TRUE(won->TryUnlockIgnoreRequirement());
  const std::vector<std::string> unlock{"Unlock Won Gun", "Start Won Gun 1", "Complete Won Gun 1"};
  EXPECT_EQ(Take(), unlock);
  GameEventHandler::Invoke(PartManagementEventCode::OnPartUnlocked, Ref<ItemManagerSO>(), Ref<ItemSO>(won));
  EXPECT_EQ(Take(), unlock) << "without the once-only keys";

  // From here the 6 cards, which would start levels 2 and 3, and the unlock event must find no
  // handler of the log.
  DestroyNow(log->object());
  RunFrames();
  won->UpdateNumOfCards(6);
  GameEventHandler::Invoke(PartManagementEventCode::OnPartUnlocked, Ref<ItemManagerSO>(), Ref<ItemSO>(won));
  EXPECT_EQ(Take(), std::vector<std::string>{});
}

}  // namespace
}  // namespace qz
