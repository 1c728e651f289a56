#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/AsyncOperation.h"

namespace eng {

class AssetBundle;
class TypeInfo;

// An object (or every object) being loaded from an open bundle. It is done on the first
// poll in a later frame than the one it was asked in; objects are made on the main thread.
class AssetBundleRequest : public AsyncOperation {
 public:
  AssetBundleRequest(AssetBundle* bundle, std::string name, const TypeInfo& type, bool all);

  bool isDone();  // polls; hides AsyncOperation::isDone on purpose
  float progress();
  Ref<Object> asset();
  std::vector<Ref<Object>> allAssets();

  bool MoveNext() override { return !isDone(); }

 private:
  void Poll();

  Ref<AssetBundle> bundle_;
  std::string name_;
  const TypeInfo* type_;
  bool all_;
  int64_t startFrame_;
  Ref<Object> asset_;
  std::vector<Ref<Object>> allAssets_;
};

}  // namespace eng
