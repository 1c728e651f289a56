#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/AssetKind.h"

namespace eng {

// Builds a bundle file (format in BundleFile.h). Entries keep the order they were added in.
class AssetBundleWriter {
 public:
  void Add(std::string path, AssetKind kind, std::vector<uint8_t> data, std::string meta = {});
  void AddText(std::string path, AssetKind kind, std::string_view text, std::string meta = {});
  size_t entryCount() const { return entries_.size(); }

  std::vector<uint8_t> Finish() const;
  // Writes `prefix` and then the bundle, to a temporary name renamed over `path`.
  bool WriteFile(const std::string& path, std::string_view prefix, std::string& error) const;

 private:
  struct Entry {
    std::string path;
    AssetKind kind;
    std::string meta;
    std::vector<uint8_t> data;
  };
  std::vector<Entry> entries_;
};

}  // namespace eng
