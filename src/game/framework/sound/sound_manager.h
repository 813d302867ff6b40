#pragma once

#include <utility>
#include <vector>

#include "engine/audio/sound_source.h"
#include "game/foundation/singleton.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/sound/mixer_volume_control.h"
#include "game/framework/sound/sound_library_so.h"
#include "game/framework/sound_ids.h"

namespace qz {

class SceneSoundLibrary;

/// Plays every sound of the game, named by a member of a sound enumeration: one-shots on the shared effect source,
/// positional one-shots, one looping source for each owner object (the background music is one of these), and music
/// on its own source. Keys are looked up in the general libraries first, then in those that scenes bring along.
class SoundManager : public Singleton<SoundManager> {
 public:
  void PlaySFX(Ref<SoundClip> clip);
  void PlaySFX(EnumValue key, float volumn = 1.f);
  void PlaySFX_3D_Pitch(EnumValue key, Vec3 sourcePos, bool isRandomPitch = false, float volumn = 1.f);
  /// Without `loop`, a one-shot. With it, the owner's looping sound: its one source takes the new clip, or only the
  /// volume when the clip is the same.
  void PlayLoopSFX(EnumValue key, float volumn = 1.f, bool loop = false, bool is3DSound = false,
                   Ref<SceneObject> owner = nullptr);
  void StopCurrentSFX();
  /// Fades the owner's looping sound to silence over 0.2 s; it goes on playing, unheard.
  void PauseLoopSFX(Ref<SceneObject> owner);
  void StopLoopSFX(Ref<SceneObject> owner);
  /// The owner's looping source; empty when it has none.
  Ref<SoundSource> LoopSourceOf(Ref<SceneObject> owner);

  void PlayBGM(EnumValue key);
  void StopCurrentBGM();
  /// The last music started, or an empty pair.
  const std::pair<EnumValue, Ref<SoundClip>>& CurrentPlayingBGM() const { return m_CurrentPlayingBGM; }

  void SetGlobalBGMVolume(float volume);
  void SetGlobalSFXVolume(float volume);
  void SetSpecificLoopSFXVolume(Ref<SceneObject> owner, float volume);
  /// Every looping source now playing the keyed clip of any library.
  void SetSpecificLoopSFXVolume(EnumValue SFXKey, float volume);

  /// These throw when the source is missing; the getters then answer none.
  void SetSFXMixerGroup(Ref<MixerGroup> group);
  Ref<MixerGroup> GetSFXMixerGroup() const;
  void SetBGMMixerGroup(Ref<MixerGroup> group);
  Ref<MixerGroup> GetBGMMixerGroup() const;

  /// Tweens the volume of the effect source (`SFX`) or the music source (`BGM`).
  void DOFadeAudioVolume(AudioType audioType, float endValue, float duration);

  void AddSceneSoundLibrary(Ref<SceneSoundLibrary> sceneSoundLibrary);
  /// Also stops the shared effect and music sources.
  void RemoveSceneSoundLibrary(Ref<SceneSoundLibrary> sceneSoundLibrary);

  Ref<SoundSource> SFXAudioSource() const { return m_SFXAudioSource; }
  Ref<SoundSource> BGMAudioSource() const { return m_BGMAudioSource; }

 private:
  ENGINE_TYPE(SoundManager, Singleton<SoundManager>);
  void OnCreateInstance() override;
  void OnStart() override;
  void OnDestroy() override;

  /// The clip of the first library that holds the key; logs "<key> not found" when none does.
  Ref<SoundClip> FindSFX(EnumValue key) const;
  Ref<SoundClip> FindBGM(EnumValue key) const;
  /// Forgets the sources of owners that are gone, so that nothing touches a dead source.
  void DropDeadLoops();
  Routine FadeOut(Ref<SceneObject> owner, Ref<SoundSource> source);

  void OnSoundChanged();
  void OnSFXChanged();
  void OnBGMChanged();
  /// A mixer switch is on only while all sound and its own switch are.
  void UpdateMixerSwitches();
  void EnableSharedSources(bool enabled);

  Ref<PPrefBoolVariable> m_Sound_PPref;
  Ref<PPrefBoolVariable> m_SFXSound_PPref;
  Ref<PPrefBoolVariable> m_BGMSound_PPref;
  Ref<SoundLibrarySO> m_GeneralSFXLibrarySO;
  Ref<SoundLibrarySO> m_GeneralBGMLibrarySO;  ///< May be left out.
  Ref<SoundSource> m_SFXAudioSource;
  Ref<SoundSource> m_BGMAudioSource;
  Ref<MixerVolumeControl> m_MixerVolumeControl;

  std::vector<Ref<SoundLibrarySO>> m_SceneSFXLibrarySO;
  std::vector<Ref<SoundLibrarySO>> m_SceneBGMLibrarySO;
  /// In the order the owners first looped, which keeps every walk over it the same from run to run.
  std::vector<std::pair<Ref<SceneObject>, Ref<SoundSource>>> m_LoopSource;
  std::pair<EnumValue, Ref<SoundClip>> m_CurrentPlayingBGM;
};

/// A one-shot on the shared effect source, where the game has its sound manager; without one (tools, some tests) it is
/// silent.
inline void PlaySound(EnumValue key) {
  if (const Ref<SoundManager> sounds = SoundManager::Instance()) sounds->PlaySFX(key);
}

}  // namespace qz
