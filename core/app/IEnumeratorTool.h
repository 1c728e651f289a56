#pragma once
#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

namespace Kel {

// Numbered routines and queued actions, performed by the tool's component at its next
// update: stops first, then starts, then every immediate task, then one ordinary task (so
// ordinary tasks spread over frames). The state is shared by all components of the tool;
// a scene must hold one for queued work to run. Main thread only.
class IEnumeratorTool : public eng::Behaviour {
  ENG_TYPE(IEnumeratorTool, eng::Behaviour)

 public:
  struct ActionTask {
    std::function<void()> willDoAction;
    std::function<void()> callBackAction;
  };

  // Ids run 0, 1, 2, ... in the order asked.
  static int StartCoroutine(eng::Routine routine);
  static void StopCoroutine(int id);
  static void StopAllCroutine();
  // Calls the callback after the given seconds of real time (not scaled).
  static void WaitingForExec(float seconds, std::function<void()> callback);
  static void ExecAction(std::function<void()> action, std::function<void()> callBack = {});
  static void ExecActionImmediately(std::function<void()> action, std::function<void()> callBack = {});

  // Forgets every queued task and routine and starts ids from 0 again.
  static void ResetForTests();

  void Update() override;
};

}  // namespace Kel
