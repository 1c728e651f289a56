#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/loader/AssetBundleWapper.h"
#include "content/loader/CaseInsensitiveLess.h"
#include "engine/object/Ref.h"
#include "engine/object/TypeInfo.h"

namespace eng {
class Object;
}

namespace Kel {

// A loader of assets by load path.
class IResMgr {
 public:
  using BundleMap = std::map<std::string, std::unique_ptr<AssetBundleWapper>, CaseInsensitiveLess>;
  using LoadedCallback = std::function<void(eng::Object*)>;
  using ProgressCallback = std::function<void(int loaded, int total)>;
  using CompleteCallback = std::function<void(const std::map<std::string, eng::Object*>& results)>;

  virtual ~IResMgr() = default;

  virtual void Init(const std::string& path) = 0;
  virtual const BundleMap& AssetbundleMap() const = 0;
  virtual void UnloadAsset(const std::string& assetName, bool isForceUnload) = 0;
  virtual void UnloadAllAsset() = 0;
  virtual eng::Ref<eng::Object> Load(const eng::TypeInfo& type, const std::string& path) = 0;
  virtual std::vector<eng::Ref<eng::Object>> LoadAll(const eng::TypeInfo& type, const std::string& path) = 0;
  // The group id; -1 when the asset is not configured (the callback then never comes).
  virtual int AsyncLoad(const eng::TypeInfo& type, const std::string& assetName, LoadedCallback callback) = 0;
  virtual std::vector<int> AsyncLoad(const std::vector<std::string>& assetNameList, ProgressCallback onLoadProcess,
                                     CompleteCallback onLoadComplete) = 0;
  virtual void LoadCancel(int taskid) = 0;
  virtual void LoadAllCancel() = 0;
  virtual std::vector<std::string> GetAssets(const std::string& floder, const std::string& searchPattern) = 0;
  virtual void WarmUpShaders() = 0;

  template <class T>
  eng::Ref<T> Load(const std::string& path) {
    return eng::RefCast<T>(Load(T::StaticType(), path));
  }
  template <class T>
  std::vector<eng::Ref<T>> LoadAll(const std::string& path) {
    std::vector<eng::Ref<T>> out;
    for (const eng::Ref<eng::Object>& o : LoadAll(T::StaticType(), path))
      if (auto t = eng::RefCast<T>(o)) out.push_back(t);
    return out;
  }
  template <class T>
  int AsyncLoad(const std::string& assetName, std::function<void(T*)> callback) {
    return AsyncLoad(T::StaticType(), assetName, [callback = std::move(callback)](eng::Object* object) {
      if (callback) callback(dynamic_cast<T*>(object));
    });
  }
};

}  // namespace Kel
