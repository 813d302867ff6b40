/*
 * Runs the lesson that prompts the player to cast the skill. It starts at once if the button
 * already has a caster, or else when the button reports that it is initialised, and a routine then
 * follows the caster until the first cast.
 */
#include "game/skills/ui/active_skill_ingame_ftue.h"

#include "game/analytics/analytics_events.h"
#include "game/analytics/analytics_support.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/skills/ui/active_skill_button.h"

namespace qz {

ENGINE_DESCRIBE(ActiveSkillIngameFTUE) {
  REQUIRED(ftueActiveSkillIngame);
  REQUIRED(activeSkillButton);
  REQUIRED(ctaTextGO);
}

void ActiveSkillIngameFTUE::OnStart() {
  const Ref<Scene> scene = Scenes::Active();
  // In this scene the component does nothing, and even leaves the prompt as it was.
  if (scene && scene->name() == "FTUE_Fighting") return;
  ctaTextGO->SetActive(false);
  if (ftueActiveSkillIngame->value()) return;
  if (activeSkillButton->skillCaster()) {
    StartIngameTutorial();
  } else {
    activeSkillButton->onInitializeCompleted.Add(this, &ActiveSkillIngameFTUE::StartIngameTutorial);
  }
}

void ActiveSkillIngameFTUE::StartIngameTutorial() {
  if (isStarted || ftueActiveSkillIngame->value()) return;
  isStarted = true;
  activeSkillButton->onInitializeCompleted.RemoveAll(this);
  Start(StartIngameTutorial_CR());
}

Routine ActiveSkillIngameFTUE::StartIngameTutorial_CR() {
  RaiseAnalytics(LogFTUEEventCode::StartActiveSkillInGame);
  for (;;) {
    // Read anew each frame, since the button may be bound to another caster or have none yet.
    const Ref<ActiveSkillCaster> caster = activeSkillButton->skillCaster();
    if (caster && caster->totalSkillCastCount() >= 1) break;
    const bool castable = caster && caster->IsAbleToPerformSkill();
    // Set only on a change, as this runs every frame.
    if (ctaTextGO->IsActiveSelf() != castable) ctaTextGO->SetActive(castable);
    co_await NextFrame();
  }
  RaiseAnalytics(LogFTUEEventCode::EndActiveSkillInGame);
  ftueActiveSkillIngame->SetValue(true);
  ctaTextGO->SetActive(false);
}

}  // namespace qz
