#pragma once
#include "screens/result/BaseResultMediator.h"

namespace Kel {

// The result screen of the game: the page data, a 2D texture or nothing, is the photo.
class ResultMediator : public BaseResultMediator {
 public:
  explicit ResultMediator(eng::GameObject* viewComponent = nullptr) : BaseResultMediator(viewComponent) {}

 protected:
  void InitData() override;
};

}  // namespace Kel
