#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "game/economy/currency_manager.h"
#include "game/progression/trophy_road/arena_variables.h"
#include "game/progression/trophy_road/qz_trophy_road_so.h"
#include "support/engine_test.h"

namespace qz {

/// A ladder of two arenas whose road has three milestones in the first: what the trophy road's screen tests stand on.
inline constexpr std::string_view kTwoArenaRoad = R"(
assets:
  medals: {is: CurrencySO, m_Key: Medals, currencyType: Medal}
  coins: {is: CurrencySO, m_Key: Coins}
  wallet: {is: CurrencyDictionarySO, m_InitialValue: {Medal: ./medals, Standard: ./coins}}
  best: {is: HighestAchievedPPrefFloatTracker, m_Key: BestMedals, toBeTrackedVariable: ./medals}
  mode: {is: ModeVariable, m_Key: Mode}
  highest: {is: CurrentHighestArenaVariable, m_TournamentSO: ./ladder}
  chosen: {is: PvPArenaVariable}
  ladder: {is: QZPvPTournamentSO, m_Arenas: [./first, ./second]}
  first:
    is: QZPvPArenaSO
    m_guid: first
    m_Tournament: ./ladder
    m_ChosenModeVariable: ./mode
    m_ItemModules: {UnlockableItemModule: {m_DefaultIsUnlocked: true}}
  second:
    extends: ./first
    m_guid: second
    m_ItemModules:
      UnlockableItemModule:
        m_DefaultIsUnlocked: false
        m_UnlockRequirementTree: {Requirement_Currency: {m_CurrencyType: Medal, m_RequiredAmountOfCurrency: 200}}
  road:
    is: QZTrophyRoadSO
    m_SaveFileName: road
    currentChosenArenaVariable: ./chosen
    currentHighestArenaVariable: ./highest
    currentMedals: ./medals
    highestAchievedMedals: ./best
    arenaSections:
      - arenaSO: ./first
        milestones:
          - {requiredAmount: 20, reward: {is: ShopProductSO, currencyItems: {Standard: {value: 100, originalValue: 100}}}}
          - {requiredAmount: 50}
          - {requiredAmount: 80, reward: {is: ShopProductSO, currencyItems: {Standard: {value: 5, originalValue: 5}}}}
      - {arenaSO: ./second, milestones: []})";

/// A game on the two-arena road: its wallet's manager, the medals and the road, loaded from the saved data.
class TwoArenaRoadTest : public EngineTest {
 protected:
  /// `moreComponents` go beside the wallet's manager, each after a comma.
  explicit TwoArenaRoadTest(std::string moreComponents = "") : moreComponents_(std::move(moreComponents)) {}

  void SetUp() override {
    WriteContent("data/road.yaml", kTwoArenaRoad);
    StartGame();
  }

  /// Starts the game again on what was saved.
  virtual void StartGame() {
    Restart();
    Spawn("components: [{CurrencyManager: {currencySODictionary: road/wallet}}" + moreComponents_ + "]");
    medals = Content::Load<CurrencySO>("road/medals");
    Content::Load<HighestAchievedPPrefFloatTracker>("road/best");
    road = Content::Load<QZTrophyRoadSO>("road/road");
    road->Load();
  }

  TrophyRoadSO::Milestone& Milestone(int index) { return road->ArenaSections()[0].milestones[index]; }

  Ref<CurrencySO> medals;
  Ref<QZTrophyRoadSO> road;

 private:
  std::string moreComponents_;
};

}  // namespace qz
