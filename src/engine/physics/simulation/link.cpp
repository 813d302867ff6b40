#include "engine/physics/simulation/link.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/simulation/body.h"

namespace engine::physics {
namespace {

constexpr float kStep = Time::kPhysicsStep;

/// One of the six ways in which the body can be off its rest: how far it is, and the row that measures its speed.
struct Freedom {
  const JointAxis* axis;
  float position;
  Row row;
  bool angular;
};

float WrapNear(float angle, float middle) { return middle + std::remainder(angle - middle, 2.f * kPi); }

/// Only the twist can be told apart all the way round, so it goes to the axis that differs from the other two.
int TwistAxis(const std::array<JointAxis, 3>& angular) {
  for (int i = 1; i < 3; ++i) {
    if (angular[i].IsLocked() != angular[0].IsLocked() && angular[3 - i].IsLocked() == angular[0].IsLocked()) return i;
  }
  return 0;
}

/// The turn from `base` to `frame` as a twist and two swings, in radians, and the axis of each.
std::pair<Vec3, glm::mat3> Angles(Quat frame, Quat base, int twistAxis) {
  Quat turn = Inverse(base) * frame;
  if (turn.w < 0.f) turn = -turn;
  Vec3 along(0.f);
  along[twistAxis] = 1.f;
  const float sine = Dot(Vec3(turn.x, turn.y, turn.z), along);
  const Quat twist = Normalized(Quat(turn.w, along * sine));
  Vec3 angles = TurnOf(turn * Inverse(twist));
  angles[twistAxis] = 2.f * std::atan2(sine, turn.w);
  glm::mat3 axes = glm::mat3_cast(base);
  axes[twistAxis] = Normalized(axes[twistAxis] + frame * along);
  return {angles, axes};
}

std::array<Freedom, 6> Measure(const Link& link, std::span<const Mass> masses) {
  const Pose frame = link.body->pose.ToWorld(link.frame);
  const Pose base = link.connected ? link.connected->pose.ToWorld(link.connectedFrame) : link.connectedFrame;
  const int a = link.body->slot;
  const int b = link.connected ? link.connected->slot : kFixedSlot;
  const glm::mat3 directions = glm::mat3_cast(base.rotation);
  const auto [angles, pivots] = Angles(frame.rotation, base.rotation, TwistAxis(link.axes.angular));

  std::array<Freedom, 6> freedoms;
  for (int i = 0; i < 3; ++i) {
    freedoms[i] = {&link.axes.linear[i], Dot(frame.position - base.position, directions[i]),
                   Row(a, b, directions[i], frame.position - masses[a].centre, frame.position - masses[b].centre),
                   false};
    const JointAxis& axis = link.axes.angular[i];
    const float angle = std::isfinite(axis.upper) ? WrapNear(angles[i], (axis.lower + axis.upper) / 2.f) : angles[i];
    freedoms[3 + i] = {&axis, angle, Row(a, b, pivots[i]), true};
  }
  for (Freedom& freedom : freedoms) {
    freedom.row.scaleA = link.massScale;
    freedom.row.scaleB = link.connectedMassScale;
  }
  return freedoms;
}

/// Makes `row`, a copy of the freedom's, its drive.
void MakeDrive(Row& row, const Freedom& freedom) {
  const JointAxis& axis = *freedom.axis;
  const float offset = freedom.position - axis.target;
  const float error = freedom.angular && !std::isfinite(axis.upper) ? WrapNear(offset, 0.f) : offset;
  const float damping = axis.drive.damper + axis.drive.spring * kStep;
  row.target = axis.drive.damper / damping * axis.targetVelocity - axis.drive.spring / damping * error;
  row.softness = 1.f / (damping * kStep);
  row.upper = axis.drive.maxForce * kStep;
  row.lower = -row.upper;
}

}  // namespace

bool HasRows(const Link& link) { return !link.carried || link.body->HasMove(); }

void AppendRows(Link& link, LinkPass pass, std::span<const Mass> masses, std::vector<Row>& rows) {
  const bool closing = pass == LinkPass::Position;
  const std::array<Freedom, 6> freedoms = Measure(link, masses);
  const size_t firstLock = rows.size();
  size_t locksEnd = firstLock;

  // Each row is made in its place in `rows`: a reference to one lasts only until the next is added.
  const auto keep = [&](Row& row, int memory) {
    if (closing) return;
    row.memory = &link.impulses[memory];
    row.impulse = Clamp(*row.memory, row.lower, row.upper);
  };
  // With the locks taken out of each further row, one sweep solves the joint exactly, however long the lever.
  for (int i = 0; i < 6; ++i) {
    if (!freedoms[i].axis->IsLocked()) continue;
    Row& lock = rows.emplace_back(freedoms[i].row);
    if (closing) lock.target = (freedoms[i].axis->lower - freedoms[i].position) / kStep;
    for (size_t earlier = firstLock; earlier < locksEnd; ++earlier) lock.MakeIndependentOf(rows[earlier]);
    lock.Prepare(masses);
    keep(lock, 3 * i);
    locksEnd = rows.size();
  }
  for (int i = 0; i < 6; ++i) {
    const Freedom& freedom = freedoms[i];
    const JointAxis& axis = *freedom.axis;
    if (axis.IsLocked()) continue;
    const bool driven = !closing && axis.drive.spring + axis.drive.damper > 0.f;
    const bool limited = std::isfinite(axis.upper);
    if (!driven && !limited) continue;
    // The drive and both stops go along the axis's own direction, which is made independent of the locks once; each
    // takes the same shares of the locks' targets out of its own.
    std::array<float, 6> shares{};
    Row direction = freedom.row;
    for (size_t lock = firstLock; lock < locksEnd; ++lock) {
      shares[lock - firstLock] = direction.MakeIndependentOf(rows[lock]);
    }
    const auto alongDirection = [&](Row& row) {
      row.linear = direction.linear;
      row.angularA = direction.angularA;
      row.angularB = direction.angularB;
      for (size_t lock = firstLock; lock < locksEnd; ++lock) row.target -= rows[lock].target * shares[lock - firstLock];
    };
    if (driven) {
      Row& drive = rows.emplace_back(freedom.row);
      MakeDrive(drive, freedom);
      alongDirection(drive);
      drive.Prepare(masses);
      keep(drive, 3 * i + 2);
    }
    if (!limited) continue;
    const auto speedOver = [&](float gap) { return (closing ? gap : std::max(gap, 0.f)) / kStep; };
    Row& lowerStop = rows.emplace_back(freedom.row);
    lowerStop.lower = 0.f;
    lowerStop.target = -speedOver(freedom.position - axis.lower);
    alongDirection(lowerStop);
    lowerStop.Prepare(masses);
    keep(lowerStop, 3 * i);
    // Their bounds differ, but not what an impulse does.
    Row& upperStop = rows.emplace_back(rows.back());
    upperStop.lower = freedom.row.lower;
    upperStop.upper = 0.f;
    upperStop.impulse = freedom.row.impulse;
    upperStop.memory = freedom.row.memory;
    upperStop.target = speedOver(axis.upper - freedom.position);
    for (size_t lock = firstLock; lock < locksEnd; ++lock) {
      upperStop.target -= rows[lock].target * shares[lock - firstLock];
    }
    keep(upperStop, 3 * i + 1);
  }
}

}  // namespace engine::physics
