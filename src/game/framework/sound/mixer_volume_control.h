#pragma once

#include "engine/audio/mixer.h"
#include "game/framework/values/player_pref_persistent.h"

namespace qz {

/// The player's music and effects switches and volumes, kept in the preference store and pushed to the mixer's
/// "BGM_Volume", "FX_Volume" and "IMP_Volume".
class MixerVolumeControl : public Asset {
 public:
  /// 20 log10 of the scale, which is first held within 0.0001 to 1: so 1 is 0 dB and 0 is -80 dB.
  static float LinearToLogVolume(float linearScale);

  Ref<engine::Mixer> Mixer() const { return mixer; }

  bool IsBGMEnabled() const { return BackgroundMusicEnabled().GetValue(); }
  void SetIsBGMEnabled(bool enabled);
  bool IsFXEnabled() const { return FXEnabled().GetValue(); }
  void SetIsFXEnabled(bool enabled);
  /// 0 while the switch is off.
  float BGMVol() const;
  /// Dropped while the switch is off.
  void SetBGMVol(float volume);
  float FXVol() const;
  void SetFXVol(float volume);

  void UpdateMixer();

 private:
  ENGINE_TYPE(MixerVolumeControl, Asset);
  void OnEnable() override { UpdateMixer(); }

  // Each key is the prefix and then a suffix that starts with "_", so the default keys hold "__".
  PlayerPrefPersistent::Boolean BackgroundMusicEnabled() const { return {playerPrefPrefix + "_BGM_ON", true}; }
  PlayerPrefPersistent::Boolean FXEnabled() const { return {playerPrefPrefix + "_FX_ON", true}; }
  PlayerPrefPersistent::Float BackgroundVolume() const { return {playerPrefPrefix + "_BGM_VOL", 1.f}; }
  PlayerPrefPersistent::Float FXVolume() const { return {playerPrefPrefix + "_FX_VOL", 1.f}; }

  Ref<engine::Mixer> mixer;
  std::string playerPrefPrefix = "AudioPreference_";
};

}  // namespace qz
