#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/TypeRegistry.h"
#include "stepflow/EWiredOption.h"
#include "stepflow/StepOperation.h"
#include "stepflow/StepWired.h"

namespace Kel {

class StepFlowchart;

// One step of a flowchart: its operations and the wires between them. Operations begin when
// a wire leading to them fires; the step completes when none of the operations it began is
// still running.
class StepContent : public eng::Serializable {
  ENG_TYPE(StepContent, void)

 public:
  StepContent() = default;
  ~StepContent() override = default;
  // Steps own their operations; a copy would share them between two steps.
  StepContent(const StepContent&) = delete;
  StepContent& operator=(const StepContent&) = delete;
  StepContent(StepContent&&) noexcept = default;
  StepContent& operator=(StepContent&&) noexcept = default;

  std::string Name = "Step Name";
  std::string Description = "Step Description";
  std::vector<std::shared_ptr<StepOperation>> Operations;
  std::vector<StepWired> Wireds;  // tried in this order

  StepFlowchart* Flowchart() const;
  bool IsBegan() const { return isBegan_; }
  bool IsCompleted() const { return isCompleted_; }
  // The operation begun most recently.
  StepOperation* OperationCur() const { return operationCur_; }

  void Init(StepFlowchart* flowchart);
  void Begin();
  // Begins the operations wired from `left` (-1: the step's start) with `option`.
  void AddNextToQueue(int left, EWiredOption option);
  void Update();
  void End(bool broken);
  void Skip(bool broken);
  void Reset();
  // An editor aid: operations minus those still queued, minus one.
  int GetPlayingIndex() const;

 private:
  // The run that `run` named was completed, rewound or restarted by a callback.
  bool Interrupted(uint64_t run) const { return !isBegan_ || isCompleted_ || run_ != run; }
  void FollowWires(const StepOperation& completed, uint64_t run);

  // Weak (see FlowchartBackRef.h): the flowchart owns this.
  std::weak_ptr<StepFlowchart> flowchart_;
  bool isBegan_ = false;
  bool isCompleted_ = false;
  StepOperation* operationCur_ = nullptr;  // one of Operations
  // Operations begun in this run and not yet taken out, in the order they began.
  std::vector<std::shared_ptr<StepOperation>> queue_;
  // Counts the runs of this step, so a pass that a restart interrupted does not walk on.
  uint64_t run_ = 0;
};

}  // namespace Kel
