/*
 * Exercises the game-wide event bus from code and from content: adding and removing listeners,
 * raising codes, checking the slots they carry, and the components and channel assets built on it.
 * Most tests let each listener append a short mark to trace and compare the whole string, so a
 * wrong order or a repeated call shows as well as a missing one. TakeTrace returns the marks and
 * starts afresh between phases. Expected failures are matched against the log, because a failing
 * listener or a bad raise does not throw at the caller.
 */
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

// Start may carry up to four optional slots, so one code serves raises of different lengths.
// Opened needs its first two slots and can leave out the third.
QZ_EVENT_CODES(BusTestCode,
    (Start, Omittable<Box>, Omittable<Box>, Omittable<Box>, Omittable<Box>),
    (Notified, Box, EventParams),  // as a GameEventNotifier raises it
    (Opened, Ref<SceneObject>, float, Omittable<std::string>));
constexpr auto kStart = BusTestCode::Start;

class BusTest : public FoundationTest {
 public:
  void Plain() { trace += "p"; }
  void WithParams(const EventParams& params) { trace += std::to_string(params.size()); }
  // Replaces itself with Plain in the middle of a raise, to show when such a change takes effect.
  void Once() {
    trace += "o";
    Bus::RemoveActionEvent(kStart, this, &BusTest::Once);
    Bus::AddActionEvent(kStart, this, &BusTest::Plain);
  }
};

TEST_F(BusTest, RunsPlainListenersFirstAndKeepsEnumerationsApart) {
  // WithParams is added first and still runs last, since listeners without parameters go ahead of
  // it. Plain is added twice and runs twice, and the nullptr counts as a slot, hence pp2. The
  // level code raised before reaches none of them.
  Bus::AddActionEvent(kStart, this, &BusTest::WithParams);
  Bus::AddActionEvent(kStart, this, &BusTest::Plain);
  Bus::AddActionEvent(kStart, this, &BusTest::Plain);
  Bus::Invoke(QZLevelEventCode::OnLevelStart);
  Bus::Invoke(kStart, 1, nullptr);
  EXPECT_EQ(TakeTrace(), "pp2");

  // One call removes both entries of Plain, leaving the 0 from WithParams. Removing the code's
  // listeners below silences it but keeps it known to the bus until everything is cleared.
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
  // The second raise runs Plain, left there by Once, and then this listener, which clears the bus.
  // The third therefore finds nobody, and the trace holds a single p.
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
  // This observer hears the code before the listeners run. After the first p the throwing listener
  // ends the raise, so neither the second Plain nor WithParams adds a mark.
  Bus::OnInvoke().Add(this, [this](EnumValue code, const EventParams&) { trace += code.FullName() + " "; });
  Bus::Invoke(kStart);
  EXPECT_EQ(trace, "BusTestCode.Start p");
  ExpectError("Start");
  ExpectError("jammed");
}

TEST_F(BusTest, AMissingCodeIsRefused) {
  EXPECT_THROW(Bus::AddActionEvent(EventCode(), this, &BusTest::Plain), std::invalid_argument);
  EXPECT_THROW(EventCode("Nothing", "QZLevelEventCode"), std::invalid_argument);
  // An empty name gives an empty code that tests as false, whereas an unknown name throws.
  EXPECT_FALSE(EventCode("", "QZLevelEventCode"));
  EXPECT_EQ(EventCode("OnLevelStart", "QZLevelEventCode"), EventCode(QZLevelEventCode::OnLevelStart));
  EXPECT_NE(EventCode(QZPvPEventCode::OnMatchPrepared), EventCode(QZLevelEventCode::OnLevelStart));
}

TEST_F(BusTest, ParametersAreCheckedAndSharedBetweenListeners) {
  const auto robot = SceneObject::Create("Robot");
  const auto params = EventParams::Of(robot, 3, "text", nullptr);
  EXPECT_EQ(params.Get<Ref<SceneObject>>(0), robot);
  EXPECT_EQ(params.GetNumber(1), 3.f);
  // Get wants the exact type, so an int is not read as a float; GetNumber does convert. Find is
  // the lenient way: a wrong type or an index past the end gives null.
  EXPECT_ANY_THROW(params.Get<float>(1));
  EXPECT_ANY_THROW(params.Get<int>(4));
  EXPECT_FALSE(params.Find<Asset>(0) || params.Find<Asset>(2) || params.Find<Asset>(9) || params.Has(3));

  // The parameters can be changed through a const reference because copies share their slots. The
  // writer is added before the reader, and the reader sees its change in the same raise.
  Bus::AddActionEvent(kStart, this, [](const EventParams& given) { given.Set(2, "changed"); });
  Bus::AddActionEvent(kStart, this, [this](const EventParams& given) { trace = given.Get<std::string>(2); });
  Bus::Invoke(kStart, params);
  EXPECT_EQ(trace, "changed");
}

// Has no declared payload, unlike the codes above, so the bus must refuse it wherever it is used.
ENGINE_ENUM(UndeclaredTestCode, Anything);

TEST_F(BusTest, TypedListenersReadTheDeclaredSlots) {
  const auto door = SceneObject::Create("Door");
  // Derives from Object so that it can own a listener that is a method with typed parameters.
  struct Ears : Object {
    std::string heard;
    void Opened(Ref<SceneObject> object, float seconds, std::string how) {
      heard += fmt::format("{} {} '{}' ", object ? object->name() : "none", seconds, how);
    }
  };
  Ears ears_;
  Ears* ears = &ears_;
  Bus::AddActionEvent(BusTestCode::Opened, ears, &Ears::Opened);
  // A Ref may name any class the object has; a listener may read only the first slots.
  Bus::AddActionEvent(BusTestCode::Opened, this, [this](Ref<Object> object) { trace += object ? "o" : "-"; });
  Bus::Invoke(BusTestCode::Opened, door, 2.f, "slowly");
  // The null reference reaches the listener as an empty Ref, and the omitted third slot as an
  // empty string.
  Bus::Invoke(BusTestCode::Opened, nullptr, 0.5f);  // an empty slot and an omitted one
  EXPECT_EQ(ears->heard, "Door 2 'slowly' none 0.5 '' ");
  EXPECT_EQ(TakeTrace(), "o-");

  Bus::RemoveActionEvent(BusTestCode::Opened, ears, &Ears::Opened);
  Bus::Invoke(BusTestCode::Opened, door, 1.f);
  EXPECT_EQ(ears->heard, "Door 2 'slowly' none 0.5 '' ");
}

TEST_F(BusTest, CodesKnownOnlyAtRunTimeAreCheckedWhereTheyAreUsed) {
  Bus::AddActionEvent(EventCode(BusTestCode::Opened), this, [this] { trace += "!"; });
  // A listener that cannot read the slots, or a code without declaration, is refused with the code's name.
  try {
    // EnumValue hides the code's type from the compiler, so the mismatch between int and the
    // object slot is found when the listener is added.
    Bus::AddActionEvent(EnumValue(BusTestCode::Opened), this, [](int) {});
    ADD_FAILURE() << "an int listener was taken for a SceneObject slot";
  } catch (const std::invalid_argument& refusal) {
    EXPECT_NE(std::string(refusal.what()).find("BusTestCode.Opened"), std::string::npos) << refusal.what();
  }
  EXPECT_THROW(Bus::AddActionEvent(EnumValue(UndeclaredTestCode::Anything), this, [] {}), std::invalid_argument);

  // A raise with too few or too many slots, or of a code without declaration, is logged and reaches nobody.
  Bus::Invoke(EnumValue(BusTestCode::Opened), nullptr);
  // Opened accepts two or three slots, so one is too few and four are too many.
  Bus::Invoke(EnumValue(BusTestCode::Opened), nullptr, 1.f, "a", "b");
  Bus::Invoke(EnumValue(UndeclaredTestCode::Anything));
  EXPECT_EQ(TakeTrace(), "");
  ExpectError(
      "BusTestCode.Opened takes [Ref<SceneObject>, float, Omittable<std::string>], and was raised with 1 slots");
  ExpectError("raised with 4 slots");
  ExpectError("UndeclaredTestCode.Anything declares no payload");
  ExpectError("Opened");  // the code's name comes first, as for a failing listener
  ExpectError("Anything");
  // A correct raise still reaches the first listener, so the refused calls did not disturb what
  // was registered.
  Bus::Invoke(EnumValue(BusTestCode::Opened), nullptr, 1.f);
  EXPECT_EQ(TakeTrace(), "!");
}

TEST_F(BusTest, ContentNamesOnlyDeclaredCodesAndFailsAtTheLine) {
  // Three ways to name a wrong code: a misspelt member, an enumeration without payloads, and a
  // declared code whose slots differ from the pair that a notifier sends.
  const std::pair<const char*, const char*> cases[] = {
      {"BusTestCode.Opend", "'BusTestCode.Opend' is no enumeration member"},
      {"UndeclaredTestCode.Anything", "UndeclaredTestCode.Anything is no bus code"},
      {"BusTestCode.Opened", "BusTestCode.Opened carries other slots than [empty, the notifier's objects]"},
  };
  for (const auto& [code, complaint] : cases) {
    WriteContent("templates/test/relay.yaml",
                 fmt::format("name: Relay\ncomponents:\n  - GameEventNotifier: {{m_EventCode: {}}}", code));
    try {
      Spawn("use: test/relay");
      ADD_FAILURE() << code << " loaded";
    } catch (const std::exception& error) {
      const std::string message = error.what();
      // The notifier stands on the third line of the template written above, and the message has
      // to point there.
      EXPECT_NE(message.find("test/relay.yaml:3"), std::string::npos) << message;
      EXPECT_NE(message.find(complaint), std::string::npos) << message;
    }
  }
}

TEST_F(BusTest, ANotifierRaisesACodeWithoutParametersBare) {
  const auto button = Spawn("components: [{GameEventNotifier: QZLevelEventCode.OnLevelStart}]");
  Bus::AddActionEvent(QZLevelEventCode::OnLevelStart, this, &BusTest::WithParams);
  // The code declares no slots, so the notifier leaves out its usual pair and the listener counts
  // 0.
  button->Get<GameEventNotifier>()->RaiseEvent();
  EXPECT_EQ(TakeTrace(), "0");
}

TEST_F(BusTest, BundleForgivesInGetButNotInTryGet) {
  HashtableBundle bundle;
  bundle.Add("lives", "three");
  // A value of the wrong type makes Get log an error and return the default, while TryGet throws.
  EXPECT_EQ(bundle.Get<int>("lives"), 0);
  ExpectError("int");
  EXPECT_ANY_THROW(bundle.TryGet<int>("lives"));
  // Adding under an existing key replaces the value. Keys are case-sensitive, and TryGet answers a
  // missing one with an empty result.
  bundle.Add("lives", 3);
  EXPECT_EQ(bundle.Get<int>("lives"), 3);
  EXPECT_FALSE(bundle.TryGet<int>("Lives"));
}

TEST_F(BusTest, ContentListensAndRaises) {
  const auto relay = Spawn(R"(
components:
  - GameEventListeners:
      m_EventsList: [{m_EventCode: QZLevelEventCode.OnLevelStart, m_EngineEvent: GameEventNotifier.RaiseEvent}]
  - GameEventNotifier: {m_EventCode: BusTestCode.Notified, m_ParameterObjects: [./B, ./A]}
children: [{name: A}, {name: B}])");
  const auto channel =
      Author<ParamsEventChannelSO>("ended", "{is: ParamsEventChannelSO, m_EventCode: BusTestCode.Notified}");
  Trace(Author<VoidEventChannelSO>("started", "{is: VoidEventChannelSO, m_EventCode: QZLevelEventCode.OnLevelStart}")
            ->onEventRaised,
        ".");
  channel->onEventRaised.Add(this, [this](const EventParams& params) {
    EXPECT_FALSE(params.Has(0));
    const auto objects = params.Get<EventParams>(1);
    trace += objects.Find<SceneObject>(0)->name() + objects.Find<SceneObject>(1)->name();
  });
  EXPECT_TRUE(relay->Get<GameEventListeners>()->ContainsEvent("OnLevelStart"));
  // The first raise runs the relay's listener, whose notifier raises Notified with B and A in
  // their listed order; the ended channel writes BA and the started channel a dot. With the relay
  // destroyed, the second raise leaves just the dot.
  Bus::Invoke(QZLevelEventCode::OnLevelStart);
  DestroyNow(relay);
  Bus::Invoke(QZLevelEventCode::OnLevelStart);
  EXPECT_EQ(trace, "BA..");
}

TEST_F(BusTest, AnObjectWaitsHiddenForItsCode) {
  const auto banner = Spawn(
      "components: [{ActivateOnlyRaiseEvent: {eventCode: QZLevelEventCode.OnLevelStart, activateBehaviour: Delay, "
      "delayTime: 2}}]");
  Trace(banner->Get<ActivateOnlyRaiseEvent>()->onActiveEvent, "!");
  RunFrames();
  Bus::Invoke(QZLevelEventCode::OnLevelStart);
  // The delay is 2 seconds: at 1.9 the banner is still hidden, and 0.2 more takes it past the
  // mark.
  RunSeconds(1.9f);
  EXPECT_FALSE(banner->IsActive());
  RunSeconds(0.2f);
  EXPECT_TRUE(banner->IsActive());

  Bus::Invoke(QZLevelEventCode::OnLevelStart);
  // Destroying the banner after another raise must not let a late activation through, so the trace
  // keeps its single mark.
  DestroyNow(banner);
  RunSeconds(3.f);
  EXPECT_EQ(trace, "!");
}

TEST_F(BusTest, LifeStepsAndPausesAreReported) {
  // Spawned inactive so that the traces are in place before the first life step runs.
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
  // Within the awake step the code signal c precedes the content event C. The brackets mark the
  // pause and the resume, and destroying an active object disables it first.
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
  // Names are compared with case, so the step entry is skipped. Both Step entries run in list
  // order, taking the variable from 0 to 1 and then to 3.
  pilot->Get<AnimationEventTrigger>()->TriggerAnimationEvent("Step");
  EXPECT_EQ(trace, "0>1 1>3 ");
}

}  // namespace
}  // namespace qz
