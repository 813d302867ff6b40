/*
 * Stores the music and effects settings as preferences and turns them into mixer decibels. The
 * setters write first and then call UpdateMixer, which reads the values back through the getters,
 * so a switch that is off reaches the mixer as 0.
 */
#include "game/framework/sound/mixer_volume_control.h"

#include <algorithm>
#include <cmath>

namespace qz {

ENGINE_DESCRIBE(MixerVolumeControl) {
  FIELD(mixer);
  FIELD(playerPrefPrefix);
}

float MixerVolumeControl::LinearToLogVolume(float linearScale) {
  return 20.f * std::log10(std::clamp(linearScale, 0.0001f, 1.f));
}

void MixerVolumeControl::SetIsBGMEnabled(bool enabled) {
  BackgroundMusicEnabled().SetValue(enabled);
  UpdateMixer();
}

void MixerVolumeControl::SetIsFXEnabled(bool enabled) {
  FXEnabled().SetValue(enabled);
  UpdateMixer();
}

float MixerVolumeControl::BGMVol() const { return IsBGMEnabled() ? BackgroundVolume().GetValue() : 0.f; }

void MixerVolumeControl::SetBGMVol(float volume) {
  // Skipped while off, so the stored volume is still there when the switch returns.
  if (IsBGMEnabled()) BackgroundVolume().SetValue(volume);
  UpdateMixer();
}

float MixerVolumeControl::FXVol() const { return IsFXEnabled() ? FXVolume().GetValue() : 0.f; }

void MixerVolumeControl::SetFXVol(float volume) {
  if (IsFXEnabled()) FXVolume().SetValue(volume);
  UpdateMixer();
}

// With music at 0.5 and effects off, "BGM_Volume" gets about -6 dB and the other two -80 dB.
void MixerVolumeControl::UpdateMixer() {
  if (!mixer) return;
  mixer->SetDecibels("BGM_Volume", LinearToLogVolume(BGMVol()));
  mixer->SetDecibels("FX_Volume", LinearToLogVolume(FXVol()));
  mixer->SetDecibels("IMP_Volume", LinearToLogVolume(FXVol()));
}

}  // namespace qz
