#pragma once
#include <chrono>

namespace eng {

// The one source of time: a monotonic second count and the wall-clock UTC.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double Seconds() const = 0;
  virtual std::chrono::system_clock::time_point UtcNow() const = 0;
  // Called with each frame's step; a manual clock moves with the frames.
  virtual void OnFrame(double /*seconds*/) {}
};

class SystemClock final : public Clock {
 public:
  double Seconds() const override;
  std::chrono::system_clock::time_point UtcNow() const override { return std::chrono::system_clock::now(); }
};

// Deterministic time for tests and headless runs: advances only with the frames or by hand.
class ManualClock final : public Clock {
 public:
  double Seconds() const override { return seconds_; }
  std::chrono::system_clock::time_point UtcNow() const override;
  void OnFrame(double seconds) override { seconds_ += seconds; }
  void Advance(double seconds) { seconds_ += seconds; }
  void SetUtc(std::chrono::system_clock::time_point utc) { utcBase_ = utc; utcAt_ = seconds_; }

 private:
  double seconds_ = 0;
  std::chrono::system_clock::time_point utcBase_ = std::chrono::system_clock::time_point(std::chrono::seconds(1767225600));
  double utcAt_ = 0;
};

}  // namespace eng
