#pragma once

#include <optional>

#include "engine/tween/tween_handle.h"
#include "game/foundation/events/event_code.h"
#include "game/foundation/prelude.h"
#include "game/progression/trophy_road/screen/trophy_road_arena_section_ui.h"

namespace engine {
class ScrollView;
class UiGroup;
class UiRect;
}  // namespace engine

namespace qz {

class TrophyRoadPointerUI;
class TrophyRoadSO;
class UIOptimizer;

/// The whole trophy road as one column, lowest arena at the bottom. Each opening grows both fills from where they
/// stood at the last opening of the run to the medals now, pausing at the first reward passed, and settles the
/// pointer on the player's section. It closes while a claim's cards are opened and comes back afterwards.
class TrophyRoadUI : public Component {
 public:
  bool IsVisible() const { return isVisible; }
  const std::vector<Ref<TrophyRoadArenaSectionUI>>& Sections() const { return sectionUIs; }
  Ref<TrophyRoadArenaSectionUI> CurrentSection() const { return currentSectionUI; }
  /// Puts road position `y` at the top of the view.
  virtual void SnapScrollViewAt(float y);
  Ref<UiRect> ContentParent() const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnStart() override { Start(StartRoutine()); }
  virtual Routine StartRoutine();
  virtual void Setup();
  virtual void HandleSectionExpand(const TrophyRoadArenaSectionUI::ExpandEventData& data);
  virtual void HandleSectionShrink(const TrophyRoadArenaSectionUI::ShrinkEventData& data);
  virtual Routine CRPlayUpdatingUIAnimation();
  virtual void HandleOpened();
  virtual void HandleClosed();
  virtual void SetVisible(bool visible);
  void HandleUnpackStart();
  void HandleUnpackDone();
  /// A player who moves the road sees the medal count on the pointer again.
  void HandleScrolled();
  /// Where the fill of the section stands at these medals, on the whole road.
  float FillTop(const TrophyRoadArenaSectionUI& section, float medals) const;
  void StoreLastOpenValues();
  /// The sections whose fills have to move to the medals held now.
  std::vector<Ref<TrophyRoadArenaSectionUI>> SectionsToUpdate(float highest, float current) const;
  /// Puts the current medals of the current section in the middle of the view.
  void SnapToCurrentMedals();
  void SetInertia(bool on);

  EventCode trophyRoadOpenedEventCode;
  EventCode trophyRoadClosedEventCode;
  EventCode unpackStartEventCode;
  EventCode unpackDoneEventCode;
  Ref<TrophyRoadSO> trophyRoadSO;
  Ref<UiGroup> canvasGroup;
  Ref<TrophyRoadArenaSectionUI> arenaSectionUIPrefab;
  Ref<ScrollView> scrollRect;
  Ref<UiRect> scrollViewContent;
  Ref<TrophyRoadPointerUI> pointerUI;

  bool isVisible = false;
  std::vector<Ref<TrophyRoadArenaSectionUI>> sectionUIs;
  Ref<TrophyRoadArenaSectionUI> currentSectionUI;
  RoutineHandle updating;

 private:
  ENGINE_TYPE(TrophyRoadUI, Component);
};

/// The game's road: arena looks, a margin under the first arena, canvases switched off while hidden, the road back
/// after a claim's cards, and the new-arena sequence: the first time the best medals reach an arena the road is
/// blocked, runs up to it and celebrates it.
class QZTrophyRoadUI : public TrophyRoadUI {
 public:
  void SnapScrollViewAt(float y) override;
  void SnapScrollViewAtDG(float y, float duration);

  void NewArenaUnlock();
  /// Draws open at once every arena that the road announced before.
  void ShowAnnouncedArenasOpen();
  void DisableBlockTrophyRoad();
  bool IsBlocked() const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  Routine StartRoutine() override;
  void Setup() override;
  Routine CRPlayUpdatingUIAnimation() override;
  void HandleOpened() override;
  void HandleClosed() override;
  void HandleQZUnpackStart();
  void HandleQZUnpackDone();
  Routine DelaySnapScrollView(Ref<TrophyRoadArenaSectionUI> current, Ref<TrophyRoadArenaSectionUI> previous);
  /// Once the pointer has popped up: when the road, left where it was after a claim, has the pin cut by the header or
  /// the screen's foot, moves it just enough that the pin and its count stand whole.
  Routine KeepPointerInSight();

 private:
  ENGINE_TYPE(QZTrophyRoadUI, TrophyRoadUI);

  Ref<SceneObject> blockPanel;
  float bottomPadding = 0;
  int offsetSection = -180;
  Ref<UIOptimizer> uIOptimizer;
  bool isNotReOpen = false;
  bool isBlockSnap = false;
  /// Where the road stood when a claim's cards closed it: it comes back there, not to the current medals.
  std::optional<float> scrollBeforeCards;
  Tween snapTween;
};

}  // namespace qz
