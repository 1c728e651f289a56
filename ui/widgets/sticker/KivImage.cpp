/*
 * Lets the user move, turn, resize, confirm or dismiss a picture through four handle images. Start
 * finds each handle's EventListener, stores the starting pose and scales, and subscribes;
 * OnDestroy takes the same callbacks out again. Dragging one handle shifts the picture, dragging
 * another turns and scales it around its own origin, and clicks on the remaining two hide the
 * object. Each gesture is then reported through OnDrag, OnZoom, OnRemove or OnSure. Reset returns
 * to the state stored in Start.
 */
#include "ui/widgets/sticker/KivImage.h"

#include <algorithm>
#include <cmath>

#include "core/helpers/GameObjectSceneExtention.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/widgets/EventListener.h"

namespace Kel {

ENG_REGISTER(KivImage) {
  b.Field("_ui_camera", &KivImage::_ui_camera)
      .Field("_img_drag", &KivImage::_img_drag)
      .Field("_img_remove", &KivImage::_img_remove)
      .Field("_img_sure", &KivImage::_img_sure)
      .Field("_img_zoom", &KivImage::_img_zoom)
      .Field("_image", &KivImage::_image);
}

namespace {

using Callback = EventListener::VoidDelegate::Callback;

// A handle that is not set gives null, and Subscribe skips it.
EventListener* ListenerOf(const eng::Ref<eng::Image>& handle) {
  eng::Image* image = handle.get();
  return image ? EventListener::Get(image->gameObject()) : nullptr;
}

// A missing image counts as scale one, so the callers need no check of their own.
eng::Vector3 ScaleOf(const eng::Ref<eng::Image>& handle) {
  eng::Image* image = handle.get();
  return image ? image->transform()->localScale() : eng::Vector3::one();
}

void SetScale(const eng::Ref<eng::Image>& handle, const eng::Vector3& scale) {
  if (eng::Image* image = handle.get()) image->transform()->SetLocalScale(scale);
}

// The pointer now and one event earlier, in screen pixels.
eng::Vector2 Before(const eng::PointerEventData& d) { return d.position - d.delta; }

}  // namespace

eng::Camera* KivImage::UICamera() const { return _ui_camera.get(); }
void KivImage::SetUICamera(eng::Camera* camera) { _ui_camera = camera; }

eng::RawImage* KivImage::Image() {
  // Falls back to the RawImage on this object when none was assigned, and keeps it for later
  // calls.
  if (!_image) _image = GetComponent<eng::RawImage>();
  return _image.get();
}

void KivImage::Start() {
  _isStarted = true;
  _dragListener = ListenerOf(_img_drag);
  _removeListener = ListenerOf(_img_remove);
  _sureListener = ListenerOf(_img_sure);
  _zoomListener = ListenerOf(_img_zoom);
  if (eng::RawImage* picture = Image()) {
    eng::Transform* t = picture->transform();
    // The pose must be stored before Subscribe lets a gesture change it, as Reset relies on it.
    _imagePosition = t->localPosition();
    _imageAngles = t->localEulerAngles();
    _imageScale = t->localScale();
  }
  _removeScale = ScaleOf(_img_remove);
  _sureScale = ScaleOf(_img_sure);
  _zoomScale = ScaleOf(_img_zoom);
  Subscribe(true);
}

void KivImage::OnDestroy() {
  // Without a Start nothing was subscribed, so there is nothing to take out.
  if (_isStarted) Subscribe(false);
}

// Adds to (or takes out of) what the handles' listeners already hold, never replacing.
void KivImage::Subscribe(bool add) {
  // Removal builds each callback afresh from the same object and method, so every pair added here
  // must be matched exactly when removing.
  auto apply = [add](EventListener::VoidDelegate& field, const Callback& callback) {
    if (add)
      field += callback;
    else
      field -= callback;
  };
  if (EventListener* l = _dragListener.get()) {
    apply(l->onDragBegin, Callback(this, &KivImage::OnDragBegin));
    apply(l->onDrag, Callback(this, &KivImage::OnDragUpdate));
    apply(l->onDragEnd, Callback(this, &KivImage::OnDragEnd));
  }
  if (EventListener* l = _removeListener.get()) apply(l->onClick, Callback(this, &KivImage::OnClickRemove));
  if (EventListener* l = _sureListener.get()) apply(l->onClick, Callback(this, &KivImage::OnClickSure));
  if (EventListener* l = _zoomListener.get()) {
    apply(l->onDragBegin, Callback(this, &KivImage::OnZoomBegin));
    apply(l->onDrag, Callback(this, &KivImage::OnZoomUpdate));
    apply(l->onDragEnd, Callback(this, &KivImage::OnZoomEnd));
  }
}

void KivImage::OnDragBegin(eng::GameObject*, eng::PointerEventData&) {
  if (OnDrag) OnDrag(PHASE_BEGIN);
}

void KivImage::OnDragUpdate(eng::GameObject*, eng::PointerEventData& d) {
  if (eng::RawImage* picture = Image()) {
    eng::RectTransform* rt = picture->rectTransform();
    eng::Transform* parent = picture->transform()->parent();
    // Both pointer positions are converted to the parent's space, the one the picture moves in, so
    // the picture keeps up with the finger under a scaled parent. Without a parent, world space
    // serves.
    const eng::Matrix4x4 space = parent ? parent->localToWorldMatrix() : eng::Matrix4x4::identity();
    eng::Vector2 before, now;
    // If either point cannot be converted the picture stays put, but the update is still reported.
    if (rt && eng::RectTransformUtility::ScreenPointToLocalPoint(space, Before(d), before, UICamera()) &&
        eng::RectTransformUtility::ScreenPointToLocalPoint(space, d.position, now, UICamera()))
      rt->SetAnchoredPosition(rt->anchoredPosition() + (now - before));
  }
  if (OnDrag) OnDrag(PHASE_UPDATE);
}

void KivImage::OnDragEnd(eng::GameObject*, eng::PointerEventData&) {
  if (OnDrag) OnDrag(PHASE_END);
}

void KivImage::OnClickRemove(eng::GameObject*, eng::PointerEventData&) {
  // Hidden before the callback runs, so a subscriber finds the object already inactive and may
  // show it again.
  GameObjectExtention::CustomSetActive(gameObject(), false);
  if (OnRemove) OnRemove();
}

void KivImage::OnClickSure(eng::GameObject*, eng::PointerEventData&) {
  GameObjectExtention::CustomSetActive(gameObject(), false);
  if (OnSure) OnSure();
}

void KivImage::OnZoomBegin(eng::GameObject*, eng::PointerEventData&) {
  if (OnZoom) OnZoom(PHASE_BEGIN);
}

void KivImage::OnZoomUpdate(eng::GameObject*, eng::PointerEventData& d) {
  eng::RawImage* picture = Image();
  eng::RectTransform* rt = picture ? picture->rectTransform() : nullptr;
  eng::Vector2 p, q;
  // Both points are measured in the picture's own rectangle before it changes, so the angle and
  // the ratio describe this one event and add up over the drag.
  if (rt && eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, Before(d), p, UICamera()) &&
      eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, d.position, q, UICamera())) {
    const double lp = p.magnitude(), lq = q.magnitude();
    double angle = 0;
    // A point on the origin has no direction, so the angle stays 0 rather than dividing by zero.
    if (lp * lq >= 1e-15) {
      const double cosine = std::clamp(double(eng::Vector2::Dot(p, q)) / (lp * lq), -1.0, 1.0);
      angle = std::acos(cosine) * 57.29578;
    }
    // The arc cosine gives only the size of the turn; the sign of the cross product gives its
    // direction. From (100, 0) to (0, -100) it is negative, so the turn is -90 degrees.
    if (double(p.x) * q.y - double(p.y) * q.x < 0) angle = -angle;
    eng::Transform* t = picture->transform();
    eng::Vector3 euler = t->localEulerAngles();
    euler.z += static_cast<float>(angle);
    t->SetLocalEulerAngles(euler);
    // The ratio of the distances is the zoom: moving from 100 to 110 away from the origin scales
    // by 1.1. A start at the origin has no ratio and is skipped.
    if (lp != 0) UpdateScale(static_cast<float>(lq / lp));
  }
  if (OnZoom) OnZoom(PHASE_UPDATE);
}

void KivImage::OnZoomEnd(eng::GameObject*, eng::PointerEventData&) {
  if (OnZoom) OnZoom(PHASE_END);
}

void KivImage::UpdateScale(float k) {
  // Keeps the factor above zero, since the handles are divided by it below and a zero scale could
  // not be zoomed back.
  k = std::max(k, 0.001f);
  eng::RawImage* picture = Image();
  if (!picture) return;
  eng::Transform* t = picture->transform();
  const eng::Vector3 s = t->localScale();
  // Growth is refused only once the scale is already past 2, so one step may overshoot: 1.9 times
  // 1.2 gives 2.28, and after that only shrinking works.
  if (k >= 1 && s.x > 2) return;
  t->SetLocalScale({s.x * k, s.y * k, s.z});
  // These three handles scale inversely, which keeps the product with the picture's scale
  // constant: at a factor of 1.25 a handle goes from 1 to 0.8. The drag handle is left as it is.
  for (const eng::Ref<eng::Image>* handle : {&_img_remove, &_img_sure, &_img_zoom}) {
    const eng::Vector3 h = ScaleOf(*handle);
    SetScale(*handle, {h.x / k, h.y / k, h.z});
  }
}

void KivImage::Reset() {
  // Before Start no pose has been stored, and applying the fields would overwrite the real one.
  if (!_isStarted) return;
  if (eng::RawImage* picture = Image()) {
    eng::Transform* t = picture->transform();
    t->SetLocalPosition(_imagePosition);
    t->SetLocalEulerAngles(_imageAngles);
    t->SetLocalScale(_imageScale);
  }
  // Zooming changed the handles along with the picture, so they must be restored together or their
  // sizes would no longer match.
  SetScale(_img_remove, _removeScale);
  SetScale(_img_sure, _sureScale);
  SetScale(_img_zoom, _zoomScale);
}

}  // namespace Kel
