/*
 * Shows queued entries one by one as pooled objects. Update pops an entry when the gap has passed
 * and hands it to Execute, which fills and places the tip and schedules its exit. That exit is a
 * rise and a fade running side by side, and the end of the rise returns the object to the pool.
 * Nothing limits how many tips are visible together except minGap against the time each one lives.
 */
#include "ui/widgets/tips/TipMgr.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "pkg/tween/PropertyTweens.h"
#include "pkg/tween/TransformTweens.h"
#include "pkg/tween/Tweens.h"
#include "stepflow/pool/PoolManager.h"
#include "ui/widgets/tips/TipText.h"
#include "ui/widgets/UIPlacement.h"

namespace Kel {

ENG_REGISTER(TipMgr) {
  b.Field("preObj", &TipMgr::preObj)
      .Field("pooledAmount", &TipMgr::pooledAmount)
      .Field("lifeTime", &TipMgr::lifeTime)
      .Field("yEndValue", &TipMgr::yEndValue)
      .Field("duration", &TipMgr::duration)
      .Field("root", &TipMgr::root)
      .Field("minGap", &TipMgr::minGap)
      .Field("debugMode", &TipMgr::debugMode)
      .Field("easeType", &TipMgr::easeType);
}

void TipMgr::Start() { PoolManager::Instance()->WarmPool(preObj.get(), pooledAmount); }

void TipMgr::Update() {
  const float now = eng::Time::timeSinceLevelLoad();
  // The gap is measured from the previous tip, so an entry queued after a long quiet appears at
  // the next Update. m_curTime starts at 0, so with minGap 1 nothing shows in the first second of
  // the level.
  if (!m_queue.empty() && now - m_curTime >= minGap) {
    std::any next = std::move(m_queue.front());
    m_queue.pop_front();
    Execute(next);
    m_curTime = now;
  }
  if (debugMode && eng::Engine::Current().input().GetKeyDown(eng::KeyCode::Space)) Show(TipText::Now(now));
}

void TipMgr::Execute(const std::any& objInfo) {
  eng::GameObject* tip = PoolManager::Instance()->SpawnObject(preObj.get());
  if (!tip) return;
  // A pooled tip comes back at the opacity it faded out to.
  eng::CanvasGroup* group = tip->GetComponent<eng::CanvasGroup>();
  if (group) group->SetAlpha(1);
  SetTipCtx(tip->transform(), objInfo);
  SetObjParent(tip);
  tip->SetActive(true);

  eng::Ref<eng::GameObject> ref(tip);
  eng::Ref<eng::CanvasGroup> fade(group);
  // These values are copied so the callback needs nothing from the manager, which may be gone by
  // then. A later change to the fields affects only tips shown after it.
  const float rise = yEndValue, time = duration;
  const pkg::tween::Ease ease = easeType;
  pkg::tween::Tweens::DelayedCall(lifeTime, [ref, fade, rise, time, ease] {
    eng::GameObject* t = ref.get();
    if (!t) return;
    auto move = pkg::tween::DOLocalMoveY(t->transform(), rise, time);
    // Relative makes yEndValue a distance: a tip resting at local y 50 with the default 200 ends
    // at 250.
    move->SetRelative()->SetEase(ease);
    // The fade lasts as long as the rise, so releasing here ends both. With the defaults that is 2
    // + 1 = 3 seconds after the tip appeared.
    move->OnComplete([ref] {
      if (eng::GameObject* done = ref.get()) PoolManager::Instance()->ReleaseObject(done);
    });
    if (eng::CanvasGroup* g = fade.get()) pkg::tween::DOFade(g, 0.0f, time)->SetEase(pkg::tween::Ease::Linear);
  });
}

void TipMgr::SetObjParent(eng::GameObject* myObj) {
  if (!myObj) return;
  eng::Transform* t = myObj->transform();
  if (eng::Transform* parent = root.get()) {
    t->SetParent(parent, false);
    UIPlacement::Settle(myObj);
    if (eng::GameObject* prefab = preObj.get()) {
      UIPlacement::Settle(prefab);
      const eng::Transform* source = prefab->transform();
      // Copying the prefab's local pose undoes the previous rise of a reused tip, which could
      // otherwise start 200 higher each time.
      t->SetLocalPosition(source->localPosition());
      t->SetLocalRotation(source->localRotation());
      t->SetLocalScale(source->localScale());
    }
    return;
  }
  t->SetLocalPosition(eng::Vector3::zero());
  t->SetLocalRotation(eng::Quaternion::identity());
  t->SetLocalScale(eng::Vector3::one());
}

}  // namespace Kel
