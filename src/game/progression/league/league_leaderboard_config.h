#pragma once

#include "game/economy/currency_type.h"
#include "game/foundation/prelude.h"
#include "game/foundation/ranges/range_value.h"
#include "game/foundation/widgets/animation_config.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace qz {

class LeagueLeaderboardRow;

/// How every league screen looks and moves: the climb of the player's row, the rank badges, the reward icons.
struct LeagueLeaderboardConfig {
  bool m_IsFocusOnLocalPlayerWhenOpening = false;
  int m_RankUpScrollingAnimThreshold = 4;  ///< A climb of more ranks scrolls the list.
  float m_RankUpScrollDurationPerRow = 0.015f;
  float m_MinRankUpScrollDuration = 0.15f;
  float m_MaxRankUpScrollDuration = 1.5f;
  float m_RowFadeOutDuration = 0.25f;
  Vec2 m_SpecialScrollViewPos{0, 0};
  RangeFloatValue m_RowScaleUpRange{0.975f, 1.15f};
  RangeFloatValue m_RowScaleDownRange{1.15f, 1.f};
  AnimationConfig m_RowScaleUpAnimConfig;
  AnimationConfig m_RowScaleDownAnimConfig;
  Ref<LeagueLeaderboardRow> m_LeaderboardRowPrefab;
  std::vector<Ref<Sprite>> m_RankIconSprites;  ///< Rank r at r - 1.
  OrderedMap<CurrencyType, Ref<Sprite>> m_CurrencyTypeToIconDictionary;

  /// Promoted rows take rank - 1, the rest rank: the separator stands among them.
  int CalcSiblingIndexByRank(int rank) const;
  Ref<Sprite> GetIconByRank(int rank) const;
  Ref<Sprite> GetIconByCurrencyType(CurrencyType type) const;

  ENGINE_RECORD(LeagueLeaderboardConfig);
};

}  // namespace qz
