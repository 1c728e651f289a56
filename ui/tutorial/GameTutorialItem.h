#pragma once
#include <string>

#include "engine/object/Ref.h"
#include "engine/object/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "ui/tutorial/BaseTutorialType.h"
#include "ui/tutorial/ETutorialHideType.h"

namespace Kel {

// One guide of a scene: the object shown and hidden, its type, and how it hides and
// comes back.
class GameTutorialItem : public eng::Serializable {
  ENG_TYPE(GameTutorialItem, void)

 public:
  eng::Ref<eng::GameObject> gameObject;
  std::string TutorialType = BaseTutorialType::None;
  ETutorialHideType DefHideType = ETutorialHideType::MouseDown;
  float DefWaitDuration = 2;
  ETutorialHideType HideType = ETutorialHideType::MouseDown;
  bool IsWaiting = false;
  float WaitDuration = -1;  // below zero: DefWaitDuration
  float WaitTime = 0;
};

}  // namespace Kel
