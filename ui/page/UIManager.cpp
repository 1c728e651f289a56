/*
 * Shows, orders and closes the pages described by UIInfo. ShowUI brings a cached page back or lets
 * LoadUIAsync build it, which also adds the mask, the layer entry and the close button's listener.
 * OnWindowClose acts on the close mode, and RemoveViewFromLayer tears a page down. The cache, the
 * layer lists and the back stack share the same UIInfo objects, while fxsDic finds effects by the
 * page's instance id, so a change to one usually needs a matching change in the others. InitUIRoot
 * comes first, as it loads the sprite that masks use.
 */
#include "ui/page/UIManager.h"

#include <algorithm>

#include "core/helpers/CRendererOrder.h"
#include "core/log/Log.h"
#include "core/timer/QvTimer.h"
#include "engine/console/Console.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/time/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "stepflow/pool/PoolManager.h"
#include "ui/facade/AppFacade.h"
#include "ui/view/UIRoot2d.h"
#include "ui/view/UITemplates.h"
#include "ui/view/ViewRegistry.h"
#include "ui/widgets/Empty4Raycast.h"
#include "ui/widgets/QvUIStrench.h"

namespace Kel {
namespace {

// LayerPages returns a reference, so the empty answer needs an object that outlives the call.
const std::vector<std::shared_ptr<UIInfo>> kNoPages;

// Common pages stay out of the back stack even when their add mode is Stack.
bool IsStackPage(const UIInfo& info) { return !info.IsCommon && info.info.addMode == UIAddMode::Stack; }

// Effects come from the object pool and go back to it; what the pool holds is never
// destroyed (a copy already given back stays parked); anything else is.
void GiveBack(eng::GameObject* fx, bool atOnce) {
  if (!fx) return;
  PoolManager* pool = PoolManager::Instance();
  if (pool && pool->IsSpawned(fx)) {
    pool->ReleaseObject(fx);
    return;
  }
  if (pool && pool->Owns(fx)) return;
  if (atOnce) eng::Object::DestroyImmediate(fx);
  else eng::Object::Destroy(fx);
}

}  // namespace

void UIManager::InitUIRoot() {
  if (UIRoot2d* root = UIRoot2d::Instance()) {
    root->GenSortingOrderList();
    m_canvas = eng::Ref<eng::Canvas>(root->Canvas());
  } else {
    Log::Error("UIManager: there is no UI root");
  }
  // Each layer starts with an empty list; calling this again forgets the listed pages without
  // closing them.
  for (int i = 0; i < kUILayerCount; ++i) m_stackLayer[i] = {};
  m_maskSprite = eng::Ref<eng::Sprite>(UITemplates::LoadSprite("Common", "alpha"));
}

eng::Canvas* UIManager::Canvas() const { return m_canvas.get(); }

std::vector<std::shared_ptr<UIInfo>>& UIManager::LayerList(UILayer layer) {
  return m_stackLayer[static_cast<int>(layer)];
}

const std::vector<std::shared_ptr<UIInfo>>& UIManager::LayerPages(UILayer layer) const {
  auto it = m_stackLayer.find(static_cast<int>(layer));
  return it == m_stackLayer.end() ? kNoPages : it->second;
}

// Links come first, then the back stack, then either the cache or a fresh build. needOrder matters
// only for a cached page; a page being built takes a new order regardless.
void UIManager::ShowUI(const std::shared_ptr<UIInfo>& uiInfo, ShowCallback callback, std::any data, bool needOrder) {
  if (!uiInfo || uiInfo->empty()) {
    Log::Error("UIManager.ShowUI: the page description is empty");
    return;
  }
  const std::string pageName = uiInfo->PageName();
  // Each link gets a copy of the data and no callback. Links must not lead back to this page, or
  // the calls would not end.
  for (const auto& link : uiInfo->linkUI) ShowUI(link, {}, data, needOrder);
  // A page already in the stack keeps its place. OnWindowClose relies on this when it shows the
  // top page again, which must not add a second entry.
  if (IsStackPage(*uiInfo) && std::find(m_stackUI.begin(), m_stackUI.end(), uiInfo) == m_stackUI.end())
    m_stackUI.push_back(uiInfo);

  auto cachedIt = m_uiCache.find(pageName);
  if (cachedIt != m_uiCache.end() && (!cachedIt->second || !cachedIt->second->uiObj)) {
    // Destroyed from outside: forget it, so it can be built again.
    DropStalePage(cachedIt->second);
    m_uiCache.erase(pageName);
    cachedIt = m_uiCache.end();
  }
  if (cachedIt == m_uiCache.end()) {
    LoadUIAsync(uiInfo, callback, std::move(data));
    return;
  }

  eng::Console::Warning("Load page from cache: " + pageName);
  // A shared copy, so the description survives if a focus handler closes the page and its cache
  // entry goes.
  std::shared_ptr<UIInfo> cached = cachedIt->second;
  eng::GameObject* page = cached->uiObj.get();
  page->SetActive(true);
  // OnWindowClose passes false when it uncovers the page below, which then keeps the order it had.
  if (needOrder) {
    if (UIRoot2d* root = UIRoot2d::Instance()) {
      ViewBinder* binder = cached->gameView.get();
      // The old order goes back first, so re-shown pages do not climb out of their layer.
      if (binder && binder->hasSortingOrder()) root->RemoveSortingOrder(binder->layer(), binder->sortingOrder());
      const int order = root->SetOrder(uiInfo->info.layer, page, false);
      if (binder) binder->SetSortingArg(uiInfo->info.layer, true, order);
    }
  }
  AddMask(cached, needOrder);
  if (ViewBinder* binder = cached->gameView.get()) binder->OnWinFocus();
  // The focus handler may have destroyed the page, so it is checked again before the callback gets
  // it.
  if (callback && cached->uiObj) callback(cached->uiObj.get());
}

// Despite the name, the build is finished when this returns: view creation, Start, layering, focus
// and callback all run inside the call. The sequence matters, since later steps use the page,
// binder and order set by earlier ones.
void UIManager::LoadUIAsync(const std::shared_ptr<UIInfo>& uiInfo, const ShowCallback& callback, std::any data) {
  std::shared_ptr<GameView> view = ViewRegistry::Create(uiInfo->viewClass);
  ViewBinder* binder = view ? view->vb() : nullptr;
  eng::GameObject* page = view ? view->gameObject() : nullptr;
  if (!binder || !page) {
    Log::Error(view ? "UIManager: the page could not be loaded:" : "UIManager: no such view class:",
               uiInfo->viewClass);
    // ShowUI has already put the page on the back stack; left there, it would be tried again when
    // the page above it closes.
    std::erase(m_stackUI, uiInfo);
    return;
  }
  if (!page->activeSelf()) Log::Warn(CompositeFormat("asset {0} obj is not visable", {LogPart(uiInfo->assetName)}));
  if (uiInfo->needAni) binder->RunDefaultAni();

  UIRoot2d* root = UIRoot2d::Instance();
  const int order = root ? root->SetOrder(uiInfo->info.layer, page, false) : 0;
  // The live page and its data are set before Start, so code run by Start can already find them.
  uiInfo->uiObj = eng::Ref<eng::GameObject>(page);
  uiInfo->gameView = eng::Ref<ViewBinder>(binder);
  uiInfo->view = view;
  view->data = std::move(data);
  view->Start();
  if (!uiInfo->uiObj) return;  // the view's start destroyed its own page
  binder->SetSortingArg(uiInfo->info.layer, root != nullptr, order);
  // Cached only after Start has left the page standing, so a page that destroyed itself there gets
  // no entry.
  m_uiCache[uiInfo->PageName()] = uiInfo;

  AddMask(uiInfo, true);
  eng::RectTransform* rt = eng::RectTransform::Of(page);
  // AddToLayer reparents with the world placement kept, which can rewrite the local values. They
  // are saved here and put back afterwards, so the page sits in its layer as it was authored.
  const eng::Vector3 scale = page->transform()->localScale();
  if (rt) {
    const eng::Vector2 anchored = rt->anchoredPosition();
    const eng::Vector2 size = rt->sizeDelta();
    AddToLayer(uiInfo);
    rt->SetAnchoredPosition(anchored);
    rt->SetSizeDelta(size);
  } else {
    const eng::Vector3 local = page->transform()->localPosition();
    AddToLayer(uiInfo);
    page->transform()->SetLocalPosition(local);
  }
  page->transform()->SetLocalScale(scale);

  HookWindowClose(uiInfo);
  // Counted before HandleMainCamera runs, because the camera's state is worked out from that
  // count.
  if (uiInfo->fullScreenWindow) CountFullScreen(*uiInfo, true);
  HandleMainCamera();
  binder->OnWinFocus();
  if (callback && uiInfo->uiObj) callback(uiInfo->uiObj.get());
}

void UIManager::AddToLayer(const std::shared_ptr<UIInfo>& uiInfo) {
  std::vector<std::shared_ptr<UIInfo>>& list = LayerList(uiInfo->info.layer);
  // Only the last page of the layer makes room: with [A, B], adding C in Replace mode tears B down
  // and leaves [A, C].
  if (uiInfo->info.addMode == UIAddMode::Replace && !list.empty()) {
    std::shared_ptr<UIInfo> last = list.back();
    // A page that is already last in its layer must not be torn down in the middle of its own
    // build.
    if (last != uiInfo) RemoveViewFromLayer(last);
  }
  UIRoot2d* root = UIRoot2d::Instance();
  eng::Transform* layer = root ? root->GetLayerByIndex(static_cast<int>(uiInfo->info.layer)) : nullptr;
  if (layer && uiInfo->uiObj) uiInfo->uiObj->transform()->SetParent(layer, true);
  LayerList(uiInfo->info.layer).push_back(uiInfo);
}

// Gives the page its mask, made on the first call and reused while it exists. Without a UI root
// the mask is still made, but gets neither a parent nor an order.
void UIManager::AddMask(const std::shared_ptr<UIInfo>& uiInfo, bool needOrder) {
  if (uiInfo->maskStatus == EnumMaskStatus::kNone) return;
  UIRoot2d* root = UIRoot2d::Instance();
  // A mask hidden together with its page is switched on again; a second one would darken the
  // screen twice.
  if (eng::GameObject* mask = uiInfo->maskObj.get()) {
    mask->SetActive(true);
    if (needOrder && root) root->SetOrder(uiInfo->info.layer, mask, true);
    return;
  }
  const std::string name = GameView::ShortName(uiInfo->viewClass) + "Mask";
  eng::GameObject* mask = eng::GameObject::Create(name);
  mask->SetLayer(eng::LayerMask::NameToLayer("UI"));
  eng::Transform* layer = root ? root->GetLayerByIndex(static_cast<int>(uiInfo->info.layer)) : nullptr;
  if (layer) mask->transform()->SetParent(layer, false);
  uiInfo->maskObj = eng::Ref<eng::GameObject>(mask);
  eng::RectTransform::Ensure(mask);
  if (!mask->GetComponent<QvUIStrench>()) mask->AddComponent<QvUIStrench>();
  // The alpha variant gets no Image, so it takes touches without dimming the page behind it.
  if (uiInfo->maskStatus == EnumMaskStatus::kTouchCloseAlpha) {
    mask->AddComponent<Empty4Raycast>();
  } else {
    eng::Image* image = mask->AddComponent<eng::Image>();
    image->SetSprite(m_maskSprite.get());
    image->SetColor(eng::Color(0, 0, 0, 0.5f));
  }
  const eng::Screen& screen = eng::Engine::Current().platform().screen();
  eng::RectTransform* rt = eng::RectTransform::Of(mask);
  rt->SetAnchorMin({0.5f, 0.5f});
  rt->SetAnchorMax({0.5f, 0.5f});
  rt->SetPivot({0.5f, 0.5f});
  // Both anchors sit at the centre, so the size delta is the full size: on a 1920 by 1080 screen
  // the mask measures 1920 by 1080 in local units.
  rt->SetSizeDelta({static_cast<float>(screen.width()), static_cast<float>(screen.height())});
  mask->transform()->SetLocalPosition(eng::Vector3::zero());
  if (uiInfo->maskStatus == EnumMaskStatus::kTouchClose || uiInfo->maskStatus == EnumMaskStatus::kTouchCloseAlpha) {
    eng::Button* button = mask->AddComponent<eng::Button>();
    // Held weakly, so the button's listener does not keep the description alive.
    std::weak_ptr<UIInfo> weak = uiInfo;
    button->onClick().AddListener([weak] {
      if (auto info = weak.lock()) UIManager::Instance().OnWindowClose(info);
    });
  }
  if (root) root->SetOrder(uiInfo->info.layer, mask, true);
}

// Looks for the close button directly under the page first, then under "pl_mes"; a page without
// one is left as it is. This runs once per build and not on a re-show, where it would add the
// listener a second time.
void UIManager::HookWindowClose(const std::shared_ptr<UIInfo>& uiInfo) {
  eng::GameObject* page = uiInfo->uiObj.get();
  if (!page) return;
  eng::Transform* t = page->transform()->Find("btn_close");
  if (!t) t = page->transform()->Find("pl_mes/btn_close");
  if (!t) return;
  eng::Button* button = t->gameObject()->GetComponent<eng::Button>();
  if (!button) return;
  Log::Info("find close button");
  std::weak_ptr<UIInfo> weak = uiInfo;
  button->onClick().AddListener([weak] {
    if (auto info = weak.lock()) UIManager::Instance().OnWindowClose(info);
  });
}

// Closes a page as its close mode says and then uncovers the one below. A page without a live
// object is ignored, so closing it again after it was destroyed does nothing.
void UIManager::OnWindowClose(const std::shared_ptr<UIInfo>& uiInfo) {
  if (!uiInfo || !uiInfo->uiObj) return;
  const std::shared_ptr<UIInfo> keep = uiInfo;  // a handler may drop the caller's reference
  RemoveLinks(*uiInfo);
  // For PopAll and PopWin, RemoveViewFromLayer tells the binder again if the page is still there,
  // so the close hooks can run twice.
  if (ViewBinder* binder = uiInfo->gameView.get()) binder->OnWinClose();
  switch (uiInfo->info.closeMode) {
    case UICloseMode::PopAll:
    case UICloseMode::PopWin:
      RemoveViewFromLayer(uiInfo);
      break;
    // The page keeps its cache and layer entries, so the next ShowUI reactivates it instead of
    // building it.
    case UICloseMode::Hide:
      if (uiInfo->uiObj) uiInfo->uiObj->SetActive(false);
      if (uiInfo->maskObj) uiInfo->maskObj->SetActive(false);
      break;
    case UICloseMode::Move:
    case UICloseMode::Recycle:
      break;
  }
  // With the stack [A, B], closing B leaves [A] and shows A again. Closing A instead leaves [B],
  // and B gets its focus call again.
  if (IsStackPage(*uiInfo)) {
    auto it = std::find(m_stackUI.begin(), m_stackUI.end(), uiInfo);
    if (it != m_stackUI.end()) m_stackUI.erase(it);
    if (!m_stackUI.empty()) ShowUI(m_stackUI.back(), {}, {}, false);
  }
}

// Hides the page whatever its close mode. Unlike OnWindowClose it does not call the binder's
// OnWinClose and leaves the page's own stack entry alone.
void UIManager::HideUI(const std::shared_ptr<UIInfo>& uiInfo) {
  if (!uiInfo || !uiInfo->uiObj) return;
  RemoveLinks(*uiInfo);
  uiInfo->uiObj->SetActive(false);
  if (uiInfo->maskObj) uiInfo->maskObj->SetActive(false);
}

void UIManager::RemoveLinks(const UIInfo& uiInfo) {
  for (const auto& link : uiInfo.linkUI) {
    // Linked pages are torn down even when their own close mode is Hide.
    RemoveViewFromLayer(link);
    // Gone with its page: the stack must not bring it back when the page above closes.
    std::erase(m_stackUI, link);
  }
}

// Tears a page down in a fixed order: effects, close hook, cache and layer entries, mediator,
// mask, page object. The hook needs the live page, so it runs before anything is destroyed.
void UIManager::RemoveViewFromLayer(const std::shared_ptr<UIInfo>& uiInfo) {
  if (!uiInfo) return;
  // The argument may refer to a list entry erased below, so this copy keeps the description alive
  // to the end.
  const std::shared_ptr<UIInfo> keep = uiInfo;
  if (eng::GameObject* page = uiInfo->uiObj.get()) {
    auto fx = fxsDic.find(page->GetInstanceID());
    if (fx != fxsDic.end()) {
      // The effects leave the map before they end, while the page still exists: an effect parented
      // under the page would otherwise be destroyed with it instead of returning to the pool.
      std::vector<PageEffect> effects = std::move(fx->second);
      fxsDic.erase(fx);
      for (PageEffect& effect : effects) EndEffect(effect, uiInfo->info.layer, true);
    }
    if (ViewBinder* binder = uiInfo->gameView.get()) binder->OnWinClose();
  }
  auto cached = m_uiCache.find(uiInfo->PageName());
  if (cached != m_uiCache.end()) m_uiCache.erase(cached);
  std::vector<std::shared_ptr<UIInfo>>& list = LayerList(uiInfo->info.layer);
  if (!list.empty()) {
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
      if (i >= static_cast<int>(list.size())) continue;
      if (list[i]->assetName == uiInfo->assetName) {
        auto own = std::find(list.begin(), list.end(), uiInfo);
        if (own != list.end()) list.erase(own);
      }
    }
  } else {
    Log::Info(uiInfo->PageName() + "移除界面错误" + UILayerName(uiInfo->info.layer) + "  " + std::to_string(list.size()));
  }
  if (AppFacade* facade = AppFacade::Instance()) facade->RemoveView(uiInfo->gameView.raw());
  uiInfo->gameView = nullptr;
  uiInfo->view.reset();
  if (eng::GameObject* mask = uiInfo->maskObj.get()) eng::Object::DestroyImmediate(mask);
  uiInfo->maskObj = nullptr;
  if (eng::GameObject* page = uiInfo->uiObj.get()) eng::Object::DestroyImmediate(page);
  uiInfo->uiObj = nullptr;
  // Also for a page destroyed from outside: it was counted when it was made.
  CountFullScreen(*uiInfo, false);
  HandleMainCamera();
}

// Clears what is left of a page whose object was destroyed elsewhere. The close hook is not
// called, and the cache entry stays for the caller to erase, as ShowUI and CloseAll do.
void UIManager::DropStalePage(const std::shared_ptr<UIInfo>& uiInfo) {
  if (!uiInfo) return;
  std::vector<std::shared_ptr<UIInfo>>& list = LayerList(uiInfo->info.layer);
  std::erase(list, uiInfo);
  if (AppFacade* facade = AppFacade::Instance()) facade->RemoveView(uiInfo->gameView.raw());
  if (eng::GameObject* mask = uiInfo->maskObj.get()) eng::Object::DestroyImmediate(mask);
  CountFullScreen(*uiInfo, false);
  uiInfo->gameView = nullptr;
  uiInfo->maskObj = nullptr;
  uiInfo->uiObj = nullptr;
  uiInfo->view.reset();
  HandleMainCamera();
}

void UIManager::CloseAll() {
  // Emptied first, so that closing a page does not bring back the one below it.
  m_stackUI.clear();
  for (int layer = 0; layer < kUILayerCount; ++layer) {
    // Closing a page erases it from the layer list, so the loop walks a copy.
    const std::vector<std::shared_ptr<UIInfo>> pages = m_stackLayer[layer];
    for (const auto& page : pages) OnWindowClose(page);
  }
  // Pages that only hid are destroyed too: a closed UI leaves no mediator subscribed.
  // Pages whose close leaves them on screen (Move, Recycle) stay cached, so that they
  // are found again instead of being built twice.
  const auto cache = m_uiCache;
  for (const auto& [name, info] : cache) {
    if (!info) continue;
    if (!info->uiObj) DropStalePage(info);
    else if (!info->uiObj->activeSelf()) RemoveViewFromLayer(info);
  }
  // DropStalePage leaves cache entries behind; those without a page object go here, after the
  // walk.
  std::erase_if(m_uiCache, [](const auto& entry) { return !entry.second || !entry.second->uiObj; });
}

// Matches by view class, so a different description of the same page also finds the live one, even
// while it is hidden.
std::shared_ptr<UIInfo> UIManager::GetUI(const std::shared_ptr<UIInfo>& ui) const {
  if (!ui) return nullptr;
  for (const auto& [name, info] : m_uiCache)
    if (info && info->viewClass == ui->viewClass) return info;
  return nullptr;
}

std::shared_ptr<UIInfo> UIManager::GetLastView(int layerIndex) const {
  // Uses find, so an index without a list answers null and creates nothing.
  auto it = m_stackLayer.find(layerIndex);
  if (it == m_stackLayer.end() || it->second.empty()) return nullptr;
  return it->second.back();
}

eng::GameObject* UIManager::LoadUIObj(UILayer layer, const std::string& bundleName, const std::string& assetName,
                                      bool isUI) {
  eng::Ref<eng::GameObject> prefab = UITemplates::LoadTemplate(bundleName, assetName);
  PoolManager* pool = prefab ? PoolManager::Instance() : nullptr;
  eng::GameObject* obj = pool ? pool->SpawnObject(prefab.get()) : nullptr;
  if (!obj) return nullptr;
  // A pooled object may come back with the scale of its last use.
  obj->transform()->SetLocalScale(eng::Vector3::one());
  // A reused object may already carry the component; adding another would leave two order values
  // on it.
  CRendererOrder* order = obj->GetComponent<CRendererOrder>();
  if (!order) order = obj->AddComponent<CRendererOrder>();
  order->isUI = isUI;
  // This order is taken from the layer and has to be given back with RemoveSortingOrder, which
  // EndEffect does. Without a UI root it is 0.
  order->order = UIRoot2d::Instance() ? UIRoot2d::Instance()->GenerateSortingOrder(layer, false) : 0;
  return obj;
}

void UIManager::AddEffect(const std::shared_ptr<UIInfo>& uiInfo, const std::string& bundleName,
                          const std::string& assetName, eng::Transform* parent, float lifeTime) {
  AddEffect(uiInfo, bundleName, assetName, parent, lifeTime, eng::Vector3::zero());
}

void UIManager::AddEffect(const std::shared_ptr<UIInfo>& uiInfo, const std::string& bundleName,
                          const std::string& assetName, eng::Transform* parent, float lifeTime,
                          const eng::Vector3& offset) {
  if (!uiInfo) return;
  eng::GameObject* fx = LoadUIObj(uiInfo->info.layer, bundleName, assetName, false);
  if (!fx) return;
  eng::GameObject* page = uiInfo->uiObj.get();
  if (!page) return;
  // Switched off while it is moved, so a reused effect does not appear at its old place.
  fx->SetActive(false);
  fx->transform()->SetParent(parent, false);
  fx->transform()->SetLocalPosition(offset);
  fx->transform()->SetLocalScale(eng::Vector3::one());
  fx->SetActive(true);
  eng::Transform* fxTransform = fx->transform();
  // Plays the particle systems on the direct children; one on the effect's own object or deeper
  // down is not started here.
  for (int i = 0; i < fxTransform->childCount(); ++i)
    for (eng::ParticleSystem* ps : fxTransform->GetChild(i)->gameObject()->GetComponents<eng::ParticleSystem>())
      ps->Play();
  const UILayer layer = uiInfo->info.layer;
  const int pageId = page->GetInstanceID();
  PageEffect effect;
  effect.order = eng::Ref<CRendererOrder>(fx->GetComponent<CRendererOrder>());
  effect.spawn = ++m_effectSpawns;
  // The pool hands the same object to later effects: the timer acts only on its own spawn.
  const uint64_t spawn = effect.spawn;
  // The timer finds its entry by page id and spawn number instead of holding a pointer. If spawn 5
  // has ended and its object now serves spawn 6, the timer of 5 finds no match and leaves 6
  // running. It captures this, so the manager must outlive it.
  QvTimer::In(lifeTime, QvTimer::Callback("AddEffect", [this, layer, pageId, spawn] {
    auto it = fxsDic.find(pageId);
    if (it == fxsDic.end()) return;
    auto own = std::find_if(it->second.begin(), it->second.end(),
                            [spawn](const PageEffect& e) { return e.spawn == spawn; });
    if (own == it->second.end()) return;
    // Moved out before the erase, which would destroy the entry that EndEffect still needs.
    PageEffect expired = std::move(*own);
    it->second.erase(own);
    expired.timer = {};  // this very timer is running out; nothing to cancel
    EndEffect(expired, layer, false);
  }), &effect.timer);
  fxsDic[pageId].push_back(std::move(effect));
}

// Ends one effect: stops its timer, returns its order to the layer and hands the object back. The
// layer must be the one the order was taken from. If the object is gone or the effect has already
// ended, only the timer is cancelled.
void UIManager::EndEffect(PageEffect& effect, UILayer layer, bool atOnce) {
  effect.timer.Cancel();
  CRendererOrder* order = effect.order.get();
  effect.order = nullptr;
  if (!order) return;
  if (UIRoot2d* root = UIRoot2d::Instance()) root->RemoveSortingOrder(layer, order->order);
  GiveBack(order->gameObject(), atOnce);
}

// Ends an effect before its time. An effect listed for the page goes through EndEffect, which also
// cancels its timer; other objects are handled further down.
void UIManager::RemoveEffectManual(const std::shared_ptr<UIInfo>& uiInfo, eng::GameObject* fx) {
  if (!fx) {
    Log::QZ("====returneffectmanularemove");
    return;
  }
  if (uiInfo && uiInfo->uiObj) {
    auto it = fxsDic.find(uiInfo->uiObj->GetInstanceID());
    if (it != fxsDic.end()) {
      auto own = std::find_if(it->second.begin(), it->second.end(),
                              [fx](const PageEffect& e) { return e.order && e.order->gameObject() == fx; });
      if (own != it->second.end()) {
        PageEffect removed = std::move(*own);
        it->second.erase(own);
        EndEffect(removed, uiInfo->info.layer, false);
        return;
      }
    }
  }
  // Not an effect of that page (any more): what the pool holds stays parked; anything else
  // gives its order back and goes.
  PoolManager* pool = PoolManager::Instance();
  if (pool && pool->Owns(fx) && !pool->IsSpawned(fx)) return;
  if (uiInfo)
    if (CRendererOrder* o = fx->GetComponent<CRendererOrder>())
      if (UIRoot2d* root = UIRoot2d::Instance()) root->RemoveSortingOrder(uiInfo->info.layer, o->order);
  GiveBack(fx, false);
}

void UIManager::CountFullScreen(UIInfo& uiInfo, bool counted) {
  // The flag on the page makes repeated calls harmless: with a count of 1, removing the page gives
  // 0, and a second removal returns here instead of reaching -1.
  if (uiInfo.countedFullScreen == counted) return;
  uiInfo.countedFullScreen = counted;
  m_fullScreenCnt += counted ? 1 : -1;
}

eng::GameObject* UIManager::CreateRootLayer(eng::Transform* root, int) {
  eng::GameObject* layer = eng::GameObject::Create("Layer");
  layer->SetLayer(eng::LayerMask::NameToLayer("UI"));
  layer->transform()->SetParent(root, false);
  eng::RectTransform* rt = eng::RectTransform::Ensure(layer);
  // Anchors at opposite corners with a zero size delta make the layer fill its parent and follow
  // its size.
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  rt->SetSizeDelta({0, 0});
  rt->SetAnchoredPosition({0, 0});
  return layer;
}

// The main camera runs only while no full-screen page is counted: with two of them it is off,
// closing one leaves 1 and it stays off, closing the other gives 0 and switches it on.
void UIManager::HandleMainCamera() {
  // A disabled camera is no longer the main camera: remember the one switched off.
  eng::Camera* camera = eng::Camera::main();
  if (!camera) camera = m_mainCamera.get();
  if (!camera) return;
  if (m_fullScreenCnt < 0) m_fullScreenCnt = 0;
  camera->SetEnabled(m_fullScreenCnt <= 0);
  m_mainCamera = eng::Ref<eng::Camera>(camera);
}

}  // namespace Kel
