/*
 * Routes log lines to an installed sink or to stderr. The state sits in one ConsoleState behind a
 * mutex, so Write, SetSink and SetEcho can be called from different threads. ConsoleCapture is a
 * sink with a lifetime: it collects lines while it exists and puts the former sink back at the
 * end.
 */
#include "engine/console/Console.h"

#include <cstdio>
#include <mutex>

namespace eng {
namespace {

struct ConsoleState {
  std::mutex mutex;
  Console::Sink sink;
  bool echo = false;
};

ConsoleState& State() {
  static ConsoleState state;
  return state;
}

const char* Prefix(LogType type) {
  switch (type) {
    case LogType::Info: return "";
    case LogType::Warning: return "warning: ";
    case LogType::Error: return "error: ";
  }
  return "";
}

}  // namespace

void Console::Info(std::string_view message) { Write(LogType::Info, message); }
void Console::Warning(std::string_view message) { Write(LogType::Warning, message); }
void Console::Error(std::string_view message) { Write(LogType::Error, message); }

void Console::Write(LogType type, std::string_view message) {
  // Workers log too, so the sink is called under the lock.
  ConsoleState& state = State();
  std::lock_guard lock(state.mutex);
  if (state.sink) {
    // The mutex is not recursive, so a sink must not log or call SetSink itself.
    state.sink(type, message);
    if (!state.echo) return;
  }
  // The message need not end in a zero byte, so its length is passed as the precision.
  std::fprintf(stderr, "%s%.*s\n", Prefix(type), static_cast<int>(message.size()), message.data());
}

Console::Sink Console::SetSink(Sink sink) {
  ConsoleState& state = State();
  std::lock_guard lock(state.mutex);
  std::swap(state.sink, sink);
  return sink;
}

void Console::SetEcho(bool echo) {
  ConsoleState& state = State();
  std::lock_guard lock(state.mutex);
  state.echo = echo;
}

ConsoleCapture::ConsoleCapture() {
  previous_ = Console::SetSink([this](LogType type, std::string_view text) {
    lines_.push_back({type, std::string(text)});
  });
}

// Nested captures must end in reverse order, or an outdated sink comes back.
ConsoleCapture::~ConsoleCapture() { Console::SetSink(std::move(previous_)); }

bool ConsoleCapture::Contains(std::string_view fragment) const {
  for (const Line& line : lines_)
    if (line.text.find(fragment) != std::string::npos) return true;
  return false;
}

int ConsoleCapture::Count(LogType type) const {
  int n = 0;
  for (const Line& line : lines_) n += line.type == type;
  return n;
}

}  // namespace eng
