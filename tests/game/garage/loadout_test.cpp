/*
 * Checks how gear put on through a GearSaver changes the slots, the IsEquipped flags, the stored
 * preferences and the raised event codes. The Loadout fixture writes a small garage of its own and
 * starts the game on it; a test then equips parts, reads the slots back and may start the game
 * again to see what was saved. ShippedLoadout reads the shipped content instead and checks that
 * its bodies refer to the shared slot variables.
 */
#include "engine/storage/preferences.h"
#include "game/analytics/analytics_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/garage/garage_test.h"
#include "game/items/item_variables.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/parts/qz_part_manager_so.h"

namespace qz {
namespace {

// The trike has three wheel slots but two attached wheels, and the twin has two upper slots and a
// single wheel. Two assets carry the guid twin: twin, in the first list of the chassis variable,
// and other_twin, in the second. The bare variable has no lists.
constexpr std::string_view kGarage = R"(
assets:
  gun_a: {is: QZPartSO, m_guid: gun-a, partType: Upper}
  gun_b: {is: QZPartSO, m_guid: gun-b, partType: Upper}
  wheel_a: {is: QZWheelSO, m_guid: wheel-a, partType: Wheels}
  wheel_b: {is: QZWheelSO, m_guid: wheel-b, partType: Wheels}
  trike:
    is: QZChassisSO
    m_guid: trike
    attachedWheels: [./wheel_a, ./wheel_b]
    slots:
      - {PartSlotType: Upper_1, PartVariableSO: ./upper_1}
      - {PartSlotType: Wheels_1, PartVariableSO: ./wheels_1}
      - {PartSlotType: Wheels_2, PartVariableSO: ./wheels_2}
      - {PartSlotType: Wheels_3, PartVariableSO: ./wheels_3}
  twin:
    is: QZChassisSO
    m_guid: twin
    attachedWheels: [./wheel_b]
    slots:
      - {PartSlotType: Upper_1, PartVariableSO: ./upper_1}
      - {PartSlotType: Upper_2, PartVariableSO: ./upper_2}
      - {PartSlotType: Wheels_1, PartVariableSO: ./wheels_1}
  boss: {is: QZChassisSO, m_guid: boss, IsSpecial: true}
  guns: {is: QZPartManagerSO, m_PartType: Upper, m_InitialValue: [./gun_a, ./gun_b]}
  wheels: {is: QZPartManagerSO, m_PartType: Wheels, m_InitialValue: [./wheel_a, ./wheel_b]}
  bodies: {is: QZPartManagerSO, m_PartType: Body, m_InitialValue: [./trike, ./twin]}
  specials: {is: QZPartManagerSO, m_PartType: Body, m_InitialValue: [./boss]}
  all: {is: ItemListSO, m_InitialValue: [./gun_a, ./gun_b, ./wheel_a, ./wheel_b]}
  twin_again: {is: ItemListSO, m_InitialValue: [./twin]}
  other_twin: {is: QZChassisSO, m_guid: twin}
  shadow: {is: ItemListSO, m_InitialValue: [./other_twin]}
  chassis: {is: PPrefChassisSOVariable, m_Key: Chassis, m_InitialValue: ./trike, m_ItemListSOs: [./twin_again, ./shadow]}
  bare: {is: PPrefChassisSOVariable, m_Key: Bare, m_InitialValue: ./trike})";

class Loadout : public GarageTest {
 protected:
  void SetUp() override {
    WriteGarage(kGarage);
    StartGame();
  }

  // Can be called again inside a test to stand for a restart. It does not clear raised, and the
  // listener goes on after the saver is spawned, so codes raised during the spawn are not
  // collected by it.
  void StartGame() {
    Restart();
    saver = SpawnGearSaver();
    GameEventHandler::OnInvoke().Add(saver.get(),
                                     [this](EnumValue code, const EventParams&) { raised += code.Name() + " "; });
  }

  Ref<QZPartSO> In(QZPartSlot slot) { return saver->GetCurrentPartSO(slot); }

  Ref<GearSaver> saver;
  // Code names in the order they came, each followed by a space, which is why the expected strings
  // end in one.
  std::string raised;
};

TEST_F(Loadout, NewChassisDropsWeaponsAndRepeatsItsLastWheel) {
  saver->EquipGear(Part("gun_a"), QZPartSlot::Upper_1);
  saver->EquipGear(Part("twin"), QZPartSlot::Body);
  // The twin took the gun out of Upper_1, and going back to the trike does not bring it back: a
  // change of body empties the weapon slots.
  saver->EquipGear(Part("trike"), QZPartSlot::Body);
  EXPECT_FALSE(In(QZPartSlot::Upper_1));
  EXPECT_FALSE(In(QZPartSlot::Upper_2));
  EXPECT_EQ(In(QZPartSlot::Wheels_1), Part("wheel_a"));
  EXPECT_EQ(In(QZPartSlot::Wheels_2), Part("wheel_b"));
  // Two attached wheels for three slots: the first gives wheel_a, the second wheel_b, and the
  // third, past the end of the list, wheel_b again.
  EXPECT_EQ(In(QZPartSlot::Wheels_3), Part("wheel_b"));
  EXPECT_FALSE(Part("twin")->IsEquipped);
  // Three EquipGear calls make three pairs. The wheels a body brings and the weapons it drops
  // raise nothing of their own.
  EXPECT_EQ(raised,
            "ItemEquip ItemsAvailableUpgradeChange ItemEquip ItemsAvailableUpgradeChange ItemEquip "
            "ItemsAvailableUpgradeChange ");

  StartGame();  // The flags are rebuilt from the slots.
  EXPECT_EQ(In(QZPartSlot::Body), Part("trike"));
  EXPECT_EQ(In(QZPartSlot::Wheels_3), Part("wheel_b"));
  EXPECT_TRUE(Part("trike")->IsEquipped && Part("wheel_a")->IsEquipped && Part("wheel_b")->IsEquipped);
  EXPECT_FALSE(Part("gun_a")->IsEquipped);
}

TEST_F(Loadout, EmptyBodyChangesNothingButIsStillReported) {
  saver->EquipGear(Part("gun_a"), QZPartSlot::Upper_1);
  // Removes the gun's own pair, so that the last check sees just what the null body raised.
  raised.clear();
  saver->EquipGear(nullptr, QZPartSlot::Body);
  EXPECT_EQ(In(QZPartSlot::Body), Part("trike"));
  EXPECT_EQ(In(QZPartSlot::Upper_1), Part("gun_a"));
  EXPECT_EQ(raised, "ItemEquip ItemsAvailableUpgradeChange ");
}

TEST_F(Loadout, ReplacingAWeaponClearsOnlyTheReplacedFlag) {
  // The body is still the trike, which lists no Upper_2, yet the part is kept: the saver holds the
  // slot whether or not the current body has it.
  saver->EquipGear(Part("gun_a"), QZPartSlot::Upper_2);
  Part("gun_a")->IsEquipped = true;  // The gear card's own step.
  saver->EquipGear(Part("gun_b"), QZPartSlot::Upper_2);
  EXPECT_FALSE(Part("gun_a")->IsEquipped);
  // EquipGear clears the flag of the weapon it replaces but does not set the flag of the new one.
  // That is why the test sets gun_a's by hand above; otherwise the check on gun_a would prove
  // nothing.
  EXPECT_FALSE(Part("gun_b")->IsEquipped);
  EXPECT_EQ(In(QZPartSlot::Upper_2), Part("gun_b"));
  saver->EquipGear(nullptr, QZPartSlot::Upper_2);
  EXPECT_FALSE(In(QZPartSlot::Upper_2));
  // An emptied slot leaves no key behind, not even one with an empty value.
  EXPECT_FALSE(Preferences::HasKey("Upper2"));
  saver->EquipGear(Part("gun_a"), QZPartSlot::Front_2);
  // Front_2 is not a slot the saver stores, and the part does not end up under the key of the
  // other front slot either.
  EXPECT_FALSE(Preferences::HasKey("Front"));
}

TEST_F(Loadout, SlotsOutsideTheLoadoutAnswerTheSpecialBody) {
  EXPECT_EQ(In(QZPartSlot::Front_2), Part("boss"));
  EXPECT_EQ(In(QZPartSlot::PrebuiltBody), Part("boss"));
  EXPECT_EQ(saver->SpecialManager(), Load<QZPartManagerSO>("specials"));

  // The index tells the second slot of a kind from the others. Wheels_3 gives 0, not 2, so an
  // index alone cannot tell it from Wheels_1.
  const struct {
    QZPartSlot slot;
    int index;
  } indexes[] = {{QZPartSlot::Upper_2, 1}, {QZPartSlot::Wheels_2, 1}, {QZPartSlot::Front_2, 1},
                 {QZPartSlot::Upper_1, 0}, {QZPartSlot::Wheels_3, 0}, {QZPartSlot::PrebuiltBody, 0}};
  for (const auto& each : indexes)
    EXPECT_EQ(GearSlotHelper::GetSlotIndex(each.slot), each.index) << EnumName(each.slot);
  EXPECT_EQ(GearSlotHelper::GetSlotPartType(QZPartType::Body, 1), QZPartSlot::Wheels_2);
  EXPECT_EQ(GearSlotHelper::GetSlotPartType(QZPartType::Front, 0), QZPartSlot::Front_1);
  EXPECT_EQ(GearSlotHelper::GetSlotPartType(QZPartType::Upper, 1), QZPartSlot::Upper_2);
}

TEST_F(Loadout, SavedChassisIsFoundInTheLaterListAndAnEmptyKeyReadsTheInitialItem) {
  const auto chassis = Load<PPrefChassisSOVariable>("chassis");
  EXPECT_EQ(chassis->value(), Part("trike"));
  Preferences::SetString("Chassis", "twin");
  StartGame();
  // Both lists have an item with the saved guid, and the one in the later list wins. A lookup that
  // stopped at the first match would return twin.
  EXPECT_EQ(Load<PPrefChassisSOVariable>("chassis")->value(), Part("other_twin"));
  Preferences::SetString("Bare", "twin");  // Without lists nothing is looked up.
  EXPECT_EQ(Load<PPrefChassisSOVariable>("bare")->value(), Part("trike"));
}

class ShippedLoadout : public EngineTest {};

TEST_F(ShippedLoadout, EveryBodyFitsTheSharedSlotsAndBringsItsWheels) {
  const std::map<QZPartSlot, std::string> variables{
      {QZPartSlot::Upper_1, "upper_1"},   {QZPartSlot::Upper_2, "upper_2"},   {QZPartSlot::Front_1, "front"},
      {QZPartSlot::Wheels_1, "wheels_1"}, {QZPartSlot::Wheels_2, "wheels_2"}, {QZPartSlot::Wheels_3, "wheels_3"}};
  const auto bodies = Content::Load<QZPartManagerSO>("parts/managers/body");
  ASSERT_FALSE(bodies->Parts().empty());
  for (const auto& body : bodies->Parts()) {
    const auto chassis = body.As<QZChassisSO>();
    SCOPED_TRACE(chassis->GetDisplayName());
    // One attached wheel is enough for a body, since the last one is repeated over the remaining
    // slots.
    if (chassis->GetWheelAmount() > 0) EXPECT_FALSE(chassis->attachedWheels.empty());
    for (const BotPartSlot& slot : chassis->slots) {
      // Has to stop the test, because the lookup with at() below throws for a slot that is not in
      // the map.
      ASSERT_TRUE(variables.contains(slot.PartSlotType)) << EnumName(slot.PartSlotType);
      // Compares the assets themselves and not the parts in them. A body with a variable of its
      // own would not show what is equipped into the shared one.
      EXPECT_EQ(slot.PartVariableSO.As<Asset>(),
                Content::Load<Asset>("parts/loadout/" + variables.at(slot.PartSlotType)));
    }
  }
  const auto starter = Content::Load<PPrefChassisSOVariable>("parts/loadout/chassis")->value().As<QZChassisSO>();
  // Counts the slots by the part type each one reports, so Upper_1 and Upper_2 both count.
  const auto uppers = std::ranges::count(starter->slots, QZPartType::Upper, &BotPartSlot::PartType);
  EXPECT_EQ(uppers, 2);
}

}  // namespace
}  // namespace qz
