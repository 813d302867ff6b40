/*
 * Moves a character while a state is current: standing still, chasing an enemy or following a
 * route. The behaviours turn their goal into a move vector, and Walk passes it to the character
 * controller and, if there is one, the animator.
 */
#include "game/framework/state_machine/walking_behaviours.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/framework/movement/contact_events.h"
#include "game/framework/movement/force_based_character_controller.h"
#include "game/framework/paths/path_steering.h"
#include "game/framework/paths/poly_path.h"

namespace qz {

namespace StateMachineBehaviour {

ENGINE_DESCRIBE(WalkingBehaviour) {
  REQUIRED(characterController);
  FIELD(animator);
  FIELD(navMeshAgent);
  FIELD(MovingBlendKey);
}

Vec3 WalkingBehaviour::CharacterPosition() const { return characterController->object()->Position(); }

void WalkingBehaviour::Walk(Vec3 move) {
  characterController->SetMoveDirection(move);
  if (animator) animator->SetFloat(MovingBlendKey, Length(move));
}

void WalkingBehaviour::WalkTowards(Vec3 goal, float speed) {
  const Vec3 here = CharacterPosition();
  // Heads for the second corner of the path. With fewer than two there is no leg to walk, so the
  // goal becomes the present position; with no path at all it stays as given.
  if (const auto corners = FindCorners(navMeshAgent, here, goal)) goal = corners->size() > 1 ? (*corners)[1] : here;
  Walk(Normalized(goal - here) * speed);
}

ENGINE_DESCRIBE(Idle) {}

ENGINE_DESCRIBE(Chasing) {
  REQUIRED(visionTrigger);
  FIELD(enemyTag);
  FIELD(ChasingSpeed);
}

void Chasing::OnBehaviourEnable() {
  const auto& seen = visionTrigger->GetEnteredObjects();
  // Takes the first match in the list, not the nearest, and skips null entries.
  const auto enemy = std::ranges::find_if(seen, [&](auto each) { return each && each->object()->tag() == enemyTag; });
  target = enemy != seen.end() ? (*enemy)->object() : nullptr;
}

void Chasing::UpdateBehaviour() { target ? WalkTowards(target->Position(), ChasingSpeed) : Walk(kZero); }

ENGINE_DESCRIBE(Patrol) {
  REQUIRED(patrolRoute);
  FIELD(reachCheckPointThreshold);
  FIELD(PatrolSpeed);
}

void Patrol::UpdateBehaviour() {
  // OnCreate sets the target to this object's own position, so a patrol that begins within the
  // threshold of it picks a route point at once.
  reachTarget = HasReached(TargetPosition);
  if (reachTarget) PickNextPoint();
  WalkTowards(TargetPosition, PatrolSpeed);
}

void Patrol::PickNextPoint() {
  const std::vector<Vec3> route = patrolRoute->GetWorldPosition();
  if (route.empty()) return;
  size_t index = IndexOfNearest(route, CharacterPosition());
  // Skips points already reached, wrapping at the end: in a route of four, a reached point 3 leads
  // to point 0. The step limit ends the search when the whole route lies within the threshold.
  for (size_t steps = 0; steps < route.size() && HasReached(route[index]); ++steps) index = (index + 1) % route.size();
  TargetPosition = route[index];
}

}  // namespace StateMachineBehaviour

}  // namespace qz
