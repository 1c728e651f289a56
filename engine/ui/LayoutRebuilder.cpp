/*
 * Runs four passes over a UI subtree: horizontal calculation, horizontal control, then the same
 * two for the vertical axis. Calculation visits children before their parent, control the parent
 * before its children, and both end a branch at an object that has nothing for them to call.
 * RebuildUnder searches the active part of a subtree for the objects where such a run has to
 * start.
 */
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

// A component that is no Behaviour has no enabled state to ask for, so being alive is enough.
bool Usable(const Component* c) {
  if (!c->alive()) return false;
  if (c->GetType().IsA(Behaviour::StaticType())) return static_cast<const Behaviour*>(c)->isActiveAndEnabled();
  return true;
}

// The enabled components of one object that implement T, gathered before any is called
// (a call may add or remove components). Objects have a handful: those stay on the stack,
// so a layout pass run every frame does not allocate.
template <class T>
class Enabled {
 public:
  explicit Enabled(const GameObject* go) {
    for (const auto& c : go->components())
      if (auto* t = InterfaceCast<T>(c.get()); t && Usable(c.get())) {
        // The ninth match (index 8) becomes more_[0], the same mapping ForEach reads back.
        if (count_ < kLocal) local_[count_] = t;
        else more_.push_back(t);
        ++count_;
      }
  }
  bool empty() const { return count_ == 0; }
  template <class Fn>
  void ForEach(Fn fn) const {
    for (size_t i = 0; i < count_; ++i) fn(i < kLocal ? local_[i] : more_[i - kLocal]);
  }

 private:
  static constexpr size_t kLocal = 8;
  T* local_[kLocal] = {};
  std::vector<T*> more_;
  size_t count_ = 0;
};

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
  // Without elements or a group there is nothing below that this layout reads.
  if (Enabled<ILayoutElement>(go).empty() && !Has<ILayoutGroup>(go)) return;
  Transform* t = rect->transform();
  for (int i = 0; i < t->childCount(); ++i) PerformLayoutCalculation(RectTransform::Of(t->GetChild(i)), action);
  // Gathered afresh once the children have run, as their calls may have changed this object's
  // components; its sizes can then draw on theirs.
  Enabled<ILayoutElement>(go).ForEach([&](ILayoutElement* e) { action(*e); });
}

template <class Fn>
void PerformLayoutControl(RectTransform* rect, Fn action) {
  if (!rect) return;
  GameObject* go = rect->gameObject();
  const Enabled<ILayoutController> controllers(go);
  // Ends the branch here; RebuildUnder does not stop at such an object and finds controllers
  // further down as roots of their own.
  if (controllers.empty()) return;
  // Self controllers settle this object's own rectangle before a group divides it among the
  // children.
  controllers.ForEach([&](ILayoutController* c) {
    if (dynamic_cast<ILayoutSelfController*>(c)) action(*c);
  });
  controllers.ForEach([&](ILayoutController* c) {
    if (!dynamic_cast<ILayoutSelfController*>(c)) action(*c);
  });
  Transform* t = rect->transform();
  for (int i = 0; i < t->childCount(); ++i) PerformLayoutControl(RectTransform::Of(t->GetChild(i)), action);
}

void Rebuild(RectTransform* root) {
  // Layout calls may destroy the root, so it is tested again before each later pass.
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
  // A nested group is laid out by its parent's run: with group A holding group B, Rebuild starts
  // at A and B is passed over here, which avoids laying B out twice.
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
