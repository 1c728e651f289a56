#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/UIEvent.h"
#include "world/camera/IWorldScrollView.h"

namespace eng {
class GameObject;
class ScrollRect;
class Transform;
}  // namespace eng

namespace Kel {

class Player;

// The workers that are not on the map, in a row at the bottom of the idle world: a UI
// scroll list of one slot per worker, with the 3D workers kept under the holder "Rect" of
// this object and placed on their slots whenever the list is laid out or scrolled. A worker
// slid upward out of the list is handed over through onItemSelected.
class WorldScrollView : public eng::Behaviour, public IWorldScrollView {
  ENG_TYPE(WorldScrollView, eng::Behaviour)

 public:
  static constexpr float LIST_SCREEN_HEIGHT = 210;  // pixels at the bottom that hold the list
  static constexpr float kListedScale = 0.8f;

  eng::Ref<eng::ScrollRect> PetScrollView;  // its content's children are the slots
  std::vector<eng::Ref<Player>> lstItems;
  eng::UIEvent<eng::Transform*> onItemSelected;
  float speed = 5;
  float fMinWidth = 4.8f;
  float spacing = 1;

  // Empties the list and lists the workers of these objects in order.
  void InitListView(const std::vector<eng::GameObject*>& objects);
  // Lists the worker at the end unless it is listed already.
  void AddItem(Player* player);
  // False when it was not listed; the slot it frees is hidden.
  bool RemoveItem(Player* player);
  void SetScrollEnable(bool enable) override;
  int GetItemCount() const { return static_cast<int>(lstItems.size()); }
  int GetPetInScrollCount() const { return GetItemCount(); }
  bool Contains(const Player* player) const;
  // The slot at index; past the last one, a copy of the last is made. Null without a list.
  eng::Transform* GetPetScrollChild(int index);
  eng::Transform* holder();

  // Not called by the game.
  void ResetListView(const std::vector<eng::GameObject*>& objects);
  void Clear();
  void OnItemVerticalMove(eng::Transform* tf) { onItemSelected.Invoke(tf); }
  // Moves the holder sideways with the pointer, between the row's ends.
  void Scroll();
  // The workers side by side along the holder's x axis, spaced by their capsules.
  void RefreshAllShownItemOld();

  bool initialised() const { return _bInit; }
  bool scrollEnabled() const { return scrollenable; }
  float totalWidth() const { return _fTotalWidth; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static void DescribeFields(eng::TypeBuilder<WorldScrollView>& b);

 private:
  void InitItem(Player* player);
  static void SetShadows(Player* player, bool on);
  void RefreshAllShownItem();
  void PlaceOnSlots();
  void TouchHandling();

  eng::Ref<eng::GameObject> _objRect;
  eng::Ref<Player> m_playerClickDown;
  bool m_isDown = false;
  bool m_isSelectItem = false;
  eng::Vector3 m_lastTouchPoint;
  float m_clickTime = 0;
  bool _bInit = false;
  float _fTotalWidth = 0;
  bool scrollenable = true;
  int m_scrollListener = 0;
  eng::Ref<eng::ScrollRect> m_listenedScroll;
};

}  // namespace Kel
