#pragma once
#include <cstdint>
#include <vector>

#include "engine/object/Ref.h"

namespace pkg::vcam {

class CameraBrain;
class VirtualCamera;

// The enabled virtual cameras and brains of one engine (an engine service) and the frame
// hooks that run the brains.
class VCamSystem {
 public:
  VCamSystem();  // joins the current engine's frame
  static VCamSystem& Current();
  static VCamSystem* Find();

  void Add(VirtualCamera* camera);
  void Remove(VirtualCamera* camera);
  void Add(CameraBrain* brain);
  void Remove(CameraBrain* brain);
  uint64_t NextStamp() { return ++stamp_; }

  // The highest priority, then the latest stamp; null when none is enabled.
  VirtualCamera* Top() const;
  const std::vector<eng::Ref<CameraBrain>>& brains() const { return brains_; }

 private:
  void RunBrains(bool physicsStep);

  std::vector<eng::Ref<VirtualCamera>> cameras_;
  std::vector<eng::Ref<CameraBrain>> brains_;
  std::vector<eng::Ref<CameraBrain>> runCopy_;  // storage for RunBrains's copy
  uint64_t stamp_ = 0;
};

}  // namespace pkg::vcam
