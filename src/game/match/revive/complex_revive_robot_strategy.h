#pragma once

#include "engine/tween/tween_handle.h"
#include "game/foundation/events/event_params.h"
#include "game/items/parts/part_slots.h"
#include "game/match/revive/revive_data_so.h"

namespace engine {
class ParticleEffect;
class Renderer;
}  // namespace engine

namespace qz {

/// The wrecked parts of one slot: what was left of the robot, and the copies that fly back together.
struct FragmentedPart {
  FragmentedPart() = default;
  explicit FragmentedPart(QZPartSlot slot) : slotType(slot) {}

  QZPartSlot slotType = QZPartSlot::Body;
  std::vector<Ref<SceneObject>> blueprintParts;
  std::vector<Ref<SceneObject>> instanceParts;
};

/// Rebuilds a revived robot on screen: copies of its wreck fly onto the places of the new parts, which show once they
/// have all landed. Tweens run on real time, so the rebuild plays while the fight stands still.
class ComplexReviveRobotStrategy : public Component, public IReviveRobotStrategy {
 public:
  void ReviveRobot(const ReviveData& reviveData, std::function<void()> callback) override;
  /// The wreck kept for the robot; empty when none is.
  const std::vector<FragmentedPart>& FragmentsOf(Ref<QZRobot> robot) const;
  Ref<SceneObject> AnimatedRobot() const { return animatedRobot; }

  float animTimeScale = 1.f;  ///< Speed of the whole rebuild.

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(ComplexReviveRobotStrategy, Component);

  struct Wreck {
    Ref<QZRobot> robot;
    std::vector<FragmentedPart> parts;
  };
  struct Relative {
    Ref<SceneObject> part;
    Vec3 position;
    Quat rotation;
  };
  /// Clears as they come in; the routine that waits on them reads this.
  struct Flags {
    std::vector<bool> done;
    bool All() const;
  };

  void OnCompetitorBeforeDied(const EventParams& parameters);
  void MakeCopies(std::vector<FragmentedPart>& parts);
  Routine BuildAnimation(Ref<QZRobot> robot, std::vector<FragmentedPart> parts, std::function<void()> callback);
  Routine Choreography(Ref<QZRobot> robot, std::vector<FragmentedPart> parts, bool legs);
  Routine FlyIn(Ref<QZRobot> robot, const std::vector<FragmentedPart>* parts, QZPartType type, Vec3 offset,
                bool bodySpace, std::shared_ptr<Flags> reported);
  Routine Land(Ref<QZRobot> robot, const std::vector<FragmentedPart>* parts, QZPartType type, Vec3 offset,
               bool lastGroup, bool legs);
  void Reposition(const tween::Sequence& sequence, Ref<SceneObject> copy, Ref<SceneObject> target) const;
  std::vector<Ref<SceneObject>> TargetsOf(Ref<QZRobot> robot, QZPartSlot slot) const;
  void PlayLandingEffect(Vec3 at);

  Ref<ParticleEffect> constructPartParticlePrefab;
  Ref<SceneObject> animatedRobot;
  std::vector<Wreck> wrecks;  ///< One for each robot, from its last death.
};

}  // namespace qz
