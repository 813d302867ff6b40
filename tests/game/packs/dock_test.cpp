#include "engine/core/date_time.h"
#include "engine/core/math/random.h"
#include "engine/storage/preferences.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "game/economy/economy_reports.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/items/parts/qz_part_so.h"
#include "game/packs/dock/pack_dock_manager.h"
#include "game/packs/dock/pack_dock_open_by_gem_button.h"
#include "game/packs/dock/qz_pack_dock_ui.h"
#include "game/packs/model/qz_scripted_gacha_packs.h"
#include "game/packs/opening/bonus_card_data_so.h"
#include "game/packs/opening/gacha_card_ui.h"
#include "game/packs/opening/open_pack_animation_sm.h"
#include "game/packs/packs_test.h"
#include "game/shop/ads/rv_button_behavior.h"

namespace qz {
namespace {

class Dock : public PacksTest {
 protected:
  void SetUp() override {
    PacksTest::SetUp();
    StartGame();
  }

  void StartGame() {
    Boot("  - QZPackDockManager\n");
    Spawn("use: packs/pack_opening");
    GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackDone, this, [this] { ++done; });
    dock = PackDockManager::Instance();
    opening = OpenPackAnimationSM::Instance();
  }

  static Ref<QZPartSO> Part(std::string_view path) { return Content::Load<QZPartSO>(path); }
  PackDockSlotState State(int slot) { return dock->GetSlot(slot).state; }

  /// Taps on until the opening has shown everything.
  void TapThrough() {
    for (int taps = 0; taps < 200 && opening->IsOpening(); ++taps) {
      RunSeconds(1.5f);
      opening->Tap();
    }
    RunFrames(2);
  }

  SimulatedClock clock{DateTime(2026, 3, 4, 10)};
  Ref<PackDockManager> dock;
  Ref<OpenPackAnimationSM> opening;
  int done = 0;
};

// The first box of the scrapyard is written out: 60 coins, 2 scattergun cards (which unlock it), 3 of the pea shooter
// and 1 of scrappy; it unlocks in 15 seconds.
TEST_F(Dock, BoxIsWonWaitedForOpenedAndCountedThroughRestartsAndAClockSetBack) {
  const auto script = Content::Load<QZScriptedGachaPacks>("packs/scripted/scrapyard_script");
  const int peaShooterBefore = Part("parts/guns/pea_shooter")->GetNumOfCards();
  ASSERT_TRUE(script->GrantReward());
  EXPECT_EQ(script->index(), 1);
  EXPECT_EQ(State(0), PackDockSlotState::WaitingToUnlock);

  StartGame();
  ASSERT_EQ(State(0), PackDockSlotState::WaitingToUnlock);
  EXPECT_EQ(dock->GetSlot(0).pack->guid(), "pack-scrapyard-first-1");
  EXPECT_EQ(dock->SecondsLeft(0), 15);
  EXPECT_FALSE(dock->OpenSlot(0));
  ASSERT_TRUE(dock->StartUnlock(0));

  StartGame();
  EXPECT_EQ(State(0), PackDockSlotState::Unlocking);
  clock.Advance(TimeSpan::FromHours(-1));  // Set back: the box must neither open early nor wait an hour more.
  StartGame();
  EXPECT_EQ(State(0), PackDockSlotState::Unlocking);
  EXPECT_LE(dock->SecondsLeft(0), 15);
  EXPECT_FALSE(dock->OpenSlot(0));
  clock.Advance(TimeSpan::FromSeconds(16));
  RunFrames(30);
  EXPECT_EQ(State(0), PackDockSlotState::Unlocked);

  StartGame();
  ASSERT_EQ(State(0), PackDockSlotState::Unlocked);
  EXPECT_EQ(dock->OpenNowGemPrice(0), 0);
  ASSERT_TRUE(dock->OpenSlot(0));
  // Granted at once, before a single card is shown; the end comes later.
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(dock->GetSlot(0).IsEmpty());
  EXPECT_EQ(Currency(CurrencyType::Standard)->value(), 60.f);
  EXPECT_EQ(Part("parts/guns/scattergun")->GetNumOfCards(), 2);
  EXPECT_TRUE(Part("parts/guns/scattergun")->IsUnlocked());
  RunSeconds(1.f);

  // Quitting in the middle of the show loses nothing and grants nothing twice.
  StartGame();
  EXPECT_TRUE(dock->GetSlot(0).IsEmpty());
  EXPECT_FALSE(opening->IsOpening());
  EXPECT_EQ(Currency(CurrencyType::Standard)->value(), 60.f);
  EXPECT_EQ(Part("parts/guns/scattergun")->GetNumOfCards(), 2);
  EXPECT_EQ(Part("parts/guns/pea_shooter")->GetNumOfCards(), peaShooterBefore + 3);
  EXPECT_EQ(Part("parts/chassis/scrappy")->GetNumOfCards() >= 1, true);
}

// What a run granted and did not show is kept until its show ends; a record of it that a later run cannot read (a
// scrambled file, a box that content no longer has) is dropped with a warning, and the game starts as ever.
TEST_F(Dock, CardsLeftUnshownAreKeptUntilShownAndAnUnreadableRecordIsDropped) {
  const auto pack = Content::Load<GachaPack>("packs/packs/scrapyard_crate");
  GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart, nullptr, GachaPackList{pack}, nullptr);
  EXPECT_TRUE(Preferences::HasKey(OpenPackAnimationSM::kUnshownKey));
  TapThrough();
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(Preferences::HasKey(OpenPackAnimationSM::kUnshownKey));

  for (const std::string_view record : {R"([{"id": 0, "stages": [{"pack": "data/packs/packs/nowhere"}]}])",
                                        R"([{"id": 0, "stages": )", R"({"id": "one"})"}) {
    Preferences::SetString(OpenPackAnimationSM::kUnshownKey, record);
    StartGame();
    EXPECT_TRUE(WasLogged("could not be read")) << record;
    EXPECT_FALSE(Preferences::HasKey(OpenPackAnimationSM::kUnshownKey)) << record;
    EXPECT_FALSE(opening->IsOpening());
  }
}

TEST_F(Dock, FourSlotsOneUnlockAtATimeAndGemsOpenAtOnce) {
  const auto crate = Content::Load<GachaPack>("packs/packs/scrapyard_crate");
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(dock->TryToAddPack(crate));
  EXPECT_TRUE(dock->IsFull());
  EXPECT_FALSE(dock->TryToAddPack(crate));
  EXPECT_FALSE(dock->TryToAddPack(nullptr));

  ASSERT_TRUE(dock->StartUnlock(2));
  EXPECT_FALSE(dock->StartUnlock(1));
  clock.Advance(TimeSpan::FromHours(1.5));
  EXPECT_EQ(dock->OpenNowGemPrice(2), 9);  // Half of 18 for half of the three hours.
  EXPECT_EQ(dock->OpenNowGemPrice(1), 18);

  Currency(CurrencyType::Premium)->SetValue(8.f);
  EXPECT_FALSE(dock->OpenNowByGem(2, "BoxPopup"));  // Too few: nothing is taken, nothing opens.
  EXPECT_EQ(Currency(CurrencyType::Premium)->value(), 8.f);
  EXPECT_EQ(State(2), PackDockSlotState::Unlocking);

  Currency(CurrencyType::Premium)->SetValue(10.f);
  ASSERT_TRUE(dock->OpenNowByGem(2, "BoxPopup"));
  EXPECT_EQ(Currency(CurrencyType::Premium)->value(), 1.f);
  EXPECT_FALSE(dock->IsFull());
  EXPECT_TRUE(dock->StartUnlock(1));  // The unlocking slot is free again.
  TapThrough();
  EXPECT_EQ(done, 1);
  EXPECT_GE(Currency(CurrencyType::Standard)->value(), 40.f);
}

TEST_F(Dock, OpeningQueuesRequestsAndAlwaysEndsOnALaterFrame) {
  int endsInsideTheCall = 0;
  const auto pack = Content::Load<GachaPack>("packs/packs/scrapyard_crate");
  GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart, nullptr, GachaPackList{pack}, nullptr);
  GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart, nullptr, nullptr, nullptr, true);  // Nothing to show.
  endsInsideTheCall = done;
  EXPECT_EQ(opening->pendingRequests(), 2);
  const float coins = Currency(CurrencyType::Standard)->value();
  EXPECT_GE(coins, 40.f);  // Granted already.

  RunSeconds(2.f);
  EXPECT_EQ(done, 0);  // The box waits for a tap.
  opening->Skip();
  RunSeconds(1.f);
  opening->Tap();  // Collects from the summary.
  RunSeconds(0.5f);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(endsInsideTheCall, 0);
  EXPECT_FALSE(opening->IsOpening());
  EXPECT_EQ(Currency(CurrencyType::Standard)->value(), coins);
}

// A box's coins are reported where it was given, and at the box itself when nobody said where.
TEST_F(Dock, ABoxsCurrencyIsReportedAtItsSourceOrElseAtTheBox) {
  const auto pack = Content::Load<GachaPack>("packs/packs/scrapyard_crate");
  for (const auto& [source, place] : std::vector<std::pair<std::optional<ResourceLocationProvider>, std::string>>{
           {std::nullopt, "Box Scrapyard Crate"},
           {ResourceLocationProvider(ResourceLocation::TrophyRoad, "12"), "TrophyRoad 12"}}) {
    pack->SetResourceLocationProvider(source);
    const float before = Currency(CurrencyType::Standard)->value();
    const EconomyReports reports;
    GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart, nullptr, GachaPackList{pack}, nullptr);
    const float paid = Currency(CurrencyType::Standard)->value() - before;
    EXPECT_EQ(reports.lines, std::vector<std::string>{fmt::format("+{} Standard at {}", paid, place)});
    TapThrough();
  }
  pack->SetResourceLocationProvider(std::nullopt);
}

// The third scrapyard box ends with 2 cards of the thumper, the one epic; a video there adds 2 to 5 more, once.
TEST_F(Dock, AVideoOnTheBestCardAddsBonusCardsOnce) {
  const auto pack = Content::Load<GachaPack>("packs/scripted/scrapyard_first_3");
  const auto thumper = Part("parts/guns/thumper");
  GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart, nullptr, GachaPackList{pack}, nullptr, true);
  ASSERT_EQ(thumper->GetNumOfCards(), 2);
  const auto bonus = FindAllInScenes<RVButtonBehavior>(Inactive::Include).front();
  for (int taps = 0; taps < 20 && !bonus->object()->IsActiveSelf(); ++taps) {
    RunSeconds(1.5f);
    opening->Tap();
  }
  ASSERT_TRUE(bonus->object()->IsActiveSelf());
  bonus->GrantReward();
  bonus->GrantReward();  // The offer is gone after the first.
  const int cards = thumper->GetNumOfCards();
  EXPECT_GE(cards, 2 + 2);
  EXPECT_LE(cards, 2 + 5);
  EXPECT_FALSE(bonus->object()->IsActiveSelf());
  TapThrough();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(thumper->GetNumOfCards(), cards);
}

// A vault of many kinds of card: the summary keeps them large enough to read, at four columns at most, and scrolls
// the rest; no NEW badge lies over a card's name.
TEST_F(Dock, AVaultsSummaryKeepsItsNamesReadableAndScrollsTheRest) {
  const auto pack = Content::Load<GachaPack>("packs/packs/neon_vault");
  GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart, nullptr, GachaPackList{pack}, nullptr, true);
  for (int taps = 0; taps < 10 && !opening->object()->FindDescendant("Summary")->IsActive(); ++taps) {
    RunSeconds(1.5f);
    taps < 2 ? opening->Tap() : opening->Skip();
  }
  RunSeconds(1.5f);
  const auto cards = opening->object()->GetAllInChildren<GachaCardUI>();
  std::vector<Ref<GachaCardUI>> summary;
  for (const auto& card : cards) {
    if (card->object()->Parent() && card->object()->Parent()->name().starts_with("SummaryCell"))
      summary.push_back(card);
  }
  ASSERT_GT(summary.size(), 12u) << "enough kinds to need more than three rows; cards: " << cards.size() << " "
                                 << (cards.empty() ? "" : cards.back()->object()->Parent()->name());
  // The box round all four corners: the badge is tilted, and its raised corner counts.
  const auto box = [](const Ref<SceneObject>& object) {
    const auto corners = object->Get<UiRect>()->WorldCorners();
    Vec2 low(corners[0]), high(corners[0]);
    for (const Vec3& corner : corners) {
      low = glm::min(low, Vec2(corner));
      high = glm::max(high, Vec2(corner));
    }
    return std::pair{low, high};
  };
  const float canvasScale = summary.front()->object()->Parent()->Parent()->WorldScale().y;
  for (const auto& card : summary) {
    const auto name = card->object()->FindDescendant("Name");
    const auto text = name->Get<Text>();
    EXPECT_GE(text->fontSize() * card->object()->WorldScale().y / canvasScale, 29.9f) << text->text();
    const auto badge = card->object()->FindDescendant("New");
    if (!badge->IsActive()) continue;
    const auto [n0, n1] = box(name);
    const auto [b0, b1] = box(badge);
    const float across = std::min(n1.x, b1.x) - std::max(n0.x, b0.x), up = std::min(n1.y, b1.y) - std::max(n0.y, b0.y);
    EXPECT_FALSE(across > 0.f && up > 0.f) << "the badge covers " << text->text();
  }
  const auto scroll = opening->object()->GetInChildren<ScrollView>();
  EXPECT_GT(scroll->content()->size().y, scroll->viewport()->size().y) << "the rest scroll";
  EXPECT_NEAR(scroll->verticalPosition(), 1.f, 0.01f) << "from the top";
  TapThrough();
}

TEST_F(Dock, GemButtonOpensABarePackOnlyWhenThePriceIsPaid) {
  const auto gems = Spawn("components: [Button, {QZPackDockOpenByGemButton: {button: .:Button}}]");
  const auto button = gems->Get<PackDockOpenByGemButton>();
  std::string told;
  button->OnNotEnoughGemClicked.Add(this, [&] { told += "short "; });
  button->OnEnoughGemClicked.Add(this, [&] { told += "paid "; });
  button->Setup(Content::Load<GachaPack>("packs/packs/desert_chest"));
  EXPECT_EQ(button->Price(), 48);

  Currency(CurrencyType::Premium)->SetValue(47.f);
  gems->Get<Button>()->Click();
  EXPECT_EQ(opening->pendingRequests(), 0);
  Currency(CurrencyType::Premium)->SetValue(50.f);
  gems->Get<Button>()->Click();
  EXPECT_EQ(told, "short paid ");
  // 48 paid, and the chest's 3 to 6 gems granted at once.
  EXPECT_GE(Currency(CurrencyType::Premium)->value(), 2.f + 3.f);
  EXPECT_LE(Currency(CurrencyType::Premium)->value(), 2.f + 6.f);
  EXPECT_EQ(opening->pendingRequests(), 1);
}

TEST_F(Dock, ScreenTellsOnceWhetherBoxesLandAndAFullDockCanGiveUpABox) {
  const auto crate = Content::Load<GachaPack>("packs/packs/scrapyard_crate");
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(dock->TryToAddPack(crate));
  std::vector<bool> told;
  QZPackDockUI::OnCheckFillAnimCompleted().Add(this, [&](bool landing) { told.push_back(landing); });
  const auto screen = Spawn("use: packs/dock");
  RunSeconds(4.f);
  EXPECT_EQ(told, std::vector<bool>{true});
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(dock->GetSlot(i).hasPlayedFillAnim);

  // The next start of the screen has nothing new to land.
  Destroy(screen);
  RunFrames(1);
  Spawn("use: packs/dock");
  RunFrames(2);
  EXPECT_EQ(told, (std::vector<bool>{true, false}));

  const auto vault = Content::Load<GachaPack>("packs/packs/scrapyard_vault");
  ASSERT_TRUE(dock->StartUnlock(0));
  GameEventHandler::Invoke(GachaPackDockEventCode::OnShowReplaceUI, vault);
  Ref<QZPackDockSlotUI> slot2;
  for (const auto& slot : FindAllInScenes<QZPackDockSlotUI>()) {
    if (slot->slotIndex == 2) slot2 = slot;
  }
  ASSERT_TRUE(slot2);
  slot2->HandleBtnClicked();
  EXPECT_EQ(dock->GetSlot(2).pack, vault);
  EXPECT_EQ(dock->GetSlot(2).state, PackDockSlotState::WaitingToUnlock);
  EXPECT_EQ(dock->GetSlot(0).state, PackDockSlotState::Unlocking);
  slot2->HandleBtnClicked();  // Out of replacing, a tap shows the box or starts nothing new.
  EXPECT_EQ(dock->GetSlot(2).pack, vault);
}

}  // namespace
}  // namespace qz
