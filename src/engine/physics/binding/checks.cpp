/*
 * Turns a failed check on a physics value into a logged warning, after which the caller goes on,
 * or into a thrown `DataError`.
 */
#include "engine/physics/binding/checks.h"

#include "engine/core/log.h"
#include "engine/core/reflection/data_node.h"

namespace engine::physics {

bool Accept(bool usable, const Component& owner, std::string_view what) {
  if (!usable) LogWarning("{}: refused an unusable {}", owner.object()->Path(), what);
  return usable;
}

void Require(bool usable, std::string_view complaint) {
  if (!usable) throw DataError(std::string(complaint));
}

}  // namespace engine::physics
