/*
 * Tests two dock entries whose behaviour depends on saved flags. The character tab shows badges
 * and runs tutorial steps: it asks for a blocker, shows a hand, logs the start and end of a step,
 * and reacts to the tap that finishes it. Its tests set the flags first, spawn the entry, let its
 * delayed checks run, and then compare the recorded events in order. Destroying and respawning the
 * entry stands for a restart, because the flags outlive it. The shop tab test checks that the
 * first showing is recorded once medals, selected tab and loading all agree.
 */
#include "engine/ui/controls/button.h"
#include "game/analytics/analytics_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/loading/loading_screen_ui.h"
#include "game/framework/manual_task.h"
#include "game/garage/garage_events.h"
#include "game/home/dock/character_tab_button.h"
#include "game/home/dock/docker_controller.h"
#include "game/home/home_events.h"
#include "game/items/items_events.h"
#include "game/items/parts/qz_part_so.h"
#include "game/packs/packs_events.h"
#include "game/progression/progression_events.h"
#include "game/tutorial/shooter/bc_ftue_so.h"
#include "game/tutorial/tutorial_events.h"
#include "support/engine_test.h"

namespace qz {
namespace {

/// The build screen's dock entry over the real catalogue and the shooter tutorial's flags, with ears on the bus.
class CharacterTab : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The tests change these assets directly, and the spawned entry refers to the same content, so
    // changes to flags, cards or the new mark reach it without further wiring.
    ftue = Content::Load<BCFTUESO>("tutorial/bc_ftue");
    upper = Content::Load<QZPartSO>("parts/guns/pea_shooter");
    scatter = Content::Load<QZPartSO>("parts/guns/scattergun");
    ears = Spawn("name: Ears");
    for (const auto code :
         {EnumValue(BCFTUEBlockAction::Block), EnumValue(BCFTUEBlockAction::Unblock),
          EnumValue(BCLogFTUEEventCode::StartOpenBuildUI), EnumValue(BCLogFTUEEventCode::EndOpenBuildUI),
          EnumValue(BCLogFTUEEventCode::StartNewWeapon_OpenBuildUI),
          EnumValue(BCLogFTUEEventCode::EndNewWeapon_OpenBuildUI), EnumValue(FTUEEventCode::OnBuildTabFTUE),
          EnumValue(BlockBackGround::LockDarkHasObject)}) {
      GameEventHandler::AddActionEvent(code, ears.get(), [this, code](const EventParams& p) {
        trace += code.Name();
        // Slot 1 is read with TryGet because some of these events carry no bubble text. A block
        // for the build step becomes "Block:OpenBuild ", while an unblock is just "Unblock ".
        if (const auto text = p.TryGet<BCFTUEBubbleText>(1)) trace += std::string(":") + std::string(EnumName(*text));
        trace += " ";
      });
    }
  }
  // Called by each test after its flags are written, since the components refer to test/flags by
  // path. Some tests call it a second time to play a restart.
  void SpawnTab() {
    entry = Spawn(R"(
name: Build
components:
  - MultiImageButton
  - CharacterTabButton:
      partManagerSO: [parts/managers/body, parts/managers/upper, parts/managers/front]
      newTag: ./New
      upgradableTag: ./Upgrade
      _ftueHand: ./Hand
      _buildTabFTUE: test/flags/build_tab
      _activeBuildTab: test/flags/active_build_tab
      _lootBoxSlotTheFirstTime: test/flags/loot_box
      equip_1FTUE: test/flags/equip_1
      equip_2FTUE: test/flags/equip_2
      upgradeFTUE: test/flags/upgrade
      m_CharacterUIBtn: .:MultiImageButton
      m_BCFTUESO: tutorial/bc_ftue
children:
  - {name: New, active: false}
  - {name: Upgrade, active: false}
  - {name: Hand, active: false}
)");
    tab = entry->Get<CharacterTabButton>();
  }
  // Takes the names of the flags that start as true, separated by spaces; the remaining ones start
  // as false.
  void WriteFlags(std::string_view initial) {
    std::string yaml = "is: PPrefBoolVariable\nassets:\n";
    for (const char* name : {"build_tab", "active_build_tab", "loot_box", "equip_1", "equip_2", "upgrade"}) {
      // Both the list and the name are padded with spaces so that only whole names match. In
      // "active_build_tab loot_box", the text "build_tab" occurs but follows an underscore, not a
      // space, so build_tab correctly stays false.
      yaml += std::string("  ") + name + ": {m_Key: test_" + name + ", m_InitialValue: " +
              ((" " + std::string(initial) + " ").find(std::string(" ") + name + " ") != std::string::npos ? "true"
                                                                                                           : "false") +
              "}\n";
    }
    WriteContent("data/test/flags.yaml", yaml);
  }
  static void Set(const Ref<PPrefBoolVariable>& flag) { flag->SetValue(true); }
  bool Shows(std::string_view child) const { return entry->FindChild(child)->IsActiveSelf(); }
  void Tap() { entry->Get<Button>()->Click(); }
  std::string Take() { return std::exchange(trace, ""); }

  Ref<BCFTUESO> ftue;
  Ref<QZPartSO> upper, scatter;
  Ref<SceneObject> ears, entry;
  Ref<CharacterTabButton> tab;
  std::string trace;
};

TEST_F(CharacterTab, TheNewBadgeWinsAndTheUpgradeBadgeComesBackOnlyWhenSomethingCanBeUpgraded) {
  WriteFlags("build_tab equip_1 equip_2 upgrade");
  // Gives the tab a reason for both badges at once: a new scattergun, and cards for the pea
  // shooter. The new badge must hide the other.
  scatter->SetNewItem(true);
  upper->UpdateNumOfCards(5);
  SpawnTab();
  RunFrames(1);
  EXPECT_TRUE(Shows("New"));
  EXPECT_FALSE(Shows("Upgrade"));

  // The new flag goes: the upgrade badge waits for the next upgrade check, when the tab is chosen.
  scatter->SetNewItem(false);
  EXPECT_FALSE(Shows("New"));
  EXPECT_FALSE(Shows("Upgrade"));
  GameEventHandler::Invoke(MainSceneEventCode::OnClickButtonCharacter);
  EXPECT_TRUE(Shows("Upgrade"));

  // With nothing to upgrade, clearing the new badge shows no upgrade badge.
  upper->UpdateNumOfCards(0);
  // The check has to run again after the cards are gone. Until then the tab still goes by its last
  // result, which said that an upgrade was possible.
  GameEventHandler::Invoke(MainSceneEventCode::OnClickButtonCharacter);
  scatter->SetNewItem(true);
  scatter->SetNewItem(false);
  EXPECT_FALSE(Shows("New"));
  EXPECT_FALSE(Shows("Upgrade"));

  GameEventHandler::Invoke(CharacterUIEventCode::OnLockCharacterUIButton);
  EXPECT_FALSE(entry->Get<Button>()->interactable());
  GameEventHandler::Invoke(CharacterUIEventCode::OnUnLockCharacterUIButton);
  EXPECT_TRUE(entry->Get<Button>()->interactable());
}

TEST_F(CharacterTab, AfterTheFirstMatchItLiftsItselfOnceAndOneTapEndsTheStepOnceWhateverTheTrophyRoadDid) {
  WriteFlags("equip_1 equip_2 upgrade");
  // These two flags put the player after the start of the first match, where opening the build
  // screen is the next tutorial step.
  Set(ftue->FTUEStartFirstMatch);
  Set(ftue->FTUEInFirstMatch);
  SpawnTab();
  // Opened before any time has passed, so the delayed check comes due while the trophy road is
  // covering the screen.
  GameEventHandler::Invoke(TrophyRoadEventCode::OnTrophyRoadOpened);
  EXPECT_EQ(Take(), "Unblock ");
  RunSeconds(1.f);
  EXPECT_EQ(Take(), "");  // never while the trophy road is open
  GameEventHandler::Invoke(TrophyRoadEventCode::OnTrophyRoadClosed);
  RunSeconds(0.2f);
  // Asked for by the return from the trophy road and again by the first check; the blocker keeps one lift.
  EXPECT_EQ(Take(), "Block:OpenBuild StartOpenBuildUI Block:OpenBuild StartOpenBuildUI Block:OpenBuild ");
  // The flag is set when the step begins, not when the tap ends it.
  EXPECT_TRUE(ftue->FTUEOpenBuildUI->value());
  EXPECT_TRUE(Shows("Hand"));

  // A second trip asks for the step again. Its events are discarded because the tap is what
  // matters: however often the step was requested, one tap gives one Unblock and one
  // EndOpenBuildUI.
  GameEventHandler::Invoke(TrophyRoadEventCode::OnTrophyRoadOpened);
  GameEventHandler::Invoke(TrophyRoadEventCode::OnTrophyRoadClosed);
  RunSeconds(0.1f);
  Take();
  Tap();
  EXPECT_EQ(Take(), "Unblock EndOpenBuildUI ");
  EXPECT_FALSE(Shows("Hand"));
  Tap();
  EXPECT_EQ(Take(), "");

  // Quitting before the upgrade lesson: the next start asks again.
  DestroyNow(entry);
  // FTUEOpenBuildUI is already set at this point, so the new entry asks for the blocker again but
  // does not log the start a second time.
  SpawnTab();
  RunSeconds(0.6f);
  EXPECT_EQ(Take(), "Block:OpenBuild ");
}

TEST_F(CharacterTab, TheNewWeaponLessonOpensItsWeaponWheneverItAsksForTheBlocker) {
  WriteFlags("equip_1 equip_2 upgrade");
  // Marks the earlier steps as done, up to the start of the second match, which leaves the new
  // weapon as the next lesson.
  for (const auto& flag : {ftue->FTUEStartFirstMatch, ftue->FTUEInFirstMatch, ftue->FTUEOpenBuildUI,
                           ftue->FTUEOpenInfoPopup, ftue->FTUEStart2ndMatch}) {
    Set(flag);
  }
  // The weapon must be locked beforehand; otherwise finding it unlocked later would not show that
  // the lesson did it.
  ASSERT_FALSE(scatter->IsUnlocked());
  SpawnTab();
  RunSeconds(0.6f);
  EXPECT_EQ(Take(), "Block:NewWeapon StartNewWeapon_OpenBuildUI ");
  EXPECT_TRUE(scatter->IsUnlocked());
  EXPECT_TRUE(scatter->IsNew());
  Tap();
  // One tap closes both the build step and the new weapon step, in that order.
  EXPECT_EQ(Take(), "Unblock EndOpenBuildUI EndNewWeapon_OpenBuildUI ");

  // With the lesson marked as finished, a restarted entry must stay silent.
  Set(ftue->FTUENewWeapon);
  DestroyNow(entry);
  SpawnTab();
  RunSeconds(0.6f);
  EXPECT_EQ(Take(), "");
}

TEST_F(CharacterTab, TheBuildTabLessonStartsAfterAPackOpenedAtOnceFromTheDockOnly) {
  // build_tab and equip_2 are left false: the lesson has not been given yet, though the tab is
  // active and a loot box has been seen.
  WriteFlags("active_build_tab loot_box equip_1 upgrade");
  SpawnTab();
  RunSeconds(0.3f);
  EXPECT_EQ(Take(), "");
  GameEventHandler::Invoke(UnpackEventCode::OnUnpackDone);  // a pack from the shop
  EXPECT_EQ(Take(), "");

  // The same OnUnpackDone was ignored a moment ago. What makes the difference is this earlier
  // event, which marks the pack as opened from the dock.
  GameEventHandler::Invoke(GachaPackDockEventCode::OnOpenNowByGem, std::string("dock"));
  GameEventHandler::Invoke(UnpackEventCode::OnUnpackDone);
  EXPECT_EQ(Take(), "OnBuildTabFTUE LockDarkHasObject ");
  EXPECT_TRUE(Content::Load<PPrefBoolVariable>("test/flags/build_tab")->value());
  Tap();
  // The tap raises the same pair as the start of the lesson. A hook added twice would put the pair
  // in the trace twice.
  EXPECT_EQ(Take(), "OnBuildTabFTUE LockDarkHasObject ");
  Tap();  // the hook was added once
  EXPECT_EQ(Take(), "OnBuildTabFTUE LockDarkHasObject ");
}

using ShopTab = EngineTest;

TEST_F(ShopTab, RecordsTheFirstShowingAtTheThresholdOnTheHomeTabAfterLoadingOnly) {
  WriteContent("data/test/shop_tab.yaml", R"(
assets:
  medals: {is: PPrefFloatVariable, m_Key: test_medals}
  shown: {is: PPrefBoolVariable, m_Key: test_shop_shown}
)");
  const auto medals = Content::Load<PPrefFloatVariable>("test/shop_tab/medals");
  const auto shown = Content::Load<PPrefBoolVariable>("test/shop_tab/shown");
  Instantiate(Content::Load<SceneObject>("boot/loading_screen"));
  // The button begins disabled so that the check below proves the tab enables it.
  const auto entry = Spawn(R"(
components:
  - Button: {interactable: false}
  - ShopTabButton: {button: .:Button, highestAchievedMedal: test/shop_tab/medals, firstTimeShowShopTab: test/shop_tab/shown}
)");
  EXPECT_TRUE(entry->Get<Button>()->interactable());
  medals->SetValue(130.f);
  // Set directly because this test has no dock to select a tab. The medals already suffice here,
  // so loading and the wrong tab are what hold the record back.
  QZDockController::s_CurrentSelectedButtonType() = ButtonType::Character;
  RunSeconds(0.5f);
  EXPECT_FALSE(shown->value()) << "loading, and on another tab";

  LoadingScreenUI::Load(std::make_shared<ManualTask>(1.f), 0.f);
  RunSeconds(0.5f);
  ASSERT_TRUE(LoadingScreenUI::IS_LOADING_COMPLETE());
  // Loading is done and Main is selected, so medals are the one condition left: 129 is refused and
  // 130 is recorded.
  medals->SetValue(129.f);
  QZDockController::s_CurrentSelectedButtonType() = ButtonType::Main;
  RunFrames(3);
  EXPECT_FALSE(shown->value()) << "below the threshold";
  medals->SetValue(130.f);
  RunFrames(2);
  EXPECT_TRUE(shown->value());
}

}  // namespace
}  // namespace qz
