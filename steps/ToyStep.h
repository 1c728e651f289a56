#pragma once
#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/events/BusCallback.h"
#include "stepflow/StepOperation.h"

namespace Kel {

class ItemDefine;
class LvMgr;

// The base of the game's making steps: they never branch, set themselves up in OnBegin
// and hear the level screen on the cross-context bus only while they run. A handler added
// with Listen is removed when the step ends (before OnStepEnd runs), so the tap that ended
// one step never reaches it again, and a step ended by its flowchart (or destroyed with
// it) leaves nothing behind on the bus.
class ToyStep : public StepOperation {
  ENG_TYPE(ToyStep, StepOperation)

 public:
  ~ToyStep() override;

  bool Branch() const final { return false; }

  // An item row is owned unless it unlocks by item (unlockType 3) and the player holds
  // none of it.
  static bool IsItemOwned(const ItemDefine& item);

 protected:
  using Handler = std::function<void(const std::any&)>;

  // Hears the cross-context event until the step ends.
  void Listen(const std::string& event, Handler handler);
  // The making scene's level helper, or null (logged) when the scene has none.
  static LvMgr* Level();

  // The step's own tear-down: close lists and buttons, hide hints, write parameters.
  virtual void OnStepEnd() {}

 private:
  void OnEnd() final;
  void StopListening();

  std::vector<std::pair<std::string, ObjEvtCallback>> listening_;
};

}  // namespace Kel
