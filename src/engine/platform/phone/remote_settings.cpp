#include "engine/platform/phone/remote_settings.h"

#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "engine/core/objects/routine.h"
#include "engine/core/reflection/codec.h"
#include "engine/scene/application.h"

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
  std::ifstream file(App::Config().dataDir / kFileName);
  if (!file) return DataNode::Map();
  try {
    DataNode values = DataNode::ParseJson(std::string(std::istreambuf_iterator(file), {}), kFileName);
    if (!values.IsMap()) values.Fail("expected a map");
    return values;
  } catch (const DataError& error) {
    LogWarning("Remote settings ignored: {}", error.what());
    return DataNode::Map();
  }
}

Routine CallNextFrame(std::function<void()> action) {
  co_await NextFrame();
  action();
}

}  // namespace

void RemoteSettings::Fetch() {
  StartRoutine(fetchOwner_, CallNextFrame([this] { Accept(ReadSettingsFile(), {}); }));
}

void RemoteSettings::Accept(DataNode values, SettingsFetch fetch) {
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
