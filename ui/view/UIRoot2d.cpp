/*
 * Builds or adopts the UI root with its four layers and hands out sorting orders within them.
 * InitUIRoot collects the layer transforms by name, so the children must exist before it runs.
 * GenSortingOrderList seeds one list per layer; SetOrder then draws orders from the list, and
 * RemoveSortingOrder gives them back. Reload is separate and refreshes the content sources in a
 * fixed order.
 */
#include "ui/view/UIRoot2d.h"

#include <algorithm>

#include "content/bundles/AssetBundleManager.h"
#include "content/data/DataJson.h"
#include "content/data/DataSqlite.h"
#include "core/helpers/CRendererOrder.h"
#include "core/helpers/SizeHelper.h"
#include "core/log/Log.h"
#include "core/paths/PathHelper.h"
#include "core/sound/SoundMgr.h"
#include "engine/console/Console.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace Kel {
namespace {

constexpr UILayer kLayers[kUILayerCount] = {UILayer::LowLayer, UILayer::MidLayer, UILayer::HighLayer,
                                            UILayer::HighestLayer};

// Layers start 1000 apart: a layer of value 2 starts at 2 * 1000 - 1000 = 1000.
int BaseOrder(UILayer layer) { return UIRoot2d::M_LAYER_GAP * static_cast<int>(layer) - UIRoot2d::M_LAYER_GAP; }

}  // namespace

ENG_REGISTER(UIRoot2d) {}

UIRoot2d* UIRoot2d::CreateDefault() {
  if (UIRoot2d* existing = Instance()) return existing;
  eng::GameObject* root = eng::GameObject::Create("UIRoot2d");
  const int uiLayer = eng::LayerMask::NameToLayer("UI");
  root->SetLayer(uiLayer);
  root->AddComponent<eng::Canvas>();
  root->AddComponent<eng::CanvasScaler>();
  root->AddComponent<eng::GraphicRaycaster>();
  for (UILayer layer : kLayers) {
    // The name must match what InitUIRoot looks up, and both take it from UILayerName.
    eng::GameObject* child = eng::GameObject::Create(UILayerName(layer));
    child->SetLayer(uiLayer);
    child->transform()->SetParent(root->transform(), false);
    eng::RectTransform* rt = eng::RectTransform::Ensure(child);
    // Anchors at opposite corners with no extra size make the layer follow the size of the root.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
  }
  if (!eng::EventSystem::current()) {
    eng::GameObject* es = eng::GameObject::Create("EventSystem");
    es->AddComponent<eng::EventSystem>();
    eng::SceneManager::Get().MoveToPersistent(es);
  }
  // Added last, when the canvas and the layers are already in place.
  return root->AddComponent<UIRoot2d>();
}

void UIRoot2d::Init() {
  // Looks the root up on every call instead of capturing it, so the reference size is answered
  // when there is no root or it has no RectTransform.
  SizeHelper::SetRootSize([] {
    UIRoot2d* root = Instance();
    eng::RectTransform* rt = root ? eng::RectTransform::Of(root->gameObject()) : nullptr;
    return rt ? rt->rect().size() : eng::Vector2(SizeHelper::kReferenceWidth, SizeHelper::kReferenceHeight);
  });
}

void UIRoot2d::InitUIRoot() {
  Log::Info("InitUIRoot");
  m_trans = eng::Ref<eng::Transform>(transform());
  m_canvas = eng::Ref<eng::Canvas>(GetComponent<eng::Canvas>());
  for (UILayer layer : kLayers) {
    const std::string name = UILayerName(layer);
    // The key is the layer's enum value, not its position in kLayers. A missing layer gets no
    // entry, and GetLayerByIndex then answers null for it.
    if (eng::Transform* t = FindLayer(name)) m_layers[static_cast<int>(layer)] = eng::Ref<eng::Transform>(t);
    else eng::Console::Error("error layer " + name);
  }
}

eng::Transform* UIRoot2d::FindLayer(const std::string& name) const {
  eng::Transform* t = transform()->Find(name);
  if (!t) Log::Error("Can not find layer transform " + name);
  return t;
}

eng::Transform* UIRoot2d::GetLayerByIndex(int index) const {
  auto it = m_layers.find(index);
  if (it == m_layers.end() || !it->second) {
    Log::Error("Error layer index " + std::to_string(index));
    return nullptr;
  }
  return it->second.get();
}

void UIRoot2d::GenSortingOrderList() {
  // Later calls do nothing; seeding again would forget the orders in use.
  if (m_hasInit) return;
  m_hasInit = true;
  for (UILayer layer : kLayers) m_sortingOrderDic[layer] = {BaseOrder(layer)};
}

std::vector<int>& UIRoot2d::GetSortingOrderList(UILayer layer) {
  auto it = m_sortingOrderDic.find(layer);
  if (it != m_sortingOrderDic.end()) return it->second;
  Log::ErrorFormat("Could not find ui layer {0}", UILayerName(layer));
  // Kept, so the orders handed out from it are remembered and given back.
  return m_sortingOrderDic[layer] = {BaseOrder(layer)};
}

// A page takes the last order plus 50 and is recorded; a mask takes the last order minus 1 and is
// not. From {0}, a page gets 50, a mask asked for next gets 49, just below that page, and the next
// page gets 100. Ask for the mask after its page.
int UIRoot2d::GenerateSortingOrder(UILayer layer, bool isMask) {
  std::vector<int>& list = GetSortingOrderList(layer);
  // Removal by value can take out the base order too, and back() needs at least one element.
  if (list.empty()) list.push_back(BaseOrder(layer));
  const int last = list.back();
  if (isMask) return last - 1;
  list.push_back(last + M_GAP);
  return last + M_GAP;
}

void UIRoot2d::RemoveSortingOrder(UILayer layer, int order) {
  auto it = m_sortingOrderDic.find(layer);
  if (it == m_sortingOrderDic.end()) return;
  // An order that is not listed, such as a mask's, is ignored. Removing 50 from {0, 50, 100}
  // leaves the next page at 150, while removing 100 lets 100 be given out again.
  auto found = std::find(it->second.begin(), it->second.end(), order);
  if (found != it->second.end()) it->second.erase(found);
}

int UIRoot2d::SetOrder(UILayer layer, eng::GameObject* obj, bool isMask) {
  const int order = GenerateSortingOrder(layer, isMask);
  m_curSortingOrder = order;
  // Without an object the order is still reserved, so a page order must be given back by the
  // caller.
  if (!obj) return order;
  CRendererOrder* renderOrder = obj->GetComponent<CRendererOrder>();
  if (!renderOrder) renderOrder = obj->AddComponent<CRendererOrder>();
  // Set before Init, on a new and on a reused component alike, so that Init finds the new order.
  renderOrder->order = order;
  renderOrder->Init();
  return order;
}

eng::Canvas* UIRoot2d::Canvas() const { return m_canvas.get(); }

void UIRoot2d::Reload(std::function<void()> completeCb) {
  PathHelper::PurgeCachedEntries();
  PathHelper::PrintPath();
  // The callback is moved into the closure so that it lives as long as the pending work.
  AssetBundleManager::ResetManifestAsset([completeCb = std::move(completeCb)] {
    // The old database is closed before its path is resolved again and opened; completeCb comes
    // last, after the data and sound steps.
    DataSqlite::Close();
    DataSqlite::Init(PathHelper::FullPathForFileName("Settings/config.db").FullPath());
    DataJson::Init();
    if (SoundMgr* sound = SoundMgr::Instance()) sound->Reset();
    if (completeCb) completeCb();
  });
}

}  // namespace Kel
