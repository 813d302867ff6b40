#pragma once

#include <functional>

#include "game/foundation/prelude.h"

namespace qz {

class PvPArenaSO;

/// The source of a match's computer contestants of information type `T`, and how long the pre-match screens wait.
template <class T>
class PvPMatchmakingSO : public Asset {
 public:
  using Accepts = std::function<bool(const T&)>;
  using Found = std::function<void(std::shared_ptr<T>)>;

  int searchingDuration() const { return m_SearchingDuration; }
  int preparingMatchDuration() const { return m_PreparingMatchDuration; }

  virtual std::shared_ptr<T> FindOpponent(Ref<PvPArenaSO> arena, Accepts accepts) = 0;
  /// Makes the opponent at once and hands it over after the search time.
  virtual Routine FindOpponent_CR(Ref<PvPArenaSO> arena, Found found, Accepts accepts) {
    auto opponent = FindOpponent(arena, accepts);
    co_await Seconds(static_cast<float>(m_SearchingDuration));
    if (found) found(opponent);
  }

 protected:
  int m_SearchingDuration = 7;       ///< Seconds.
  int m_PreparingMatchDuration = 7;  ///< Seconds of the countdown before a match.

 private:
  ENGINE_GENERIC_TYPE(PvPMatchmakingSO, Asset) {
    FIELD(m_SearchingDuration);
    FIELD(m_PreparingMatchDuration);
  }
};

}  // namespace qz
