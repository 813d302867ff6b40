#pragma once

#include <optional>
#include <unordered_map>

#include "engine/core/math/curve.h"
#include "engine/core/ordered_map.h"
#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"
#include "game/framework/sound_ids.h"
#include "game/match/kill_type.h"

namespace engine {
class RigidBody;
class Text;
}  // namespace engine

namespace qz {

class KillingSystemUI;
class ModeVariable;
class PvPArenaVariable;
class QZRobot;

/// One step of a kill streak: the banner it shows, the share of the arena's coin reward it pays, and its sound.
struct KillFXConfig {
  std::string title;
  float standardCurrencyPercent = 0.f;
  std::optional<SFX> m_Sfx;

  ENGINE_RECORD(KillFXConfig);
};

/// Keeps each robot's kill streak and, for the player's kills, shows the streak banner, plays its sound and pays
/// coins that burst from the wreck and fly to the player. Team fights and boss fights only.
class KillingSystem : public Component {
 public:
  void TriggerKillFX(const KillFXConfig& config);
  void PlayEarnCoinAnimation(const KillFXConfig& config, Ref<QZRobot> killer, Ref<QZRobot> victim);
  int StreakOf(const Ref<QZRobot>& robot) const;
  bool IsFirstBlood() const { return isFirstBlood; }
  /// The coins a kill of this kind pays in the chosen arena.
  int KillReward(const KillFXConfig& config) const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(KillingSystem, Component);
  void OnModelSpawned(const EventParams& parameters);
  void OnKillDeathInfosUpdated(const EventParams& parameters);
  Routine CR_EarnCoinAnimation(KillFXConfig config, Ref<QZRobot> killer, Ref<QZRobot> victim);
  Ref<RigidBody> TakeCoin();
  static Vec3 PositionOf(const Ref<QZRobot>& robot);

  Ref<ModeVariable> m_CurrentChosenModeVariable;
  Ref<PvPArenaVariable> m_ChosenArenaVariable;
  OrderedMap<KillType, KillFXConfig> m_KillFXConfigs;
  Ref<RigidBody> coinPrefab;
  Ref<Text> earnCoinTxt;  ///< Its text holds "{value}".
  SFX collectMoneySFX = SFX::KillStreaks_CollectMoney;
  float showingEarnCoinTxtDuration = 1.f;
  Curve showingEarnCoinCurve;
  Ref<SceneObject> worldCanvas;
  float delayToAbsorbCoin = 3.f;
  Vec2 upForceMagnitudeRange{4.f, 7.f};
  Curve coinAmountCurve;
  bool isFTUE = false;

  std::unordered_map<Ref<QZRobot>, int> killStreaks;  ///< Looked up only; its order means nothing.
  bool isFirstBlood = false;
  bool active = false;
  Ref<KillingSystemUI> killingSystemUI;
  std::vector<Ref<RigidBody>> coinPool;
  Ref<SceneObject> coinContainer;
};

}  // namespace qz
