#pragma once
#include "stepflow/OperationAttribute.h"
#include "stepflow/StepOperation.h"

namespace Kel {

// Completes once WaitTime seconds have passed on the game clock (or the real one).
class WaitSeconds : public StepOperation {
  ENG_TYPE(WaitSeconds, StepOperation)

 public:
  static inline const OperationAttribute kAttribute{"Time/WaitSeconds"};
  float WaitTime = 1.0f;
  bool IgnoreTimeScale = false;
  std::string Intro() const override { return "等待一段时间(秒)"; }

 protected:
  void OnBegin() override;
  void OnUpdate() override;

 private:
  float _beginTime = 0;
};

}  // namespace Kel
