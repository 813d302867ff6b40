/*
 * Pins the shipped boss ladder to its intended numbers, so that an accidental change in the
 * content shows up as a failure. The fixture loads the map, and both tests walk the bosses of its
 * default chapter in ladder order: one compares prices and rewards, the other the bodies and their
 * strength. A deliberate change to the content has to be made here as well.
 */
#include <set>

#include "engine/render/model/model.h"
#include "game/boss/ladder/boss_chapter_so.h"
#include "game/boss/ladder/boss_map_so.h"
#include "game/boss/ladder/boss_so.h"
#include "game/items/modules/energy_item_module.h"
#include "game/items/parts/part_modules.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/packs/model/gacha_pack.h"
#include "game/progression/identity/bots/ai_bot_info.h"
#include "support/engine_test.h"

namespace qz {
namespace {

class ShippedBosses : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    map = Content::Load<BossMapSO>("boss/ladder/map");
  }

  Ref<BossMapSO> map;
};

TEST_F(ShippedBosses, OneChapterOfFiveBossesThenOneStillToCome) {
  ASSERT_EQ(map->chapterCount(), 2);
  EXPECT_TRUE(map->chapterList[1]->isComingSoonChapter());
  const Ref<BossChapterSO> first = map->GetBossChapterDefault();
  ASSERT_EQ(first->bossCount(), 5);
  // These lists are indexed by the boss's place. The third boss, at i = 2, has a threshold of 900
  // medals, 2 videos, 800 coins and 20 gems.
  const float medals[] = {0, 500, 900, 1400, 2200};
  const int videos[] = {1, 1, 2, 2, 3};
  const float coins[] = {300, 500, 800, 1200, 1800};
  const float gems[] = {10, 15, 20, 30, 50};
  std::set<std::string> keys;
  for (int i = 0; i < 5; ++i) {
    const Ref<BossSO> boss = first->bossList[i];
    SCOPED_TRACE(boss->Key());
    // The insert reports false for a key already in the set, so two bosses sharing a key fail
    // here.
    EXPECT_TRUE(keys.insert(boss->Key()).second);
    EXPECT_EQ(boss->unlockedTrophyAmount, medals[i]);
    EXPECT_EQ(boss->claimByRVAmount, videos[i]);
    EXPECT_FALSE(boss->botInfo->name().empty());
    EXPECT_TRUE(boss->botInfo->avatar());
    EXPECT_TRUE(boss->AIProfile);
    EXPECT_TRUE(boss->stage.GetFightingStage());
    EXPECT_EQ(boss->gameOverRewardGroupInfo.currencyItems.at(CurrencyType::Standard).value, coins[i]);
    EXPECT_FALSE(boss->gameOverRewardGroupInfo.generalItems.empty());
    EXPECT_EQ(boss->bossMapRewardGroupInfo.currencyItems.at(CurrencyType::Premium).value, gems[i]);
    // This has to stop the test when the list is empty, since the next line dereferences its first
    // entry.
    ASSERT_EQ(boss->bossMapRewardGroupInfo.generalItems.size(), 1u);
    EXPECT_TRUE(boss->bossMapRewardGroupInfo.generalItems.begin()->first.As<GachaPack>());

    const Ref<QZChassisSO> chassis = boss->chassisSO;
    EXPECT_TRUE(chassis->IsSpecial);
    EXPECT_TRUE(chassis->isBossPart);
    EXPECT_TRUE(chassis->GetModule<EnergyItemModule>());
    for (const auto& [part, cards] : boss->gameOverRewardGroupInfo.generalItems) EXPECT_GT(cards.value, 0);
  }
}

// Each boss has a body of its own, larger than a player's, and each is stronger than the one before.
TEST_F(ShippedBosses, EachBossHasABodyOfItsOwnAndTheyGrowStronger) {
  const Ref<BossChapterSO> first = map->GetBossChapterDefault();
  // Holds the addresses of the model templates, so two bosses sharing one body are caught even
  // when their chassis differ.
  std::set<const void*> templates;
  float previousScore = 0;
  for (const Ref<BossSO>& boss : first->bossList) {
    const Ref<QZChassisSO> chassis = boss->chassisSO;
    SCOPED_TRACE(boss->Key());
    const auto module = chassis->GetModule<QZPartModelTemplateItemModule>();
    ASSERT_TRUE(module && module->GetModelTemplateAsSceneObject());
    EXPECT_TRUE(templates.insert(module->GetModelTemplateAsSceneObject().get()).second);
    // The part of the key after "boss_" must equal the name of the folder that holds the body's
    // models: boss_rust_king would lead to parts/bosses/rust_king.
    const std::string name = boss->Key().substr(std::string("boss_").size());
    const int shapes = Content::Load<Model>("parts/bosses/" + name + "/hull")->ShapeCount() +
                       Content::Load<Model>("parts/bosses/" + name + "/head")->ShapeCount();
    EXPECT_GE(shapes, 30);
    EXPECT_LE(shapes, 60);
    const float score = chassis->GetTotalStatsScore();
    // The comparison is strict and starts from 0, so the first boss must score above zero and a
    // tie with the one before also fails.
    EXPECT_GT(score, previousScore);
    previousScore = score;
  }
}

}  // namespace
}  // namespace qz
