#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/TypeInfo.h"

namespace eng {

class AssetBundle;
class ResourceRequest;

// The built-in resource store: objects addressed by a path relative to a "Resources"
// folder, without extension ("UI/icon" for "Assets/Resources/UI/icon.png"), matched
// without regard to case. It is filled with objects made in code (Add) and with bundles
// of built-in content (Mount). It also keeps the objects of bundles unloaded without them
// until nothing references them (UnloadUnusedAssets).
class Resources {
 public:
  static Ref<Object> Load(std::string_view path, const TypeInfo& type);
  template <class T>
  static Ref<T> Load(std::string_view path) {
    return RefCast<T>(Load(path, T::StaticType()));
  }
  // Every object directly or deeper under the folder ("" for all).
  static std::vector<Ref<Object>> LoadAll(std::string_view folder, const TypeInfo& type);
  // Done on a later frame than the one it was asked in.
  static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path, const TypeInfo& type);

  static void Add(std::string path, std::shared_ptr<Object> object);
  static void Mount(std::shared_ptr<AssetBundle> bundle);
  // Destroys every kept or bundle-loaded object that nothing references; the count released.
  static int UnloadUnusedAssets();
  // Forgets everything added and mounted (tests).
  static void Clear();

  // "Assets/Resources/UI/icon.png" -> "ui/icon"; empty when the path is not under a
  // "Resources" folder.
  static std::string KeyOf(std::string_view assetPath);
  // For bundles unloaded without their objects.
  static void KeepUnowned(std::vector<std::shared_ptr<Object>> objects);
};

}  // namespace eng
