/*
 * Keeps the meshes current and finds the nearest point on them. `Fresh` builds and cuts what needs
 * it, once a frame unless invalidated; `Locate` then answers from a small store of earlier
 * searches or asks each surface's ground through `Search`. Kept answers last at most until the
 * revision or the surfaces' poses change, or `Invalidate` drops them.
 */
#include "engine/navigation/nav_world.h"

#include <algorithm>
#include <cstring>

#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_surface.h"

namespace engine::nav {
namespace {

/// Kept answers are told apart to the bit, as -0 and 0 need not be answered alike.
bool SameBits(Vec3 a, Vec3 b) { return std::memcmp(&a, &b, sizeof(Vec3)) == 0; }

}  // namespace

World& World::Get() { return PerRun<World>(); }

const World& World::Fresh() {
  World& world = Get();
  if (world.checkedFrame_ == Time::FrameCount()) return world;
  for (const Ref<NavSurface>& surface : world.surfaces) {
    if (!surface->wasBuilt_) surface->Build();
    if (surface->ground_ && surface->ground_->Cut(world.obstacles)) ++world.revision_;
  }
  // Set after the loop, since `Build` calls `Invalidate`, which puts it back to -1.
  world.checkedFrame_ = Time::FrameCount();
  return world;
}

std::optional<Spot> World::Locate(Vec3 point, Vec3 reach, NavAreaMask areas, const Spot& guess,
                                  unsigned nextGuess) const {
  // The negated test also turns away a NaN reach.
  if (!IsUsable(point) || !(reach.x >= 0.f)) return std::nullopt;
  if (guess.ground) return Search(point, reach, areas, guess, nextGuess);
  if (const uint64_t poses = Poses(); answersRevision_ != revision_ || answersPoses_ != poses) {
    ForgetAnswers();
    answersRevision_ = revision_;
    answersPoses_ = poses;
  }
  const auto kept = std::span(answers_).first(answerCount_);
  const auto isAsked = [&](const Answer& each) {
    return SameBits(each.point, point) && SameBits(each.reach, reach) && each.areas == areas.bits;
  };
  if (const auto found = std::ranges::find_if(kept, isAsked); found != kept.end()) return found->spot;
  // The store is a ring: with 16 answers kept, the 17th question overwrites slot 0, the oldest.
  Answer& answer = answers_[nextAnswer_++ % kAnswers];
  answerCount_ = std::min(answerCount_ + 1, kAnswers);
  answer = {point, reach, areas.bits, Search(point, reach, areas, guess, 0)};
  return answer.spot;
}

uint64_t World::Poses() const {
  // World versions never fall, so one surface's move cannot cancel out another's in the sum.
  uint64_t poses = 0;
  for (const Ref<NavSurface>& surface : surfaces) poses += surface->object()->WorldVersion();
  return poses;
}

std::optional<Spot> World::Search(Vec3 point, Vec3 reach, NavAreaMask areas, const Spot& guess,
                                  unsigned nextGuess) const {
  std::optional<Spot> nearest;
  for (const Ref<NavSurface>& surface : surfaces) {
    const nav::Ground* ground = surface->ground_.get();
    const bool isGuessed = guess.ground == ground;
    const auto spot =
        ground ? ground->Nearest(point, reach, areas, isGuessed ? guess.polygon : 0, isGuessed ? nextGuess : 0)
               : std::nullopt;
    // Strictly nearer, so on a tie the surface enabled first wins.
    if (spot && (!nearest || Distance(spot->position, point) < Distance(nearest->position, point))) nearest = spot;
  }
  return nearest;
}

}  // namespace engine::nav
