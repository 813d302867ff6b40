/*
 * Keeps the table of flags by country code and finds out the player's own code over the network.
 * After reading, the table is checked and missing flags are filled in. If no code is stored yet,
 * enabling registers a lookup for the game manager's spawn-completed event, and a coroutine then
 * asks until an answer can be stored in m_PlayerCountryCode. The flag getters read the table and
 * never wait for the lookup.
 */
#include "game/progression/identity/country/national_flag_manager_so.h"

#include "engine/core/build_settings.h"
#include "engine/platform/phone/network.h"
#include "engine/platform/phone/phone.h"
#include "engine/render/texture/sprite.h"
#include "game/foundation/helpers/random_helper.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/boot/game_manager.h"
#include "game/framework/motion/common_coroutine.h"
#include "game/progression/identity/country/country_code.h"

namespace qz {

ENGINE_DESCRIBE(GeoPluginData) {
  FIELD(geoplugin_request);
  FIELD(geoplugin_status);
  FIELD(geoplugin_city);
  FIELD(geoplugin_region);
  FIELD(geoplugin_regionCode);
  FIELD(geoplugin_regionName);
  FIELD(geoplugin_countryCode);
  FIELD(geoplugin_countryName);
}

ENGINE_DESCRIBE(NationalFlagManagerSO) {
  REQUIRED(m_PlayerCountryCode);
  FIELD(m_CountryInfoDictionary);
  ACTION(FetchCountryCode);
}

void NationalFlagManagerSO::AfterRead() {
  // Set again at each read, so a test has to change the address after this has run.
  geolocationUrl = std::string(kBuildSettings.geolocationUrl);
  for (auto& [code, info] : m_CountryInfoDictionary) {
    // An unknown code is reported but stays in the table, and the next step still looks for its
    // flag.
    if (!ParseEnum<CountryCode>(code)) LogError("{}: {} is no country code", name(), code);
    if (!info.nationalFlag) info.nationalFlag = Sprite::Flag(code);
  }
  // GetNationalFlag ends at this entry for unknown codes; without it, it returns null.
  if (!ContainsCountry(std::string(kFallbackCountry))) {
    LogError("{} has no flag for {}, the flag of every unknown country", name(), kFallbackCountry);
  }
}

void NationalFlagManagerSO::OnEnable() {
  if (!m_PlayerCountryCode->hasKey()) GameManager::AddSpawnCompleted(this, &NationalFlagManagerSO::FetchCountryCode);
}

void NationalFlagManagerSO::OnDisable() {
  GameManager::RemoveSpawnCompleted(this, &NationalFlagManagerSO::FetchCountryCode);
}

void NationalFlagManagerSO::FetchCountryCode() {
  const Ref<CoroutineRunner> runner = CoroutineRunner::CreateCoroutineRunner(true);
  runner->object()->SetName("CountryCodeDetection_CoroutineRunner");
  // The coroutine receives the object it runs on, so that it can destroy it when done.
  runner->StartManagedCoroutine(FetchCountryCode_CR(runner->object()), CoroutineRunner::InteruptBehaviour::Replace);
}

Routine NationalFlagManagerSO::FetchCountryCode_CR(Ref<SceneObject> runner) {
  // Without an address nothing is sent, and the flag stays that of the authored code.
  bool success = m_PlayerCountryCode->hasKey() || geolocationUrl.empty();
  // A stored code or an empty address skips the loop, and just the clean-up at the end runs.
  while (!success) {
    auto request = Phone::Get().network->Get(geolocationUrl);
    while (!request->IsDone()) co_await NextFrame();
    if (const WebResponse& response = request->response(); response.error.empty() && response.status != 0) {
      try {
        const auto data = ReadValue<GeoPluginData>(DataNode::ParseJson(response.body, geolocationUrl));
        // This status comes from the body of the answer, not from the response itself. Both ends
        // count: 200 and 299 pass, 404 and the struct's default of 0 do not.
        if (data.geoplugin_status >= 200 && data.geoplugin_status <= 299) {
          success = true;
          m_PlayerCountryCode->SetValue(data.geoplugin_countryCode);
        }
      } catch (const std::exception& failure) {
        // An answer that cannot be parsed counts as a failed attempt, so the loop goes on.
        LogWarning("The country could not be read from the answer: {}", failure.what());
      }
    }
    request.reset();
    // Failed requests, bad statuses and parse errors all meet here, because C++ allows no co_await
    // inside a catch handler.
    if (!success) co_await RealSeconds(kRetrySeconds);
  }
  if (runner) Destroy(runner);
}

std::optional<CountryInfo> NationalFlagManagerSO::GetCountryInfo(const std::string& code) const {
  return m_CountryInfoDictionary.TryGetValue(code);
}

std::optional<CountryInfo> NationalFlagManagerSO::GetCountryInfoOfLocalPlayer() const {
  // A stored code that the table lacks gives an empty result here, without the fallback that
  // GetNationalFlag applies.
  return GetCountryInfo(m_PlayerCountryCode->value());
}

Ref<Sprite> NationalFlagManagerSO::GetNationalFlag(const std::string& code) const {
  if (const CountryInfo* info = m_CountryInfoDictionary.Find(code)) return info->nationalFlag;
  const CountryInfo* fallback = m_CountryInfoDictionary.Find(std::string(kFallbackCountry));
  return fallback ? fallback->nationalFlag : nullptr;
}

CountryEntry NationalFlagManagerSO::GetRandomCountryInfo() const {
  // With no entries there is nothing to draw from, so the result has an empty code and no flag.
  if (m_CountryInfoDictionary.Count() == 0) return {};
  const int index = RandomHelper::RandomRange(0, m_CountryInfoDictionary.Count());
  return *(m_CountryInfoDictionary.begin() + index);
}

}  // namespace qz
