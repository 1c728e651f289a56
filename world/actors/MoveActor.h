#pragma once
#include <vector>

#include "engine/math/Vector2Int.h"
#include "pkg/tween/Tween.h"
#include "pkg/tween/TransformTweens.h"
#include "world/actors/AIActor.h"
#include "world/actors/MoveAttributes.h"
#include "world/plots/AreaItem.h"
#include "world/plots/PlotAreaMgr.h"

namespace Kel {

// An actor that walks a list of grid cells, one linear tween a cell, and at the end stops
// half a cell short of the cell it approaches. D derives from MoveAttributes.
template <class A, class D, class E>
class MoveActor : public AIActor<A, D, E> {
  using Actor = AIActor<A, D, E>;

 public:
  void Awake() override {
    if (D* a = this->attributes()) {
      const MoveAttributes& authored = *a;
      a->SetMoveSpeed(authored.moveSpeed);
      a->SetRotateSpeed(authored.rotateSpeed);
      a->SetMoveSpeedSmoothing(authored.moveSpeedSmoothing);
      a->SetMoveSpeedCof(authored.normalizedTransitionDuration);
    }
    Actor::Awake();
  }
  void Start() override { Actor::Start(); }
  void OnDestroy() override {
    KillMoveTween();
    m_areaItem.Reset();  // the cell names this actor as its worker
    Actor::OnDestroy();
  }

  void OnIdle() override {
    Actor::OnIdle();
    StopMove();
  }
  void OnMove() override { Actor::OnMove(); }

  // Walks path (path[0] is the cell it stands on) and then approaches areaItem.
  virtual void MoveToDestination(const std::vector<eng::Vector2Int>& path, AreaItem* areaItem) {
    KillMoveTween();
    m_isReach = false;
    m_pathCache = path;
    m_areaItem = eng::Ref<AreaItem>(areaItem);
    StepTo(1);
  }
  virtual void StopMove() { KillMoveTween(); }
  bool IsReachDestionation() const { return m_isReach; }
  void KillMoveTween() {
    if (m_moveTw) m_moveTw->Kill(false);
    m_moveTw = nullptr;
  }

 protected:
  pkg::tween::TweenPtr m_moveTw;
  bool m_isReach = false;
  std::vector<eng::Vector2Int> m_pathCache;
  eng::Ref<AreaItem> m_areaItem;

 private:
  void StepTo(size_t i) {
    PlotAreaMgr* plots = PlotAreaMgr::Instance();
    // Cells without an object are passed over without a pause.
    while (i < m_pathCache.size() && !(plots && plots->GetAreaItemByIndex(m_pathCache[i]))) ++i;
    if (i >= m_pathCache.size()) {
      FinalApproach();
      return;
    }
    const eng::Vector3 target = plots->GetAreaItemByIndex(m_pathCache[i])->transform()->position();
    WalkTo(target, [this, i] { StepTo(i + 1); });
  }

  void FinalApproach() {
    PlotAreaMgr* plots = PlotAreaMgr::Instance();
    if (!m_areaItem || !plots) {  // the target went away: there is nothing to approach
      m_isReach = true;
      return;
    }
    const eng::Vector3 goal = m_areaItem->transform()->position();
    const eng::Vector3 d = ActorMath::Normalized(goal - this->transform()->position());
    WalkTo(goal - d * (plots->areaDistance() * 0.5f), [this] { m_isReach = true; });
  }

  void WalkTo(const eng::Vector3& end, pkg::tween::TweenCallback onArrived) {
    eng::Transform* t = this->transform();
    const eng::Vector3 step = end - t->position();
    const eng::Vector3 d = ActorMath::Normalized(step);
    if (d != eng::Vector3::zero()) t->SetForward(d);
    KillMoveTween();
    D* a = this->attributes();
    const float speed = a ? a->MoveSpeed() : ActorAttributes::kLeastSpeed;
    m_moveTw = pkg::tween::DOMove(t, end, step.magnitude() / speed);
    m_moveTw->SetEase(pkg::tween::Ease::Linear);
    m_moveTw->OnComplete(std::move(onArrived));
  }
};

}  // namespace Kel
