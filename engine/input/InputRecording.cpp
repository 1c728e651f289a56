/*
 * Turns touch events into lines of text and back, and plays them into an Input queue one frame at
 * a time. Load reads a whole file and hands it to Parse, which cuts it into lines and words and
 * passes each valid event to Add; ToText and Save go the other way through Line. Add keeps events_
 * sorted by frame, which the binary search in Feed and the answer of lastFrame depend on. Feed
 * keeps no position, so frames can be asked for in any order or again.
 */
#include "engine/input/InputRecording.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/platform/AtomicFile.h"

namespace eng {
namespace {

// Read in both directions, so a phase is written and parsed by the same word. A phase without a
// row would be written as "began".
constexpr std::pair<TouchPhase, const char*> kPhases[] = {
    {TouchPhase::Began, "began"},   {TouchPhase::Moved, "moved"},       {TouchPhase::Stationary, "stationary"},
    {TouchPhase::Ended, "ended"},   {TouchPhase::Canceled, "canceled"},
};

// The words are views into line, so they hold only as long as the text behind it.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    // After trailing blanks start equals the end of the line; without this check an empty sixth
    // word would make a good line fail.
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// True only if the whole word is the number: "12a" fails, and so does "1.5" read as an int,
// because from_chars stops early. A leading plus or an overflow fails too.
template <class T>
bool Number(std::string_view word, T& out) {
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
  return ec == std::errc() && end == word.data() + word.size();
}

// Shortest text that reads back as the same float ("375", "667.5").
std::string FloatText(float value) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : "0";
}

}  // namespace

const char* InputRecording::PhaseName(TouchPhase phase) {
  for (const auto& [p, name] : kPhases)
    if (p == phase) return name;
  return "began";
}

std::optional<TouchPhase> InputRecording::PhaseFromName(std::string_view name) {
  for (const auto& [p, n] : kPhases)
    if (name == n) return p;
  return std::nullopt;
}

std::optional<InputRecording> InputRecording::Parse(std::string_view text, std::string& error) {
  InputRecording recording;
  int lineNumber = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    // Words does not count '\r' as a blank, so with CRLF line ends "667\r" would fail as a number.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Cutting at the hash also allows a remark after an event: "120 0 began 375 667 # press" still
    // has five words.
    if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const std::vector<std::string_view> words = Words(line);
    if (words.empty()) continue;
    // The first bad line ends the parse and drops the events read before it. Blank and comment
    // lines are counted too, so the number matches an editor's.
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(lineNumber) + ": " + why;
      return std::nullopt;
    };
    if (words.size() != 5) return fail("expected \"frame touch phase x y\", found " + std::to_string(words.size()) + " words");
    Event event;
    if (!Number(words[0], event.frame) || event.frame < 0) return fail("the frame is not a whole number from 0");
    if (!Number(words[1], event.touchId) || event.touchId < 0) return fail("the touch id is not a whole number from 0");
    std::optional<TouchPhase> phase = PhaseFromName(words[2]);
    if (!phase) return fail("unknown phase \"" + std::string(words[2]) + "\"");
    event.phase = *phase;
    // from_chars accepts "inf" and "nan" for floats, hence the finite checks.
    if (!Number(words[3], event.x) || !Number(words[4], event.y) || !std::isfinite(event.x) || !std::isfinite(event.y))
      return fail("the position is not two numbers");
    recording.Add(event);
  }
  return recording;
}

std::optional<InputRecording> InputRecording::Load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::optional<InputRecording> recording = Parse(text, error);
  if (!recording) error = path + ": " + error;
  return recording;
}

// Each line starts with '#', so Parse skips the header when it reads saved text back.
std::string InputRecording::Header() {
  return "# toys pointer input: frame touch phase x y\n"
         "# frame = frames run before the event; phase = began|moved|stationary|ended|canceled;\n"
         "# x y = screen pixels of the 750 x 1334 screen, origin bottom-left, y up\n";
}

std::string InputRecording::Line(const Event& event) {
  return std::to_string(event.frame) + " " + std::to_string(event.touchId) + " " + PhaseName(event.phase) + " " +
         FloatText(event.x) + " " + FloatText(event.y) + "\n";
}

void InputRecording::Add(const Event& event) {
  // upper_bound finds the place behind events of the same frame, which keeps their order: with
  // frames 3, 5, 8, another 5 goes just before the 8.
  auto at = std::upper_bound(events_.begin(), events_.end(), event.frame,
                             [](int frame, const Event& e) { return frame < e.frame; });
  events_.insert(at, event);
}

std::string InputRecording::ToText() const {
  std::string text = Header();
  for (const Event& e : events_) text += Line(e);
  return text;
}

bool InputRecording::Save(const std::string& path, std::string& error) const {
  return AtomicFile::Write(path, ToText(), &error);
}

int InputRecording::Feed(int frame, Input& input) const {
  // The probe event sets only the frame, the one field the comparison reads. A frame without
  // events gives an empty range and the answer 0.
  auto [first, last] = std::equal_range(events_.begin(), events_.end(), Event{frame},
                                        [](const Event& a, const Event& b) { return a.frame < b.frame; });
  for (auto it = first; it != last; ++it) input.Feed(InputEvent::TouchEvent(it->touchId, it->phase, it->x, it->y));
  return static_cast<int>(last - first);
}

int InputRecording::lastFrame() const { return events_.empty() ? -1 : events_.back().frame; }

}  // namespace eng
