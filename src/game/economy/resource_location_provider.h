#pragma once

#include "game/economy/resource_location.h"
#include "game/foundation/prelude.h"

namespace qz {

/// Names the place in the game where currency comes from or goes to.
class IResourceLocationProvider {
 public:
  virtual ~IResourceLocationProvider() = default;
  virtual std::string GetItemId() const = 0;
  virtual ResourceLocation GetLocation() const = 0;
};

/// A place given outright; also how any other provider's answer is kept.
class ResourceLocationProvider : public IResourceLocationProvider {
 public:
  ResourceLocationProvider() = default;
  ResourceLocationProvider(ResourceLocation resourceLocation, std::string itemId)
      : m_ItemId(std::move(itemId)), m_ResourceLocation(resourceLocation) {}
  explicit ResourceLocationProvider(const IResourceLocationProvider& other)
      : ResourceLocationProvider(other.GetLocation(), other.GetItemId()) {}

  std::string GetItemId() const override { return m_ItemId; }
  ResourceLocation GetLocation() const override { return m_ResourceLocation; }

 private:
  ENGINE_RECORD(ResourceLocationProvider);

  std::string m_ItemId;
  ResourceLocation m_ResourceLocation = ResourceLocation::None;
};

}  // namespace qz
