#pragma once
#include <array>
#include <functional>
#include <map>
#include <vector>

#include "core/singleton/SingletonMonoBehaviorNoDestroy.h"
#include "engine/object/Ref.h"
#include "engine/scene/Transform.h"
#include "ui/page/UILayer.h"

namespace eng {
class Canvas;
}

namespace Kel {

// The persistent root of the 2D UI: its canvas, the transform of each layer
// ("LowLayer", "MidLayer", "HighLayer", "HighestLayer" children) and, per layer, the
// sorting orders in use, so that later pages draw above earlier ones.
class UIRoot2d : public SingletonMonoBehaviorNoDestroy<UIRoot2d> {
  ENG_TYPE(UIRoot2d, eng::Behaviour)

 public:
  static constexpr int M_LAYER_GAP = 1000;
  static constexpr int M_GAP = 50;

  // A root object "UIRoot2d" with an overlay canvas scaled to the 750 × 1334 reference,
  // a raycaster and the four layer children stretched over it, plus an event system
  // when the scenes have none; what the start scene carries. Answers the root component.
  static UIRoot2d* CreateDefault();

  void InitUIRoot();
  eng::Transform* FindLayer(const std::string& name) const;
  eng::Transform* GetLayerByIndex(int index) const;
  void GenSortingOrderList();
  // The layer's list; a missing list is logged, created with its base order and kept.
  std::vector<int>& GetSortingOrderList(UILayer layer);
  int GenerateSortingOrder(UILayer layer, bool isMask);
  void RemoveSortingOrder(UILayer layer, int order);
  // Gives the object a drawing order from GenerateSortingOrder; answers it.
  int SetOrder(UILayer layer, eng::GameObject* obj, bool isMask);
  int curSortingOrder() const { return m_curSortingOrder; }
  eng::Canvas* Canvas() const;
  // After a content update: paths, bundle manifest, configuration database, data
  // sources and sound are reloaded; then completeCb.
  void Reload(std::function<void()> completeCb);

 protected:
  void Init() override;

 private:
  eng::Ref<eng::Canvas> m_canvas;
  eng::Ref<eng::Transform> m_trans;
  std::map<int, eng::Ref<eng::Transform>> m_layers;
  std::map<UILayer, std::vector<int>> m_sortingOrderDic;
  int m_curSortingOrder = 0;
  bool m_hasInit = false;
};

}  // namespace Kel
