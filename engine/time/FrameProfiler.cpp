/*
 * Times nested sections by keeping a stack of open levels and adding each one's elapsed time to a
 * table when it closes. Closing a level also reports its time to the level around it, which is how
 * own time is separated from whole time. Begin and End must pair up, even for levels that are not
 * timed.
 */
#include "engine/time/FrameProfiler.h"

#include "engine/time/Engine.h"

namespace eng {

FrameProfiler::FrameProfiler() {
  sections_.reserve(kMaxSections);
  openCount_.reserve(kMaxSections);
}

// Compares the two parts in place, so finding a known section builds no joined string.
int FrameProfiler::Id(std::string_view prefix, std::string_view name) {
  const size_t length = prefix.size() + name.size();
  for (size_t i = 0; i < sections_.size(); ++i) {
    const std::string& s = sections_[i].name;
    if (s.size() == length && s.compare(0, prefix.size(), prefix) == 0 &&
        s.compare(prefix.size(), name.size(), name) == 0)
      return int(i);
  }
  if (sections_.size() >= size_t(kMaxSections)) return -1;
  Section& added = sections_.emplace_back();
  added.name.reserve(length);
  added.name.append(prefix).append(name);
  openCount_.push_back(0);
  return int(sections_.size() - 1);
}

int FrameProfiler::Find(std::string_view name) const {
  for (size_t i = 0; i < sections_.size(); ++i)
    if (sections_[i].name == name) return int(i);
  return -1;
}

void FrameProfiler::Begin(int id) {
  const int level = depth_++;
  if (level >= kMaxDepth) return;
  Open& o = open_[size_t(level)];
  if (id >= 0) {
    // Timing the inner opening too would count the same seconds twice.
    if (openCount_[size_t(id)] > 0) id = -1;
    else ++openCount_[size_t(id)];
  }
  o.id = id;
  o.inside = 0;
  o.start = Clock::now();
}

void FrameProfiler::End() {
  // A scope still open across a Reset ends here with nothing left to close.
  if (depth_ == 0) return;
  const int level = --depth_;
  // Levels past the cap were only counted, so their time stays in the own time of the deepest
  // recorded section.
  if (level >= kMaxDepth) return;
  const Open& o = open_[size_t(level)];
  if (o.id < 0) {
    // An untimed level: what was timed inside it belongs to the level around it.
    if (level > 0) open_[size_t(level - 1)].inside += o.inside;
    return;
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - o.start).count();
  Section& s = sections_[size_t(o.id)];
  s.seconds += seconds;
  // A 10 ms section around a 4 ms one adds 10 ms to its whole time and 6 ms to its own.
  s.selfSeconds += seconds - o.inside;
  ++s.calls;
  --openCount_[size_t(o.id)];
  if (level > 0) open_[size_t(level - 1)].inside += seconds;
}

// Open levels are left alone: a section open across this call adds its full time to the frame in
// which it closes.
void FrameProfiler::BeginFrame() {
  for (Section& s : sections_) {
    s.seconds = 0;
    s.selfSeconds = 0;
    s.calls = 0;
  }
}

void FrameProfiler::Reset() {
  sections_.clear();
  openCount_.clear();
  depth_ = 0;
}

FrameProfiler* ProfileScope::Current() { return Engine::HasCurrent() ? &Engine::Current().profiler() : nullptr; }

}  // namespace eng
