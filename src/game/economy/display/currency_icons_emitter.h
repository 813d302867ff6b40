#pragma once

#include "engine/core/math/ease.h"
#include "game/economy/currency_type.h"
#include "game/foundation/prelude.h"
#include "game/framework/values/object_pooling.h"

namespace engine {
class Image;
class UiRect;
}  // namespace engine

namespace qz {

class CurrencyDictionarySO;
class CurrencyEmitterConfigSO;

/// Makes copies of a currency's icon burst out of one point of the interface and fly to another, such as its counter.
class CurrencyIconsEmitter : public Component {
 public:
  /// One flight of icons. It lives from its start until its last icon has landed, and is started once.
  class Emission : public Object, public std::enable_shared_from_this<Emission> {
   public:
    Emission(Ref<CurrencyIconsEmitter> emitter, CurrencyType currencyType, Vec3 from, Vec3 to, int amount,
             float emitDuration, float moveDuration, float startRadius, float endRadius);

    // Listeners run in the order they were added.
    void OnEachMoveStart(std::function<void()> action) { eachMoveStart.push_back(std::move(action)); }
    void OnEachMoveComplete(std::function<void()> action) { eachMoveComplete.push_back(std::move(action)); }
    void OnAllMoveComplete(std::function<void()> action) { allMoveComplete.push_back(std::move(action)); }
    void SetStartDelay(float time) { startDelay = time; }
    void SetSpawnToFromPosDuration(float time) { spawnToFromPosDuration = time; }
    /// Only the sequential and burst styles start there.
    void SetSpawnPosition(Vec3 position) { spawnPos = position; }

    /// One at a time over `emitDuration`.
    void Emit();
    /// All at once, then all together to the destination.
    void BurstEmit();
    /// Each bursts outwards, pauses, and then flies: what the currency counters use.
    void RadiateEmit();

    int amount() const { return amount_; }
    int landed() const { return landed_; }

   private:
    ENGINE_TYPE(Emission, Object);
    struct BurstData {
      Ref<UiRect> IconInstance;
      Vec2 FromPosition;
    };

    /// Answers false when there is nothing to fly.
    bool Begin();
    Ref<UiRect> TakeIcon();
    void FlyToDestination(Ref<UiRect> icon, float delay, Ease ease);
    void Land(Ref<UiRect> icon);
    void Finish();
    Vec2 Scatter(Vec2 around, float radius) const;
    Routine SequentialFlight();
    Routine BurstFlight();
    static void RaiseAll(const std::vector<std::function<void()>>& actions);

    Ref<CurrencyIconsEmitter> currencyIconsEmitter;
    CurrencyType currencyType;
    Vec3 spawnPos{0.f};
    Vec3 from, to;
    int amount_;
    float emitDuration, moveDuration, spawnToFromPosDuration = 0.f, startRadius, endRadius, startDelay = 0.f;
    std::vector<std::function<void()>> eachMoveStart, eachMoveComplete, allMoveComplete;

    Ref<UiRect> source, destination;
    int landed_ = 0;
    bool started = false;
  };

  std::shared_ptr<Emission> CreateEmission(CurrencyType currencyType, Vec3 from, Vec3 to, int iconAmount,
                                           float emitDuration, float moveDuration, float startRadius = 0.f,
                                           float endRadius = 0.f);
  /// With the timings and radii of the configuration.
  std::shared_ptr<Emission> CreateEmission(CurrencyType currencyType, Vec3 from, Vec3 to, int iconAmount);
  /// As many icons as the configuration's curve gives for the amount.
  std::shared_ptr<Emission> CreateEmission(CurrencyType currencyType, Vec3 from, Vec3 to, float currencyAmount);

  Ref<CurrencyDictionarySO> CurrencySODictionary() const { return currencySODictionary; }
  Ref<CurrencyEmitterConfigSO> EmitterConfig() const { return currencyEmitterConfigSO; }

 private:
  ENGINE_TYPE(CurrencyIconsEmitter, Component);
  void OnCreate() override;
  void OnDestroy() override;
  Ref<UiRect> MakeIcon();

  Ref<Image> currencyIconPrefab;  ///< One icon; anchored as `baseSrcDes`.
  Ref<UiRect> baseSrcDes;         ///< An invisible marker for the two ends of a flight.
  Ref<CurrencyDictionarySO> currencySODictionary;
  int poolPrewarmAmount = 10;
  Ref<CurrencyEmitterConfigSO> currencyEmitterConfigSO;

  std::unique_ptr<ObjectPooling<Ref<UiRect>>> imagePooling;
  std::vector<std::shared_ptr<Emission>> flights;  ///< Those whose icons are in the air; they end with the emitter.
};

}  // namespace qz
