#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/singleton/SingletonMonoBehaviorAutoCreateNoDestroy.h"
#include "core/sound/SoundAssets.h"
#include "core/timer/QvTimer.h"
#include "engine/audio/AudioSource.h"

namespace Kel {

// All sound of the game: one music channel (the AudioSource on the manager's own object)
// and any number of effects, each on a pooled copy of the effect template that goes back
// to its pool when the effect ends. Clips are found by name (bundle "Audio", then the
// packaged resources) and cached. Effects play only once SetSoundEffect(true) was called;
// a pause silences everything and starts nothing new.
class SoundMgr : public SingletonMonoBehaviorAutoCreateNoDestroy<SoundMgr> {
  ENG_TYPE(SoundMgr, eng::Behaviour)

 public:
  // Set before the manager's first use (Init loads the effect template through them).
  static void SetAssets(SoundAssets assets);
  static void SetEffectPool(SoundEffectPool pool);
  static void ResetProviders();

  bool IsPause() const { return m_isPause; }
  void SetIsPause(bool value) { m_isPause = value; }

  // Loads the effect template again; keeps the old one when none is found.
  void Reset();
  void PreloadMusic(const std::string& name);
  eng::AudioClip* GetClip(const std::string& clipName);

  void PlayBackgroundMusic(bool isLoop, const std::string& clipName);
  void StopBackgroundMusic();
  void TurnBgAudio(bool value);           // true mutes the music
  void SetBackgroundEffect(bool value);  // true unmutes the music

  // The effect's object, or null (paused, effects off, no name, missing clip, no template).
  eng::GameObject* PlayAudio(const std::string& clipName, float volume, bool isLoop);
  eng::GameObject* PlayAudio(eng::AudioClip* clip, float volume, bool isLoop);
  // Gives back the looping effect held under id first; a looping one is then held there.
  eng::GameObject* PlayAudioOnly(int id, const std::string& clipName, float volume, bool isLoop);
  eng::GameObject* PlayAudioOnly(int id, eng::AudioClip* clip, float volume, bool isLoop);
  void RemoveAudioByid(int id);
  // Ends one effect started by PlayAudio; anything else is left alone.
  void RemoveSoundObj(eng::GameObject* object);
  // Ends every PlayAudio effect of the clip.
  void StopAudio(const std::string& clipName);
  void StopAudio(eng::AudioClip* clip);
  void ClearSoundEffect();
  void SetSoundEffect(bool value);
  void Pause();
  void Resume();

  eng::AudioSource* musicChannel() const { return m_audioSourceBg.get(); }
  bool effectsOn() const { return m_muteAudioFx; }
  const std::vector<eng::Ref<eng::GameObject>>& soundEffects() const { return m_soundEffectList; }
  // Every effect object currently borrowed from the pool.
  std::vector<eng::GameObject*> BorrowedEffects() const;
  size_t pendingEnds() const { return m_handlerDic.size(); }

  void OnDestroy() override;

 protected:
  void Init() override;

 private:
  enum class Holder { List, OnlyLooping, OnlyOnce };

  eng::Ref<eng::AudioClip> LoadClip(const std::string& clipName, bool cacheMissingResource);
  eng::GameObject* StartEffect(eng::AudioClip* clip, const std::string& clipName, bool warnMissing, float volume,
                         bool isLoop, Holder holder, int id);
  void ScheduleEnd(eng::GameObject* object, float seconds);
  void EndEffect(eng::Ref<eng::GameObject> object);
  void Release(eng::GameObject* object);
  void CancelEnd(int instanceId);
  template <class Fn>
  void ForEachEffectSource(Fn fn);

  bool m_isPause = false;
  eng::Ref<eng::AudioSource> m_audioSourceBg;
  eng::Ref<eng::GameObject> m_effectTemplate;
  bool m_muteAudioFx = false;  // true while effects are on
  std::vector<eng::Ref<eng::GameObject>> m_soundEffectList;
  std::map<std::string, eng::Ref<eng::AudioClip>> m_musicDic;
  std::map<int, eng::Ref<eng::GameObject>> m_soundOnlyDic;
  // Non-looping PlayAudioOnly effects until their end: reached by clear, pause and switches.
  std::vector<eng::Ref<eng::GameObject>> m_soundOnlyOnce;
  std::map<int, QvTimer::Handle> m_handlerDic;
};

}  // namespace Kel
