#pragma once
#include <array>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Where a frame's time goes: named sections timed with the steady clock and summed over
// the current frame. Sections nest; each keeps its whole time and its own (the whole less
// the sections opened inside it), so the own times of a frame add up to the frame. A
// section opened again inside itself counts once. Off until enabled, and then nothing is
// allocated per frame: a section's name is stored when it is first met, and the table
// holds at most kMaxSections. One per engine, used on the engine's thread.
class FrameProfiler {
 public:
  static constexpr int kMaxSections = 64;
  static constexpr int kMaxDepth = 16;

  struct Section {
    std::string name;
    double seconds = 0;      // this frame, sections inside included
    double selfSeconds = 0;  // this frame, sections inside left out
    int calls = 0;           // times opened this frame
  };

  FrameProfiler();

  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool enabled() const { return enabled_; }

  // The section of that name (prefix and name joined), added when first met; -1 when the
  // table is full.
  int Id(std::string_view name) { return Id(name, {}); }
  int Id(std::string_view prefix, std::string_view name);
  // The section of that name, or -1 when it was never met.
  int Find(std::string_view name) const;

  void Begin(int id);
  void End();  // closes the innermost open section

  // Zeroes the frame's sums; the engine calls it as each frame starts.
  void BeginFrame();
  int sectionCount() const { return int(sections_.size()); }
  const Section& section(int id) const { return sections_[size_t(id)]; }

  // Forgets every section and every open one; enabled stays as it was.
  void Reset();

 private:
  using Clock = std::chrono::steady_clock;
  struct Open {
    int id;  // -1: nothing is timed (a section already open, or the table full)
    Clock::time_point start;
    double inside;  // seconds of the sections opened inside it
  };

  bool enabled_ = false;
  std::vector<Section> sections_;
  std::vector<int> openCount_;  // per section, how often it is open now
  std::array<Open, kMaxDepth> open_{};
  int depth_ = 0;  // may exceed kMaxDepth: those levels are not timed
};

// Times a section for the scope's lifetime; does nothing when the profiler is null or off.
class ProfileScope {
 public:
  ProfileScope(FrameProfiler* profiler, std::string_view name) : ProfileScope(profiler, name, {}) {}
  ProfileScope(FrameProfiler* profiler, std::string_view prefix, std::string_view name) {
    if (profiler && profiler->enabled()) {
      profiler_ = profiler;
      profiler_->Begin(profiler_->Id(prefix, name));
    }
  }
  ~ProfileScope() {
    if (profiler_) profiler_->End();
  }
  ProfileScope(const ProfileScope&) = delete;
  ProfileScope& operator=(const ProfileScope&) = delete;

  // The current engine's profiler, or null without an engine.
  static FrameProfiler* Current();

 private:
  FrameProfiler* profiler_ = nullptr;
};

}  // namespace eng
