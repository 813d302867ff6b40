/*
 * Drives the garage's info panel through game events and reads back its labels and state. The
 * fixture spawns the gear saver, then the panel with its child labels, and a listener counts the
 * energy lessons asked for. The tests send bot numbers, refuse equips or change the saved slots,
 * and check what the panel shows or answers.
 */
#include "engine/text/text.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/garage/build_screen/character_info_ui.h"
#include "game/garage/garage_events.h"
#include "game/garage/gear_saver.h"
#include "game/items/parts/qz_part_so.h"
#include "game/tutorial/tutorial_events.h"
#include "support/engine_test.h"

namespace qz {
namespace {

class CharacterInfo : public EngineTest {
 protected:
  void SetUp() override {
    WriteContent("data/info.yaml", "assets: {lesson: {is: PPrefBoolVariable, m_Key: InfoLesson}}");
    EngineTest::SetUp();
    Spawn("use: parts/gear_saver");
    panel = Spawn(R"(
      components:
        - CharacterInfoUI: {HP: ./HP, Atk: ./Atk, Power: ./Power, textIconThunder: ./Over, powerPanel: ./Gauge,
                            backGroundPowerPanel: ./Gauge, currentChassis: parts/loadout/chassis,
                            overThePowerLimit: info/lesson}
      children:
        - {name: HP, text: {}}
        - {name: Atk, text: {}}
        - {name: Power, text: {}}
        - {name: Over}
        - {name: Gauge})")
                ->Get<CharacterInfoUI>();
    // The listener hears events of more than one kind, so the code is compared before counting.
    GameEventHandler::OnInvoke().Add(panel.get(), [this](EnumValue code, const EventParams&) {
      if (code == FTUEEventCode::OnShowEnergyFTUE) ++lessons;
    });
  }
  std::string TextOf(const char* child) { return panel->object()->FindChild(child)->Get<Text>()->text(); }
  void Send(float used, float available) {
    GameEventHandler::Invoke(CharacterUIEventCode::OnSendBotInfo, 420.f, 12.5f, used, available, 900.f);
  }

  Ref<CharacterInfoUI> panel;
  int lessons = 0;
};

TEST_F(CharacterInfo, GaugeTurnsRedOnlyWhenPowerIsExceeded) {
  // Using exactly the available power is still allowed: 8 of 8 stays plain, while 9 of 8 wraps
  // just the used number in red and switches Over on.
  Send(8.f, 8.f);
  EXPECT_EQ(TextOf("Power"), "8/8");
  EXPECT_FALSE(panel->IsOverPower());
  EXPECT_FALSE(panel->object()->FindChild("Over")->IsActiveSelf());
  Send(9.f, 8.f);
  EXPECT_EQ(TextOf("Power"), "<color=#FF0000>9</color>/8");
  EXPECT_TRUE(panel->IsOverPower());
  EXPECT_TRUE(panel->object()->FindChild("Over")->IsActiveSelf());
  EXPECT_EQ(TextOf("HP"), "420");
}

TEST_F(CharacterInfo, EnergyLessonStartsOnceHoweverOftenAnEquipIsRefused) {
  for (int i = 0; i < 3; ++i) GameEventHandler::Invoke(CharacterUIEventCode::OnEquipNotEnoughPower);
  EXPECT_EQ(lessons, 1);
}

TEST_F(CharacterInfo, KnowsWhetherTheLoadoutCarriesAWeapon) {
  // Both upper slots are emptied first. The getter answers true while neither holds a part and
  // false once one of them does.
  GearSaver::Instance()->EquipGear(nullptr, QZPartSlot::Upper_1);
  GearSaver::Instance()->EquipGear(nullptr, QZPartSlot::Upper_2);
  EXPECT_TRUE(panel->GetHasEquipWeapons());
  GearSaver::Instance()->EquipGear(Content::Load<QZPartSO>("parts/guns/rattler"), QZPartSlot::Upper_2);
  EXPECT_FALSE(panel->GetHasEquipWeapons());
}

}  // namespace
}  // namespace qz
