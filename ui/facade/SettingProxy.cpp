/*
 * Loads the player switches from the preferences and writes changes back, passing the sound ones
 * on to SoundMgr. The Init methods go through the setters, so loading a value also applies it.
 */
#include "ui/facade/SettingProxy.h"

#include "core/events/CrossCtxEvtManager.h"
#include "core/sound/SoundMgr.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Engine.h"
#include "ui/facade/AppFacade.h"
#include "ui/constants/NotificationCross.h"

namespace Kel {

KEL_DECLARE_PROXY(SettingProxy);

namespace {
eng::Prefs& Prefs() { return eng::Engine::Current().prefs(); }
}  // namespace

void SettingProxy::SetPlayBgMusic(int value) {
  m_playBgMusic = value;
  Prefs().SetInt(PLAY_BG_MUSIC_KEY, value);
  // Without a sound manager the value is still stored and published.
  if (SoundMgr* sound = SoundMgr::Instance()) sound->TurnBgAudio(value == 1);
  CrossCtxEvtManager::PubEvt(Game::NotificationCross::SOUND_MUTE_VALUE, value == 1);
}

void SettingProxy::SetPlayShake(int value) {
  m_playShake = value;
  Prefs().SetInt(PLAY_SHAKE_KEY, value);
}

void SettingProxy::SetPlaySoundEffect(int value) {
  m_playSoundEffect = value;
  Prefs().SetInt(PLAY_SOUND_EFFECT_KEY, value);
  if (SoundMgr* sound = SoundMgr::Instance()) sound->SetSoundEffect(value == 0);
}

// A missing key reads as 0, which the setter then writes back, so the music plays and false is
// published.
void SettingProxy::InitPlayBgMusic() { SetPlayBgMusic(Prefs().GetInt(PLAY_BG_MUSIC_KEY, 0)); }
void SettingProxy::InitPlayShake() { SetPlayShake(Prefs().GetInt(PLAY_SHAKE_KEY, 0)); }
void SettingProxy::InitPlaySoundEffect() { SetPlaySoundEffect(Prefs().GetInt(PLAY_SOUND_EFFECT_KEY, 0)); }

void SettingProxy::InitData() {
  InitPlayBgMusic();
  InitPlayShake();
  InitPlaySoundEffect();
}

}  // namespace Kel
