#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/AssetKind.h"
#include "engine/content/BundleEntry.h"

namespace eng {

class Object;

// Turns an entry's bytes into objects: the main object first, then its sub-objects (the
// sprites of a texture). False, with the reason in `error`, when the bytes do not fit.
using AssetLoader =
    std::function<bool(const BundleEntry& entry, std::vector<std::shared_ptr<Object>>& out, std::string& error)>;

// The loaders by kind. Text, binary, template and manifest entries have built-in loaders;
// each engine module registers the kinds it owns (textures, audio, materials, meshes,
// shaders) when its types exist, typically from a static initialiser in its .cpp.
class AssetLoaders {
 public:
  // Returns the loader it replaced, so a test can put it back.
  static AssetLoader Register(AssetKind kind, AssetLoader loader);
  static bool Has(AssetKind kind);
  static bool Load(const BundleEntry& entry, std::vector<std::shared_ptr<Object>>& out, std::string& error);
};

}  // namespace eng
