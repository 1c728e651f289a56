/*
 * Runs two independent lanes of pooled tips, one per direction, each with its own queue, slot
 * table and last-shown time. ShowLeft2Right and ShowRight2Left only append to a queue. Update then
 * takes at most one entry per lane per frame, once the gap has passed and a slot is free, and
 * Execute spawns, fills, places and slides the tip. A delayed call later releases the object and
 * frees the slot, which lets the next waiting entry through.
 */
#include "ui/widgets/tips/SliderTipMgr.h"

#include "engine/input/Input.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "pkg/tween/TransformTweens.h"
#include "pkg/tween/Tweens.h"
#include "stepflow/pool/PoolManager.h"
#include "ui/widgets/tips/TipText.h"
#include "ui/widgets/UIPlacement.h"

namespace Kel {

ENG_REGISTER(SliderTipMgr) {
  b.Field("left2RightPreObj", &SliderTipMgr::left2RightPreObj)
      .Field("right2LeftPreObj", &SliderTipMgr::right2LeftPreObj)
      .Field("pooledAmount", &SliderTipMgr::pooledAmount)
      .Field("xEndValue", &SliderTipMgr::xEndValue)
      .Field("duration", &SliderTipMgr::duration)
      .Field("lifeTime", &SliderTipMgr::lifeTime)
      .Field("root", &SliderTipMgr::root)
      .Field("left2RightPoses", &SliderTipMgr::left2RightPoses)
      .Field("right2LeftPoses", &SliderTipMgr::right2LeftPoses)
      .Field("minGap", &SliderTipMgr::minGap)
      .Field("debugMode", &SliderTipMgr::debugMode)
      .Field("easeType", &SliderTipMgr::easeType);
}

void SliderTipMgr::Start() {
  // A slot's key is its position in the pose list, so the same index later finds its transform in
  // Execute. A lane with no poses gets no slots, and its entries stay queued.
  for (int i = 0; i < static_cast<int>(left2RightPoses.size()); ++i) _left2RightAvailableDic[i] = true;
  for (int i = 0; i < static_cast<int>(right2LeftPoses.size()); ++i) _right2LeftAvailableDic[i] = true;
  PoolManager::Instance()->WarmPool(left2RightPreObj.get(), pooledAmount);
  PoolManager::Instance()->WarmPool(right2LeftPreObj.get(), pooledAmount);
}

void SliderTipMgr::Update() {
  const float now = eng::Time::timeSinceLevelLoad();
  Dequeue(true, now);
  Dequeue(false, now);
  if (!debugMode) return;
  const eng::Input& input = eng::Engine::Current().input();
  if (input.GetKeyDown(eng::KeyCode::A)) ShowLeft2Right(TipText::Now(now));
  if (input.GetKeyDown(eng::KeyCode::D)) ShowRight2Left(TipText::Now(now));
}

void SliderTipMgr::Dequeue(bool isLeft, float now) {
  std::deque<std::any>& queue = isLeft ? m_left2RightQueue : m_right2LeftQueue;
  float& last = isLeft ? _curLeft2RightTime : _curRight2LeftTime;
  // The last-shown time starts at 0, so with minGap 2 the first tip also waits until 2 seconds
  // after the level loaded.
  if (queue.empty() || now - last < minGap) return;
  const int index = GetRandomAvailIndex(isLeft);
  // This check comes before the pop, so an entry that finds no slot keeps its place at the front
  // and is tried again next frame.
  if (index < 0) return;
  std::any next = std::move(queue.front());
  queue.pop_front();
  if (isLeft)
    ExecuteLeft2Right(next, index);
  else
    ExecuteRight2Left(next, index);
  last = now;
}

int SliderTipMgr::GetRandomAvailIndex(bool isLeft) {
  std::vector<int> free;
  for (const auto& [index, available] : isLeft ? _left2RightAvailableDic : _right2LeftAvailableDic)
    if (available) free.push_back(index);
  if (free.empty()) return -1;
  // The draw picks a place in the free list, not a slot number: with slots 0 and 2 free the list
  // is {0, 2}, and drawing 1 gives slot 2.
  return free[eng::Engine::Current().random().Range(0, static_cast<int>(free.size()))];
}

void SliderTipMgr::ExecuteLeft2Right(const std::any& dataInfo, int index) { Execute(true, dataInfo, index); }
void SliderTipMgr::ExecuteRight2Left(const std::any& dataInfo, int index) { Execute(false, dataInfo, index); }

void SliderTipMgr::Execute(bool isLeft, const std::any& dataInfo, int index) {
  (isLeft ? _left2RightAvailableDic : _right2LeftAvailableDic)[index] = false;
  eng::GameObject* tip = PoolManager::Instance()->SpawnObject((isLeft ? left2RightPreObj : right2LeftPreObj).get());
  if (tip) {
    if (isLeft)
      SetLeft2RightCtx(tip->transform(), dataInfo);
    else
      SetRight2LeftCtx(tip->transform(), dataInfo);
    SetObjParent(tip);
    // The slot's world position goes in after SetObjParent, because parenting without keeping the
    // world pose would shift a position set earlier. The slide then changes only local x, so tips
    // from different slots all end at xEndValue under root.
    const auto& poses = isLeft ? left2RightPoses : right2LeftPoses;
    if (index < static_cast<int>(poses.size()))
      if (eng::Transform* slot = poses[index].get()) tip->transform()->SetPosition(slot->position());
    pkg::tween::DOLocalMoveX(tip->transform(), xEndValue, duration)->SetEase(easeType);
  }
  // The callback runs lifeTime seconds later, when the manager or the tip may already be
  // destroyed, so it holds Refs and checks each one. It is scheduled even when nothing was
  // spawned, since the slot was marked busy above and is freed only here. With the defaults a tip
  // slides for 0.3 of its 3 seconds and rests for the remainder.
  eng::Ref<SliderTipMgr> self(this);
  eng::Ref<eng::GameObject> ref(tip);
  pkg::tween::Tweens::DelayedCall(lifeTime, [self, ref, isLeft, index] {
    if (eng::GameObject* done = ref.get()) PoolManager::Instance()->ReleaseObject(done);
    if (SliderTipMgr* mgr = self.get()) (isLeft ? mgr->_left2RightAvailableDic : mgr->_right2LeftAvailableDic)[index] = true;
  });
}

void SliderTipMgr::SetObjParent(eng::GameObject* myObj) {
  if (!myObj) return;
  eng::Transform* t = myObj->transform();
  t->SetParent(root.get(), false);
  UIPlacement::Settle(myObj);
  t->SetLocalRotation(eng::Quaternion::identity());
  t->SetLocalScale(eng::Vector3::one());
}

}  // namespace Kel
