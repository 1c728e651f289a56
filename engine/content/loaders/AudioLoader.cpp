// Sounds in bundles: WAV or OGG bytes decoded into an AudioClip named after the entry.
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetLoaders.h"

namespace eng {
namespace {

bool LoadAudio(const BundleEntry& entry, std::vector<std::shared_ptr<Object>>& out, std::string& error) {
  auto clip = AudioClip::Load(std::span<const uint8_t>(entry.data, entry.size), std::string(entry.name()));
  if (!clip) {
    error = entry.path + " is not a WAV or OGG sound";
    return false;
  }
  out.push_back(std::move(clip));
  return true;
}

[[maybe_unused]] const bool registered = (AssetLoaders::Register(AssetKind::Audio, LoadAudio), true);

}  // namespace
}  // namespace eng
