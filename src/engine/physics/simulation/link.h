#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/physics/joint_settings.h"
#include "engine/physics/simulation/rows.h"

namespace engine::physics {

struct Body;

/// The simulation's side of a `Joint`.
struct Link {
  Body* body = nullptr;
  Body* connected = nullptr;  ///< Null for the world.
  Pose frame;                 ///< On `body`. The joint is at rest when the two frames coincide.
  Pose connectedFrame;
  JointAxes axes;
  float massScale = 1.f;
  float connectedMassScale = 1.f;
  bool collide = false;
  /// Its body is kinematic and hangs below the connected body in the scene, which carries it along: while it makes no
  /// move of its own, that alone holds the joint.
  bool carried = false;
  std::array<float, 18> impulses{};  ///< Of the last step: two stops and a drive for each axis.
};

/// What a joint's rows are to do.
enum class LinkPass {
  Velocity,  ///< Keep to the locks and limits, and drive.
  Position,  ///< Close whatever has opened.
};

/// Whether the link asks anything of the solver: not while the connected body carries its kinematic body. Its rows
/// would hold the carrier to where it stood at the step's start, as the carried body stands still within a step.
bool HasRows(const Link& link);

void AppendRows(Link& link, LinkPass pass, std::span<const Mass> masses, std::vector<Row>& rows);

}  // namespace engine::physics
