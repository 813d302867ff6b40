#pragma once

#include <set>
#include <string>

#include "game/foundation/singleton.h"

namespace qz {

class CanvasGroupVisibility;

/// The whole main screen. It steps aside while a popup that covers it is open (pack opening, trophy road, season
/// popups) and comes back when the last one closes.
class MainScreenUI : public Singleton<MainScreenUI> {
 public:
  /// Whether the main screen shows; kept across scene loads, true when the run starts.
  static bool& IsShowing();

  void AddPopup(const std::string& name);
  void RemovePopup(const std::string& name);
  const std::set<std::string>& impactingPopups() const { return impactingPopups_; }

 protected:
  void OnCreateInstance() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(MainScreenUI, Singleton<MainScreenUI>);
  void CheckImpactingPopups();
  void OnStartShow() { IsShowing() = true; }
  void OnEndHide() { IsShowing() = false; }

  Ref<CanvasGroupVisibility> visibility;
  std::set<std::string> impactingPopups_;
};

/// The strip across the top of the main screen: the player and the wallet. It goes away for the popups that take the
/// whole screen, for the season tab and when a match starts.
class HeaderCanvas : public Component {
 public:
  void EnableHeader() { object()->SetActive(true); }
  void DisableHeader() { object()->SetActive(false); }
  void AddPopup(const std::string& name);
  void RemovePopup(const std::string& name);

 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(HeaderCanvas, Component);
  void CheckImpactingPopups();

  Ref<CanvasGroupVisibility> visibility;
  std::set<std::string> impactingPopups_;
};

}  // namespace qz
