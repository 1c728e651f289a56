#pragma once
#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class GameObject;
class ScrollRect;
class Transform;
}  // namespace eng

namespace Kel {

class Player;

// A second list of workers on the scheme of the world list (slots of a UI scroll list, the
// workers under the holder "Rect", placed on their slots), without touch handling.
class BoardScrollView : public eng::Behaviour {
  ENG_TYPE(BoardScrollView, eng::Behaviour)

 public:
  eng::Ref<eng::ScrollRect> PetScrollView;
  std::vector<eng::Ref<Player>> lstItems;
  float fObjScale = 1;
  float speed = 5;
  float fMinWidth = 4.8f;
  float isClickTime = 0.2f;

  // Hides the listed workers that are not among these, then lists these in order.
  void InitListView(const std::vector<Player*>& workers);
  void AddItem(Player* player);
  void DoAdd(Player* player);
  void RemoveItem(Player* player);
  // Hides every listed worker, then empties the list.
  void Clear();
  int GetItemCount() const { return static_cast<int>(lstItems.size()); }
  eng::Transform* GetPetScrollChild(int index);
  eng::Transform* holder();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void DescribeFields(eng::TypeBuilder<BoardScrollView>& b);

 private:
  bool Contains(const Player* player) const;
  void RefreshAllShownItem();
  void PlaceOnSlots();

  eng::Ref<eng::GameObject> _objRect;
  int m_scrollListener = 0;
  eng::Ref<eng::ScrollRect> m_listenedScroll;
};

}  // namespace Kel
