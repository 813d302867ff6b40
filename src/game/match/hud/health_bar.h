#pragma once

#include "game/foundation/prelude.h"

namespace qz {

class Competitor;

/// The bar over a fighting robot. Setting its competitor binds it and tells those who decorate the bar.
class HealthBar : public Component {
 public:
  Ref<qz::Competitor> Competitor() const { return competitor; }
  void SetCompetitor(Ref<qz::Competitor> bound) {
    competitor = bound;
    onSetupCompleted.Raise();
  }

  /// Raised at the end of each set-up.
  Event<> onSetupCompleted;

 private:
  ENGINE_TYPE(HealthBar, Component);

  Ref<qz::Competitor> competitor;
};

}  // namespace qz
