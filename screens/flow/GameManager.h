#pragma once
#include <any>
#include <string>

#include "ui/facade/GameMediator.h"

namespace Kel {

// The screen-less mediator of the game flow, registered for the whole run: it applies the
// sound and vibration preferences, moves the level count on ("TryNext"), reloads the
// current level's scene ("TryAgain") and goes back to the login scene ("TryBack"). A scene
// change passes through the empty engine scene "example" first.
class GameManager : public GameMediator {
 public:
  static constexpr const char* NAME = "GameManager";
  static constexpr const char* EMPTY_SCENE = "example";
  static constexpr const char* LEVEL_BUNDLE = "Level";

  GameManager() : GameMediator(NAME) {}

  void OnRegister() override;
  void OnRemove() override;

  // The payload is the base data's preference record.
  void UpdateLocalPreference(const std::any& data);
  void TryNext(const std::any& data);
  void TryAgain(const std::any& data);
  void TryBack(const std::any& data);
  void LoadScene(const std::string& name);

  const std::string& scene() const { return m_scene; }

 private:
  enum class Waiting { Nothing, EmptyScene, Level };
  void OnSceneLoaded(const std::string& sceneName);

  std::string m_scene;
  Waiting m_waiting = Waiting::Nothing;
  bool m_listening = false;
};

}  // namespace Kel
