/*
 * Picks prize box icons for the ranking board from the authored rarity table, either the one that
 * fits a given pack or one drawn at random. Both lookups can return null, so callers must accept
 * an empty sprite.
 */
#include "game/match/board/battle_royale_leaderboard_data_so.h"

#include <algorithm>
#include <cctype>

#include "engine/core/math/random.h"
#include "engine/render/texture/sprite.h"
#include "game/packs/model/gacha_pack.h"

namespace qz {

ENGINE_DESCRIBE(BattleRoyaleLeaderboardDataSO::Config) {
  FIELD(m_WinTrophyTextColor);
  FIELD(m_LoseTrophyTextColor);
  FIELD(m_RankingToIconDictionary);
  FIELD(m_RankingToTextColorDictionary);
  FIELD(m_RarityToBoxIconDictionary);
}

ENGINE_DESCRIBE(BattleRoyaleLeaderboardDataSO) { FIELD(config); }

Ref<Sprite> BattleRoyaleLeaderboardDataSO::Config::GetBoxIcon(Ref<GachaPack> pack) const {
  if (const Ref<QZManualGachaPack> manual = pack.As<QZManualGachaPack>(); manual && manual->simulationFromGachaPack)
    pack = manual->simulationFromGachaPack;
  if (!pack) return nullptr;
  std::string name = pack->name();
  // Lower-casing makes the name test ignore case; the unsigned char parameter keeps tolower
  // defined for bytes above 127.
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // A name with neither word falls through to Ultra, so "Great Box" gives Great and "Box" gives
  // Ultra.
  const GachaPackRarity rarity = name.find("classic") != std::string::npos ? GachaPackRarity::Classic
                                 : name.find("great") != std::string::npos ? GachaPackRarity::Great
                                                                           : GachaPackRarity::Ultra;
  const auto found = m_RarityToBoxIconDictionary.find(rarity);
  return found != m_RarityToBoxIconDictionary.end() ? found->second : nullptr;
}

Ref<Sprite> BattleRoyaleLeaderboardDataSO::Config::GetRandomBoxIcon() const {
  if (m_RarityToBoxIconDictionary.empty()) return nullptr;
  auto it = m_RarityToBoxIconDictionary.begin();
  // The empty check above keeps the index in range; a map iterator has to walk to its entry.
  std::advance(it, Random().Index(m_RarityToBoxIconDictionary.size()));
  return it->second;
}

}  // namespace qz
