/*
 * Runs one step as a walk along its wires. Begin fires the wires from -1, Update polls the queued
 * operations, and each one that completes leaves the queue and may fire its own wires; once the
 * queue is empty, End closes the step. Callbacks may end, reset or restart the step meanwhile, so
 * the loops compare a saved run_ with the current one before going on.
 */
#include "stepflow/StepContent.h"

#include "stepflow/FlowchartBackRef.h"
#include "stepflow/StepFlowchart.h"

namespace Kel {

ENG_REGISTER(StepContent) {
  b.Field("Name", &StepContent::Name)
      .Field("Description", &StepContent::Description)
      .Field("Operations", &StepContent::Operations)
      .Field("Wireds", &StepContent::Wireds);
}

StepFlowchart* StepContent::Flowchart() const { return ResolveFlowchartBackRef(flowchart_); }

void StepContent::Init(StepFlowchart* flowchart) {
  flowchart_ = MakeFlowchartBackRef(flowchart);
  for (size_t i = 0; i < Operations.size(); ++i)
    if (auto op = Operations[i]) op->Init(flowchart);
}

void StepContent::Begin() {
  if (isBegan_) return;
  isBegan_ = true;
  ++run_;
  // Indices are set before the first wire fires, because FollowWires finds outgoing wires by them.
  for (size_t i = 0; i < Operations.size(); ++i)
    if (Operations[i]) Operations[i]->index_ = static_cast<int>(i);
  queue_.clear();
  AddNextToQueue(-1, EWiredOption::kNormal);
}

void StepContent::AddNextToQueue(int left, EWiredOption option) {
  if (!isBegan_ || isCompleted_) return;
  const uint64_t run = run_;
  // Indices, not iterators: a callback may touch the lists while we walk them.
  for (size_t w = 0; w < Wireds.size(); ++w) {
    const StepWired wire = Wireds[w];
    if (wire.Left != left || wire.Option != option) continue;
    if (wire.Right < 0 || static_cast<size_t>(wire.Right) >= Operations.size()) continue;
    std::shared_ptr<StepOperation> target = Operations[wire.Right];
    // When two wires lead to one operation, the first to fire begins it and the second does
    // nothing; a loop of wires stops here as well.
    if (!target || target->isBegan_) continue;
    target->Begin();
    // OnBegin may have skipped, rewound or ended the run: then it begins nothing more, and
    // a restarted run keeps its own queue.
    if (run_ != run) return;
    operationCur_ = target.get();
    if (Interrupted(run)) return;
    if (target->isBegan_) queue_.push_back(std::move(target));
  }
}

// A broken condition fires only its kFalse wires, an unbroken one kTrue and then kNormal. Any
// other operation that breaks ends its path.
void StepContent::FollowWires(const StepOperation& completed, uint64_t run) {
  const int left = completed.index_;
  if (completed.Branch()) {
    if (completed.isBroken_) {
      AddNextToQueue(left, EWiredOption::kFalse);
      return;
    }
    AddNextToQueue(left, EWiredOption::kTrue);
    if (Interrupted(run)) return;
    AddNextToQueue(left, EWiredOption::kNormal);
    return;
  }
  if (!completed.isBroken_) AddNextToQueue(left, EWiredOption::kNormal);
}

void StepContent::Update() {
  if (!isBegan_ || isCompleted_) return;
  const uint64_t run = run_;
  // The length is read at every turn: operations begun on the way join this same pass.
  for (size_t i = 0; i < queue_.size();) {
    std::shared_ptr<StepOperation> op = queue_[i];
    op->Update();
    if (Interrupted(run)) return;
    if (!op->isCompleted_) {
      ++i;
      continue;
    }
    // i stays put after the erase: if A and B are queued and A completes with a wire to C, the
    // queue becomes B, C and both still run in this pass.
    queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(i));
    FollowWires(*op, run);
    if (Interrupted(run)) return;
  }
  if (queue_.empty()) End(false);
}

void StepContent::End(bool broken) {
  if (!isBegan_ || isCompleted_) return;
  const uint64_t run = run_;
  for (size_t i = 0; i < Operations.size(); ++i) {
    std::shared_ptr<StepOperation> op = Operations[i];
    if (!op || !op->isBegan_ || op->isCompleted_) continue;
    op->isBroken_ = broken;
    // Set before OnEnd, so a nested End from that callback passes over this operation.
    op->isCompleted_ = true;
    op->OnEnd();
    if (run_ != run) return;  // a callback restarted the step; the new run is not ours to end
  }
  isCompleted_ = true;
}

void StepContent::Skip(bool broken) {
  End(broken);
  // End has completed whatever was running, so this reaches operations that no wire began.
  for (size_t i = 0; i < Operations.size(); ++i)
    if (auto op = Operations[i]; op && !op->isCompleted_) op->Skip();
}

void StepContent::Reset() {
  // Ending first gives running operations their OnEnd before they are rewound.
  End(false);
  for (size_t i = 0; i < Operations.size(); ++i)
    if (auto op = Operations[i]; op && op->isBegan_) op->Reset();
  queue_.clear();
  isBegan_ = false;
  isCompleted_ = false;
}

int StepContent::GetPlayingIndex() const {
  return static_cast<int>(Operations.size()) - static_cast<int>(queue_.size()) - 1;
}

}  // namespace Kel
