/*
 * Gates a logger's lines behind its own switch and the tag list of a setting that is looked up at
 * most once per run.
 */
#include "game/framework/logging/internal_logger.h"

#include <algorithm>

namespace qz {

ENGINE_DESCRIBE(InternalLoggerSetting) { FIELD(EnabledTags); }

namespace {

struct SettingHolder {
  Ref<InternalLoggerSetting> instance;
  bool looked = false;
};

}  // namespace

Ref<InternalLoggerSetting> InternalLoggerSetting::Instance() {
  SettingHolder& holder = PerRun<SettingHolder>();
  // The lookup is marked as made before its outcome is known, so a missing asset is not searched
  // for again with each message.
  if (!holder.instance && !std::exchange(holder.looked, true)) {
    holder.instance = Content::TryLoad<InternalLoggerSetting>("Korvalo/InternalLoggerSetting");
  }
  return holder.instance;
}

bool InternalLogger::IsLogEnabled() const {
  // Tested first, so a logger that is switched off does not cause the setting to load.
  if (!enableLogger) return false;
  const Ref<InternalLoggerSetting> setting = InternalLoggerSetting::Instance();
  return setting && std::ranges::find(setting->EnabledTags, tag) != setting->EnabledTags.end();
}

void InternalLogger::Log(const std::string& msg) const {
  if (IsLogEnabled()) engine::Log(LogLevel::Info, msg);
}

void InternalLogger::LogWarning(const std::string& msg) const {
  if (IsLogEnabled()) engine::Log(LogLevel::Warning, msg);
}

void InternalLogger::LogError(const std::string& msg) const {
  if (IsLogEnabled()) engine::Log(LogLevel::Error, msg);
}

}  // namespace qz
