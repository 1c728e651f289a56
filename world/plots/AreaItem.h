#pragma once
#include <optional>

#include "engine/math/Vector3.h"
#include "engine/math/Vector2Int.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "world/plots/EClearItemType.h"
#include "world/plots/GridIndexFields.h"
#include "world/state/RewardItem.h"

namespace eng {
class GameObject;
class Slider;
class Transform;
}

namespace Kel {

class ClearItem;
struct ClearItemData;
class IBuilding;
class Player;

// One cell of the idle world: empty, or covered by a clearable item or a building, with the
// worker assigned to it and its clearing progress bar.
class AreaItem : public eng::Component {
  ENG_TYPE(AreaItem, eng::Component)

 public:
  bool isFirstClear = false;  // authoring only
  int clearprefabIndex = 1;   // the clearable template placed here; 0 once cleared
  int m_preClearprefabIndex = 1;  // authoring only
  EClearItemType clearItemType = EClearItemType::KGrassItem;
  eng::Vector2Int areaItemIndex;
  eng::Ref<ClearItem> clearItem;
  eng::Ref<eng::GameObject> sliderCanvas;
  eng::Ref<eng::Slider> clearSlider;
  eng::Ref<eng::Transform> awardTips;
  eng::Ref<Player> WorkPlayer;  // the worker clearing or building here
  bool IsWorkOver = false;

  IBuilding* Building() const;
  void SetBuilding(IBuilding* building);

  // At map start: an empty cell becomes walkable; an item reads its record and goes when
  // it was cleared and rewarded before.
  void InitClearItemData();
  void UpdateClearBarStatus(bool show);
  // One frame of work, measured in wall-clock time since the work began.
  void UpdateClearBarValue();
  // Banks the running stretch of work and hides the bar.
  void StopWork();
  // Finished: the record is kept as cleared (and saved) before the reward is paid, so a
  // kill in between can lose that reward but never pay it twice.
  void OnWorkFinish();
  void AddReward();
  // The reward floating up from the cell.
  void RewardManifestation(const RewardItem& reward);
  // A box's item goes once its record is finished and rewarded.
  void OnBoxRewarded();
  // Frees this cell and every other cell the item covers; with notice the neighbours
  // hear of it.
  void RemoveClearItem(bool notice);
  void CleanClearItemData();
  void OnAroundAreaCleared();
  bool IsFinish() const;
  // Authoring: removes the item at once.
  void DeleteClearItem();

  static void DescribeFields(eng::TypeBuilder<AreaItem>& b);

 protected:
  // The worker names this cell back; a dying cell lets go of it, or the two keep each other
  // alive (the worker's side is unregistered too).
  void DestroyNow() override {
    WorkPlayer.Reset();
    eng::Component::DestroyNow();
  }

 private:
  static constexpr float kTipRise = 21;  // local height the reward tip floats up to
  static constexpr float kTipSeconds = 1;
  static double Now();
  double WorkedStretch(const ClearItemData& record, double now) const;
  double m_lastWorkTime = 0;  // "now" at the last frame of work of this stretch
  std::optional<eng::Vector3> m_tipRest;
  IBuilding* m_building = nullptr;
  eng::Ref<eng::Component> m_buildingAlive;
};

}  // namespace Kel
