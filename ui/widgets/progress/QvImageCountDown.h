#pragma once
#include <functional>

#include "core/timer/QvTimer.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace Kel {

// A seconds count-down shown as a number on its own text and a draining circle, one step
// every `interval` seconds on the timer service; the completion comes one step after "1".
//
// m_curCnt is reset only by CountDownStop, so a second CountDown without a stop in between
// completes at its first step; CountDown(cb, 0) keeps `seconds`.
class QvImageCountDown : public eng::Behaviour {
  ENG_TYPE(QvImageCountDown, eng::Behaviour)

 public:
  eng::Ref<eng::Text> m_text;
  int seconds = 5;
  eng::Ref<eng::Image> circleImg;
  float m_amount = 1;
  float m_a = 0;  // fill lost per step
  int m_curCnt = 0;
  float interval = 1;
  bool m_bl = true;  // running
  QvTimer::Handle m_handle;

  void Awake() override;
  void OnDestroy() override;
  void CountDown(std::function<void()> completeCb, int s);
  void CountDownStop();

 private:
  void Step(const std::function<void()>& completeCb);
};

}  // namespace Kel
