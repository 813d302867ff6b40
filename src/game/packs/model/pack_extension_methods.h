#pragma once

#include "game/packs/model/gacha_pack.h"

/// What a written-out pack shows is that of the pack it stands for.
namespace qz::QZExtensionMethods {

/// The pack that a manual pack stands for; any other pack itself; none for none.
Ref<GachaPack> GetOriginalPack(Ref<GachaPack> pack);
Ref<Sprite> GetOriginalPackThumbnail(Ref<GachaPack> pack);
std::string GetOriginalPackName(Ref<GachaPack> pack);
int GetOriginalPackCardCount(Ref<GachaPack> pack);
int GetOriginalPackGuaranteedCardsCount(Ref<GachaPack> pack, RarityType rarity);
/// Both 0 when the pack it stands for is no drawn pack.
std::pair<float, float> GetOriginalPackMoneyAmountRange(Ref<GachaPack> pack);
std::pair<float, float> GetOriginalPackGemAmountRange(Ref<GachaPack> pack);

}  // namespace qz::QZExtensionMethods
