#pragma once

namespace qz {

/// An explosive of the stage. Scaffolds break only when one of these hits them, and mines spare them.
class IExplodable {
 public:
  virtual ~IExplodable() = default;
  virtual void Explode() = 0;
};

}  // namespace qz
