#pragma once
#include <any>
#include <deque>

#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "pkg/tween/Ease.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace Kel {

// Tips that appear one at a time, at least minGap seconds apart, stay lifeTime seconds,
// then float up by yEndValue while fading out and go back to the pool. A subclass fills
// each tip from what was queued (whatever the game passes: a text, a record...).
class TipMgr : public eng::Behaviour {
  ENG_TYPE(TipMgr, eng::Behaviour)

 public:
  eng::Ref<eng::GameObject> preObj;
  int pooledAmount = 5;
  float lifeTime = 2;
  float yEndValue = 200;
  float duration = 1;
  eng::Ref<eng::Transform> root;
  std::deque<std::any> m_queue;
  float minGap = 1;
  bool debugMode = false;  // the space key queues a tip
  pkg::tween::Ease easeType = pkg::tween::Ease::OutBounce;
  float m_curTime = 0;  // when the last tip appeared

  void Show(std::any obj) { m_queue.push_back(std::move(obj)); }
  void SetRoot(eng::Transform* target) { root = target; }

  void Start() override;
  void Update() override;
  void Execute(const std::any& objInfo);
  void SetObjParent(eng::GameObject* myObj);

 protected:
  virtual void SetTipCtx(eng::Transform* trans, const std::any& dataInfo) = 0;
};

}  // namespace Kel
