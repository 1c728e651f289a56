/*
 * Checks the text form of recorded touches: parsing, refusal of bad lines, writing back, and
 * replay into Input. Text goes through Parse into a recording whose events are sorted by frame.
 * ToText and Save bring it out again, and Feed hands one frame's events to an Input. Fed events
 * show up in the getters after Input::BeginFrame, so the replay feeds first and begins the frame
 * second.
 */
#include "engine/input/InputRecording.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/engine/platform/TestFolder.h"

namespace eng {
namespace {

// Frame 12 stands before frames 10 and 11 in the text, so file order alone would fail. The two
// frame 12 lines must keep their text order, touch 0 ended before touch 1 began, which calls for a
// stable sort.
TEST(InputRecordingTest, ReadsEventsInFrameOrderKeepingTheOrderWithinAFrame) {
  std::string error;
  auto recording = InputRecording::Parse(
      "# a tap, a drag\r\n"
      "\n"
      "12 0 ended 100 200.5   # lifted\n"
      "10 0 began 100 200\r\n"
      "12 1 began 300 400\n"
      "11\t0\tmoved\t110\t-3\n",
      error);
  ASSERT_TRUE(recording) << error;
  const auto& e = recording->events();
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[0].frame, 10);
  EXPECT_EQ(e[1].frame, 11);
  EXPECT_EQ(e[1].phase, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(e[1].y, -3);
  EXPECT_EQ(e[2].phase, TouchPhase::Ended);
  EXPECT_FLOAT_EQ(e[2].y, 200.5f);
  EXPECT_EQ(e[3].touchId, 1);
  EXPECT_EQ(recording->lastFrame(), 12);
}

TEST(InputRecordingTest, RefusesMalformedLinesNamingTheLine) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"1 0 began 10", "line 1: expected"},
      {"\n1 0 began 10 20 30", "line 2: expected"},
      {"x 0 began 10 20", "frame"},
      {"-1 0 began 10 20", "frame"},
      {"1.5 0 began 10 20", "frame"},
      {"1 -2 began 10 20", "touch id"},
      {"1 0 tapped 10 20", "unknown phase \"tapped\""},
      {"1 0 began ten 20", "position"},
      {"1 0 began 10 nan", "position"},
      {"1 0 began 10 inf", "position"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(InputRecording::Parse(c.text, error)) << c.text;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " -> " << error;
  }
}

TEST(InputRecordingTest, WrittenTextReadsBackTheSameEvents) {
  InputRecording recording;
  // Frame 1 is added between two frame 3 events, and the parsed copy is compared index by index.
  // Add must therefore keep frame order itself.
  recording.Add({3, 0, TouchPhase::Began, 374.5f, 667.25f});
  recording.Add({1, 2, TouchPhase::Canceled, 0.1f, 1333.9f});
  recording.Add({3, 0, TouchPhase::Stationary, 374.5f, 667.25f});
  std::string error;
  auto again = InputRecording::Parse(recording.ToText(), error);
  ASSERT_TRUE(again) << error;
  ASSERT_EQ(again->events().size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(again->events()[i].frame, recording.events()[i].frame);
    EXPECT_EQ(again->events()[i].touchId, recording.events()[i].touchId);
    EXPECT_EQ(again->events()[i].phase, recording.events()[i].phase);
    EXPECT_EQ(again->events()[i].x, recording.events()[i].x);  // exactly: the text is the shortest exact form
    EXPECT_EQ(again->events()[i].y, recording.events()[i].y);
  }

  plat_test::TestFolder folder;
  ASSERT_TRUE(recording.Save(folder / "rec.txt", error)) << error;
  auto loaded = InputRecording::Load(folder / "rec.txt", error);
  ASSERT_TRUE(loaded) << error;
  EXPECT_EQ(loaded->ToText(), recording.ToText());
  EXPECT_FALSE(std::filesystem::exists(folder / "rec.txt.tmp"));
  EXPECT_FALSE(InputRecording::Load(folder / "missing.txt", error));
  EXPECT_NE(error.find("missing.txt"), std::string::npos);
}

TEST(InputRecordingTest, FeedsAFramesEventsAsTouches) {
  std::string error;
  auto recording = InputRecording::Parse("2 0 began 50 60\n2 1 began 70 80\n4 0 ended 55 65\n", error);
  ASSERT_TRUE(recording);
  Input input;
  // Feed returns how many events it handed over, here none for frame 1.
  EXPECT_EQ(recording->Feed(1, input), 0);
  EXPECT_EQ(recording->Feed(2, input), 2);
  input.BeginFrame(1 / 60.0f);
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(input.GetTouch(1).position.x, 70);
  EXPECT_TRUE(input.GetMouseButtonDown(0));  // the first finger drives the mouse, as on a phone
  // Events are looked up by frame number: frame 3 was never asked for, and frame 4 still gives its
  // one event.
  EXPECT_EQ(recording->Feed(4, input), 1);
  input.BeginFrame(1 / 60.0f);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
}

}  // namespace
}  // namespace eng
