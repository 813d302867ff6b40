/*
 * Checks which colliders and bodies are told when things touch or overlap, and with what contact
 * data. A MeetingLog on an object turns the callbacks it receives into a string of letters, and
 * the tests run a few steps and compare that string with the expected one. Other cases cover layer
 * filters, the list of listeners a collider keeps, and destroying objects from inside a callback.
 */
#include "engine/core/reflection/describe.h"
#include "engine/physics/physics_test.h"

namespace engine {
namespace {

/// Writes down what it is told: `E`nter, `S`tay and e`X`it, in lower case for triggers. Runs of one letter count once.
class MeetingLog : public Component {
 public:
  std::string letters;
  Contact entered;
  // Note calls this without a check, and calling an empty std::function throws, so it starts as a
  // lambda that does nothing.
  std::function<void()> onEnter = [] {};

 private:
  ENGINE_TYPE(MeetingLog, Component);
  // Stays and exits collapse into one letter, but each enter is written, so a second enter shows
  // up as a repeated letter. E, S, S, S, X gives "ESX". The letter is stored before onEnter runs,
  // because that callback may destroy this object.
  void Note(char letter) {
    if (!letters.ends_with(letter) || letter == 'E' || letter == 'e') letters += letter;
    if (letter == 'E' || letter == 'e') onEnter();
  }
  void OnContactEnter(const Contact& contact) override {
    // Stored before Note so that onEnter can already read the contact.
    entered = contact;
    Note('E');
  }
  void OnContactStay(const Contact&) override { Note('S'); }
  void OnContactExit(const Contact&) override { Note('X'); }
  void OnTriggerEnter(Ref<Collider>) override { Note('e'); }
  void OnTriggerStay(Ref<Collider>) override { Note('s'); }
  void OnTriggerExit(Ref<Collider>) override { Note('x'); }
};

ENGINE_DESCRIBE(MeetingLog) {}

using MeetingTest = PhysicsTest;

TEST_F(MeetingTest, ARamIsReportedToColliderBodyAndWallWithTheWholeBlow) {
  // Wherever in a step the gap closes.
  for (const float start : {0.f, 0.1f, 0.2f, 0.3f}) {
    // The wall's near face is at z = 4.5 and the bumper's front starts at 1.5 plus the start
    // offset. The car covers 16 * 0.02 = 0.32 a step, so the four offsets close the gap at
    // different moments within a step.
    const auto wall = Put({0, 0, 5}, "{BoxCollider: [9, 9, 1]}, MeetingLog");
    const auto car = Body({0, 0, start}, "MeetingLog", "mass: 10, useGravity: false");
    const auto bumper = Put({0, 0, start + 1}, "BoxCollider, MeetingLog", car->object());
    Step(20, [&] { Drive(car, kForward); });
    // Backing away ends the contact, which gives the final X.
    Step(3, [&] { car->MovePosition(car->Position() + kBack * 0.1f); });

    for (const auto& object : {wall, bumper, car->object()}) EXPECT_EQ(object->Get<MeetingLog>()->letters, "ESX");
    const Contact& hit = car->Get<MeetingLog>()->entered;
    EXPECT_EQ(hit.OtherObject(), wall);
    EXPECT_EQ(hit.ownCollider, bumper->Get<Collider>());
    // The bumper is 1 wide and 1 high, so the point may lie up to 0.5 off centre on x and y; the
    // next check is strict about the depth.
    EXPECT_VEC_NEAR(hit.point, Vec3(0, 0, 4.5f), 0.5f);
    EXPECT_NEAR(hit.point.z, 4.5f, 0.01f);
    EXPECT_VEC_NEAR(hit.normal, kBack, 1e-3f);
    // Relative velocity is the other side's minus the listener's own: 0 - 16 for the car, and the
    // opposite sign for the wall below.
    EXPECT_VEC_NEAR(hit.relativeVelocity, kBack * 16.f, 0.01f);
    // Stopping mass 10 from speed 16 takes an impulse of 160, and it pushes the car back.
    EXPECT_VEC_NEAR(hit.impulse, kBack * 160.f, 1.f);
    EXPECT_EQ(wall->Get<MeetingLog>()->entered.body, car);
    EXPECT_VEC_NEAR(wall->Get<MeetingLog>()->entered.relativeVelocity, kForward * 16.f, 0.01f);
    DestroyNow(wall);
    DestroyNow(car->object());
  }
}

TEST_F(MeetingTest, WhoMeetsWhom) {
  const std::string solid = "BoxCollider", trigger = "{BoxCollider: {trigger: true}}";
  const std::string kinematic = "{RigidBody: {kinematic: true}}, ", dynamic = "{RigidBody: {useGravity: false}}, ";
  // The letters are what the log on the first object hears. In these cases a trigger reports once
  // either side has a body, even a kinematic one, while two solid colliders need a dynamic body
  // between them. Excluding the other's layer silences the pair altogether.
  const struct {
    std::string a, b, letters;
  } cases[] = {{trigger, dynamic + solid, "es"},
               {trigger, kinematic + solid, "es"},
               {kinematic + trigger, solid, "es"},
               {kinematic + trigger, trigger, "es"},
               {trigger, solid, ""},
               {solid, kinematic + solid, ""},
               {kinematic + solid, dynamic + solid, "ES"},
               {"{BoxCollider: {excludeLayers: [Default]}}", dynamic + solid, ""}};
  for (const auto& [a, b, letters] : cases) {
    // Boxes of side 1 placed 0.9 apart overlap by 0.1 from the start. They are destroyed only
    // after the letters are read, so no exit is expected.
    const auto first = Put(kZero, a + ", MeetingLog"), second = Put(kRight * 0.9f, b);
    Step(3);
    EXPECT_EQ(first->Get<MeetingLog>()->letters, letters) << a << " and " << b;
    DestroyNow(first);
    DestroyNow(second);
  }
}

TEST_F(MeetingTest, FiltersEndAndRestartAnOverlapAndAReenabledColliderEntersAgain) {
  const auto zone = Put(kZero, "{BoxCollider: {trigger: true}}, MeetingLog")->Get<Collider>();
  const auto visitor = Body(kZero, "SphereCollider", "kinematic: true")->Get<Collider>();
  visitor->object()->SetLayer(7);
  // Applies one change, runs one step and takes the letters out of the log, so each expectation
  // sees only what its own change caused.
  const auto after = [&](const std::function<void()>& change) {
    change();
    Step();
    return std::exchange(zone->Get<MeetingLog>()->letters, "");
  };
  EXPECT_EQ(after([] {}), "e");
  EXPECT_EQ(after([&] { visitor->IgnoreCollision(zone); }), "x");
  EXPECT_EQ(after([&] { zone->IgnoreCollision(visitor, false); }), "e");
  EXPECT_EQ(after([] { Physics::SetLayersCollide(7, 0, false); }), "x");
  // Only layers 7 and 0 were set apart, so moving the visitor to layer 8 lets the overlap begin
  // again.
  EXPECT_EQ(after([&] { visitor->object()->SetLayer(8); }), "e");
  // Switching off and on between two steps still counts as a new meeting. No exit is written for
  // the time in between, nor when the collider is switched off for good.
  visitor->SetEnabled(false);
  EXPECT_EQ(after([&] { visitor->SetEnabled(true); }), "e");
  EXPECT_EQ(after([&] { visitor->SetEnabled(false); }), "");
}

TEST_F(MeetingTest, SettingsInContentKeepLayersApart) {
  WriteContent("data/moon.yaml",
               "{is: PhysicsSettings, gravity: [0, -2, 0], apart: [{these: [Ground], those: [Default, UI]}]}");
  // Loading the asset is enough to put its settings into force.
  Content::Load<Asset>("data/moon");
  EXPECT_EQ(Physics::Gravity(), Vec3(0, -2, 0));
  // The pair is asked for in the opposite order to the content, so the separation must work both
  // ways. Ground is not in its own list and still meets itself.
  EXPECT_FALSE(Physics::LayersCollide(LayerOf("UI"), LayerOf("Ground")));
  EXPECT_TRUE(Physics::LayersCollide(LayerOf("Ground"), LayerOf("Ground")));
}

TEST_F(MeetingTest, AContinuousTriggerNoticesWhatItFliesThrough) {
  Put({0, 0, 10}, "{BoxCollider: [9, 9, 0.1]}");
  const auto bullet = Body(kZero, "{SphereCollider: {radius: 0.1, trigger: true}}, MeetingLog", "continuous: true");
  // At 150 the bullet moves 3 in a step of 0.02 s, while the wall is 0.1 thick. It can pass from
  // one side to the other within a step, so an enter and an exit are expected with no stay.
  bullet->SetVelocity({0, 0, 150});
  Step(10);
  EXPECT_EQ(bullet->Get<MeetingLog>()->letters, "ex");
}

TEST_F(MeetingTest, ListenersThatComeOrGoDuringAContactAreToldFromTheNextStep) {
  Floor();
  const auto car = Body({0, 1, 0}, "MeetingLog");
  const auto wheel = Put({0, 0.5f, 0}, "BoxCollider", car->object());
  Step(20);
  const auto carLog = car->Get<MeetingLog>();
  EXPECT_EQ(carLog->letters, "ES");

  const auto wheelLog = wheel->Add<MeetingLog>();
  Step(2);
  // The contact is already under way, so the new listener starts with a stay and gets no enter.
  EXPECT_EQ(wheelLog->letters, "S");
  wheel->Add<RigidBody>();  // The wheel is no longer the car's.
  carLog->letters.clear();
  Step(2);
  // The contact goes on under the wheel's new body: the car is told nothing more, not even an
  // exit, and the wheel's log sees no break.
  EXPECT_EQ(carLog->letters, "");
  EXPECT_EQ(wheelLog->letters, "S");
}

TEST_F(MeetingTest, TheListenersKeptFollowWhatIsAddedToOrTakenFromTheColliderAndItsBody) {
  const auto body = Body(kZero, "MeetingLog", "kinematic: true");
  const auto part = Put(kZero, "{SphereCollider: {trigger: true}}", body->object());
  const auto collider = part->Get<Collider>();
  const Ref<Component> onBody = body->Get<MeetingLog>();
  const auto listeners = [&] {
    std::vector<Component*> found;
    for (const auto& each : collider->Listeners(Callback::Trigger)) found.push_back(each.get());
    // MeetingLog handles both kinds of callback, so the two lists must have the same length.
    EXPECT_EQ(collider->Listeners(Callback::Contact).size(), found.size());
    return found;
  };
  ASSERT_EQ(listeners(), std::vector<Component*>{onBody.get()});

  const Ref<Component> onPart = part->Add<MeetingLog>();
  // Listeners on the collider's own object come before those on its body's object, and those on
  // one object follow the order in which they were added.
  EXPECT_EQ(listeners(), (std::vector<Component*>{onPart.get(), onBody.get()}));
  const Ref<Component> later = body->object()->Add<MeetingLog>();
  EXPECT_EQ(listeners(), (std::vector<Component*>{onPart.get(), onBody.get(), later.get()}));
  DestroyComponentNow(onBody);
  EXPECT_EQ(listeners(), (std::vector<Component*>{onPart.get(), later.get()}));
  DestroyComponentNow(onPart);
  EXPECT_EQ(listeners(), std::vector<Component*>{later.get()});
  // A body of its own leaves the old body's listeners out, and they come back with it.
  const auto own = part->Add<RigidBody>();
  EXPECT_EQ(listeners(), std::vector<Component*>{});
  DestroyComponentNow(own);
  EXPECT_EQ(listeners(), std::vector<Component*>{later.get()});

  // And the step tells the one kept.
  Put(kZero, "{BoxCollider: {trigger: true}}");
  Step(2);
  EXPECT_EQ(later.As<MeetingLog>()->letters, "es");
}

TEST_F(MeetingTest, ATriggerIsHeardFromEitherSideAndFirstEntersForAListenerThatComesLater) {
  // Nobody listens to the zone itself: the visitor's body does, above the collider that overlaps.
  Put(kZero, "{BoxCollider: {trigger: true}}");
  const auto visitor = Body(kZero, "MeetingLog", "kinematic: true");
  Put(kZero, "SphereCollider", visitor->object());
  Step(2);
  EXPECT_EQ(visitor->Get<MeetingLog>()->letters, "es");

  // Nobody listens on either side: the overlap is left untested, and a listener that comes hears it begin.
  const auto quiet = Put(kRight * 20.f, "{BoxCollider: {trigger: true}}");
  Body(kRight * 20.f, "SphereCollider", "kinematic: true");
  Step(2);
  const auto late = quiet->Add<MeetingLog>();
  Step(2);
  EXPECT_EQ(late->letters, "es");
  // Moving the visitor away ends its overlap with the first zone and adds the exit.
  visitor->object()->SetPosition(kUp * 10.f);
  Step();
  EXPECT_EQ(visitor->Get<MeetingLog>()->letters, "esx");
}

TEST_F(MeetingTest, ACallbackMayDestroyEverything) {
  const auto floor = Floor();
  std::vector<Ref<SceneObject>> all{floor};
  // At 0.9 apart the boxes overlap their neighbours as well as touching the floor, so more
  // meetings are due in the step in which the first callback destroys everything.
  for (int i = 0; i < 4; ++i) all.push_back(Body({0.9f * i, 0.5f, 0}, "BoxCollider, MeetingLog")->object());
  int calls = 0;
  floor->Add<MeetingLog>()->onEnter = [&] {
    ++calls;
    for (const auto& object : all) DestroyNow(object);
    // Queries must see the destruction at once, while the callback is still running.
    EXPECT_FALSE(Physics::CheckSphere(kZero, 10.f));
  };
  Step(3);
  // The floor's log was destroyed in its first enter, so the other boxes must not reach it.
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
