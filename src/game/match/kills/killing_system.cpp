/*
 * Turns death events into streaks, coins and effects. A spawn sets a robot's streak to 0 and a
 * kill raises the killer's, up to 5; the streak then picks the config that gives banner, sound and
 * reward. Only a local killer gets these, while the kills of other robots just move the counts.
 * The wallet is credited in the event handler itself; the routine that flies pooled coins from
 * victim to killer is only for show, so a flight cut short loses no money.
 */
#include "game/match/kills/killing_system.h"

#include <cmath>

#include "engine/core/math/random.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/text/text.h"
#include "game/economy/currency_manager.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/haptics/haptic_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/home/mode_variable.h"
#include "game/items/modules/reward_modules.h"
#include "game/match/arenas/pvp_arena_so.h"
#include "game/match/kills/killing_system_ui.h"
#include "game/match/match_events.h"
#include "game/match/mode.h"
#include "game/progression/identity/personal_info.h"
#include "game/progression/trophy_road/arena_variables.h"
#include "game/robot/qz_robot.h"
#include "game/robot/robot_events.h"

namespace qz {

ENGINE_DESCRIBE(KillFXConfig) {
  FIELD(title);
  FIELD(standardCurrencyPercent);
  FIELD(m_Sfx);
}

ENGINE_DESCRIBE(KillingSystem) {
  FIELD(m_CurrentChosenModeVariable);
  FIELD(m_ChosenArenaVariable);
  FIELD(m_KillFXConfigs);
  FIELD(coinPrefab);
  FIELD(earnCoinTxt);
  FIELD(collectMoneySFX);
  FIELD(showingEarnCoinTxtDuration);
  FIELD(showingEarnCoinCurve);
  FIELD(worldCanvas);
  FIELD(delayToAbsorbCoin);
  FIELD(upForceMagnitudeRange);
  FIELD(coinAmountCurve);
  FIELD(isFTUE);
}

void KillingSystem::OnCreate() {
  // Returning here leaves both events unsubscribed, so in these modes no streak is counted and
  // nothing is paid.
  if (isFTUE || !m_CurrentChosenModeVariable || m_CurrentChosenModeVariable->value() == Mode::Normal) return;
  active = true;
  // The coins fly in the world, so they live at the scene's root rather than under the match screen.
  coinContainer = SceneObject::Create("CoinContainer");
  killingSystemUI = object()->GetInChildren<KillingSystemUI>(Inactive::Include);
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnModelSpawned, this, &KillingSystem::OnModelSpawned);
  GameEventHandler::AddActionEvent(KillingSystemEvent::OnKillDeathInfosUpdated, this,
                                   &KillingSystem::OnKillDeathInfosUpdated);
}

void KillingSystem::OnDestroy() {
  if (coinContainer) Destroy(coinContainer);
  GameEventHandler::RemoveActionEvent(RobotStatusEventCode::OnModelSpawned, this);
  GameEventHandler::RemoveActionEvent(KillingSystemEvent::OnKillDeathInfosUpdated, this);
}

int KillingSystem::StreakOf(const Ref<QZRobot>& robot) const {
  const auto found = killStreaks.find(robot);
  return found == killStreaks.end() ? 0 : found->second;
}

void KillingSystem::OnModelSpawned(const EventParams& parameters) {
  if (const Ref<QZRobot> robot = parameters.Find<QZRobot>(0)) killStreaks[robot] = 0;
}

// Slot 1 is the killer and slot 2 the victim. A death without a killer resets the victim's streak
// here; with a killer, the victim's streak stands until its next model spawn.
void KillingSystem::OnKillDeathInfosUpdated(const EventParams& parameters) {
  const Ref<QZRobot> killer = parameters.Find<QZRobot>(1);
  const Ref<QZRobot> victim = parameters.Find<QZRobot>(2);
  if (!killer) {
    if (victim) killStreaks[victim] = 0;
    return;
  }
  // The lookup creates an entry of 0 for a killer not seen before. A sixth kill in a row leaves
  // the streak at 5.
  int& streak = killStreaks[killer];
  streak = std::clamp(streak + 1, 0, 5);
  // The flag is still false at the first kill, which therefore counts as FirstBlood whatever the
  // streak. The streak has risen all the same: a robot that opens with FirstBlood stands at 1, and
  // its next kill gives the kind whose value is 2.
  const KillType type = isFirstBlood ? static_cast<KillType>(streak) : KillType::FirstBlood;
  const auto info = killer->PersonalInfo();
  if (info && info->isLocal()) {
    // A kind without a config shows and pays nothing rather than guessing at one.
    if (const KillFXConfig* config = m_KillFXConfigs.Find(type)) {
      TriggerKillFX(*config);
      const int reward = KillReward(*config);
      const Ref<CurrencyManager> wallet = CurrencyManager::Instance();
      // Reported, so that the record accounts for every coin the player holds.
      if (reward > 0 && wallet)
        wallet->Acquire(CurrencyType::Standard, static_cast<float>(reward),
                        MatchResourceLocation(m_CurrentChosenModeVariable->value()), "Kill");
      // The HUD closes when the final round ends; a kill landed after that still pays, without the coins' flight.
      if (object()->IsActive()) PlayEarnCoinAnimation(*config, killer, victim);
    }
  }
  // Set after the type is chosen, and for any killer: a first kill by another robot uses up
  // FirstBlood for the player too.
  isFirstBlood = true;
}

int KillingSystem::KillReward(const KillFXConfig& config) const {
  const Ref<PvPArenaSO> arena = m_ChosenArenaVariable ? m_ChosenArenaVariable->value() : nullptr;
  const auto coins = arena ? arena->CurrencyReward(CurrencyType::Standard) : nullptr;
  if (!coins) return 0;
  // The percent is a fraction, not a number up to 100: 0.25 of 50 coins is 12.5. In the default
  // rounding mode halves go to the even number, so that pays 12.
  return static_cast<int>(std::nearbyint(config.standardCurrencyPercent * static_cast<float>(coins->amount)));
}

void KillingSystem::TriggerKillFX(const KillFXConfig& config) {
  if (config.m_Sfx) {
    if (const Ref<SoundManager> sounds = SoundManager::Instance()) sounds->PlaySFX(*config.m_Sfx, 1.5f);
  }
  if (killingSystemUI) killingSystemUI->Show(config.title);
}

void KillingSystem::PlayEarnCoinAnimation(const KillFXConfig& config, Ref<QZRobot> killer, Ref<QZRobot> victim) {
  Start(CR_EarnCoinAnimation(config, killer, victim));
}

Vec3 KillingSystem::PositionOf(const Ref<QZRobot>& robot) {
  if (!robot) return kZero;
  const Ref<SceneObject> body = robot->ChassisInstanceTransform();
  return body ? body->Position() : robot->object()->Position();
}

// A coin is free when its own object is inactive, so the caller must activate the one it gets
// before asking again, or it gets the same coin twice. A burst of 5 from an empty pool creates 6
// coins and leaves one spare.
Ref<RigidBody> KillingSystem::TakeCoin() {
  for (const Ref<RigidBody>& coin : coinPool) {
    if (coin && !coin->object()->IsActiveSelf()) return coin;
  }
  // Refill three at a time, parked far above the arena.
  Ref<RigidBody> first;
  for (int i = 0; i < 3; ++i) {
    const Ref<RigidBody> coin = Instantiate(coinPrefab, coinContainer);
    coin->object()->SetLocalPosition({0.f, 100000.f, 0.f});
    coin->object()->SetActive(false);
    coinPool.push_back(coin);
    if (!first) first = coin;
  }
  return first;
}

// The config and both robots are taken by value because the routine outlives the call that starts
// it. The reward is worked out again only for the label; nothing is paid here.
Routine KillingSystem::CR_EarnCoinAnimation(KillFXConfig config, Ref<QZRobot> killer, Ref<QZRobot> victim) {
  const int reward = KillReward(config);
  std::vector<Ref<RigidBody>> coins;
  if (coinPrefab) {
    const int count = static_cast<int>(std::nearbyint(coinAmountCurve.Evaluate(config.standardCurrencyPercent)));
    for (int i = 0; i < count; ++i) {
      const Ref<RigidBody> coin = TakeCoin();
      coin->object()->SetActive(true);
      coin->SetKinematic(false);
      coin->SetDetectCollisions(true);
      coin->object()->SetPosition(PositionOf(victim));
      coin->AddForce(
          kUp * Random().Range(upForceMagnitudeRange.x, upForceMagnitudeRange.y) + Random().InsideUnitSphere() * 2.f,
          ForceMode::VelocityChange);
      coin->AddTorque(Random().InsideUnitSphere(), ForceMode::VelocityChange);
      coins.push_back(coin);
    }
  }
  co_await Seconds(delayToAbsorbCoin);
  // From here the routine moves the coins itself: kinematic, they no longer answer to gravity or
  // forces, and without collisions nothing blocks their way.
  for (const Ref<RigidBody>& coin : coins) {
    coin->SetKinematic(true);
    coin->SetDetectCollisions(false);
  }
  int remaining = static_cast<int>(coins.size());
  float pullSpeed = 5.f;
  while (remaining >= 1 && killer) {
    for (const Ref<RigidBody>& coin : coins) {
      if (!coin || !coin->object()->IsActiveSelf()) continue;
      // Read anew for each coin and frame, so the coins follow a killer that keeps moving.
      const Vec3 goal = PositionOf(killer);
      coin->object()->SetPosition(MoveTowards(coin->object()->Position(), goal, pullSpeed * Time::Delta()));
      if (Distance(coin->object()->Position(), goal) > 0.03f) continue;
      coin->object()->SetActive(false);
      if (const Ref<HapticManager> haptics = HapticManager::Instance())
        haptics->PlayFlashHaptic(HapticTypes::HeavyImpact);
      if (const Ref<SoundManager> sounds = SoundManager::Instance()) {
        sounds->PlaySFX_3D_Pitch(collectMoneySFX, goal, true, 1.f);
      }
      --remaining;
    }
    // The speed starts at 5 units per second and gains 1 each frame, reaching 65 after 60 frames.
    // At a constant 5, a faster killer could stay ahead of the coins and keep this loop running.
    pullSpeed += 1.f;
    co_await NextFrame();
  }
  // The loop also ends when the killer is gone, with coins still in the air. Switching them off
  // hands them back to TakeCoin.
  for (const Ref<RigidBody>& coin : coins) {
    if (coin) coin->object()->SetActive(false);
  }
  if (!earnCoinTxt || !killer) co_return;
  const Ref<Text> label = Instantiate(earnCoinTxt, worldCanvas);
  label->SetText(ReplaceFirst(label->text(), "{value}", fmt::format("{}", reward)));
  for (float t = 0.f; t < 1.f;) {
    t += Time::Delta() / showingEarnCoinTxtDuration;
    // The label rises from 1.5 to 2.3 above the killer. The last step can carry t past 1, hence
    // the cap.
    label->object()->SetPosition(PositionOf(killer) + kUp * (1.5f + 0.8f * std::min(t, 1.f)));
    label->object()->SetLocalScale(Vec3(showingEarnCoinCurve.keys().empty() ? 1.f : showingEarnCoinCurve.Evaluate(t)));
    co_await NextFrame();
  }
  Destroy(label->object());
}

}  // namespace qz
