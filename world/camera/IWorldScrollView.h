#pragma once

namespace Kel {

// What the idle camera asks of the idle world's list of workers: its scrolling paused while
// a finger works on the world, so one finger never drags both.
class IWorldScrollView {
 public:
  virtual ~IWorldScrollView() = default;
  virtual void SetScrollEnable(bool enable) = 0;
};

}  // namespace Kel
