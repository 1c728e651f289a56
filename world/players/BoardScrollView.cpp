/*
 * Keeps an ordered list of workers and stands them on the slots of a scroll list. Changes to the
 * list go through DoAdd or an erase and end in RefreshAllShownItem, which lays the slots out again
 * and sets place, scale and rotation. Scrolling only calls PlaceOnSlots, which moves the workers
 * after their slots.
 */
#include "world/players/BoardScrollView.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "world/players/ListSlots.h"
#include "world/players/Player.h"

namespace Kel {

ENG_REGISTER(BoardScrollView) { BoardScrollView::DescribeFields(b); }

void BoardScrollView::DescribeFields(eng::TypeBuilder<BoardScrollView>& b) {
  b.Field("PetScrollView", &BoardScrollView::PetScrollView)
      .Field("fObjScale", &BoardScrollView::fObjScale)
      .Field("speed", &BoardScrollView::speed)
      .Field("fMinWidth", &BoardScrollView::fMinWidth)
      .Field("isClickTime", &BoardScrollView::isClickTime);
}

void BoardScrollView::Awake() {
  if (eng::Transform* rect = transform()->Find("Rect")) _objRect = eng::Ref<eng::GameObject>(rect->gameObject());
}

void BoardScrollView::Start() {
  if (eng::ScrollRect* scroll = PetScrollView.get()) {
    // The listener holds a reference to this list instead of a bare pointer, so a call after the
    // list is gone finds null and does nothing. The scroll list is remembered too, so OnDestroy
    // unsubscribes from the right one even if PetScrollView was changed.
    eng::Ref<BoardScrollView> self(this);
    m_listenedScroll = PetScrollView;
    m_scrollListener = scroll->onValueChanged().AddListener([self](eng::Vector2) {
      if (BoardScrollView* list = self.get()) list->PlaceOnSlots();
    });
  }
}

void BoardScrollView::OnDestroy() {
  if (eng::ScrollRect* scroll = m_listenedScroll.get()) scroll->onValueChanged().RemoveListener(m_scrollListener);
}

eng::Transform* BoardScrollView::holder() { return _objRect ? _objRect->transform() : transform(); }

bool BoardScrollView::Contains(const Player* player) const {
  return std::any_of(lstItems.begin(), lstItems.end(), [&](const eng::Ref<Player>& p) { return p.get() == player; });
}

void BoardScrollView::InitListView(const std::vector<Player*>& workers) {
  // Runs before the list is emptied, because it compares old with new. Workers in both lists stay
  // active throughout.
  for (const eng::Ref<Player>& listed : lstItems)
    if (listed && std::find(workers.begin(), workers.end(), listed.get()) == workers.end())
      listed->gameObject()->SetActive(false);
  lstItems.clear();
  for (Player* player : workers)
    if (player) DoAdd(player);
  RefreshAllShownItem();
}

void BoardScrollView::AddItem(Player* player) {
  if (!player || Contains(player)) return;
  DoAdd(player);
  RefreshAllShownItem();
}

void BoardScrollView::DoAdd(Player* player) {
  // Taken before the worker is appended, so the first gets 0 and the third gets 2.
  player->Index = GetItemCount();
  lstItems.emplace_back(player);
  player->transform()->SetParent(holder(), true);
  player->gameObject()->SetActive(true);
}

void BoardScrollView::RemoveItem(Player* player) {
  if (!player || !Contains(player)) return;
  // References whose worker is gone are dropped along with it. The worker stays active and under
  // the holder; only its list scale is undone.
  std::erase_if(lstItems, [&](const eng::Ref<Player>& p) { return p.get() == player || !p; });
  player->transform()->SetLocalScale(eng::Vector3::one());
  RefreshAllShownItem();
}

void BoardScrollView::Clear() {
  for (const eng::Ref<Player>& listed : lstItems)
    if (listed) listed->gameObject()->SetActive(false);
  lstItems.clear();
}

eng::Transform* BoardScrollView::GetPetScrollChild(int index) { return ListSlots::Get(PetScrollView.get(), index); }

void BoardScrollView::RefreshAllShownItem() { ListSlots::Lay(PetScrollView.get(), lstItems, fObjScale); }

void BoardScrollView::PlaceOnSlots() { ListSlots::Follow(PetScrollView.get(), lstItems); }

}  // namespace Kel
