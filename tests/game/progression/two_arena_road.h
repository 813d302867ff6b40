#pragma once

#include <string_view>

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

}  // namespace qz
