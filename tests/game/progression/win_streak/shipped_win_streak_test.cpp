#include <map>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/storage/preferences.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/progression/trophy_road/arena_variables.h"
#include "game/progression/win_streak/win_streak_cell_so.h"
#include "game/progression/win_streak/win_streak_manager_so.h"
#include "support/engine_test.h"

namespace qz {
namespace {

using ShippedWinStreak = EngineTest;

/// What a cell pays, in its own unit: coins, gems, skill cards or boxes.
float Amount(const WinStreakCellSO& cell) {
  return cell.PackType == PackReward::PackType::Currency ? cell.CurrencyPack.Value
                                                         : static_cast<float>(cell.ItemPack.Value);
}

// In every arena and every script, each row pays the same at each opening of the period, and each kind of prize
// grows along its row; a premium gem cell pays more than the video it asks for is worth (5 gems).
TEST_F(ShippedWinStreak, EachRowReadsTheSameAtEveryOpeningAndGrowsAlongIt) {
  const struct {
    const char* asset;
    const char* key;
  } arenas[] = {{"scrapyard", "scrapyard"}, {"desert", "desert"},   {"ice", "ice"},
                {"foundry", "foundry"},     {"harbour", "harbour"}, {"neon_roof", "neon-roof"}};
  for (int arena = 0; arena < 6; ++arena) {
    Preferences::SetFloat("HighestAchievedMedals", 5000.f);
    Preferences::SetInt(std::string("UnlockableItemModule_arena-") + arenas[arena].key, 1);
    Preferences::Commit();
    Restart();
    const auto manager = Content::Load<WinStreakManagerSO>("progression/win_streak/manager");
    ASSERT_EQ(Content::Load<CurrentHighestArenaVariable>("arenas/ladder/highest_arena")->value(),
              Content::Load<PvPArenaSO>(std::string("arenas/arenas/") + arenas[arena].asset));
    for (int script = 1; script <= 3; ++script) {
      Preferences::SetInt(manager->GetScriptIDKey(), script);
      manager->ResetData(false);
      for (const bool premium : {false, true}) {
        SCOPED_TRACE(testing::Message() << arenas[arena].asset << ", script " << script
                                        << (premium ? ", premium" : ""));
        std::vector<float> first;
        std::map<ScriptWinStreak, float> last;
        for (const auto& cell : manager->GetQueue(premium)) {
          first.push_back(Amount(*cell));
          const ScriptWinStreak kind = cell->scriptWinStreak();
          if (kind != ScriptWinStreak::BoxClassic && kind != ScriptWinStreak::BoxGreat &&
              kind != ScriptWinStreak::BoxUltra) {
            EXPECT_GT(Amount(*cell), last[kind]) << "cell " << first.size();
          }
          if (kind == ScriptWinStreak::Gem) EXPECT_GT(Amount(*cell), 5.f) << "cell " << first.size();
          last[kind] = Amount(*cell);
          DestroyAsset(cell);
        }
        std::vector<float> again;
        for (const auto& cell : manager->GetQueue(premium)) {
          again.push_back(Amount(*cell));
          DestroyAsset(cell);
        }
        EXPECT_EQ(first, again);
      }
    }
  }
}

}  // namespace
}  // namespace qz
