#pragma once

#include <string>

#include "game/foundation/collections/serialized_dictionary.h"
#include "game/foundation/prelude.h"

namespace qz {

/// Values that can change without an update, each read with the default to use when there is none.
class IRemoteConfigService {
 public:
  virtual ~IRemoteConfigService() = default;
  virtual float GetFloat(const std::string& key, float defaultValue) = 0;
  virtual int GetInt(const std::string& key, int defaultValue) = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
  virtual bool GetBool(const std::string& key, bool defaultValue) = 0;
};

/// A component that provides the service the manager uses.
class RemoteConfigServiceMono : public Component {
 public:
  virtual IRemoteConfigService* GetService() = 0;

 private:
  ENGINE_TYPE(RemoteConfigServiceMono, Component);
};

/// Values written into the content. A stored text that is not of the asked kind fails the read.
class VXRemoteConfigService final : public RemoteConfigServiceMono, public IRemoteConfigService {
 public:
  IRemoteConfigService* GetService() override { return this; }
  float GetFloat(const std::string& key, float defaultValue) override;
  int GetInt(const std::string& key, int defaultValue) override;
  std::string GetString(const std::string& key, const std::string& defaultValue) override;
  bool GetBool(const std::string& key, bool defaultValue) override;

  SerializedDictionary<std::string, std::string> localConfigDictionary;

 private:
  ENGINE_TYPE(VXRemoteConfigService, RemoteConfigServiceMono);
};

/// A service that has nothing of its own, and so answers every default.
class DefaultsRemoteConfigService : public RemoteConfigServiceMono, public IRemoteConfigService {
 public:
  IRemoteConfigService* GetService() override { return this; }
  float GetFloat(const std::string&, float defaultValue) override { return defaultValue; }
  int GetInt(const std::string&, int defaultValue) override { return defaultValue; }
  std::string GetString(const std::string&, const std::string& defaultValue) override { return defaultValue; }
  bool GetBool(const std::string&, bool defaultValue) override { return defaultValue; }

 private:
  ENGINE_TYPE(DefaultsRemoteConfigService, RemoteConfigServiceMono);
};

/// Answers every default.
class CloudRemoteConfig final : public DefaultsRemoteConfigService {
 public:
  bool HasKey(const std::string&) const { return false; }

  bool developerMode = false;

 private:
  ENGINE_TYPE(CloudRemoteConfig, DefaultsRemoteConfigService);
};

/// Answers every default.
class EngineRemoteConfigImplementation final : public DefaultsRemoteConfigService {
  ENGINE_TYPE(EngineRemoteConfigImplementation, DefaultsRemoteConfigService);
};

/// The phone's remote settings, which it fetches when created.
class EngineRemoteSettingImplementation final : public RemoteConfigServiceMono, public IRemoteConfigService {
 public:
  IRemoteConfigService* GetService() override { return this; }
  float GetFloat(const std::string& key, float defaultValue) override;
  int GetInt(const std::string& key, int defaultValue) override;
  std::string GetString(const std::string& key, const std::string& defaultValue) override;
  bool GetBool(const std::string& key, bool defaultValue) override;

 private:
  ENGINE_TYPE(EngineRemoteSettingImplementation, RemoteConfigServiceMono);
  void OnCreate() override;
  void HandleRemoteSettings() {}
};

}  // namespace qz
