#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"

namespace engine {
class UiGroup;
}

namespace qz {

class QZFightingStage;
class QZPvPStageSpawner;

/// The arena-search panel: when the search starts it makes the match's stage at once and fades away.
class QZPvPSearchingArena : public Component {
 public:
  void OnStartSearchingArena(const EventParams& parameters);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  /// Fades over 0.1 s; touches follow at once.
  void SetVisible(bool isShow);
  Ref<QZFightingStage> ChosenStage() const { return _qzFightingStage; }

 private:
  ENGINE_TYPE(QZPvPSearchingArena, Component);
  void OnCreate() override;
  void OnDestroy() override;
  void OnPause(bool paused) override;

  Ref<engine::UiGroup> _canvasGroup;
  int searchingDuration = 2;  ///< Seconds.
  Ref<QZPvPStageSpawner> _qzPvPStageSpawner;
  Ref<QZFightingStage> _qzFightingStage;
  bool _isSearching = false;
};

}  // namespace qz
