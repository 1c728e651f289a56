#pragma once
#include <memory>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "ui/tutorial/GameTutorialItem.h"

namespace Kel {

class GameTutorialMgr;

// Declares a scene's guides: registers them with the manager at creation and
// unregisters them when destroyed.
class GameTutorialGroup : public eng::Behaviour {
  ENG_TYPE(GameTutorialGroup, eng::Behaviour)

 public:
  std::vector<std::shared_ptr<GameTutorialItem>> tutorials;
  eng::Ref<GameTutorialMgr> mgr;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Kel
