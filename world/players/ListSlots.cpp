#include "world/players/ListSlots.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Kel {

eng::Transform* ListSlots::Get(eng::ScrollRect* list, int index) {
  eng::RectTransform* content = list ? list->content() : nullptr;
  if (!content || index < 0) return nullptr;
  eng::Transform* slots = content->transform();
  while (slots->childCount() <= index) {
    eng::GameObject* slot = nullptr;
    if (slots->childCount() > 0) {
      slot = eng::GameObject::Instantiate(slots->GetChild(slots->childCount() - 1)->gameObject(), slots, false);
    } else {
      slot = eng::GameObject::Create("slot");
      slot->transform()->SetParent(slots, false);
      eng::RectTransform::Ensure(slot);
    }
    if (!slot) return nullptr;
  }
  return slots->GetChild(index);
}

void ListSlots::Prepare(eng::ScrollRect* list, int count) {
  eng::RectTransform* content = list ? list->content() : nullptr;
  if (!content) return;
  for (int i = 0; i < count; ++i)
    if (eng::Transform* slot = Get(list, i)) slot->gameObject()->SetActive(true);
  eng::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
}

}  // namespace Kel
