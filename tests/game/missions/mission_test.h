/*
 * Gives mission tests a match whose outcome is fixed at construction and a fixture that builds
 * single missions by hand. SetUp runs StartGame, which spawns the currency services and loads the
 * store; Mission needs that store for its tracker. Nothing links a mission to a match directly:
 * Finish announces the match through the global event handler, and the mission's progress follows
 * from those events.
 */
#pragma once

#include "game/economy/currency_manager.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/match/match_events.h"
#include "game/match/record/qz_pvp_match.h"
#include "game/missions/generator/mission_manager.h"
#include "game/missions/model/mission_data.h"
#include "game/missions/storage/mission_saved_data_so.h"
#include "support/engine_test.h"

namespace qz {

/// A finished or running match as the trackers see it.
class FakeMatch final : public QZPvPMatch {
 public:
  // Victory and rank are independent: FakeMatch(mode, false) still reports rank 1, so a lost match
  // passes its own rank as well.
  FakeMatch(Mode mode, bool victory, int rank = 1, bool able = true) : victory_(victory), rank_(rank), able_(able) {
    SetMode(mode);
  }
  bool isVictory() const override { return victory_; }
  bool isAbleToComplete() const override { return able_; }
  int rankOfMine() const override { return rank_; }
  std::shared_ptr<PlayerInfo> GetLocalPlayerInfo() const override { return local; }

  // Null until a test sets it, and GetLocalPlayerInfo then returns null.
  std::shared_ptr<PlayerInfo> local;

 private:
  bool victory_;
  int rank_;
  bool able_;
};

/// The shipped mission store and generator over the currency services, with no mission given yet.
class MissionTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    StartGame();
  }
  void StartGame() {
    Spawn("use: economy/currency_services");
    manager = Spawn(
                  "components: [{MissionManager: {_missionSavedData: missions/store, _missionGeneratorConfig: "
                  "missions/generator, _seasonPassSO: season/season}}]")
                  ->Get<MissionManager>();
    store = Content::Load<MissionSavedDataSO>("missions/store");
  }
  Ref<CurrencySO> Balance(CurrencyType type) { return CurrencyManager::Instance()->GetCurrencySO(type); }
  /// A mission of the kind, its tracker built as the generator would.
  std::shared_ptr<MissionData> Mission(MissionTargetType type, float target, std::vector<Box> condition = {}) {
    auto mission =
        std::make_shared<MissionData>(target, type, MissionScope::Daily, 10, MissionDifficulty::Easy,
                                      store->CreateMissionProgressTracker(false, type, condition), false, -1);
    mission->InitData(nullptr);
    return mission;
  }
  // The start event comes first because kill missions count per match from it. Nothing happens in
  // between, so a test that needs kills sends both events itself.
  static void Finish(const std::shared_ptr<FakeMatch>& match) {
    GameEventHandler::Invoke(QZPvPEventCode::OnMatchStarted, match);
    GameEventHandler::Invoke(QZPvPEventCode::OnFinalRoundCompleted, match);
  }

  Ref<MissionManager> manager;
  Ref<MissionSavedDataSO> store;
};

}  // namespace qz
