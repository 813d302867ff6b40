#pragma once

#include "game/foundation/prelude.h"

namespace qz {

class ItemSO;
class Requirement;

using Requirements = std::vector<std::shared_ptr<Requirement>>;

/// A condition that can be tested and then paid. Testing changes nothing.
class Requirement : public Object {
 public:
  virtual bool IsMeetRequirement() const = 0;
  /// Only for a requirement that is met.
  virtual void ExecuteRequirement() = 0;
  /// Names the item whose tree this is, for requirements that were authored without one.
  virtual void SetDefaultItem(Ref<ItemSO> item) {}

  /// The leaves that apply now: of an `Or`, those of its first met child, or else of its first child.
  static Requirements GetAvailableLeafRequirements(const std::shared_ptr<Requirement>& root);

 private:
  ENGINE_TYPE(Requirement, Object);
};

bool AreAllMet(const Requirements& requirements);

/// The first of class `T` that `accepts`, if given, agrees to; null when there is none.
template <class T>
std::shared_ptr<T> FindRequirement(const Requirements& requirements,
                                   const std::function<bool(const T&)>& accepts = {}) {
  for (const auto& each : requirements) {
    const auto match = std::dynamic_pointer_cast<T>(each);
    if (match && (!accepts || accepts(*match))) return match;
  }
  return nullptr;
}

}  // namespace qz
