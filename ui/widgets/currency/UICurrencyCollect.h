#pragma once
#include <functional>
#include <vector>

#include "core/helpers/Bezier2.h"
#include "engine/anim/KeyframeTraits.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"
#include "pkg/tween/Tween.h"
#include "ui/widgets/currency/CurrencyExpType.h"
#include "ui/widgets/currency/EnumFlyType.h"

namespace eng {
class Transform;
}

namespace Kel {

// Coins flying to a counter: copies of a coin template scatter around a start point, pause,
// then each flies its own curved path to the collect target, scaling to endScale; when the
// last coin of a play has landed the completion runs.
//
// Plays may overlap and share one count of coins still to land: a second PlayCurrencyFly
// resets it, so its completion runs when the count reaches 0 and again for every later
// arrival (coins of Run and of the R key count it down too). Disabling ends every play at
// once, coins and all, without calling the completion.
class UICurrencyCollect : public eng::Behaviour {
  ENG_TYPE(UICurrencyCollect, eng::Behaviour)

 public:
  static constexpr const char* kParentName = "ParentOfCurrency";

  int maxIcon = 100;  // not used
  int minIcon = 10;   // not used
  int maxCurrency = 100;  // not used
  float range = 0;
  float timeToStop = 0;
  float minTimeToCollect = 0;
  float maxTimeToCollect = 0;
  float randomBezierFac = 5;
  eng::Ref<eng::Transform> prefab;
  std::vector<eng::Keyframe> flyCurve = SmoothStep();
  std::vector<pkg::tween::TweenPtr> tweener;
  CurrencyExpType currencyExpType = CurrencyExpType::kStep;
  std::vector<eng::Keyframe> expCurve = SmoothStep();
  std::vector<eng::Keyframe> sizeCurve = SmoothStep();  // not used
  float expTime = 0.5f;
  eng::RoutineHandle ani;
  eng::Ref<eng::Transform> parentOfCurrency;
  eng::Vector3 m_startPos;
  std::function<void()> m_completeAction;
  EnumFlyType flyType = EnumFlyType::kCommon;
  float endScale = 0;
  int cnt = 0;
  int m_curLeftCnt = 0;
  eng::Ref<eng::Transform> startTarget;
  eng::Ref<eng::Transform> collectTarget;

  bool isPlaying() const { return m_spawning; }
  eng::Vector3 startPos() const { return m_startPos; }
  void SetStartPos(const eng::Vector3& pos) { m_startPos = pos; }

  void PlayCurrencyFly(std::function<void()> complete);
  void Run(int count, const eng::Vector3& start, const eng::Vector3& end);
  eng::Routine BoombToCollectCurrency(int count, eng::Vector3 from, eng::Vector3 to);
  eng::Routine ExporeOutSingle(int index);
  void FlySingle(eng::Transform* obj, int index, const CommonUtility::Bezier2& bezier);
  void CreateParent(const eng::Vector3& pos);
  eng::Transform* CreateCurrencyObj();

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // (0, 0) to (1, 1) with flat ends: 3t² − 2t³.
  static std::vector<eng::Keyframe> SmoothStep() { return {eng::Keyframe(0, 0, 0, 0), eng::Keyframe(1, 1, 0, 0)}; }
  void StartSpawning(int count, const eng::Vector3& from);
  void KillTweens();
  void Track(pkg::tween::TweenPtr tween);
  bool m_spawning = false;
};

}  // namespace Kel
