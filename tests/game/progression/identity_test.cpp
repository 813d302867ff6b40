/*
 * Checks the people of the game: roster bots, one-off bots, the local player's name, country and
 * avatar, and the table of flags. Tests read the content under identity/people through the fixture
 * and compare what its objects say about each other, in part across a Restart(). The country test
 * runs the desktop network against a small HTTP server on the loopback interface. That server has
 * no thread, so a test must call Poll() between frames or no request is answered.
 */
#include <arpa/inet.h>
#include <unistd.h>

#include <deque>
#include <regex>

#include "engine/platform/phone/phone.h"
#include "engine/text/text_field.h"
#include "engine/ui/graphics/image.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/items/item_manager_so.h"
#include "game/progression/identity/bots/anonymous_bot_generator_so.h"
#include "game/progression/identity/bots/player_database_so.h"
#include "game/progression/identity/country/country_code.h"
#include "game/progression/identity/country/national_flag_manager_so.h"
#include "game/progression/identity/local_player_personal_info.h"
#include "game/progression/identity/widgets/player_avatar_ui.h"
#include "game/progression/identity/widgets/player_name_input.h"
#include "support/engine_test.h"

namespace qz {
namespace {

/// Answers requests on the loopback interface with the given replies, one each, then with the last.
class LoopbackServer {
 public:
  // The port is left at zero, so the system picks a free one at bind() and runs side by side do
  // not clash; getsockname() then reads it back for url().
  explicit LoopbackServer(std::deque<std::string> replies) : replies_(std::move(replies)) {
    server_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    EXPECT_EQ(bind(server_, reinterpret_cast<sockaddr*>(&address), length), 0);
    getsockname(server_, reinterpret_cast<sockaddr*>(&address), &length);
    listen(server_, 8);
    port_ = ntohs(address.sin_port);
    // An HTTP client that honours proxy settings could otherwise send even these requests to a
    // proxy. The variable stays set for the rest of the process.
    setenv("no_proxy", "127.0.0.1", 1);
  }
  ~LoopbackServer() {
    for (const int client : clients_) close(client);
    close(server_);
  }

  std::string url() const { return fmt::format("http://127.0.0.1:{}/json.gp", port_); }
  int answered() const { return answered_; }

  /// Takes whatever has arrived and answers it, without waiting for anything.
  void Poll() {
    // The listening socket does not block, so accept4() returns -1 once nobody is waiting and the
    // loop ends. Clients are made non-blocking too, for the recv() below.
    for (int client; (client = accept4(server_, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;) clients_.push_back(client);
    std::erase_if(clients_, [this](int client) {
      char asked[2048];
      // A connection whose request has not arrived yet stays in the list for the next Poll(). What
      // was asked is not looked at: replies go out in the order requests are read.
      if (recv(client, asked, sizeof asked, 0) <= 0) return false;
      // The last reply is never removed. With four replies, the first three requests take theirs,
      // and the fourth and later ones get the fourth. The list given must not be empty, as front()
      // needs an element.
      const std::string body = replies_.size() > 1 ? Take() : replies_.front();
      const std::string reply =
          fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", body.size(), body);
      // MSG_NOSIGNAL turns a send to a client that has gone away into an error return; the default
      // SIGPIPE would end the test process.
      send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
      ++answered_;
      close(client);
      return true;
    });
  }

 private:
  std::string Take() {
    std::string body = replies_.front();
    replies_.pop_front();
    return body;
  }

  std::deque<std::string> replies_;
  std::vector<int> clients_;
  int server_ = -1;
  int port_ = 0;
  int answered_ = 0;
};

// Looks content up by path on each call and keeps no Ref, so a test can go on using these after
// Restart().
class Identity : public EngineTest {
 protected:
  Ref<PlayerDatabaseSO> database() { return Content::Load<PlayerDatabaseSO>("identity/people/database"); }
  Ref<NationalFlagManagerSO> flags() { return Content::Load<NationalFlagManagerSO>("identity/people/flags"); }
  Ref<PlayerDatabaseSavedDataSO> rosterSave() {
    return Content::Load<PlayerDatabaseSavedDataSO>("identity/people/roster_save");
  }
};

TEST_F(Identity, RandomNamesAreTwoCapitalsAndFourDigitsAfterTheirPrefix) {
  const std::regex pattern("PLAYER#[A-Z]{2}[0-9]{4}");
  std::set<std::string> seen;
  for (int i = 0; i < 500; ++i) {
    const std::string name = PlayerDatabaseSO::GenerateRandomName();
    EXPECT_TRUE(std::regex_match(name, pattern)) << name;
    seen.insert(name);
  }
  // There are 26 * 26 * 10,000 = 6,760,000 possible names, so even draws hardly ever repeat in
  // 500; up to nine repeats are allowed.
  EXPECT_GT(seen.size(), 490u);
  EXPECT_EQ(static_cast<int>(DifficultyType::Medium), 6);
}

TEST_F(Identity, TheRosterComesFirstAndThePlayerLast) {
  const auto everyone = database()->value();
  ASSERT_EQ(everyone.size(), database()->botInfos().size() + 1);
  EXPECT_GE(database()->botInfos().size(), 200u);
  EXPECT_TRUE(everyone.back()->isLocal());
  EXPECT_EQ(everyone.front(), database()->botInfos().front());
  // A player without a name is given one at once, and keeps it.
  EXPECT_TRUE(std::regex_match(everyone.back()->name(), std::regex("PLAYER#[A-Z]{2}[0-9]{4}")));
  EXPECT_EQ(database()->playerNameVariable()->value(), everyone.back()->name());
  EXPECT_EQ(everyone.back()->avatarFrame(), nullptr);
  EXPECT_NE(everyone.back()->avatar(), nullptr);
  for (const auto& bot : database()->botInfos()) {
    EXPECT_EQ(bot->avatarFrame(), nullptr);
    EXPECT_NE(bot->avatar(), nullptr) << bot->name();
    EXPECT_NE(bot->nationalFlag(), nullptr) << bot->name();
  }
}

TEST_F(Identity, ARosterBotKeepsItsMedalsAcrossARestartAndAOneOffBotKeepsNone) {
  const auto first = database()->botInfos().front();
  const std::string name = first->name();
  // Load before the change and save after it: 1234 is then what the save holds when the game
  // starts again.
  rosterSave()->Load();
  first->SetTotalNumOfPoints(1234);
  const auto oneOff = database()->GetRandomAnonymousBotInfo(DifficultyType::Hard);
  EXPECT_TRUE(database()->IsAnonymousBot(oneOff));
  EXPECT_FALSE(database()->IsAnonymousBot(first));
  EXPECT_EQ(oneOff->difficultyType(), DifficultyType::Hard);
  oneOff->SetTotalNumOfPoints(999);
  rosterSave()->Save();

  Restart();
  rosterSave()->Load();
  EXPECT_EQ(database()->GetBotByName(name)->GetTotalNumOfPoints(), 1234);
  EXPECT_EQ(database()->GetBotByName("nobody at all"), nullptr);
  const auto& stored = rosterSave()->data().m_BotInfosSaveData;
  EXPECT_EQ(std::ranges::count_if(stored, [&](const auto& record) { return record->userId == oneOff->name(); }), 0);
}

TEST_F(Identity, NamesakesShareOneRecord) {
  WriteContent("data/test/namesakes.yaml", R"(
assets:
  save: {is: PlayerDatabaseSavedDataSO, m_SaveFileName: namesakes, m_PlayerDatabaseSO: ./database}
  database:
    is: PlayerDatabaseSO
    m_PlayerNameVariable: identity/people/player_name
    m_PlayerNumOfPointsVariable: ./player_country_points
    m_AvatarManagerSO: identity/people/avatars
    m_NationalFlagManagerSO: identity/people/flags
    m_SavedDataSO: ./save
    m_AnonymousBotGeneratorSO: identity/people/one_off_bots
    m_BotInfos:
      - AIBotInfo: {m_Name: Twin, m_CountryCode: SE, m_TotalNumOfPoints: 10}
      - AIBotInfo: {m_Name: Twin, m_CountryCode: NO, m_TotalNumOfPoints: 50}
  player_country_points: {is: PPrefFloatVariable, m_Key: Points})");
  const auto namesakes = Content::Load<PlayerDatabaseSO>("test/namesakes/database");
  Content::Load<PlayerDatabaseSavedDataSO>("test/namesakes/save")->Load();
  // 77 is neither bot's starting value (10 and 50), so the second bot can only show it through the
  // shared record.
  namesakes->botInfos()[0]->SetTotalNumOfPoints(77);
  EXPECT_EQ(namesakes->botInfos()[1]->GetTotalNumOfPoints(), 77);
  // The first of the two wins the draw of the roster: the rejected draw still names a roster bot.
  const auto anyone = namesakes->GetRandomBotInfoOnTopRank([](const AIBotInfo&) { return false; });
  EXPECT_FALSE(namesakes->IsAnonymousBot(anyone));
}

TEST_F(Identity, OpponentsAreRosterBotsThreeTimesInTen) {
  int fromRoster = 0;
  constexpr int kDraws = 4000;
  for (int i = 0; i < kDraws; ++i) fromRoster += database()->IsAnonymousBot(database()->GetRandomBotInfo()) ? 0 : 1;
  // Of 4000 draws about 1200 should be roster bots, and 1080 to 1320 pass. One standard deviation
  // is about 0.007, so the margin of 0.03 is some four of them and chance rarely fails the test.
  EXPECT_NEAR(fromRoster / static_cast<double>(kDraws), 0.3, 0.03);
  const auto medium = database()->GetRandomAnonymousBotInfo(DifficultyType::Medium);
  EXPECT_GE(medium->GetTotalNumOfPoints(), 0);
  EXPECT_LE(medium->GetTotalNumOfPoints(), 100);
  EXPECT_NE(medium->nationalFlag(), nullptr);
}

TEST_F(Identity, EveryUnknownCountryShowsTheFlagOfTheUnitedStates) {
  EXPECT_TRUE(flags()->ContainsCountry("SE"));
  EXPECT_FALSE(flags()->ContainsCountry("se"));
  EXPECT_FALSE(flags()->GetCountryInfo("XX").has_value());
  EXPECT_EQ(flags()->GetNationalFlag("XX"), flags()->GetNationalFlag("US"));
  EXPECT_NE(flags()->GetNationalFlag("SE"), flags()->GetNationalFlag("US"));
  std::set<std::string> drawn;
  for (int i = 0; i < 3000; ++i) drawn.insert(flags()->GetRandomCountryInfo().first);
  // With about 250 countries drawn evenly, each is expected some 12 times in 3000 draws, so 240 or
  // fewer means that some are drawn far too rarely or not at all.
  EXPECT_GT(drawn.size(), 240u);
  EXPECT_TRUE(drawn.contains("US"));
}

TEST_F(Identity, TheFlagTableIsKeyedByTheCountryCodesOfTheWorld) {
  const auto codes = EnumValues<CountryCode>();
  ASSERT_EQ(codes.size(), 249u);
  EXPECT_EQ(EnumName(codes.front()), "AF");
  EXPECT_EQ(EnumName(codes.back()), "ZW");
  for (const CountryCode code : codes) EXPECT_TRUE(flags()->ContainsCountry(EnumName(code))) << EnumName(code);
  EXPECT_FALSE(WasLogged("is no country code"));
}

TEST_F(Identity, TheCountryIsAskedUntilAGoodAnswerComesAndThenNeverAgain) {
  // Bad in turn: text that is no JSON, then statuses 300 and 199, just outside 200 to 299 on
  // either side. Both carry FR, so taking a code without checking its status would store FR, not
  // ZZ.
  LoopbackServer server({"no json at all", R"({"geoplugin_status": 300, "geoplugin_countryCode": "FR"})",
                         R"({"geoplugin_status": 199, "geoplugin_countryCode": "FR"})",
                         R"({"geoplugin_status": 200, "geoplugin_countryCode": "ZZ"})"});
  Phone::Get().network = MakeDesktopNetwork();
  flags()->geolocationUrl = server.url();
  flags()->FetchCountryCode();
  for (int frame = 0; frame < 60 * 5 && !flags()->playerCountryCode()->hasKey(); ++frame) {
    server.Poll();
    RunFrames(1);
    // Socket traffic needs real time, however fast the frames run. The sleeps add up to about 300
    // * 0.5 = 150 ms at most.
    usleep(500);
  }
  // Three failures, half a second apart, then the code is kept as it came, and shows the fallback flag.
  EXPECT_EQ(server.answered(), 4);
  EXPECT_TRUE(WasLogged("could not be read"));
  EXPECT_EQ(flags()->playerCountryCode()->value(), "ZZ");
  EXPECT_EQ(database()->localPlayerPersonalInfo()->nationalFlag(), flags()->GetNationalFlag("US"));

  // With a code stored, asking again must send nothing. Poll() comes before the count because a
  // request that was sent would otherwise wait unanswered and leave the count at 4.
  flags()->FetchCountryCode();
  RunSeconds(2);
  server.Poll();
  EXPECT_EQ(server.answered(), 4);
}

TEST_F(Identity, ATakenNameIsRefusedAndAFreeOneIsKeptInCapitals) {
  database()->localPlayerPersonalInfo();  // As the main screen's header does first.
  const auto root = Spawn(R"(
    name: Settings
    components: [Canvas]
    children:
      - use: ui/text_field
        name: Field
        components:
          - PlayerNameInput: {playerDatabase: identity/people/database, playerName: identity/people/player_name,
                              errorText: ../Taken}
      - {name: Taken, rect: {size: [400, 80]}})");
  RunFrames(2);
  const auto field = root->FindChild("Field")->Get<TextField>();
  const auto input = root->FindChild("Field")->Get<PlayerNameInput>();
  const std::string before = field->text();
  EXPECT_EQ(before, database()->localPlayerPersonalInfo()->name());
  EXPECT_EQ(field->characterLimit(), PlayerNameInput::k_CharacterLimit);

  const std::string taken = database()->botInfos().front()->name();
  input->OnEndEdit(taken);
  RunSeconds(0.6f);
  EXPECT_EQ(field->text(), before);
  EXPECT_EQ(database()->localPlayerPersonalInfo()->name(), before);
  EXPECT_GT(input->Error()->LocalScale().x, 0.5f);
  RunSeconds(2.5f);
  EXPECT_LT(input->Error()->LocalScale().x, 0.01f);

  input->OnEndEdit(before);
  EXPECT_EQ(database()->localPlayerPersonalInfo()->name(), before);
  // The field itself turns its text into capitals, so OnEndEdit() is given what the field holds,
  // not the raw input.
  field->SetText("tin can");
  EXPECT_EQ(field->text(), "TIN CAN");
  input->OnEndEdit(field->text());
  EXPECT_EQ(database()->localPlayerPersonalInfo()->name(), "TIN CAN");
  // An empty entry is kept as the name; neither the former name nor a random one replaces it here.
  input->OnEndEdit("");
  EXPECT_EQ(database()->localPlayerPersonalInfo()->name(), "");
}

TEST_F(Identity, EveryAvatarPictureChangesWhenAnotherIsPutOn) {
  const auto avatars = Content::Load<ItemManagerSO>("identity/people/avatars");
  const auto root = Spawn(R"(
    name: Header
    components: [Canvas]
    children:
      - name: Avatar
        components:
          - Image
          - PlayerAvatarUI: {m_AvatarImage: ., m_FrameImage: ../Frame, m_AvatarManagerSO: identity/people/avatars,
                             m_FrameManagerSO: identity/people/frames}
      - {name: Frame, components: [Image]})");
  RunFrames(1);
  const auto picture = root->FindChild("Avatar")->Get<Image>();
  EXPECT_EQ(picture->sprite(), avatars->currentItemInUse()->GetThumbnailImage());
  EXPECT_EQ(root->FindChild("Frame")->Get<Image>()->sprite(), nullptr);
  // The last item is taken as one not in use; if it were in use already, the checks below would
  // pass without any change.
  const Ref<ItemSO> other = avatars->items().back();
  avatars->Use(other);
  // No frame runs between Use() and this check, so the picture must change within the call.
  EXPECT_EQ(picture->sprite(), other->GetThumbnailImage());
  EXPECT_EQ(database()->localPlayerPersonalInfo()->avatar(), other->GetThumbnailImage());
}

}  // namespace
}  // namespace qz
