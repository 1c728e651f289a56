/*
 * Keeps the 3D workers of the list on the slots of a UI scroll list and hands one over when it is
 * slid upward. Adding or removing a worker changes lstItems and then lays the whole row out again,
 * while scrolling only makes the workers follow their slots. Each frame the touch code remembers
 * the listed worker that was pressed and raises onItemSelected once the pointer leaves the list
 * area. Raising it does not unlist the worker: it stays in lstItems until RemoveItem is called.
 */
#include "world/players/WorldScrollView.h"

#include <algorithm>

#include "core/input/GameInputManager.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderTexture.h"  // Camera.h needs it complete
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "world/players/ListSlots.h"
#include "world/players/Player.h"

namespace Kel {

ENG_REGISTER(WorldScrollView) { WorldScrollView::DescribeFields(b); }

void WorldScrollView::DescribeFields(eng::TypeBuilder<WorldScrollView>& b) {
  b.Field("PetScrollView", &WorldScrollView::PetScrollView)
      .Field("speed", &WorldScrollView::speed)
      .Field("fMinWidth", &WorldScrollView::fMinWidth)
      .Field("spacing", &WorldScrollView::spacing);
}

namespace {

constexpr float kPickRayLength = 1000;
constexpr float kLeastMove = 2;  // pixels a frame that count as a slide

}  // namespace

void WorldScrollView::Awake() {
  if (eng::Transform* rect = transform()->Find("Rect")) _objRect = eng::Ref<eng::GameObject>(rect->gameObject());
}

void WorldScrollView::Start() {
  if (eng::ScrollRect* scroll = PetScrollView.get()) {
    eng::Ref<WorldScrollView> self(this);
    // Kept apart from PetScrollView so that OnDestroy takes the listener off the same scroll list
    // it was added to, even if the field has been changed since.
    m_listenedScroll = PetScrollView;
    m_scrollListener = scroll->onValueChanged().AddListener([self](eng::Vector2) {
      if (WorldScrollView* list = self.get()) list->PlaceOnSlots();
    });
  }
}

void WorldScrollView::OnDestroy() {
  if (eng::ScrollRect* scroll = m_listenedScroll.get()) scroll->onValueChanged().RemoveListener(m_scrollListener);
}

eng::Transform* WorldScrollView::holder() { return _objRect ? _objRect->transform() : transform(); }

// A ref whose worker is gone yields null and would match a null player, so callers rule out null
// first.
bool WorldScrollView::Contains(const Player* player) const {
  return std::any_of(lstItems.begin(), lstItems.end(), [&](const eng::Ref<Player>& p) { return p.get() == player; });
}

void WorldScrollView::InitListView(const std::vector<eng::GameObject*>& objects) {
  lstItems.clear();
  for (eng::GameObject* go : objects)
    if (Player* player = go ? go->GetComponent<Player>() : nullptr) InitItem(player);
  _bInit = true;
  RefreshAllShownItem();
}

void WorldScrollView::ResetListView(const std::vector<eng::GameObject*>& objects) {
  for (const eng::Ref<Player>& p : lstItems)
    if (p) p->gameObject()->SetActive(false);
  InitListView(objects);
  holder()->SetLocalPosition(eng::Vector3::zero());
  RefreshAllShownItem();
}

void WorldScrollView::Clear() {
  lstItems.clear();
  _bInit = false;
}

void WorldScrollView::InitItem(Player* player) {
  // Taken before the worker is appended, so the first one listed gets 0.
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

// Refs to workers that no longer exist are dropped in the same pass. Scale and shadows go back to
// their unlisted state, but the worker stays parented to the holder, so the caller has to move it
// elsewhere.
bool WorldScrollView::RemoveItem(Player* player) {
  if (!player || !Contains(player)) return false;
  std::erase_if(lstItems, [&](const eng::Ref<Player>& p) { return p.get() == player || !p; });
  player->transform()->SetLocalScale(eng::Vector3::one());
  SetShadows(player, true);
  eng::RectTransform* content = PetScrollView ? PetScrollView->content() : nullptr;
  // The count is already the reduced one, so it is the index of the slot just past the row: with
  // three workers listed, removing one leaves 2 and hides child 2, the third slot.
  if (content && GetItemCount() < content->transform()->childCount())
    content->transform()->GetChild(GetItemCount())->gameObject()->SetActive(false);
  RefreshAllShownItem();
  return true;
}

void WorldScrollView::SetScrollEnable(bool enable) {
  if (eng::ScrollRect* scroll = PetScrollView.get()) scroll->SetEnabled(enable);
}

void WorldScrollView::SetShadows(Player* player, bool on) {
  for (eng::Renderer* r : player->gameObject()->GetComponentsInChildren<eng::Renderer>(true))
    r->SetShadowCastingMode(on ? eng::ShadowCastingMode::On : eng::ShadowCastingMode::Off);
}

eng::Transform* WorldScrollView::GetPetScrollChild(int index) { return ListSlots::Get(PetScrollView.get(), index); }

void WorldScrollView::RefreshAllShownItem() { ListSlots::Lay(PetScrollView.get(), lstItems, kListedScale); }

void WorldScrollView::PlaceOnSlots() { ListSlots::Follow(PetScrollView.get(), lstItems); }

void WorldScrollView::RefreshAllShownItemOld() {
  float width = 0;
  for (const eng::Ref<Player>& ref : lstItems) {
    Player* player = ref.get();
    if (!player) continue;
    const PlayerAttributes* a = player->attributes();
    const float radius = a && a->capsuleCollider ? a->capsuleCollider->radius() : 0.5f;
    // With two capsules of radius 0.5 and spacing 1, the first worker stands at 0.25 and the
    // second at 1.75. The total is 3, trailing spacing included, which is below the default
    // fMinWidth of 4.8, so scrollenable becomes false.
    player->transform()->SetLocalPosition(eng::Vector3(width + radius / 2, 0, 0));
    width += radius + spacing;
  }
  _fTotalWidth = width;
  scrollenable = _fTotalWidth > fMinWidth;
}

void WorldScrollView::Scroll() {
  eng::Vector3 p = holder()->localPosition();
  p.x += GameInputManager::GetAxisX() * speed * 0.01f;
  // A row 7 wide with fMinWidth 4.8 may move between -2.2 and 0. The inner min keeps the lower
  // bound from rising above 0, which std::clamp requires.
  p.x = std::clamp(p.x, std::min(0.0f, fMinWidth - _fTotalWidth), 0.0f);  // a short row does not move
  holder()->SetLocalPosition(p);
}

void WorldScrollView::Update() { TouchHandling(); }

void WorldScrollView::TouchHandling() {
  const eng::Vector3 pointer = GameInputManager::TouchPostion();
  if (GameInputManager::IsTouchBegin()) {
    if (eng::Camera* camera = eng::Camera::main()) {
      eng::RaycastHit hit;
      const int mask = eng::LayerMask::GetMask({"Player"});
      // The collider may sit on a child of the worker, hence the search through the parents.
      // Contains leaves out workers that are hit but not listed.
      if (eng::Physics::Raycast(camera->ScreenPointToRay(pointer), hit, kPickRayLength, mask) && hit.collider)
        if (Player* player = hit.collider->gameObject()->GetComponentInParent<Player>(); player && Contains(player)) {
          m_playerClickDown = eng::Ref<Player>(player);
          m_isSelectItem = true;
        }
    }
    m_lastTouchPoint = pointer;
    m_isDown = true;
    m_clickTime = 0;
  } else if (GameInputManager::IsTouchMoveing()) {
    m_clickTime += eng::Time::deltaTime();
    const bool aboveList = pointer.y > LIST_SCREEN_HEIGHT;
    // Measured from the previous move frame and in any direction, so (3, 4) pixels gives 5 and
    // counts, while a drag of 1 pixel a frame does not, however far it goes.
    const bool slid = (pointer - m_lastTouchPoint).magnitude() > kLeastMove;
    if (m_isDown && aboveList && slid) {
      if (Player* player = m_playerClickDown.get()) {
        // Turned off before the listeners run so that the list does not scroll along with the
        // drag; the end of the touch turns it on again.
        SetScrollEnable(false);
        onItemSelected.Invoke(player->transform());
      }
      // Allows one hand-over per press. The press is used up even when no worker was under it.
      m_isDown = false;
      m_clickTime = 0;
    }
    m_lastTouchPoint = pointer;
  }
  // Tested apart from the chain above, so a touch that ends in the same frame as a press or move
  // is still cleaned up.
  if (GameInputManager::IsTouchEnd()) {
    SetScrollEnable(true);
    m_playerClickDown = nullptr;
    m_isSelectItem = false;
  }
}

}  // namespace Kel
