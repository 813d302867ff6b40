#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/materials/material.h"
#include "engine/render/mesh.h"
#include "engine/render/screen.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_material.h"
#include "engine/ui/ui_group.h"
#include "game/analytics/analytics_events.h"
#include "game/economy/currency_manager.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/messages/notice_fade_text.h"
#include "game/garage/build_screen/character_info_ui.h"
#include "game/garage/cards/gear_button.h"
#include "game/garage/cards/gear_card_widgets.h"
#include "game/garage/garage_events.h"
#include "game/garage/gear_list/current_gear_holder.h"
#include "game/garage/gear_list/gear_list_selection.h"
#include "game/garage/gear_saver.h"
#include "game/garage/info_popup/gear_action_buttons.h"
#include "game/garage/info_popup/gear_info_popup.h"
#include "game/garage/preview/gear_slot_number_ui.h"
#include "game/garage/preview/robot_preview_spawner.h"
#include "game/garage/skins/color_picker.h"
#include "game/garage/skins/skin_list_view.h"
#include "game/garage/tabs/gear_tab_button.h"
#include "game/garage/tabs/gear_tab_selection.h"
#include "game/home/dock/docker_tab.h"
#include "game/home/home_events.h"
#include "game/items/item_variables.h"
#include "game/items/items_events.h"
#include "game/items/modules/unlockable_item_module.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/skins/skin_modules.h"
#include "game/items/skins/skin_so.h"
#include "game/shop/shop_events.h"
#include "game/tutorial/main_screen/handle_ftue_character_ui.h"
#include "game/tutorial/shooter/bc_ftue_so.h"
#include "game/tutorial/tutorial_events.h"
#include "support/engine_test.h"

namespace qz {
namespace {

// The shipped build screen over the shipped loadout: the starter body with two upper slots, nothing fitted.
class BuildScreen : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    lessons = Content::Load<BCFTUESO>("tutorial/bc_ftue");
    SetLessons();
    Spawn("use: economy/currency_services");
    Spawn("components: [AddressableAssetManager]");
    Spawn("use: parts/gear_saver");
    Spawn("use: garage/robot_preview");
    root = Spawn(R"(
      canvas: 0
      rect: fill
      children:
        - {use: garage/build_screen}
        - {name: Popups, rect: fill, children: [{use: garage/gear_info_popup}, {use: garage/weapon_warning_popup}]}
        - name: Pool
          components: [{GearButtonPool: {m_DefaultCapacity: 0, m_GearButtonPrefab: garage/gear_card, m_Container: .}}])");
    GameEventHandler::OnInvoke().Add(
        root.get(), [this](EnumValue code, const EventParams& params) { raised.emplace_back(code, params); });
    RunFrames();
    Open();
  }

  /// Past the shooter mode's lessons, which would hold the screen on the upper guns.
  virtual void SetLessons() {
    for (const auto& flag :
         {lessons->FTUEOpenBuildUI, lessons->FTUEOpenInfoPopup, lessons->FTUEStart2ndMatch, lessons->FTUENewWeapon}) {
      flag->SetValue(true);
    }
  }

  void Open() {
    root->FindDescendant("BuildScreen")->Get<DockerTab>()->ShowImmediately();
    GameEventHandler::Invoke(MainSceneEventCode::OnClickButtonCharacter);
    RunFrames(20);
  }
  static Ref<QZPartSO> Part(const std::string& name) { return Content::Load<QZPartSO>("parts/" + name); }
  /// The paint of the hull of the robot on the stand.
  std::string PreviewPaint() const {
    const auto preview = RobotPreviewSpawner::Instance();
    const auto hull = preview ? preview->object()->FindDescendant("Hull") : nullptr;
    const auto paint = hull ? hull->Get<Mesh>()->SharedMaterial(0) : nullptr;
    return paint ? paint->name() : "";
  }
  /// The first object of that name, or of that path below it, at any depth.
  Ref<SceneObject> Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const auto first = root->FindDescendant(path.substr(0, slash));
    return first && slash != std::string_view::npos ? first->FindChild(path.substr(slash + 1)) : first;
  }
  Ref<GearButton> Card(std::string_view part) const {
    const auto found = Find("Card_" + std::string(part));
    return found ? found->Get<GearButton>() : nullptr;
  }
  void Tab(std::string_view name) {
    Find(name)->Get<Button>()->onClick.Raise();
    RunFrames(20);
  }
  /// A frame later, as a finger would: the buttons it reveals start then.
  void Tap(const Ref<GearButton>& card) {
    card->GetButton()->onClick.Raise();
    RunFrames();
  }
  void Press(const Ref<GearButton>& card, std::string_view button) {
    card->object()->FindChild(button)->Get<Button>()->onClick.Raise();
  }
  Ref<QZPartSO> Slot(QZPartSlot slot) const { return GearSaver::Instance()->GetCurrentPartSO(slot); }
  int Count(EnumValue code) const {
    return static_cast<int>(std::ranges::count_if(raised, [&](const auto& r) { return r.first == code; }));
  }
  std::vector<std::string> Names(std::string_view group) const {
    std::vector<std::string> names;
    const auto parent = Find(group);
    for (int i = 0; i < parent->ChildCount(); ++i)
      if (parent->Child(i)->IsActiveSelf()) names.push_back(parent->Child(i)->name());
    return names;
  }

  Ref<BCFTUESO> lessons;
  Ref<SceneObject> root;
  std::vector<std::pair<EnumValue, EventParams>> raised;
};

// The shooter mode's lesson of the first upgrade: the build screen was opened for it, the info popup not yet.
class UpgradeLesson : public BuildScreen {
  void SetLessons() override { lessons->FTUEOpenBuildUI->SetValue(true); }
};

TEST_F(UpgradeLesson, TheLessonGunIsToppedUpUpgradedOnceAndThePopupClosesOnTheSecondMatch) {
  const auto pea = Part("guns/pea_shooter");
  const auto coins = CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Standard);
  coins->SetValue(0);
  pea->UpdateNumOfCards(1, false);
  // The screen holds itself on the upper guns, and the lesson's card asks for the blocker.
  EXPECT_EQ(Find("Tabs")->Get<GearTabSelection>()->SelectedGearTabButton()->PartType(), QZPartType::Upper);
  EXPECT_GE(Count(BCFTUEBlockAction::Block), 1);
  Tap(Card("pea_shooter"));
  EXPECT_EQ(pea->GetNumOfCards(), 2) << "raised to two, never lowered";
  EXPECT_FLOAT_EQ(coins->value(), 200.f);
  Card("pea_shooter")->OnInfoClicked();
  RunFrames(30);
  EXPECT_EQ(Count(BCLogFTUEEventCode::StartClickUpgrade), 1);
  EXPECT_FALSE(Find("GearInfoPopup/Panel/Close")->Get<Button>()->interactable());
  Find("Actions/Upgrade/Button")->Get<Button>()->onClick.Raise();
  EXPECT_EQ(pea->GetCurrentUpgradeLevel(), 2);
  EXPECT_TRUE(lessons->FTUEOpenInfoPopup->value());
  EXPECT_FALSE(GearInfoPopup::Instance()->isShowing);
  EXPECT_EQ(Count(BCLogFTUEEventCode::Start2ndMatch), 1);
  // Nothing of the card's menu is left open behind the closed popup.
  RunFrames(30);
  EXPECT_FALSE(Card("pea_shooter")->IsSelected());
  for (const std::string_view button : {"Buttons/Equip", "Buttons/Equip2", "Main/Title/Info"}) {
    EXPECT_FALSE(Card("pea_shooter")->object()->FindChild(button)->IsActive()) << button;
  }
}

TEST_F(UpgradeLesson, CardsWonBeforeTheLessonAreKept) {
  const auto pea = Part("guns/pea_shooter");
  pea->UpdateNumOfCards(7, false);
  CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Standard)->SetValue(0);
  Tap(Card("pea_shooter"));
  EXPECT_EQ(pea->GetNumOfCards(), 7);
}

// The new-weapon lesson: the second match was started, the weapon is not fitted yet.
class NewWeaponLesson : public BuildScreen {
  void SetLessons() override {
    for (const auto& flag : {lessons->FTUEOpenBuildUI, lessons->FTUEOpenInfoPopup, lessons->FTUEStart2ndMatch})
      flag->SetValue(true);
  }
};

TEST_F(NewWeaponLesson, TheLockedWeaponOpensForItsCardAndItsFirstEquipEndsTheLesson) {
  const auto gun = Part("guns/scattergun");
  EXPECT_TRUE(gun->IsUnlocked()) << "opened when its card asked for the blocker";
  const auto card = Card("scattergun");
  Tap(card);
  ASSERT_TRUE(card->IsSelected());
  EXPECT_FALSE(card->InfoButton()->interactable());
  Press(card, "Buttons/Equip");
  EXPECT_EQ(Slot(QZPartSlot::Upper_1), gun);
  EXPECT_TRUE(lessons->FTUENewWeapon->value());
  EXPECT_EQ(Count(BCLogFTUEEventCode::EndNewWeapon_Equip), 1);
  EXPECT_TRUE(card->InfoButton()->interactable());
}

// The build screen's own equip lessons, which come done in this game (the shooter mode's lessons lead instead), played
// from their flags: the first equip and upgrade, with the front weapons as the lesson's family.
class FirstEquipLesson : public BuildScreen {
  void SetLessons() override {
    BuildScreen::SetLessons();
    for (const char* flag : {"garage/tutorial/equip", "home/play_modes/ftue_upgrade"})
      Content::Load<PPrefBoolVariable>(flag)->SetValue(false);
  }
};

TEST_F(FirstEquipLesson, OnlyTheLessonPartsCardAndFamilyAnswer) {
  EXPECT_EQ(HandleFTUECharacterUI::partType_Equip_1(), QZPartType::Front);
  EXPECT_EQ(HandleFTUECharacterUI::partEquip1_FTUE(), Part("guns/blowtorch"));
  EXPECT_FALSE(Find("SubTabs/Upper")->Get<Button>()->interactable());
  Tab("SubTabs/Front");
  RunFrames(10);
  const auto list = Find("Cards")->Get<GearListSelection>();
  ASSERT_GT(list->GearButtons().size(), 1u);
  for (const Ref<GearButton>& card : list->GearButtons())
    EXPECT_EQ(card->GetButton()->interactable(), card->PartSO() == Part("guns/blowtorch")) << card->object()->name();
  // A card of another family, reached all the same, is not taken.
  Tab("SubTabs/Upper");
  if (const auto pea = Card("pea_shooter")) {
    Tap(pea);
    EXPECT_FALSE(pea->IsSelected());
  }
}

// The second equip: the build tab's lesson has begun, the second equip is not done.
class SecondEquipLesson : public BuildScreen {
  void SetLessons() override {
    BuildScreen::SetLessons();
    Content::Load<PPrefBoolVariable>("garage/tutorial/equip_upper")->SetValue(false);
  }
};

TEST_F(SecondEquipLesson, LiftsTheFamilysTabThenItsFirstOwnedCardUntilItIsEquipped) {
  std::vector<std::string> lifts;
  for (const auto& [code, params] : raised) {
    if (code != EnumValue(FTUEEventCode::OnWaitEquipUpperFTUE) && code != EnumValue(FTUEEventCode::OnEquipUpperFTUE))
      continue;
    const auto lifted = params.Find<SceneObject>(0);
    lifts.push_back(std::string(code.Name()) + ":" + (lifted ? lifted->name() : "-"));
  }
  const auto list = Find("Cards")->Get<GearListSelection>();
  ASSERT_FALSE(list->UnlockearButtons().empty());
  const Ref<GearButton> card = list->UnlockearButtons().front();
  EXPECT_EQ(lifts, (std::vector<std::string>{"OnWaitEquipUpperFTUE:Upper", "OnWaitEquipUpperFTUE:-",
                                             "OnEquipUpperFTUE:" + card->object()->name()}));
  EXPECT_EQ(Count(LogFTUEEventCode::StartEquip_2), 1);
  EXPECT_TRUE(card->object()->FindChild("Main/Hand")->IsActiveSelf());
  EXPECT_FALSE(card->InfoButton()->interactable()) << "no upgrade before the equip";
  Tap(card);
  Press(card, "Buttons/Equip");
  RunFrames(3);
  EXPECT_TRUE(Content::Load<PPrefBoolVariable>("garage/tutorial/equip_upper")->value());
  EXPECT_EQ(Count(FTUEEventCode::OnEquipUpperFTUECompleted), 1);
  EXPECT_EQ(Count(LogFTUEEventCode::EndEquip_2), 1);
  EXPECT_TRUE(card->InfoButton()->interactable());
}

TEST_F(BuildScreen, OpensOnTheBodiesOwnedFirstAndShowsNoFrontTab) {
  EXPECT_EQ(Names("Cards/Owned"), (std::vector<std::string>{"Card_scrappy"}));
  EXPECT_EQ(Names("Cards/Locked").front(), "Card_pip");
  const auto header = Find("LockedHeader(Clone)");
  ASSERT_TRUE(header && header->IsActiveSelf());
  EXPECT_EQ(header->SiblingIndex() + 1, Find("Cards/Locked")->SiblingIndex());
  EXPECT_FALSE(Find("SubTabs/Front")->IsActiveSelf());
  EXPECT_TRUE(Find("SubTabs/Upper")->IsActiveSelf());
  EXPECT_TRUE(Find("Pill")->IsActiveSelf()) << "the robot carries no weapon";
  // Only the owned parts answer a tap.
  Tap(Card("pip"));
  EXPECT_FALSE(Card("pip")->IsSelected());
  // Built again for another family, the header stays just above the locked parts, and the robot numbers the
  // mounts of that family.
  Tab("SubTabs/Upper");
  EXPECT_EQ(header->SiblingIndex() + 1, Find("Cards/Locked")->SiblingIndex());
  EXPECT_EQ(RobotPreviewSpawner::Instance()->Markers().size(), 2u);
  // The numbers show over the robot on the build screen only, not on the main screen's robot.
  Spawn("{tag: MainCamera, position: [0, 3, -10], components: [Camera]}");
  const auto badges = [&] {
    int shown = 0;
    const auto markers =
        RobotPreviewSpawner::Instance()->object()->GetAllInChildren<GearSlotNumberUI>(Inactive::Include);
    for (const Ref<GearSlotNumberUI>& marker : markers) {
      shown += marker->ObjectNumberSlot()->object()->IsActive();
    }
    return shown;
  };
  RunFrames(5);
  EXPECT_EQ(badges(), 2);
  GameEventHandler::Invoke(MainSceneEventCode::OnClickOnAnyButton);
  GameEventHandler::Invoke(MainSceneEventCode::OnClickButtonMain);
  RunFrames(5);
  EXPECT_EQ(badges(), 0);
  GameEventHandler::Invoke(MainSceneEventCode::OnClickOnAnyButton);
  GameEventHandler::Invoke(MainSceneEventCode::OnClickButtonCharacter);
  Tab("SubTabs/Upper");
  EXPECT_EQ(badges(), 2);
}

// A row of the sheet holds as many cards as its width takes: three on a phone, four on a tablet's wider layout.
TEST_F(BuildScreen, ARowHoldsAsManyCardsAsTheSheetsWidthTakes) {
  const auto firstRow = [&] {
    const auto locked = Find("Cards/Locked");
    int count = 0;
    float top = 0.f;
    for (int i = 0; i < locked->ChildCount(); ++i) {
      if (!locked->Child(i)->IsActiveSelf()) continue;
      const float y = locked->Child(i)->Get<UiRect>()->anchoredPosition().y;
      if (count > 0 && std::abs(y - top) > 1.f) break;
      top = y;
      ++count;
    }
    return count;
  };
  ASSERT_GE(Names("Cards/Locked").size(), 5u);
  for (const auto& [width, height, cards] :
       {std::tuple(540, 960, 3), std::tuple(768, 1024, 4), std::tuple(1080, 2400, 3)}) {
    Screen::SetSize(width, height);
    RunFrames(2);
    EXPECT_EQ(firstRow(), cards) << width << "x" << height;
  }
}

TEST_F(BuildScreen, TheReadyBuiltRobotsTabShowsOnceThePlayerOwnsOne) {
  EXPECT_FALSE(Find("SubTabs/Special")->IsActiveSelf()) << "a beginner owns no ready-built robot";
  EXPECT_TRUE(Find("SubTabs/Wheels")->IsActiveSelf());
  Content::Load<QZPartSO>("parts/bosses/rust_king")->GetModule<UnlockableItemModule>()->SetIsUnlocked(true);
  GameEventHandler::Invoke(MainSceneEventCode::OnClickButtonMain);
  Open();
  EXPECT_TRUE(Find("SubTabs/Special")->IsActiveSelf());
  Tab("SubTabs/Special");
  EXPECT_EQ(Names("Cards/Owned").front(), "Card_rust_king");
}

TEST_F(BuildScreen, EquipButtonsFitMoveExchangeAndTakeOutGuns) {
  Tab("SubTabs/Upper");
  const auto pea = Card("pea_shooter"), rattler = Card("rattler");
  Tap(pea);
  Press(pea, "Buttons/Equip");
  EXPECT_EQ(Slot(QZPartSlot::Upper_1), Part("guns/pea_shooter"));
  EXPECT_FALSE(Find("Pill")->IsActiveSelf());
  // The second slot's button moves it across.
  Press(pea, "Buttons/Equip2");
  EXPECT_FALSE(Slot(QZPartSlot::Upper_1));
  EXPECT_EQ(Slot(QZPartSlot::Upper_2), Part("guns/pea_shooter"));
  // A part pressed into the slot of another takes its place, and the other takes its own.
  Tap(rattler);
  Press(rattler, "Buttons/Equip");
  Press(rattler, "Buttons/Equip2");
  EXPECT_EQ(Slot(QZPartSlot::Upper_1), Part("guns/pea_shooter"));
  EXPECT_EQ(Slot(QZPartSlot::Upper_2), Part("guns/rattler"));
  // The button of its own slot takes it out; the last weapon out brings the warning back.
  Press(rattler, "Buttons/Equip2");
  EXPECT_FALSE(Slot(QZPartSlot::Upper_2));
  EXPECT_FALSE(Part("guns/rattler")->IsEquipped);
  Tap(pea);
  Press(pea, "Buttons/Equip");
  EXPECT_FALSE(Slot(QZPartSlot::Upper_1));
  EXPECT_TRUE(Find("Pill")->IsActiveSelf());
}

TEST_F(BuildScreen, ASelectedCardsInfoButtonSitsBesideItsNameWhichStaysReadable) {
  const auto check = [&](std::string_view tab) {
    Tab(tab);
    const auto cards = Find("Cards/Owned")->GetAllInChildren<GearButton>();
    ASSERT_FALSE(cards.empty());
    for (const Ref<GearButton>& card : cards) {
      SCOPED_TRACE(card->object()->name());
      Tap(card);
      RunFrames(20);
      const auto name = card->object()->FindChild("Main/Title/Name");
      const auto info = card->object()->FindChild("Main/Title/Info");
      ASSERT_TRUE(info->IsActive());
      const Rect named = name->Get<UiRect>()->ScreenBounds(), button = info->Get<UiRect>()->ScreenBounds();
      EXPECT_LE(named.Max().x, button.Min().x);
      // The longest name of any part, shrunk into the room beside the button, still reads.
      const Ref<Text> text = name->Get<Text>();
      text->SetText("Swing Spinner");
      EXPECT_GE(text->ShownSize(), 30.f);
    }
  };
  check("SubTabs/Body");
  check("SubTabs/Upper");
}

TEST_F(BuildScreen, AnEquipOverThePowerOfTheBodyChangesNothing) {
  for (const char* gun : {"guns/thumper", "guns/longshot"}) Part(gun)->TryUnlockIgnoreRequirement(false, false);
  Tab("SubTabs/Upper");
  const auto pea = Card("pea_shooter");
  Tap(pea);
  Press(pea, "Buttons/Equip");
  // 3 + 6 is over the body's 8.
  const auto longshot = Card("longshot");
  Tap(longshot);
  Press(longshot, "Buttons/Equip2");
  EXPECT_FALSE(Slot(QZPartSlot::Upper_2));
  EXPECT_EQ(Count(CharacterUIEventCode::OnEquipNotEnoughPower), 1);
  EXPECT_FALSE(longshot->IsSelected());
  // 3 + 5 is just enough.
  const auto thumper = Card("thumper");
  Tap(thumper);
  Press(thumper, "Buttons/Equip2");
  EXPECT_EQ(Slot(QZPartSlot::Upper_2), Part("guns/thumper"));
  EXPECT_EQ(Count(CharacterUIEventCode::OnEquipNotEnoughPower), 1);
}

TEST_F(BuildScreen, TheInfoPopupUpgradesWithCardsAndCoinsAndAsksForTheMissingCoins) {
  const auto coins = CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Standard);
  const auto pea = Part("guns/pea_shooter");
  pea->UpdateNumOfCards(5, false);
  coins->SetValue(50);
  Tab("SubTabs/Upper");
  Tap(Card("pea_shooter"));
  Card("pea_shooter")->OnInfoClicked();
  RunFrames(30);
  const auto popup = GearInfoPopup::Instance();
  ASSERT_TRUE(popup->isShowing);
  EXPECT_EQ(popup->PartSO(), pea);
  const auto upgrade = Find("Actions/Upgrade/Button")->Get<Button>();
  // Short of coins: the offer of gems for the 30 missing, and nothing spent.
  upgrade->onClick.Raise();
  ASSERT_EQ(Count(CurrencyExchangePopupEventCode::OnShowExchangeCurrencyPopupUI), 1);
  const auto& ask = std::ranges::find_if(raised, [](const auto& r) {
                      return r.first == CurrencyExchangePopupEventCode::OnShowExchangeCurrencyPopupUI;
                    })->second;
  EXPECT_FLOAT_EQ(ask.GetNumber(0), 30.f);
  EXPECT_EQ(pea->GetCurrentUpgradeLevel(), 1);
  EXPECT_EQ(pea->GetNumOfCards(), 5);
  // The exchange went through: the upgrade follows.
  coins->AcquireWithoutLogEvent(30);
  ask.Get<std::function<void(bool)>>(1)(true);
  EXPECT_EQ(pea->GetCurrentUpgradeLevel(), 2);
  EXPECT_EQ(pea->GetNumOfCards(), 3);
  EXPECT_FLOAT_EQ(coins->value(), 0.f);
  EXPECT_EQ(Count(LogFirebaseEventCode::ItemUpgrade), 1);
  // Short of cards: no upgrade button, only where cards come from.
  EXPECT_FALSE(Find("Actions/Upgrade/Button")->IsActiveSelf());
  EXPECT_TRUE(Find("Actions/Upgrade/MoreCards")->IsActiveSelf());
}

TEST_F(BuildScreen, ASkinBoughtWithGemsDressesTheBodyAndAShortPurseBuysNothing) {
  const Ref<SceneObject> notices = Spawn("{canvas: 5, rect: fill, children: [{use: messages/toast}]}");
  const auto gems = CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Premium);
  gems->SetValue(100);
  Tap(Card("scrappy"));
  Card("scrappy")->OnInfoClicked();
  RunFrames(30);
  const auto skins = Find("Skins/Row")->Get<SkinListView>();
  EXPECT_EQ(skins->GetItemCells().size(), 3u);
  EXPECT_EQ(skins->FillerCount(), 1);
  const auto livery = Find("Scrappy Livery")->Get<SkinCell>();
  const auto buy = Find("Scrappy Livery/Drawer/Group/Buy")->Get<Button>();
  const auto greyed = [&] {
    const auto material = buy->object()->FindChild("Face")->Get<Image>()->material();
    return material && material->name() == "grey";
  };
  EXPECT_TRUE(greyed()) << "120 gems with 100";
  buy->onClick.Raise();
  EXPECT_FALSE(livery->Skin()->IsUnlocked());
  RunFrames();
  // On the popup's own canvas: the notices' canvas lies below the popups, where the notice would stand hidden.
  const auto canvas = livery->object()->GetInParents<Canvas>();
  ASSERT_TRUE(canvas);
  const auto said = canvas->object()->GetAllInChildren<Text>();
  EXPECT_TRUE(std::ranges::any_of(said, [](const Ref<Text>& text) {
    return text->text() == "Not enough gems: 20 more needed";
  })) << "the press says what is missing, over the popup";
  EXPECT_TRUE(notices->GetAllInChildren<NoticeFadeText>().empty());
  EXPECT_FLOAT_EQ(gems->value(), 100.f);
  gems->AcquireWithoutLogEvent(50);
  EXPECT_FALSE(greyed()) << "no longer grey";
  buy->onClick.Raise();
  EXPECT_TRUE(livery->Skin()->IsUnlocked());
  EXPECT_FLOAT_EQ(gems->value(), 30.f);
  EXPECT_EQ(Part("chassis/scrappy")->GetModule<SkinItemModule>()->currentSkin(), livery->Skin());
}

// A locked transforming body is sold with the ultimate pack: its card asks that offer to show, which first tells a
// player short of its medals how many it needs; any other locked card asks nothing.
// No cell of the skin row is an empty frame: a skin shows its picture, and a cell that fills the row up shows a skin
// still to come. A frame is empty when nearly all of its inside is one colour.
TEST_F(BuildScreen, EveryCellOfTheSkinRowShowsSomethingInsideItsFrame) {
  Tap(Card("scrappy"));
  Card("scrappy")->OnInfoClicked();
  RunFrames(30);
  Find("Skins/Lock")->SetActive(false);  // As once the medals open the skins.
  RunFrames();
  const auto row = Find("Skins/Row")->Get<SkinListView>();
  ASSERT_EQ(row->FillerCount(), 1) << "three skins fill a row of four";
  const Bitmap picture = CaptureScreen();
  const auto cells = Find("Skins/Row/Cells");
  int framed = 0;
  for (int i = 0; i < cells->ChildCount(); ++i) {
    const auto cell = cells->Child(i);
    if (!cell->IsActive()) continue;
    const auto frame = cell->FindChild("Frame");
    ASSERT_TRUE(frame) << cell->name();
    ++framed;
    // Inside the outline and the rounded corners, in the picture's rows from the top.
    const Rect box = frame->Get<UiRect>()->ScreenBounds();
    const int left = CeilToInt(box.x + box.width * 0.15f), right = FloorToInt(box.x + box.width * 0.85f);
    const int low = CeilToInt(box.y + box.height * 0.15f), high = FloorToInt(box.y + box.height * 0.85f);
    ASSERT_LT(left, right);
    ASSERT_LT(low, high);
    const Color fill = picture.Pixel((left + right) / 2, low);
    int differing = 0, all = 0;
    for (int y = low; y < high; ++y) {
      for (int x = left; x < right; ++x, ++all) {
        if (Distance(Vec3(picture.Pixel(x, y).ToVec4()), Vec3(fill.ToVec4())) > 0.1f) ++differing;
      }
    }
    EXPECT_GT(differing, all / 50) << cell->name() << " shows an empty frame";
  }
  EXPECT_EQ(framed, 4);
}

TEST_F(BuildScreen, TheBodyInUseShowsItsButtonGreyAndSolidOverTheCardsFoot) {
  const auto scrappy = Card("scrappy");
  Tap(scrappy);
  RunFrames(20);
  const auto equip = scrappy->object()->FindChild("Buttons/Equip");
  ASSERT_TRUE(equip->IsActive());
  EXPECT_EQ(equip->FindChild("Face/Label")->Get<Text>()->text(), "EQUIPPED");
  EXPECT_FALSE(equip->Get<Button>()->interactable());
  // Inside the button's rounded corners, in the picture's rows from the top: the card's foot under it (its bar and
  // card count) must not show through.
  const Rect box = equip->FindChild("Face")->Get<UiRect>()->ScreenBounds();
  const int left = CeilToInt(box.x + 30), right = FloorToInt(box.Max().x - 30);
  const int low = CeilToInt(box.y + 12), high = FloorToInt(box.Max().y - 12);
  ASSERT_LT(left, right);
  ASSERT_LT(low, high);
  const Bitmap over = CaptureScreen();
  scrappy->object()->FindChild("Main/Footer")->SetActive(false);
  RunFrames();
  const Bitmap bare = CaptureScreen();
  int showing = 0;
  for (int y = low; y < high; ++y) {
    for (int x = left; x < right; ++x) {
      if (Distance(Vec3(over.Pixel(x, y).ToVec4()), Vec3(bare.Pixel(x, y).ToVec4())) > 0.02f) ++showing;
    }
  }
  EXPECT_EQ(showing, 0) << "pixels of the foot show through the button";
  // Grey, not green: a face pixel beside the label.
  const Vec4 face = over.Pixel(left + 4, (low + high) / 2).ToVec4();
  EXPECT_LT(std::max({face.r, face.g, face.b}) - std::min({face.r, face.g, face.b}), 0.08f);
}

TEST_F(BuildScreen, ALockedTransformingBodyAsksForTheUltimatePack) {
  const Ref<SceneObject> notices =
      Spawn("{canvas: 5, rect: fill, children: [{use: messages/toast}, {use: shop/ultimate_pack_popup}]}");
  RunFrames();
  const auto said = [&] {
    const auto texts = notices->GetAllInChildren<Text>();
    return std::ranges::any_of(texts, [](const Ref<Text>& text) { return text->text().starts_with("Reach "); });
  };
  Tap(Card("pip"));
  EXPECT_FALSE(said()) << "a locked body that does not transform";
  const auto pip = Part("chassis/pip");
  pip->isTransformBot = true;
  Tap(Card("pip"));
  pip->isTransformBot = false;
  EXPECT_TRUE(said());
}

TEST_F(BuildScreen, ALockedSkinIsOnlyTriedAndClosingPutsBackTheLastOwned) {
  Tap(Card("scrappy"));
  Card("scrappy")->OnInfoClicked();
  RunFrames(30);
  const auto module = Part("chassis/scrappy")->GetModule<SkinItemModule>();
  const auto owned = module->currentSkin();
  Find("Scrappy Gold/Frame")->Get<Button>()->onClick.Raise();
  EXPECT_EQ(Count(PartManagementEventCode::OnSkinPreviewed), 1);
  EXPECT_EQ(module->currentSkin(), owned);
  RunFrames(5);
  EXPECT_EQ(PreviewPaint(), "onyx") << "the robot on the stand tries it on";
  Find("GearInfoPopup/Panel/Close")->Get<Button>()->onClick.Raise();
  EXPECT_FALSE(GearInfoPopup::Instance()->isShowing);
  EXPECT_EQ(Find("Skins/Row")->Get<SkinListView>()->currentSelectedCell()->item(), owned);
  RunFrames(5);
  EXPECT_EQ(PreviewPaint(), "sunflower") << "and takes it off with the popup";
}

// An owned skin chosen in the popup is on the robot of the stand, which the main screen shows too, as it closes.
TEST_F(BuildScreen, AnOwnedSkinChosenDressesTheRobotOnTheStandAtOnce) {
  const auto module = Part("chassis/scrappy")->GetModule<SkinItemModule>();
  const auto livery = module->skins()[1];
  livery->GetModule<UnlockableItemModule>()->SetIsUnlocked(true);
  Tap(Card("scrappy"));
  Card("scrappy")->OnInfoClicked();
  RunFrames(30);
  Find("Scrappy Livery/Frame")->Get<Button>()->onClick.Raise();
  EXPECT_EQ(module->currentSkin(), livery);
  Find("GearInfoPopup/Panel/Close")->Get<Button>()->onClick.Raise();
  RunFrames(5);
  EXPECT_EQ(PreviewPaint(), "chequered");
}

// A tap on a turn arrow turns the robot a step; a hold turns it for as long as it is held.
TEST_F(BuildScreen, ATapOnATurnArrowTurnsTheRobotAStepAndAHoldForAsLongAsItLasts) {
  const auto arrows = Find("TurnArrows")->Get<ArrowRotateCharacterUI>();
  arrows->RotateLeft();
  RunFrames(1);
  arrows->StopRotate();  // a tap: pressed and lifted within a frame
  EXPECT_EQ(Count(ArrowRotate::Left), 1);
  EXPECT_EQ(Count(ArrowRotate::Stop), 0) << "the step goes on after the finger lifts";
  RunSeconds(0.3f);
  EXPECT_EQ(Count(ArrowRotate::Stop), 1);

  arrows->RotateRight();
  RunSeconds(1.f);
  arrows->StopRotate();
  EXPECT_EQ(Count(ArrowRotate::Stop), 2) << "a hold stops as it is lifted";
  RunSeconds(0.5f);
  EXPECT_EQ(Count(ArrowRotate::Stop), 2);
}

TEST_F(BuildScreen, TabsReportEveryChangeAndAReloadTabIsUsedOnce) {
  const auto tabs = Find("Tabs")->Get<GearTabSelection>();
  raised.clear();
  Tab("SubTabs/Wheels");
  EXPECT_EQ(Count(CharacterUIEventCode::OnTabButtonChange), 1);
  EXPECT_EQ(Count(CharacterUIEventCode::OnIndexTab), 0) << "a sub-tab keeps the assemble tab";
  EXPECT_EQ(Names("Cards/Owned").front(), "Card_street");
  Tab("SubTabs/Wheels");
  EXPECT_EQ(Count(CharacterUIEventCode::OnTabButtonChange), 1);
  // Leaving resets to the bodies; a reload tab set before the next entry opens it, once.
  GameEventHandler::Invoke(MainSceneEventCode::OnClickButtonMain);
  EXPECT_EQ(tabs->SelectedGearTabButton()->PartType(), QZPartType::Body);
  tabs->SetDefaultReloadButton(QZPartSlot::Upper_1);
  Open();
  EXPECT_EQ(tabs->SelectedGearTabButton()->PartType(), QZPartType::Upper);
  EXPECT_FALSE(tabs->GetDefaultReloadTabButton());
  GameEventHandler::Invoke(MainSceneEventCode::OnClickButtonMain);
  Open();
  EXPECT_EQ(tabs->SelectedGearTabButton()->PartType(), QZPartType::Body);
}

TEST_F(BuildScreen, LeavingWithAnUnarmedRobotAsksToGoBackToTheGuns) {
  const auto popup = Find("WeaponWarningPopup")->Get<UiGroup>();
  GameEventHandler::Invoke(MainSceneEventCode::OnClickButtonMain);
  RunFrames(30);
  EXPECT_GT(popup->alpha(), 0.9f);
  raised.clear();
  Find("WeaponWarningPopup/Panel/Body/Build")->Get<Button>()->onClick.Raise();
  ASSERT_EQ(Count(MainSceneEventCode::OnManuallyClickButton), 1);
  EXPECT_EQ(Find("Tabs")->Get<GearTabSelection>()->GetDefaultReloadTabButton()->PartSlot(), QZPartSlot::Upper_1);
  // Armed, the robot leaves without a word.
  Open();
  Tab("SubTabs/Upper");
  Tap(Card("pea_shooter"));
  Press(Card("pea_shooter"), "Buttons/Equip");
  RunFrames(30);
  GameEventHandler::Invoke(MainSceneEventCode::OnClickButtonMain);
  RunFrames(30);
  EXPECT_LT(popup->alpha(), 0.1f);
}

TEST_F(BuildScreen, TheSwapButtonExchangesTheTwoSlotsOrMovesThePartAcross) {
  const auto saver = GearSaver::Instance();
  const auto holder = Find("Cards")->Get<CurrentGearHolder>();
  const auto swap = Spawn("components: [SwapGearButton]")->Get<SwapGearButton>();
  RunFrames();
  const auto pea = Part("guns/pea_shooter"), rattler = Part("guns/rattler");
  saver->EquipGear(pea, QZPartSlot::Upper_1);
  saver->EquipGear(rattler, QZPartSlot::Upper_2);
  holder->currentSO = pea;
  holder->currentSlot = QZPartSlot::Upper_1;
  holder->swapSO = rattler;
  holder->swapSlot = QZPartSlot::Upper_2;
  swap->OnButtonClick();
  EXPECT_EQ(Slot(QZPartSlot::Upper_1), rattler);
  EXPECT_EQ(Slot(QZPartSlot::Upper_2), pea);
  // A current part of another kind is forgotten: the swap part comes across and its own slot empties.
  holder->currentSO = Part("wheels/street");
  holder->swapSO = pea;
  holder->swapSlot = QZPartSlot::Upper_2;
  swap->OnButtonClick();
  EXPECT_EQ(Slot(QZPartSlot::Upper_1), pea);
  EXPECT_FALSE(Slot(QZPartSlot::Upper_2));
}

TEST(GearStatLine, WritesTheGainAfterTheArrowInItsColour) {
  EXPECT_EQ(GearStatUI::StatText(10, 15, Color(0.3f, 0.85f, 0.39f, 1)),
            "10<size=44><voffset=-2><sprite=3></voffset></size><color=#4DD963>5");
}

class ColourPicker : public EngineTest {
 protected:
  void SetUp() override {
    WriteContent("templates/colour.yaml", R"(
      name: Colour
      components: [{ColorButton: {selectedOutline: ./Outline}}]
      children: [{name: Outline, active: false}])");
    EngineTest::SetUp();
  }
};

TEST_F(ColourPicker, PickingAColourMovesTheOutlineAndAButtonWithoutAPartDoesNothing) {
  const auto part = Content::Load<QZPartSO>("parts/chassis/scrappy");
  const auto module = part->GetModule<SkinItemModule>();
  const auto picker = Spawn("components: [{ColorPicker: {colorButtonPrefab: colour}}]")->Get<ColorPicker>();
  const auto loose = picker->GenerateColor(module->skins()[1]);
  loose->PickColor();
  EXPECT_EQ(module->currentSkin(), module->skins()[0]) << "no part yet";
  picker->ClearList();
  picker->SetPartSO(part);
  const auto first = picker->GenerateColor(module->skins()[0]), second = picker->GenerateColor(module->skins()[1]);
  EXPECT_TRUE(first->OutlineShown());
  EXPECT_FALSE(second->OutlineShown());
  second->PickColor();
  EXPECT_EQ(module->currentSkin(), module->skins()[1]);
  EXPECT_FALSE(first->OutlineShown());
  EXPECT_TRUE(second->OutlineShown());
}

}  // namespace
}  // namespace qz
