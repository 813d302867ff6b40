/*
 * Drives the garage screen over the shipped rooms and compares three things: who owns a room,
 * which room the preferences mark as chosen, and which model is visible. The fixture prepares the
 * medals and currency services, while each screen test calls Open itself, so saved state can be
 * planted before GarageSystem reads it. Cells are found by room key, and visibility is read
 * through the model handle that the system keeps for that room. The last test opens no screen: it
 * spawns a TransformersManager by itself and counts its events.
 */
#include "engine/storage/preferences.h"
#include "engine/text/text.h"
#include "game/analytics/analytics_events.h"
#include "game/economy/balances.h"
#include "game/economy/currency_manager.h"
#include "game/economy/currency_so.h"
#include "game/economy/wallet.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/garage/garage_events.h"
#include "game/garage/preview/transformers_manager.h"
#include "game/garage/rooms/garage_cell_ui.h"
#include "game/garage/rooms/garage_model_handle.h"
#include "game/garage/rooms/garage_so.h"
#include "game/garage/rooms/garage_system.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/shop/ads/rv_button_behavior.h"
#include "support/engine_test.h"

namespace qz {
namespace {

/// The shipped garage screen and rooms, for a player past every room's medals.
class Rooms : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Preferences::SetFloat("HighestAchievedMedals", 1000.f);
    Spawn("use: economy/currency_services");
  }
  // Kept out of SetUp because some tests must own a room or write preferences first. Anything
  // stored after this call misses the screen's start-up handling.
  void Open() {
    garage = Spawn("use: garage/garage_screen")->Get<GarageSystem>();
    RunFrames(2);
  }
  // Gives null when no cell carries the key, so callers that dereference the result must name a
  // room the screen lists.
  Ref<GarageCellUI> Cell(std::string_view key) const {
    for (const Ref<GarageCellUI>& cell : garage->Cells()) {
      if (cell->garageSO()->Key() == key) return cell;
    }
    return nullptr;
  }
  // False covers two cases: the system has no model for the room, or it has one whose object is
  // inactive. A false result therefore does not prove that a model was loaded.
  bool Shown(std::string_view key) const {
    const Ref<GarageModelHandle> model = garage->ModelOf(Cell(key)->garageSO());
    return model && model->object()->IsActive();
  }

  Ref<GarageSystem> garage;
};

TEST_F(Rooms, TheFirstRunOwnsAndShowsTheBay) {
  Open();
  ASSERT_EQ(garage->Cells().size(), 4u);
  EXPECT_TRUE(Cell("SunlitBay")->garageSO()->IsOwned());
  // The choice is stored per room under "Selected-" plus the room key. The chosen room holds 1,
  // and the tests below expect a room that loses the choice to have no key at all, not a 0.
  EXPECT_EQ(Preferences::GetInt("Selected-SunlitBay"), 1);
  EXPECT_TRUE(Shown("SunlitBay"));
  EXPECT_FALSE(Shown("NeonLoft"));
  EXPECT_FALSE(Shown("IceHangar"));
}

TEST_F(Rooms, TwoChosenRoomsKeepTheLastOwnedOne) {
  const Ref<GarageSO> loft = Content::Load<GarageSO>("garage/rooms/neon_loft");
  loft->Own();
  // Three rooms claim to be chosen, but opening must settle on one. The hangar is out because it
  // is not owned; of the bay and the loft, both owned, the loft wins, and the losing keys are
  // deleted.
  Preferences::SetInt("Selected-SunlitBay", 1);
  Preferences::SetInt("Selected-NeonLoft", 1);
  Preferences::SetInt("Selected-IceHangar", 1);  // not owned
  Open();
  EXPECT_TRUE(Shown("NeonLoft"));
  EXPECT_FALSE(Shown("SunlitBay"));
  EXPECT_FALSE(Preferences::HasKey("Selected-SunlitBay"));
  EXPECT_FALSE(Preferences::HasKey("Selected-IceHangar"));
}

TEST_F(Rooms, AnUnownedRoomShowsWhileOpenAndClosingBringsTheChosenOneBack) {
  Open();
  garage->OnShow();
  // A preview swaps the visible model without touching the stored choice. That untouched choice is
  // what closing the screen falls back on.
  Cell("IceHangar")->OnClickPreview();
  EXPECT_TRUE(Shown("IceHangar"));
  EXPECT_FALSE(Shown("SunlitBay"));
  EXPECT_EQ(Preferences::GetInt("Selected-SunlitBay"), 1);
  EXPECT_FALSE(Preferences::HasKey("Selected-IceHangar"));
  garage->OnClickCloseButton();
  EXPECT_TRUE(Shown("SunlitBay"));
  EXPECT_FALSE(Shown("IceHangar"));
}

TEST_F(Rooms, ABuyIsPaidOnceAndAShortBalanceChangesNothing) {
  Open();
  const Ref<GarageCellUI> ice = Cell("IceHangar");
  // The two balances pin the price: 199 is refused and left whole, while 200 is accepted and
  // leaves 0. A successful buy also records the claim and moves the choice from the bay to the
  // hangar.
  SetBalance(CurrencyType::Premium, 199.f);
  ice->OnBuy();
  EXPECT_FALSE(ice->garageSO()->IsOwned());
  EXPECT_EQ(CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Premium)->value(), 199.f);

  SetBalance(CurrencyType::Premium, 200.f);
  ice->OnBuy();
  EXPECT_TRUE(ice->garageSO()->IsOwned());
  EXPECT_TRUE(Wallet::IsClaimed(ice->garageSO()->ClaimKey()));
  EXPECT_EQ(CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Premium)->value(), 0.f);
  EXPECT_EQ(Preferences::GetInt("Selected-IceHangar"), 1);
  EXPECT_FALSE(Preferences::HasKey("Selected-SunlitBay"));
  EXPECT_TRUE(Shown("IceHangar"));
  // The balance is refilled well above the price, so an unchanged 500 shows that ownership stops
  // the payment, not a lack of money.
  SetBalance(CurrencyType::Premium, 500.f);
  ice->OnBuy();  // owned: nothing more is paid
  EXPECT_EQ(CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Premium)->value(), 500.f);
}

TEST_F(Rooms, TheDepotIsOwnedAtItsFourthVideoAndADamagedCountReadsZero) {
  // If -5 were counted as it stands, four videos would end at -1 and the room would stay locked.
  // Read as 0, the same four videos reach 4.
  Preferences::SetInt("Ads-DuneDepot", -5);
  Open();
  const Ref<GarageCellUI> depot = Cell("DuneDepot");
  const Ref<Text> label = depot->object()->FindDescendant("Video")->FindDescendant("Label")->Get<Text>();
  EXPECT_EQ(label->text(), "AD 0/4");
  std::vector<int> reported;
  // Collects the second event value, the running count of videos. Every granted reward must be
  // reported, not just the one that completes the room.
  GameEventHandler::AddActionEvent(MonetizationEventCode::BuyGarage, garage.get(),
                                   [&](int, int times) { reported.push_back(times); });
  const Ref<RVButtonBehavior> video = depot->object()->FindDescendant("Video")->Get<RVButtonBehavior>();
  // Stops one video short, to show that 3 of 4 changes the label but not the ownership.
  for (int i = 0; i < 3; ++i) video->GrantReward();
  EXPECT_EQ(label->text(), "AD 3/4");
  EXPECT_FALSE(depot->garageSO()->IsOwned());
  video->GrantReward();
  EXPECT_TRUE(depot->garageSO()->IsOwned());
  EXPECT_TRUE(Shown("DuneDepot"));
  EXPECT_EQ(reported, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(Rooms, TheTransformerShowcaseStartsHiddenAndShowsARoomWithoutABody) {
  int shown = 0, hidden = 0;
  const Ref<SceneObject> root = Spawn(R"(
components:
  - TransformersManager:
      _transformerHolder: ./Content/Holder
      _contentRoot: ./Content
      _modelRenderer: garage/transformer_robot
      _transformerChassisPreview: garage/transformer_preview/chassis
      _transformerRobotStatsSO: garage/transformer_preview/stats
      _selectInfoTransformerVariable: garage/transformer_preview/info
children: [{name: Content, children: [{name: Holder}]}])");
  const Ref<TransformersManager> preview = root->Get<TransformersManager>();
  // Both counters are attached after the spawn, so events raised while the manager starts up are
  // not counted.
  GameEventHandler::AddActionEvent(TransformerPreviewEvent::OnPreviewShowed, root.get(), [&] { ++shown; });
  GameEventHandler::AddActionEvent(TransformerPreviewEvent::OnPreviewHiden, root.get(), [&] { ++hidden; });
  EXPECT_FALSE(preview->IsShowing());
  const Ref<GarageSO> loft = Content::Load<GarageSO>("garage/rooms/neon_loft");
  // With null as the second argument the room model is still loaded, while PreviewTransformer
  // stays empty.
  preview->ShowTransformerPreview(loft, nullptr);
  EXPECT_TRUE(preview->IsShowing());
  ASSERT_TRUE(preview->LoadedGarageModel());
  EXPECT_FALSE(preview->PreviewTransformer());
  const Ref<GarageModelHandle> first = preview->LoadedGarageModel();
  preview->ShowTransformerPreview(loft, nullptr);
  EXPECT_EQ(preview->LoadedGarageModel(), first);  // the same room stays
  // Both events follow the calls, not changes of state: two shows of one room and two hides in a
  // row each count as 2.
  preview->HideTransformerPreview();
  preview->HideTransformerPreview();
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(hidden, 2);
  EXPECT_FALSE(preview->IsShowing());
}

}  // namespace
}  // namespace qz
