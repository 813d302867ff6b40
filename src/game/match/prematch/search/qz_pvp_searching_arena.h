#pragma once

#include "engine/core/objects/routine.h"
#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"

namespace engine {
class Sprite;
class Text;
class UiGroup;
class UiRect;
}  // namespace engine

namespace qz {

class ArenaItem;
class QZFightingStage;
class QZPvPStageSpawner;

/// The arena-search panel: when the search starts it makes the match's stage at once and fades away. It also carries
/// a roulette, a scrolling column of stage pictures that stops on the chosen stage, for a scene that wants to show it.
class QZPvPSearchingArena : public Component {
 public:
  void OnStartSearchingArena(const EventParams& parameters);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  /// Fades over 0.1 s; touches follow at once.
  void SetVisible(bool isShow);
  /// Fills the roulette with the spawner's stage pictures and scrolls it onto the chosen stage, which it then makes.
  void SetupSearchingArena();

  Ref<QZFightingStage> ChosenStage() const { return _qzFightingStage; }
  const std::vector<Ref<ArenaItem>>& Cells() const { return _listItemArena; }
  Ref<ArenaItem> SelectedCell() const { return arenaItemSelected; }
  /// The sibling places of the two cells beside the selected one, the lower first.
  const std::vector<int>& NeighbourPlaces() const { return neighbourPlaces; }

 private:
  ENGINE_TYPE(QZPvPSearchingArena, Component);
  void OnCreate() override;
  void OnDestroy() override;
  void OnPause(bool paused) override;
  Routine FadeAway();
  Routine AutoScrollToIndex();
  Routine CountDownLookingForArenaTimer();
  void OnScrolled();
  void OnSelectedGrown();

  Ref<engine::UiRect> _content;
  Ref<ArenaItem> _arenaItemPrefabs;
  Ref<engine::Text> lookingForArenaTimerLabel;
  Ref<engine::UiGroup> _canvasGroup;
  int searchingDuration = 2;           ///< Seconds of the roulette's scroll; also where its counter starts.
  int _speedScroll = 40;               ///< Cells of the roulette.
  Ref<engine::Sprite> _spriteAvatars;  ///< Shown on the selected cell; none keeps the cycled picture.
  int _offsetIndex = 725;              ///< Scroll distance of one cell, in the content's anchored units.

  std::vector<Ref<ArenaItem>> _listItemArena;
  std::vector<int> neighbourPlaces;
  Ref<QZPvPStageSpawner> _qzPvPStageSpawner;
  Ref<QZFightingStage> _qzFightingStage;
  Ref<ArenaItem> arenaItemSelected;
  int _indexSelect = 0;
  RoutineHandle _countDonwLookingForArenTimer;
  bool _isSearching = false;
};

}  // namespace qz
