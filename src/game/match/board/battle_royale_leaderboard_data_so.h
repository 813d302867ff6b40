#pragma once

#include "game/foundation/prelude.h"
#include "game/packs/gacha_pack_rarity.h"

namespace engine {
class Sprite;
}

namespace qz {

class GachaPack;

/// The colours and icons of the battle's ranking board.
class BattleRoyaleLeaderboardDataSO : public Asset {
 public:
  struct Config {
    Color m_WinTrophyTextColor = Color(0.f, 0.f, 0.f, 1.f);
    Color m_LoseTrophyTextColor = Color(1.f, 0.f, 0.f, 1.f);
    std::map<int, Ref<Sprite>> m_RankingToIconDictionary;
    std::map<int, Color> m_RankingToTextColorDictionary;
    std::map<GachaPackRarity, Ref<Sprite>> m_RarityToBoxIconDictionary;

    /// Told by the pack's name; a written-out pack by the pack it stands for. None when no icon is authored.
    Ref<Sprite> GetBoxIcon(Ref<GachaPack> pack) const;
    Ref<Sprite> GetRandomBoxIcon() const;

    ENGINE_RECORD(Config);
  };

  Config config;

 private:
  ENGINE_TYPE(BattleRoyaleLeaderboardDataSO, Asset);
};

}  // namespace qz
