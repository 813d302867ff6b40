#pragma once

#include <string>
#include <vector>

#include "game/framework/loading/asset_reference.h"

namespace qz {

/// Conversions between asset references and what loads by address are kept under.
struct AddressableAssetUtility {
  /// Empty for no references.
  static std::vector<std::string> AssetReferences2Keys(const std::vector<AssetReference>& assetReferences);
  static std::vector<std::string> AssetReferences2AssetGUIDs(const std::vector<AssetReference>& assetReferences);
  /// The first file of the content whose name holds the scene's file name, such as "scenes/PvP.yaml"; empty when
  /// there is none.
  static std::string FindAssetKeyBySceneName(const std::string& sceneName);
};

}  // namespace qz
