#pragma once
#include <any>
#include <deque>
#include <map>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "pkg/tween/Ease.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace Kel {

// Tips that slide in sideways into one of several free slots, from the left or from the
// right, and leave lifeTime seconds later. A tip waits in its queue while every slot of its
// kind is busy. A subclass fills each tip from what was queued.
class SliderTipMgr : public eng::Behaviour {
  ENG_TYPE(SliderTipMgr, eng::Behaviour)

 public:
  eng::Ref<eng::GameObject> left2RightPreObj;
  eng::Ref<eng::GameObject> right2LeftPreObj;
  int pooledAmount = 5;
  float xEndValue = 200;
  float duration = 0.3f;
  float lifeTime = 3;
  eng::Ref<eng::Transform> root;
  std::vector<eng::Ref<eng::Transform>> left2RightPoses;
  std::vector<eng::Ref<eng::Transform>> right2LeftPoses;
  std::deque<std::any> m_left2RightQueue;
  std::deque<std::any> m_right2LeftQueue;
  float minGap = 0;
  bool debugMode = false;  // the A and D keys queue tips
  pkg::tween::Ease easeType = pkg::tween::Ease::OutBounce;
  std::map<int, bool> _left2RightAvailableDic;
  std::map<int, bool> _right2LeftAvailableDic;
  float _curLeft2RightTime = 0;
  float _curRight2LeftTime = 0;

  void ShowLeft2Right(std::any obj) { m_left2RightQueue.push_back(std::move(obj)); }
  void ShowRight2Left(std::any obj) { m_right2LeftQueue.push_back(std::move(obj)); }
  void SetRoot(eng::Transform* target) { root = target; }

  void Start() override;
  void Update() override;
  // A free slot of the kind chosen at random, or -1.
  int GetRandomAvailIndex(bool isLeft);
  void ExecuteLeft2Right(const std::any& dataInfo, int index);
  void ExecuteRight2Left(const std::any& dataInfo, int index);
  void SetObjParent(eng::GameObject* myObj);

 protected:
  virtual void SetLeft2RightCtx(eng::Transform* trans, const std::any& dataInfo) = 0;
  virtual void SetRight2LeftCtx(eng::Transform* trans, const std::any& dataInfo) = 0;

 private:
  void Dequeue(bool isLeft, float now);
  void Execute(bool isLeft, const std::any& dataInfo, int index);
};

}  // namespace Kel
