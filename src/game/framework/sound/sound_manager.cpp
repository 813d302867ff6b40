/*
 * Resolves sound keys to clips and plays them on two shared sources, on short-lived positional
 * copies, or on one looping source per owner. Keyed plays go through FindSFX or FindBGM, and the
 * loops share m_LoopSource, which is purged of dead entries before it is walked. Three preference
 * variables drive the on/off state: the one for all sound stops and disables sources, and all
 * three feed the mixer switches. Scene libraries join and leave the lookup lists through the add
 * and remove calls.
 */
#include "game/framework/sound/sound_manager.h"

#include <algorithm>

#include "engine/core/math/random.h"
#include "engine/tween/tween.h"
#include "game/framework/sound/scene_sound_library.h"

namespace qz {

// The three preference variables are used without a null test, so they must be set before the
// instance is created. The members under FIELD may be empty and are tested where they are used.
ENGINE_DESCRIBE(SoundManager) {
  REQUIRED(m_Sound_PPref);
  REQUIRED(m_SFXSound_PPref);
  REQUIRED(m_BGMSound_PPref);
  REQUIRED(m_GeneralSFXLibrarySO);
  FIELD(m_GeneralBGMLibrarySO);
  REQUIRED(m_SFXAudioSource);
  FIELD(m_BGMAudioSource);
  FIELD(m_MixerVolumeControl);
  ACTION(StopCurrentSFX);
  ACTION(StopCurrentBGM);
}

namespace {

/// The clip of the first of `libraries` that holds the key.
Ref<SoundClip> FindIn(const std::vector<Ref<SoundLibrarySO>>& libraries, EnumValue key) {
  for (const Ref<SoundLibrarySO>& library : libraries) {
    // A library that has the key with a null clip ends the search here, and the caller then logs
    // the key as not found.
    if (library && library->Contains(key)) return library->Find(key);
  }
  return nullptr;
}

}  // namespace

void SoundManager::OnCreateInstance() {
  m_Sound_PPref->onValueChanged.Add(this, &SoundManager::OnSoundChanged);
  m_SFXSound_PPref->onValueChanged.Add(this, &SoundManager::OnSFXChanged);
  m_BGMSound_PPref->onValueChanged.Add(this, &SoundManager::OnBGMChanged);
  // Applies the stored value at once, since the handlers answer only later changes.
  EnableSharedSources(m_Sound_PPref->value());
}

void SoundManager::OnStart() { UpdateMixerSwitches(); }

void SoundManager::OnDestroy() {
  if (m_Sound_PPref) m_Sound_PPref->onValueChanged.RemoveAll(this);
  if (m_SFXSound_PPref) m_SFXSound_PPref->onValueChanged.RemoveAll(this);
  if (m_BGMSound_PPref) m_BGMSound_PPref->onValueChanged.RemoveAll(this);
}

Ref<SoundClip> SoundManager::FindSFX(EnumValue key) const {
  // The general library wins, so a scene library cannot replace a key that it holds.
  if (m_GeneralSFXLibrarySO && m_GeneralSFXLibrarySO->Contains(key)) return m_GeneralSFXLibrarySO->Find(key);
  if (Ref<SoundClip> clip = FindIn(m_SceneSFXLibrarySO, key)) return clip;
  LogWarning("{} not found", SoundLibrarySO::KeyOf(key));
  return nullptr;
}

Ref<SoundClip> SoundManager::FindBGM(EnumValue key) const {
  if (m_GeneralBGMLibrarySO && m_GeneralBGMLibrarySO->Contains(key)) return m_GeneralBGMLibrarySO->Find(key);
  if (Ref<SoundClip> clip = FindIn(m_SceneBGMLibrarySO, key)) return clip;
  LogWarning("{} not found", key.Name());
  return nullptr;
}

void SoundManager::PlaySFX(Ref<SoundClip> clip) {
  if (clip && m_SFXAudioSource) m_SFXAudioSource->PlayOnce(clip);
}

void SoundManager::PlaySFX(EnumValue key, float volumn) {
  if (const Ref<SoundClip> clip = FindSFX(key); clip && m_SFXAudioSource) m_SFXAudioSource->PlayOnce(clip, volumn);
}

void SoundManager::PlaySFX_3D_Pitch(EnumValue key, Vec3 sourcePos, bool isRandomPitch, float volumn) {
  const Ref<SoundClip> clip = FindSFX(key);
  if (!clip || !m_SFXAudioSource) return;
  // A copy of the effect source keeps its group and its switch.
  const Ref<SceneObject> copy = SceneObject::Create(m_SFXAudioSource->object()->name() + "_3D");
  const Ref<SoundSource> source = copy->Add<SoundSource>();
  source->group = m_SFXAudioSource->group;
  source->SetEnabled(m_SFXAudioSource->IsEnabled());
  copy->SetPosition(sourcePos);
  source->clip = clip;
  source->spatialBlend = 1.f;
  source->volume = volumn;
  // The pitch changes nothing in play, so it comes from the visual source.
  source->pitch = isRandomPitch ? VisualRandom().Range(0.8f, 1.2f) : 1.f;
  source->Play();
  // The delay is the clip's length times the time scale, with the scale held to at least 0.01: a 2
  // s clip gets 1 at scale 0.5, and 0.02 at scale 0.
  Destroy(copy, clip->length() * std::max(Time::Scale(), 0.01f));
}

void SoundManager::DropDeadLoops() {
  std::erase_if(m_LoopSource, [](const auto& entry) { return !entry.first || !entry.second; });
}

Ref<SoundSource> SoundManager::LoopSourceOf(Ref<SceneObject> owner) {
  // Purged first, so that a source that is returned belongs to a living owner and can be used
  // without another test.
  DropDeadLoops();
  if (!owner) return nullptr;
  const auto found = std::ranges::find(m_LoopSource, owner, &decltype(m_LoopSource)::value_type::first);
  return found == m_LoopSource.end() ? nullptr : found->second;
}

void SoundManager::PlayLoopSFX(EnumValue key, float volumn, bool loop, bool is3DSound, Ref<SceneObject> owner) {
  if (!loop) return PlaySFX(key, volumn);
  if (!owner) return;
  const bool enabled = m_SFXAudioSource && m_SFXAudioSource->IsEnabled();
  Ref<SoundSource> source = LoopSourceOf(owner);
  if (source) {
    source->SetEnabled(enabled);
    const Ref<SoundClip> clip = FindSFX(key);
    // Asking again for the clip already set leaves playback where it is, so repeated calls do not
    // restart the loop.
    if (clip != source->clip) {
      source->Stop();
      source->clip = clip;
      source->volume = volumn;
      source->Play();
    } else {
      source->volume = volumn;
    }
  } else {
    // The holder is a child placed at the owner's own position. Being a separate object, it can be
    // destroyed by StopLoopSFX without touching the owner.
    const Ref<SceneObject> holder = SceneObject::Create(owner->name() + "_AudioSource", owner);
    holder->SetLocalPosition(kZero);
    source = holder->Add<SoundSource>();
    m_LoopSource.emplace_back(owner, source);
    source->SetEnabled(enabled);
    if (const Ref<SoundClip> clip = FindSFX(key)) {
      source->clip = clip;
      source->loop = true;
      source->autoPlay = false;
      source->volume = volumn;
      if (m_SFXAudioSource) source->group = m_SFXAudioSource->group;
      source->Play();
    }
  }
  if (is3DSound) {
    source->rollOff = RollOff::Linear;
    source->minDistance = 0.f;
    source->maxDistance = 1.f;
  }
}

void SoundManager::StopCurrentSFX() {
  if (m_SFXAudioSource && m_SFXAudioSource->IsPlaying()) m_SFXAudioSource->Stop();
}

void SoundManager::PauseLoopSFX(Ref<SceneObject> owner) {
  if (const Ref<SoundSource> source = LoopSourceOf(owner)) Start(FadeOut(owner, source));
}

// Each frame sets a share of the starting volume: from 0.8, after 0.05 s, it is 0.8 * (1 - 0.25) =
// 0.6. Owner and source are tested on each pass, since either may be destroyed during the fade.
Routine SoundManager::FadeOut(Ref<SceneObject> owner, Ref<SoundSource> source) {
  constexpr float kFadeTime = 0.2f;
  const float start = source->volume;
  for (float elapsed = 0.f; elapsed < kFadeTime; elapsed += Time::Delta()) {
    if (owner && source) source->volume = start * (1.f - elapsed / kFadeTime);
    co_await NextFrame();
  }
  // The loop ends before elapsed reaches the full time in a write, so exact silence is set here.
  if (owner && source) source->volume = 0.f;
}

void SoundManager::StopLoopSFX(Ref<SceneObject> owner) {
  const Ref<SoundSource> source = LoopSourceOf(owner);
  if (!source) return;
  source->Stop();
  Destroy(source->object());
  // With the entry gone, the next PlayLoopSFX for this owner makes a new holder.
  std::erase_if(m_LoopSource, [&](const auto& entry) { return entry.first == owner; });
}

// A key without a clip changes nothing: the music that plays goes on, and m_CurrentPlayingBGM
// keeps its pair.
void SoundManager::PlayBGM(EnumValue key) {
  const Ref<SoundClip> clip = FindBGM(key);
  if (!clip || !m_BGMAudioSource) return;
  m_BGMAudioSource->clip = clip;
  m_BGMAudioSource->Play();
  m_CurrentPlayingBGM = {key, clip};
}

// Leaves m_CurrentPlayingBGM as it is, so that pair does not tell whether music is playing.
void SoundManager::StopCurrentBGM() {
  if (m_BGMAudioSource && m_BGMAudioSource->IsPlaying()) m_BGMAudioSource->Stop();
}

void SoundManager::SetGlobalBGMVolume(float volume) {
  if (m_BGMAudioSource) m_BGMAudioSource->volume = volume;
}

void SoundManager::SetGlobalSFXVolume(float volume) {
  if (m_SFXAudioSource) m_SFXAudioSource->volume = volume;
}

void SoundManager::SetSpecificLoopSFXVolume(Ref<SceneObject> owner, float volume) {
  if (const Ref<SoundSource> source = LoopSourceOf(owner)) source->volume = volume;
}

// Libraries may hold different clips under one key, so each library is tried and the loops are
// matched by clip. Dead loops are dropped first because the walk uses each source untested.
void SoundManager::SetSpecificLoopSFXVolume(EnumValue SFXKey, float volume) {
  DropDeadLoops();
  const std::string key = SoundLibrarySO::KeyOf(SFXKey);
  const auto setFor = [&](const Ref<SoundLibrarySO>& library) {
    if (!library || !library->Contains(key)) return;
    const Ref<SoundClip> clip = library->Find(key);
    for (const auto& [owner, source] : m_LoopSource) {
      if (source->clip == clip) source->volume = volume;
    }
  };
  setFor(m_GeneralSFXLibrarySO);
  for (const Ref<SoundLibrarySO>& library : m_SceneSFXLibrarySO) setFor(library);
}

// Looping and positional sources copy the group when they are made, so those that exist already
// keep the old one.
void SoundManager::SetSFXMixerGroup(Ref<MixerGroup> group) {
  if (!m_SFXAudioSource) throw std::runtime_error("SFX audio source is null");
  m_SFXAudioSource->group = group;
}

Ref<MixerGroup> SoundManager::GetSFXMixerGroup() const { return m_SFXAudioSource ? m_SFXAudioSource->group : nullptr; }

void SoundManager::SetBGMMixerGroup(Ref<MixerGroup> group) {
  if (!m_BGMAudioSource) throw std::runtime_error("BGM audio source is null");
  m_BGMAudioSource->group = group;
}

Ref<MixerGroup> SoundManager::GetBGMMixerGroup() const { return m_BGMAudioSource ? m_BGMAudioSource->group : nullptr; }

void SoundManager::DOFadeAudioVolume(AudioType audioType, float endValue, float duration) {
  const Ref<SoundSource> source = audioType == AudioType::SFX   ? m_SFXAudioSource
                                  : audioType == AudioType::BGM ? m_BGMAudioSource
                                                                : nullptr;
  if (!source) return;
  tween::To(
      source, [source] { return source->volume; }, [source](float volume) { source->volume = volume; }, endValue,
      duration);
}

// Appended in order of registration, which is the order FindIn searches: of two scene libraries
// with the same key, the one added earlier answers.
void SoundManager::AddSceneSoundLibrary(Ref<SceneSoundLibrary> sceneSoundLibrary) {
  if (!sceneSoundLibrary) return;
  std::ranges::copy(sceneSoundLibrary->SceneSFXLibrarySO(), std::back_inserter(m_SceneSFXLibrarySO));
  std::ranges::copy(sceneSoundLibrary->SceneBGMLibrarySO(), std::back_inserter(m_SceneBGMLibrarySO));
}

void SoundManager::RemoveSceneSoundLibrary(Ref<SceneSoundLibrary> sceneSoundLibrary) {
  if (!sceneSoundLibrary) return;
  const auto removeAll = [](std::vector<Ref<SoundLibrarySO>>& from, const std::vector<Ref<SoundLibrarySO>>& those) {
    // Erases every entry that equals one of the component's, so a library that was added twice
    // goes in one call.
    std::erase_if(from,
                  [&](const Ref<SoundLibrarySO>& library) { return std::ranges::find(those, library) != those.end(); });
  };
  removeAll(m_SceneSFXLibrarySO, sceneSoundLibrary->SceneSFXLibrarySO());
  removeAll(m_SceneBGMLibrarySO, sceneSoundLibrary->SceneBGMLibrarySO());
  if (m_SFXAudioSource) m_SFXAudioSource->Stop();
  if (m_BGMAudioSource) m_BGMAudioSource->Stop();
}

void SoundManager::EnableSharedSources(bool enabled) {
  if (m_SFXAudioSource) m_SFXAudioSource->SetEnabled(enabled);
  if (m_BGMAudioSource) m_BGMAudioSource->SetEnabled(enabled);
}

// With all sound off and music on, both mixer switches are set off. The music variable itself is
// not written, so turning all sound on again brings the music switch back.
void SoundManager::UpdateMixerSwitches() {
  if (!m_MixerVolumeControl) return;
  const bool all = m_Sound_PPref->value();
  m_MixerVolumeControl->SetIsBGMEnabled(all && m_BGMSound_PPref->value());
  m_MixerVolumeControl->SetIsFXEnabled(all && m_SFXSound_PPref->value());
}

void SoundManager::OnSFXChanged() { UpdateMixerSwitches(); }

void SoundManager::OnBGMChanged() { UpdateMixerSwitches(); }

// Sources are stopped while still enabled, then the shared ones are disabled, and the mixer
// follows last. The loops are stopped one by one, as EnableSharedSources reaches only the two
// shared sources. Turning sound on again calls Play on nothing.
void SoundManager::OnSoundChanged() {
  const bool on = m_Sound_PPref->value();
  if (!on) {
    StopCurrentBGM();
    StopCurrentSFX();
    DropDeadLoops();
    for (const auto& [owner, source] : m_LoopSource) source->Stop();
  }
  EnableSharedSources(on);
  UpdateMixerSwitches();
}

}  // namespace qz
