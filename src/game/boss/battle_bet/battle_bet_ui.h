#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Canvas;
class Carousel;
}  // namespace engine

namespace qz {

class BattleBetArenaVariable;
class BattleBetSelectArenaUI;
class CanvasGroupVisibility;
class CurrentHighestArenaVariable;
class PPrefBoolVariable;
class PvPTournamentSO;
class EventParams;

/// The battle-bet screen: a carousel with a page for every arena of the ladder. Entering a battle, from a page or
/// from the main screen's play button, goes through here: it records the arena and leaves for the match scene.
class BattleBetUI : public Component {
 public:
  static constexpr float PEAK_OFFSET = 195.f;  ///< Canvas units a page has beyond half the canvas width.
  static constexpr int SCREEN_CHECK_FRAME = 20;

  /// Shows the screen once its pages exist, on the arena last played.
  void TryShowUI();
  bool isShowing() const { return _isShow || _isTryingShow; }
  bool isInitCompleted() const { return _isInitCompleted; }
  void OnShow();
  void OnHide();
  /// The screen's own close control.
  void Close();
  void OnEnterBattle(const EventParams& parameters);
  void OnFTUESelectArena();

 protected:
  void OnCreate() override;
  void OnStart() override { Start(Build()); }
  void OnFrame() override;

 private:
  ENGINE_TYPE(BattleBetUI, Component);
  Routine Build();
  Routine ShowWhenBuilt();
  void OnEndHide();
  void CheckScreenRatio();
  int HighestIndex() const;
  Ref<BattleBetSelectArenaUI> PageAt(int index) const;

  Ref<CanvasGroupVisibility> _mainCanvasGroup;
  Vec2 _referenceResolution{1080, 1920};
  Ref<Carousel> _pageCarousel;
  Ref<Canvas> _blockUICanvas;
  Ref<BattleBetSelectArenaUI> _battleBetSelectArenaTemplate;
  Ref<PvPTournamentSO> _pvpTournamentSO;
  Ref<CurrentHighestArenaVariable> _currentHighestArenaVar;
  Ref<BattleBetArenaVariable> _battleBetArenaArenaVar;
  Ref<PPrefBoolVariable> _pPrefBoolBattleRoyal;

  bool _isShow = false;
  bool _isTryingShow = false;
  bool _isInitCompleted = false;
  int _frameOffset = 0;
  float _screenRatio = 0.f;
  RoutineHandle _showUICoroutine;
};

}  // namespace qz
