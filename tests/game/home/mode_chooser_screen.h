#pragma once

#include <string_view>

#include "game/foundation/variables/basic_variables.h"
#include "game/home/mode_variable.h"
#include "game/home/play/play_mode_group.h"
#include "support/engine_test.h"

namespace qz {

/// The modes' variables: the stored mode, the player's medals, the medals each mode needs (a duel none, a battle 120,
/// the boss map 250), a ladder of one open arena, and the lessons' flags of a player who has played a duel but met
/// neither the boss map nor a battle.
inline constexpr std::string_view kModeChooserContent = R"(
assets:
  mode: {is: ModeVariable, m_Key: ModeVariable-SaveMode}
  medals: {is: FloatVariable, m_InitialValue: 50}
  duel: {is: IntVariable, m_InitialValue: 0}
  battle: {is: IntVariable, m_InitialValue: 120}
  boss: {is: IntVariable, m_InitialValue: 250}
  highest: {is: CurrentHighestArenaVariable, m_TournamentSO: ./ladder}
  ladder: {is: QZPvPTournamentSO, m_Arenas: [./yard]}
  yard:
    is: QZPvPArenaSO
    m_guid: yard
    m_Tournament: ./ladder
    m_ChosenModeVariable: ./mode
    m_ItemModules: {UnlockableItemModule: {m_DefaultIsUnlocked: true}}
  pvp: {is: PPrefBoolVariable, m_Key: test_pvp, m_InitialValue: true}
  boss_map: {is: PPrefBoolVariable, m_Key: test_boss_map}
  royal: {is: PPrefBoolVariable, m_Key: test_royal}
)";

/// The main screen's play panel: the play button, the button that opens the chooser, and the chooser with an entry
/// for a duel, a battle and the boss map, the win streak's banner and the flow that brings the chooser back.
class ModeChooserScreen : public EngineTest {
 protected:
  /// Writes the modes' content, gives the player `medals`, and makes the screen.
  void SpawnScreen(float medals) {
    WriteContent("data/modes.yaml", kModeChooserContent);
    Content::Load<FloatVariable>("modes/medals")->SetValue(medals);
    Spawn("use: messages/toast");
    screen = Spawn(R"(
      children:
        - {name: Play, components: [Button]}
        - {name: Modes, components: [Button]}
        - {name: Duel, components: [Button]}
        - name: Battle
          components:
            - Button
            - PvPPlayBattleModeButton:
                m_PlayButton: .
                m_RequiredNumOfMedalsToUnlockVariable: modes/battle
                m_HighestAchievedMedalsVariable: modes/medals
        - {name: Boss, components: [Button]}
        - {name: Banner, rect: {}}
        - name: Chooser
          group: {alpha: 0}
          components:
            - CanvasGroupVisibility: {_CanvasGroup: .}
            - PlayModeGroup:
                selectModeUI: .:CanvasGroupVisibility
                battleBtn: ../Play:Button
                modesBtn: ../Modes:Button
                m_WinStreakBanner: ../Banner
                listModesBtn: {Normal: ../Duel:Button, Battle: ../Battle:Button, Boss: ../Boss:Button}
                currentChosenModeVariable: modes/mode
                m_HighestAchievedMedalsVariable: modes/medals
                requiredNumOfMedalsToUnlockSingleMode: modes/duel
                requiredNumOfMedalsToUnlockBattleMode: modes/battle
                requiredNumOfMedalsToUnlockBossMode: modes/boss
                highestArenaVariable: modes/highest
                bossFightStreakHandle: boss/ladder/streak
                pprefBoolFTUE_PVP: modes/pvp
                pPrefBoolBattleBossFightingUI: modes/boss_map
                pPrefBoolBattleRoyal: modes/royal
        - {name: Flow, components: [{SelectingModeUIFlow: {playModeUI: ../Chooser:PlayModeGroup}}]})");
    RunFrames(1);
    group = screen->FindChild("Chooser")->Get<PlayModeGroup>();
    mode = Content::Load<ModeVariable>("modes/mode");
  }

  Ref<SceneObject> screen;
  Ref<PlayModeGroup> group;
  Ref<ModeVariable> mode;
};

}  // namespace qz
