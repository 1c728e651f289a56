#pragma once
#include "steps/ToyStep.h"
#include "world/state/EPlayerDIYType.h"

namespace eng {
class Texture;
}

namespace Kel {

// Keeps the toy just made: saves its photos, hands its record to the registry of made
// toys (which makes it a worker of the idle world) and, when it ends, raises the player's
// level. Everything happens as it begins; the step ends at once.
class SaveIdoDataStep : public ToyStep {
  ENG_TYPE(SaveIdoDataStep, ToyStep)

 public:
  EPlayerDIYType DiyType = EPlayerDIYType::KNone;  // set per toy kind in the flowchart

  std::string Intro() const override { return "保存ido玩法数据"; }

 protected:
  void OnBegin() override;
  void OnStepEnd() override;

 private:
  // Saves the texture at id when it is a readable 2D texture; false otherwise (logged).
  static bool SavePhoto(int id, eng::Texture* texture, const char* what);
};

}  // namespace Kel
