/*
 * Emits particles layer by layer and tracks when they die. Each frame a layer advances its own
 * clock, empties its list once the last particle has died, and turns the time and distance just
 * covered into births. A particle is stored as it was at birth and nothing here updates it
 * afterwards, so its age comes from the clock alone. Stream, burst and direct calls all end in one
 * method, which enforces the limit, widens the bounds and wakes a resting layer.
 */
#include "engine/effects/particle_effect.h"

#include "engine/core/math/random.h"
#include "engine/core/reflection/describe.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

/// The game waits for effects to finish, so lifetimes must not depend on a source that drawing also uses.
struct ParticleRandom : RandomSource {};

/// An emitter that moves farther in a frame was teleported, and leaves no trail along the way.
constexpr float kLongestMove = 20.f;

/// For a vector that the pose's scale will multiply again.
Vec3 ToEmitter(const EmitterPose& pose, Vec3 worldVector) {
  // A component near zero is replaced by 1, so that a flattened emitter does not divide by zero: a
  // scale of (2, 0, 1) divides by (2, 1, 1).
  const Vec3 scale = glm::mix(pose.scale, kOne, glm::lessThan(glm::abs(pose.scale), Vec3(1e-6f)));
  return Inverse(pose.rotation) * worldVector / scale;
}

}  // namespace

ENGINE_DESCRIBE(ParticleEffect) {
  FIELD(playOnEnable);
  FIELD(looping);
  FIELD(duration);
  FIELD(delay);
  FIELD(burst);
  FIELD(rate);
  FIELD(ratePerUnit);
  FIELD(maxParticles);
  FIELD(unscaled);
  FIELD(space);
  FIELD(scaling);
  FIELD(shape);
  FIELD(lifetime);
  FIELD(speed);
  FIELD(size);
  FIELD(angle);
  FIELD(spin);
  FIELD(colors);
  FIELD(gravity);
  FIELD(drag);
  FIELD(orbit);
  FIELD(sizeOverLife);
  FIELD(colorOverLife);
  FIELD(tint);
  FIELD(facing);
  FIELD(aspect);
  FIELD(stretch);
  FIELD(forward);
  FIELD(model);
  builder.type.actions.push_back({"Play", [](Object& self, const Box&) { static_cast<Self&>(self).Play(); }});
  builder.type.actions.push_back({"Stop", [](Object& self, const Box&) { static_cast<Self&>(self).Stop(); }});
  ACTION(StopAndClear);
  ACTION(Restart);
  ACTION(Emit);
}

void ParticleEffect::Play(Children children) { ForLayers(children, &ParticleEffect::PlayLayer); }
void ParticleEffect::Stop(Children children) { ForLayers(children, &ParticleEffect::StopLayer); }
void ParticleEffect::Clear(Children children) { ForLayers(children, &ParticleEffect::ClearLayer); }

void ParticleEffect::StopAndClear() {
  Stop();
  Clear();
}

void ParticleEffect::Restart() {
  // Play alone would do nothing on a layer that still emits.
  StopAndClear();
  Play();
}

void ParticleEffect::ForLayers(Children children, void (ParticleEffect::*operation)()) {
  if (children == Children::Skip) return (this->*operation)();
  object()->EachInChildren<ParticleEffect>([operation](ParticleEffect& layer) {
    (layer.*operation)();
    return true;
  });
}

void ParticleEffect::PlayLayer() {
  if (emitting_ || !IsEnabled() || !object()->IsActive()) return;
  playing_ = emitting_ = fresh_ = burstDue_ = true;
  cycleTime_ = -delay;
  owed_ = 0.f;
  SetResting(Callback::LateFrame, false);
}

void ParticleEffect::StopLayer() { playing_ = emitting_ = false; }

void ParticleEffect::ClearLayer() {
  particles_.clear();
  // Otherwise the death time of a removed particle would keep later, shorter-lived ones in the
  // list after they had died.
  lastDeath_ = clock_;
}

bool ParticleEffect::HasFinished(Children children) const {
  if (children == Children::Skip) return !emitting_ && particles_.empty();
  return object()->EachInChildren<ParticleEffect>(
      [](const ParticleEffect& layer) { return layer.HasFinished(Children::Skip); });
}

int ParticleEffect::ParticleCount() const {
  return static_cast<int>(std::ranges::count_if(particles_, [this](const Particle& each) { return IsLiving(each); }));
}

void ParticleEffect::OnEnable() {
  Base::OnEnable();
  // The climb ends at the first parent without an effect, so an effect above such a gap has no
  // say.
  Ref<ParticleEffect> top = this;
  while (top->object()->Parent() && top->object()->Parent()->Get<ParticleEffect>()) {
    top = top->object()->Parent()->Get<ParticleEffect>();
  }
  if (top->playOnEnable) PlayLayer();
}

void ParticleEffect::OnDisable() {
  Base::OnDisable();
  StopLayer();
  ClearLayer();
}

void ParticleEffect::OnLateFrame() {
  // Most effects of a battle wait in pools or for their next shot: one with nothing to show or to emit rests until it
  // plays or is given a particle.
  if (!playing_ && particles_.empty()) return SetResting(Callback::LateFrame, true);
  const float seconds = unscaled ? Time::RealDelta() : Time::Delta();
  clock_ += seconds;
  // No particle outlives lastDeath_, so the whole list can go at once. Done before EmitDue, this
  // lets the next birth start fresh bounds.
  if (clock_ >= lastDeath_) particles_.clear();
  if (emitting_) EmitDue(seconds);
  // The top layer plays for as long as any below it does.
  if (playing_ && HasFinished(Children::Skip) && HasFinished()) playing_ = false;
  if (!playing_ && particles_.empty()) SetResting(Callback::LateFrame, true);
}

EmitterPose ParticleEffect::CurrentPose() const {
  const SceneObject& self = *object();
  EmitterPose pose{self.Position(), self.Rotation()};
  if (scaling == ParticleScaling::Hierarchy) pose.scale = self.WorldScale();
  if (scaling == ParticleScaling::Local) pose.scale = self.LocalScale();
  return pose;
}

void ParticleEffect::EmitDue(float seconds) {
  const EmitterPose pose = CurrentPose();
  // In the emitter's own units: 6 world units at scale 2 are 3, which at a ratePerUnit of 4 make
  // 12 particles. The floor keeps a zero scale out of the division.
  const float way = Distance(lastOrigin_, pose.origin) / std::max(std::abs(pose.scale.x), 1e-3f);
  // After Play, lastOrigin_ may be left from an earlier run. The exchange stands first because ||
  // could otherwise skip it.
  const bool jumped = std::exchange(fresh_, false) || (ratePerUnit > 0.f && way > kLongestMove);
  if (jumped) lastOrigin_ = pose.origin;

  const float before = std::max(cycleTime_, 0.f);
  cycleTime_ += seconds;
  if (cycleTime_ >= 0.f) {
    const float cycle = duration > 0.f ? duration : looping ? 1.f : 0.f;
    // Only the part of the frame inside the cycle counts. From -0.1, a frame of 0.25 gives a span
    // of 0.15; a single cycle of 1 that goes from 0.9 to 1.15 gets 0.1. The outer max covers a
    // duration shortened while playing.
    const float span = std::max((looping ? cycleTime_ : std::min(cycleTime_, cycle)) - before, 0.f);
    EmitStream(rate * span + (jumped ? 0.f : ratePerUnit * way), span, pose);
    if (std::exchange(burstDue_, false)) EmitBurst(burst, looping ? cycleTime_ : 0.f);
    if (cycleTime_ >= cycle && looping) {
      // The overshoot is kept, so that bursts stay a cycle apart at any frame rate: with a cycle
      // of 1, a time of 1.05 becomes 0.05, and the burst is born that long ago.
      cycleTime_ = std::fmod(cycleTime_, cycle);
      EmitBurst(burst, cycleTime_);
    } else if (cycleTime_ >= cycle) {
      emitting_ = false;
    }
  }
  lastOrigin_ = pose.origin;
}

void ParticleEffect::EmitStream(float count, float seconds, const EmitterPose& pose) {
  if (!(count > 0.f)) return;
  count = std::min(count, static_cast<float>(maxParticles));
  for (owed_ += count; owed_ >= 1.f;) {
    owed_ -= 1.f;
    // With 0.5 owed and a count of 2, the births fall 0.75 and 0.25 of the frame ago, and 0.5
    // stays owed. The older is added first.
    const float ago = owed_ / count;  // As a share of this frame.
    Particle particle = NewParticle(pose);
    particle.birth -= ago * seconds;
    // Unless the emitter jumped, lastOrigin_ still holds the previous frame's place, as EmitDue
    // updates it last. A mesh sample was measured from pose.origin, so there the origin must stay.
    if (!shape.HasMesh()) particle.emitter.origin = Lerp(pose.origin, lastOrigin_, ago);
    Add(particle);
  }
}

void ParticleEffect::EmitBurst(int count, float secondsAgo) {
  const EmitterPose pose = CurrentPose();
  for (int i = 0; i < std::min(count, maxParticles); ++i) {
    Particle particle = NewParticle(pose);
    particle.birth -= secondsAgo;
    Add(particle);
  }
}

void ParticleEffect::Emit(int count) {
  if (IsRunning()) EmitBurst(count, 0.f);
}

void ParticleEffect::EmitAt(Vec3 worldPosition, float newSize, float newLifetime, Color color) {
  if (!IsRunning()) return;
  Particle particle = NewParticle(CurrentPose());
  // The pose will be applied again, so it is undone here: with the origin at x = 1, scale 2 and no
  // rotation, world x = 5 is stored as 2.
  particle.offset = ToEmitter(particle.emitter, worldPosition - particle.emitter.origin);
  particle.size = newSize;
  particle.lifetime = newLifetime;
  particle.color = color;
  Add(particle);
}

Particle ParticleEffect::NewParticle(const EmitterPose& pose) const {
  RandomSource& random = PerRun<ParticleRandom>();
  EmitterShape::Sample sample = shape.Draw(random);
  if (shape.HasMesh()) {
    const SceneObject& surface = *shape.mesh->object();
    sample = {ToEmitter(pose, surface.PointToWorld(sample.point) - pose.origin),
              Inverse(pose.rotation) * surface.DirectionToWorld(sample.direction)};
  } else if (scaling == ParticleScaling::Shape) {
    // CurrentPose sets no scale in this mode, so the object's scale reaches the point and nothing
    // else.
    sample.point *= object()->WorldScale();
  }
  return {.emitter = pose,
          .offset = sample.point,
          .velocity = sample.direction * speed.Draw(random),
          .color = colors.empty() ? kWhite : random.Pick(colors),
          .size = size.Draw(random),
          .angle = angle.Draw(random),
          .spin = spin.Draw(random),
          .lifetime = lifetime.Draw(random),
          .birth = clock_};
}

void ParticleEffect::Add(const Particle& particle) {
  const float life = particle.lifetime;
  // An upper bound on the path: speed 3, gravity 2, life 2 and no stretch give 6 + 4 = 10.
  const float flight = Length(particle.velocity) * (life + stretch) + std::abs(gravity) * life * (life / 2.f + stretch);
  const float reach = (Length(particle.offset) + flight + 2.f * std::abs(particle.size) * Length(aspect)) *
                      (space == ParticleSpace::World ? Length(particle.emitter.scale) : 1.f);
  // An infinite reach would stay in reach_ until the list is next empty. A particle backdated past
  // its lifetime ends here too.
  if (!IsLiving(particle) || !std::isfinite(reach)) return;

  // The dead are swept only when the limit or the capacity is reached. If the living alone fill
  // the limit, the new particle is dropped and the old ones stay.
  if (std::ssize(particles_) >= maxParticles || particles_.size() == particles_.capacity()) {
    std::erase_if(particles_, [this](const Particle& each) { return !IsLiving(each); });
    if (std::ssize(particles_) >= maxParticles) return;
    particles_.reserve(particles_.size() * 2);  // Or the next birth would sweep again.
  }
  if (particles_.empty()) {
    origins_ = {particle.emitter.origin, kZero};
    reach_ = 0.f;
  }
  particles_.push_back(particle);
  SetResting(Callback::LateFrame, false);
  origins_.Encapsulate(particle.emitter.origin);
  reach_ = std::max(reach_, reach);
  lastDeath_ = std::max(lastDeath_, particle.birth + life);
}

}  // namespace engine
