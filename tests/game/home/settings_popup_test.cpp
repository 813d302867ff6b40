/*
 * Opens the settings popup from the home screen's content and checks its pages, links, switches
 * and name field. The popup is shown and hidden by events, and its links depend on the ad consent
 * held by the phone's prompts. Tests of stored settings call Restart and then Open, so what they
 * see afterwards comes from the preferences.
 */
#include "engine/core/build_settings.h"
#include "engine/platform/phone/phone.h"
#include "engine/storage/preferences.h"
#include "engine/text/text.h"
#include "engine/text/text_field.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/ui_group.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/home/home_events.h"
#include "support/engine_test.h"

namespace qz {
namespace {

class SettingsPopupTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The handler is registered under `owner`, and TearDown removes it by the same key, because
    // the prompts belong to the shared Phone.
    Phone::Get().prompts->onShown.Add(&owner, [this](PhonePrompt prompt) { prompts.push_back(prompt); });
    Open();
  }
  void TearDown() override {
    // Consent is also shared state, and the first test changes it, so it is reset for the next
    // one.
    Phone::Get().prompts->consent = AdConsent::NE;
    Phone::Get().prompts->onShown.RemoveAll(&owner);
    EngineTest::TearDown();
  }
  // Also called after each Restart, so that `popup` refers to the newly spawned one.
  void Open() {
    Spawn(
        "{components: [{QZRemoteConfigManager: {serviceRef: ./R:VXRemoteConfigService, testGroupDataSO: "
        "boot/ab_test_group}}], children: [{name: R, components: [VXRemoteConfigService]}]}");
    popup = Spawn("{canvas: 0, children: [{use: home/settings_popup}]}")->FindDescendant("SettingsPopup");
    RunFrames(2);
  }
  bool Active(const char* name) const { return popup->FindDescendant(name)->IsActiveSelf(); }
  Ref<Toggle> Switch(const char* row) const { return popup->FindDescendant(row)->FindChild("Switch")->Get<Toggle>(); }
  float Shown() const { return popup->FindChild("Popup")->Get<UiGroup>()->alpha(); }

  Object owner;
  Ref<SceneObject> popup;
  std::vector<PhonePrompt> prompts;
};

TEST_F(SettingsPopupTest, OpensOnTheBusWithTheLinksThatFitThePlayersConsent) {
  EXPECT_EQ(Shown(), 0.f);
  // The switches come first; the player's tab holds the links and the version.
  EXPECT_TRUE(Active("GamePage"));
  EXPECT_FALSE(Active("PlayerPage"));
  popup->FindDescendant("PlayerTab")->Get<Button>()->onClick.Raise();
  RunFrames(1);
  EXPECT_FALSE(Active("GamePage"));
  EXPECT_TRUE(Active("PlayerPage"));
  EXPECT_EQ(popup->FindDescendant("Version")->Get<Text>()->text(), fmt::format("v{}_Group1", kBuildSettings.version));

  const struct {
    AdConsent consent;
    bool privacySettings;
  } cases[] = {{AdConsent::NPA, true}, {AdConsent::PA, true}, {AdConsent::UA, false}, {AdConsent::UNKNOWN, false}};
  // Consent is set before the popup is shown and the popup is hidden again each round, so each
  // case gets a fresh opening. NPA and PA show the privacy settings in place of Terms and Privacy;
  // the other two do the reverse.
  for (const auto& c : cases) {
    Phone::Get().prompts->consent = c.consent;
    GameEventHandler::Invoke(MainSceneEventCode::ShowSettingsUI);
    // Gives the popup time to finish showing before its alpha is compared with exactly 1.
    RunSeconds(0.4f);
    EXPECT_EQ(Shown(), 1.f);
    EXPECT_EQ(Active("PrivacySettings"), c.privacySettings) << EnumValue(c.consent).Name();
    EXPECT_EQ(Active("Terms"), !c.privacySettings);
    EXPECT_EQ(Active("Privacy"), !c.privacySettings);
    GameEventHandler::Invoke(MainSceneEventCode::HideSettingUI);
    RunSeconds(0.4f);
    EXPECT_EQ(Shown(), 0.f);
  }

  // The popup is hidden by now and the last case left PrivacySettings inactive. Raising onClick
  // directly still reaches the handlers, which a tap on the screen would not.
  popup->FindDescendant("RateUs")->Get<Button>()->onClick.Raise();
  popup->FindDescendant("PrivacySettings")->Get<Button>()->onClick.Raise();
  EXPECT_EQ(prompts, (std::vector<PhonePrompt>{PhonePrompt::StoreRating, PhonePrompt::PrivacySettings}));
}

TEST_F(SettingsPopupTest, SwitchesSurviveARestart) {
  EXPECT_TRUE(Switch("Music")->isOn());
  EXPECT_EQ(popup->FindDescendant("Music")->FindChild("State")->Get<Text>()->text(), "On");
  // Sound is left alone, so the checks after the restart also show that only the two changed
  // switches come back off.
  Switch("Music")->SetOn(false);
  Switch("Haptics")->SetOn(false);
  Restart();
  Open();
  EXPECT_TRUE(Switch("Sound")->isOn());
  EXPECT_FALSE(Switch("Music")->isOn());
  EXPECT_FALSE(Switch("Haptics")->isOn());
  EXPECT_EQ(popup->FindDescendant("Music")->FindChild("State")->Get<Text>()->text(), "Off");
}

TEST_F(SettingsPopupTest, ANameWithTagsEmojiOrBrokenBytesIsKeptAsTextAndHarmsNothing) {
  // The third name is not valid UTF-8: 0xFF and 0xFE never occur in it, and the final 0xC3 lacks
  // the byte that should follow.
  const std::string names[] = {"<color=red>BOSS</color>", "ROBO\xF0\x9F\xA4\x96", "BAD\xFF\xFE\xC3", "{0}{[Time]}%s"};
  for (const std::string& name : names) {
    Preferences::SetString("PlayerName", name);
    Restart();
    Open();
    RunFrames(3);
    const auto field = popup->FindDescendant("Name")->Get<TextField>();
    // Opening the popup must not rewrite the stored name, not even one with broken bytes.
    EXPECT_EQ(Preferences::GetString("PlayerName"), name);
    field->SetText(name);
    RunFrames(3);
    // Only asks that the field shows something, not that it matches the name.
    EXPECT_FALSE(popup->FindDescendant("Name")->FindChild("Label")->Get<Text>()->text().empty());
  }
}

}  // namespace
}  // namespace qz
