/*
 * Turns lists of asset references into their load keys or GUIDs, one for each reference in the
 * same order, and finds a scene's file by name.
 */
#include "game/framework/loading/addressable_asset_utility.h"

namespace qz {

std::vector<std::string> AddressableAssetUtility::AssetReferences2Keys(
    const std::vector<AssetReference>& assetReferences) {
  std::vector<std::string> keys;
  for (const AssetReference& reference : assetReferences) keys.push_back(reference.RuntimeKey());
  return keys;
}

std::vector<std::string> AddressableAssetUtility::AssetReferences2AssetGUIDs(
    const std::vector<AssetReference>& assetReferences) {
  std::vector<std::string> guids;
  for (const AssetReference& reference : assetReferences) guids.push_back(reference.AssetGUID());
  return guids;
}

std::string AddressableAssetUtility::FindAssetKeyBySceneName(const std::string& sceneName) {
  const std::string fileName = sceneName + ".yaml";
  for (const std::string& file : Content::ListFiles("scenes")) {
    // Matches anywhere in the path, so "PvP" finds "scenes/PvP.yaml" without knowing its folder;
    // among several matches the listing order decides.
    if (file.find(fileName) != std::string::npos) return file;
  }
  return "";
}

}  // namespace qz
