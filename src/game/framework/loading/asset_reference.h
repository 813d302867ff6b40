#pragma once

#include <string>
#include <vector>

#include "game/foundation/prelude.h"
#include "game/framework/state_flags.h"

namespace qz {

/// Names one asset that is loaded on demand rather than with the scenes. Content may write just the path.
struct AssetReference {
  ENGINE_RECORD(AssetReference);

  std::string m_RuntimeKey;  ///< The asset's path, as content writes it: "materials/skins/rust".
  std::string m_AssetGUID;   ///< What the loads are kept under; the path when left empty.

  const std::string& RuntimeKey() const { return m_RuntimeKey; }
  const std::string& AssetGUID() const { return m_AssetGUID.empty() ? m_RuntimeKey : m_AssetGUID; }
};

/// Something whose assets are loaded by address, such as a part's skin.
class IAddressableAssetResource {
 public:
  virtual ~IAddressableAssetResource() = default;

  virtual StateFlags stateFlags() const = 0;
  virtual void SetStateFlags(StateFlags flags) = 0;
  /// The assets it needs.
  virtual std::vector<AssetReference> CollectResources() const = 0;
  /// Drops its own use of the loaded assets, such as materials taken from them.
  virtual void ReleaseResources() = 0;
};

}  // namespace qz
