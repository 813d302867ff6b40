#pragma once

#include <span>
#include <vector>

#include "engine/physics/simulation/pair.h"
#include "engine/physics/simulation/rows.h"

namespace engine::physics {

struct Body;
struct Link;

/// Takes bodies through one step, in three passes over the same contacts and joints:
///  1. their own velocities;
///  2. the moves asked of them, in which a moved body and all that is jointed to it act as one piece, and which
///     leave no velocity behind in it, so driving into a wall cannot turn into bouncing off it or climbing it;
///  3. a nudge out of overlaps and opened joints, which leaves no velocity in anything.
class Solver {
 public:
  Solver();
  /// Applies forces, and works out where each body is heading.
  void Begin(std::span<Body* const> bodies, std::span<Link* const> links, Vec3 gravity);
  /// A slot for something that nothing can stop, going along `path`.
  int AddMover(const Path& path);
  /// Brings in a dynamic body without joints that has woken after `Begin`; `bodies` are all of the step's, it among
  /// them.
  void Join(Body& body, std::span<Body* const> bodies, Vec3 gravity);
  /// Moves the bodies, and fills in what the pairs report.
  void Finish(std::span<Pair> pairs, std::span<Manifold> manifolds);

 private:
  /// The row of one contact point in the first pass, and what later passes add to it.
  struct Press {
    Pair* pair;
    const ManifoldPoint* point;
    size_t row;
    size_t moveRow;
    float speed;  ///< Apart, after the passes so far.
    float impulse;
  };

  /// What the solver knows of a slot beyond its mass and velocity.
  struct Slot {
    int leader;        ///< The slot that stands for it in the second pass.
    float rise = 0.f;  ///< A mover's upward speed, which lifts things without throwing them.
    Twist approach;    ///< All its motion before solving, about its centre.
  };

  int AddSlot(const Mass& mass, const Twist& twist);
  void BeginKinematic(Body& body);
  void BeginDynamic(Body& body, Vec3 gravity);
  void BeginMove(Body& body);
  void AddContact(Pair& pair, Manifold& manifold);
  void SolveVelocities(std::span<Pair> pairs, std::span<Manifold> manifolds);
  void SolveMoves();
  void Brace();
  void Report();
  void Integrate();
  void SolvePositions();

  std::span<Body* const> bodies_;
  std::span<Link* const> links_;

  // By slot
  std::vector<Slot> slots_;
  std::vector<Mass> masses_;
  std::vector<SlotTwist> velocities_;
  std::vector<Mass> moveMasses_;
  std::vector<SlotTwist> moves_;
  std::vector<SlotTwist> nudges_;

  std::vector<Row> rows_;
  size_t jointRowCount_ = 0;
  std::vector<Row> laterRows_;
  std::vector<Row> bracingRows_;
  std::vector<Press> presses_;
  std::vector<std::pair<Manifold*, size_t>> frictions_;  ///< With the first of its three rows.
  std::vector<int> unsettled_;                           ///< For `Solve`.
};

}  // namespace engine::physics
