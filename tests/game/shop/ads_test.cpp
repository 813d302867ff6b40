/*
 * Follows an ad from the request to its answer. AdsManager passes a request to its service, the
 * service calls back and AdvertisingEventCode events are raised, and both are written to one trace
 * so that their order can be compared. The tests also watch the time scale: a shown ad sets it to
 * 0 and the close brings back the earlier value. The editor service answers on later frames, so
 * frames have to run between a request and its check, while the fake kit at the end may answer
 * within the call.
 */
#include "engine/platform/phone/phone.h"
#include "engine/render/texture/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_rect.h"
#include "game/economy/currency_manager.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/shop/ads/abstract_ads_service.h"
#include "game/shop/ads/ads_manager.h"
#include "game/shop/ads/editor_ads_service.h"
#include "game/shop/ads/rv_button_behavior.h"
#include "game/shop/ads/rv_ticket_state_handle.h"
#include "game/shop/ads/vexo_ads_service.h"
#include "game/shop/shop_events.h"
#include "support/engine_test.h"

namespace qz {
namespace {

// Also an Object, so that the fixture can pass itself as the owner of the handlers it adds.
class Ads : public EngineTest, public Object {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The ticket balance is stored under TestTickets, the key that the icon test writes to
    // directly.
    WriteContent("data/test/ads.yaml", R"(
assets:
  tickets: {is: CurrencySO, m_Key: TestTickets}
  wallet: {is: CurrencyDictionarySO, m_InitialValue: {RVTicket: ./tickets}}
  remove_ads: {is: PPrefBoolVariable, m_Key: TestRemoveAds})");
    Start("true");
  }

  // Can be called again within a test to change the simulation. Restart drops the handlers of the
  // previous run; if they stayed, each event would be written twice. The trace itself is not
  // cleared. Doubled braces are literal ones for fmt::format, and the argument goes into the YAML
  // as it stands.
  void Start(std::string_view simulate) {
    Restart();
    const auto root = Spawn(fmt::format(R"(
      components:
        - CurrencyManager: {{currencySODictionary: test/ads/wallet}}
        - EditorAdsService: {{isSimulateAdsBehaviour: {}, rewardedAdsIsReady: true}}
        - AdsManager: {{mobileAdsService: .:EditorAdsService, isRemoveAds: test/ads/remove_ads, isUseBannerAd: true}}
      children:
        - name: Video
          components: [Button, {{RVButtonBehavior: {{button: .:Button, location: RV_Free_Box_Main_UI}}}}])",
                                        simulate));
    service = root->Get<EditorAdsService>();
    button = root->FindChild("Video")->Get<RVButtonBehavior>();
    // Events and the button's own callbacks write to the same string, which lets a test check
    // their order against each other.
    GameEventHandler::OnInvoke().Add(this, [this](EnumValue code, const EventParams& params) {
      if (code.Is<AdvertisingEventCode>()) trace += code.Name() + " ";
    });
    button->OnStartWatchAds.Add(this, [this] { trace += "start "; });
    button->OnRewardGranted.Add(this, [this](const RewardGrantedEventData&) { trace += "granted "; });
    button->OnFailedWatchAds.Add(this, [this] { trace += "failed "; });
  }

  /// Asks for a video with callbacks that write to the trace.
  void AskForVideo() {
    // The ready callback answers first, with whether a video can be shown. After true, completed
    // or notWatched ends the video; after false, neither follows.
    AdsManager::Instance()->ShowRewardedAd(
        AdsLocation::RV_Getskin, [this] { trace += "completed "; }, [this] { trace += "notWatched "; },
        [this](bool ready) { trace += ready ? "ready " : "none "; }, {"skin"});
  }

  Ref<EditorAdsService> service;
  Ref<RVButtonBehavior> button;
  std::string trace;
};

TEST_F(Ads, NoVideoReadyAnswersOnceAndNeverFreezesTheGame) {
  service->rewardedAdsIsReady = false;
  AskForVideo();
  EXPECT_EQ(trace, "");  // Answered on a later frame.
  RunFrames(3);
  EXPECT_EQ(trace, "none ");
  EXPECT_EQ(Time::Scale(), 1.f);
  EXPECT_FALSE(AdsManager::Instance()->isWatchingAd());
}

TEST_F(Ads, WithoutSimulationEachVideoEndsWithOneAnswerAndOneClose) {
  Start("false");
  // A scale other than 1 tells a close that restores the earlier value from one that simply sets
  // 1.
  Time::SetScale(0.5f);
  AskForVideo();
  RunFrames(4);
  // No call ends the video here: without simulation the service completes and closes it by itself
  // within the four frames.
  EXPECT_EQ(trace, "ready OnShowAd completed OnCloseAd ");
  EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(Ads, ASecondShowBeforeTheCloseStillThawsTheGame) {
  Time::SetScale(0.75f);
  AskForVideo();
  RunFrames(2);
  EXPECT_EQ(Time::Scale(), 0.f);
  // The game already stands at 0 when this second show arrives. If it saved the current scale
  // again, the close would restore 0 and the game would stay frozen.
  GameEventHandler::Invoke(AdvertisingEventCode::OnShowAd, AdsType::Interstitial, AdsLocation::None);
  AskForVideo();  // One is on screen already: this one is refused, and pauses nothing more.
  RunFrames(2);
  service->RewardedFailed();
  RunFrames(1);
  // The first request gives ready and OnShowAd, the raised event adds the second OnShowAd, the
  // refused request gives just none, and the failure gives notWatched with a single close.
  EXPECT_EQ(trace, "ready OnShowAd OnShowAd none notWatched OnCloseAd ");
  EXPECT_EQ(Time::Scale(), 0.75f);
}

TEST_F(Ads, SimulatedInterstitialWaitsForItsButtonAndAnotherMeanwhileEndsAtOnce) {
  int done = 0;
  AdsManager::Instance()->ShowInterstitialAd(AdsLocation::IS_AfterExitingBuildUI, [&] { ++done; }, {});
  AdsManager::Instance()->ShowInterstitialAd(AdsLocation::IS_AfterExitingDualGameOverUI, [&] { ++done; }, {});
  RunFrames(2);
  EXPECT_EQ(done, 1);  // The second, unseen.
  EXPECT_EQ(Time::Scale(), 0.f);
  service->InterstitialClosed();
  // A second close finds no ad open: the count stays at 2 and no further OnCloseAd is written.
  service->InterstitialClosed();
  EXPECT_EQ(done, 2);
  EXPECT_EQ(trace, "OnShowAd OnCloseAd ");
  EXPECT_EQ(Time::Scale(), 1.f);
}

// A network that this build does not carry answers as the plain service does: never ready, and a request shows
// nothing and calls nothing back, so the game carries on without the ad.
TEST_F(Ads, UnbuiltNetworkIsNeverReadyAndAnswersNothing) {
  // Clears away the editor service and its manager, so that the instance read below is the one
  // spawned here. The handler has to be added again for the same reason.
  Restart();
  GameEventHandler::OnInvoke().Add(this, [this](EnumValue code, const EventParams&) {
    if (code.Is<AdvertisingEventCode>()) trace += code.Name() + " ";
  });
  const auto root = Spawn(R"(
    components:
      - IronSourceAdsService
      - AdsManager: {mobileAdsService: .:IronSourceAdsService, isRemoveAds: test/ads/remove_ads})");
  RunFrames(1);
  const auto ads = AdsManager::Instance();
  // Makes sure the manager really uses this service; otherwise the answers below could come from a
  // manager with no service at all.
  ASSERT_TRUE(ads->adsService() == root->Get<IronSourceAdsService>());
  EXPECT_FALSE(ads->HasInitialized());
  EXPECT_FALSE(ads->IsReadyRewarded());
  EXPECT_FALSE(ads->IsReadyInterstitial());
  EXPECT_FALSE(ads->IsReadyBanner());
  AskForVideo();
  ads->ShowInterstitialAd(AdsLocation::IS_AfterExitingBuildUI, [this] { trace += "continued "; }, {});
  RunFrames(2);
  // Even the ready callback stays silent, unlike the editor service, which answers none when it
  // has no video.
  EXPECT_EQ(trace, "");
  EXPECT_EQ(Time::Scale(), 1.f);
}

TEST_F(Ads, RemovingAdsStopsInterstitialsAndTheBannerButNotVideos) {
  RunFrames(2);
  bool interstitialDone = false;
  AdsManager::Instance()->RemoveAds();
  AdsManager::Instance()->ShowInterstitialAd(AdsLocation::IS_AfterExitingBuildUI, [&] { interstitialDone = true; }, {});
  RunFrames(3);
  EXPECT_FALSE(interstitialDone);
  EXPECT_EQ(trace, "");
  AskForVideo();
  RunFrames(2);
  service->RewardedSucceeded();
  EXPECT_EQ(trace, "ready OnShowAd completed OnCloseAd ");
  // The restart builds a new manager, so the answer can only come from the saved flag.
  Start("true");
  EXPECT_TRUE(AdsManager::Instance()->IsRemoveAds());
}

TEST_F(Ads, AVideoIconShowsATicketWhileOneIsHeldHoweverTheBalanceChanges) {
  for (const char* name : {"video", "ticket"}) {
    WriteContent(fmt::format("sprites/test_{}.svg", name),
                 R"(<svg viewBox="0 0 4 4"><rect width="4" height="4"/></svg>)");
  }
  const Ref<SceneObject> icon = Spawn(R"(
    components:
      - Image
      - RVTicketStateHandle: {icon: .:Image, videoSprite: test_video, ticketSprite: test_ticket, ticketOffset: [10, 0]})");
  const Ref<Image> image = icon->Get<Image>();
  // Taken while no ticket is held, so this is the resting place from which the ticket's offset is
  // measured.
  const Vec2 rest = UiRect::Of(icon)->anchoredPosition();
  const auto shows = [&](const char* sprite, Vec2 at) {
    RunFrames(2);
    EXPECT_EQ(image->sprite(), Content::Load<Sprite>(sprite));
    EXPECT_EQ(UiRect::Of(icon)->anchoredPosition(), at);
  };
  shows("test_video", rest);
  CurrencyManager::Instance()->GetCurrencySO(CurrencyType::RVTicket)->SetValue(1.f);
  shows("test_ticket", rest + Vec2(10.f, 0.f));
  // Others may write the stored balance themselves.
  Preferences::SetFloat("TestTickets", 0.f);
  // The balance was changed in the store and not through the currency, so an icon that only
  // followed SetValue on the currency would still show the ticket.
  shows("test_video", rest);
  // While the balance stays, an icon that others move or paint is put back.
  UiRect::Of(icon)->SetAnchoredPosition(rest + Vec2(0.f, 30.f));
  shows("test_video", rest);
  image->SetSprite(Content::Load<Sprite>("test_ticket"));
  shows("test_video", rest);
  CurrencyManager::Instance()->GetCurrencySO(CurrencyType::RVTicket)->SetValue(1.f);
  shows("test_ticket", rest + Vec2(10.f, 0.f));
  icon->SetLocalPosition(icon->LocalPosition() + Vec3(0.f, -20.f, 0.f));
  // The offset is taken from the resting place and not from where the icon was found, so repeated
  // corrections never add up: it stands 10 to the right, not 20.
  shows("test_ticket", rest + Vec2(10.f, 0.f));
}

TEST_F(Ads, VideoButtonSpendsATicketFirstAndOtherwiseAsksForAVideo) {
  CurrencyManager::Instance()->GetCurrencySO(CurrencyType::RVTicket)->SetValue(1.f);
  button->HandleButtonClicked();
  // A held ticket pays at once: no frame runs, no ad event is raised, and the balance goes from 1
  // to 0.
  EXPECT_EQ(trace, "start granted ");
  EXPECT_EQ(CurrencyManager::Instance()->GetCurrencySO(CurrencyType::RVTicket)->value(), 0.f);

  trace.clear();
  button->HandleButtonClicked();
  RunFrames(2);
  service->RewardedSucceeded();
  // The reward is granted before the close is announced.
  EXPECT_EQ(trace, "start OnShowAd granted OnCloseAd ");

  trace.clear();
  service->rewardedAdsIsReady = false;
  button->HandleButtonClicked();
  RunFrames(2);
  // With no ticket and no video, only the notice appears; neither the start nor the failed
  // callback is raised.
  EXPECT_EQ(trace, "OnShowAdNotAvailableNotice ");
}

/// A publisher's kit that answers when the test says so.
class FakeKit : public AdNetwork {
 public:
  bool IsRewardedReady() const override { return ready; }
  bool IsInterstitialReady() const override { return ready; }
  void ShowRewarded(const std::string& placement, std::function<void(bool)> done) override {
    shown += placement + " ";
    pendingVideo = std::move(done);
  }
  void ShowInterstitial(const std::string& placement, std::function<void()> done) override {
    shown += placement + " ";
    // Runs the callback before this method returns, so the service must have announced the ad
    // before it calls the kit.
    done();  // Some kits answer at once.
  }

  bool ready = false;
  std::string shown;
  // Holds the callback of the latest video only: a second ShowRewarded overwrites the first, which
  // then can no longer be answered. Empty until the first call.
  std::function<void(bool)> pendingVideo;
};

TEST_F(Ads, PublisherKitAnswersOnceAndEachCloseNamesTheLatestPlacement) {
  auto kit = std::make_unique<FakeKit>();
  // Taken before the move: the pointer gives its kit away, but the object stays where it is, so
  // the reference remains valid while Phone owns it.
  FakeKit& fake = *kit;
  Phone::Get().ads = std::move(kit);
  // Hides the fixture's editor service of the same name for the rest of this test.
  const auto service = Spawn("components: [VEXOAdsService]")->Get<VEXOAdsService>();
  EXPECT_TRUE(service->HasInitialized());
  std::string closes;
  GameEventHandler::AddActionEvent(AdvertisingEventCode::OnCloseAd, this, [&](const EventParams& params) {
    // Parameter 2 is the outcome: a plus marks an ad seen through, a minus a video that was not.
    closes += EnumName(params.Get<AdsLocation>(1)) + (params.Get<bool>(2) ? "+ " : "- ");
  });
  const auto ask = [&](AdsLocation location) {
    service->ShowRewardedAd(
        location, [this] { trace += "completed "; }, [this] { trace += "notWatched "; },
        [this](bool ready) { trace += ready ? "ready " : "none "; }, {});
  };

  ask(AdsLocation::RV_Getskin);
  EXPECT_EQ(trace, "none ");
  fake.ready = true;
  ask(AdsLocation::RV_Getskin);
  ask(AdsLocation::RV_Hot_Offers);  // The kit now shows this one.
  // Two requests were accepted but one answer arrives, so one notWatched and one close follow,
  // under the later placement.
  fake.pendingVideo(false);
  EXPECT_EQ(fake.shown, "RV_Getskin RV_Hot_Offers ");
  EXPECT_EQ(closes, "RV_Hot_Offers- ");

  bool continued = false;
  service->ShowInterstitialAd(AdsLocation::IS_AfterExitingBuildUI, [&] { continued = true; }, {});
  EXPECT_TRUE(continued);
  EXPECT_EQ(closes, "RV_Hot_Offers- IS_AfterExitingBuildUI+ ");
  // Were the close raised first, the show after it would pause the game with no close left to
  // release it.
  EXPECT_EQ(Time::Scale(), 1.f);  // Shown before closed: the game is not left frozen.
  EXPECT_EQ(trace, "none ready OnShowAd ready OnShowAd notWatched OnCloseAd OnShowAd OnCloseAd ");
}

}  // namespace
}  // namespace qz
