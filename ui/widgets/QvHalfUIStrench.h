#pragma once
#include "engine/scene/Behaviour.h"

namespace Kel {

// At creation, sizes its rectangle to one half (left or right) of the covering size of
// QvUIStrench and moves it to that half.
class QvHalfUIStrench : public eng::Behaviour {
  ENG_TYPE(QvHalfUIStrench, eng::Behaviour)

 public:
  bool isLeft = false;
  void Awake() override;
};

}  // namespace Kel
