/*
 * Builds log entries and sends them to the engine console and, while one is open, to the day's
 * file. The channels meet in Write, which joins the parts, adds a time header, formats for the
 * platform and appends the file line. Init opens the file; before that, entries reach the console
 * only. One LogState behind one mutex holds the file, flags, clock and join buffer, and functions
 * with "Locked" in their name expect that mutex to be held already.
 */
#include "core/log/Log.h"

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>

#include "core/paths/PathHelper.h"
#include "engine/console/Console.h"
#include "engine/platform/Platform.h"
#include "engine/time/Engine.h"

namespace Kel {
namespace {

constexpr std::string_view kSeparator = "   ";

struct TagColor {
  std::string_view tag;
  std::string_view color;
};

constexpr std::array<TagColor, 10> kLogColors = {{
    {"QZ", "210,6,255"},
    {"KIV", "255,238,6"},
    {"PLM", "86,156,214"},
    {"DTV", "255,0,114"},
    {"GKU", "71,0,255"},
    {"YV", "0,235,255"},
    {"RUO", "30, 144, 255"},
    {"INFO", "0, 0, 0"},
    {"ERROR", "240, 25, 25"},
    {"WARN", "175, 96, 26"},
}};

// Lets unique_ptr own the FILE, so replacing or resetting the pointer closes the previous file.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// Everything below the mutex is shared between threads and belongs to it.
struct LogState {
  std::mutex mutex;
  std::string builder;  // shared by every entry, so joining costs only the text itself
  std::unique_ptr<std::FILE, FileCloser> file;
  std::string filePath;
  bool openWarn = false;
  bool openError = false;
  // Keeps a full disk from adding a console warning to each entry; a new Init clears it.
  bool writeFailureReported = false;
  Log::Clock clock;
};

// A function-local static is built on first use, in a thread-safe way, so logging also works from
// the constructors of other static objects.
LogState& State() {
  static LogState state;
  return state;
}

Log::LocalTime SystemLocalTime() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm tm{};
  localtime_r(&seconds, &tm);
  // The remainder is negative for a clock before 1970, hence the correction by 1000 in the return.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
          static_cast<int>(ms < 0 ? ms + 1000 : ms)};
}

// The injected clock runs under the log's mutex, which is not recursive: a clock that logs or
// calls Now would lock up.
Log::LocalTime NowLocked(LogState& s) { return s.clock ? s.clock() : SystemLocalTime(); }

std::string_view ColorText(std::string_view tag) {
  for (const TagColor& c : kLogColors)
    if (c.tag == tag) return c.color;
  return {};
}

// Writes the last two digits with a leading zero, 7 as "07"; expects a non-negative value.
void AppendTwo(std::string& out, int v) {
  out += static_cast<char>('0' + (v / 10) % 10);
  out += static_cast<char>('0' + v % 10);
}

void AppendHeader(std::string& out, std::string_view tag, const Log::LocalTime& t) {
  out += '[';
  out.append(tag);
  out += ' ';
  // Midnight and noon both show as 12, and 13 shows as 01; no AM or PM mark is written.
  const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
  AppendTwo(out, hour12);
  out += ':';
  AppendTwo(out, t.minute);
  out += ':';
  AppendTwo(out, t.second);
  out += '.';
  out += static_cast<char>('0' + (t.millisecond / 100) % 10);
  AppendTwo(out, t.millisecond % 100);
  out += ']';
}

void Join(std::string& out, std::span<const LogPart> parts) {
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out.append(kSeparator);
    out.append(parts[i].text());
  }
}

// The phone shows plain text; other platforms render the console's rich-text colours.
bool OnPhone() {
  // HasCurrent is asked first because entries may be written before an engine exists; they then
  // take the rich-text form.
  return eng::Engine::HasCurrent() && eng::Engine::Current().platform().isMobilePlatform();
}

}  // namespace

std::string Log::ConcatStrings(std::span<const LogPart> parts) {
  std::string out;
  Join(out, parts);
  return out;
}

std::string Log::GetLogInfo(std::string_view logName) {
  LocalTime now = Now();
  std::string out;
  AppendHeader(out, logName, now);
  return out;
}

// Reads up to three comma-separated numbers from 0 to 255 and scales them to 0 to 1. A missing or
// unreadable piece stays 0, and alpha is fixed at 1.
Log::Rgba Log::ParseColorString(std::string_view raw) {
  float values[3] = {0, 0, 0};
  for (int i = 0; i < 3 && !raw.empty(); ++i) {
    const size_t comma = raw.find(',');
    // Blanks are trimmed from each piece because std::from_chars does not skip them; "30, 144,
    // 255" relies on that.
    std::string_view piece = raw.substr(0, comma);
    while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
    while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
    float v = 0;
    std::from_chars(piece.data(), piece.data() + piece.size(), v);
    values[i] = v / 255.0f;
    raw = comma == std::string_view::npos ? std::string_view() : raw.substr(comma + 1);
  }
  return {values[0], values[1], values[2], 1.0f};
}

std::string Log::ColorHex(std::string_view tag) {
  const std::string_view text = ColorText(tag);
  if (text.empty()) return {};
  const Rgba c = ParseColorString(text);
  // Six hex digits and the terminator need seven bytes; the clamp to 255 keeps each component at
  // two digits.
  char out[8];
  // Rounded rather than cut: 210/255*255 in floats lands a hair below 210.
  auto byte = [](float v) { return static_cast<unsigned>(std::clamp<long>(std::lround(v * 255.0f), 0, 255)); };
  std::snprintf(out, sizeof(out), "%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
  return out;
}

void Log::Write(Kind kind, std::string_view tag, std::initializer_list<LogPart> parts) {
  Write(kind, tag, std::span<const LogPart>(parts.begin(), parts.size()));
}

void Log::Write(Kind kind, std::string_view tag, std::span<const LogPart> parts) {
  LogState& s = State();
  // Held to the end of the function, since body refers to the shared builder and the console
  // message and file line of one entry must stay together. Code the console calls on this thread
  // must therefore not log in turn.
  std::lock_guard lock(s.mutex);
  // Exceptions go to the file alone, so without one there is nothing to do.
  if (kind == Kind::Exception && !s.file) return;

  std::string& body = s.builder;
  // The text of the previous entry is still in the shared buffer.
  body.clear();
  Join(body, parts);
  std::string header;
  AppendHeader(header, tag, NowLocked(s));

  if (kind != Kind::Exception) {
    std::string line;
    if (OnPhone()) {
      line.reserve(header.size() + body.size() + 1);
      line.append(header).append(" ").append(body);
      if (kind == Kind::Warn)
        eng::Console::Warning(line);
      else
        eng::Console::Info(line);
    } else {
      const std::string hex = ColorHex(tag);
      const std::string colored = "<color=#" + hex + ">" + header + "</color> ";
      switch (kind) {
        case Kind::Info:
          eng::Console::Info(colored + body + "\n");
          break;
        // Errors are sent as console warnings and told apart by bold type; warnings are in
        // italics.
        case Kind::Error:
          eng::Console::Warning("<b>" + colored + body + "</b>\n");
          break;
        case Kind::Warn:
          eng::Console::Warning("<i>" + colored + body + "\n</i>");
          break;
        case Kind::Exception:
          break;
      }
    }
  }

  if (!s.file) return;
  std::string line;
  line.reserve(header.size() + body.size() + 4);
  // Only the Info kind has the colon: "[INFO 01:05:09.007] : loaded" against "[WARN 01:05:09.007]
  // loaded".
  line.append(header).append(kind == Kind::Info ? " : " : " ").append(body).append("\n");
  // The flush belongs to the check because stdio buffers: a write error may show up only there.
  const bool ok = std::fwrite(line.data(), 1, line.size(), s.file.get()) == line.size() && std::fflush(s.file.get()) == 0;
  if (!ok && !s.writeFailureReported) {
    s.writeFailureReported = true;
    // Goes straight to the console, as a call to Warn from here would wait for the mutex this
    // thread already holds.
    eng::Console::Warning("Log: cannot write to " + s.filePath);
  }
}

void Log::WriteFormat(std::string_view format, std::initializer_list<LogPart> values) {
  const std::string text = CompositeFormat(format, std::span<const LogPart>(values.begin(), values.size()));
  Write(Kind::Info, "INFO", {LogPart(text)});
}

// Touches no shared state and so takes no lock; its output may fall between the entries of other
// threads.
void Log::PrintParts(std::initializer_list<LogPart> parts) {
  eng::Console::Info(ConcatStrings(std::span<const LogPart>(parts.begin(), parts.size())));
}

void Log::Init(bool openWarn, bool openError) {
  const std::string dataPath = PathHelper::DataPath();
  LogState& s = State();
  // Only an absolute path is accepted; an empty or relative one would put the log under the
  // process's working folder.
  if (dataPath.empty() || dataPath.front() != '/') {
    // No data folder known (no engine yet): never write into the working folder.
    {
      // The inner scope releases the mutex before the console is called. The flags are stored even
      // though no file is opened.
      std::lock_guard lock(s.mutex);
      s.openError = openError;
      s.openWarn = openWarn;
    }
    eng::Console::Warning("Log: no data folder, the log goes to the console only");
    return;
  }
  std::string path;
  {
    std::lock_guard lock(s.mutex);
    s.openError = openError;
    s.openWarn = openWarn;
    const LocalTime today = NowLocked(s);
    char date[16];
    std::snprintf(date, sizeof(date), "%04d-%02d-%02d", today.year, today.month, today.day);
    path = dataPath + "logs/ZEP-" + date + ".log";

    // With an error_code the filesystem calls report failure without throwing; a folder that could
    // not be made shows up as a failed fopen below.
    std::error_code ec;
    const std::filesystem::path folder = dataPath + "/logs/";
    if (!std::filesystem::is_directory(folder, ec)) std::filesystem::create_directories(folder, ec);
    // A repeated Init opens the new file before reset closes the old one. After a failed open the
    // old file is closed as well, and entries go to the console only.
    s.file.reset(std::fopen(path.c_str(), "ab"));
    s.filePath = s.file ? path : std::string();
    s.writeFailureReported = false;
  }
  if (!State().file) {
    eng::Console::Warning("Log: cannot open the log file " + path);
    return;
  }
  eng::Console::Info(path);
}

// Tests only whether the file can be opened for reading, so a missing or unreadable file also
// gives true.
bool Log::IsFileInUse(const std::string& fileName) {
  const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return true;
  ::close(fd);
  return false;
}

bool Log::openWarn() {
  std::lock_guard lock(State().mutex);
  return State().openWarn;
}

bool Log::openError() {
  std::lock_guard lock(State().mutex);
  return State().openError;
}

// Returns a copy made under the lock, which stays valid when another thread calls Init.
std::string Log::filePath() {
  std::lock_guard lock(State().mutex);
  return State().filePath;
}

void Log::SetClock(Clock clock) {
  std::lock_guard lock(State().mutex);
  State().clock = std::move(clock);
}

// Takes the mutex itself, so code that already holds it has to use NowLocked.
Log::LocalTime Log::Now() {
  std::lock_guard lock(State().mutex);
  return NowLocked(State());
}

void Log::ResetForTests() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.file.reset();
  s.filePath.clear();
  s.openWarn = false;
  s.openError = false;
  s.writeFailureReported = false;
  s.clock = nullptr;
  s.builder.clear();
}

}  // namespace Kel
