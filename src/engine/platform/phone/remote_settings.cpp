/*
 * `Fetch` waits a frame, reads a JSON map from the data folder and hands it to `Accept`, which
 * stores it and raises `onFetched`. The getters read what was stored last. A missing or unreadable
 * file counts as an empty map, so such a fetch drops the earlier values.
 */
#include "engine/platform/phone/remote_settings.h"

#include <fcntl.h>

#include "engine/core/log.h"
#include "engine/core/objects/routine.h"
#include "engine/core/reflection/codec.h"
#include "engine/scene/application.h"
#include "engine/storage/disk.h"

namespace engine {
namespace {

constexpr const char* kFileName = "remote_settings.json";

template <class T>
T ValueOr(const DataNode* node, T otherwise) {
  try {
    return node && node->IsScalar() ? ReadValue<T>(*node) : otherwise;
  } catch (const DataError&) {
    return otherwise;
  }
}

DataNode ReadSettingsFile() {
  const auto path = App::Config().dataDir / kFileName;
  if (!std::filesystem::exists(path)) return DataNode::Map();
  try {
    DataNode values = DataNode::ParseJson(OpenFile(path, O_RDONLY).ReadAll(), kFileName);
    if (!values.IsMap()) values.Fail("expected a map");
    return values;
  } catch (const std::runtime_error& error) {
    LogWarning("Remote settings ignored: {}", error.what());
    return DataNode::Map();
  }
}

// `action` is taken by value so that it lives in the coroutine's own frame during the wait; a
// reference could outlive its function.
Routine CallNextFrame(std::function<void()> action) {
  co_await NextFrame();
  action();
}

}  // namespace

void RemoteSettings::Fetch() {
  StartRoutine(fetchOwner_, CallNextFrame([this] { Accept(ReadSettingsFile(), {}); }));
}

void RemoteSettings::Accept(DataNode values, SettingsFetch fetch) {
  // Compared before `values_` is overwritten. The event comes last, so that listeners already read
  // the new values.
  fetch.changed = values.ToJson() != values_.ToJson();
  values_ = std::move(values);
  onFetched.Raise(fetch);
}

std::string RemoteSettings::GetString(std::string_view key, std::string otherwise) const {
  return ValueOr(values_.Find(key), std::move(otherwise));
}

float RemoteSettings::GetFloat(std::string_view key, float otherwise) const {
  return ValueOr(values_.Find(key), otherwise);
}

int RemoteSettings::GetInt(std::string_view key, int otherwise) const { return ValueOr(values_.Find(key), otherwise); }

bool RemoteSettings::GetBool(std::string_view key, bool otherwise) const {
  return ValueOr(values_.Find(key), otherwise);
}

}  // namespace engine
