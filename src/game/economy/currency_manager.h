#pragma once

#include "game/economy/currency_so.h"
#include "game/economy/display/currency_icons_emitter.h"
#include "game/foundation/singleton.h"

namespace qz {

class CurrencyEmitterConfigSO;

/// The service through which features look up, spend and acquire currencies, and make acquired currency fly to its
/// counter.
class CurrencyManager : public Singleton<CurrencyManager> {
 public:
  using Emission = CurrencyIconsEmitter::Emission;
  using AmountCallback = std::function<void(float)>;

  Ref<CurrencyDictionarySO> GetCurrencyDictionarySO() const;
  Ref<CurrencyEmitterConfigSO> GetEmitterConfigSO() const;
  /// Empty for a currency that the table lacks.
  Ref<CurrencySO> GetCurrencySO(CurrencyType type) const;
  Ref<CurrencySO> operator[](CurrencyType type) const { return GetCurrencySO(type); }

  bool IsAffordable(CurrencyType type, float amount) const { return GetCurrencySO(type)->IsAffordable(amount); }
  void Acquire(CurrencyType type, float amount, ResourceLocation location, const std::string& itemId);
  void AcquireWithoutLogEvent(CurrencyType type, float amount) { GetCurrencySO(type)->AcquireWithoutLogEvent(amount); }
  /// Changes nothing and answers false when the balance is short.
  bool Spend(CurrencyType type, float amount, ResourceLocation location, const std::string& itemId);
  bool SpendWithoutLogEvent(CurrencyType type, float amount) {
    return GetCurrencySO(type)->SpendWithoutLogEvent(amount);
  }

  /// How many icons carry this amount: at least one for any positive amount.
  int IconAmountOf(CurrencyType type, float amountOfCurrency) const;
  /// Unstarted, with the landing sound and vibration attached. Options left out come from the configuration.
  std::shared_ptr<Emission> CreateEmission(CurrencyType type, float amountOfCurrency, Vec3 from, Vec3 to,
                                           std::optional<float> emitDuration = {},
                                           std::optional<float> moveDuration = {},
                                           std::optional<float> startRadius = {}, std::optional<float> endRadius = {});
  std::shared_ptr<Emission> CreateEmission(CurrencyType type, int iconAmount, Vec3 from, Vec3 to,
                                           std::optional<float> emitDuration = {},
                                           std::optional<float> moveDuration = {},
                                           std::optional<float> startRadius = {}, std::optional<float> endRadius = {});

  /// Icons fly from `from` to `to`. `onStartEmission` gets the amount at once, `onEachMoveComplete` each icon's share
  /// as it lands, and `callback` runs after the last.
  void PlayAcquireAnimation(CurrencyType type, float amountOfCurrency, Vec3 from, Vec3 to,
                            std::function<void()> callback = {}, AmountCallback onStartEmission = {},
                            AmountCallback onEachMoveComplete = {});
  /// The same, to the currency's icon on the main currency bar. Without a bar, or an icon on it, nothing flies and
  /// the callbacks run at once, as if one icon had landed.
  void PlayAcquireAnimationToBar(CurrencyType type, float amountOfCurrency, Vec3 from,
                                 std::function<void()> callback = {}, AmountCallback onStartEmission = {},
                                 AmountCallback onEachMoveComplete = {});
  /// For currency that was already added: its counters hold the amount back and count it up as the icons land.
  void PlayAcquireAnimation(CurrencyType type, float amountOfCurrency, Vec3 from, std::function<void()> callback = {});
  /// Acquires at once, with the economy event, then plays the animation to the main bar over the counters.
  void AcquireWithAnimation(CurrencyType type, float amount, ResourceLocation location, const std::string& itemId,
                            Vec3 from, std::function<void()> callback = {}, AmountCallback onStartEmission = {},
                            AmountCallback onEachMoveComplete = {});

 private:
  ENGINE_TYPE(CurrencyManager, Singleton<CurrencyManager>);
  /// The two steps that hold an amount back from the counters and release it icon by icon.
  std::pair<AmountCallback, AmountCallback> HiddenValueSteps(CurrencyType type, AmountCallback onStartEmission,
                                                             AmountCallback onEachMoveComplete) const;

  Ref<CurrencyIconsEmitter> currencyIconsEmitter;  ///< Also gives the table of balances.
  /// The table of balances for a manager without flights, such as a tool's; then nothing flies.
  Ref<CurrencyDictionarySO> currencySODictionary;
};

}  // namespace qz
