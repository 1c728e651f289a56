#pragma once
#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/UIEvent.h"

namespace eng {
class GameObject;
class Transform;
}

namespace Kel {

class Player;

// The workers that are not on the map, kept in a row under the holder "Rect" of this
// object. onItemSelected hands a worker slid out of the list to whoever drags it.
class WorldScrollView : public eng::Behaviour {
  ENG_TYPE(WorldScrollView, eng::Behaviour)

 public:
  float spacing = 1;  // gap between two listed workers

  std::vector<eng::Ref<Player>> lstItems;
  eng::UIEvent<eng::Transform*> onItemSelected;

  // Empties the list and lists the workers of these objects in order.
  void InitListView(const std::vector<eng::GameObject*>& objects);
  // Lists the worker at the end unless it is listed already.
  void AddItem(Player* player);
  // False when it was not listed.
  bool RemoveItem(Player* player);
  int GetItemCount() const { return static_cast<int>(lstItems.size()); }
  int GetPetInScrollCount() const { return GetItemCount(); }
  bool Contains(const Player* player) const;
  eng::Transform* holder();

  void Awake() override;

  static void DescribeFields(eng::TypeBuilder<WorldScrollView>& b);

 private:
  void InitItem(Player* player);
  void SetShadows(Player* player, bool on);
  void RefreshAllShownItem();

  eng::Ref<eng::GameObject> _objRect;
};

}  // namespace Kel
