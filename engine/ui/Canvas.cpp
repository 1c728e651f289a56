/*
 * Keeps a registry of enabled canvases and fits the root ones to the screen or to their camera's
 * view. Enabling and disabling maintain the registry; ForceUpdateCanvases gathers its active
 * roots, sets each one's scale and rectangle, then rebuilds the layouts below. Nested canvases
 * find their root, sorting order and event camera by walking up the transform parents, with
 * nothing cached, so reparenting takes effect on the next query.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Engine.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRenderer.h"

namespace eng {
namespace {

// Enabled canvases in enabling order. Entries leave when their canvas is disabled or
// destroyed, so nothing outlives the scenes that own them.
std::vector<Ref<Canvas>>& Registry() {
  static std::vector<Ref<Canvas>> registry;
  return registry;
}

void Prune() {
  std::erase_if(Registry(), [](const Ref<Canvas>& c) { return !c; });
}

}  // namespace

ENG_REGISTER(Canvas) { Canvas::DescribeFields(b); }

void Canvas::DescribeFields(TypeBuilder<Canvas>& b) {
  b.Field("renderMode", &Canvas::renderMode_)
      .Field("sortingOrder", &Canvas::sortingOrder_)
      .Field("overrideSorting", &Canvas::overrideSorting_)
      .Field("scaleFactor", &Canvas::scaleFactor_)
      .Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit_)
      .Field("planeDistance", &Canvas::planeDistance_)
      .Field("worldCamera", &Canvas::worldCamera_);
}

void Canvas::Awake() { RectTransform::Ensure(gameObject()); }

void Canvas::OnEnable() {
  Prune();
  // Appended at the end, so a canvas that is disabled and enabled again moves behind the others.
  Registry().push_back(Ref<Canvas>(this));
  UIRenderer::EnsureInstalled();
}

void Canvas::OnDisable() {
  std::erase_if(Registry(), [this](const Ref<Canvas>& c) { return !c || c.get() == this; });
}

void Canvas::SetRenderMode(RenderMode mode) { renderMode_ = mode; }

void Canvas::SetScaleFactor(float factor) {
  // Written as a negation so that NaN is rejected along with zero and negatives; UpdateRootRect
  // divides by this factor.
  if (!(factor > 0)) return;
  scaleFactor_ = factor;
  if (isActiveAndEnabled() && isRootCanvas()) UpdateRootRect();
}

Camera* Canvas::worldCamera() const { return worldCamera_.get(); }
void Canvas::SetWorldCamera(Camera* camera) { worldCamera_ = Ref<Camera>(camera); }

Camera* Canvas::eventCamera() const {
  const Canvas* root = rootCanvas();
  // The root's mode and camera decide; those set on a nested canvas are not consulted.
  switch (root->renderMode_) {
    case RenderMode::ScreenSpaceOverlay:
      return nullptr;
    case RenderMode::ScreenSpaceCamera:
      return root->worldCamera_.get();
    case RenderMode::WorldSpace:
      return root->worldCamera_ ? root->worldCamera_.get() : Camera::main();
  }
  return nullptr;
}

Canvas* Canvas::parentCanvas() const {
  // Asked for every canvas every frame: the components are looked at in place.
  for (Transform* t = transform()->parent(); t; t = t->parent())
    for (const auto& component : t->gameObject()->components())
      if (component->alive())
        if (auto* c = dynamic_cast<Canvas*>(component.get()); c && c->enabled()) return c;
  return nullptr;
}

Canvas* Canvas::rootCanvas() const {
  const Canvas* c = this;
  while (Canvas* p = c->parentCanvas()) c = p;
  return const_cast<Canvas*>(c);
}

int Canvas::sortingOrder() const {
  // The walk ends at the root at the latest, since a root counts as a sorting canvas and so
  // parentCanvas() is not null inside the loop.
  const Canvas* c = this;
  while (!c->isSortingCanvas()) c = c->parentCanvas();
  return c->sortingOrder_;
}

RectTransform* Canvas::rectTransform() const { return RectTransform::Ensure(gameObject()); }

void Canvas::UpdateRootRect() {
  if (renderMode_ == RenderMode::WorldSpace || !Engine::HasCurrent()) return;
  const Screen& screen = Engine::Current().platform().screen();
  const float w = static_cast<float>(screen.width());
  const float h = static_cast<float>(screen.height());
  RectTransform* rt = rectTransform();
  // With both anchors on one point, the size delta is the whole size of the rectangle.
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({0, 0});
  rt->SetPivot({0.5f, 0.5f});
  // A 1500-pixel-wide screen at factor 2 gives 750 canvas units, which the overlay scale of 2
  // below turns back into 1500 pixels.
  rt->SetSizeDelta({w / scaleFactor_, h / scaleFactor_});
  Transform* t = transform();
  const Camera* camera = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.get() : nullptr;
  if (camera) {
    // Filling the camera's view at the plane distance.
    const float d = planeDistance_;
    // The height the camera sees: an orthographic size of 5 gives 10, and a 60 degree field of
    // view at distance 100 gives 2 * 100 * tan(30°), about 115.5.
    const float worldHeight =
        camera->orthographic() ? 2 * camera->orthographicSize() : 2 * d * std::tan(camera->fieldOfView() * 0.5f * Mathf::Deg2Rad);
    // World units per canvas unit: a view height of 115.5 over 1080 canvas units gives a scale of
    // about 0.107.
    const float s = worldHeight / (h / scaleFactor_);
    const Transform* ct = camera->transform();
    t->SetLocalScale({s, s, s});
    t->SetRotation(ct->rotation());
    t->SetPosition(ct->position() + ct->forward() * d);
  } else {
    t->SetLocalScale({scaleFactor_, scaleFactor_, scaleFactor_});
    t->SetRotation(Quaternion::identity());
    // The pivot is the centre, so placing it at half the screen size puts the bottom-left corner
    // at the world origin.
    t->SetPosition({w * 0.5f, h * 0.5f, 0});
  }
  rt->ForceUpdateRectTransforms();
}

std::vector<Canvas*> Canvas::allCanvases() {
  Prune();
  std::vector<Canvas*> out;
  for (const auto& c : Registry())
    if (c->isActiveAndEnabled()) out.push_back(c.get());
  return out;
}

std::vector<Canvas*> Canvas::rootCanvases() {
  std::vector<Canvas*> out;
  rootCanvases(out);
  return out;
}

void Canvas::rootCanvases(std::vector<Canvas*>& out) {
  Prune();
  out.clear();
  for (const auto& c : Registry())
    if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c.get());
}

void Canvas::ForceUpdateCanvases() {
  // Gathered first (updating may enable or disable canvases); a game has a few, which
  // stay on the stack, so this runs every frame without allocating.
  constexpr size_t kLocal = 16;
  Canvas* local[kLocal];
  std::vector<Canvas*> more;
  size_t count = 0;
  Prune();
  for (const auto& c : Registry())
    if (c->isActiveAndEnabled() && c->isRootCanvas()) {
      // With 18 roots, the first 16 go in the array and the last two become more[0] and more[1].
      if (count < kLocal) local[count] = c.get();
      else more.push_back(c.get());
      ++count;
    }
  for (size_t i = 0; i < count; ++i) {
    Canvas* c = i < kLocal ? local[i] : more[i - kLocal];
    // Turns false if the canvas is destroyed while its scaler or rectangle updates; the layout
    // work is then skipped.
    Ref<Canvas> alive(c);
    // An active scaler calls UpdateRootRect itself, so the direct call is needed only without one.
    if (auto* scaler = c->GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
      scaler->Handle();
    else
      c->UpdateRootRect();
    if (!alive) continue;
    // UpdateRootRect returns early for world-space canvases, so their rectangles are refreshed
    // here. Rectangles come before layouts, which work under them.
    c->rectTransform()->ForceUpdateRectTransforms();
    LayoutRebuilder::RebuildLayoutsUnder(c->rectTransform());
  }
}

}  // namespace eng
