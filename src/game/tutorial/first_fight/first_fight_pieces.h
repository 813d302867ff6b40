#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/singleton.h"
#include "game/match/watch/pvp_check_bot_immobilized.h"

namespace engine {
class Image;
class UiRect;
}  // namespace engine

namespace qz {

/// Hides the first fight's hand once the stick's knob has moved sideways.
class FTUEPlayerFirstMove : public Singleton<FTUEPlayerFirstMove> {
 public:
  bool HasMoved() const { return hasMove; }

 protected:
  void OnFrame() override;

 private:
  ENGINE_TYPE(FTUEPlayerFirstMove, Singleton<FTUEPlayerFirstMove>);

  Ref<UiRect> cursor;  ///< The stick's knob.
  Ref<SceneObject> handFTUE;
  bool hasMove = false;
};

/// The stuck-robot watcher of a tutorial fight: only the player's robot is watched.
class PvPCheckBotImmobilized_FTUE : public PvPCheckBotImmobilized {
 public:
  void HandleCompetitorJoined(const EventParams& parameters) override;

 private:
  ENGINE_TYPE(PvPCheckBotImmobilized_FTUE, PvPCheckBotImmobilized);
};

/// A background of the main screen that stops every touch until the first equip is done, then goes for good.
class FTUEBackground : public Component {
 private:
  ENGINE_TYPE(FTUEBackground, Component);
  void OnCreate() override;
  void OnStart() override;
  void OnBuildEntryPressed();
  bool GoneWithTheEquip();

  Ref<Image> bg;
};

/// Marks an object of the active-skill lesson; it does nothing of its own.
class FTUEActiveSkill : public Component {
 private:
  ENGINE_TYPE(FTUEActiveSkill, Component);
};

}  // namespace qz
