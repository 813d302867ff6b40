#include "game/foundation/callbacks/animation_callbacks.h"
#include "game/foundation/callbacks/lifecycle_callbacks.h"
#include "game/foundation/events/bundle.h"
#include "game/foundation/events/event_channels.h"
#include "game/foundation/events/event_relays.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/foundation_events.h"
#include "game/foundation/foundation_test.h"
#include "game/foundation/variables/basic_variables.h"
#include "game/match/match_events.h"

namespace qz {
namespace {

using Bus = GameEventHandler;
constexpr auto kStart = QZLevelEventCode::OnLevelStart;

class BusTest : public FoundationTest {
 public:
  void Plain() { trace += "p"; }
  void WithParams(const EventParams& params) { trace += std::to_string(params.size()); }
  void Once() {
    trace += "o";
    Bus::RemoveActionEvent(kStart, this, &BusTest::Once);
    Bus::AddActionEvent(kStart, this, &BusTest::Plain);
  }
};

TEST_F(BusTest, RunsPlainListenersFirstAndKeepsEnumerationsApart) {
  Bus::AddActionEvent(kStart, this, &BusTest::WithParams);
  Bus::AddActionEvent(kStart, this, &BusTest::Plain);
  Bus::AddActionEvent(kStart, this, &BusTest::Plain);
  Bus::Invoke(QZPvPEventCode::OnMatchPrepared);
  Bus::Invoke(kStart, 1, nullptr);
  EXPECT_EQ(TakeTrace(), "pp2");

  Bus::RemoveActionEvent(kStart, this, &BusTest::Plain);
  Bus::Invoke(kStart);
  Bus::RemoveActionEvent(kStart);
  Bus::Invoke(kStart);
  EXPECT_EQ(TakeTrace(), "0");
  EXPECT_TRUE(Bus::IsEventExists(kStart));
  Bus::ClearAllActionEvents();
  EXPECT_FALSE(Bus::IsEventExists(kStart));
}

TEST_F(BusTest, ChangesDuringARaiseCountFromTheNext) {
  Bus::AddActionEvent(kStart, this, &BusTest::Once);
  Bus::Invoke(kStart);
  EXPECT_EQ(TakeTrace(), "o");
  Bus::AddActionEvent(kStart, this, [] { Bus::ClearAllActionEvents(); });
  Bus::Invoke(kStart);
  Bus::Invoke(kStart);
  EXPECT_EQ(TakeTrace(), "p");
}

TEST_F(BusTest, AFailureEndsOnlyThatRaise) {
  Bus::AddActionEvent(kStart, this, &BusTest::Plain);
  Bus::AddActionEvent(kStart, this, [] { throw std::runtime_error("jammed"); });
  Bus::AddActionEvent(kStart, this, &BusTest::Plain);
  Bus::AddActionEvent(kStart, this, &BusTest::WithParams);
  Bus::OnInvoke().Add(this, [this](EnumValue code, const EventParams&) { trace += code.FullName() + " "; });
  Bus::Invoke(kStart);
  EXPECT_EQ(trace, "QZLevelEventCode.OnLevelStart p");
  ExpectError("OnLevelStart");
  ExpectError("jammed");
}

TEST_F(BusTest, AMissingCodeIsRefused) {
  EXPECT_THROW(Bus::AddActionEvent(EventCode(), this, &BusTest::Plain), std::invalid_argument);
  EXPECT_THROW(EventCode("Nothing", "QZLevelEventCode"), std::invalid_argument);
  EXPECT_FALSE(EventCode("", "QZLevelEventCode"));
  EXPECT_EQ(EventCode("OnLevelStart", "QZLevelEventCode"), EventCode(kStart));
  EXPECT_NE(EventCode(QZPvPEventCode::OnMatchPrepared), EventCode(kStart));
}

TEST_F(BusTest, ParametersAreCheckedAndSharedBetweenListeners) {
  const auto robot = SceneObject::Create("Robot");
  const auto params = EventParams::Of(robot, 3, "text", nullptr);
  EXPECT_EQ(params.Get<Ref<SceneObject>>(0), robot);
  EXPECT_EQ(params.GetNumber(1), 3.f);
  EXPECT_ANY_THROW(params.Get<float>(1));
  EXPECT_ANY_THROW(params.Get<int>(4));
  EXPECT_FALSE(params.Find<Asset>(0) || params.Find<Asset>(2) || params.Find<Asset>(9) || params.Has(3));

  Bus::AddActionEvent(kStart, this, [](const EventParams& given) { given.Set(2, "changed"); });
  Bus::AddActionEvent(kStart, this, [this](const EventParams& given) { trace = given.Get<std::string>(2); });
  Bus::Invoke(kStart, params);
  EXPECT_EQ(trace, "changed");
}

TEST_F(BusTest, BundleForgivesInGetButNotInTryGet) {
  HashtableBundle bundle;
  bundle.Add("lives", "three");
  EXPECT_EQ(bundle.Get<int>("lives"), 0);
  ExpectError("int");
  EXPECT_ANY_THROW(bundle.TryGet<int>("lives"));
  bundle.Add("lives", 3);
  EXPECT_EQ(bundle.Get<int>("lives"), 3);
  EXPECT_FALSE(bundle.TryGet<int>("Lives"));
}

TEST_F(BusTest, ContentListensAndRaises) {
  const auto relay = Spawn(R"(
components:
  - GameEventListeners:
      m_EventsList: [{m_EventCode: QZLevelEventCode.OnLevelStart, m_EngineEvent: GameEventNotifier.RaiseEvent}]
  - GameEventNotifier: {m_EventCode: QZLevelEventCode.OnLevelEnded, m_ParameterObjects: [./B, ./A]}
children: [{name: A}, {name: B}])");
  const auto channel =
      Author<ParamsEventChannelSO>("ended", "{is: ParamsEventChannelSO, m_EventCode: QZLevelEventCode.OnLevelEnded}");
  Trace(Author<VoidEventChannelSO>("started", "{is: VoidEventChannelSO, m_EventCode: QZLevelEventCode.OnLevelStart}")
            ->onEventRaised,
        ".");
  channel->onEventRaised.Add(this, [this](const EventParams& params) {
    EXPECT_FALSE(params.Has(0));
    const auto objects = params.Get<EventParams>(1);
    trace += objects.Find<SceneObject>(0)->name() + objects.Find<SceneObject>(1)->name();
  });
  EXPECT_TRUE(relay->Get<GameEventListeners>()->ContainsEvent("OnLevelStart"));
  Bus::Invoke(kStart);
  DestroyNow(relay);
  Bus::Invoke(kStart);
  EXPECT_EQ(trace, "BA..");
}

TEST_F(BusTest, AnObjectWaitsHiddenForItsCode) {
  const auto banner = Spawn(
      "components: [{ActivateOnlyRaiseEvent: {eventCode: QZLevelEventCode.OnLevelStart, activateBehaviour: Delay, "
      "delayTime: 2}}]");
  Trace(banner->Get<ActivateOnlyRaiseEvent>()->onActiveEvent, "!");
  RunFrames();
  Bus::Invoke(kStart);
  RunSeconds(1.9f);
  EXPECT_FALSE(banner->IsActive());
  RunSeconds(0.2f);
  EXPECT_TRUE(banner->IsActive());

  Bus::Invoke(kStart);
  DestroyNow(banner);
  RunSeconds(3.f);
  EXPECT_EQ(trace, "!");
}

TEST_F(BusTest, LifeStepsAndPausesAreReported) {
  const auto object = Spawn("{active: false, components: [EngineLifecycleEvent, ApplicationLifecycleEventNotifier]}");
  const auto steps = object->Get<EngineLifecycleEvent>();
  Trace(steps->onAwake, "c");
  Trace(steps->onAwakeEvent, "C");
  Trace(steps->onEnableEvent, "E");
  Trace(steps->onStartEvent, "S");
  Trace(steps->onDisableEvent, "D");
  Trace(steps->onDestroyEvent, "X");
  Bus::AddActionEvent(ApplicationLifecycleEventCode::OnApplicationPause, this,
                      [this](const EventParams& params) { trace += params.Get<bool>(0) ? "(" : ")"; });
  object->SetActive(true);
  RunFrames();
  app().SetPaused(true);
  app().SetPaused(false);
  DestroyNow(object);
  EXPECT_EQ(trace, "cCES()DX");
}

TEST_F(BusTest, AnimationEventsRunEveryExactMatch) {
  TraceChanges(*Author<IntVariable>("step", "is: IntVariable"));
  const auto pilot = Spawn(R"(
components:
  - AnimationEventTrigger
  - AnimationEventListener:
      eventList:
        - {eventString: Step, action: {call: "test/step:IntVariable.SetValue", with: 1}}
        - {eventString: step, action: {call: "test/step:IntVariable.SetValue", with: 2}}
        - {eventString: Step, action: {call: "test/step:IntVariable.SetValue", with: 3}})");
  pilot->Get<AnimationEventTrigger>()->TriggerAnimationEvent("Step");
  EXPECT_EQ(trace, "0>1 1>3 ");
}

}  // namespace
}  // namespace qz
