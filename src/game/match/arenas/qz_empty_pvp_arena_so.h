#pragma once

#include "game/match/arenas/qz_pvp_arena_so.h"

namespace qz {

/// The rung after the last arena: what the trophy road draws beyond the end. It has no matches of its own, so its
/// counters are the plain ones.
class QZEmptyPvPArenaSO : public PvPArenaSO {
 public:
  /// Just past the last arena of its ladder.
  int index() const override;
  Color InsideColor() const { return insideColor; }
  Color OutsideColor() const { return outsideColor; }
  Ref<Sprite> PatternSprite() const { return patternSprite; }

  int NumOfRounds() const { return m_NumOfRounds; }
  void SetNumOfRounds(int rounds) { m_NumOfRounds = rounds; }
  int WonNumOfCoins() const { return QZArenaCurrencyValues::WonNumOfCoins(*this); }
  int WonNumOfTrophies() const { return QZArenaCurrencyValues::WonNumOfTrophies(*this); }
  int LostNumOfTrophies() const { return QZArenaCurrencyValues::LostNumOfTrophies(*this); }
  int RequiredNumOfTrophiesToUnlock() const { return QZArenaCurrencyValues::RequiredNumOfTrophiesToUnlock(*this); }
  float wonNumOfPoints() const override { return static_cast<float>(WonNumOfTrophies()); }
  float lostNumOfPoints() const override { return QZArenaCurrencyValues::LostNumOfPoints(*this); }

 private:
  ENGINE_TYPE(QZEmptyPvPArenaSO, PvPArenaSO);

  Color insideColor{1, 1, 1, 1};
  Color outsideColor{1, 1, 1, 1};
  Ref<Sprite> patternSprite;
};

}  // namespace qz
