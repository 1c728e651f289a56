#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/singleton/Singleton.h"
#include "core/timer/QvTimer.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "ui/page/UIInfo.h"

namespace eng {
class Camera;
class Canvas;
class Sprite;
class Transform;
}  // namespace eng

namespace Kel {

class CRendererOrder;

// Opens, stacks, hides and closes the pages of the UI on the four layers of the UI root:
// a cache of live pages by page name, per-layer lists, one stack of stack-mode pages,
// dimming masks, close buttons, the count of full-screen pages (the main camera is off
// while one lives) and timed effects on pages.
class UIManager : public Singleton<UIManager> {
 public:
  using ShowCallback = std::function<void(eng::GameObject* page)>;

  // Opens the page, or shows it again from the cache. The callback gets the page root.
  // An empty description is refused with a log line.
  void ShowUI(const std::shared_ptr<UIInfo>& uiInfo, ShowCallback callback = {}, std::any data = {},
              bool needOrder = true);
  void CloseUI(const std::shared_ptr<UIInfo>& uiInfo) { OnWindowClose(uiInfo); }
  // Closes by the page's close mode; then a stack page re-shows the page below it.
  void OnWindowClose(const std::shared_ptr<UIInfo>& uiInfo);
  // Removes the linked pages, deactivates the page and its mask; it stays cached.
  void HideUI(const std::shared_ptr<UIInfo>& uiInfo);
  // Empties the stack and closes every page; pages left hidden are destroyed too (their
  // mediators removed), so nothing stays subscribed behind a closed UI.
  void CloseAll();
  std::shared_ptr<UIInfo> GetUI(const std::shared_ptr<UIInfo>& ui) const;
  std::shared_ptr<UIInfo> GetLastView(int layerIndex) const;
  const std::vector<std::shared_ptr<UIInfo>>& StackUI() const { return m_stackUI; }
  eng::Canvas* Canvas() const;
  int fullScreenCount() const { return m_fullScreenCnt; }
  // The pages placed on a layer, in placement order.
  const std::vector<std::shared_ptr<UIInfo>>& LayerPages(UILayer layer) const;
  bool IsCached(const std::string& pageName) const { return m_uiCache.count(pageName) > 0; }

  void AddEffect(const std::shared_ptr<UIInfo>& uiInfo, const std::string& bundleName, const std::string& assetName,
                 eng::Transform* parent, float lifeTime);
  void AddEffect(const std::shared_ptr<UIInfo>& uiInfo, const std::string& bundleName, const std::string& assetName,
                 eng::Transform* parent, float lifeTime, const eng::Vector3& offset);
  void RemoveEffectManual(const std::shared_ptr<UIInfo>& uiInfo, eng::GameObject* fx);
  // An instance of the object asset with a drawing order on the layer.
  eng::GameObject* LoadUIObj(UILayer layer, const std::string& bundleName, const std::string& assetName, bool isUI);

  template <class T>
  std::shared_ptr<T> AddItemComponent(eng::GameObject* itemObj);

  // An object "Layer" on the engine layer "UI", stretched over root (nothing calls it).
  eng::GameObject* CreateRootLayer(eng::Transform* root, int sort);
  void HandleMainCamera();

 protected:
  void Init() override { InitUIRoot(); }

 private:
  friend class Singleton<UIManager>;
  UIManager() = default;

  void InitUIRoot();
  void LoadUIAsync(const std::shared_ptr<UIInfo>& uiInfo, const ShowCallback& callback, std::any data);
  void AddToLayer(const std::shared_ptr<UIInfo>& uiInfo);
  void AddMask(const std::shared_ptr<UIInfo>& uiInfo, bool needOrder);
  void HookWindowClose(const std::shared_ptr<UIInfo>& uiInfo);
  void RemoveViewFromLayer(const std::shared_ptr<UIInfo>& uiInfo);
  void RemoveLinks(const UIInfo& uiInfo);
  // Forgets a cached page whose object was destroyed from outside.
  void DropStalePage(const std::shared_ptr<UIInfo>& uiInfo);
  std::vector<std::shared_ptr<UIInfo>>& LayerList(UILayer layer);

  std::map<std::string, std::shared_ptr<UIInfo>> m_uiCache;
  std::map<int, std::vector<std::shared_ptr<UIInfo>>> m_stackLayer;
  std::vector<std::shared_ptr<UIInfo>> m_stackUI;
  eng::Ref<eng::Canvas> m_canvas;
  eng::Ref<eng::Sprite> m_maskSprite;
  eng::Ref<eng::Camera> m_mainCamera;  // the main camera as last handled
  int m_fullScreenCnt = 0;
  // One timed effect on a page: its order component (on the pooled effect object) and the
  // timer of this one spawn, which is cancelled when the effect ends before it.
  struct PageEffect {
    eng::Ref<CRendererOrder> order;
    QvTimer::Handle timer;
    uint64_t spawn = 0;
  };
  // Page root instance id -> the effects on that page.
  std::map<int, std::vector<PageEffect>> fxsDic;
  uint64_t m_effectSpawns = 0;
  // Ends one effect: cancels its timer, gives its order back and the object to its pool.
  void EndEffect(PageEffect& effect, UILayer layer, bool atOnce);
  void CountFullScreen(UIInfo& uiInfo, bool counted);
};

}  // namespace Kel

#include "ui/view/GameView.h"
#include "ui/view/ViewBinder.h"

namespace Kel {

template <class T>
std::shared_ptr<T> UIManager::AddItemComponent(eng::GameObject* itemObj) {
  auto view = std::make_shared<T>();
  ViewBinder* binder = ViewBinder::Create(itemObj);
  view->SetViewBinder(binder);
  view->SetGameObject(itemObj);
  if (binder) binder->AddHotFixViewComponent(view);
  view->BindSingleUI(itemObj);
  return view;
}

}  // namespace Kel
