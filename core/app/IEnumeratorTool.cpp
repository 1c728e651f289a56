/*
 * Queues routines and actions from static calls and carries them out in the component's Update.
 * The static methods only record a request in one shared state, because starting and stopping a
 * routine needs a live component. A routine waits in one dictionary under its id until Update
 * starts it, then its handle is kept in a second dictionary under the same id, where a later stop
 * finds it.
 */
#include "core/app/IEnumeratorTool.h"

#include <deque>
#include <map>
#include <string>

#include "core/log/CompositeFormat.h"
#include "engine/console/Console.h"

namespace Kel {

ENG_REGISTER(IEnumeratorTool) {}

namespace {

struct ToolState {
  std::deque<IEnumeratorTool::ActionTask> actionTaskQueue;
  std::deque<IEnumeratorTool::ActionTask> actionTaskQueueImmediately;
  std::map<int, eng::Routine> iEnumeratorDictionary;
  std::map<int, eng::RoutineHandle> coroutineDictionary;
  std::deque<int> IEnumeratorQueue;
  // Raised before use, so -1 makes the first id 0.
  int counter = -1;
  std::deque<int> stopIEIdQueue;
  bool isStopAllCroutine = false;
};

ToolState& S() {
  static ToolState state;
  return state;
}

// The parameters are taken by value because the routine outlives the call that made it; references
// would dangle after the wait.
eng::Routine WaitThenCall(float seconds, std::function<void()> callback) {
  co_await eng::WaitForSecondsRealtime(seconds);
  if (callback) callback();
}

void RunTask(const IEnumeratorTool::ActionTask& task) {
  if (task.willDoAction) task.willDoAction();
  if (task.callBackAction) task.callBackAction();
}

}  // namespace

int IEnumeratorTool::StartCoroutine(eng::Routine routine) {
  ToolState& s = S();
  const int id = ++s.counter;
  s.IEnumeratorQueue.push_back(id);
  s.iEnumeratorDictionary[id] = std::move(routine);
  return id;
}

// Takes effect at the next update and reaches only routines that an earlier update has started.
void IEnumeratorTool::StopCoroutine(int id) { S().stopIEIdQueue.push_back(id); }

void IEnumeratorTool::StopAllCroutine() { S().isStopAllCroutine = true; }

void IEnumeratorTool::WaitingForExec(float seconds, std::function<void()> callback) {
  StartCoroutine(WaitThenCall(seconds, std::move(callback)));
}

void IEnumeratorTool::ExecAction(std::function<void()> action, std::function<void()> callBack) {
  S().actionTaskQueue.push_back({std::move(action), std::move(callBack)});
}

void IEnumeratorTool::ExecActionImmediately(std::function<void()> action, std::function<void()> callBack) {
  S().actionTaskQueueImmediately.push_back({std::move(action), std::move(callBack)});
}

void IEnumeratorTool::ResetForTests() { S() = ToolState(); }

void IEnumeratorTool::Update() {
  ToolState& s = S();
  // Ends the routines already running on this component. Those still queued are untouched and
  // start further down in this same update.
  if (s.isStopAllCroutine) {
    eng::Console::Info("停止所有携程");
    StopAllRoutines();
    s.isStopAllCroutine = false;
  }
  while (!s.stopIEIdQueue.empty()) {
    const int id = s.stopIEIdQueue.front();
    s.stopIEIdQueue.pop_front();
    auto it = s.coroutineDictionary.find(id);
    if (it != s.coroutineDictionary.end()) {
      StopRoutine(it->second);
      s.coroutineDictionary.erase(it);
    } else {
      // Reached for an id that was never given out, has not started yet or was already stopped by
      // id.
      eng::Console::Error(CompositeFormat("此id协程不存在,无法停止:{0}", {id}));
    }
  }
  while (!s.IEnumeratorQueue.empty()) {
    const int id = s.IEnumeratorQueue.front();
    s.IEnumeratorQueue.pop_front();
    auto it = s.iEnumeratorDictionary.find(id);
    if (it == s.iEnumeratorDictionary.end()) continue;
    eng::Routine routine = std::move(it->second);
    s.iEnumeratorDictionary.erase(it);
    s.coroutineDictionary[id] = StartRoutine(std::move(routine));
  }
  // Runs until the queue is empty, so an immediate task queued by another one still runs in this
  // update. A task that queues itself again each time would keep the loop from ending.
  while (!s.actionTaskQueueImmediately.empty()) {
    ActionTask task = std::move(s.actionTaskQueueImmediately.front());
    // Removed before it runs, so the task may change the queue freely.
    s.actionTaskQueueImmediately.pop_front();
    RunTask(task);
  }
  // One per update: three ordinary tasks queued together take three updates.
  if (!s.actionTaskQueue.empty()) {
    ActionTask task = std::move(s.actionTaskQueue.front());
    s.actionTaskQueue.pop_front();
    RunTask(task);
  }
}

}  // namespace Kel
