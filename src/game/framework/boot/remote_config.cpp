/*
 * Implements the configuration services that have a source of their own: texts stored in the
 * content, and the phone's remote settings. For the stored texts, the typed getters all go through
 * GetString with their default written as text, then parse the result, so stored values and
 * defaults take one path. The phone's service passes each read on.
 */
#include "game/framework/boot/remote_config.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/format.h"
#include "engine/platform/phone/phone.h"

namespace qz {

ENGINE_DESCRIBE(RemoteConfigServiceMono) {}
ENGINE_DESCRIBE(DefaultsRemoteConfigService) {}
ENGINE_DESCRIBE(VXRemoteConfigService) { FIELD(localConfigDictionary).Note("Key to value, as text."); }
ENGINE_DESCRIBE(CloudRemoteConfig) { FIELD(developerMode).Note("Not read."); }
ENGINE_DESCRIBE(EngineRemoteConfigImplementation) {}
ENGINE_DESCRIBE(EngineRemoteSettingImplementation) {}

namespace {

// Accepts a text only if all of it is one number. As an int, "12" gives 12, while "12abc", "1.5",
// an empty text and a value out of range throw std::invalid_argument. std::from_chars ignores the
// locale and takes no leading space or plus sign, so a decimal comma fails too.
template <class T>
T ParseNumber(const std::string& text) {
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw std::invalid_argument(fmt::format("'{}' is not a number of the kind asked for", text));
  }
  return number;
}

}  // namespace

std::string VXRemoteConfigService::GetString(const std::string& key, const std::string& defaultValue) {
  return localConfigDictionary.TryGetValue(key).value_or(defaultValue);
}

float VXRemoteConfigService::GetFloat(const std::string& key, float defaultValue) {
  // The default goes through its shortest exact text, so an absent key gives exactly the default back.
  return ParseNumber<float>(GetString(key, fmt::format("{}", defaultValue)));
}

int VXRemoteConfigService::GetInt(const std::string& key, int defaultValue) {
  // An absent key makes the default travel as text: -5 becomes "-5" and parses back to -5.
  return ParseNumber<int>(GetString(key, std::to_string(defaultValue)));
}

// Letter case does not matter, so "TRUE" and "true" both give true, but "1" or "yes" throws.
bool VXRemoteConfigService::GetBool(const std::string& key, bool defaultValue) {
  const std::string text = GetString(key, defaultValue ? "True" : "False");
  std::string lower = text;
  // The unsigned char parameter matters: std::tolower is undefined for negative values other than
  // EOF, which a plain char can hold.
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "true") return true;
  if (lower == "false") return false;
  throw std::invalid_argument(fmt::format("'{}' is neither True nor False", text));
}

void EngineRemoteSettingImplementation::OnCreate() {
  RemoteSettings& settings = *Phone::Get().remoteSettings;
  // Subscribes before fetching, so that even a fetch that finishes at once finds the handler in
  // place.
  settings.onFetched.Add(this, &EngineRemoteSettingImplementation::HandleRemoteSettings);
  settings.Fetch();
}

float EngineRemoteSettingImplementation::GetFloat(const std::string& key, float defaultValue) {
  // Nothing is cached in this class: this getter and the three below ask the phone's settings at
  // each read.
  return Phone::Get().remoteSettings->GetFloat(key, defaultValue);
}
int EngineRemoteSettingImplementation::GetInt(const std::string& key, int defaultValue) {
  return Phone::Get().remoteSettings->GetInt(key, defaultValue);
}
std::string EngineRemoteSettingImplementation::GetString(const std::string& key, const std::string& defaultValue) {
  return Phone::Get().remoteSettings->GetString(key, defaultValue);
}
bool EngineRemoteSettingImplementation::GetBool(const std::string& key, bool defaultValue) {
  return Phone::Get().remoteSettings->GetBool(key, defaultValue);
}

}  // namespace qz
