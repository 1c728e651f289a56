#pragma once
#include <functional>

#include "core/singleton/SingletonMonoBehavior.h"

namespace Kel {

// The application component of the scene "init": the reference size of the portrait
// layout, read by every user through GameApp::Instance(). Destroying it keeps the instance
// field, so the reference size stays readable for the rest of the run.
class GameApp : public SingletonMonoBehavior<GameApp> {
  ENG_TYPE(GameApp, eng::Behaviour)

 public:
  float SCREEN_WIDTH = 750;
  float SCREEN_HEIGHT = 1334;

  // The component that woke first, also after it was destroyed with its scene: only its
  // settings are meant to be read then.
  static GameApp* Instance() { return StoredInstance(); }

  // Replaces what runs when the component starts (MonoIniter's StartGame), for a GameApp
  // used without the services; an empty one restores the start-up sequence.
  static void SetStartUp(std::function<void()> startUp);
  static void ResetStartUpForTests() { SetStartUp(nullptr); }

  void SetResolution(int width, int height);

  void Start() override;
  // Empty on purpose: takes the place of the singleton base's destruction step.
  void OnDestroy() override {}
};

}  // namespace Kel
