/*
 * Checks the copies of a chassis on which parts are tried out: one dressed like the loadout, or a
 * bare one on the body's own wheels. The fixture dresses the twin through a GearSaver and leaves
 * Upper_2 empty; the tests change the copies and look at the saver and the IsEquipped flags to see
 * that the loadout stayed as it was. The choice of slot, the power check and the slot markers are
 * tested on the same garage. Each copy made goes through Keep, so that TearDown can destroy it.
 */
#include "game/garage/preview/preview_chassis.h"
#include "game/garage/garage_test.h"
#include "game/items/item_variables.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/parts/qz_part_manager_so.h"

namespace qz {
namespace {

// The twin can carry a power of 8 and the guns need 3, 4 and 5, so gun_a with gun_c just fits and
// gun_b with gun_c does not. The trike has three wheel slots for its two wheels.
constexpr std::string_view kGarage = R"(
assets:
  gun_a: {is: QZPartSO, m_guid: gun-a, partType: Upper, stats: {power: 3}}
  gun_b: {is: QZPartSO, m_guid: gun-b, partType: Upper, stats: {power: 4}}
  gun_c: {is: QZPartSO, m_guid: gun-c, partType: Upper, stats: {power: 5}}
  wheel_a: {is: QZWheelSO, m_guid: wheel-a, partType: Wheels}
  wheel_b: {is: QZWheelSO, m_guid: wheel-b, partType: Wheels}
  wheel_c: {is: QZWheelSO, m_guid: wheel-c, partType: Wheels}
  twin:
    is: QZChassisSO
    m_guid: twin
    stats: {power: 8}
    attachedWheels: [./wheel_b]
    slots:
      - {PartSlotType: Upper_1, PartVariableSO: ./upper_1}
      - {PartSlotType: Upper_2, PartVariableSO: ./upper_2}
      - {PartSlotType: Wheels_1, PartVariableSO: ./wheels_1}
      - {PartSlotType: Wheels_2, PartVariableSO: ./wheels_2}
  trike:
    is: QZChassisSO
    m_guid: trike
    stats: {power: 8}
    attachedWheels: [./wheel_c, ./wheel_a]
    slots:
      - {PartSlotType: Upper_1, PartVariableSO: ./upper_1}
      - {PartSlotType: Wheels_1, PartVariableSO: ./wheels_1}
      - {PartSlotType: Wheels_2, PartVariableSO: ./wheels_2}
      - {PartSlotType: Wheels_3, PartVariableSO: ./wheels_3}
  boss: {is: QZChassisSO, m_guid: boss, IsSpecial: true}
  guns: {is: QZPartManagerSO, m_PartType: Upper, m_InitialValue: [./gun_a, ./gun_b, ./gun_c]}
  wheels: {is: QZPartManagerSO, m_PartType: Wheels, m_InitialValue: [./wheel_a, ./wheel_b, ./wheel_c]}
  bodies: {is: QZPartManagerSO, m_PartType: Body, m_InitialValue: [./twin, ./trike]}
  specials: {is: QZPartManagerSO, m_PartType: Body, m_InitialValue: [./boss]}
  all: {is: ItemListSO, m_InitialValue: [./gun_a, ./gun_b, ./gun_c, ./wheel_a, ./wheel_b, ./wheel_c]}
  bodies_list: {is: ItemListSO, m_InitialValue: [./twin, ./trike]}
  chassis: {is: PPrefChassisSOVariable, m_Key: Chassis, m_InitialValue: ./twin, m_ItemListSOs: [./bodies_list]})";

class Preview : public GarageTest {
 protected:
  void SetUp() override {
    WriteGarage(kGarage);
    EngineTest::SetUp();
    saver = SpawnGearSaver();
    // The body goes on first, because equipping one empties the weapon slots and fits its own
    // wheels, which would undo the lines below.
    saver->EquipGear(Part("twin"), QZPartSlot::Body);
    // The player has put other wheels on than the body came with.
    saver->EquipGear(Part("wheel_a"), QZPartSlot::Wheels_1);
    saver->EquipGear(Part("wheel_a"), QZPartSlot::Wheels_2);
    saver->EquipGear(Part("gun_a"), QZPartSlot::Upper_1);
    // Runs once the slots are final. EquipGear alone does not mark a new weapon as equipped, and
    // the tests below read these flags.
    saver->InitData();
  }
  void TearDown() override {
    // The copies are assets made at run time and belong to the test, so they are destroyed here,
    // while the engine is still up.
    for (const auto& copy : copies) DestroyAsset(copy);
    EngineTest::TearDown();
  }

  // Hands back the same reference it stores, so a call that makes a copy can be wrapped in place.
  Ref<QZChassisSO> Keep(Ref<QZChassisSO> copy) { return copies.emplace_back(std::move(copy)); }
  // Returns null both for an empty slot and for one the chassis lacks, so a null result does not
  // tell the two apart.
  static Ref<QZPartSO> In(const QZChassisSO& chassis, QZPartSlot slot) {
    for (const BotPartSlot& s : chassis.slots) {
      if (s.PartSlotType == slot) return s.Part();
    }
    return nullptr;
  }

  Ref<GearSaver> saver;
  std::vector<Ref<QZChassisSO>> copies;
};

TEST_F(Preview, LoadoutShowsItsOwnWheelsAndWritesNothing) {
  const auto preview = Keep(PreviewChassis::OfLoadout(Chassis("twin")));
  EXPECT_EQ(In(*preview, QZPartSlot::Wheels_1), Part("wheel_a"));
  EXPECT_EQ(In(*preview, QZPartSlot::Wheels_2), Part("wheel_a"));
  EXPECT_EQ(In(*preview, QZPartSlot::Upper_1), Part("gun_a"));
  EXPECT_FALSE(Part("wheel_b")->IsEquipped);  // the body's own wheels are not fitted

  // The first slot is Upper_1. Writing to it must not reach the saver, so the copy needs slot
  // variables of its own and not just a slot list of its own.
  preview->slots[0].PartVariableSO->SetValue(Part("gun_b"));
  EXPECT_EQ(saver->GetCurrentPartSO(QZPartSlot::Upper_1), Part("gun_a"));
}

TEST_F(Preview, LookedAtChassisIsBareOnItsOwnWheels) {
  const auto preview = Keep(PreviewChassis::Bare(Chassis("trike")));
  EXPECT_FALSE(In(*preview, QZPartSlot::Upper_1));
  EXPECT_EQ(In(*preview, QZPartSlot::Wheels_1), Part("wheel_c"));
  EXPECT_EQ(In(*preview, QZPartSlot::Wheels_2), Part("wheel_a"));
  // The trike's wheels are wheel_c and wheel_a. The third slot is past the end of that list and
  // repeats the last one, wheel_a.
  EXPECT_EQ(In(*preview, QZPartSlot::Wheels_3), Part("wheel_a"));
  EXPECT_FALSE(Part("wheel_c")->IsEquipped);
  EXPECT_TRUE(Part("wheel_a")->IsEquipped);  // it is the loadout's, and stays so
  EXPECT_EQ(saver->GetCurrentPartSO(QZPartSlot::Wheels_1), Part("wheel_a"));
  // The loadout's twin has two wheel slots, so this one was empty before. A wheel here would mean
  // that the preview wrote through to the saver.
  EXPECT_FALSE(saver->GetCurrentPartSO(QZPartSlot::Wheels_3));
}

TEST_F(Preview, ClickedWeaponGoesToTheEmptySlotOnlyWhenTheFirstIsTaken) {
  // This is the chassis itself and not a copy, so its slots show what the saver equips later in
  // the test.
  const auto twin = Chassis("twin");
  EXPECT_EQ(PreviewChassis::TargetSlot(*twin, QZPartSlot::Upper_1, true), QZPartSlot::Upper_2);  // Upper_2 empty
  // With the last argument false, the slot asked for is kept even though gun_a is in it and
  // Upper_2 is free.
  EXPECT_EQ(PreviewChassis::TargetSlot(*twin, QZPartSlot::Upper_1, false), QZPartSlot::Upper_1);
  saver->EquipGear(Part("gun_b"), QZPartSlot::Upper_2);
  // With no free slot the answer is the first of the kind, not the slot asked for: Upper_2 goes in
  // and Upper_1 comes out.
  EXPECT_EQ(PreviewChassis::TargetSlot(*twin, QZPartSlot::Upper_2, true), QZPartSlot::Upper_1);  // both full
  // The trike has a single upper slot, so there is no other one to move to, taken or not.
  EXPECT_EQ(PreviewChassis::TargetSlot(*Chassis("trike"), QZPartSlot::Upper_1, true), QZPartSlot::Upper_1);
}

TEST_F(Preview, PowerCheckCountsThePartInItsSlot) {
  struct Case {
    const char* gun;
    QZPartSlot slot;
    bool enough;
  };
  // The body carries 8; gun_a (3) sits in Upper_1.
  for (const Case& c : std::vector<Case>{
           {"gun_c", QZPartSlot::Upper_2, true},  // 3 + 5 = 8: equal is enough
           {"gun_c", QZPartSlot::Upper_1, true},  // replaces gun_a
           {"gun_b", QZPartSlot::Upper_2, true},  // 7
       }) {
    // A fresh copy is needed for each case, because HasEnoughPower leaves the part it tried in the
    // slot, as the second check shows. On a shared copy the guns of earlier cases would add to the
    // sum.
    const auto preview = Keep(PreviewChassis::OfLoadout(Chassis("twin")));
    EXPECT_EQ(PreviewChassis::HasEnoughPower(*preview, Part(c.gun), c.slot), c.enough) << c.gun;
    EXPECT_EQ(In(*preview, c.slot), Part(c.gun));
  }
  saver->EquipGear(Part("gun_b"), QZPartSlot::Upper_1);
  const auto preview = Keep(PreviewChassis::OfLoadout(Chassis("twin")));
  EXPECT_FALSE(PreviewChassis::HasEnoughPower(*preview, Part("gun_c"), QZPartSlot::Upper_2));  // 4 + 5 = 9

  // Moving a part out of a slot gives that slot back the loadout's part.
  const auto moved = Keep(PreviewChassis::OfLoadout(Chassis("twin")));
  // Sets up the move: gun_b is in Upper_1 from the loadout and gun_c is now tried in Upper_2.
  // Moving gun_c to Upper_1 empties Upper_2 again, as it is in the loadout, and the sum is 5. If
  // gun_c stayed in both slots it would be 10, over the 8 the body carries.
  moved->slots[1].PartVariableSO->SetValue(Part("gun_c"));
  EXPECT_TRUE(PreviewChassis::HasEnoughPower(*moved, Part("gun_c"), QZPartSlot::Upper_1));
  EXPECT_EQ(In(*moved, QZPartSlot::Upper_2), nullptr);
}

TEST_F(Preview, MarkersNumberEachSlotByItsOwnKind) {
  // A preview chassis whose upper slots sit at other places than the loadout chassis's.
  const auto preview = Keep(PreviewChassis::Bare(Chassis("trike")));
  const auto twin = Keep(PreviewChassis::OfLoadout(Chassis("twin")));
  auto markers = SlotMarker::For(twin->slots, QZPartType::Upper);
  // Stops the test on a wrong count, since the lines below index into the list.
  ASSERT_EQ(markers.size(), 2u);
  EXPECT_EQ(markers[0].slot, QZPartSlot::Upper_1);
  EXPECT_EQ(markers[0].number, 1);
  EXPECT_FALSE(markers[0].empty);
  EXPECT_EQ(markers[1].number, 2);
  EXPECT_TRUE(markers[1].empty);

  markers = SlotMarker::For(preview->slots, QZPartType::Wheels);
  ASSERT_EQ(markers.size(), 3u);
  EXPECT_EQ(markers[0].slot, QZPartSlot::Wheels_1);
  EXPECT_EQ(markers[1].number, 2);
  EXPECT_EQ(markers[2].slot, QZPartSlot::Wheels_3);
  // The number is the slot's index plus one, and Wheels_3 has index 0 like Wheels_1. It therefore
  // reads 1, and the three wheel markers go 1, 2, 1.
  EXPECT_EQ(markers[2].number, 1);
  // A kind the chassis has no slot for gives an empty list.
  EXPECT_TRUE(SlotMarker::For(preview->slots, QZPartType::Front).empty());
}

}  // namespace
}  // namespace qz
