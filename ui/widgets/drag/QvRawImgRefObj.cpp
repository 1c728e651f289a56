/*
 * Hooks four private methods into the EventListener of its own object at Start and unhooks them on
 * destroy. The methods share m_isDrag, which is set from drag begin to drag end, and pass the
 * bound object to the public callbacks.
 */
#include "ui/widgets/drag/QvRawImgRefObj.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PointerEventData.h"
#include "ui/widgets/EventListener.h"

namespace Kel {

ENG_REGISTER(QvRawImgRefObj) { b.Field("bindObj", &QvRawImgRefObj::bindObj); }

using Callback = EventListener::VoidDelegate::Callback;

void QvRawImgRefObj::Start() {
  EventListener* listener = EventListener::Get(gameObject());
  if (!listener) return;
  listener->onDragBegin = Callback(this, &QvRawImgRefObj::OnDragBegin);
  listener->onDrag = Callback(this, &QvRawImgRefObj::OnDrag);
  listener->onClick = Callback(this, &QvRawImgRefObj::OnClick);
  listener->onDragEnd = Callback(this, &QvRawImgRefObj::OnDragEnd);
  m_bound = true;
}

// The listener may outlive this component on the same object.
void QvRawImgRefObj::OnDestroy() {
  // m_bound is false when Start never ran or got no listener; then there is nothing to take off.
  if (!m_bound) return;
  if (EventListener* listener = GetComponent<EventListener>()) {
    // Removal needs a Callback built from the same object and method as the one set in Start, so
    // the two lists must stay in step.
    listener->onDragBegin -= Callback(this, &QvRawImgRefObj::OnDragBegin);
    listener->onDrag -= Callback(this, &QvRawImgRefObj::OnDrag);
    listener->onClick -= Callback(this, &QvRawImgRefObj::OnClick);
    listener->onDragEnd -= Callback(this, &QvRawImgRefObj::OnDragEnd);
  }
}

void QvRawImgRefObj::OnDragBegin(eng::GameObject*, eng::PointerEventData&) {
  m_isDrag = true;
  // The bound object may be null here, as in the click and drag end callbacks; only dragCallback
  // is skipped without one.
  if (dragBeginCallback) dragBeginCallback(bindObj.get());
}

void QvRawImgRefObj::OnDrag(eng::GameObject*, eng::PointerEventData& d) {
  eng::GameObject* target = bindObj.get();
  if (!target) return;
  // A delta.x of 10 turns the object by -10 degrees about world Y. A purely vertical move turns
  // nothing but still reaches dragCallback.
  if (d.delta.x != 0) target->transform()->Rotate({0, -d.delta.x, 0}, eng::Space::World);
  if (dragCallback) dragCallback(target);
}

void QvRawImgRefObj::OnClick(eng::GameObject*, eng::PointerEventData&) {
  // A click that arrives before the drag has ended belongs to the drag and is dropped.
  if (m_isDrag) return;
  if (clickCallback) clickCallback(bindObj.get());
}

void QvRawImgRefObj::OnDragEnd(eng::GameObject*, eng::PointerEventData&) {
  m_isDrag = false;
  if (dragEndCallback) dragEndCallback(bindObj.get());
}

}  // namespace Kel
