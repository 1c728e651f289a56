/*
 * Supplies scripted operations for flowchart tests, which write each lifecycle call into one
 * shared trace. FlowTestOperation counts its updates and, at the chosen count, steers the
 * flowchart or ends itself. BindingProbe ties its fields to the flowchart so that tests can look
 * at bound values.
 */
#include "tests/stepflow/FlowTestOperations.h"

#include "engine/scene/GameObject.h"
#include "stepflow/StepFlowchart.h"

namespace Kel::test {

// One list for the whole process, made on first use and handed out by reference. Nothing here
// empties it, so entries pile up until a caller clears it.
std::vector<std::string>& FlowTrace() {
  static std::vector<std::string> trace;
  return trace;
}

// The entries "A.begin" and "A.end" give "A.begin A.end"; an empty trace gives an empty string.
std::string JoinedTrace() {
  std::string out;
  for (const std::string& entry : FlowTrace()) out += (out.empty() ? "" : " ") + entry;
  return out;
}

ENG_REGISTER(FlowTestOperation) {
  b.Field("IsCondition", &FlowTestOperation::IsCondition)
      .Field("FinishAt", &FlowTestOperation::FinishAt)
      .Field("FinishBroken", &FlowTestOperation::FinishBroken)
      .Field("Action", &FlowTestOperation::Action)
      .Field("ActionArg", &FlowTestOperation::ActionArg)
      .Field("ActionAt", &FlowTestOperation::ActionAt)
      .Field("ActionTimes", &FlowTestOperation::ActionTimes);
}

// The update count starts again, but actionsDone_ is left alone, so ActionTimes limits the action
// across repeated begins.
void FlowTestOperation::OnBegin() {
  updates_ = 0;
  FlowTrace().push_back(Name + ".begin");
  Act(0);
}

void FlowTestOperation::OnUpdate() {
  ++updates_;
  FlowTrace().push_back(Name + ".update");
  Act(updates_);
}

void FlowTestOperation::OnEnd() { FlowTrace().push_back(Name + (IsBroken() ? ".end!" : ".end")); }
void FlowTestOperation::OnSkip() { FlowTrace().push_back(Name + ".skip"); }
void FlowTestOperation::OnReset() { FlowTrace().push_back(Name + ".reset"); }

// Step 0 is the begin and step n the nth update. With ActionAt 1 and FinishAt 2, the first update
// acts and the second ends the operation.
void FlowTestOperation::Act(int at) {
  if (Action != ScriptAction::None && ActionAt == at && actionsDone_ != ActionTimes) {
    // Counted before the call, since Back or Skip may begin this operation again from inside it,
    // and the limit must already hold then.
    ++actionsDone_;
    StepFlowchart* flowchart = Flowchart();
    switch (Action) {
      case ScriptAction::Skip: flowchart->Skip(ActionArg); break;
      case ScriptAction::Back: flowchart->Back(ActionArg); break;
      case ScriptAction::EndFlowchart: flowchart->End(ActionArg != 0); break;
      case ScriptAction::Pause: flowchart->SetPause(true); break;
      case ScriptAction::None: break;
    }
  }
  // Checked after the action, so when both fall on the same step the flowchart is steered first.
  if (FinishAt == at) End(FinishBroken);
}

ENG_REGISTER(BindingProbe) {
  b.Field("Count", &BindingProbe::Count)
      .Field("Speed", &BindingProbe::Speed)
      .Field("Flag", &BindingProbe::Flag)
      .Field("Text", &BindingProbe::Text)
      .Field("Offset", &BindingProbe::Offset)
      .Field("Target", &BindingProbe::Target);
}

void BindingProbe::OnInit() {
  Count.Bind(Flowchart());
  Speed.Bind(Flowchart());
  Flag.Bind(Flowchart());
  Text.Bind(Flowchart());
  Offset.Bind(Flowchart());
  Target.Bind(Flowchart());
}

}  // namespace Kel::test
