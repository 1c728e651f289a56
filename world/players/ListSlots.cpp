/*
 * Turns the children of a scroll list's content into numbered places for workers. Lay readies the
 * slots and sets the full pose of each worker, and Follow later repeats only the position. Both
 * pair worker i with slot i, and Get makes a slot that is missing.
 */
#include "world/players/ListSlots.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "world/players/Player.h"

namespace Kel {

eng::Transform* ListSlots::Get(eng::ScrollRect* list, int index) {
  eng::RectTransform* content = list ? list->content() : nullptr;
  if (!content || index < 0) return nullptr;
  eng::Transform* slots = content->transform();
  // Grows one child at a time: with 2 slots and index 4, three copies are made.
  while (slots->childCount() <= index) {
    eng::GameObject* slot = nullptr;
    if (slots->childCount() > 0) {
      slot = eng::GameObject::Instantiate(slots->GetChild(slots->childCount() - 1)->gameObject(), slots, false);
    } else {
      slot = eng::GameObject::Create("slot");
      slot->transform()->SetParent(slots, false);
      eng::RectTransform::Ensure(slot);
    }
    // Without this exit the loop would spin, since the child count no longer grows.
    if (!slot) return nullptr;
  }
  return slots->GetChild(index);
}

void ListSlots::Prepare(eng::ScrollRect* list, int count) {
  eng::RectTransform* content = list ? list->content() : nullptr;
  if (!content) return;
  for (int i = 0; i < count; ++i)
    if (eng::Transform* slot = Get(list, i)) slot->gameObject()->SetActive(true);
  // Has to follow the loop and precede any reading of slot positions, which Lay does next.
  eng::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
}

void ListSlots::Lay(eng::ScrollRect* list, const std::vector<eng::Ref<Player>>& workers, float scale) {
  Prepare(list, static_cast<int>(workers.size()));
  for (int i = 0; i < static_cast<int>(workers.size()); ++i) {
    Player* player = workers[size_t(i)].get();
    eng::Transform* slot = Get(list, i);
    // A missing worker leaves its slot empty, and those after it keep their own places.
    if (!player || !slot) continue;
    slot->gameObject()->SetActive(true);
    eng::Transform* t = player->transform();
    t->SetPosition(slot->position());
    t->SetLocalScale(eng::Vector3(scale, scale, scale));
    // About the holder's vertical axis: a holder facing the camera tilts them with it.
    t->SetLocalRotation(eng::Quaternion::Euler(0, 180, 0));
  }
}

void ListSlots::Follow(eng::ScrollRect* list, const std::vector<eng::Ref<Player>>& workers) {
  for (int i = 0; i < static_cast<int>(workers.size()); ++i) {
    Player* player = workers[size_t(i)].get();
    eng::Transform* slot = Get(list, i);
    // Scale and rotation stay as Lay set them.
    if (player && slot) player->transform()->SetPosition(slot->position());
  }
}

}  // namespace Kel
