#pragma once

#include "game/foundation/prelude.h"
#include "game/framework/tabs/tab_system.h"

namespace qz {

class EventParams;
class SeasonInSeasonUI;
class SeasonPreludeUI;
class SeasonPreSeasonUI;

/// The button of one inner tab of the running season's screen: it can be pressed only while its tab is closed.
class SeasonTabButton : public TabButton {
 public:
  static Event<Ref<SeasonTabButton>>& OnSetStateActive();
  void SetState(bool isActive) override;

 private:
  ENGINE_TYPE(SeasonTabButton, TabButton);
  Ref<SceneObject> selected;  ///< The open tab's face.
};

/// Marks a text that shows the season's number.
class SeasonIndex : public Component {
  ENGINE_TYPE(SeasonIndex, Component);
};

/// Writes the season's number into every marked text below it.
class SeasonIndexSetter : public Component {
 public:
  void UpdateIndexes();

 protected:
  void OnEnable() override { UpdateIndexes(); }

 private:
  ENGINE_TYPE(SeasonIndexSetter, Component);
};

/// The season tab of the dock: the prelude, the pre-season's countdown or the running season's screen, by the state.
class SeasonUIController : public Component {
 public:
  void UpdateView();
  void ResetSeasonUI();
  void CreateInstance();
  Ref<SeasonInSeasonUI> InSeasonUI() const { return inSeasonUIInstance; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnFrame() override;

 private:
  ENGINE_TYPE(SeasonUIController, Component);
  void EnableOnlyOneUI(Ref<Component> screen);
  /// A mission of the season's present state done and not yet claimed, wherever the player is.
  static bool AnyMissionToClaim();
  void LogEventEnterSeasonTab();
  void LogSeasonMenu(const EventParams& parameters);

  bool missionsToClaim_ = false;  ///< Whether this tab's dot for them is up.
  Ref<SeasonPreludeUI> seasonPreludeUI;
  Ref<SceneObject> inSeasonUIPrefab;
  Ref<SeasonPreSeasonUI> preSeasonUI;
  Ref<SceneObject> underBottomTabs;
  Ref<SeasonInSeasonUI> inSeasonUIInstance;
};

}  // namespace qz
