#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/InterfaceCast.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

bool Usable(const Component* c) {
  if (!c->alive()) return false;
  if (c->GetType().IsA(Behaviour::StaticType())) return static_cast<const Behaviour*>(c)->isActiveAndEnabled();
  return true;
}

template <class T>
std::vector<T*> Enabled(const GameObject* go) {
  std::vector<T*> out;
  for (const auto& c : go->components())
    if (auto* t = InterfaceCast<T>(c.get()); t && Usable(c.get())) out.push_back(t);
  return out;
}

template <class T>
bool Has(const GameObject* go) {
  for (const auto& c : go->components())
    if (InterfaceCast<T>(c.get()) && Usable(c.get())) return true;
  return false;
}

template <class Fn>
void PerformLayoutCalculation(RectTransform* rect, Fn action) {
  if (!rect) return;
  GameObject* go = rect->gameObject();
  auto elements = Enabled<ILayoutElement>(go);
  // Without elements or a group there is nothing below that this layout reads.
  if (elements.empty() && !Has<ILayoutGroup>(go)) return;
  Transform* t = rect->transform();
  for (int i = 0; i < t->childCount(); ++i) PerformLayoutCalculation(RectTransform::Of(t->GetChild(i)), action);
  for (ILayoutElement* e : Enabled<ILayoutElement>(go)) action(*e);
}

template <class Fn>
void PerformLayoutControl(RectTransform* rect, Fn action) {
  if (!rect) return;
  GameObject* go = rect->gameObject();
  auto controllers = Enabled<ILayoutController>(go);
  if (controllers.empty()) return;
  for (ILayoutController* c : controllers)
    if (dynamic_cast<ILayoutSelfController*>(c)) action(*c);
  for (ILayoutController* c : controllers)
    if (!dynamic_cast<ILayoutSelfController*>(c)) action(*c);
  Transform* t = rect->transform();
  for (int i = 0; i < t->childCount(); ++i) PerformLayoutControl(RectTransform::Of(t->GetChild(i)), action);
}

void Rebuild(RectTransform* root) {
  Ref<RectTransform> alive(root);
  PerformLayoutCalculation(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
  if (!alive) return;
  PerformLayoutControl(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
  if (!alive) return;
  PerformLayoutCalculation(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
  if (!alive) return;
  PerformLayoutControl(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

void RebuildUnder(RectTransform* rect, bool parentIsGroup) {
  GameObject* go = rect->gameObject();
  if (!go->activeInHierarchy()) return;
  const bool isGroup = Has<ILayoutGroup>(go);
  if (!parentIsGroup && Has<ILayoutController>(go)) Rebuild(rect);
  Transform* t = rect->transform();
  for (int i = 0; i < t->childCount(); ++i)
    if (RectTransform* child = RectTransform::Of(t->GetChild(i))) RebuildUnder(child, isGroup);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
  if (layoutRoot) Rebuild(layoutRoot);
}

void LayoutRebuilder::RebuildLayoutsUnder(RectTransform* root) {
  if (root) RebuildUnder(root, false);
}

}  // namespace eng
