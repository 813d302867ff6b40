/*
 * Declares the emitter that listens for the shooter mode's events, with the names and states that
 * its tutorial reports use. A tutorial method picks a state, a type and sometimes a step and hands
 * them to Step; the other handlers read their values from EventParams by position. Subscribe ties
 * both kinds to event codes for as long as the component lives.
 */
#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"

namespace qz {

class CurrentHighestArenaVariable;
class QZAnalyticsManager;

/// Step names of the shooter mode's tutorial.
struct BCFTUEType {
  static constexpr const char* Movement = "Movement";
  static constexpr const char* Combat = "Combat";
  static constexpr const char* StartFirstMatch = "StartFirstMatch";
  static constexpr const char* InFirstMatch = "InFirstMatch";
  static constexpr const char* Upgrade = "Upgrade";
  static constexpr const char* Start2ndMatch = "Start2ndMatch";
  static constexpr const char* NewWeapon = "NewWeapon";
};
// Steps within Upgrade and NewWeapon, which share OpenBuildUI; the other types are reported
// without a step.
struct BCFTUEStep {
  static constexpr const char* OpenBuildUI = "OpenBuildUI";
  static constexpr const char* OpenInfoPopup = "OpenInfoPopup";
  static constexpr const char* ClickUpgrade = "ClickUpgrade";
  static constexpr const char* Equip = "Equip";
};
struct BCFTUEProgressState {
  static constexpr int Start = 0;
  static constexpr int Completed = 1;
};

/// Reports the shooter mode: its tutorial's steps, the team deathmatch's figures and progress, and the part upgrades,
/// unlocks and empty slots that the part log raises.
class BCAnalyticsEmitter : public Component {
 public:
  Ref<QZAnalyticsManager> m_AnalyticsManager() const;

  // Public because the tables in the source file, outside the class, take the addresses of these
  // methods and of the parameter handlers below.
  void StartMovement();
  void EndMovement();
  void StartCombat();
  void EndCombat();
  void StartFirstMatch();
  void EndFirstMatch();
  void StartInFirstMatch();
  void EndInFirstMatch();
  void StartOpenBuildUI();
  void EndOpenBuildUI();
  void StartOpenInfoPopup();
  void EndOpenInfoPopup();
  void StartClickUpgrade();
  void EndClickUpgrade();
  void Start2ndMatch();
  void End2ndMatch();
  void StartNewWeapon_OpenBuildUI();
  void EndNewWeapon_OpenBuildUI();
  void StartNewWeapon_Equip();
  void EndNewWeapon_Equip();

  void TeamDeathMatchStatsSurrender(const EventParams& parameters);
  void TeamDeathMatchStats(const EventParams& parameters);
  void BCUpgrade(const EventParams& parameters);
  void UnlockNewItem(const EventParams& parameters);
  void PlayWithUnequipped(const EventParams& parameters);
  void TeamDeathmatchProgression(const EventParams& parameters);

 private:
  ENGINE_TYPE(BCAnalyticsEmitter, Component);
  void OnCreate() override;
  void OnDestroy() override;
  // True adds the handlers, false removes the same ones.
  void Subscribe(bool listen);
  void Step(int state, const char* type, const char* step = "");
  int Arena() const;

  Ref<CurrentHighestArenaVariable> m_CurrentHighestArenaVariable;
};

}  // namespace qz
