/*
 * Plays out a coin prize as a chain of routines. Spawn hands a robot's part to SpawnCoins, which
 * throws the coin models, pays the amount if the robot is the local player's, and shows the gain
 * above the robot. After 1.5 seconds AttractCoin shrinks the models and destroys this object. The
 * models pass from one routine to the other through m_Coins.
 */
#include "game/boosters/coin_reward_pvp.h"

#include "engine/animation/constraints.h"
#include "engine/core/math/random.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/instantiate.h"
#include "engine/text/locale/localization.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "game/boosters/booster.h"
#include "game/economy/currency_manager.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/body/qz_part.h"
#include "game/robot/local_player.h"
#include "game/robot/qz_robot.h"

namespace qz {

ENGINE_DESCRIBE(CoinRewardPVP) {
  REQUIRED(m_DescText);
  REQUIRED(m_CoinPrefab);
  FIELD(m_CoinModel);
  FIELD(m_BoxPhysics);
  FIELD(m_Rigidbody);
  FIELD(m_LockRotationBooster);
  FIELD(m_SpawnRadius);
  FIELD(m_ForcePower);
}

namespace {
constexpr float kTorque = 10.f;
constexpr float kTextSeconds = 1.f;
constexpr float kFlightSeconds = 1.5f;
constexpr float kShrinkSeconds = 0.3f;
constexpr float kMostStagger = 0.05f;
const Vec3 kTextLift{0.f, 3.f, 0.f};
}  // namespace

void CoinRewardPVP::OnStart() {
  if (m_CoinModel) m_CoinModel->SetActive(false);
  m_MainCam = Camera::Main();
}

void CoinRewardPVP::OnFrame() {
  if (!m_DescText || !m_DescText->IsActive() || !m_MainCam) return;
  const Vec3 away = m_DescText->Position() - m_MainCam->object()->Position();
  // A text exactly at the camera gives no direction to look along, so it keeps its last rotation.
  if (Length(away) > 0.f) m_DescText->SetRotation(LookRotation(away, m_MainCam->object()->Up()));
}

void CoinRewardPVP::Spawn(IAttackable* attacker, int coinAmount) {
  // The cast gives null for a null attacker as well as for other kinds; then no routine starts and
  // this object stays.
  if (auto* part = dynamic_cast<QZPart*>(attacker)) Start(SpawnCoins(Ref<QZPart>(part), coinAmount));
}

Routine CoinRewardPVP::SpawnCoins(Ref<QZPart> part, int coinAmount) {
  if (!part) co_return;
  m_Coins.clear();
  // The number of models does not affect the prize: 10 coins throw 3 models and 2 coins throw 1,
  // but the full amount is paid.
  for (int i = 0; i < CoinModelCount(coinAmount); ++i) {
    const Ref<SceneObject> coin = Instantiate(m_CoinPrefab, object()->Position(), kNoRotation);
    m_Coins.push_back(coin);
    const Vec3 point = Random().InsideUnitSphere();
    // A point almost at the centre has no usable direction, so that coin gets only the upward
    // push. With a force of 5, that push is 2.5, added to the 5 along the random direction.
    const Vec3 direction = Length(point) > 1e-5f ? Normalized(point) : kZero;
    if (const Ref<RigidBody> body = coin->GetInChildren<RigidBody>()) {
      body->AddForce(direction * m_ForcePower + kUp * m_ForcePower * 0.5f, ForceMode::Impulse);
      body->AddTorque(Random().InsideUnitSphere() * kTorque, ForceMode::Impulse);
    }
  }
  const Ref<QZChassis> chassis = part->RobotChassis();
  const Ref<QZRobot> robot = chassis ? chassis->Robot() : nullptr;
  // Runs before the first wait, so the payment does not depend on this object lasting through the
  // animation.
  if (robot && IsLocalPlayer(*robot)) {
    if (const Ref<CurrencyManager> currencies = CurrencyManager::Instance()) {
      currencies->Acquire(CurrencyType::Standard, static_cast<float>(coinAmount), ResourceLocation::BoosterPack,
                          "Coin");
    }
  }
  if (const Ref<RigidBody> body = chassis ? chassis->RobotBaseBody() : nullptr) {
    // The label is filled before the text is switched on, so the search has to include inactive
    // objects.
    if (const Ref<Text> label = m_DescText->GetInChildren<Text>(Inactive::Include)) {
      label->SetText(Localization::Translate("CoinPrize-Gain", {{"amount", std::to_string(coinAmount)}}));
    }
    m_DescText->SetActive(true);
    // Lifted along the world's up, so that it stays over a robot lying on its side.
    const Ref<PositionConstraint> constraint = m_DescText->GetOrAdd<PositionConstraint>();
    constraint->offset = kTextLift;
    // Kept apart from the body, which may be gone with its robot by the time the text goes.
    const Ref<SceneObject> followed = body->object();
    constraint->AddSource(followed, 1.f);
    constraint->SetEnabled(true);
    co_await Seconds(kTextSeconds);
    constraint->RemoveSource(followed);
    m_DescText->SetActive(false);
    // The text's 1 second and this 0.5 add up to the 1.5 seconds that the other branch waits in
    // one go.
    co_await Seconds(kFlightSeconds - kTextSeconds);
  } else {
    co_await Seconds(kFlightSeconds);
  }
  Start(AttractCoin());
}

Routine CoinRewardPVP::AttractCoin() {
  std::vector<Ref<SceneObject>> shrunk;
  // Walks a copy, so that a change to m_Coins during a wait cannot upset the loop.
  for (const Ref<SceneObject>& coin : std::vector(m_Coins)) {
    if (!coin) continue;
    co_await Seconds(Random().Range(0.f, kMostStagger));
    // The coin may have been destroyed during the wait just before.
    if (!coin) continue;
    tween::Scale(coin, 0.f, kShrinkSeconds);
    shrunk.push_back(coin);
  }
  std::erase_if(m_Coins, [&](const Ref<SceneObject>& coin) { return std::ranges::find(shrunk, coin) != shrunk.end(); });
  // The coins were made without a parent, so they are not removed along with this object.
  Destroy(object());
}

}  // namespace qz
