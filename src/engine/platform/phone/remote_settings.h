#pragma once

#include <string>
#include <string_view>

#include "engine/core/objects/event.h"
#include "engine/core/reflection/data_node.h"

namespace engine {

/// How a fetch of the remote settings ended.
struct SettingsFetch {
  bool fromServer = false;
  bool changed = false;
  int status = 0;  ///< HTTP status; 0 when no server was asked.
};

/// Values that a publisher can change without an update. There is no server here: a fetch reads the flat map in
/// remote_settings.json of the data folder, if someone put one there.
class RemoteSettings {
 public:
  virtual ~RemoteSettings() = default;

  /// Raises `onFetched` in a later frame.
  virtual void Fetch();

  // A key that is absent, or holds another kind of value, gives `otherwise`.
  bool Has(std::string_view key) const { return values_.Find(key) != nullptr; }
  std::string GetString(std::string_view key, std::string otherwise) const;
  float GetFloat(std::string_view key, float otherwise) const;
  int GetInt(std::string_view key, int otherwise) const;
  bool GetBool(std::string_view key, bool otherwise) const;

  Event<SettingsFetch> onFetched;

 protected:
  /// Ends a fetch with these values.
  void Accept(DataNode values, SettingsFetch fetch);

 private:
  DataNode values_ = DataNode::Map();
  Object fetchOwner_;
};

}  // namespace engine
