#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogType { Info, Warning, Error };

// The engine console. Lines go to stderr unless a capture sink is installed; tests
// install one to read what was logged.
class Console {
 public:
  using Sink = std::function<void(LogType, std::string_view)>;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogType type, std::string_view message);

  // Replaces the output; an empty sink restores stderr. Returns the previous sink.
  static Sink SetSink(Sink sink);
  static void SetEcho(bool echo);  // also write to stderr while a sink is installed
};

// Collects console lines for the lifetime of the object.
class ConsoleCapture {
 public:
  struct Line {
    LogType type;
    std::string text;
  };
  ConsoleCapture();
  ~ConsoleCapture();
  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;

  const std::vector<Line>& lines() const { return lines_; }
  bool Contains(std::string_view fragment) const;
  int Count(LogType type) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<Line> lines_;
  Console::Sink previous_;
};

}  // namespace eng
