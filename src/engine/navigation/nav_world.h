#pragma once

#include <array>
#include <vector>

#include "engine/navigation/nav_ground.h"

namespace engine {
class NavAgent;
class NavLink;
class NavSurface;
}  // namespace engine

namespace engine::nav {

// Half sizes of the boxes in which a point looks for the mesh.
inline constexpr Vec3 kFooting{2.f, 4.f, 2.f};
inline constexpr Vec3 kAnywhere{250.f, 250.f, 250.f};

/// Whether a point is finite and near enough to be turned into a tile's number.
inline bool IsUsable(Vec3 point) { return LengthSquared(point) < 1e12f; }

/// The run's enabled navigation components, each list in the order of enabling.
class World {
 public:
  static World& Get();
  /// The same with every mesh up to date. Meshes change only here, so unwatched obstacles cost nothing.
  static const World& Fresh();

  /// Has the next `Fresh` look at surfaces and obstacles again. It does so once a frame anyway, for those that move.
  void Invalidate() {
    checkedFrame_ = -1;
    ForgetAnswers();
  }
  /// Changes whenever a mesh has.
  int revision() const { return revision_; }

  /// The nearest point of any mesh within a box of half size `reach`. `guess`, where the point was lately, may spare
  /// a search (`Ground::Nearest`), and so may `nextGuess`, another polygon of its ground, such as the one it was
  /// heading onto; without a guess, a search made since the meshes last changed or moved is answered as it was.
  std::optional<Spot> Locate(Vec3 point, Vec3 reach, NavAreaMask areas, const Spot& guess = {},
                             unsigned nextGuess = 0) const;

  std::vector<Ref<NavSurface>> surfaces;
  std::vector<Ref<NavObstacle>> obstacles;
  std::vector<Ref<NavLink>> links;
  std::vector<Ref<NavAgent>> agents;

 private:
  void ForgetAnswers() const { answerCount_ = nextAnswer_ = 0; }
  std::optional<Spot> Search(Vec3 point, Vec3 reach, NavAreaMask areas, const Spot& guess, unsigned nextGuess) const;
  /// Changes whenever a surface's object has moved; with the revision, it says when kept answers no longer hold.
  uint64_t Poses() const;

  int checkedFrame_ = -1;
  int revision_ = 0;

  /// Searches without a guess, as they were answered: bots ask again and again where their destinations, the
  /// power-ups and they themselves are, on meshes that change far less often.
  struct Answer {
    Vec3 point, reach;
    uint16_t areas = 0;
    std::optional<Spot> spot;
  };
  static constexpr size_t kAnswers = 16;
  mutable std::array<Answer, kAnswers> answers_;
  mutable size_t answerCount_ = 0, nextAnswer_ = 0;
  mutable int answersRevision_ = 0;
  mutable uint64_t answersPoses_ = 0;
};

}  // namespace engine::nav
