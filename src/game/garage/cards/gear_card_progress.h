#pragma once

#include <string>

#include "engine/core/objects/object.h"

namespace qz {

class QZPartSO;

/// What a gear card's footer shows of a part's way to its next level.
struct GearCardProgress {
  /// The "max upgraded" label and a full bar, in place of counts.
  bool maxLevel = false;
  int owned = 0;
  int required = 0;
  /// Counts as "owned/required"; the owned count sits between the two tags while it is short.
  std::string text;
  float fill = 0;
  bool missingCardIcon = false;
  bool upgradableIcon = false;

  /// The view for given counts. A required count of 0 or less means there is no next level to collect cards for.
  static GearCardProgress For(bool maxLevel, int owned, int required, const std::string& prefixTag,
                              const std::string& suffixTag);
  /// The view for a part as it stands. A next level that asks for no cards shows the max-level view, as there is no
  /// count to fill.
  static GearCardProgress Of(const QZPartSO& part, const std::string& prefixTag, const std::string& suffixTag);
};

/// When the lesson weapon cannot be upgraded yet, the upgrade lesson tops it up: at least 2 cards, never fewer than
/// the player already won, and 200 coins.
void TopUpUpgradeLesson(QZPartSO& part);

}  // namespace qz
