/*
 * Runs the game's start-up when the component starts: the replaceable function if one is set,
 * otherwise MonoIniter's sequence. Resolution changes go to the current engine's screen and are
 * dropped while no engine exists.
 */
#include "core/app/GameApp.h"

#include "core/app/MonoIniter.h"

#include "engine/platform/Platform.h"
#include "engine/time/Engine.h"

namespace Kel {

ENG_REGISTER(GameApp) {
  b.Field("SCREEN_WIDTH", &GameApp::SCREEN_WIDTH).Field("SCREEN_HEIGHT", &GameApp::SCREEN_HEIGHT);
}

namespace {
// Built on first use, so SetStartUp works however early it is called.
std::function<void()>& StartUp() {
  static std::function<void()> startUp;
  return startUp;
}
}  // namespace

void GameApp::SetStartUp(std::function<void()> startUp) { StartUp() = std::move(startUp); }

void GameApp::Start() {
  if (StartUp()) StartUp()();
  else if (MonoIniter* initer = MonoIniter::Instance()) initer->StartGame();
}

void GameApp::SetResolution(int width, int height) {
  if (eng::Engine::HasCurrent()) eng::Engine::Current().platform().screen().SetResolution(width, height, false);
}

}  // namespace Kel
