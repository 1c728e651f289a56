/*
 * Compares log output with exact text, on the console through ConsoleCapture and in the day's file
 * through ReadLines. The fixture pins the clock to half past midnight, so headers and the file
 * name are known in advance. Log keeps static state: entries reach a file only after Init has
 * opened it, and ResetForTests returns to the state before that. The later tests cover the
 * placeholder formatter and the Logger, which passes its lines to a list of targets.
 */
#include "core/log/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/log/CompositeFormat.h"
#include "core/log/DebuggerTarget.h"
#include "core/log/Logger.h"
#include "core/paths/PathHelper.h"
#include "engine/console/Console.h"
#include "tests/core/CoreServicesFixture.h"

namespace Kel {
namespace {

using core_test::ReadLines;
using eng::LogType;

// The returned clock holds copies of the arguments and gives the same time on every call. The
// small defaults make zero padding visible: 5 and 7 appear as 05.007.
Log::Clock FixedClock(int hour, int minute, int second = 5, int ms = 7) {
  return [=] { return Log::LocalTime{2026, 3, 9, hour, minute, second, ms}; };
}

class LogTest : public core_test::CoreServicesTest {
 protected:
  void SetUp() override {
    CoreServicesTest::SetUp();
    // Set after the base set-up so that this clock is the one in force. Hour 0 appears as 12,
    // hence the 12:30:05.007 in the expected lines.
    Log::SetClock(FixedClock(0, 30));
  }
  // Builds the expected path without asking Log, so that it can be compared with Log::filePath().
  std::string LogFile() { return PathHelper::DataPath() + "logs/ZEP-2026-03-09.log"; }
};

TEST_F(LogTest, HeaderUsesTwelveHourClockWithoutMark) {
  struct Case {
    int hour;
    const char* shown;
  };
  // Hours wrap at twelve and zero is shown as 12, so 13 becomes 01 and 23 becomes 11. With no mark
  // for the half of the day, 1 and 13 print alike.
  for (const Case& c : {Case{0, "12"}, Case{1, "01"}, Case{11, "11"}, Case{12, "12"}, Case{13, "01"},
                        Case{23, "11"}}) {
    Log::SetClock(FixedClock(c.hour, 4, 9, 42));
    EXPECT_EQ(Log::GetLogInfo("QZ"), std::string("[QZ ") + c.shown + ":04:09.042]") << c.hour;
  }
  Log::SetClock(FixedClock(0, 30, 0, 0));
  EXPECT_EQ(Log::GetLogInfo("INFO"), "[INFO 12:30:00.000]");
  Log::SetClock(FixedClock(13, 0, 0, 0));
  EXPECT_EQ(Log::GetLogInfo("INFO"), "[INFO 01:00:00.000]");
}

TEST_F(LogTest, PartsAreJoinedByThreeBlanksAndAbsentPartsKeepTheirSeparators) {
  const char* absent = nullptr;
  EXPECT_EQ(Log::ConcatStrings({"a", "b", "c"}), "a   b   c");
  // The absent part adds no text, but the separators on both sides stay, which leaves six blanks
  // between a and c.
  EXPECT_EQ(Log::ConcatStrings({"a", absent, "c"}), "a      c");
  EXPECT_EQ(Log::ConcatStrings({}), "");
  EXPECT_EQ(Log::ConcatStrings({"n", 42, 1.5f, true}), "n   42   1.5   True");
}

// What each channel writes on the phone: console kind and line, and the file line.
TEST_F(LogTest, ChannelsOnThePhoneWriteTheirConsoleAndFileForms) {
  Log::Init(true, true);
  // The part of the header all channels share; the rows put their own tag in front.
  const std::string h = "12:30:05.007]";
  struct Case {
    const char* name;
    std::function<void()> write;
    bool console;
    LogType type;
    std::string line;  // console and file lines differ only by the Info-kind colon
    std::string fileLine;
  };
  // Error reaches the phone's console as an Info entry, and Exception goes to the file alone.
  // ErrorFormat and WarnFormat carry the INFO tag and its form. In the file, the QZ, RUO and INFO
  // headers are followed by a colon, the others are not.
  const std::vector<Case> cases = {
      {"QZ", [] { Log::QZ("a", "b", "c"); }, true, LogType::Info, "[QZ " + h + " a   b   c",
       "[QZ " + h + " : a   b   c"},
      {"Info", [] { Log::Info("hello"); }, true, LogType::Info, "[INFO " + h + " hello", "[INFO " + h + " : hello"},
      {"Info no parts", [] { Log::Info(); }, true, LogType::Info, "[INFO " + h + " ", "[INFO " + h + " : "},
      {"Error", [] { Log::Error("bad", 3); }, true, LogType::Info, "[ERROR " + h + " bad   3",
       "[ERROR " + h + " bad   3"},
      {"Warn", [] { Log::Warn("careful"); }, true, LogType::Warning, "[WARN " + h + " careful",
       "[WARN " + h + " careful"},
      {"Exception", [] { Log::Exception("boom"); }, false, LogType::Info, "", "[Exception " + h + " boom"},
      {"InfoFormat", [] { Log::InfoFormat("{0} cost :{1} ", "db", 12); }, true, LogType::Info,
       "[INFO " + h + " db cost :12 ", "[INFO " + h + " : db cost :12 "},
      {"ErrorFormat", [] { Log::ErrorFormat("e{0}", 1); }, true, LogType::Info, "[INFO " + h + " e1",
       "[INFO " + h + " : e1"},
      {"WarnFormat", [] { Log::WarnFormat("w{0}", 2); }, true, LogType::Info, "[INFO " + h + " w2",
       "[INFO " + h + " : w2"},
      {"RUO", [] { Log::RUO("x"); }, true, LogType::Info, "[RUO " + h + " x", "[RUO " + h + " : x"},
  };
  for (const Case& c : cases) {
    // The file grows from row to row, so a row is judged by the single line it adds.
    const size_t before = ReadLines(LogFile()).size();
    eng::ConsoleCapture capture;
    c.write();
    if (c.console) {
      // Stops the test on a wrong count, because the next checks index the first line.
      ASSERT_EQ(capture.lines().size(), 1u) << c.name;
      EXPECT_EQ(capture.lines()[0].type, c.type) << c.name;
      EXPECT_EQ(capture.lines()[0].text, c.line) << c.name;
    } else {
      EXPECT_TRUE(capture.lines().empty()) << c.name;
    }
    const auto lines = ReadLines(LogFile());
    ASSERT_EQ(lines.size(), before + 1) << c.name;
    EXPECT_EQ(lines.back(), c.fileLine) << c.name;
  }
}

TEST_F(LogTest, OffThePhoneTheConsoleGetsColouredRichText) {
  platform().SetPlatform(eng::PlatformKind::WindowsPlayer);
  const std::string h = "12:30:05.007]";
  eng::ConsoleCapture capture;
  Log::Info("m");
  Log::Error("m");
  Log::Warn("m");
  Log::QZ("m");
  Log::Exception("m");
  // Five calls give four lines, as Exception writes nothing to the console here either.
  ASSERT_EQ(capture.lines().size(), 4u);
  EXPECT_EQ(capture.lines()[0].type, LogType::Info);
  EXPECT_EQ(capture.lines()[0].text, "<color=#000000>[INFO " + h + "</color> m\n");
  EXPECT_EQ(capture.lines()[1].type, LogType::Warning);
  EXPECT_EQ(capture.lines()[1].text, "<b><color=#F01919>[ERROR " + h + "</color> m</b>\n");
  EXPECT_EQ(capture.lines()[2].type, LogType::Warning);
  // The warning closes its italics after the line break, whereas the error above closes its bold
  // before it.
  EXPECT_EQ(capture.lines()[2].text, "<i><color=#AF601A>[WARN " + h + "</color> m\n</i>");
  EXPECT_EQ(capture.lines()[3].text, "<color=#D206FF>[QZ " + h + "</color> m\n");
  // Error entries arrive as warnings off the phone, so none of Error kind is counted.
  EXPECT_EQ(capture.Count(LogType::Error), 0);
}

TEST_F(LogTest, EveryTagHasItsConsoleColour) {
  const std::vector<std::pair<const char*, const char*>> colours = {
      {"QZ", "D206FF"},  {"KIV", "FFEE06"}, {"PLM", "569CD6"},  {"DTV", "FF0072"},  {"GKU", "4700FF"},
      {"YV", "00EBFF"},  {"RUO", "1E90FF"}, {"INFO", "000000"}, {"ERROR", "F01919"}, {"WARN", "AF601A"}};
  for (const auto& [tag, hex] : colours) EXPECT_EQ(Log::ColorHex(tag), hex) << tag;
  EXPECT_EQ(Log::ColorHex("Exception"), "");
  // Blanks around the numbers are accepted, and 0 to 255 is scaled to 0 to 1. The three values are
  // 1E90FF in decimal, the colour listed for RUO.
  const Log::Rgba c = Log::ParseColorString(" 30, 144 ,255");
  EXPECT_FLOAT_EQ(c.r, 30 / 255.0f);
  EXPECT_FLOAT_EQ(c.g, 144 / 255.0f);
  EXPECT_FLOAT_EQ(c.b, 1.0f);
}

TEST_F(LogTest, BeforeInitNothingReachesAFileAndExceptionHasNoEffect) {
  eng::ConsoleCapture capture;
  Log::Exception("early");
  Log::Info("early");
  // The one line comes from Info. Exception writes only to the file, and there is none yet.
  EXPECT_EQ(capture.lines().size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(PathHelper::DataPath() + "logs"));
  EXPECT_EQ(Log::filePath(), "");
}

TEST_F(LogTest, InitOpensTheDaysFileUnderTheDataPathAndReportsIt) {
  eng::ConsoleCapture capture;
  Log::Init(false, false);
  EXPECT_EQ(Log::filePath(), LogFile());
  // Spells out the data path, so a wrong DataPath() cannot hide by appearing on both sides of the
  // comparison.
  EXPECT_EQ(LogFile(), persistent() + "/rovirozozer/logs/ZEP-2026-03-09.log");
  EXPECT_TRUE(capture.Contains(LogFile()));
  EXPECT_FALSE(Log::openWarn());
  // The flags are stored only: warnings and errors are written all the same.
  Log::Warn("w");
  Log::Error("e");
  // Just the two entries: the path that Init reports goes to the console and not into the file.
  EXPECT_EQ(ReadLines(LogFile()).size(), 2u);
  Log::Init(true, true);
  EXPECT_TRUE(Log::openWarn());
  EXPECT_TRUE(Log::openError());
}

TEST_F(LogTest, ASecondStartOnTheSameDayAppendsToTheFirstOnesLines) {
  Log::Init(true, true);
  Log::Info("first run");
  // Plays the end of the first run, so the next Init has to open the existing file again. Hour 13
  // on the same day keeps the file name but changes the header to 01:00.
  Log::ResetForTests();
  Log::SetClock(FixedClock(13, 0));
  Log::Init(true, true);
  Log::Info("second run");
  const auto lines = ReadLines(LogFile());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "[INFO 12:30:05.007] : first run");
  EXPECT_EQ(lines[1], "[INFO 01:00:05.007] : second run");
}

TEST_F(LogTest, EntriesFromSeveralThreadsStayWhole) {
  Log::Init(true, true);
  eng::ConsoleCapture quiet;
  constexpr int kThreads = 6;
  constexpr int kLines = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < kLines; ++i) Log::Warn("MoveFileError: ", t, i, "a fairly long part to widen the race");
    });
  // All writers must be done before the file is read, or the count of 6 * 200 = 1200 lines could
  // fall short.
  for (auto& th : threads) th.join();
  const auto lines = ReadLines(LogFile());
  ASSERT_EQ(lines.size(), static_cast<size_t>(kThreads * kLines));
  for (const std::string& line : lines) {
    // The start and the end of the entry are both checked, so a line torn or mixed with another
    // fails. The four blanks are the one in the text plus the three of the separator. The order of
    // the lines is left open, since the threads run freely.
    EXPECT_EQ(line.rfind("[WARN 12:30:05.007] MoveFileError:    ", 0), 0u) << line;
    EXPECT_NE(line.find("   a fairly long part to widen the race"), std::string::npos) << line;
  }
}

TEST_F(LogTest, WorkersLogWhileTheMainThreadRunsFrames) {
  // A worker's entry looks up the running engine while every frame makes it current.
  Log::Init(true, true);
  eng::ConsoleCapture quiet;
  constexpr int kLines = 200;
  std::thread worker([] {
    for (int i = 0; i < kLines; ++i) Log::Warn("MoveFileError: ", i);
  });
  // Runs alongside the worker; joining it afterwards makes the file complete before its lines are
  // counted.
  for (int i = 0; i < kLines; ++i) engine->RunFrame(0.001);
  worker.join();
  EXPECT_EQ(ReadLines(LogFile()).size(), static_cast<size_t>(kLines));
}

TEST_F(LogTest, PrintWritesJoinedPartsWithoutHeaderAndNotToTheFile) {
  Log::Init(true, true);
  eng::ConsoleCapture capture;
  Log::Print("x", "y");
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0].text, "x   y");
  EXPECT_TRUE(ReadLines(LogFile()).empty());
}

TEST_F(LogTest, IsFileInUseAnswersTrueForFilesThatCannotBeRead) {
  // A file that does not exist cannot be opened for reading and therefore counts as in use.
  EXPECT_TRUE(Log::IsFileInUse(folder / "missing.txt"));
  core_test::WriteText(folder / "here.txt", "x");
  EXPECT_FALSE(Log::IsFileInUse(folder / "here.txt"));
}

TEST(CompositeFormatTest, FillsPlaceholders) {
  struct Case {
    const char* format;
    std::string expected;
  };
  // D3 pads 7 to 007, and a width of 3 aligns right while -3 aligns left. N0 groups and rounds
  // 1234567.5 to 1,234,568. An index without an argument and an unclosed brace stay in the text as
  // they are.
  const std::vector<Case> cases = {
      {"{0} {1} {2}", "a 7 2.5"},  {"{2}{0}", "2.5a"},       {"{{0}} {0}", "{0} a"},
      {"{1:D3}|{1:X2}", "007|07"}, {"{2:F2}", "2.50"},       {"[{0,3}][{0,-3}]", "[  a][a  ]"},
      {"{5} stays", "{5} stays"},  {"open {0", "open {0"}, {"{3:N0}", "1,234,568"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CompositeFormat(c.format, {"a", 7, 2.5, 1234567.5}), c.expected) << c.format;
  // Padding counts digits and not the sign, so -7 becomes -007. In hexadecimal the negative int
  // shows its 32-bit two's complement form, FFFFFFF9.
  EXPECT_EQ(CompositeFormat("{0:D3} {1:N2} {2:N0} {0:X}", {-7, -1234567.5, 999}), "-007 -1,234,567.50 999 FFFFFFF9");
}

// Appends its name, the level text and the message to a vector owned by the test, which must
// outlive the target. With a shared vector, the order among several targets becomes visible.
class RecordingTarget : public LogTarget {
 public:
  explicit RecordingTarget(std::vector<std::string>* out, std::string name) : out_(out), name_(std::move(name)) {}
  void WriteLog(LogLevel level, const std::string& msg) override {
    out_->push_back(name_ + std::string(LevelToString(level)) + msg);
  }

 private:
  std::vector<std::string>* out_;
  std::string name_;
};

TEST(LoggerTest, HandsLinesToTargetsInOrderAndGoesNowhereWithout) {
  std::vector<std::string> seen;
  Logger logger;
  logger.InfoLine("nobody {0}", 1);  // no targets: no effect
  logger.AddTarget(std::make_shared<RecordingTarget>(&seen, "a"));
  // Placed between the two recorders to show that a line still travels on to the target after it.
  logger.AddTarget(std::make_shared<DebuggerTarget>());
  logger.AddTarget(std::make_shared<RecordingTarget>(&seen, "b"));
  logger.WarningLine("row {0} of {1}", 3, "level");
  logger.ErrorLine("x");
  EXPECT_EQ(seen, (std::vector<std::string>{"a [Warn] row 3 of level", "b [Warn] row 3 of level", "a [Error] x",
                                            "b [Error] x"}));
  logger.ClearTargets();
  logger.DebugLine("gone");
  EXPECT_EQ(seen.size(), 4u);
  // A value outside the enumerators still gets a text, so an odd level cannot break the writing of
  // a line.
  EXPECT_EQ(LogTarget::LevelToString(static_cast<LogLevel>(7)), " [Unknown] ");
  EXPECT_EQ(LogTarget::LevelToString(LogLevel::Debug), " [Debug] ");
}

}  // namespace
}  // namespace Kel

namespace Kel {
namespace {

TEST(LogWithoutEngineTest, InitWithoutADataFolderWritesNoFile) {
  // No fixture prepares this test, so what earlier tests left in the static log and path state is
  // cleared by hand.
  Log::ResetForTests();
  PathHelper::ResetForTests();
  eng::ConsoleCapture capture;
  Log::Init(true, true);
  EXPECT_EQ(Log::filePath(), "");
  EXPECT_TRUE(capture.Contains("console only"));
  // A relative path: without a data folder, nothing may be created in the working directory
  // either.
  EXPECT_FALSE(std::filesystem::exists("rovirozozer"));
  Log::Info("still on the console");
  EXPECT_TRUE(capture.Contains("still on the console"));
  Log::ResetForTests();
}

}  // namespace
}  // namespace Kel
