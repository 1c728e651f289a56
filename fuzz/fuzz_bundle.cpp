// The bundle format and every loader behind it: the file is parsed, opened as a bundle, and
// each object in it loaded (templates, textures, sprites, sounds, meshes, materials,
// shaders, manifests).
#include <vector>

#include "engine/content/AssetBundle.h"
#include "engine/content/BundleFile.h"
#include "engine/time/Engine.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::Engine& engine = fuzz::SharedEngine();
  std::string error;
  eng::BundleFile::Parse(std::vector<uint8_t>(data, data + size), 0, error);
  if (auto bundle = eng::AssetBundle::LoadFromMemory(std::vector<uint8_t>(data, data + size))) {
    bundle->LoadAllAssets();
    bundle->GetAllScenePaths();
    bundle->Unload(true);
  }
  engine.RunFrame(0.02);
  return 0;
}
