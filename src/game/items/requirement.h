#pragma once

#include "game/economy/wallet.h"
#include "game/foundation/prelude.h"

namespace qz {

class ItemSO;
class Requirement;

using Requirements = std::vector<std::shared_ptr<Requirement>>;

/// A condition that can be tested and then paid. Testing changes nothing.
class Requirement : public Object {
 public:
  virtual bool IsMeetRequirement() const = 0;
  /// Pays it in a transaction of its own: all of it or, when it is not met, nothing.
  virtual void ExecuteRequirement() { PayAlone(); }
  /// Adds what executing it takes to a transaction that pays for something; what is not money goes in its `Then`.
  virtual void AddPriceTo(Wallet::Transaction& transaction) = 0;
  /// Names the item whose tree this is, for requirements that were authored without one.
  virtual void SetDefaultItem(Ref<ItemSO> item) {}

  /// The leaves that apply now: of an `Or`, those of its first met child, or else of its first child.
  static Requirements GetAvailableLeafRequirements(const std::shared_ptr<Requirement>& root);

 protected:
  bool PayAlone();

 private:
  ENGINE_TYPE(Requirement, Object);
};

bool AreAllMet(const Requirements& requirements);
/// Adds each one's price.
void AddPricesTo(const Requirements& requirements, Wallet::Transaction& transaction);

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
