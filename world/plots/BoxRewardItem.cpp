/*
 * Carries a reward box's model from tap to reward. A tap only raises CilckEvent; ClearItem listens
 * to it, checks and takes the costs, and then calls DoOpenBox, which plays the animation and ends
 * in OnOpened. The overhead panel follows the state ClearItem works out and passes in through
 * BoxUnLock and BoxLock. m_isOpening spans the whole opening, and ClearItem reads it through
 * IsOpening to leave the panel and further taps alone meanwhile.
 */
#include "world/plots/BoxRewardItem.h"

#include <string>

#include "core/events/CrossCtxEvtManager.h"
#include "core/log/Log.h"
#include "core/sound/SoundMgr.h"
#include "engine/anim/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "paint/haptics/GameShakeMgr.h"
#include "screens/tips/BoxAwardViewData.h"
#include "screens/tips/IngredientMediator.h"
#include "toolkit/anim/AniWrapper.h"
#include "ui/page/UIManager.h"
#include "world/plots/AreaItem.h"
#include "world/plots/ItemTipsCtrl.h"
#include "world/plots/PlotAreaMgr.h"
#include "world/plots/RewardItemFields.h"
#include "world/state/GameData.h"

namespace Kel {

ENG_REGISTER(BoxRewardItem) { BoxRewardItem::DescribeFields(b); }

void BoxRewardItem::DescribeFields(eng::TypeBuilder<BoxRewardItem>& b) {
  b.Field("rewardItem", &BoxRewardItem::rewardItem)
      .Field("expendList", &BoxRewardItem::expendList)
      .Field("boxType", &BoxRewardItem::boxType)
      .Field("boxCanvas", &BoxRewardItem::boxCanvas)
      .Field("boxPos", &BoxRewardItem::boxPos);
}

namespace {

void SetShown(eng::Transform* t, bool shown) {
  if (t) t->gameObject()->SetActive(shown);
}

}  // namespace

void BoxRewardItem::OnPointerClick(eng::PointerEventData&) { CilckEvent.Invoke(); }

// The listeners ClearItem adds each hold a Ref to their item; dropping them lets go of those Refs.
void BoxRewardItem::OnDestroy() { CilckEvent.RemoveAllListeners(); }

eng::GameObject* BoxRewardItem::ExpendBg() {
  // The child is looked up until it is found and then kept. The result is null without a canvas or
  // without that child, so callers check it.
  if (!m_expendBg && boxCanvas)
    if (eng::Transform* bg = boxCanvas->Find("expendBg")) m_expendBg = eng::Ref<eng::GameObject>(bg->gameObject());
  return m_expendBg.get();
}

AniWrapper* BoxRewardItem::Wrapper() {
  if (!_aniWrapper && boxPos) {
    AniWrapper* found = boxPos->gameObject()->GetComponentInChildren<AniWrapper>(true);
    // A missing wrapper is added to the object that carries the animator, because DoOpenBox asks
    // for the animator on the wrapper's own object. With neither on the model the result stays
    // null, and the next call searches again.
    if (!found)
      if (eng::Animator* animator = boxPos->gameObject()->GetComponentInChildren<eng::Animator>(true))
        found = animator->gameObject()->AddComponent<AniWrapper>();
    _aniWrapper = eng::Ref<AniWrapper>(found);
  }
  return _aniWrapper.get();
}

void BoxRewardItem::BoxUnLock() {
  SetShown(boxCanvas.get(), true);
  if (boxPos) boxPos->SetLocalRotation(eng::Quaternion::identity());
  eng::Transform* reveal = boxCanvas ? boxCanvas->Find("lbl_reveal") : nullptr;
  if (!expendList.empty()) {
    SetShown(reveal, false);
    ExpendBgTips();
  } else {
    SetShown(reveal, true);
    if (eng::GameObject* bg = ExpendBg()) bg->SetActive(false);
  }
}

void BoxRewardItem::BoxLock() { SetShown(boxCanvas.get(), false); }

void BoxRewardItem::SetBoxRewardState(bool isUnlock) {
  if (isUnlock) BoxUnLock();
  else BoxLock();
}

void BoxRewardItem::ExpendBgTips() {
  eng::GameObject* bg = ExpendBg();
  if (!bg) return;
  bg->SetActive(true);
  eng::Transform* slots = bg->transform();
  // Slot i shows cost i: with two costs and three children, slots 0 and 1 are switched on and slot
  // 2 is hidden.
  for (int i = 0; i < slots->childCount(); ++i) {
    eng::GameObject* slot = slots->GetChild(i)->gameObject();
    const bool used = i < static_cast<int>(expendList.size());
    slot->SetActive(used);
    if (!used) continue;
    if (ItemTipsCtrl* tip = slot->GetComponent<ItemTipsCtrl>())
      tip->SetItemTipsInfo(expendList[size_t(i)].rewardType, -expendList[size_t(i)].rewardNum);
  }
}

// Each cost is judged by itself and nothing is taken here. An empty list passes, so a box without
// costs opens for free.
bool BoxRewardItem::JudgeCurExpendList() const {
  GameData& data = GameData::Instance();
  for (const RewardItem& cost : expendList)
    if (!data.JudgePlayerMaterials(cost)) return false;
  return true;
}

void BoxRewardItem::DoOpenBox(const eng::Vector2Int& itemId, std::function<void()> callback) {
  // A second call is dropped together with its callback, so one opening pays one reward.
  if (m_isOpening) return;
  m_isOpening = true;
  if (GameShakeMgr* shake = GameShakeMgr::Instance()) shake->Shake(OPEN_HAPTIC, false);
  BoxLock();
  // The animation ends later, so the Ref is asked again at that time; when the box is gone,
  // neither the reward display nor the callback runs.
  eng::Ref<BoxRewardItem> self(this);
  auto opened = [self, itemId, callback = std::move(callback)] {
    if (BoxRewardItem* box = self.get()) box->OnOpened(itemId, callback);
  };
  AniWrapper* wrapper = Wrapper();
  eng::Animator* animator = wrapper ? wrapper->GetComponent<eng::Animator>() : nullptr;
  if (!animator || !animator->HasState(0, eng::Animator::StringToHash(OPEN_STATE))) {
    // A box that cannot play its opening still opens, or it would stay shut for good.
    Log::Error("BoxRewardItem: no animator state \"open\" on the box; it opens at once:", gameObject()->name());
    opened();
    return;
  }
  wrapper->Play(OPEN_STATE, std::move(opened), false);
}

void BoxRewardItem::OnOpened(const eng::Vector2Int& itemId, const std::function<void()>& callback) {
  // The order matters: the model hides before the reward shows, the callback then credits the
  // reward and has the cell remove the item, and the event goes out last, so its listeners find
  // the reward already credited.
  m_isOpening = false;
  gameObject()->SetActive(false);
  BoxRewardManifestation(itemId);
  if (callback) callback();
  CrossCtxEvtManager::PubEvt(OPENED_EVENT, std::any());
}

void BoxRewardItem::BoxRewardManifestation(const eng::Vector2Int& itemId) {
  if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayAudio(OPEN_SOUND, 1, false);
  if (rewardItem.rewardType == EMaterialsType::KItemType) {
    UIManager::Instance().ShowUI(IngredientMediator::s_view(), {}, std::any(BoxAwardViewData{rewardItem}));
    return;
  }
  PlotAreaMgr* plots = PlotAreaMgr::Instance();
  // Without a manager, or with an index off the map, just the tip is skipped; the reward itself is
  // credited by ClearItem's callback.
  if (AreaItem* cell = plots ? plots->GetAreaItemByIndex(itemId) : nullptr) cell->RewardManifestation(rewardItem);
}

}  // namespace Kel
