#pragma once

#include "game/framework/boot/one_shot_event.h"
#include "game/framework/boot/remote_config.h"

namespace qz {

class FeatureBasedABTestSO;
class GroupBasedABTestSO;

/// The player's A/B-test group, which travels with the build version and the analytics.
class ABTestGroupDataSO : public Asset {
 public:
  const std::string& GroupName() const { return group_name; }

 private:
  ENGINE_TYPE(ABTestGroupDataSO, Asset);

  std::string group_name = "Group1";
};

/// Holds the remote-configuration service in use. The first manager created wins; a later one destroys its object.
class RemoteConfigManager : public Component {
 public:
  static Ref<RemoteConfigManager> Instance();
  /// Empty without a manager.
  static IRemoteConfigService* GetService();

  // Without a manager, each gives the default.
  static float GetFloat(const std::string& key, float defaultValue);
  static int GetInt(const std::string& key, int defaultValue);
  static std::string GetString(const std::string& key, const std::string& defaultValue);
  static bool GetBool(const std::string& key, bool defaultValue);

 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(RemoteConfigManager, Component);

  Ref<RemoteConfigServiceMono> serviceRef;
};

/// The signal that the remote configuration is ready, which start-up waits for. Outside developer mode it is given
/// before the splash shows, and nothing is fetched for it; in developer mode the cheat tools give it.
class QZRemoteConfigManager : public RemoteConfigManager {
 public:
  static OneShotEvent& onRemoteConfigReady();
  static bool IsRemoteConfigReady() { return onRemoteConfigReady().HasHappened(); }
  /// The first call sets the flag, then runs the handlers; later calls do nothing.
  static void NotifyEventRemoteConfigReady() { onRemoteConfigReady().Raise(); }
  /// The group of the manager in the scenes, which must exist.
  static std::string GetGroupName();

  /// The build's A/B-test data sets, for the tools; the game never reads them.
  std::vector<Ref<GroupBasedABTestSO>> groupBasedABTestSOs;
  std::vector<Ref<FeatureBasedABTestSO>> featureBasedABTestSOs;

 private:
  ENGINE_TYPE(QZRemoteConfigManager, RemoteConfigManager);

  Ref<ABTestGroupDataSO> testGroupDataSO;
};

}  // namespace qz
