/*
 * Answers what a pack shows by first resolving it to the pack it stands for and then asking that
 * one. GetOriginalPack does the resolving for all the other helpers, which give null, an empty
 * text or zeros when no pack comes back.
 */
#include "game/packs/model/pack_extension_methods.h"

#include "engine/render/texture/sprite.h"

namespace qz {

Ref<GachaPack> QZExtensionMethods::GetOriginalPack(Ref<GachaPack> pack) {
  const auto manual = pack.As<QZManualGachaPack>();
  // One step only is followed: a manual pack that points at another manual pack gives that second
  // one. A manual pack that points at nothing gives itself.
  return manual && manual->simulationFromGachaPack ? manual->simulationFromGachaPack : pack;
}

Ref<Sprite> QZExtensionMethods::GetOriginalPackThumbnail(Ref<GachaPack> pack) {
  const auto original = GetOriginalPack(pack);
  return original ? original->GetThumbnailImage() : nullptr;
}

std::string QZExtensionMethods::GetOriginalPackName(Ref<GachaPack> pack) {
  const auto original = GetOriginalPack(pack);
  return original ? original->GetDisplayName() : "";
}

int QZExtensionMethods::GetOriginalPackCardCount(Ref<GachaPack> pack) {
  const auto original = GetOriginalPack(pack);
  return original ? original->TotalCardsCount() : 0;
}

int QZExtensionMethods::GetOriginalPackGuaranteedCardsCount(Ref<GachaPack> pack, RarityType rarity) {
  const auto original = GetOriginalPack(pack);
  return original ? original->GetGuaranteedCardsCount(rarity) : 0;
}

std::pair<float, float> QZExtensionMethods::GetOriginalPackMoneyAmountRange(Ref<GachaPack> pack) {
  // The cast is stricter than in the helpers above: a manual pack that stands for nothing still
  // reports its card counts there, but gives 0 and 0 here.
  const auto original = GetOriginalPack(pack).As<QZGachaPack>();
  return original ? original->moneyAmountRange() : std::pair{0.f, 0.f};
}

std::pair<float, float> QZExtensionMethods::GetOriginalPackGemAmountRange(Ref<GachaPack> pack) {
  const auto original = GetOriginalPack(pack).As<QZGachaPack>();
  return original ? original->gemAmountRange() : std::pair{0.f, 0.f};
}

}  // namespace qz
