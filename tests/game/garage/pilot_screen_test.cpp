#include "engine/storage/preferences.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/analytics/analytics_events.h"
#include "game/economy/balances.h"
#include "game/economy/currency_manager.h"
#include "game/economy/currency_so.h"
#include "game/economy/wallet.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/sound/sound_manager.h"
#include "game/garage/garage_events.h"
#include "game/garage/pilots/character_so.h"
#include "game/garage/pilots/character_system.h"
#include "game/garage/pilots/character_ui.h"
#include "game/shop/ads/rv_button_behavior.h"
#include "support/engine_test.h"

namespace qz {
namespace {

/// The shipped pilot screen and its stage, with a wallet.
class PilotScreen : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Spawn("use: economy/currency_services");
    stage = Spawn("use: garage/pilot_stage")->Get<CharacterMainScene>();
  }
  void Open() {
    screen = Spawn("use: garage/pilot_screen")->Get<CharacterUI>();
    RunFrames(2);
    GameEventHandler::Invoke(CharacterUIEvent::Show);
    RunFrames(2);
  }
  Ref<CharacterCell> Cell(std::string_view key) const {
    for (const Ref<CharacterCell>& cell : screen->Cells()) {
      if (cell->characterSO()->m_Key == key) return cell;
    }
    return nullptr;
  }
  static Ref<Button> Find(const Ref<CharacterCell>& cell, std::string_view path) {
    return cell->object()->FindChild(path)->Get<Button>();
  }
  static std::string Chosen() { return Preferences::GetString("PlayerCharacter"); }
  static void SetGems(float amount) { SetBalance(CurrencyType::Premium, amount); }
  std::string Text(std::string_view name) const {
    return screen->object()->FindDescendant(name)->Get<engine::Text>()->text();
  }

  Ref<CharacterMainScene> stage;
  Ref<CharacterUI> screen;
};

TEST_F(PilotScreen, OpensOnTheChosenPilotWithItsHeightInMetres) {
  Open();
  ASSERT_EQ(screen->Cells().size(), 8u);
  EXPECT_TRUE(Cell("ace")->IsSelected());
  EXPECT_FALSE(Cell("bolt")->IsSelected());
  ASSERT_TRUE(stage->CurrentCharacter());
  EXPECT_EQ(stage->CurrentCharacter()->CurrentState(), CharacterState::ReadyFight);
  EXPECT_EQ(Text("Name"), "Ace");
  EXPECT_EQ(screen->object()->FindChild("Info/Facts/Height/Value")->Get<engine::Text>()->text(), "1.68m");
  // The chosen pilot's card wears its outline, and only that card.
  const auto outlined = [&](std::string_view key) {
    return Cell(key)->object()->FindChild("Card/Face/Outline")->IsActive();
  };
  EXPECT_TRUE(outlined("ace"));
  EXPECT_FALSE(outlined("bolt"));
  // The info panel opens at its full size, as it stands after a pilot is looked at.
  EXPECT_FLOAT_EQ(screen->object()->FindChild("Info")->LocalScale().x, 1.f);
  // A locked pilot can be looked at, but leaving puts the chosen one back.
  Cell("gizmo")->OnPreviewButton();
  EXPECT_EQ(Text("Name"), "Gizmo");
  screen->OnBackButton();
  EXPECT_TRUE(Cell("ace")->IsSelected());
  EXPECT_EQ(Chosen(), "pilot-ace");
  // Opened again, the chosen card still shows that it is the one.
  GameEventHandler::Invoke(CharacterUIEvent::Show);
  RunFrames(2);
  EXPECT_TRUE(outlined("ace"));
  EXPECT_FALSE(outlined("gizmo"));
}

TEST_F(PilotScreen, GemsUnlockAndChooseAtExactlyThePriceAndTheButtonFollowsTheBalance) {
  SetGems(149.f);
  Open();
  const Ref<CharacterCell> flint = Cell("flint");
  EXPECT_FALSE(Find(flint, "Buttons/Gems")->interactable());
  flint->OnBuyButton();  // refused: nothing changes
  EXPECT_FALSE(flint->characterSO()->IsUnlocked());
  // The balance changes while the screen is away; the button follows when it opens again.
  screen->OnBackButton();
  SetGems(150.f);
  GameEventHandler::Invoke(CharacterUIEvent::Show);
  EXPECT_TRUE(Find(flint, "Buttons/Gems")->interactable());
  int fresh = 0;
  GameEventHandler::AddActionEvent(LogFirebaseEventCode::NewDriverSelected, screen.get(), [&] { ++fresh; });
  const auto sounds = Spawn("use: framework/sound_manager")->Get<SoundManager>();
  RunFrames();
  ASSERT_FALSE(sounds->SFXAudioSource()->IsPlaying());
  flint->OnBuyButton();
  EXPECT_TRUE(sounds->SFXAudioSource()->IsPlaying());  // The new pilot is heard.
  EXPECT_TRUE(flint->characterSO()->IsUnlocked());
  EXPECT_TRUE(Wallet::IsClaimed("pilot/flint"));
  EXPECT_EQ(CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Premium)->value(), 0.f);
  EXPECT_EQ(Chosen(), "pilot-flint");
  EXPECT_EQ(fresh, 1);
  EXPECT_TRUE(flint->IsSelected());
  EXPECT_FALSE(Cell("ace")->IsSelected());
}

TEST_F(PilotScreen, VideosUnlockAtTheirCountAndADamagedCountReadsInRange) {
  Preferences::SetInt("RewardedAdProgress_pilot-echo", -3);
  Open();
  const Ref<CharacterCell> echo = Cell("echo");
  const Ref<engine::Text> count = echo->object()->FindDescendant("Count")->Get<engine::Text>();
  EXPECT_EQ(count->text(), "0/3");
  std::vector<int> reported;
  GameEventHandler::AddActionEvent(MonetizationEventCode::BuyCharacter, screen.get(),
                                   [&](int place, int times) { reported.push_back(place * 10 + times); });
  const Ref<RVButtonBehavior> video = echo->object()->FindDescendant("Video")->Get<RVButtonBehavior>();
  video->GrantReward();
  video->GrantReward();
  EXPECT_EQ(count->text(), "2/3");
  EXPECT_FALSE(echo->characterSO()->IsUnlocked());
  video->GrantReward();
  EXPECT_TRUE(echo->characterSO()->IsUnlocked());
  EXPECT_EQ(Chosen(), "pilot-echo");
  EXPECT_EQ(reported, (std::vector<int>{51, 52, 53}));  // the fifth cell
}

// A count stored past the requirement, as an earlier save could leave it, unlocks at the next video.
TEST_F(PilotScreen, ACountPastTheRequirementUnlocksAtTheNextVideo) {
  Preferences::SetInt("RewardedAdProgress_pilot-nova", 9);
  Open();
  const Ref<CharacterCell> nova = Cell("nova");
  nova->object()->FindDescendant("Video")->Get<RVButtonBehavior>()->GrantReward();
  EXPECT_TRUE(nova->characterSO()->IsUnlocked());
}

// The main screen's button wears the face of the pilot who drives, from the start and as soon as another is chosen.
TEST_F(PilotScreen, TheMainScreensButtonShowsTheChosenPilot) {
  Preferences::SetString("PlayerCharacter", "pilot-bolt");
  const Ref<SceneObject> button = Spawn("use: garage/pilot_button");
  RunFrames();
  const Ref<Image> icon = button->FindDescendant("Icon")->Get<Image>();
  const auto face = [&](std::string_view key) { return Cell(key)->characterSO()->GetThumbnailImage(); };
  Open();
  EXPECT_EQ(icon->sprite(), face("bolt"));
  Cell("dash")->OnSelectButton();
  EXPECT_EQ(Chosen(), "pilot-dash");
  EXPECT_EQ(icon->sprite(), face("dash"));
  screen->OnBackButton();
  EXPECT_EQ(icon->sprite(), face("dash"));
}

// The pilot list's holder does nothing of its own: the list under it stays as it was.
TEST_F(PilotScreen, TheListsHolderDoesNothing) {
  const Ref<SceneObject> list = Spawn("{children: [{name: Cell}], components: [CharacterListView]}");
  RunFrames(3);
  ASSERT_TRUE(list->Get<CharacterListView>());
  EXPECT_EQ(list->ChildCount(), 1);
  EXPECT_TRUE(list->Child(0)->IsActive());
}

}  // namespace
}  // namespace qz
