#pragma once
#include <string>
#include <vector>

#include "stepflow/BoolParameter.h"
#include "stepflow/FloatParameter.h"
#include "stepflow/GameObjectParameter.h"
#include "stepflow/IntParameter.h"
#include "stepflow/StepOperation.h"
#include "stepflow/StringParameter.h"
#include "stepflow/Vector3Parameter.h"

namespace Kel::test {

// What the test operations did, as "Name.callback" entries; tests clear it.
std::vector<std::string>& FlowTrace();
std::string JoinedTrace();

enum class ScriptAction { None = 0, Skip = 1, Back = 2, EndFlowchart = 3, Pause = 4 };

// An operation driven by its fields, so that cases can be written as data (in code or JSON).
// "At" values: 0 is OnBegin, k is the k-th OnUpdate of the current run of its step.
class FlowTestOperation : public StepOperation {
  ENG_TYPE(FlowTestOperation, StepOperation)

 public:
  bool IsCondition = false;
  int FinishAt = -1;  // -1: never ends itself
  bool FinishBroken = false;
  ScriptAction Action = ScriptAction::None;
  int ActionArg = 0;  // Skip/Back count; End: 1 for broken
  int ActionAt = 0;
  int ActionTimes = 1;  // over the whole life; -1: every time

  int inits = 0;

  bool Branch() const override { return IsCondition; }

 protected:
  void OnInit() override { ++inits; }
  void OnBegin() override;
  void OnUpdate() override;
  void OnEnd() override;
  void OnSkip() override;
  void OnReset() override;

 private:
  void Act(int at);
  int updates_ = 0;
  int actionsDone_ = 0;
};

// Holds one binding of several kinds and binds them at OnInit, as built-in operations do.
class BindingProbe : public StepOperation {
  ENG_TYPE(BindingProbe, StepOperation)

 public:
  IntParameter Count;
  FloatParameter Speed;
  BoolParameter Flag;
  StringParameter Text;
  Vector3Parameter Offset;
  GameObjectParameter Target;

 protected:
  void OnInit() override;
};

}  // namespace Kel::test
