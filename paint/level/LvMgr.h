#pragma once
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/singleton/SingletonMonoBehavior.h"
#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "world/state/EItemType.h"

namespace eng {
class GameObject;
class Material;
class RenderTexture;
class Texture;
class Texture2D;
}  // namespace eng

namespace Kel {

class Asset;

// The making scene's helper for the steps: opens and closes the item list and shows the
// finish button through the level screen's events, composites textures, clears render
// textures, keeps the candy-floss area colours between steps and loads assets whose
// handles live with it.
//
// It keeps the finish button's state as the screen shows it: besides its own publications
// it hears "showFinish" from anyone (steps publish it directly too) and "finishClicked"
// (the screen hides the button on a tap), so a step can show the button again after a tap.
class LvMgr : public SingletonMonoBehavior<LvMgr> {
  ENG_TYPE(LvMgr, eng::Behaviour)

 public:
  using CookieColors = std::map<std::string, eng::Color>;

  eng::Ref<eng::Material> matFixTwoTex;  // its shader lays "_OverlayTex" over "_MainTex"
  bool m_isShowFinish = false;
  std::shared_ptr<CookieColors> m_dicCookieColor = std::make_shared<CookieColors>();

  // "showUIList" with the kind as decimal text; kNone closes the list.
  void PubEvt(EItemType itemType);
  // "showFinish" with val, unless the button already shows val (isReset publishes anyway).
  void ShowFinish(bool val, bool isReset);
  // Clears the colour (not the depth) of buffer; no render target is active afterwards.
  static void ClearRT(eng::RenderTexture* buffer, const eng::Color& color);
  // The textures laid over each other in order, at the first texture's size, starting
  // from a transparent picture; null for none.
  std::shared_ptr<eng::Texture2D> MergerTextureList(const std::vector<eng::Texture*>& textures);
  void SetCookieColor(std::shared_ptr<CookieColors> map) { m_dicCookieColor = std::move(map); }
  std::shared_ptr<CookieColors> GetCookieColor() const { return m_dicCookieColor; }

  // A copy of the asset `name` of folderName: a template's instance (its own handle tied to
  // the instance) or a new material; null when the folder holds no such asset. With
  // goAutoRelease the load handle goes back when this helper's object is destroyed,
  // otherwise it is tied to nothing.
  template <class T>
  T* LoadResource(const std::string& name, const std::string& folderName, eng::GameObject* goAutoRelease);

  void OnDestroy() override;

 protected:
  void Init() override;

 private:
  void OnShowFinish(const std::any& payload);
  void OnFinishClicked(const std::any& payload);
  std::shared_ptr<Asset> LoadHandle(const std::string& name, const std::string& folderName,
                                    const eng::TypeInfo& type, eng::GameObject* goAutoRelease);

  bool listening_ = false;
  std::vector<std::shared_ptr<eng::Material>> loadedMaterials_;
};

template <>
eng::GameObject* LvMgr::LoadResource<eng::GameObject>(const std::string& name, const std::string& folderName,
                                                      eng::GameObject* goAutoRelease);
template <>
eng::Material* LvMgr::LoadResource<eng::Material>(const std::string& name, const std::string& folderName,
                                                  eng::GameObject* goAutoRelease);

}  // namespace Kel
