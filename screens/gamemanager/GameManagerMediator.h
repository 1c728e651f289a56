#pragma once
#include "screens/gamemanager/BaseGameManagerMediator.h"

namespace Kel {

// The game's test panel: the base's actions as they stand.
class GameManagerMediator : public BaseGameManagerMediator {
 public:
  explicit GameManagerMediator(eng::GameObject* viewComponent = nullptr) : BaseGameManagerMediator(viewComponent) {}

 protected:
  void InitData() override { BaseGameManagerMediator::InitData(); }
  void BindUIEvent() override { BaseGameManagerMediator::BindUIEvent(); }
  void BindUIData() override { BaseGameManagerMediator::BindUIData(); }
};

}  // namespace Kel
