#pragma once
#include "ui/facade/GameProxy.h"

namespace Kel {

// Three player switches kept in the engine's preferences; the two sound switches are
// applied to the sound manager. Stored values: music 1 mutes, anything else plays;
// effects 0 play, anything else mutes; shake is stored only.
class SettingProxy : public GameProxy {
 public:
  static constexpr const char* NAME = "SettingProxy";
  static constexpr const char* PLAY_BG_MUSIC_KEY = "PLAY_BG_MUSIC_KEY";
  static constexpr const char* PLAY_SHAKE_KEY = "PLAY_SHAKE_KEY";
  static constexpr const char* PLAY_SOUND_EFFECT_KEY = "PLAY_SOUND_EFFECT_KEY";

  SettingProxy() : GameProxy(NAME) {}

  int PlayBgMusic() const { return m_playBgMusic; }
  // Stores, mutes the music for 1 (unmutes otherwise) and publishes "SoundMuteValue".
  void SetPlayBgMusic(int value);
  int PlayShake() const { return m_playShake; }
  void SetPlayShake(int value);
  int PlaySoundEffect() const { return m_playSoundEffect; }
  // Stores and lets effects play exactly for 0.
  void SetPlaySoundEffect(int value);

  void InitPlayBgMusic();
  void InitPlayShake();
  void InitPlaySoundEffect();
  void InitData();

 private:
  int m_playBgMusic = 0;
  int m_playShake = 0;
  int m_playSoundEffect = 0;
};

}  // namespace Kel
