#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Hash128.h"
#include "engine/object/TypeRegistry.h"

namespace eng {

// What the content build knows about every bundle: its content hash, its dependencies
// (direct, and all of them in load order) and whether its name carries a variant
// ("name.variant"). Kept in the platform's manifest bundle under "AssetBundleManifest".
// Names are matched without regard to case.
class AssetBundleManifest final : public Object {
  ENG_TYPE(AssetBundleManifest, Object)

 public:
  static constexpr const char* kObjectName = "AssetBundleManifest";

  struct Record {
    std::string name;
    Hash128 hash;
    std::vector<std::string> dependencies;     // direct
    std::vector<std::string> allDependencies;  // direct and indirect, in load order
    bool variant = false;
  };

  AssetBundleManifest() = default;
  explicit AssetBundleManifest(std::vector<Record> records);

  // JSON: {"bundles": [{"name", "hash", "dependencies", "allDependencies", "variant"}]}.
  static std::shared_ptr<AssetBundleManifest> Parse(std::string_view json, std::string& error);
  std::string ToJson() const;

  std::vector<std::string> GetAllAssetBundles() const;
  std::vector<std::string> GetAllAssetBundlesWithVariant() const;
  // An invalid (all-zero) hash for an unknown bundle.
  Hash128 GetAssetBundleHash(std::string_view name) const;
  std::vector<std::string> GetDirectDependencies(std::string_view name) const;
  std::vector<std::string> GetAllDependencies(std::string_view name) const;
  const std::vector<Record>& records() const { return records_; }

 private:
  const Record* Find(std::string_view name) const;
  std::vector<Record> records_;
};

}  // namespace eng
