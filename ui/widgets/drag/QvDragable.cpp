/*
 * Runs one drag of a copy in three steps. OnBeginDrag makes the copy, puts it in the container and
 * stores it with its rect; OnDrag moves it; OnEndDrag destroys it and clears both references.
 * ToWorld turns the pointer's screen position into a world point on the copy's own rectangle, so
 * it can only be used once m_copyRt is set.
 */
#include "ui/widgets/drag/QvDragable.h"

#include "core/app/GameObjectExtention.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/widgets/UIPlacement.h"

namespace Kel {

ENG_REGISTER(QvDragable) {
  b.Field("copyPrefab", &QvDragable::copyPrefab)
      .Field("container", &QvDragable::container)
      .Field("renderCam", &QvDragable::renderCam);
}

bool QvDragable::ToWorld(const eng::PointerEventData& d, eng::Vector3& world) const {
  return eng::RectTransformUtility::ScreenPointToWorldPointInRectangle(m_copyRt.get(), d.position, world,
                                                                       renderCam.get());
}

void QvDragable::OnBeginDrag(eng::PointerEventData& d) {
  eng::GameObject* prefab = copyPrefab.get();
  if (!prefab) return;
  eng::GameObject* copy = eng::GameObject::Instantiate(prefab);
  if (!copy) return;
  m_tmpCopyItem = copy;
  copy->transform()->SetParent(container.get(), false);
  UIPlacement::Settle(copy);
  // With raycasts left on, the copy under the pointer would be hit instead of the drop zones below
  // it.
  GameObjectExtention::AddMissingComponent<eng::CanvasGroup>(copy)->SetBlocksRaycasts(false);
  m_copyRt = eng::RectTransform::Of(copy);
  if (beginHandler) beginHandler(copy);
  eng::Vector3 world;
  // Both references are tested again because beginHandler has just run and may have destroyed the
  // copy.
  if (m_tmpCopyItem && m_copyRt && ToWorld(d, world)) m_copyRt->transform()->SetPosition(world);
}

void QvDragable::OnDrag(eng::PointerEventData& d) {
  if (!m_tmpCopyItem || !m_copyRt) return;
  eng::Vector3 world;
  // Converted before the handler runs but applied after it, so dragingHandler still sees the copy
  // at its previous place. When the conversion fails the copy stays where it was.
  const bool converted = ToWorld(d, world);
  if (dragingHandler) dragingHandler(m_tmpCopyItem.get());
  if (converted && m_copyRt) m_copyRt->transform()->SetPosition(world);
}

void QvDragable::OnEndDrag(eng::PointerEventData&) {
  if (!m_tmpCopyItem || !m_copyRt) return;
  // Called before Destroy, so the handler can still read the copy's final position.
  if (endHandler) endHandler(m_tmpCopyItem.get());
  eng::Object::Destroy(m_tmpCopyItem.get());
  m_tmpCopyItem = nullptr;
  m_copyRt = nullptr;
}

}  // namespace Kel
