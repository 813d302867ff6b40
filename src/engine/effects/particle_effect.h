#pragma once

#include <vector>

#include "engine/core/math/curve.h"
#include "engine/effects/effect_renderer.h"
#include "engine/effects/emitter_shape.h"
#include "engine/effects/particle.h"

namespace engine {

class Model;
struct DrawVertex;
struct View;

/// `World` particles are left behind by a moving emitter; `Local` ones move with it.
ENGINE_ENUM(ParticleSpace, World, Local);

// clang-format off
ENGINE_ENUM(ParticleScaling,
            Hierarchy,  // Everything grows with the object's scale in the world.
            Local,      // Everything grows with its own scale, whatever its parents'.
            Shape);     // Only the places of birth spread out.

ENGINE_ENUM(ParticleFacing,
            Camera,
            Velocity,  // The texture's right end leads, and `stretch` draws it out.
            Axis,      // Flat across the shape's axis, as a ring on the floor.
            Tumble);   // Turning over in the air, as confetti.
// clang-format on

/// Whether an operation also reaches the effects on the active objects below.
enum class Children { Include, Skip };

/// One layer of an effect: a stream of sprites or small models. Layers on child objects play, stop and finish with
/// it. All fields may change at run time; those under "At birth" count for particles born afterwards.
class ParticleEffect : public EffectRenderer {
 public:
  /// Starts emitting, from the end of this frame. Does nothing while it already emits, or on an inactive object.
  void Play(Children children = Children::Include);
  /// Stops emitting; the particles live out their time.
  void Stop(Children children = Children::Include);
  /// Removes the particles; emission goes on.
  void Clear(Children children = Children::Include);
  void StopAndClear();
  void Restart();
  /// Adds particles now, playing or not.
  void Emit(int count);
  void EmitAt(Vec3 worldPosition, float size, float lifetime, Color color);

  /// From `Play` until `Stop`, or until it has finished by itself.
  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const { return emitting_; }
  /// Nothing is left, and nothing more will come. The same whether or not it is drawn.
  bool HasFinished(Children children = Children::Include) const;
  int ParticleCount() const;
  /// The living particles, oldest first.
  std::vector<ParticleState> Particles() const;

  /// Appends four corners for each living particle. The interface draws effects through this.
  void BuildQuads(const View& view, std::vector<DrawVertex>& corners) const;
  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;

  // Emission
  bool playOnEnable = false;  ///< That of the topmost layer counts for all.
  bool looping = false;       ///< Cleared while playing, emission ends with the current cycle.
  float duration = 0.f;       ///< Of one cycle. 0 suits a lone burst, and loops once a second.
  float delay = 0.f;
  int burst = 0;            ///< Particles at the start of each cycle.
  float rate = 0.f;         ///< Particles a second.
  float ratePerUnit = 0.f;  ///< Particles for each unit that it travels.
  int maxParticles = 500;
  bool unscaled = false;  ///< Runs on real time.
  ParticleSpace space = ParticleSpace::World;
  ParticleScaling scaling = ParticleScaling::Hierarchy;
  EmitterShape shape;

  // At birth
  Spread lifetime = 1.f;
  Spread speed;
  Spread size = 1.f;
  Spread angle;
  Spread spin;                ///< Degrees a second.
  std::vector<Color> colors;  ///< Each particle picks one; none is white.

  // Over life
  float gravity = 0.f;  ///< Units a second squared; below zero it lifts.
  float drag = 0.f;     ///< A particle coasts `speed / drag` units.
  float orbit = 0.f;    ///< Degrees a second round the shape's axis.
  Curve sizeOverLife;   ///< Empty keeps the size.
  Gradient colorOverLife;

  // Look
  Color tint;
  ParticleFacing facing = ParticleFacing::Camera;
  Vec2 aspect{1.f};     ///< Width and height, in sizes.
  float stretch = 0.f;  ///< Seconds of flight that a `Velocity` particle trails behind it.
  float forward = 0.f;  ///< Sizes by which it is drawn nearer the camera, so that it does not cut into what it is on.
  Ref<Model> model;     ///< Drawn, tumbling and lit, in place of a sprite.

 private:
  ENGINE_TYPE(ParticleEffect, EffectRenderer);
  friend class UiParticles;

  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

  void ForLayers(Children children, void (ParticleEffect::*operation)());
  void PlayLayer();
  void StopLayer();
  void ClearLayer();

  EmitterPose CurrentPose() const;
  void EmitDue(float seconds);
  /// Spreads the births over the last `seconds`, and along the way from `lastOrigin_`.
  void EmitStream(float count, float seconds, const EmitterPose& pose);
  void EmitBurst(int count, float secondsAgo);
  Particle NewParticle(const EmitterPose& pose) const;
  void Add(const Particle& particle);
  bool IsLiving(const Particle& particle) const { return clock_ < particle.birth + particle.lifetime; }
  ParticleState StateOf(const Particle& particle, const EmitterPose& current) const;

  std::vector<Particle> particles_;  ///< The dead among them are swept out only to make room.
  double clock_ = 0.0;
  double lastDeath_ = 0.0;
  bool inInterface_ = false;  ///< Cameras leave it to a `UiParticles`.
  bool playing_ = false;
  bool emitting_ = false;
  bool fresh_ = false;  ///< Played, but not yet advanced.
  bool burstDue_ = false;
  float cycleTime_ = 0.f;  ///< Below zero during the delay.
  float owed_ = 0.f;       ///< The fraction of a particle that the rates have built up.
  Vec3 lastOrigin_;
  Bounds origins_;     ///< Of the emitter, at the births.
  float reach_ = 0.f;  ///< How far from there a particle may get.
};

}  // namespace engine
