#pragma once
#include <functional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/object/Ref.h"
#include "engine/scene/GameObject.h"

namespace Kel {

// What the sound manager takes from the content layer. The asset bundle layer fills these
// from the bundle "Audio" (AssetBundleManager::LoadResource) and the packaged resources.
struct SoundAssets {
  // The asset named name in the bundle "Audio", of whatever kind; null when there is none.
  std::function<eng::Ref<eng::Object>(const std::string& name)> bundleAsset;
  // The clip at a packaged resource path ("Audio/" + name); null when there is none.
  std::function<eng::Ref<eng::AudioClip>(const std::string& path)> resourceClip;
  // The effect template "soundEffect" of the bundle "Audio": an object with an AudioSource.
  std::function<eng::Ref<eng::GameObject>()> effectTemplate;
};

// Where effect objects come from and go back to: the object pools.
struct SoundEffectPool {
  // An active copy of the template at the origin with no rotation; null when none can be had.
  std::function<eng::GameObject*(eng::GameObject* effectTemplate)> spawn;
  // Gives a spawned copy back at once.
  std::function<void(eng::GameObject* instance)> release;
};

}  // namespace Kel
