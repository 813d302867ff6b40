/*
 * Resolves the layer numbers and cast masks that features share, and lists the item ids of logged
 * currency changes. Each layer getter reads one field of a struct obtained through PerRun, so all
 * the names are resolved together, not one by one.
 */
#include "game/foundation/const.h"

#include "game/foundation/prelude.h"

namespace qz {

namespace {

/// Looked up once a run, as casts ask for them in every physics step.
struct NamedLayers {
  // These fields are layer numbers. Test for the -1 of an unnamed layer before shifting by one, as
  // a shift by a negative count is undefined.
  int standard = LayerOf("Default");
  int ui = LayerOf("UI");
  int ignoreRaycast = LayerOf("Ignore Raycast");
  int player = LayerOf("Player");
  int renderTextureTarget = LayerOf("RenderTextureTarget");
  int character = LayerOf("Character");
  LayerMask ground = LayerMask::Named({"Ground"});
  LayerMask wall = LayerMask::Named({"Wall"});
  LayerMask localRobot = LayerMask::Named({"PlayerPart"});
  LayerMask otherRobots =
      LayerMask::Named({"EnemyPart", "EnemyPart1", "EnemyPart2", "EnemyPart3", "EnemyPart4", "EnemyPart5"});
};

}  // namespace

int Const::EngineLayerMask::Default() { return PerRun<NamedLayers>().standard; }
int Const::EngineLayerMask::UI() { return PerRun<NamedLayers>().ui; }
int Const::EngineLayerMask::IgnoreRaycast() { return PerRun<NamedLayers>().ignoreRaycast; }
int Const::EngineLayerMask::Player() { return PerRun<NamedLayers>().player; }
int Const::EngineLayerMask::RenderTextureTarget() { return PerRun<NamedLayers>().renderTextureTarget; }
int Const::EngineLayerMask::Character() { return PerRun<NamedLayers>().character; }

LayerMask Const::QZLayerMask::Ground() { return PerRun<NamedLayers>().ground; }
LayerMask Const::QZLayerMask::Wall() { return PerRun<NamedLayers>().wall; }
LayerMask Const::QZLayerMask::LocalPlayerRobot() { return PerRun<NamedLayers>().localRobot; }
LayerMask Const::QZLayerMask::OtherPlayerRobots() { return PerRun<NamedLayers>().otherRobots; }
// Combined on each call, so a layer added to either mask is included here without another edit.
LayerMask Const::QZLayerMask::AllRobots() { return LocalPlayerRobot() | OtherPlayerRobots(); }

std::vector<std::string_view> Const::ResourceItemId::GetAllItemIds() {
  // This list is kept by hand: a new id constant must be added here too. The views point at static
  // constants, so they outlive the vector. Ids with braces are returned unfilled, and PvPVictory
  // as the bare "A" without an arena number.
  return {MainScreen, PvPChooseArena, GetX2Money, GetBackMoney, Exchange, MoneyPack,    GemPack,          PvPVictory,
          PvPLose,    PvPEnterFee,    PvPBox,     IAPBox,       FreeBox,  TrophyReward, CharacterUpgrade, GearUpgrade};
}

}  // namespace qz
