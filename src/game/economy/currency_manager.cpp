/*
 * Gives features one route to the balances and to the icon flights that show a gain. Balance calls
 * look the currency up and pass the work to it; animation calls turn an amount into icons and
 * report the start and the landings through callbacks. Changing a balance and showing the change
 * are separate: AcquireWithAnimation commits first and plays afterwards. HiddenValueSteps ties the
 * two together by holding the amount back at the start and releasing it with the landings, so a
 * path that runs the start callback must also release the full amount.
 */
#include "game/economy/currency_manager.h"

#include "game/economy/display/currency_emitter_config_so.h"
#include "game/economy/display/main_currency_ui.h"
#include "game/economy/wallet.h"
#include "game/framework/haptics/haptic_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"

namespace qz {

ENGINE_DESCRIBE(CurrencyManager) {
  FIELD(currencyIconsEmitter);
  FIELD(currencySODictionary);
}

Ref<CurrencyDictionarySO> CurrencyManager::GetCurrencyDictionarySO() const {
  // The emitter's table takes precedence, even when currencySODictionary is set as well.
  return currencyIconsEmitter ? currencyIconsEmitter->CurrencySODictionary() : currencySODictionary;
}

Ref<CurrencyEmitterConfigSO> CurrencyManager::GetEmitterConfigSO() const {
  return currencyIconsEmitter ? currencyIconsEmitter->EmitterConfig() : nullptr;
}

// The table is used without a check, so the manager needs either an emitter with a table or a
// dictionary of its own.
Ref<CurrencySO> CurrencyManager::GetCurrencySO(CurrencyType type) const { return GetCurrencyDictionarySO()->Get(type); }

void CurrencyManager::Acquire(CurrencyType type, float amount, ResourceLocation location, const std::string& itemId) {
  GetCurrencySO(type)->Acquire(amount, location, itemId);
}

bool CurrencyManager::Spend(CurrencyType type, float amount, ResourceLocation location, const std::string& itemId) {
  return GetCurrencySO(type)->Spend(amount, location, itemId);
}

int CurrencyManager::IconAmountOf(CurrencyType type, float amountOfCurrency) const {
  const auto config = GetEmitterConfigSO();
  const int icons = config ? config->IconAmountOf(type, amountOfCurrency) : 0;
  // A small amount can round to no icons, or the configuration may be absent. Raising the count to
  // 1 gives every positive amount a landing that releases it, and keeps the share per icon from
  // being divided by zero.
  return amountOfCurrency > 0.f ? std::max(icons, 1) : icons;
}

std::shared_ptr<CurrencyManager::Emission> CurrencyManager::CreateEmission(
    CurrencyType type, float amountOfCurrency, Vec3 from, Vec3 to, std::optional<float> emitDuration,
    std::optional<float> moveDuration, std::optional<float> startRadius, std::optional<float> endRadius) {
  // The int count selects the other overload; a float here would call this one again without end.
  return CreateEmission(type, IconAmountOf(type, amountOfCurrency), from, to, emitDuration, moveDuration, startRadius,
                        endRadius);
}

std::shared_ptr<CurrencyManager::Emission> CurrencyManager::CreateEmission(CurrencyType type, int iconAmount, Vec3 from,
                                                                           Vec3 to, std::optional<float> emitDuration,
                                                                           std::optional<float> moveDuration,
                                                                           std::optional<float> startRadius,
                                                                           std::optional<float> endRadius) {
  // The emitter and its configuration are both required from here on, even when all four options
  // are given.
  const auto& config = *GetEmitterConfigSO();
  // Just the options left out fall back to the configuration; an explicit 0 is kept.
  auto emission = currencyIconsEmitter->CreateEmission(
      type, from, to, iconAmount, emitDuration.value_or(config.emitDuration),
      moveDuration.value_or(config.moveDuration), startRadius.value_or(config.startRadius),
      endRadius.value_or(config.endRadius));
  // Coins and gems answer as they land; the rest land quietly.
  if (type == CurrencyType::Standard || type == CurrencyType::Premium) {
    const GeneralSFX sound =
        type == CurrencyType::Standard ? GeneralSFX::UIFillUpStandardCurrency : GeneralSFX::UIFillUpPremiumCurrency;
    // The sound is captured by value because the icons land after this method has returned.
    emission->OnEachMoveComplete([sound] {
      PlaySound(sound);
      if (const auto haptics = HapticManager::Instance()) haptics->PlayFlashHaptic(HapticTypes::HeavyImpact);
    });
  }
  return emission;
}

void CurrencyManager::PlayAcquireAnimation(CurrencyType type, float amountOfCurrency, Vec3 from, Vec3 to,
                                           std::function<void()> callback, AmountCallback onStartEmission,
                                           AmountCallback onEachMoveComplete) {
  const int icons = IconAmountOf(type, amountOfCurrency);
  // Each icon carries an equal share, so the landings add up to the whole: 100 over 8 icons is
  // 12.5 each.
  const float valuePerIcon = amountOfCurrency / static_cast<float>(icons);
  // Runs before the emission exists, so the amount is held back before a landing can release any
  // of it.
  if (onStartEmission) onStartEmission(amountOfCurrency);
  const auto emission = CreateEmission(type, icons, from, to);
  if (onEachMoveComplete) emission->OnEachMoveComplete([=] { onEachMoveComplete(valuePerIcon); });
  if (callback) emission->OnAllMoveComplete(callback);
  // Started last, once the handlers are attached, so that no landing goes unreported.
  emission->RadiateEmit();
}

void CurrencyManager::PlayAcquireAnimationToBar(CurrencyType type, float amountOfCurrency, Vec3 from,
                                                std::function<void()> callback, AmountCallback onStartEmission,
                                                AmountCallback onEachMoveComplete) {
  // Without an emitter there is nothing to launch icons with, so the bar is not even looked up and
  // the fallback below runs.
  const Ref<MainCurrencyUI> bar = currencyIconsEmitter ? MainCurrencyUI::Instance() : nullptr;
  const std::optional<Vec3> to = bar ? bar->GetIconPostion(type) : std::nullopt;
  if (!to) {
    // The currency is already granted: nothing may stay held back on its counters.
    LogWarning("No currency bar shows {}, so its icons have nowhere to fly", EnumName(type));
    // Both callbacks get the full amount, so a hidden value raised by 100 drops by 100 straight
    // away and ends where it began.
    if (onStartEmission) onStartEmission(amountOfCurrency);
    if (onEachMoveComplete) onEachMoveComplete(amountOfCurrency);
    if (callback) callback();
    return;
  }
  PlayAcquireAnimation(type, amountOfCurrency, from, *to, std::move(callback), std::move(onStartEmission),
                       std::move(onEachMoveComplete));
}

std::pair<CurrencyManager::AmountCallback, CurrencyManager::AmountCallback> CurrencyManager::HiddenValueSteps(
    CurrencyType type, AmountCallback onStartEmission, AmountCallback onEachMoveComplete) const {
  const Ref<CurrencySO> currency = GetCurrencySO(type);
  // The amount is added to the hidden value instead of replacing it, so that flights of the same
  // currency can overlap: 100 and 50 together hold back 150, and each flight releases its own
  // part.
  return {[=](float amount) {
            if (currency) currency->SetHiddenValue(currency->HiddenValue() + amount);
            if (onStartEmission) onStartEmission(amount);
          },
          [=](float valuePerIcon) {
            if (currency) currency->SetHiddenValue(currency->HiddenValue() - valuePerIcon);
            if (onEachMoveComplete) onEachMoveComplete(valuePerIcon);
          }};
}

void CurrencyManager::PlayAcquireAnimation(CurrencyType type, float amountOfCurrency, Vec3 from,
                                           std::function<void()> callback) {
  auto [start, each] = HiddenValueSteps(type, {}, {});
  PlayAcquireAnimationToBar(type, amountOfCurrency, from, std::move(callback), std::move(start), std::move(each));
}

// When the commit fails, none of the callbacks runs, so a caller must not rely on `callback` to
// continue.
void CurrencyManager::AcquireWithAnimation(CurrencyType type, float amount, ResourceLocation location,
                                           const std::string& itemId, Vec3 from, std::function<void()> callback,
                                           AmountCallback onStartEmission, AmountCallback onEachMoveComplete) {
  // Nothing flies for a prize that the wallet refused.
  if (!Wallet::Transaction(location, itemId).Acquire(type, amount).Commit()) return;
  // The balance already includes the amount here. If 500 became 600, holding back 100 makes
  // ShowingValue 500 again, and it climbs to 600 as the icons land.
  auto [start, each] = HiddenValueSteps(type, std::move(onStartEmission), std::move(onEachMoveComplete));
  PlayAcquireAnimationToBar(type, amount, from, std::move(callback), std::move(start), std::move(each));
}

}  // namespace qz
