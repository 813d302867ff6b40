#pragma once

#include "game/foundation/prelude.h"

namespace qz {

class ActiveSkillButton;
class PPrefBoolVariable;

/// Points at the skill button, whenever the skill can be cast, until the player's first cast in any match.
class ActiveSkillIngameFTUE : public Component {
 public:
  void StartIngameTutorial();

 private:
  ENGINE_TYPE(ActiveSkillIngameFTUE, Component);
  void OnStart() override;
  Routine StartIngameTutorial_CR();

  Ref<PPrefBoolVariable> ftueActiveSkillIngame;  ///< True once the lesson is done.
  Ref<ActiveSkillButton> activeSkillButton;
  Ref<SceneObject> ctaTextGO;
  bool isStarted = false;  ///< A bound button binds again after each respawn; the lesson runs once.
};

}  // namespace qz
