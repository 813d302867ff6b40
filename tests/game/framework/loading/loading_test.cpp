/*
 * Drives the asset manager and the tasks it hands out through whole loads, a few frames at a time.
 * The tests ask for assets by key or through resource objects, let frames run, then check
 * callbacks, task status, results and the handles the manager still holds. A keyed request for an
 * unloaded asset stays pending until a frame runs, so checks placed before RunFrames see the
 * unfinished state, while one for a loaded asset completes inside the call. Smaller tests cover
 * composite progress, one-shot events, delayed copies and the reading of references.
 */
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/foundation_test.h"
#include "game/foundation/variables/basic_variables.h"
#include "game/framework/boot/one_shot_event.h"
#include "game/framework/framework_events.h"
#include "game/framework/loading/addressable_asset_manager.h"
#include "game/framework/loading/addressable_asset_utility.h"
#include "game/framework/loading/composite_async_task.h"
#include "game/framework/loading/instantiate_async_task.h"
#include "game/framework/manual_task.h"

namespace qz {
namespace {

/// A resource of the test's own, collecting the assets it is given.
class TestResource : public Asset, public IAddressableAssetResource {
 public:
  StateFlags stateFlags() const override { return state; }
  void SetStateFlags(StateFlags flags) override { state = flags; }
  std::vector<AssetReference> CollectResources() const override { return references; }
  // Only counts the calls and leaves the state alone, so a return to Unloaded after a release must
  // have come through SetStateFlags.
  void ReleaseResources() override { ++releases; }

  StateFlags state = StateFlags::Unloaded;
  std::vector<AssetReference> references;
  int releases = 0;

 private:
  ENGINE_TYPE(TestResource, Asset);
};
ENGINE_DESCRIBE(TestResource) {}

// Key("a") gives the runtime key "test/a", the same string that HasHandle is asked about and that
// matches the file data/test/a.yaml.
AssetReference Key(std::string key) { return {.m_RuntimeKey = "test/" + key}; }

class LoadingTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    // Only a, b and c get a file; "missing" has none, which is how the tests below provoke a
    // failed load.
    for (const char* name : {"a", "b", "c"}) WriteContent(fmt::format("data/test/{}.yaml", name), "is: BoolVariable");
    assets = Spawn("components: [AddressableAssetManager]")->Get<AddressableAssetManager>();
  }
  Ref<TestResource> Resource(std::vector<AssetReference> references, StateFlags state = StateFlags::Unloaded) {
    // The vector owns each resource until the fixture goes. Its growth moves only the unique_ptrs,
    // so Refs returned earlier still point at the same objects.
    Ref<TestResource> resource = resources.emplace_back(std::make_unique<TestResource>()).get();
    resource->references = std::move(references);
    resource->state = state;
    return resource;
  }

  Ref<AddressableAssetManager> assets;
  std::vector<std::unique_ptr<TestResource>> resources;
};

TEST_F(LoadingTest, ACompositeIsTheMeanOfItsTasksAndCompleteWithoutAny) {
  // The mean is (0 + 0.5 + 1) / 3 = 0.5, and one finished part is not enough to complete the
  // whole.
  const auto parts = std::vector<std::shared_ptr<IAsyncTask>>{
      std::make_shared<ManualTask>(0.f), std::make_shared<ManualTask>(0.5f), std::make_shared<ManualTask>(1.f)};
  CompositeAsyncTask composite(parts);
  EXPECT_FLOAT_EQ(composite.percentageComplete(), 0.5f);
  EXPECT_FALSE(composite.isCompleted());

  // With no parts there is nothing to wait for: progress is 1 instead of 0 / 0, and a handler
  // added now runs inside AddCompleted.
  CompositeAsyncTask none({});
  EXPECT_TRUE(none.isCompleted());
  EXPECT_FLOAT_EQ(none.percentageComplete(), 1.f);
  int calls = 0;
  none.AddCompleted(this, [&] { ++calls; });
  EXPECT_EQ(calls, 1);
}

TEST_F(LoadingTest, AOneShotEventRunsLateHandlersOnceAndForgetsOneThatRemovesItself) {
  OneShotEvent ready;
  Trace(ready, "early ");
  ready.Raise();
  ready.Raise();
  EXPECT_EQ(TakeTrace(), "early ");

  OneShotEvent done;
  done.Raise();
  Object late;
  int calls = 0;
  // The event was already raised, so the handler runs while Add is still executing and removes
  // itself there. An Add that stored the handler after running it would leave it registered and
  // fail the last check.
  done.Add(&late, [&] {
    ++calls;
    done.RemoveAll(&late);
  });
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(done.HasHandlers());
}

TEST_F(LoadingTest, RequestsForOneAssetShareItsLoadAndALoadedOneCompletesInsideTheCall) {
  int callbacks = 0;
  // Both requests are made before any frame runs, so the second joins a load still in progress.
  // Each keeps its own callback, hence two calls for one shared result.
  const auto first = assets->GetOrLoadAssetResources<BoolVariable>(Key("a"), [&](auto&) { ++callbacks; });
  const auto second = assets->GetOrLoadAssetResources<BoolVariable>(Key("a"), [&](auto&) { ++callbacks; });
  EXPECT_FALSE(first->isCompleted());
  RunFrames();
  EXPECT_EQ(callbacks, 2);
  EXPECT_EQ(first->status(), AssetLoadStatus::Succeeded);
  EXPECT_EQ(first->result(), second->result());
  EXPECT_EQ(first->result(), Load<BoolVariable>("a"));

  // The asset is loaded by now, so the count reaches 3 before the call returns, without another
  // frame.
  const auto again = assets->GetOrLoadAssetResources<BoolVariable>(Key("a"), [&](auto&) { ++callbacks; });
  EXPECT_EQ(callbacks, 3);
  EXPECT_TRUE(again->isCompleted());
  int late = 0;
  again->AddCompleted(this, [&] { ++late; });
  EXPECT_EQ(late, 1);
}

TEST_F(LoadingTest, AFailedLoadFailsItsTaskWhichStillCompletesOnceAndCanBeAskedAgain) {
  int completions = 0;
  // The missing key sits in the middle to show that results keep the order of the keys, with null
  // in the failed place. Two of three parts succeed, so progress stops at 2/3 although the task
  // has completed.
  const auto task = assets->GetOrLoadAssetResources<BoolVariable>(std::vector{Key("a"), Key("missing"), Key("b")},
                                                                  [&](auto&) { ++completions; });
  RunFrames(2);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(task->status(), AssetLoadStatus::Failed);
  EXPECT_EQ(task->result(),
            (std::vector<Ref<BoolVariable>>{Load<BoolVariable>("a"), nullptr, Load<BoolVariable>("b")}));
  EXPECT_FLOAT_EQ(task->percentageComplete(), 2.f / 3.f);
  // The failed load gives up its handle, which lets a later request start afresh; its successful
  // neighbours keep theirs.
  EXPECT_FALSE(assets->HasHandle("test/missing"));
  EXPECT_TRUE(assets->HasHandle("test/a"));

  // An empty list yields a null task and no callback, so callers must test the pointer before
  // using it.
  EXPECT_FALSE(
      assets->GetOrLoadAssetResources<BoolVariable>(std::vector<AssetReference>{}, [&](auto&) { ++completions; }));
  EXPECT_EQ(completions, 1);
}

TEST_F(LoadingTest, TasksSharingAFailedLoadLeaveANewerLoadOfTheAssetAlone) {
  // Filled from inside the first task's failure callback, when the second task sharing that load
  // may not have reported yet.
  std::shared_ptr<IAssetAsyncTask<Ref<BoolVariable>>> retry;
  assets->GetOrLoadAssetResources<BoolVariable>(
      Key("missing"), [&](auto&) { retry = assets->GetOrLoadAssetResources<BoolVariable>(Key("missing")); });
  // This task shares the load that fails. When it reports the failure, the key may already belong
  // to the retry, so the handle must be dropped only if it is still that of the failed load.
  const auto sharing = assets->GetOrLoadAssetResources<BoolVariable>(Key("missing"));
  RunFrames();
  EXPECT_EQ(sharing->status(), AssetLoadStatus::Failed);
  ASSERT_TRUE(retry);
  EXPECT_FALSE(retry->isCompleted());
  EXPECT_TRUE(assets->HasHandle("test/missing")) << "the second failure report dropped the retry's load";
  // The retry is a load of its own and needs another frame to fail in its turn.
  RunFrames();
  EXPECT_EQ(retry->status(), AssetLoadStatus::Failed);
}

TEST_F(LoadingTest, ResourcesLoadByTheirScenesAndShareWhatTheyCollect) {
  const auto both = Resource({Key("a")});
  const auto mainOnly = Resource({Key("b")});
  // Registering one resource for scenes 1 and 2 combines the two flags into 3 instead of replacing
  // the first.
  assets->AddManipulateAssetResources(both, 1);
  assets->AddManipulateAssetResources(both, 2);
  assets->AddManipulateAssetResources(mainOnly, 2);
  EXPECT_EQ(assets->SceneFlagsOf(both), 3);

  std::string raised;
  GameEventHandler::AddActionEvent(AddressableAssetManagementEventCode::OnEndLoadAssetResources, this,
                                   [&] { raised += "end "; });
  // No frame runs between this call and the checks: the load and its end event both happen inside
  // it. Only the resource flagged for scene 1 changes state; the one flagged 2 stays unloaded.
  assets->LoadAllAssetResourcesByScene(1);
  EXPECT_EQ(raised, "end ");
  EXPECT_EQ(both->state, StateFlags::NotUsed);
  EXPECT_EQ(mainOnly->state, StateFlags::Unloaded);
  EXPECT_TRUE(assets->HasHandle("test/a"));
  EXPECT_FALSE(assets->HasHandle("test/b"));

  // A form-3 load keeps a resource in use as it is.
  const auto worn = Resource({Key("a"), Key("c")}, StateFlags::InUsed);
  assets->AddManipulateAssetResources(worn, 1);
  assets->GetOrLoadAssetResources<BoolVariable>(worn.As<IAddressableAssetResource>());
  EXPECT_EQ(worn->state, StateFlags::InUsed);
  RunFrames();

  // Only the NotUsed resource is released. Asset a survives because the resource in use collected
  // it as well, so a handle lives as long as its last holder.
  assets->ReleaseAllUnusedAssetResources();
  EXPECT_EQ(both->state, StateFlags::Unloaded);
  EXPECT_EQ(both->releases, 1);
  EXPECT_TRUE(assets->HasHandle("test/a")) << "still worn by another resource";
  EXPECT_TRUE(assets->HasHandle("test/c"));

  // This was the last holder of a, so the handle now goes with it.
  assets->ReleaseAssetResources(worn.As<IAddressableAssetResource>());
  EXPECT_FALSE(assets->HasHandle("test/a"));
  EXPECT_EQ(worn->state, StateFlags::Unloaded);
}

TEST_F(LoadingTest, ACompositeOfResourcesFailsWhenOneDoesAndCallsBackOnce) {
  int callbacks = 0;
  const auto task = assets->GetOrLoadAssetResources<BoolVariable>(
      std::vector<Ref<IAddressableAssetResource>>{Resource({Key("a")}), Resource({Key("missing")})},
      [&](auto&) { ++callbacks; });
  // Progress counts successful parts: 0 of 2 here, and 0.5 at the end, as the failed resource adds
  // nothing even though it is finished.
  EXPECT_FLOAT_EQ(task->percentageComplete(), 0.f);
  RunFrames(3);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(task->status(), AssetLoadStatus::Failed);
  EXPECT_FLOAT_EQ(task->percentageComplete(), 0.5f);

  // Nobody keeps this one, and it still calls back.
  assets->GetOrLoadAssetResources<BoolVariable>(std::vector<Ref<IAddressableAssetResource>>{Resource({Key("b")})},
                                                [&](auto&) { ++callbacks; });
  RunFrames();
  EXPECT_EQ(callbacks, 2);
}

TEST_F(LoadingTest, CopiesMadeInTheNextFrameCompleteTheirTask) {
  const auto original = Spawn("{name: Crate}");
  const auto holder = Spawn("{name: Holder}");
  // The copies are not made yet, so the holder has no children and the task is pending until a
  // frame runs.
  InstantiateAsyncTask<SceneObject> task(InstantiateAsync(original, 2, holder));
  int completions = 0;
  task.AddCompleted(this, [&] { ++completions; });
  EXPECT_FALSE(task.isCompleted());
  EXPECT_EQ(holder->ChildCount(), 0);
  RunFrames();
  EXPECT_EQ(completions, 1);
  ASSERT_EQ(task.result().size(), 2u);
  EXPECT_EQ(task.result()[0]->Parent(), holder);
  EXPECT_EQ(holder->ChildCount(), 2);

  // The parent is destroyed before the frame that would make the copy. The task must still
  // complete, or its waiters would hang; it does so with an empty result and an error text.
  InstantiateAsyncTask<SceneObject> orphan(InstantiateAsync(original, 1, holder));
  DestroyNow(holder);
  RunFrames();
  EXPECT_TRUE(orphan.isCompleted());
  EXPECT_TRUE(orphan.result().empty());
  EXPECT_FALSE(orphan.instantiation()->error().empty());
}

TEST_F(LoadingTest, ReferencesReadAsPathsAndSceneKeysAreFoundByFileName) {
  EXPECT_EQ(AddressableAssetUtility::FindAssetKeyBySceneName("MainScene"), "scenes/MainScene.yaml");
  // An unknown scene gives an empty key instead of an error.
  EXPECT_EQ(AddressableAssetUtility::FindAssetKeyBySceneName("Nowhere"), "");
  ReadContext context;
  // A bare string such as a serves as both key and GUID, while the mapping form sets them apart: b
  // is the key and g the GUID.
  const auto references = ReadValue<std::vector<AssetReference>>(
      DataNode::Parse("[a, {m_RuntimeKey: b, m_AssetGUID: g}]", "test"), context);
  EXPECT_EQ(AddressableAssetUtility::AssetReferences2Keys(references), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(AddressableAssetUtility::AssetReferences2AssetGUIDs(references), (std::vector<std::string>{"a", "g"}));
}

}  // namespace
}  // namespace qz
