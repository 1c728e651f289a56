#pragma once
#include <functional>
#include <vector>

#include "engine/math/Vector2Int.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"
#include "world/plots/EBoxType.h"
#include "world/state/RewardItem.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace Kel {

class AniWrapper;

// The model of a reward box: tapped, it tells its item (CilckEvent); it shows its costs or
// "reveal" on an overhead panel while it can be opened, and plays its "open" animation
// before its reward shows. Taps reach it through the event system's world ray casts.
class BoxRewardItem : public eng::Behaviour, public eng::IPointerClickHandler {
  ENG_TYPE(BoxRewardItem, eng::Behaviour)

 public:
  static constexpr const char* OPEN_STATE = "open";
  static constexpr const char* OPENED_EVENT = "idoOpenRewardBox";
  static constexpr const char* OPEN_SOUND = "get";
  static constexpr int OPEN_HAPTIC = 4;

  eng::UIEvent<> CilckEvent;
  RewardItem rewardItem;
  std::vector<RewardItem> expendList;  // what opening it costs
  EBoxType boxType = EBoxType::KCommon;
  eng::Ref<eng::Transform> boxCanvas;  // with the children "lbl_reveal" and "expendBg"
  eng::Ref<eng::Transform> boxPos;     // the model, with its animator

  bool IsOpening() const { return m_isOpening; }
  void BoxUnLock();
  void BoxLock();
  void SetBoxRewardState(bool isUnlock);
  // Shows each cost on its slot of "expendBg", negated ("-10").
  void ExpendBgTips();
  // Every cost is held: an amount of a material, or an ingredient item owned.
  bool JudgeCurExpendList() const;
  // Plays "open"; when it has played: the box hides, its reward shows, callback runs and
  // "idoOpenRewardBox" is published. Ignored while opening.
  void DoOpenBox(const eng::Vector2Int& itemId, std::function<void()> callback);
  // The sound, then the ingredient screen for an ingredient, else the tip on the cell.
  void BoxRewardManifestation(const eng::Vector2Int& itemId);

  void OnPointerClick(eng::PointerEventData& eventData) override;
  void OnDestroy() override;

  static void DescribeFields(eng::TypeBuilder<BoxRewardItem>& b);

 private:
  eng::GameObject* ExpendBg();
  AniWrapper* Wrapper();
  void OnOpened(const eng::Vector2Int& itemId, const std::function<void()>& callback);

  eng::Ref<eng::GameObject> m_expendBg;
  bool m_isOpening = false;
  eng::Ref<AniWrapper> _aniWrapper;
};

}  // namespace Kel
