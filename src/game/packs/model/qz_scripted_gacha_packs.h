#pragma once

#include "game/packs/model/gacha_pack.h"

namespace qz {

/// The packs that stand in for the first random packs of an arena, one after another. How far the script has got is
/// saved under `m_Key`.
class QZScriptedGachaPacks : public Asset {
 public:
  bool isRemainPack() const { return index() < static_cast<int>(m_Packs.size()); }
  /// Empty once the script is done.
  Ref<QZManualGachaPack> currentManualGachaPack() const;
  /// Puts the current pack into the dock, and moves on only when it fitted.
  bool GrantReward();
  void Next();
  int index() const;

  void SetResourceLocationProvider(std::optional<ResourceLocationProvider> provider) {
    resourceLocationProvider = std::move(provider);
  }
  std::optional<ResourceLocationProvider> resourceLocationProvider;

 private:
  ENGINE_TYPE(QZScriptedGachaPacks, Asset);

  std::string m_Key;
  std::vector<Ref<QZManualGachaPack>> m_Packs;
};

}  // namespace qz
