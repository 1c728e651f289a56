#include "world/players/WorldScrollView.h"

#include <algorithm>

#include "engine/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "world/players/Player.h"

namespace Kel {

ENG_REGISTER(WorldScrollView) { WorldScrollView::DescribeFields(b); }

void WorldScrollView::DescribeFields(eng::TypeBuilder<WorldScrollView>& b) {
  b.Field("spacing", &WorldScrollView::spacing);
}

void WorldScrollView::Awake() {
  if (eng::Transform* rect = transform()->Find("Rect")) _objRect = eng::Ref<eng::GameObject>(rect->gameObject());
}

eng::Transform* WorldScrollView::holder() { return _objRect ? _objRect->transform() : transform(); }

bool WorldScrollView::Contains(const Player* player) const {
  return std::any_of(lstItems.begin(), lstItems.end(), [&](const eng::Ref<Player>& p) { return p.get() == player; });
}

void WorldScrollView::InitListView(const std::vector<eng::GameObject*>& objects) {
  lstItems.clear();
  for (eng::GameObject* go : objects)
    if (Player* player = go ? go->GetComponent<Player>() : nullptr) InitItem(player);
  RefreshAllShownItem();
}

void WorldScrollView::InitItem(Player* player) {
  player->Index = GetItemCount();
  lstItems.emplace_back(player);
  player->transform()->SetParent(holder(), true);
  SetShadows(player, false);
}

void WorldScrollView::AddItem(Player* player) {
  if (!player || Contains(player)) return;
  InitItem(player);
  RefreshAllShownItem();
}

bool WorldScrollView::RemoveItem(Player* player) {
  if (!player || !Contains(player)) return false;
  std::erase_if(lstItems, [&](const eng::Ref<Player>& p) { return p.get() == player || !p; });
  player->transform()->SetLocalScale(eng::Vector3::one());
  SetShadows(player, true);
  RefreshAllShownItem();
  return true;
}

void WorldScrollView::SetShadows(Player* player, bool on) {
  for (eng::Renderer* r : player->gameObject()->GetComponentsInChildren<eng::Renderer>(true))
    r->SetShadowCastingMode(on ? eng::ShadowCastingMode::On : eng::ShadowCastingMode::Off);
}

// Side by side along the holder's x axis, each as wide as its capsule, facing the camera.
void WorldScrollView::RefreshAllShownItem() {
  float width = 0;
  for (const eng::Ref<Player>& ref : lstItems) {
    Player* player = ref.get();
    if (!player) continue;
    const PlayerAttributes* a = player->attributes();
    const float radius = a && a->capsuleCollider ? a->capsuleCollider->radius() : 0.5f;
    eng::Transform* t = player->transform();
    t->SetParent(holder(), true);
    t->SetLocalPosition(eng::Vector3(width + radius, 0, 0));
    t->SetLocalScale(eng::Vector3(0.8f, 0.8f, 0.8f));
    t->SetRotation(eng::Quaternion::Euler(0, 180, 0));
    width += 2 * radius + spacing;
  }
}

}  // namespace Kel
