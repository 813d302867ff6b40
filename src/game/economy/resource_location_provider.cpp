/*
 * Registers the provider's two fields with the engine's reflection.
 */
#include "game/economy/resource_location_provider.h"

namespace qz {

ENGINE_DESCRIBE(ResourceLocationProvider) {
  FIELD(m_ItemId);
  FIELD(m_ResourceLocation);
}

}  // namespace qz
