/*
 * Extends the binder with page data: it gets or adds itself on a page object, plays the opening
 * scale, lists attached views and, when destroyed, returns the page's sorting order to UIRoot2d.
 */
#include "ui/view/ViewBinder.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "pkg/tween/Sequence.h"
#include "pkg/tween/TransformTweens.h"
#include "pkg/tween/Tweens.h"
#include "ui/view/GameView.h"
#include "ui/view/UIRoot2d.h"
#include "ui/view/UITemplates.h"

namespace Kel {

ENG_REGISTER(ViewBinder) {}

// Only records the values. The layer must be the one that gave out the order, because OnDestroy
// removes it from that layer's list.
void ViewBinder::SetSortingArg(UILayer layer, bool hasSortingOrder, int sortingOrder) {
  m_layer = layer;
  m_hasSortingOrder = hasSortingOrder;
  m_sortingOrder = sortingOrder;
}

ViewBinder* ViewBinder::Create(const std::string& abName, const std::string& realName) {
  eng::GameObject* instance = UITemplates::Instantiate(abName, realName);
  return instance ? Create(instance) : nullptr;
}

ViewBinder* ViewBinder::Create(eng::GameObject* obj) {
  if (!obj) return nullptr;
  ViewBinder* binder = obj->GetComponent<ViewBinder>();
  if (!binder) binder = obj->AddComponent<ViewBinder>();
  // A binder already on the object may be disabled, so it is switched on as well.
  if (binder) binder->SetEnabled(true);
  return binder;
}

void ViewBinder::RunDefaultAni() {
  namespace tw = pkg::tween;
  eng::Transform* t = transform();
  t->SetLocalScale(eng::Vector3::zero());
  // The sequence holds a reference that is checked at the end, so a binder destroyed during the
  // animation gets no callback. The steps last 0.3 + 0.07 + 0.03 = 0.4 in all.
  eng::Ref<ViewBinder> self(this);
  tw::Tweens::NewSequence()
      ->Append(tw::DOScale(t, 1.01f, 0.3f))
      ->Append(tw::DOScale(t, 0.995f, 0.07f))
      ->Append(tw::DOScale(t, 1.0f, 0.03f))
      ->AppendCallback([self] {
        if (ViewBinder* binder = self.get()) Run(binder->openAniEndCallback);
      });
}

std::shared_ptr<GameView> ViewBinder::AddHotFixViewComponent(std::shared_ptr<GameView> view) {
  // Unlike AddHotFixComponent, this calls nothing on what it attaches.
  if (view) m_hotfixViewComps.push_back(view);
  return view;
}

void ViewBinder::RemoveHotFixViewComponent(const std::shared_ptr<GameView>& view) {
  auto it = std::find(m_hotfixViewComps.begin(), m_hotfixViewComps.end(), view);
  if (it != m_hotfixViewComps.end()) m_hotfixViewComps.erase(it);
}

std::shared_ptr<GameView> ViewBinder::GetHotFixViewComponent(const std::string& typeName) const {
  const std::string wanted = GameView::ShortName(typeName);
  for (const auto& view : m_hotfixViewComps)
    if (view && GameView::ShortName(view->FullTypeName()) == wanted) return view;
  return nullptr;
}

void ViewBinder::OnDestroy() {
  BehaviourBinder::OnDestroy();
  if (m_hasSortingOrder) {
    if (UIRoot2d* root = UIRoot2d::Instance()) {
      root->RemoveSortingOrder(m_layer, m_sortingOrder);
      // Covers the mask order just below the page: for 150 this is 149. It does nothing when that
      // order is not listed.
      root->RemoveSortingOrder(m_layer, m_sortingOrder - 1);
    }
  }
  // Views may be held elsewhere and outlive the page, so their link to its object is cut.
  for (const auto& view : m_hotfixViewComps)
    if (view && view->gameObject()) view->SetGameObject(nullptr);
  m_hotfixViewComps.clear();
}

}  // namespace Kel
