#pragma once
#include <functional>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class Button;
class Canvas;
class GameObject;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace eng

namespace Kel {

class House;
class QvGrey;

// One cost slot of a house's buy panel.
struct CostItem {
  eng::Ref<eng::GameObject> goItem;
  eng::Ref<eng::Image> imgIcon;
  eng::Ref<eng::Text> txtNum;
};

// A house's small world-space panel: the costs and the buy button while it can be bought,
// then the build progress bar with "BUILDING... ".
class HouseUI : public eng::Behaviour {
  ENG_TYPE(HouseUI, eng::Behaviour)

 public:
  static constexpr const char* BUILDING_LABEL = "BUILDING... ";

  eng::Ref<eng::Canvas> _canvas;
  eng::Ref<eng::GameObject> _buyUI;
  eng::Ref<eng::Transform> _costRoot;  // one child per cost slot: "img_icon", "lbl_num"
  eng::Ref<eng::Button> _btnBuy;
  eng::Ref<eng::GameObject> _builtUI;
  eng::Ref<eng::Slider> _builtSlider;
  eng::Ref<eng::Text> _builtLabel;
  eng::Ref<Kel::House> House;  // set by the house when it wakes

  void Init() { Hide(); }
  void WaitForProgress() { Hide(); }
  void Avaliable() { Hide(); }
  // Shows the buy panel; onBuyCompleted runs once the costs are paid.
  void ReadyToBuilt(std::function<void()> onBuyCompleted);
  // The buy button greyed while the costs are not held; the slots show the costs.
  void OnMaterialsChanged();
  // Buys the house: only while it waits to be bought, and only with the costs held.
  void OnClickBuy();
  void BeingBuilt(float progress, float ratio);
  void Hide();

  const std::vector<CostItem>& costItems() const { return _costItems; }

  void Awake() override;

  static void DescribeFields(eng::TypeBuilder<HouseUI>& b);

 private:
  std::function<void()> _onBuyCompleted;
  eng::Ref<QvGrey> _buyGrey;
  std::vector<CostItem> _costItems;
};

}  // namespace Kel
