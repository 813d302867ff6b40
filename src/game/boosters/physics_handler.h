#pragma once

namespace qz {

/// A pickup that can be dropped into the arena: with physics on it falls and rests on the floor.
class IPhysicsHandler {
 public:
  virtual ~IPhysicsHandler() = default;
  virtual void EnablePhysics() = 0;
  virtual void DisablePhysics() = 0;
};

}  // namespace qz
