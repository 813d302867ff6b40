#pragma once

#include "game/foundation/collections/serialized_dictionary.h"
#include "game/progression/identity/country/country_info.h"

namespace qz {

class PPrefStringVariable;

/// What the geolocation address answers, as far as the game reads it.
struct GeoPluginData {
  std::string geoplugin_request;
  int geoplugin_status = 0;
  std::string geoplugin_city;
  std::string geoplugin_region;
  std::string geoplugin_regionCode;
  std::string geoplugin_regionName;
  std::string geoplugin_countryCode;
  std::string geoplugin_countryName;

  ENGINE_RECORD(GeoPluginData);
};

/// The flags of the world, and the player's own country. The country is asked of the geolocation address of the
/// build once, on the first runs until an answer comes; without an address nothing is sent.
class NationalFlagManagerSO : public Asset {
 public:
  /// "US": the flag of any code the table lacks.
  static constexpr std::string_view kFallbackCountry = "US";
  /// Between two attempts, in real seconds.
  static constexpr float kRetrySeconds = 0.5f;

  Ref<PPrefStringVariable> playerCountryCode() const { return m_PlayerCountryCode; }

  /// Starts looking the player's country up, again from the start if it already was.
  void FetchCountryCode();
  /// One attempt every half second until an answer with a success status comes; then stores its code as it is.
  Routine FetchCountryCode_CR(Ref<SceneObject> runner);

  bool ContainsCountry(const std::string& code) const { return m_CountryInfoDictionary.ContainsKey(code); }
  /// Empty for a code the table lacks.
  std::optional<CountryInfo> GetCountryInfo(const std::string& code) const;
  std::optional<CountryInfo> GetCountryInfoOfLocalPlayer() const;
  /// That of "US" for a code the table lacks.
  Ref<Sprite> GetNationalFlag(const std::string& code) const;
  /// Uniform over the table.
  CountryEntry GetRandomCountryInfo() const;

  /// What a request is sent to. The build's setting unless a test changes it.
  std::string geolocationUrl;

 protected:
  void AfterRead() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  ENGINE_TYPE(NationalFlagManagerSO, Asset);

  Ref<PPrefStringVariable> m_PlayerCountryCode;
  /// Code -> flag. An entry written without a flag takes the system's flag of its code.
  SerializedDictionary<std::string, CountryInfo> m_CountryInfoDictionary;
};

}  // namespace qz
