#pragma once
#include <string>

#include "engine/object/Ref.h"
#include "steps/ToyStep.h"

namespace eng {
class GameObject;
}

namespace Kel {

class DrawColorCtrl;

// Free drawing: switches the drawing component ("DrawColorCtrlGo") on for the toy
// ("GoModel"), hands it the colour chosen in the list and ends on the finish tap.
class DrawColorStep : public ToyStep {
  ENG_TYPE(DrawColorStep, ToyStep)

 public:
  std::string Intro() const override { return "上色"; }

 protected:
  void OnBegin() override;
  void OnStepEnd() override;

 private:
  eng::Ref<DrawColorCtrl> m_drawColorCtrl;
  eng::Ref<eng::GameObject> m_toyGo;
};

}  // namespace Kel
