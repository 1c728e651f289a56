// Images and sounds as they arrive in bundles: PNG, OGG and WAV decoding.
#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/render/Texture2D.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::SharedEngine();
  eng::Texture2D texture(1, 1);
  texture.LoadImage(data, size);
  eng::AudioClip::Load(std::span<const uint8_t>(data, size), "fuzz");
  return 0;
}
