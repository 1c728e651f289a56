#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/content/AssetKind.h"

namespace eng {

// One entry of a bundle file as a loader sees it: its asset path, kind, meta text and
// bytes. The bytes belong to the open bundle and are only valid during the load.
struct BundleEntry {
  std::string path;  // "Assets/Bundles/prop/Cup.tpl"
  AssetKind kind = AssetKind::Binary;
  std::string meta;  // kind-specific JSON (sprites of a texture), often empty
  const uint8_t* data = nullptr;
  size_t size = 0;

  std::string_view text() const { return {reinterpret_cast<const char*>(data), size}; }
  // "Cup.tpl"
  std::string_view fileName() const;
  // "Cup": the file name without its last extension; loaded objects are named so.
  std::string_view name() const;
};

}  // namespace eng
