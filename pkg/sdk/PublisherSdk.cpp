/*
 * Simulates a publisher service that becomes ready once and tells its listeners, while recording
 * the calls made to it. Initialize starts a timer that ends in MarkReady, unless scriptedReadiness
 * leaves that call to a test. Listeners added earlier wait in the state, which belongs to the
 * current engine; later ones are called straight away. The level events do nothing but add to the
 * record.
 */
#include "pkg/sdk/PublisherSdk.h"

#include "engine/time/Engine.h"
#include "pkg/sdk/SdkTimers.h"

namespace pkg::sdk {

namespace {

// Named apart from the other files' states: the engine finds services by type, and clang
// gives same-named types of different anonymous namespaces one type identity.
struct PublisherState {
  PublisherSdk::Options options;
  std::vector<std::function<void()>> listeners;
  std::vector<SdkCall> calls;
  bool initialized = false;
  bool ready = false;
};

PublisherState& Current() { return eng::Engine::Current().Service<PublisherState>(); }

void Record(std::string name, std::vector<std::string> args = {}) {
  Current().calls.push_back({std::move(name), std::move(args)});
}

// Flattens an event to text: level 3 with "a" and "b" is recorded as the arguments "3", "a", "b".
void Level(const char* what, int level, const std::string& data, const std::string& text) {
  Record(what, {std::to_string(level), data, text});
}

}  // namespace

PublisherSdk::Options& PublisherSdk::options() { return Current().options; }

void PublisherSdk::AddReadyListener(std::function<void()> listener) {
  Record("AddReadyListener");
  // An empty listener is recorded but not kept, since calling an empty std::function throws.
  if (!listener) return;
  if (Current().ready) {
    listener();  // late listeners hear it at once
    return;
  }
  Current().listeners.push_back(std::move(listener));
}

void PublisherSdk::Initialize() {
  Record("Initialize");
  PublisherState& state = Current();
  // A repeated call is recorded but starts no second timer.
  if (state.initialized) return;
  state.initialized = true;
  if (!state.options.scriptedReadiness) SdkTimers::After(state.options.readyDelay, [] { MarkReady(); });
}

bool PublisherSdk::isReady() { return Current().ready; }

void PublisherSdk::MarkReady() {
  PublisherState& state = Current();
  // Lets the listeners run once even if a test calls this before the timer does.
  if (state.ready) return;
  // Set before the listeners run, so isReady is true inside them and a listener they add is called
  // at once.
  state.ready = true;
  const auto listeners = state.listeners;  // a listener may add another
  for (const auto& listener : listeners) listener();
}

void PublisherSdk::LevelStarted(int level, const std::string& data, const std::string& text) {
  Level("LevelStarted", level, data, text);
}
void PublisherSdk::LevelCompleted(int level, const std::string& data, const std::string& text) {
  Level("LevelCompleted", level, data, text);
}
void PublisherSdk::LevelFailed(int level, const std::string& data, const std::string& text) {
  Level("LevelFailed", level, data, text);
}

const std::vector<SdkCall>& PublisherSdk::calls() { return Current().calls; }
void PublisherSdk::ClearCalls() { Current().calls.clear(); }

}  // namespace pkg::sdk
