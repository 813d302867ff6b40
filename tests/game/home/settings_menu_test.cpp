/*
 * Builds small settings menus from inline content and drives them through their buttons and
 * toggles. Tabs switch pages and colours, a toggle and a row of choices write their setting to the
 * preferences, and a link button passes an address to the phone's browser. The stored variables
 * are the shared state: a widget shows what they hold when it is enabled and writes back what the
 * player picks.
 */
#include "game/home/settings_menu.h"

#include "engine/platform/phone/phone.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "game/foundation/foundation_test.h"
#include "game/foundation/variables/ppref_variables.h"

namespace qz {
namespace {

using SettingsMenuTest = FoundationTest;

TEST_F(SettingsMenuTest, TabsShowOnlyTheChosenTabsObjectsAndColourEveryButton) {
  const auto menu = Spawn(R"({canvas: 0, children: [
      {name: A, components: [Button], children: [{name: L, text: a}]},
      {name: B, components: [Button], children: [{name: L, text: b}]},
      {name: C, components: [Button], children: [{name: L, text: c}]},
      {name: PageA}, {name: PageB}, {name: PageC}],
    components: [{SettingsMenuContainer: {m_OriginalBackgroundColor: "#000000", m_OrignalTextColor: "#808080",
      m_OnSelectedBackgroundColor: "#FF0000", m_OnSelectedTextColor: "#FFFFFF",
      m_Tabs: {./A: [./PageA], ./B: [./PageB], ./C: [./PageC]}}}]})");
  RunFrames();
  // One digit per page in the order A, B, C: "100" means only PageA is active.
  const auto shown = [&] {
    std::string pages;
    for (const char* page : {"PageA", "PageB", "PageC"}) pages += menu->FindChild(page)->IsActiveSelf() ? "1" : "0";
    return pages;
  };
  // Tells whether a tab has the selected background, and also checks that its label agrees, so a
  // button coloured only by half fails under the tab's name.
  const auto selected = [&](const char* tab) {
    const auto button = menu->FindChild(tab);
    const bool background = button->Get<Button>()->colors().normal == Color(1, 0, 0);
    EXPECT_EQ(background, button->FindChild("L")->Get<Text>()->color() == Color(1, 1, 1)) << tab;
    return background;
  };
  // The first tab is open before anything is tapped.
  EXPECT_EQ(shown(), "100");
  EXPECT_TRUE(selected("A"));
  menu->FindChild("C")->Get<Button>()->onClick.Raise();
  EXPECT_EQ(shown(), "001");
  EXPECT_FALSE(selected("A"));
  EXPECT_FALSE(selected("B"));
  EXPECT_TRUE(selected("C"));
  // Tapping the tab that is already open must not close its page.
  menu->FindChild("C")->Get<Button>()->onClick.Raise();
  EXPECT_EQ(shown(), "001");
}

TEST_F(SettingsMenuTest, AToggleShowsAndStoresItsSetting) {
  const auto music = Author<PPrefBoolVariable>("music", "{is: PPrefBoolVariable, m_Key: Music, m_InitialValue: false}");
  const auto row = Spawn(R"({canvas: 0, children: [{name: Switch, components: [Toggle]}, {name: State, text: "?"}],
    components: [{SettingsMenuToggleButton: {m_PPrefBool: test/music, m_Toggle: ./Switch, m_ToggleStateText: ./State}}]})");
  RunFrames();
  const auto toggle = row->FindChild("Switch")->Get<Toggle>();
  const auto state = row->FindChild("State")->Get<Text>();
  EXPECT_FALSE(toggle->isOn());
  EXPECT_EQ(state->text(), "Off");
  // Setting the toggle reaches the variable, the stored preference and the label in the same call,
  // with no frame in between.
  toggle->SetOn(true);
  EXPECT_TRUE(music->value());
  EXPECT_EQ(Preferences::GetInt("Music"), 1);
  EXPECT_EQ(state->text(), "On");

  // Enabled again, it reads the stored value anew.
  row->SetActive(false);
  // Changed while the row is inactive, so the "Off" below can only be right if enabling the row
  // refreshes both the toggle and its label.
  music->SetValue(false);
  row->SetActive(true);
  EXPECT_FALSE(toggle->isOn());
  EXPECT_EQ(state->text(), "Off");
}

TEST_F(SettingsMenuTest, AChoiceStoresTheTappedButtonsIndexAndColoursTheChosenOne) {
  const auto view = Author<PPrefIntVariable>("view", "{is: PPrefIntVariable, m_Key: View}");
  // Stored before the row is spawned, so the row has to start with index 2, button C, as the
  // chosen one.
  Preferences::SetInt("View", 2);
  const auto row = Spawn(R"({canvas: 0, children: [{name: A, components: [Button]}, {name: B, components: [Button]},
    {name: C, components: [Button]}], components: [{SettingsMenuChoice: {m_PPrefInt: test/view,
    m_Buttons: [./A:Button, ./B:Button, ./C:Button], m_OriginalBackgroundColor: 3A4A7D, m_OnSelectedBackgroundColor: 4CD964}}]})");
  RunFrames();
  const auto colour = [&](std::string_view name) { return row->FindChild(name)->Get<Button>()->colors().normal; };
  const auto chosen = row->Get<SettingsMenuChoice>();
  ASSERT_TRUE(chosen);
  // C is chosen and A is not, so their colours serve as the samples for chosen and unchosen in the
  // checks that follow.
  const Color green = colour("C"), steel = colour("A");
  EXPECT_NE(green, steel);
  EXPECT_EQ(colour("B"), steel);
  // A is index 0: the tap stores 0 and moves the chosen colour from C to A.
  row->FindChild("A")->Get<Button>()->Click();
  EXPECT_EQ(view->value(), 0);
  EXPECT_EQ(Preferences::GetInt("View"), 0);
  EXPECT_EQ(colour("A"), green);
  EXPECT_EQ(colour("C"), steel);
}

// Notes each address it is told to launch and opens nothing, reporting success.
class RecordingBrowser : public Browser {
 public:
  explicit RecordingBrowser(std::vector<std::string>& opened) : opened(opened) {}

 protected:
  bool Launch(const std::string& url) override {
    opened.push_back(url);
    return true;
  }

 private:
  // Held by reference, so the list must outlive the browser; the test puts the previous browser
  // back before its list goes out of scope.
  std::vector<std::string>& opened;
};

TEST_F(SettingsMenuTest, ALinkOpensThisDevicesAddressOnlyWhenBothAreSet) {
  std::vector<std::string> opened;
  // The old browser is kept here and handed back at the end, since Phone is shared with other
  // tests.
  auto previous = std::exchange(Phone::Get().browser, std::make_unique<RecordingBrowser>(opened));
  const auto both =
      Spawn("components: [{URLButton: {iosURL: 'https://a.example/ios', androidURL: 'https://a.example/android'}}]")
          ->Get<URLButton>();
  const auto androidOnly =
      Spawn("components: [{URLButton: {androidURL: 'https://a.example/android'}}]")->Get<URLButton>();
  RunFrames();
  // One address missing is enough to open nothing, even though the Android one is set. An empty
  // address given directly opens nothing either.
  androidOnly->OpenLinkByURLByDevice();
  both->OpenLinkByURL("");
  EXPECT_TRUE(opened.empty());
  both->OpenLinkByURLByDevice();
  both->OpenLinkByURL("https://a.example/given");
  // The device under test counts as Android, so its address comes first; an address given directly
  // is passed on unchanged.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://a.example/android", "https://a.example/given"}));
  Phone::Get().browser = std::move(previous);
}

}  // namespace
}  // namespace qz
