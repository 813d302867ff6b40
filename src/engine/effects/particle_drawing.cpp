// The half of ParticleEffect that runs only for an onlooker.
#include "engine/effects/particle_effect.h"
#include "engine/render/draw_list.h"
#include "engine/render/model/model.h"

namespace engine {
namespace {

/// A turn about all three axes at unrelated rates.
Quat Tumbled(float degrees) { return FromEuler(degrees, degrees * 0.61f, degrees * 0.37f); }

}  // namespace

// Works out the state from the birth values and the age alone, so it can be asked for at any time
// and in any order. In local space the particles follow the emitter's present pose; otherwise each
// keeps the pose it was born with.
ParticleState ParticleEffect::StateOf(const Particle& particle, const EmitterPose& current) const {
  const EmitterPose& pose = space == ParticleSpace::Local ? current : particle.emitter;
  const float age = static_cast<float>(clock_ - particle.birth);
  const float life = age / particle.lifetime;
  const float scale = std::abs(pose.scale.x);

  // The integrals of a speed that decays by `drag`, and of a steady pull against it.
  const bool dragged = drag > 1e-2f;
  const float decay = dragged ? std::exp(-drag * age) : 1.f;
  // `coast` is the distance covered per unit of starting speed, `fall` that per unit of pull. With
  // a drag of 2 at age 1 they are 0.43 and 0.28, against 1 and 0.5 without drag. Tiny drags count
  // as none, since both formulas divide by it.
  const float coast = dragged ? (1.f - decay) / drag : age;
  const float fall = dragged ? (age - coast) / drag : age * age / 2.f;

  Vec3 position = particle.offset + particle.velocity * coast;
  Vec3 velocity = particle.velocity * decay;
  if (orbit != 0.f) {
    const Quat turn = AngleAxis(orbit * age, shape.UnitAxis());
    const Vec3 arm = turn * (position - shape.center);
    position = shape.center + arm;
    // Adds the speed of the circling itself, so that particles drawn along their velocity point
    // along their real path.
    velocity = turn * velocity + Cross(shape.UnitAxis() * (orbit * kDegToRad), arm);
  }
  // Added after the emitter's rotation, so particles fall straight down however it is turned,
  // though its scale still counts.
  const Vec3 pull = kDown * (gravity * scale);
  return {.position = pose.origin + pose.rotation * (position * pose.scale) + pull * fall,
          .velocity = pose.rotation * (velocity * pose.scale) + pull * coast,
          .frame = pose.rotation,
          .color = particle.color * colorOverLife.Evaluate(life) * tint,
          .size = particle.size * scale * (sizeOverLife.empty() ? 1.f : sizeOverLife.Evaluate(life)),
          .angle = particle.angle + particle.spin * age};
}

std::vector<ParticleState> ParticleEffect::Particles() const {
  std::vector<ParticleState> states;
  states.reserve(particles_.size());
  const EmitterPose current = CurrentPose();
  for (const Particle& particle : particles_) {
    // The list may still hold particles that are not living, so the result can be shorter than it.
    if (IsLiving(particle)) states.push_back(StateOf(particle, current));
  }
  return states;
}

Bounds ParticleEffect::WorldBounds() const {
  if (particles_.empty()) return {object()->Position(), kZero};
  // Widens the box round the birth places by the reach on every side.
  if (space == ParticleSpace::World) return {origins_.center, origins_.size + 2.f * reach_};
  const EmitterPose pose = CurrentPose();
  // The length of the scale is at least as great as its largest part, so the cube holds whichever
  // way the emitter is turned.
  return {pose.origin, Vec3(2.f * reach_ * Length(pose.scale))};
}

void ParticleEffect::BuildQuads(const View& view, std::vector<DrawVertex>& corners) const {
  // Brings up onto the axis, so that right and forward span the plane across it, in which
  // axis-facing quads lie.
  const Quat acrossAxis = FromToRotation(kUp, shape.UnitAxis());
  for (const ParticleState& particle : Particles()) {
    if (particle.size <= 0.f || particle.color.a <= 0.f) continue;
    Vec3 center = particle.position;
    Vec2 half = aspect * (particle.size / 2.f);
    Vec3 right = view.right;
    Vec3 up = view.up;
    float turn = particle.angle * kDegToRad;

    if (facing == ParticleFacing::Axis) {
      right = particle.frame * acrossAxis * kRight;
      up = particle.frame * acrossAxis * kForward;
    } else if (facing == ParticleFacing::Tumble) {
      // Squeezing the height by a cosine looks like a flat piece turning over: it is edge-on when
      // the scaled turn reaches 90 degrees, and upside down beyond.
      half.y *= std::cos(turn * 1.7f);
    } else if (facing == ParticleFacing::Velocity) {
      const Vec3 sight = Normalized(center - view.position);
      const Vec3 across = ProjectOnPlane(particle.velocity, sight);
      // A particle flying straight at or away from the eye has no heading in view and stays an
      // ordinary quad with its own angle.
      if (const Vec3 heading = Normalized(across); heading != kZero) {
        right = heading;
        up = Cross(sight, heading);
        turn = 0.f;
        half.x += Length(across) * stretch / 2.f;
        // Moves back by half of what was added, so the quad grows only behind the particle. At a
        // speed of 10 and a stretch of 0.05 it gains 0.5 in length and shifts by 0.25.
        center -= across * (stretch / 2.f);
      }
    }
    // Moves the quad towards the eye by a multiple of its own size, which can bring it out in
    // front of a surface it would cut into.
    if (forward != 0.f) center += Normalized(view.position - center) * (forward * particle.size);

    const float cos = std::cos(turn);
    const float sin = std::sin(turn);
    const Vec3 x = (right * cos - up * sin) * half.x;
    const Vec3 y = (right * sin + up * cos) * half.y;
    corners.insert(corners.end(), {{center - x - y, {0.f, 0.f}, particle.color},
                                   {center - x + y, {0.f, 1.f}, particle.color},
                                   {center + x + y, {1.f, 1.f}, particle.color},
                                   {center + x - y, {1.f, 0.f}, particle.color}});
  }
}

void ParticleEffect::Submit(DrawList& list) {
  if (particles_.empty() || inInterface_) return;
  if (model) {
    for (const ParticleState& particle : Particles()) {
      if (particle.size <= 0.f) continue;
      // Models on an axis spin about it within the emitter's frame; all others tumble, whatever
      // their facing.
      const Quat rotation = facing == ParticleFacing::Axis
                                ? particle.frame * AngleAxis(particle.angle, shape.UnitAxis())
                                : Tumbled(particle.angle);
      list.AddModel(*model, ComposeMatrix(particle.position, rotation, Vec3(particle.size)), particle.color);
    }
    return;
  }
  std::vector<DrawVertex> corners;
  corners.reserve(particles_.size() * 4);
  BuildQuads(list.view(), corners);
  // The whole effect is given one place for sorting, its object's, and not one for each particle.
  list.SortAs(object()->Position(), sortingOrder);
  list.AddQuads(SurfaceOf(), corners);
}

}  // namespace engine
