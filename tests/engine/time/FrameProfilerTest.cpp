#include "engine/time/FrameProfiler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"

namespace eng {
namespace {

// A section's own time is its whole less what was timed inside it, so the own times of
// nested sections add up to the outermost one's.
TEST(FrameProfilerTest, NestedSectionsSplitTheirTimeAndASectionInsideItselfCountsOnce) {
  FrameProfiler p;
  p.SetEnabled(true);
  {
    ProfileScope outer(&p, "outer");
    {
      ProfileScope inner(&p, "inner");
      ProfileScope again(&p, "outer");  // inside itself: not timed twice
      ProfileScope deepest(&p, "deep", "est");
    }
    ProfileScope second(&p, "inner");
  }
  const FrameProfiler::Section& outer = p.section(p.Find("outer"));
  const FrameProfiler::Section& inner = p.section(p.Find("inner"));
  const FrameProfiler::Section& deepest = p.section(p.Find("deepest"));
  EXPECT_EQ(p.sectionCount(), 3);
  EXPECT_EQ(outer.calls, 1);
  EXPECT_EQ(inner.calls, 2);
  EXPECT_EQ(deepest.calls, 1);
  EXPECT_NEAR(outer.selfSeconds + inner.selfSeconds + deepest.selfSeconds, outer.seconds, 1e-12);
  EXPECT_NEAR(inner.selfSeconds + deepest.selfSeconds, inner.seconds, 1e-12);
  EXPECT_LE(deepest.seconds, inner.seconds);

  // A new frame starts from zero; a reset forgets the sections.
  p.BeginFrame();
  EXPECT_EQ(p.section(p.Find("outer")).calls, 0);
  EXPECT_EQ(p.section(p.Find("outer")).seconds, 0);
  p.Reset();
  EXPECT_EQ(p.sectionCount(), 0);
  EXPECT_EQ(p.Find("outer"), -1);
  EXPECT_TRUE(p.enabled());
}

TEST(FrameProfilerTest, OffItRecordsNothingAndAFullTableOrDeepNestingLeavesTheRestSound) {
  FrameProfiler p;
  { ProfileScope s(&p, "off"); }
  EXPECT_EQ(p.sectionCount(), 0);
  { ProfileScope s(nullptr, "no profiler"); }

  p.SetEnabled(true);
  for (int i = 0; i < FrameProfiler::kMaxSections; ++i) EXPECT_EQ(p.Id("s" + std::to_string(i)), i);
  EXPECT_EQ(p.Id("one too many"), -1);
  {
    ProfileScope outer(&p, "s0");
    { ProfileScope untimed(&p, "one too many"); }
  }
  EXPECT_EQ(p.section(0).calls, 1);

  p.Reset();
  {
    ProfileScope outer(&p, "outer");
    // Deeper than the profiler keeps: the extra levels are not timed, and every level closes.
    std::vector<std::unique_ptr<ProfileScope>> levels;
    for (int i = 0; i < FrameProfiler::kMaxDepth + 4; ++i)
      levels.push_back(std::make_unique<ProfileScope>(&p, "level", std::to_string(i)));
    while (!levels.empty()) levels.pop_back();
  }
  const FrameProfiler::Section& outer = p.section(p.Find("outer"));
  EXPECT_EQ(outer.calls, 1);
  double own = 0;
  for (int id = 0; id < p.sectionCount(); ++id) own += p.section(id).selfSeconds;
  EXPECT_NEAR(own, outer.seconds, 1e-12);
  EXPECT_EQ(p.section(p.Find("level0")).calls, 1);
  EXPECT_EQ(p.section(p.Find("level" + std::to_string(FrameProfiler::kMaxDepth))).calls, 0);
}

// The engine's frame is split into its parts, whose own times make up the frame.
TEST(FrameProfilerTest, TheEnginesFrameIsSplitIntoItsParts) {
  Engine engine;
  engine.scenes().RegisterScene("s", [](Scene&) { return true; });
  engine.scenes().LoadScene("s");
  engine.RunFrame(1.0 / 60);
  EXPECT_EQ(engine.profiler().sectionCount(), 0) << "off unless enabled";
  engine.profiler().SetEnabled(true);
  engine.RunFrame(1.0 / 60);
  FrameProfiler& p = engine.profiler();
  for (const char* part : {"frame", "logic", "physics", "render"}) EXPECT_GE(p.Find(part), 0) << part;
  double own = 0;
  for (int id = 0; id < p.sectionCount(); ++id) own += p.section(id).selfSeconds;
  EXPECT_NEAR(own, p.section(p.Find("frame")).seconds, 1e-9);
  EXPECT_EQ(p.section(p.Find("logic")).calls, 2) << "before and after the fixed steps";
}

}  // namespace
}  // namespace eng
