/*
 * Finds a listener by owner and method, newest first, so one call undoes one registration.
 */
#include "game/framework/visibility/subscription_event.h"

#include <algorithm>

namespace qz {

void SubscriptionEvent::Unsubscribe(engine::Handle owner, MethodKey method) {
  const auto last = std::find_if(subscribed_.rbegin(), subscribed_.rend(), [&](const Subscription& each) {
    return each.owner == owner && each.method == method;
  });
  if (last == subscribed_.rend()) return;
  Remove(last->id);
  // A reverse iterator's base() lies one past its element, so it is stepped once to make base()
  // the found entry. The id is read before this, while the entry still exists.
  subscribed_.erase(std::next(last).base());
}

}  // namespace qz
