#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Touch.h"

namespace eng {

class Input;

// Pointer input of a session as text, one touch event a line, so that a session can be
// played again frame by frame (and a script can write one):
//
//   # comments and blank lines are ignored
//   <frame> <touch id> <phase> <x> <y>
//   120 0 began 375 667
//   126 0 ended 375 667
//
// frame: the number of frames run before the event (0 = fed before the first frame);
// lines may come in any order, events of one frame keep their order in the file.
// phase: began, moved, stationary, ended or canceled. x, y: screen pixels of the 750 ×
// 1334 screen image, origin at the bottom-left corner, y up.
class InputRecording {
 public:
  struct Event {
    int frame = 0;
    int touchId = 0;
    TouchPhase phase = TouchPhase::Began;
    float x = 0;
    float y = 0;
  };

  // Null, with the line number and the reason in `error`, when a line is not an event.
  static std::optional<InputRecording> Parse(std::string_view text, std::string& error);
  // Null (with the reason) when the file cannot be read or does not parse.
  static std::optional<InputRecording> Load(const std::string& path, std::string& error);

  // The file's first lines: what the columns mean.
  static std::string Header();
  static std::string Line(const Event& event);
  static const char* PhaseName(TouchPhase phase);
  static std::optional<TouchPhase> PhaseFromName(std::string_view name);

  void Add(const Event& event);
  // Header and every event, ordered by frame.
  std::string ToText() const;
  // Writes ToText() to a temporary name and renames it over `path`; false (with the reason).
  bool Save(const std::string& path, std::string& error) const;

  // Feeds the events of `frame` to the input queue as touch events; answers how many.
  int Feed(int frame, Input& input) const;
  // The last frame that has an event; -1 for an empty recording.
  int lastFrame() const;
  const std::vector<Event>& events() const { return events_; }

 private:
  std::vector<Event> events_;  // ordered by frame, stable within a frame
};

}  // namespace eng
