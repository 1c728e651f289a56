#pragma once

// A tester's way into squeezing (--ravage ID): once the making room is ready, the saved toy
// with that worker id is chosen for squeezing as tapping its figure on the board of made
// toys does: the registry makes the figure and the scene-state controller enters the squeeze
// scene with it. Says when it went in and when the round was back in the making room.
class RavageShortcut {
 public:
  explicit RavageShortcut(int playerId) : playerId_(playerId) {}

  // After every frame.
  void AfterFrame(int frame);

 private:
  enum class Stage { Waiting, Squeezing, Done };
  int playerId_;
  Stage stage_ = Stage::Waiting;
};
