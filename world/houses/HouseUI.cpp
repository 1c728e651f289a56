/*
 * Drives the two faces of a house's panel, buying and building, each switched on with the other
 * off. Waking collects the cost slots and wires the buy button; OnMaterialsChanged fills the slots
 * and greys the button, and needs House to be set. A click pays the costs and then runs the action
 * given to ReadyToBuilt, while BeingBuilt shows the progress it is handed.
 */
#include "world/houses/HouseUI.h"

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/widgets/feedback/QvGrey.h"
#include "world/houses/House.h"
#include "world/plots/ItemTipsCtrl.h"
#include "world/state/GameData.h"

namespace Kel {

ENG_REGISTER(HouseUI) { HouseUI::DescribeFields(b); }

void HouseUI::DescribeFields(eng::TypeBuilder<HouseUI>& b) {
  b.Field("_canvas", &HouseUI::_canvas)
      .Field("_buyUI", &HouseUI::_buyUI)
      .Field("_costRoot", &HouseUI::_costRoot)
      .Field("_btnBuy", &HouseUI::_btnBuy)
      .Field("_builtUI", &HouseUI::_builtUI)
      .Field("_builtSlider", &HouseUI::_builtSlider)
      .Field("_builtLabel", &HouseUI::_builtLabel);
}

void HouseUI::Awake() {
  if (eng::Button* buy = _btnBuy.get()) {
    _buyGrey = eng::Ref<QvGrey>(buy->gameObject()->GetComponent<QvGrey>());
    // The listener captures a Ref instead of this, so a click that arrives after the panel is gone
    // finds null and does nothing.
    eng::Ref<HouseUI> self(this);
    buy->onClick().AddListener([self] {
      if (HouseUI* ui = self.get()) ui->OnClickBuy();
    });
  }
  _costItems.clear();
  for (int i = 0; _costRoot && i < _costRoot->childCount(); ++i) {
    eng::Transform* slot = _costRoot->GetChild(i);
    CostItem item;
    item.goItem = eng::Ref<eng::GameObject>(slot->gameObject());
    // A slot lacking its icon or number is still added, so slot i stays child i and lines up with
    // cost i.
    if (eng::Transform* icon = slot->Find("img_icon")) item.imgIcon = eng::Ref<eng::Image>(icon->gameObject()->GetComponent<eng::Image>());
    if (eng::Transform* num = slot->Find("lbl_num")) item.txtNum = eng::Ref<eng::Text>(num->gameObject()->GetComponent<eng::Text>());
    _costItems.push_back(item);
  }
}

void HouseUI::Hide() { gameObject()->SetActive(false); }

void HouseUI::ReadyToBuilt(std::function<void()> onBuyCompleted) {
  _onBuyCompleted = std::move(onBuyCompleted);
  gameObject()->SetActive(true);
  if (_buyUI) _buyUI->SetActive(true);
  if (_builtUI) _builtUI->SetActive(false);
}

void HouseUI::OnMaterialsChanged() {
  const Kel::House* house = House.get();
  if (!house) return;
  if (QvGrey* grey = _buyGrey.get()) grey->SetGrey(!house->IsCostItemEnough());
  // The conditional yields a temporary vector, kept alive by this reference, so costs is a copy. A
  // house without attributes counts as having no costs.
  const std::vector<RewardItem>& costs = house->attributes() ? house->attributes()->CostItems() : std::vector<RewardItem>{};
  // Slot i shows cost i: with 4 slots and 2 costs, slots 2 and 3 are hidden.
  for (size_t i = 0; i < _costItems.size(); ++i) {
    const CostItem& slot = _costItems[i];
    const bool used = i < costs.size();
    if (slot.goItem) slot.goItem->SetActive(used);
    if (!used) continue;
    ItemTipsCtrl::LoadMaterialSprite(slot.imgIcon.get(), costs[i].rewardType);
    if (slot.txtNum) slot.txtNum->SetText(std::to_string(costs[i].rewardNum));
  }
}

void HouseUI::OnClickBuy() {
  Kel::House* house = House.get();
  // A house that is no longer waiting to be bought (bought already, being built or
  // standing) takes nothing, whatever the player holds.
  if (!house || house->CurrentState() != EHouseState::ReadyToBuilt || !house->IsCostItemEnough()) return;
  GameData& data = GameData::Instance();
  // Costs are booked as negative additions before the action runs, so the action already sees the
  // reduced stock.
  for (const RewardItem& cost : house->attributes()->CostItems())
    data.AddPlayerMaterials(cost.rewardType, -cost.rewardNum, cost.rewardId);
  if (_onBuyCompleted) {
    auto completed = _onBuyCompleted;  // the action may replace it
    completed();
  }
}

void HouseUI::BeingBuilt(float progress, float ratio) {
  gameObject()->SetActive(true);
  if (_buyUI) _buyUI->SetActive(false);
  if (_builtUI) _builtUI->SetActive(true);
  if (_builtSlider) _builtSlider->SetValue(progress);
  if (!_builtLabel) return;
  std::string label = BUILDING_LABEL;
  // A ratio of 0.25 adds "+25%". The percentage is rounded down and left out below 1, so 0.004
  // shows the plain label.
  if (const int bonus = static_cast<int>(std::floor(ratio * 100)); bonus > 0)
    label += "(<color=green>+" + std::to_string(bonus) + "%</color>)";
  _builtLabel->SetText(label);
}

}  // namespace Kel
