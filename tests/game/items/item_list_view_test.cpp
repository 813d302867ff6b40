/*
 * Spawns an item grid over a small family of hats and checks which events a click raises and which
 * item ends up in use. The fixture writes the name of each event into one string, so a test
 * compares both the events and their order. Clicks go through the cells, while the item in use is
 * read back from the family's manager.
 */
#include "game/items/list/item_list_view.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/items/item_manager_so.h"
#include "game/items/items_events.h"
#include "game/items/list/item_cell.h"
#include "support/engine_test.h"

namespace qz {
namespace {

// Blue extends red and so inherits its unlocked state, which leaves gold as the only locked item.
// Both families share the variable worn, which starts at blue.
constexpr std::string_view kFamily = R"(
assets:
  red: {is: ItemSO, m_guid: red, m_ItemModules: {UnlockableItemModule: {m_DefaultIsUnlocked: true}}}
  gold: {is: ItemSO, m_guid: gold, m_ItemModules: {UnlockableItemModule: {m_DefaultIsUnlocked: false}}}
  blue: {extends: ./red, m_guid: blue}
  worn: {is: PPrefItemSOVariable, m_Key: Worn, m_InitialValue: ./blue, m_ItemSOList: ./hats}
  hats: {is: ItemManagerSO, m_InitialValue: [./red, ./gold, ./blue], m_CurrentItemInUse: ./worn}
  caps: {is: ItemManagerSO, m_InitialValue: [./red], m_CurrentItemInUse: ./worn})";

class ItemList : public EngineTest {
 protected:
  void SetUp() override {
    WriteContent("data/hats.yaml", kFamily);
    EngineTest::SetUp();
    screen = Spawn("{canvas: 0, children: [{use: items/item_grid, with: {manager: hats/hats}}]}");
    // One frame runs before the view and its cells are looked up.
    RunFrames(1);
    view = screen->GetInChildren<ItemListView>();
    GameEventHandler::OnInvoke().Add(view.get(),
                                     [this](EnumValue code, const EventParams&) { raised += code.Name() + " "; });
    view->onItemUsed.Add(view.get(), [this](const UsedEventData&) { raised += "used "; });
    view->onItemPreviewed.Add(view.get(), [this](const PreviewedEventData&) { raised += "previewed "; });
    view->onDatasetChanged.Add(view.get(), [this] { raised += "dataset "; });
  }
  // Clears the record first, so that what follows shows this click alone.
  void Click(int index) {
    raised.clear();
    (*view)[index]->OnItemClicked();
  }
  Ref<ItemSO> Worn() { return view->itemManagerSO()->currentItemInUse(); }

  Ref<SceneObject> screen;
  Ref<ItemListView> view;
  std::string raised;
};

TEST_F(ItemList, OwnedItemsAreUsedLockedOnesOnlyPreviewed) {
  ASSERT_EQ(view->itemCells().size(), 3u);
  EXPECT_EQ(view->currentSelectedCell(), (*view)[2]) << "the item in use is selected at the start";
  EXPECT_TRUE((*view)[1]->object()->FindChild("Lock")->IsActiveSelf());
  EXPECT_FALSE((*view)[0]->object()->FindChild("Lock")->IsActiveSelf());

  Click(1);
  EXPECT_EQ(raised, "OnItemSelected previewed ");
  // Selecting the locked gold item moves the selection but leaves blue in use.
  EXPECT_EQ(Worn()->guid(), "blue");
  Click(1);
  EXPECT_EQ(raised, "") << "the selected cell again raises nothing";
  Click(0);
  EXPECT_EQ(raised, "OnItemSelected OnItemUsed used ");
  EXPECT_EQ(screen->FindDescendant("Cursor")->Parent(), (*view)[0]->object()) << "the cursor sits on the selection";
  EXPECT_EQ(view->lastOwnedSelectedCell(), (*view)[0]);
  // Goes back to previewing gold, so that closing the screen has something to undo. The record is
  // then cleared to leave only what the closing raises.
  Click(1);
  raised.clear();
  // The manager is held here because Worn() reads through the view, which goes away with the
  // screen.
  const Ref<ItemManagerSO> hats = view->itemManagerSO();
  DestroyNow(screen);
  EXPECT_EQ(raised, "OnItemSelected OnItemUsed used ") << "leaving a preview goes back to the last owned item";
  EXPECT_EQ(hats->currentItemInUse()->guid(), "red");
}

TEST_F(ItemList, AViewIsMadeOnceAndRemadeForAnotherFamily) {
  raised.clear();
  // The cells already exist, so asking again neither doubles the three cells nor raises an event.
  view->GenerateView(true);
  EXPECT_EQ(view->itemCells().size(), 3u);
  EXPECT_EQ(raised, "");
  EXPECT_EQ(view->FindIndexOf(Content::Load<ItemSO>("hats/gold")), 1);

  view->SetItemManagerSO(Content::Load<ItemManagerSO>("hats/caps"));
  // One change of family raises the dataset event twice, and a listener has to cope with both.
  EXPECT_EQ(raised, "dataset dataset ");
  EXPECT_EQ(view->itemCells().size(), 1u);
  // Gold belongs to hats but not to caps, and an item outside the shown family gives -1.
  EXPECT_EQ(view->FindIndexOf(Content::Load<ItemSO>("hats/gold")), -1);
  ASSERT_TRUE(screen->FindDescendant("Cursor")) << "the cursor outlives the old cells";
  // Red is the only cell left while blue is in use, so no cell holds the cursor and it waits under
  // the view itself.
  EXPECT_EQ(screen->FindDescendant("Cursor")->Parent(), view->object());
}

}  // namespace
}  // namespace qz
