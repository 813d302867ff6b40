/*
 * Exercises the phone services as they run on a desktop: web requests, opening links, remote
 * settings and ads. Web answers come from a one-shot server on the loopback interface, served by
 * the same thread that polls the request, so a test can hand the client exact bytes. Settings are
 * read from a file in the test's data directory and arrive only as frames run.
 */
#include "engine/platform/phone/phone.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <fstream>

#include "support/engine_test.h"

namespace engine {
namespace {

using PhoneTest = EngineTest;

/// Answers one request on the loopback interface, from the thread that polls it.
WebResponse FetchFromLocalServer(std::string_view answer) {
  const int server = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  // The port is left at zero, so the system picks a free one; getsockname reads it back for the
  // URL.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t length = sizeof address;
  EXPECT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), length), 0);
  getsockname(server, reinterpret_cast<sockaddr*>(&address), &length);
  listen(server, 1);

  // Keeps a proxy set in the environment from taking the loopback request.
  setenv("no_proxy", "127.0.0.1", 1);
  const auto request = MakeDesktopNetwork()->Get(fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port)));
  int client = -1;
  // Accepting and receiving must not block here, since this same loop has to keep asking the
  // request whether it is done.
  while (!request->IsDone()) {
    if (client < 0) client = accept4(server, nullptr, nullptr, SOCK_NONBLOCK);
    if (char asked[1024]; client >= 0 && recv(client, asked, sizeof asked, 0) > 0) {
      send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
      // Ends the stream after the answer, so a body shorter than its Content-Length shows up as
      // cut off instead of being waited for.
      shutdown(client, SHUT_WR);
    }
    usleep(1000);
  }
  close(client);
  close(server);
  return request->response();
}

TEST_F(PhoneTest, OnlyAWholeGoodAnswerSucceeds) {
  const WebResponse good = FetchFromLocalServer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi");
  EXPECT_TRUE(good.Succeeded()) << good.error;
  EXPECT_EQ(good.body, "hi");
  // In turn: an error status, a body of 2 bytes where 9 were promised, and a redirect from the web
  // to a local file.
  for (const char* answer :
       {"HTTP/1.1 404 Gone\r\nContent-Length: 0\r\n\r\n", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhi",
        "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n"}) {
    EXPECT_FALSE(FetchFromLocalServer(answer).Succeeded()) << answer;
  }
}

TEST_F(PhoneTest, OnlyWebAddressesAreOpenedOrFetched) {
  EXPECT_TRUE(Phone::Get().browser->Open("HTTPS://example.org/terms?a=1&b=2"));
  for (const char* url : {"", "file:///etc/passwd", "javascript:x", "--help", "http://", "http:///x", "http://a b"}) {
    EXPECT_FALSE(Phone::Get().browser->Open(url)) << url;
    const auto request = MakeDesktopNetwork()->Get(url);
    // Done without any polling: a refused address fails at once.
    EXPECT_TRUE(request->IsDone() && !request->response().Succeeded()) << url;
  }
}

TEST_F(PhoneTest, RemoteSettingsArriveInALaterFrame) {
  std::ofstream(dataDir() / "remote_settings.json") << R"({"lives": 3, "hard": true, "name": "B"})";
  RemoteSettings& settings = *Phone::Get().remoteSettings;
  const Object owner;
  std::vector<bool> changes;
  settings.onFetched.Add(&owner, [&](const SettingsFetch& fetch) { changes.push_back(fetch.changed); });
  settings.Fetch();
  // Fetching changes nothing yet, so the caller's default of 1 still comes back.
  EXPECT_EQ(settings.GetInt("lives", 1), 1);
  RunFrames(2);
  EXPECT_EQ(settings.GetInt("lives", 1), 3);
  EXPECT_TRUE(settings.GetBool("hard", false));
  // The stored value is a string, so asking for a number gives the default.
  EXPECT_EQ(settings.GetFloat("name", 0.5f), 0.5f);
  settings.Fetch();
  RunFrames(2);
  // The second fetch reads the same file, so it is still announced, but as unchanged.
  EXPECT_EQ(changes, (std::vector{true, false}));
}

TEST_F(PhoneTest, AdsOfTheStandInAreNeverReadyAndEachShowEndsOnce) {
  AdNetwork& ads = *Phone::Get().ads;
  ads.Initialize();
  EXPECT_FALSE(ads.IsRewardedReady());
  EXPECT_FALSE(ads.IsInterstitialReady());
  int watched = 0, notWatched = 0, continued = 0;
  // With no ad ready the callback still runs once, with false, before the call returns.
  ads.ShowRewarded("RV_Getskin", [&](bool success) { ++(success ? watched : notWatched); });
  ads.ShowInterstitial("IS_AfterExitingBuildUI", [&] { ++continued; });
  EXPECT_EQ(watched, 0);
  EXPECT_EQ(notWatched, 1);
  EXPECT_EQ(continued, 1);
}

}  // namespace
}  // namespace engine
