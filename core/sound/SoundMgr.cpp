/*
 * Plays one music channel and many pooled effects through providers that are set from outside. An
 * effect passes the pause and on/off checks, gets its clip from the cache or the providers, and is
 * set up in StartEffect. Looping effects stay until removed, while the others get a timer that
 * leads to EndEffect. Each borrowed copy is held in one of three containers, and its pending end
 * is kept apart under its instance id. Whoever ends an effect must drop that timer and any id
 * entry before Release gives the copy back.
 */
#include "core/sound/SoundMgr.h"

#include <algorithm>

#include "core/config/CommonConst.h"
#include "core/events/MainCtxEvtManager.h"
#include "core/log/Log.h"
#include "engine/console/Console.h"

namespace Kel {

ENG_REGISTER(SoundMgr) {}

namespace {

SoundAssets& Assets() {
  static SoundAssets assets;
  return assets;
}

SoundEffectPool& Pool() {
  static SoundEffectPool pool;
  return pool;
}

eng::AudioSource* SourceOf(eng::GameObject* object) {
  return object ? object->GetComponent<eng::AudioSource>() : nullptr;
}

// Compares raw pointers, so the entry of an effect that was already destroyed is still found and
// removed.
void Erase(std::vector<eng::Ref<eng::GameObject>>& list, eng::GameObject* object) {
  std::erase_if(list, [object](const eng::Ref<eng::GameObject>& r) { return r.raw() == object; });
}

bool Holds(const std::vector<eng::Ref<eng::GameObject>>& list, eng::GameObject* object) {
  return std::any_of(list.begin(), list.end(), [object](const eng::Ref<eng::GameObject>& r) { return r.raw() == object; });
}

}  // namespace

void SoundMgr::SetAssets(SoundAssets assets) { Assets() = std::move(assets); }

void SoundMgr::SetEffectPool(SoundEffectPool pool) { Pool() = std::move(pool); }

// Clips already cached and a template already loaded stay in the manager, but without a pool
// StartEffect logs an error and returns null.
void SoundMgr::ResetProviders() {
  Assets() = {};
  Pool() = {};
}

void SoundMgr::Init() {
  // OnDestroy removes these listeners by building the same pair of object and method, so the two
  // places must change together.
  MainCtxEvtManager::AddEvtListener(CommonConst::PAUSE_SOUND, EvtCallback(this, &SoundMgr::Pause));
  MainCtxEvtManager::AddEvtListener(CommonConst::RESUME_SOUND, EvtCallback(this, &SoundMgr::Resume));
  eng::AudioSource* channel = GetComponent<eng::AudioSource>();
  if (!channel) channel = gameObject()->AddComponent<eng::AudioSource>();
  m_audioSourceBg = channel;
  Reset();
}

void SoundMgr::OnDestroy() {
  // A pending end holds the manager through its handle: cancel them so nothing is kept.
  for (auto& [instanceId, handle] : m_handlerDic) handle.Cancel();
  m_handlerDic.clear();
  MainCtxEvtManager::RemoveEvtListener(CommonConst::PAUSE_SOUND, EvtCallback(this, &SoundMgr::Pause));
  MainCtxEvtManager::RemoveEvtListener(CommonConst::RESUME_SOUND, EvtCallback(this, &SoundMgr::Resume));
}

void SoundMgr::Reset() {
  eng::Ref<eng::GameObject> found = Assets().effectTemplate ? Assets().effectTemplate() : nullptr;
  if (found) m_effectTemplate = found;
}

eng::Ref<eng::AudioClip> SoundMgr::LoadClip(const std::string& clipName, bool cacheMissingResource) {
  if (Assets().bundleAsset) {
    if (eng::Ref<eng::Object> asset = Assets().bundleAsset(clipName)) {
      // A bundle asset of another kind is cached as null and ends the search; the packaged
      // resources are not tried for that name.
      eng::Ref<eng::AudioClip> clip = eng::RefCast<eng::AudioClip>(asset);  // null when it is no clip
      m_musicDic[clipName] = clip;
      return clip;
    }
  }
  eng::Ref<eng::AudioClip> clip = Assets().resourceClip ? Assets().resourceClip("Audio/" + clipName) : nullptr;
  // GetClip passes false, so a name missing everywhere is looked up again next time. PreloadMusic
  // passes true and stores the null, after which GetClip returns null for that name without
  // searching.
  if (clip || cacheMissingResource) m_musicDic[clipName] = clip;
  return clip;
}

eng::AudioClip* SoundMgr::GetClip(const std::string& clipName) {
  if (auto it = m_musicDic.find(clipName); it != m_musicDic.end()) return it->second.get();
  return LoadClip(clipName, false).get();
}

void SoundMgr::PreloadMusic(const std::string& name) {
  if (!m_musicDic.contains(name)) LoadClip(name, true);
}

void SoundMgr::PlayBackgroundMusic(bool isLoop, const std::string& clipName) {
  eng::AudioSource* channel = m_audioSourceBg.get();
  if (!channel) return;
  // A request for the track already playing returns here, so the music does not restart and its
  // loop flag stays as it was.
  if (channel->isPlaying() && channel->clip() && channel->clip()->name() == clipName) return;
  channel->Stop();
  channel->SetLoop(isLoop);
  channel->SetClip(GetClip(clipName));
  channel->Play();
}

void SoundMgr::StopBackgroundMusic() {
  if (m_audioSourceBg) m_audioSourceBg->Stop();
}

void SoundMgr::TurnBgAudio(bool value) {
  if (m_audioSourceBg) m_audioSourceBg->SetMute(value);
}

void SoundMgr::SetBackgroundEffect(bool value) {
  if (m_audioSourceBg) m_audioSourceBg->SetMute(!value);
}

eng::GameObject* SoundMgr::PlayAudio(const std::string& clipName, float volume, bool isLoop) {
  if (m_isPause || !m_muteAudioFx || clipName.empty()) return nullptr;
  return StartEffect(GetClip(clipName), clipName, true, volume, isLoop, Holder::List, 0);
}

eng::GameObject* SoundMgr::PlayAudio(eng::AudioClip* clip, float volume, bool isLoop) {
  if (m_isPause || !m_muteAudioFx || !clip) return nullptr;
  return StartEffect(clip, clip->name(), false, volume, isLoop, Holder::List, 0);
}

eng::GameObject* SoundMgr::PlayAudioOnly(int id, const std::string& clipName, float volume, bool isLoop) {
  // Runs before the checks below, so a call refused because of a pause or an empty name still ends
  // the looping effect under this id. A non-looping effect is not held by id and plays on to its
  // end.
  RemoveAudioByid(id);
  if (m_isPause || clipName.empty() || !m_muteAudioFx) return nullptr;
  return StartEffect(GetClip(clipName), clipName, true, volume, isLoop, isLoop ? Holder::OnlyLooping : Holder::OnlyOnce, id);
}

eng::GameObject* SoundMgr::PlayAudioOnly(int id, eng::AudioClip* clip, float volume, bool isLoop) {
  RemoveAudioByid(id);
  if (m_isPause || !clip || !m_muteAudioFx) return nullptr;
  return StartEffect(clip, clip->name(), false, volume, isLoop, isLoop ? Holder::OnlyLooping : Holder::OnlyOnce, id);
}

eng::GameObject* SoundMgr::StartEffect(eng::AudioClip* clip, const std::string& clipName, bool warnMissing, float volume,
                                 bool isLoop, Holder holder, int id) {
  // Init may have run before the template could be loaded, so it is asked for again here.
  if (!m_effectTemplate) Reset();
  if (!m_effectTemplate) {
    Log::Error("SoundMgr: no effect template \"soundEffect\"; cannot play ", clipName);
    return nullptr;
  }
  if (!Pool().spawn || !Pool().release) {
    Log::Error("SoundMgr: no effect pool; cannot play ", clipName);
    return nullptr;
  }
  eng::GameObject* object = Pool().spawn(m_effectTemplate.get());
  if (!object) return nullptr;
  object->transform()->SetParent(transform(), false);
  object->transform()->SetLocalPosition(eng::Vector3{0, 0, 0});
  object->transform()->SetLocalScale(eng::Vector3{1, 1, 1});
  // Only PlayAudio effects enter this list, and they do so before the checks below; Release takes
  // them out again if one fails.
  if (holder == Holder::List) m_soundEffectList.emplace_back(object);

  eng::AudioSource* source = SourceOf(object);
  if (!source) {
    Log::Error("SoundMgr: the effect template has no AudioSource");
    Release(object);
    return nullptr;
  }
  source->SetLoop(isLoop);
  source->SetClip(clip);
  source->SetVolume(volume);
  // A pooled copy keeps the mute flag of its last effect; it plays in the current state.
  source->SetMute(!m_muteAudioFx);
  source->Play();

  // Callers with a name may arrive here with a null clip, which gets a warning. The overloads that
  // take a clip have already refused null.
  if (!clip) {
    if (warnMissing) eng::Console::Warning("声音文件 " + clipName + " 未找到");
    Release(object);
    return nullptr;  // the object is the pool's again: nothing to hand out
  }
  if (isLoop) {
    if (holder == Holder::OnlyLooping) m_soundOnlyDic[id] = object;
  } else {
    if (holder == Holder::OnlyOnce) m_soundOnlyOnce.emplace_back(object);
    // A looping effect gets no timer. For a clip of 2.5 seconds, the copy goes back to the pool
    // 2.5 seconds from now.
    ScheduleEnd(object, clip->length());
  }
  return object;
}

void SoundMgr::ScheduleEnd(eng::GameObject* object, float seconds) {
  QvTimer::Handle& handle = m_handlerDic[object->GetInstanceID()];
  eng::Ref<eng::GameObject> ref(object);
  QvTimer::In(seconds, QvTimer::Callback::Bound(this, [this, ref] { EndEffect(ref); }, "EndEffect"), &handle);
}

void SoundMgr::EndEffect(eng::Ref<eng::GameObject> object) {
  // Uses raw() so that an effect destroyed during playback still has its timer entry and list
  // entries removed.
  eng::GameObject* raw = object.raw();
  if (!raw) return;
  m_handlerDic.erase(raw->GetInstanceID());
  Release(raw);
}

void SoundMgr::CancelEnd(int instanceId) {
  auto it = m_handlerDic.find(instanceId);
  if (it == m_handlerDic.end()) return;
  it->second.Cancel();
  m_handlerDic.erase(it);
}

// Leaves m_handlerDic and m_soundOnlyDic alone, so callers clear those first. An object that is no
// longer alive is only taken off the lists and is not given to the pool.
void SoundMgr::Release(eng::GameObject* object) {
  // Asked before the lists let go: they may hold the last handle on a destroyed effect.
  const bool alive = object && object->alive();
  Erase(m_soundEffectList, object);
  Erase(m_soundOnlyOnce, object);
  if (alive && Pool().release) Pool().release(object);
}

void SoundMgr::RemoveAudioByid(int id) {
  auto it = m_soundOnlyDic.find(id);
  if (it == m_soundOnlyDic.end()) return;
  // Copies the handle before the erase, because the map entry may be the last one holding the
  // object.
  eng::Ref<eng::GameObject> object = it->second;
  m_soundOnlyDic.erase(it);
  Release(object.raw());
}

void SoundMgr::RemoveSoundObj(eng::GameObject* object) {
  // The membership test only compares addresses, so a pointer that is not in the list is never
  // dereferenced.
  if (!object || !Holds(m_soundEffectList, object)) return;
  // Without this, the old timer would fire later and release a copy that the pool may already have
  // lent to another effect.
  CancelEnd(object->GetInstanceID());
  Release(object);
}

void SoundMgr::StopAudio(const std::string& clipName) {
  if (clipName.empty()) return;
  // Effects are matched by clip, not by name, so a name that is not cached yet is loaded here
  // first.
  StopAudio(GetClip(clipName));
}

void SoundMgr::StopAudio(eng::AudioClip* clip) {
  if (!clip) return;
  // Matches are collected first because RemoveSoundObj erases from the list this loop walks.
  std::vector<eng::GameObject*> playing;
  for (const auto& object : m_soundEffectList) {
    eng::AudioSource* source = SourceOf(object.get());
    if (source && source->clip().get() == clip) playing.push_back(object.raw());
  }
  for (eng::GameObject* object : playing) RemoveSoundObj(object);
}

void SoundMgr::ClearSoundEffect() {
  for (auto& [instanceId, handle] : m_handlerDic) handle.Cancel();
  m_handlerDic.clear();
  // Handles, not raw pointers: the lists may be the last holders of an effect destroyed
  // elsewhere, and Release still looks at each one.
  std::vector<eng::Ref<eng::GameObject>> all = std::move(m_soundEffectList);
  all.insert(all.end(), m_soundOnlyOnce.begin(), m_soundOnlyOnce.end());
  for (const auto& [id, object] : m_soundOnlyDic) all.push_back(object);
  m_soundEffectList.clear();
  m_soundOnlyOnce.clear();
  m_soundOnlyDic.clear();
  for (const eng::Ref<eng::GameObject>& object : all) Release(object.raw());
}

// The pointers may include destroyed effects and are kept valid by the containers' handles, so
// check alive() and don't store them.
std::vector<eng::GameObject*> SoundMgr::BorrowedEffects() const {
  std::vector<eng::GameObject*> all;
  for (const auto& o : m_soundEffectList) all.push_back(o.raw());
  for (const auto& o : m_soundOnlyOnce) all.push_back(o.raw());
  for (const auto& [id, o] : m_soundOnlyDic) all.push_back(o.raw());
  return all;
}

template <class Fn>
void SoundMgr::ForEachEffectSource(Fn fn) {
  for (eng::GameObject* object : BorrowedEffects())
    if (eng::AudioSource* source = SourceOf(object && object->alive() ? object : nullptr)) fn(*source);
}

void SoundMgr::SetSoundEffect(bool value) {
  m_muteAudioFx = value;
  // The flag is true while effects are on, so the mute value is its opposite: SetSoundEffect(true)
  // unmutes.
  ForEachEffectSource([value](eng::AudioSource& source) { source.SetMute(!value); });
}

void SoundMgr::Pause() {
  m_isPause = true;
  if (m_audioSourceBg) m_audioSourceBg->SetVolume(0.0f);
  // Sources keep playing at zero volume and the end timers are not touched here, so an effect can
  // finish during a pause.
  ForEachEffectSource([](eng::AudioSource& source) { source.SetVolume(0.0f); });
}

void SoundMgr::Resume() {
  // PlayAudio and PlayAudioOnly work again from here on; effects refused during the pause are not
  // started afterwards.
  m_isPause = false;
  if (m_audioSourceBg) m_audioSourceBg->SetVolume(1.0f);
  ForEachEffectSource([](eng::AudioSource& source) { source.SetVolume(1.0f); });
}

}  // namespace Kel
