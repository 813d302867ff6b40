/*
 * Exercises item rules on a small made-up catalogue: unlocking, upgrading, colours, gear, skins
 * and saved lists. The fixture writes the catalogue and starts a game with a wallet and a gear
 * saver, then records event names in order along with the last payment. Tests change an item
 * through its modules or managers, and many start the game again to see what was saved.
 * StartGame() loads coins and gun afresh each time, while assets a test loaded by itself must be
 * loaded again by that test.
 */
#include "game/economy/currency_manager.h"
#include "game/economy/economy_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/garage/garage_events.h"
#include "game/garage/gear_saver.h"
#include "game/items/modules/color_item_module.h"
#include "game/items/modules/energy_item_module.h"
#include "game/items/modules/reward_modules.h"
#include "game/items/parts/part_modules.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/parts/qz_part_manager_so.h"
#include "game/items/parts/stats/qz_robot_stats_so.h"
#include "game/items/requirements.h"
#include "game/items/skins/skin_modules.h"
#include "game/items/skins/skin_so.h"
#include "support/engine_test.h"

namespace qz {
namespace {

// The level lists start at level 1, whose entry is 0 because it is never bought. The gun's level 2
// thus costs 3 cards and 150.9 coins. The asset called unused fills the gear slots that the tests
// leave alone.
constexpr std::string_view kCatalogue = R"(
assets:
  coins: {is: CurrencySO, m_Key: Coins, countsInUnits: false}  # prices here keep their fractions
  wallet: {is: CurrencyDictionarySO, m_InitialValue: {Standard: ./coins}}
  gun:
    is: QZPartSO
    m_guid: gun
    partManagerSO: ./guns
    upgradePath: {attackUpgradeSteps: [2, 12], hpUpgradeSteps: [0]}
    m_ItemModules:
      NameItemModule: Pea Shooter
      UnlockableItemModule: {m_UnlockRequirementTree: {Requirement_GachaCard: {m_RequiredNumOfCards: 1}}}
      CardItemModule:
      NewItemModule:
      QZUpgradableItemModule:
        m_UpgradeRequirementData:
          m_RequiredNumOfCardsLevels: [0, 3, 10, 1]
          m_RequiredAmountOfCurrencyLevels: [0, 150.9, 200.2, 999]
  Hat 0:
    is: ItemSO
    m_guid: hat
    m_ItemModules:
      NameItemModule:
      EnergyItemModule:
      ColorItemModule: {defaultColor: FF0000, hsvAdjustedColors: [[0.5, 0.5, 0.5, 0.5], [0.8333333, 0.5, 0.5, 0.5]]}
      UnlockableItemModule:
        m_UnlockRequirementTree:
          CompositeRequirement:
            m_Operator: Or
            m_Requirements:
              - Requirement_Currency: {m_RequiredAmountOfCurrency: 100}
              - Requirement_RewardedAd: {m_RequiredRewardedAd: 3}
  hats: {is: ItemManagerSO, m_InitialValue: [./Hat 0], m_ResourceLocation: Part}
  guns:
    is: QZPartManagerSO
    m_PartType: Upper
    m_InitialValue: [./gun]
    m_ItemCardChangedEventCode: PartManagementEventCode.OnPartCardChanged
    m_ItemUpgradedEventCode: PartManagementEventCode.OnPartUpgraded
  red: {is: SkinSO, m_guid: red}
  blue: {is: SkinSO, m_guid: blue}
  wheel: {is: QZWheelSO, m_guid: wheel, partType: Wheels, speed: 2, m_ItemModules: {SkinItemModule: [./red, ./blue]}}
  body:
    is: QZChassisSO
    m_guid: body
    upgradePath: {hpUpgradeSteps: [3]}
    attachedWheels: [./wheel]
    m_ItemModules: {SkinItemModule: [./blue, ./red]}
    slots:
      - {PartSlotType: Upper_1, PartVariableSO: ./upper}
      - {PartSlotType: Wheels_1, PartVariableSO: ./front_wheels}
      - {PartSlotType: Wheels_2, PartVariableSO: ./back_wheels}
  all: {is: ItemListSO, m_InitialValue: [./gun, ./wheel, ./body]}
  upper: {is: PPrefItemSOVariable, m_Key: Upper, m_ItemSOList: ./all}
  front_wheels: {extends: ./upper, m_Key: Wheels1}
  back_wheels: {extends: ./upper, m_Key: Wheels2}
  unused: {extends: ./upper, m_Key: Unused}
  chassis: {is: PPrefChassisSOVariable, m_Key: Chassis, m_ItemListSOs: [./guns, ./all]}
  PlayerStats: {is: QZRobotStatsSO, m_ChassisInUseVariableSO: ./chassis}
  recent: {is: SaveFileItemSOsVariable, m_Key: Recent, m_ItemSOLists: [./all], m_InitialValue: [./wheel]})";

template <class T>
Ref<T> Load(const std::string& name) {
  return Content::Load<T>("catalogue/" + name);
}

class Items : public EngineTest {
 protected:
  // StartGame() begins with a restart, so the first start takes the same path as the later ones
  // and finds the catalogue already written.
  void SetUp() override {
    WriteContent("data/catalogue.yaml", kCatalogue);
    StartGame();
  }

  // Subscribes again on the newly loaded coins. It does not clear raised, so a test that compares
  // the whole string has to mind what came before.
  void StartGame() {
    Restart();
    Spawn(R"(
      canvas: 0
      components:
        - CurrencyManager: {currencyIconsEmitter: ./Flights:CurrencyIconsEmitter}
        - GearSaver: {specialSO: catalogue/unused, chassisSO: catalogue/chassis, frontSO: catalogue/unused,
                      wheels_1SO: catalogue/front_wheels, wheels_2SO: catalogue/back_wheels,
                      wheels_3SO: catalogue/unused, upper_1: catalogue/upper, upper_2: catalogue/unused}
      children:
        - name: Flights
          components:
            - CurrencyIconsEmitter: {currencyIconPrefab: economy/flying_icon, baseSrcDes: economy/marker,
                                     currencySODictionary: catalogue/wallet,
                                     currencyEmitterConfigSO: economy/currencies/flight})");
    coins = Load<CurrencySO>("coins");
    gun = Load<QZPartSO>("gun");
    GameEventHandler::OnInvoke().Add(coins.get(), [this](EnumValue code, const EventParams& params) {
      raised += code.Name() + " ";
      if (code == EconomyEventCode::ConsumeResource) lastPayment = params;
    });
  }

  Ref<CurrencySO> coins;
  Ref<QZPartSO> gun;
  std::string raised;
  EventParams lastPayment;
};

// Four cards unlock the gun and all four remain. Level 2 then takes three of them, which leaves
// one after the restart.
TEST_F(Items, FirstCardUnlocksAndUpgradesPayAllOrNothing) {
  GachaItemCardRewardModule card;
  card.gachaItemSO = gun;
  for (int i = 0; i < 4; ++i) card.GrantReward();
  EXPECT_TRUE(gun->IsUnlocked() && gun->IsNew() && gun->IsEnoughCardToUpgrade());

  // 150 coins fall short of 150.9 only by the fraction, so a price cut down to whole coins would
  // let this upgrade through.
  coins->SetValue(150.f);
  EXPECT_FALSE(gun->TryUpgrade());
  EXPECT_EQ(gun->GetNumOfCards(), 4);

  coins->SetValue(200.f);
  raised.clear();
  EXPECT_TRUE(gun->TryUpgrade());
  // The order matters to listeners: cards are taken first, then coins, and the upgrade is
  // announced once both are paid.
  EXPECT_EQ(raised, "OnPartCardChanged ConsumeResource OnPartUpgraded ");
  EXPECT_EQ(lastPayment.Get<ResourceLocation>(2), ResourceLocation::UpgradePart);
  EXPECT_EQ(lastPayment.Get<std::string>(3), "Pea Shooter");

  StartGame();
  EXPECT_EQ(gun->GetCurrentUpgradeLevel(), 2);
  EXPECT_EQ(gun->GetNumOfCards(), 1);
  EXPECT_FLOAT_EQ(coins->value(), 200.f - 150.9f);
  // Level 2 reads the second attack step, 12, and a step is worth a tenth of 10, so the attack is
  // 12 * 0.1 * 10 = 12.
  EXPECT_FLOAT_EQ(gun->GetAttack().value, 12.f);
}

TEST_F(Items, ReachableLevelPassesOverWhatCardsCannotPay) {
  gun->UpdateNumOfCards(5);
  // Five cards pay the 3 for level 2 and leave 2. Those cannot pay the 10 for level 3 but do cover
  // the 1 for level 4, so two upgrades are counted on top of level 1.
  EXPECT_EQ(gun->CalMaxReachableUpgradeLevel(), 3);
  // The coins are those of levels 2 and 3, 150.9 and 200.2. The fraction is dropped level by
  // level, giving 150 + 200 = 350, where cutting only the sum of 351.1 would give 351.
  EXPECT_EQ(gun->CalcTotalCoinsToMaxReachableUpgradeLevel(), 350);
  // Upgrades without paying until the call refuses, which happens at the last of the four levels.
  // From there the next level stays at 4 and no card count is enough.
  while (gun->TryUpgradeIgnoreRequirement()) {
  }
  EXPECT_EQ(gun->GetNextUpgradeLevel(), 4);
  EXPECT_FALSE(gun->IsEnoughCardToUpgrade());
}

TEST(StatFormulas, RoundInSinglePrecisionToTheEvenNeighbour) {
  using Formulas = RobotStatsCalculator;
  // The score is (attack + 5) * health * 0.1, rounded half to even. Here 5 * 35 * 0.1 = 17.5 goes
  // up to 18.
  EXPECT_EQ(Formulas::CalStatsScore(35, 0), 18);
  // 7 * 35 * 0.1 is exactly 24.5 in single precision and goes down to 24. In double precision the
  // float 0.1 lies slightly above a tenth, so the product would pass 24.5 and give 25.
  EXPECT_EQ(Formulas::CalStatsScore(35, 2), 24);
  // Step 3 gives 0.3 * 350 = 105 health, and 7 * 105 * 0.1 comes to about 73.5, which goes to 74.
  EXPECT_EQ(Formulas::CalStatsScore(Formulas::CalHp(Formulas::CalHpMultiplier(3)), 2), 74);
}

TEST_F(Items, EitherOrUnlockShowsTheAlternativeThatApplies) {
  const auto hat = Load<ItemSO>("Hat 0");
  const auto hats = Load<ItemManagerSO>("hats");
  const auto tree =
      Cast<CompositeRequirement>(hat->GetModule<UnlockableItemModule>()->GetUnlockRequirementTree().get());
  EXPECT_EQ(hat->GetPrice(), 100.f);
  EXPECT_FALSE(hats->TryUnlockByCurrency(hat));

  // Seven watched ads are held at the three required. That fulfils the ad alternative, so the hat
  // no longer counts as priced although its other alternative is still 100 coins.
  FindRequirement<Requirement_RewardedAd>(tree->requirements())->SetProgressRewardedAd(7);
  EXPECT_EQ(hat->GetRVWatchedCount(), 3);
  EXPECT_FALSE(hat->IsPricedItem());

  coins->SetValue(130.f);
  // Buying with coins still works while the ad alternative is fulfilled, and takes 100 of the 130.
  // The second try is refused because the hat is already unlocked, and takes nothing.
  EXPECT_TRUE(hats->TryUnlockByCurrency(hat));
  EXPECT_FALSE(hats->TryUnlockByCurrency(hat));
  EXPECT_EQ(raised, "ConsumeResource OnItemUnlocked ") << "paid before it is given";
  // The hat's name module is empty, and the payment then carries HatDefault for the asset called
  // Hat 0.
  EXPECT_EQ(lastPayment.Get<std::string>(3), "HatDefault");
  EXPECT_EQ(coins->value(), 30.f);
}

TEST_F(Items, ColourAndEnergyAreSavedWithinTheirLimits) {
  const auto colors = Load<ItemSO>("Hat 0")->GetModule<ColorItemModule>();
  EXPECT_EQ(colors->ColorPalette()[0].ToHex(), "FF0000");
  // An adjustment of 0.5 is neutral. A hue of 0.8333 is a third of a turn above it, which carries
  // red round to green.
  EXPECT_EQ(colors->ColorPalette()[1].ToHex(), "00FF00");
  colors->SetCurrentColor(kGreen);
  Load<ItemSO>("Hat 0")->GetModule<EnergyItemModule>()->ConsumeEnergy(8);

  StartGame();
  // The colour was set by value and comes back as its place in the palette, 1. Spending 8 energy
  // leaves 0, not a negative amount.
  EXPECT_EQ(Load<ItemSO>("Hat 0")->GetModule<ColorItemModule>()->CurrentColorIndex(), 1);
  EXPECT_EQ(Load<ItemSO>("Hat 0")->GetModule<EnergyItemModule>()->currentEnergy(), 0);
}

TEST_F(Items, NewChassisBringsWheelsDropsWeaponsAndIsFoundAfterARestart) {
  GearSaver::Instance()->EquipGear(gun, QZPartSlot::Upper_1);
  GearSaver::Instance()->EquipGear(Load<QZPartSO>("body"), QZPartSlot::Body);
  // Putting on a chassis empties the weapon slots, so the gun equipped just before is gone and has
  // to be equipped again further down.
  EXPECT_FALSE(GearSaver::Instance()->GetCurrentPartSO(QZPartSlot::Upper_1));
  const auto stats = Load<QZRobotStatsSO>("PlayerStats");
  // Without a weapon the score is 5 * 105 * 0.1. In single precision that lies just above 52.5, so
  // it rounds to 53 and not to the even 52.
  EXPECT_EQ(stats->value(), 53.f);
  GearSaver::Instance()->EquipGear(gun, QZPartSlot::Upper_1);
  // The event is raised after the gun is in its slot, so stats read in answer to it already
  // include the gun: (2 + 5) * 105 * 0.1 gives 74.
  GameEventHandler::Invoke(CharacterUIEventCode::OnGearCardEquip, nullptr, nullptr);
  EXPECT_EQ(stats->value(), 74.f);

  StartGame();
  EXPECT_TRUE(gun->IsEquipped);
  EXPECT_EQ(Load<QZChassisSO>("body")->GetSpeed(), 4.5f);
}

TEST_F(Items, OpponentsCopiesLeaveThePlayersPartsAlone) {
  // Taken before the copies are made, so that the last line can show that destroying them gives
  // back everything they created.
  const int objectsBefore = Object::LiveCount();
  const auto chassis = Load<QZChassisSO>("body")->CloneChassisSO();
  const auto copy = CloneAsset(gun);
  // The copy's upgrade module is replaced by one fixed at level 7. The gun itself must stay at
  // level 1.
  copy->RemoveModule(copy->GetModule<UpgradableItemModule>());
  copy->AddModule(ItemModule::CreateModule<ManualUpgradableItemModule>(copy, 7));
  // The cloned chassis has slot variables of its own. If it shared them, this would put the copy
  // into the player's slot, which is checked to be empty below.
  chassis->slots[0].PartVariableSO->SetValue(copy);
  EXPECT_EQ(chassis->slots[0].Part()->CalMaxReachableUpgradeLevel(), 7);
  EXPECT_EQ(gun->GetCurrentUpgradeLevel(), 1);
  EXPECT_FALSE(Load<QZChassisSO>("body")->slots[0].Part());

  // The test owns both copies and destroys each, since putting one into a slot does not hand it
  // over.
  DestroyAsset(chassis);
  DestroyAsset(copy);
  RunFrames();
  EXPECT_EQ(Object::LiveCount(), objectsBefore);
}

TEST_F(Items, WheelsFollowTheChassisSkinByPlace) {
  const auto body = Load<ItemSO>("body")->GetModule<SkinItemModule>();
  const auto wheel = Load<ItemSO>("wheel")->GetModule<SkinItemModule>();
  // The two skin lists run in opposite order. Red is second on the body, so the wheel takes its
  // own second skin, blue. Matching by skin would give red.
  body->SetCurrentSkin(Load<SkinSO>("red"));
  EXPECT_EQ(wheel->currentSkin(), Load<SkinSO>("blue"));
  // A skin outside the body's list sends the body back to its default, but is not passed on to the
  // wheel, which keeps blue.
  body->SetCurrentSkin(CreateAsset<SkinSO>());
  EXPECT_EQ(body->currentSkin(), body->defaultSkin());
  EXPECT_EQ(wheel->currentSkin(), Load<SkinSO>("blue"));
}

TEST_F(Items, SavedListDropsItemsThatAreGone) {
  // The hat is not in the list called all, from which saved guids are looked up, so it is dropped
  // on loading. The gun is kept twice, since repeats are allowed.
  Load<SaveFileItemSOsVariable>("recent")->SetValue({gun, Load<ItemSO>("Hat 0"), gun});
  StartGame();
  const auto recent = Load<SaveFileItemSOsVariable>("recent");
  EXPECT_EQ(recent->GetItems<QZPartSO>(), std::vector(2, gun));
  recent->Clear();
  // Clearing goes back to the initial value, which holds the wheel, and not to an empty list.
  EXPECT_EQ(recent->value(), recent->initialValue());
}

}  // namespace
}  // namespace qz
