/*
 * Checks when objects and components are created, enabled, started, run, disabled and destroyed,
 * and what survives when callbacks interfere. Witness components write each callback into a
 * journal owned by the Lifecycle fixture, and a test compares what Take returns with the expected
 * sequence. Take also empties the journal, so each comparison covers what happened since the last
 * one. A witness's `mischief` makes it destroy, release, switch on, throw or rest inside a chosen
 * callback. Further tests cover cloning, reparenting, scene loading, delayed destruction and
 * restarts.
 */
#include "engine/content/content.h"
#include "engine/core/reflection/describe.h"
#include "engine/core/time.h"
#include "engine/scene/instantiate.h"
#include "support/engine_test.h"

namespace engine {
namespace {

struct Journal {
  std::string text;
};

// Not a component itself: it lets tests find and hold a Witness through an unrelated base class.
// The virtual destructor makes it polymorphic, which dynamic_cast from it needs.
class Named {
 public:
  virtual ~Named() = default;
};

/// Writes its callbacks into the journal, and misbehaves on request.
class Witness : public Component, public Named {
 public:
  Ref<SceneObject> partner;
  // An act and a callback, such as "die in frame", compared as a whole string; a misspelt one does
  // nothing.
  std::string mischief;
  // Shared by all witnesses, since they are made from YAML and cannot be handed a journal. Null
  // outside a Lifecycle test, and then nothing is written.
  static inline Journal* journal = nullptr;

 private:
  ENGINE_TYPE(Witness, Component);
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFrame() override { Note("frame"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnQuit() override { Note("quit"); }

  // Writes before it misbehaves, so the journal holds the callback even if it throws or destroys
  // its own object.
  void Note(const std::string& what) {
    if (journal) journal->text += name() + "." + what + " ";
    if (mischief == "die in " + what) DestroyNow(object());
    if (mischief == "kill parent in " + what) DestroyNow(object()->Parent());
    if (mischief == "release partner in " + what) partner->SetParent(nullptr);
    if (mischief == "switch partner on in " + what) partner->SetActive(true);
    if (mischief == "throw in " + what) throw std::runtime_error("mischief");
    if (mischief == "rest in " + what) SetResting(Callback::Frame, true);
  }

 public:
  void Wake() { SetResting(Callback::Frame, false); }
};

// Describing the fields lets the YAML in these tests set them, and lets a clone's `partner` be
// pointed at the copy.
ENGINE_DESCRIBE(Witness) {
  FIELD(partner);
  FIELD(mischief);
}

class Lifecycle : public EngineTest {
 protected:
  // Set in the constructor and cleared in the destructor, which googletest runs before SetUp and
  // after TearDown, so callbacks during both still find a living journal.
  Lifecycle() { Witness::journal = &journal_; }
  ~Lifecycle() override { Witness::journal = nullptr; }
  std::string Take() { return std::exchange(journal_.text, ""); }

 private:
  Journal journal_;
};

TEST_F(Lifecycle, RunsCallbacksInOrder) {
  const auto root = Spawn(R"(
    name: A
    components: [Witness]
    children:
      - {name: B, components: [Witness]}
      - {name: Off, components: [{Witness: {enabled: false}}]}
      - {name: Asleep, active: false, components: [Witness]})");
  Take();
  const auto clone = Instantiate(root->FindChild("B"), root);
  // Creating and enabling happen within Instantiate, while the start waits for the next frame,
  // where all starts come before the first frame callback.
  EXPECT_EQ(Take(), "B(Clone).create B(Clone).enable ");
  RunFrames();
  EXPECT_EQ(Take(), "A.start B.start B(Clone).start A.frame B.frame B(Clone).frame ");

  DestroyNow(clone);
  root->SetActive(false);
  root->SetActive(true);
  // Switching off and on again repeats neither create nor start.
  EXPECT_EQ(Take(), "B(Clone).disable B(Clone).destroy A.disable B.disable A.enable B.enable ");

  Destroy(root);
  EXPECT_TRUE(root);
  RunFrames();
  // Destroy waits until the frame has run, then disables the whole tree before destroying it,
  // parents first. Off was created though never enabled, so it gets a destroy; Asleep was never
  // created and gets none.
  EXPECT_EQ(Take(), "A.frame B.frame A.disable B.disable A.destroy B.destroy Off.destroy ");
  EXPECT_FALSE(root);
  EXPECT_THROW(root->name(), DeadReference);
}

TEST_F(Lifecycle, ARestingComponentIsPassedOverUntilWokenAndKeepsItsTurn) {
  const auto root = Spawn(R"(
    name: A
    components: [Witness]
    children:
      - {name: B, components: [{Witness: {mischief: rest in frame}}]}
      - {name: C, components: [Witness]})");
  Take();
  RunFrames();
  EXPECT_EQ(Take(), "A.start B.start C.start A.frame B.frame C.frame ");
  RunFrames(2);
  EXPECT_EQ(Take(), "A.frame C.frame A.frame C.frame ");
  root->FindChild("B")->Get<Witness>()->Wake();
  RunFrames();
  // The mischief is still set, so one woken frame puts B back to rest.
  EXPECT_EQ(Take(), "A.frame B.frame C.frame ") << "in its place, and then it rests again";
  RunFrames();
  EXPECT_EQ(Take(), "A.frame C.frame ");
}

TEST_F(Lifecycle, SurvivesDestructionFromAnyCallback) {
  for (const char* act : {"die", "kill parent"}) {
    for (const char* moment : {"create", "enable", "start", "frame", "disable", "destroy"}) {
      // The misbehaving witness has a second one beside it on the same object and another on a
      // sibling, so both lists are being walked when something vanishes.
      const auto root = Spawn(fmt::format(
          "children: [{{components: [{{Witness: {{mischief: {} in {}}}}}, Witness]}}, {{components: [Witness]}}]", act,
          moment));
      RunFrames();
      // Running frames does not reach disable and destroy, so this brings them about. If the first
      // child has already died, its sibling is the one destroyed here.
      if (root) DestroyNow(root->Child(0));
      Destroy(root);
      RunFrames(2);
      EXPECT_TRUE(Scenes::AllRoots().empty()) << act << " in " << moment;
    }
  }
}

TEST_F(Lifecycle, ChildMovedOutByItsDyingParentSurvives) {
  const auto root = Spawn(R"(
    components: [{Witness: {partner: ./Kid, mischief: release partner in destroy}}]
    children: [{name: Kid, components: [Witness]}])");
  // Held through the base class, to show that such a reference also notices the component's death.
  const Ref<Named> kid = root->FindChild("Kid")->Get<Named>();
  DestroyNow(root);
  ASSERT_TRUE(kid);
  // The kid was moved out during its parent's destroy callback, and must go on running as a root.
  EXPECT_TRUE(kid.As<Witness>()->IsRunning());
  DestroyComponentNow(kid.As<Witness>());
  EXPECT_FALSE(kid);
}

TEST_F(Lifecycle, ObjectsSwitchedOnInACallbackComeAliveBeforeTheRestGoesOn) {
  const auto root = Spawn(R"(
    name: Root
    active: false
    children:
      - {name: A, components: [{Witness: {partner: ../Later, mischief: switch partner on in enable}}]}
      - {name: B, components: [Witness]}
      - {name: Later, active: false, components: [Witness], children: [{name: Below, components: [Witness]}]})");
  Take();
  root->SetActive(true);
  // Creation runs through the active tree before the first enable. Later and what lies below it
  // are then created and enabled inside A's callback, before B has its turn.
  EXPECT_EQ(Take(), "A.create B.create A.enable Later.create Below.create Later.enable Below.enable B.enable ");
  root->SetActive(false);
  root->SetActive(true);
  // Later is already switched on this time, so A's mischief changes nothing and the order is that
  // of the tree.
  EXPECT_EQ(Take(), "A.disable B.disable Later.disable Below.disable A.enable B.enable Later.enable Below.enable ");
}

TEST_F(Lifecycle, FailureEndsOneCallback) {
  Spawn("{name: A, components: [{Witness: {mischief: throw in frame}}], children: [{name: B, components: [Witness]}]}");
  RunFrames();
  ExpectError("mischief (in Witness::OnFrame on 'A')");
  // The exception ends A's callback alone: B still gets its frame, and the logged error names the
  // type, the callback and the object.
  EXPECT_TRUE(Take().ends_with("A.frame B.frame "));
}

TEST_F(Lifecycle, DelayedDestructionFollowsGameTime) {
  const auto object = SceneObject::Create("Doomed");
  Destroy(object, 1.f);
  Time::SetScale(0.f);
  // At scale 0 these two seconds add nothing to the delay. At scale 2, 0.45 s count as 0.9, short
  // of the 1 asked for, and 0.1 s more make 1.1.
  RunSeconds(2.f);
  Time::SetScale(2.f);
  RunSeconds(0.45f);
  EXPECT_TRUE(object);
  RunSeconds(0.1f);
  EXPECT_FALSE(object);
}

TEST_F(Lifecycle, PacedWorkRunsOnceAFrameAtMostAsOftenAsPhysicsStepsByRealTime) {
  struct Case {
    float framesPerSecond, timeScale, runsPerSecond;
  };
  // The expected rate is the smaller of the frame rate and 50, whatever the time scale: 144 frames
  // a second over 4 seconds are 576 frames but about 200 runs.
  for (const Case& each : {Case{60.f, 1.f, 50.f}, Case{144.f, 1.f, 50.f}, Case{30.f, 1.f, 30.f}, Case{45.f, 1.f, 45.f},
                           Case{60.f, 0.1f, 50.f}, Case{60.f, 0.f, 50.f}}) {
    SCOPED_TRACE(testing::Message() << each.framesPerSecond << " frames a second, time scale " << each.timeScale);
    Time::SetScale(each.timeScale);
    StepPace pace;
    int runs = 0, seconds = 4;
    for (int frame = 0; frame < seconds * each.framesPerSecond; ++frame) {
      app().Frame(1.f / each.framesPerSecond);
      if (pace.Due()) ++runs;
      EXPECT_FALSE(pace.Due());  // Once a frame.
    }
    EXPECT_NEAR(runs, each.runsPerSecond * seconds, 2.f);
  }
  Time::SetScale(1.f);
}

TEST_F(Lifecycle, CloneRemapsInnerReferencesOnly) {
  const auto root = Spawn(R"(
    children:
      - name: Pair
        components: [{Witness: {partner: ./Inner}}, {Witness: {partner: ../Outer}}]
        children: [{name: Inner}]
      - name: Outer)");
  // Copying a component copies its object with the children. The partner inside the copied tree
  // must become the copy's own Inner, while the one outside must stay the original Outer.
  const auto copy = Instantiate(root->FindChild("Pair")->Get<Witness>(), {1, 2, 3}, kNoRotation);
  EXPECT_EQ(copy->partner, copy->object()->FindChild("Inner"));
  EXPECT_EQ(copy->GetAll<Witness>()[1]->partner, root->FindChild("Outer"));
  EXPECT_EQ(copy->object()->Position(), Vec3(1, 2, 3));
}

TEST_F(Lifecycle, CopiesAskedForNowAreMadeNextFrame) {
  const auto original = Spawn("{name: Crate, components: [Witness]}");
  const auto made = InstantiateAsync(original->Get<Witness>(), 2);
  Take();
  EXPECT_FALSE(made->IsDone());
  RunFrames();
  EXPECT_TRUE(made->IsDone());
  ASSERT_EQ(made->results().size(), 2u);
  EXPECT_TRUE(Cast<Witness>(made->results()[1].get()));
  // The first copy is created and enabled before the second is begun.
  EXPECT_TRUE(Take().starts_with("Crate(Clone).create Crate(Clone).enable Crate(Clone).create"));

  const auto late = InstantiateAsync(original);
  // The original dies before the copies are made, so the request must finish with an error and no
  // results rather than wait forever.
  DestroyNow(original);
  RunFrames();
  EXPECT_TRUE(late->IsDone());
  EXPECT_TRUE(late->results().empty());
  EXPECT_FALSE(late->error().empty());
}

TEST_F(Lifecycle, ReparentingKeepsTheChosenPose) {
  const auto parent = Spawn("{position: [10, 0, 0], rotation: [0, 90, 0], scale: 2}");
  const auto object = Spawn("position: [10, 0, -4]");
  object->SetParent(parent);
  // The object keeps its place in the world, 4 units along -z from the parent. The parent's
  // quarter turn makes that its own x axis, and its scale of 2 halves the distance to 2.
  EXPECT_LT(Distance(object->LocalPosition(), Vec3(2, 0, 0)), 1e-4f);
  EXPECT_LT(Distance(object->WorldScale(), kOne), 1e-4f);
  object->SetParent(nullptr, Keep::LocalPose);
  // With the local pose kept, the same numbers are now read as a world position.
  EXPECT_LT(Distance(object->Position(), Vec3(2, 0, 0)), 1e-4f);

  // A scale of zero cannot be divided out, so the object lands on its parent instead of keeping
  // its place.
  parent->SetLocalScale(kZero);
  object->SetParent(parent);
  EXPECT_EQ(object->Position(), parent->Position());
  // This would close a loop, since the object is already the parent's child; it is refused with a
  // logged error.
  parent->SetParent(object);
  ExpectError("its own descendant");
}

TEST_F(Lifecycle, ScenesLoadNextFrameAndKeepWhatIsKeptAlive) {
  WriteContent("scenes/One.yaml", "children: [{name: A, components: [Witness]}, {name: B, components: [Witness]}]");
  WriteContent("scenes/Two.yaml", "children: [{name: C}]");
  const auto load = Scenes::Load("One");
  EXPECT_FALSE(load->IsDone());
  RunFrames();
  EXPECT_EQ(Take(), "A.create B.create A.enable B.enable A.start B.start A.frame B.frame ");
  KeepAlive(FindObjectNamed("A"));

  const auto additive = Scenes::LoadAsync("Two", SceneMode::Additive);
  RunFrames();
  // The additive load takes two frames and stands at 0.9 after the first. One stays the active
  // scene after the second.
  EXPECT_FLOAT_EQ(additive->Progress(), 0.9f);
  RunFrames();
  EXPECT_EQ(Scenes::Active()->name(), "One");
  Scenes::Unload("One");
  // A scene that does not exist must fail on its own, leaving Two active.
  const auto unknown = Scenes::Load("Tow");
  RunFrames();
  ExpectError("Tow");
  EXPECT_FALSE(unknown->error().empty());
  EXPECT_EQ(Scenes::Active()->name(), "Two");
  // A was kept alive and outlives its scene, while B goes with it.
  EXPECT_TRUE(FindObjectNamed("A"));
  EXPECT_FALSE(FindObjectNamed("B"));

  Take();
  Quit();
  EXPECT_EQ(Take(), "A.pause A.quit A.disable A.destroy ");
}

TEST_F(Lifecycle, RestartLeavesNothingBehind) {
  // Asked for before counting, so that whatever this call makes is in both counts.
  Scenes::Active();
  const int before = Object::LiveCount();
  const auto old = Spawn("components: [Witness]");
  Restart();
  Scenes::Active();
  EXPECT_EQ(Object::LiveCount(), before);
  Spawn("components: [Witness]");
  // A reference from before the restart must not come to life through the newly spawned object.
  EXPECT_FALSE(old);
}

}  // namespace
TEST_F(Lifecycle, WalksComponentsBelowInTheOrderOfTheListsAndStopsWhenAsked) {
  const auto root = Spawn(R"(
    name: A
    components: [Witness]
    children:
      - {name: B, components: [Witness], children: [{name: C, components: [Witness]}]}
      - {name: Asleep, active: false, components: [Witness]}
      - {name: D, components: [Witness]})");
  for (const Inactive inactive : {Inactive::Skip, Inactive::Include}) {
    std::string listed;
    for (const Ref<Witness>& each : root->GetAllInChildren<Witness>(inactive)) listed += each->name() + " ";
    std::string walked;
    // Returning true goes on with the walk; a walk that is never stopped answers true itself.
    const auto note = [&](Witness& each) {
      walked += each.name() + " ";
      return true;
    };
    EXPECT_TRUE(root->EachInChildren<Witness>(note, inactive));
    EXPECT_EQ(walked, listed);
  }
  std::string walked;
  EXPECT_FALSE(root->EachInChildren<Named>([&](Named& each) {
    walked += dynamic_cast<Witness&>(each).name() + " ";
    // "A " has 2 characters and goes on, "A B " has 4 and stops, so C and D are not visited.
    return walked.size() < 4;
  }));
  EXPECT_EQ(walked, "A B ");
}

}  // namespace engine
