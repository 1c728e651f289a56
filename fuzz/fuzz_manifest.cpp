// Manifests and meta files: the first byte chooses the reader, the rest is its text.
#include <string>

#include "content/bundles/Manifest.h"
#include "content/update/ResManifest.h"
#include "engine/content/AssetBundleManifest.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Without a first byte there is no reader to choose, and size - 1 would wrap.
  if (size == 0) return 0;
  fuzz::SharedEngine();
  const std::string text(fuzz::AsText(data + 1, size - 1));
  // The remainder picks the reader: 6 gives 0, 7 gives 1, 8 gives 2.
  switch (data[0] % 3) {
    case 0: {
      std::string error;
      if (auto manifest = eng::AssetBundleManifest::Parse(text, error)) manifest->GetAllAssetBundles();
      break;
    }
    case 1: {
      Kel::ResManifest manifest;
      // A manifest that parses is compared with an empty one.
      if (manifest.ParseText(text, "fuzz")) Kel::ResManifest::CloudDiffWithLocal(manifest, Kel::ResManifest());
      break;
    }
    default: {
      Kel::Manifest manifest;
      manifest.Load(text);
      for (const std::string& asset : manifest.allAssets) manifest.GetBundleName(asset);
      break;
    }
  }
  return 0;
}
