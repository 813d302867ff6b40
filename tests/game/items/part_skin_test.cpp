/*
 * Checks how skins are chosen, loaded and put on models. Choosing one on a chassis also sets the
 * skin of its attached wheels, while dressing a model starts a load that may finish some frames
 * later. The tests therefore run frames between asking for a skin and reading the material on the
 * hull. The last test follows loaded materials through scene changes, where a skin that is no
 * longer worn is released.
 */
#include "engine/render/materials/material.h"
#include "engine/render/mesh.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/framework_events.h"
#include "game/framework/loading/addressable_asset_manager.h"
#include "game/framework/loading/async_task.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/parts/qz_part_manager_so.h"
#include "game/items/skins/qz_part_skin.h"
#include "game/items/skins/qz_skin_asset_resource_manager.h"
#include "game/items/skins/skin_modules.h"
#include "game/items/skins/skin_so.h"
#include "support/engine_test.h"

namespace qz {
namespace {

// Broken names a second material that does not exist, so its load fails. Short loads well but
// brings one material where the model has two slots.
constexpr std::string_view kOddSkins = R"(
is: SkinSO
assets:
  broken: {m_guid: broken, m_SkinMaterialReferences: [{m_RuntimeKey: skins/gold}, {m_RuntimeKey: skins/no_such_paint}]}
  short: {m_guid: short, m_SkinMaterialReferences: [{m_RuntimeKey: skins/gold}]})";

class PartSkins : public EngineTest {
 protected:
  void SetUp() override {
    WriteContent("data/odd.yaml", kOddSkins);
    EngineTest::SetUp();
    // Spawned before any skin is asked for, as the skins' materials are found by runtime key.
    Spawn("components: [AddressableAssetManager]");
    scrappy = Content::Load<QZChassisSO>("parts/chassis/scrappy");
    street = Content::Load<QZPartSO>("parts/wheels/street");
  }
  Ref<SkinSO> Skin(std::string_view name) { return Content::Load<SkinSO>(std::string(name)); }
  // Reads the first material slot of the hull and gives an empty string while nothing is on it, so
  // it can be polled during a load.
  std::string PaintOf(Ref<SceneObject> robot) {
    const Ref<Material> paint = robot->FindDescendant("Hull")->Get<Mesh>()->SharedMaterial(0);
    return paint ? paint->name() : "";
  }
  std::string RimOf(Ref<SceneObject> wheel) {
    const Ref<Material> rim = wheel->FindDescendant("Model")->Get<Mesh>()->SharedMaterial(0);
    return rim ? rim->name() : "";
  }

  Ref<QZChassisSO> scrappy;
  Ref<QZPartSO> street;
};

TEST_F(PartSkins, EveryChassisHasLooksThatItsWheelsFollow) {
  for (const Ref<QZPartSO>& chassis : Content::Load<QZPartManagerSO>("parts/managers/body")->Parts()) {
    const auto skins = chassis->GetModule<SkinItemModule>();
    ASSERT_TRUE(skins) << chassis->name();
    EXPECT_GE(skins->skins().size(), 3u) << chassis->name();
    for (const Ref<QZPartSO>& wheel : chassis.As<QZChassisSO>()->attachedWheels) {
      // Wheels take the skin at the same place in their own list, so a list shorter than the
      // chassis's would leave some looks without a partner.
      EXPECT_GE(wheel->GetModule<SkinItemModule>()->skins().size(), skins->skins().size()) << wheel->name();
    }
  }
  const auto skins = scrappy->GetModule<SkinItemModule>();
  skins->SetCurrentSkin(skins->skins()[2]);
  EXPECT_EQ(street->GetModule<SkinItemModule>()->currentSkin()->name(), "street_gold");

  skins->SetCurrentSkin(Skin("odd/short"));  // Not one of its own.
  EXPECT_EQ(street->GetModule<SkinItemModule>()->currentSkin()->name(), "street_gold")
      << "its wheels stay as they were";
}

TEST_F(PartSkins, AModelWearsTheSkinAskedForLast) {
  const Ref<SceneObject> robot = Spawn("use: parts/chassis/scrappy");
  const auto dress = robot->Get<QZPartSkin>();
  // The default skin arrives after the spawn and not with it, so the test waits up to a second for
  // it.
  ASSERT_TRUE(RunUntil([&] { return PaintOf(robot) == "sunflower"; }, 1.f)) << PaintOf(robot);

  // Both requests are made before a frame runs. The gold skin may finish loading as well, but must
  // not replace the livery that was asked for after it.
  dress->EquipSkin(Skin("parts/skins/scrappy_gold"));
  dress->EquipSkin(Skin("parts/skins/scrappy_livery"));
  RunFrames(3);
  EXPECT_EQ(PaintOf(robot), "chequered");
  dress->EquipSkin(Skin("parts/skins/scrappy_gold"));
  // The gold materials were loaded by the earlier request, so no frame is run before this check.
  EXPECT_EQ(PaintOf(robot), "onyx") << "loaded materials are put on at once";
}

TEST_F(PartSkins, ASkinThatCannotBeWornLeavesTheModelAsItWas) {
  const Ref<SceneObject> robot = Spawn("use: parts/chassis/scrappy");
  const auto dress = robot->Get<QZPartSkin>();
  // Puts on a known skin first, so that chequered afterwards means nothing was changed, rather
  // than nothing was ever worn.
  dress->EquipSkin(Skin("parts/skins/scrappy_livery"));
  RunFrames(3);

  dress->EquipSkin(Skin("odd/short"));  // One material for two slots.
  RunFrames(3);
  EXPECT_EQ(PaintOf(robot), "chequered");

  // One of the two materials could be loaded, but a skin is taken whole or not at all, so the
  // livery stays on.
  dress->EquipSkin(Skin("odd/broken"));
  RunFrames(3);
  EXPECT_EQ(PaintOf(robot), "chequered");
  EXPECT_TRUE(WasLogged("keeps no materials"));
  EXPECT_FALSE(Skin("odd/broken")->IsLoaded()) << "a failed load is not kept";
}

TEST_F(PartSkins, WornSkinsLoadAtTheStartAndTheRestAreLetGoOnTheWayHome) {
  const Ref<SceneObject> holder = Spawn(R"(
    components:
      - QZSkinAssetResourceManager: {partManagerSOs: [parts/managers/body, parts/managers/wheels]})");
  const auto load = holder->Get<QZSkinAssetResourceManager>()->Load();
  // Loading spans frames, so the test polls the returned task before it looks at any skin.
  ASSERT_TRUE(RunUntil([&] { return load->isCompleted(); }, 1.f));
  EXPECT_TRUE(QZSkinAssetResourceManager::isLoadDefaultSkinCompleted());
  const auto worn = Skin("parts/skins/scrappy"), gold = Skin("parts/skins/scrappy_gold");
  bool atOnce = false;
  // The callback runs inside the call when the materials are already there. No frame passes before
  // atOnce is read, so a late callback would fail the test.
  worn->GetOrLoadSkinResources([&](const SkinSO::Materials& materials) { atOnce = materials.size() == 3; });
  EXPECT_TRUE(atOnce) << "a worn skin's materials are there before it is put on";

  // An empty callback is accepted. The call only loads gold, which nobody wears yet.
  gold->GetOrLoadSkinResources({});
  RunFrames(2);
  // Gold takes over as the worn skin, so the default one is now loaded but unused and may be
  // released at the next chance.
  scrappy->GetModule<SkinItemModule>()->SetCurrentSkin(gold);
  GameEventHandler::Invoke(SceneManagementEventCode::OnStartLoadScene, std::string("PvP"), nullptr, nullptr);
  EXPECT_TRUE(worn->IsLoaded()) << "only the way to the main scene lets go";
  // The scene's name decides: PvP released nothing, while MainScene unloads the skins that are not
  // worn and keeps gold.
  GameEventHandler::Invoke(SceneManagementEventCode::OnStartLoadScene, std::string("MainScene"), nullptr, nullptr);
  EXPECT_EQ(worn->stateFlags(), StateFlags::Unloaded);
  EXPECT_FALSE(worn->IsLoaded());
  EXPECT_EQ(gold->stateFlags(), StateFlags::InUsed);
  EXPECT_TRUE(gold->IsLoaded());
  EXPECT_EQ(Skin("parts/skins/pip_livery")->stateFlags(), StateFlags::Unloaded) << "never loaded, never worn";
}

}  // namespace
}  // namespace qz
