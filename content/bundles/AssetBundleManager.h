#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/bundles/BaseAsssetBundleManager.h"
#include "engine/time/Routine.h"

namespace eng {
class Component;
class GameObject;
class Sprite;
}  // namespace eng

namespace Kel {

class Asset;

// The one door to content: assets and scenes named by bundle ("prop") and asset ("cup"),
// resolved through the name table "buildInfo.json" to an asset path (the current language's
// variant first), loaded through counted handles and given back when their owner goes.
class AssetBundleManager : public BaseAsssetBundleManager {
  ENG_TYPE(AssetBundleManager, BaseAsssetBundleManager)

 public:
  static constexpr const char* NULL_SPRITE = "res_uicommon/btn_com_1009";
  static constexpr const char* SUFFIX = ".qv";

  using LoadedCallback = std::function<void(const std::string& rawPath, const std::string& realName)>;
  // bundle -> asset name, in loading order; entries leave as they load.
  using LoadList = std::vector<std::pair<std::string, std::string>>;

  // Reads the name table, sets up the handle registry and the bundles, and lets templates
  // resolve {"$asset": "bundle/name"} through this manager. False when the bundles could
  // not be set up.
  static bool Initialize();
  static AssetBundleManager* Instance() { return m_s_instance.get(); }

  static std::string GetResPath(const std::string& rawPath, const std::string& realName);

  // Null (logged) when the asset is missing or not a `type`; the failed load keeps no reference.
  static std::shared_ptr<Asset> LoadResource(const std::string& rawPath, const std::string& realName,
                                             const eng::TypeInfo& type);
  template <class T>
  static std::shared_ptr<Asset> LoadResource(const std::string& rawPath, const std::string& realName) {
    return LoadResource(rawPath, realName, T::StaticType());
  }
  // Every object of the asset's bundle; with a component, each is indexed by name and the
  // handle is given back when the component's object is destroyed.
  static std::vector<eng::Ref<eng::Object>> LoadAllResource(const std::string& rawPath, const std::string& realName,
                                                            eng::Component* bindSpriteObj,
                                                            const eng::TypeInfo& type = eng::Object::StaticType());
  // callback(rawPath, realName) runs once, when the load has finished; GetAsset then gives the
  // handle, or nothing when the load failed.
  static void LoadResourceAsync(const std::string& rawPath, const std::string& realName, const eng::TypeInfo& type,
                                LoadedCallback callback);
  template <class T>
  static void LoadResourceAsync(const std::string& rawPath, const std::string& realName, LoadedCallback callback) {
    LoadResourceAsync(rawPath, realName, T::StaticType(), std::move(callback));
  }
  static void LoadResourcesQAsync(std::shared_ptr<LoadList> needLoadDic, LoadedCallback progressCallback);

  // A sprite of the bundle's sheet, else the fallback sprite NULL_SPRITE, else null.
  static eng::Sprite* LoadSprite(eng::Component* bindSpriteObj, const std::string& bundleName,
                                 const std::string& spriteName);
  static eng::Object* GetSpriteObj(eng::Component* bindSpriteObj, const std::string& bundleName,
                                   const std::string& spriteName);

  static std::shared_ptr<Asset> LoadLevel(const std::string& rawPath, const std::string& realName);
  static std::shared_ptr<Asset> LoadLevelAsync(const std::string& rawPath, const std::string& realName);
  void LoadScene(const std::string& bundleName, const std::string& realName, bool isAdd);
  void LoadSceneAsync(const std::string& bundleName, const std::string& realName, bool isAdd,
                      std::function<void()> callback);

  // Before a scene change: gives back the finished scene handles and empties the name indexes.
  static void StartUnload(std::function<void()> isFinish = {}, std::function<void(int, int)> progress = {},
                          bool force = false);
  // After a content update: forgets the indexes, gives back every finished handle and, a frame
  // later, initialises again.
  static void ResetManifestAsset(std::function<void()> finish);
  static void ClearResPathCache() { m_s_res_path_cache.clear(); }
  static const std::map<std::string, std::vector<std::string>>& GetBuildInfosDic() { return m_s_buildInfos; }
  static void AutoReleaseOnDestroy(eng::GameObject* go, std::shared_ptr<Asset> asset);

  static const std::string& curLang() { return m_s_curLang; }
  static const std::string& defaultLang() { return m_s_defaultLang; }
  // Forgets the tables, caches and indexes (and the handle registry).
  static void ResetForTests();

  void Awake() override;
  void OnDestroy() override;

 private:
  static bool ReadBuildInfo();
  static void InstallAssetResolver();
  static eng::Routine LoadResourceAsyncCompletion(std::string rawPath, std::string realName,
                                                  std::shared_ptr<Asset> handle, LoadedCallback callback);
  static eng::Routine ReInit(std::function<void()> finish);
  eng::Routine LoadSceneAsyncRoutine(std::string bundleName, std::string realName, bool isAdd,
                                     std::function<void()> callback);

  static eng::Ref<AssetBundleManager> m_s_instance;
  static std::map<std::string, std::vector<std::string>> m_s_buildInfos;
  static std::map<std::string, std::string> m_s_res_path_cache;
  static std::string m_s_curLang;
  static std::string m_s_defaultLang;
};

}  // namespace Kel
