/*
 * Flattens the canvas hierarchies into one back-to-front list of graphics and answers which of
 * them lie under a screen point. Build walks down from each root canvas, refreshing rectangles on
 * the way and dropping entries into a group per sorting canvas; the groups are then ordered and
 * joined into entries_. Raycast reads that list from the end, so it relies on the order Build made
 * and on the graphics still being alive.
 */
#include "engine/ui/UIDrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace eng {
namespace {

using Group = UIDrawList::Group;

// The groups of one build: slots of `all` are reused, their entry lists cleared.
struct Groups {
  std::vector<Group>& all;
  size_t count = 0;
  // Answers an index, not a reference, because a later Add may grow the vector and move its slots.
  // Slots from `count` on are leftovers of an earlier build.
  int Add(Canvas* canvas, int sortingOrder) {
    if (count == all.size()) all.emplace_back();
    Group& g = all[count];
    g.canvas = canvas;
    g.sortingOrder = sortingOrder;
    g.entries.clear();
    return int(count++);
  }
  Group& operator[](int i) { return all[size_t(i)]; }
};

// What an object inherits from its ancestors. Walk takes it by value, so a change made at one
// object reaches its descendants but not its siblings.
struct State {
  Camera* camera = nullptr;
  Canvas* canvas = nullptr;
  GraphicRaycaster* raycaster = nullptr;
  int group = 0;
  Matrix4x4 parentToWorld;
  float alpha = 1;
  bool blocksRaycasts = true;
  bool clipped = false;
  Rect clip;
};

GraphicRaycaster* RaycasterOf(const Canvas* canvas) {
  for (const auto& c : canvas->gameObject()->components())
    if (c->alive() && c->GetType().IsA(GraphicRaycaster::StaticType())) {
      auto* r = static_cast<GraphicRaycaster*>(c.get());
      if (r->enabled()) return r;
    }
  return nullptr;
}

// Screen-aligned bounds of a local rectangle, through the camera when there is one.
Rect Bounds(const Matrix4x4& m, const Rect& r, const Camera* camera = nullptr) {
  // All four corners are needed, as rotation can make any of them the extreme one: a 10 by 2
  // rectangle at the origin turned 90 degrees spans x -2 to 0 and y 0 to 10.
  Vector3 c[4] = {m.MultiplyPoint3x4({r.xMin(), r.yMin(), 0}), m.MultiplyPoint3x4({r.xMin(), r.yMax(), 0}),
                  m.MultiplyPoint3x4({r.xMax(), r.yMax(), 0}), m.MultiplyPoint3x4({r.xMax(), r.yMin(), 0})};
  if (camera)
    for (auto& p : c) p = camera->WorldToScreenPoint(p);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const auto& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rectangles that do not overlap give an empty one instead of a negative size: x ranges 0 to 10
  // and 20 to 30 yield 20 to 20.
  return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

void Walk(Transform* t, State state, bool isRoot, const Rect& parentRect, Groups& groups) {
  GameObject* go = t->gameObject();
  // Returning here leaves out the whole subtree, not just this object.
  if (!go->activeSelf()) return;

  // One pass over the components finds what this object contributes.
  Canvas* canvas = nullptr;
  Mask* mask = nullptr;
  bool rectMask = false;
  const auto& components = go->components();
  static const TypeInfo& canvasType = Canvas::StaticType();
  static const TypeInfo& groupType = CanvasGroup::StaticType();
  static const TypeInfo& maskType = Mask::StaticType();
  static const TypeInfo& rectMaskType = RectMask2D::StaticType();
  static const TypeInfo& graphicType = Graphic::StaticType();
  bool hasGraphic = false;
  for (const auto& c : components) {
    if (!c->alive()) continue;
    Component* raw = c.get();
    const TypeInfo& type = raw->GetType();
    if (type.IsA(graphicType)) {
      hasGraphic = true;
    } else if (type.IsA(canvasType)) {
      auto* cv = static_cast<Canvas*>(raw);
      if (cv->enabled() && !canvas) canvas = cv;
    } else if (type.IsA(groupType)) {
      auto* g = static_cast<CanvasGroup*>(raw);
      if (!g->enabled()) continue;
      // Nested groups multiply, so 0.5 inside 0.5 draws at 0.25; a group that ignores its parents
      // starts again from its own values, and its descendants build on those.
      if (g->ignoreParentGroups()) {
        state.alpha = g->alpha();
        state.blocksRaycasts = g->blocksRaycasts();
      } else {
        state.alpha *= g->alpha();
        state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts();
      }
    } else if (type.IsA(maskType)) {
      auto* m = static_cast<Mask*>(raw);
      if (m->enabled()) mask = m;
    } else if (type.IsA(rectMaskType)) {
      if (static_cast<RectMask2D*>(raw)->enabled()) rectMask = true;
    }
  }
  // Build has already set up the root. A nested canvas changes who is asked for raycasts even when
  // it does not override sorting; it then keeps drawing in the group it inherited.
  if (canvas && !isRoot) {
    state.canvas = canvas;
    state.raycaster = RaycasterOf(canvas);
    if (canvas->overrideSorting()) {
      state.group = groups.Add(canvas, canvas->ownSortingOrder());
    }
  }
  RectTransform* rt = RectTransform::Of(go);
  Rect rect;
  // The parent's rectangle must be current first, which the top-down walk ensures; the root's was
  // updated in Build.
  if (rt) rect = isRoot ? rt->rect() : rt->RefreshWithParent(parentRect);
  // After the refresh: it may have moved the local position.
  const Matrix4x4 toWorld = isRoot ? t->localToWorldMatrix()
                                   : state.parentToWorld * Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
  bool hasMaskGraphic = false;
  for (const auto& c : components) {
    if (!hasGraphic) break;
    if (!c->alive() || !c->GetType().IsA(graphicType)) continue;
    auto* g = static_cast<Graphic*>(c.get());
    if (!g->enabled()) continue;
    if (!rt) {
      rt = g->rectTransform();
      rect = rt->RefreshWithParent(parentRect);
    }
    hasMaskGraphic = true;
    Group& group = groups[state.group];
    UIDrawList::Entry e;
    e.graphic = g;
    e.canvas = state.canvas;
    e.sortingCanvas = group.canvas;
    e.raycaster = state.raycaster;
    e.camera = state.camera;
    e.localToWorld = toWorld;
    e.rect = rect;
    e.alpha = state.alpha;
    e.blocksRaycasts = state.blocksRaycasts;
    // A hidden mask graphic still gets an entry: Raycast does not look at `visible`, so it can be
    // hit.
    e.visible = !(mask && !mask->showMaskGraphic());
    e.clipped = state.clipped;
    e.clip = state.clip;
    e.sortingOrder = group.sortingOrder;
    // Read before the push, so the first entry of a group has depth 0.
    e.depth = static_cast<int>(group.entries.size());
    group.entries.push_back(e);
  }
  // Done after this object's own entries were added, so a mask clips its descendants but not its
  // own graphic. A Mask needs an enabled graphic beside it to clip; a RectMask2D does not.
  if (rt && ((mask && hasMaskGraphic) || rectMask)) {
    const Rect bounds = Bounds(toWorld, rect, state.camera);
    state.clip = state.clipped ? Intersect(state.clip, bounds) : bounds;
    state.clipped = true;
  }
  state.parentToWorld = toWorld;
  const Rect childParentRect = rt ? rect : Rect();
  for (int i = 0, n = t->childCount(); i < n; ++i) Walk(t->GetChild(i), state, false, childParentRect, groups);
}

}  // namespace

UIDrawList UIDrawList::Build() {
  UIDrawList list;
  Build(list);
  return list;
}

void UIDrawList::Build(UIDrawList& list) {
  Groups groups{list.groups_};
  Canvas::rootCanvases(list.roots_);
  for (Canvas* root : list.roots_) {
    // Must come before Walk, which reads the root's rectangle without refreshing it.
    root->UpdateRootRect();
    State state;
    state.camera = root->eventCamera();
    state.canvas = root;
    state.raycaster = RaycasterOf(root);
    // Added before the walk meets nested canvases, so at equal sorting order the root's graphics
    // lie beneath theirs.
    state.group = groups.Add(root, root->ownSortingOrder());
    Walk(root->transform(), state, true, Rect(), groups);
  }
  // Groups by sorting order, ties in the order they were met (an insertion sort: stable,
  // in place, over a handful).
  std::vector<size_t>& order = list.groupOrder_;
  order.resize(groups.count);
  for (size_t i = 0; i < groups.count; ++i) order[i] = i;
  // The strict comparison keeps ties in place: sorting orders 0, 5, 0 give the group sequence 0,
  // 2, 1.
  for (size_t i = 1; i < order.size(); ++i)
    for (size_t j = i; j > 0 && list.groups_[order[j]].sortingOrder < list.groups_[order[j - 1]].sortingOrder; --j)
      std::swap(order[j], order[j - 1]);
  list.entries_.clear();
  for (size_t k : order)
    for (Entry& e : list.groups_[k].entries) {
      e.graphic->SetDepth(e.depth);
      list.entries_.push_back(e);
    }
}

bool UIDrawList::Hits(const Entry& e, const Vector2& p) const {
  // The clip is already in screen space, so the point is compared without conversion.
  if (e.clipped && !e.clip.Contains(p)) return false;
  // Screen-aligned bounds first: most entries are far from the point, and the exact test
  // needs the inverse placement.
  const Matrix4x4& m = e.localToWorld;
  // Holds when no camera is involved and the local x and y axes have no world z part, so the
  // rectangle lies flat on the screen plane. Points on the edge pass on to the exact test.
  if (!e.camera && m(2, 0) == 0 && m(2, 1) == 0) {
    const Rect bounds = Bounds(m, e.rect);
    if (p.x < bounds.xMin() || p.x > bounds.xMax() || p.y < bounds.yMin() || p.y > bounds.yMax()) return false;
  }
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPoint(e.localToWorld, p, local, e.camera)) return false;
  if (!e.rect.Contains(local)) return false;
  return e.graphic->Raycast(p);
}

std::vector<int> UIDrawList::Raycast(const Vector2& p, bool needRaycaster, const GraphicRaycaster* only) const {
  std::vector<int> hits;
  Raycast(p, hits, needRaycaster, only);
  return hits;
}

void UIDrawList::Raycast(const Vector2& p, std::vector<int>& hits, bool needRaycaster,
                         const GraphicRaycaster* only) const {
  hits.clear();
  for (int i = static_cast<int>(entries_.size()) - 1; i >= 0; --i) {
    const Entry& e = entries_[i];
    // A given `only` decides alone and `needRaycaster` is ignored; otherwise entries without a
    // raycaster are skipped just when one is needed.
    if (only ? e.raycaster != only : (needRaycaster && !e.raycaster)) continue;
    if (!e.graphic->raycastTarget() || !e.blocksRaycasts) continue;
    if (Hits(e, p)) hits.push_back(i);
  }
}

}  // namespace eng
