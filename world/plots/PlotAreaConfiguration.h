#pragma once
#include <vector>

#include "engine/math/Vector2Int.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "world/plots/GridIndexFields.h"

namespace eng {
class GameObject;
class Transform;
}

namespace Kel {

class AreaItem;
class DictionarySerialized;
enum class EBoxType;

// The sizes of the idle world's grid and where its cells are: plots of cells, laid out in
// the scene. Instance() is the first configuration that woke.
class PlotAreaConfiguration : public eng::Behaviour {
  ENG_TYPE(PlotAreaConfiguration, eng::Behaviour)

 public:
  static PlotAreaConfiguration* Instance() { return s_instance.get(); }

  eng::Ref<eng::Transform> plotAreaParent;
  int plotAreaHorizontalCount = 5;
  int plotAreaVerticalCount = 5;
  float plotAreaHorizontalDistance = 10;
  float plotAreaVerticalDistance = 10;
  eng::Ref<eng::GameObject> plotAreaPrefab;
  eng::Ref<eng::GameObject> boxRewardComPre;
  eng::Ref<eng::GameObject> boxRewardSpecPre;
  eng::Ref<eng::GameObject> areaPrefab;
  int areaHorizontalCount = 10;
  int areaVerticalCount = 10;
  float areaDistance = 1;
  eng::Ref<DictionarySerialized> dictionarySerialized;
  std::vector<eng::Ref<eng::GameObject>> clearPrefabs;

  // Authoring helpers; the running game reads the finished map.
  void UpdateClearItemDic(const eng::Vector2Int& index, AreaItem* areaItem);
  AreaItem* CheckAreaItem(const eng::Vector2Int& index) const;
  eng::GameObject* GetBoxRewardPreByType(EBoxType boxType) const;

  void Awake() override;
  void OnDestroy() override;

  static void ResetForTests() { s_instance = nullptr; }
  static void DescribeFields(eng::TypeBuilder<PlotAreaConfiguration>& b);

 private:
  static inline eng::Ref<PlotAreaConfiguration> s_instance;
};

}  // namespace Kel
