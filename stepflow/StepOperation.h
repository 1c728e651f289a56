#pragma once
#include <memory>
#include <string>

#include "engine/object/TypeRegistry.h"

namespace Kel {

class StepContent;
class StepFlowchart;

// The base of every operation of a step, built in or the game's own. Stored polymorphically
// in its step as {"$type": "ClassName", ...fields}. An operation completes only through
// End (or through its step being ended); its flags are never set otherwise.
class StepOperation : public eng::Serializable {
  ENG_TYPE(StepOperation, void)

 public:
  StepOperation() = default;
  ~StepOperation() override = default;

  std::string Name = "Operation Name";

  StepFlowchart* Flowchart() const;
  // Position in the step's Operations, assigned each time the step begins.
  int Index() const { return index_; }
  bool IsBegan() const { return isBegan_; }
  bool IsBroken() const { return isBroken_; }
  bool IsCompleted() const { return isCompleted_; }

  // A one-line description for the editor.
  virtual std::string Intro() const { return "Operation Introduction"; }
  // True for condition operations: their result chooses the kTrue or kFalse wires.
  virtual bool Branch() const { return false; }

  // Completes the operation: unbroken follows its wires; broken follows none (a condition
  // takes its kFalse wires). Nothing when it has not begun or has completed already.
  void End(bool broken);

  void Init(StepFlowchart* flowchart);
  void Begin();
  void Update();
  void Skip();
  void Reset();

 protected:
  virtual void OnInit() {}
  virtual void OnBegin() {}
  // Runs whether the operation ended itself or its step was ended around it.
  virtual void OnEnd() {}
  virtual void OnUpdate() {}
  // Its step was skipped before the operation completed (in practice: it never began).
  virtual void OnSkip() {}
  // Its step was rewound after the operation began.
  virtual void OnReset() {}

 private:
  friend class StepContent;

  // Weak (see FlowchartBackRef.h): the flowchart owns this.
  std::weak_ptr<StepFlowchart> flowchart_;
  int index_ = -1;
  bool isBegan_ = false;
  bool isBroken_ = false;
  bool isCompleted_ = false;
};

}  // namespace Kel
