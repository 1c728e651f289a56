#pragma once
#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class Image;
class Sprite;
}  // namespace eng

namespace Kel {

// Plays a list of sprites on an image at `fps` frames per second, looping or once. The
// sprite shown in a frame is the one chosen before the advance, so a change shows in the
// next frame; with playOnce the last sprite stays up and the index is back at 0. Without
// SetUp (and not playing on awake) the first sprite stays. An empty list is refused.
class QvFrameImg : public eng::Behaviour {
  ENG_TYPE(QvFrameImg, eng::Behaviour)

 public:
  float fps = 15;
  bool playOnAwake = false;
  std::vector<eng::Ref<eng::Sprite>> sprites;
  eng::Ref<eng::Image> img;
  bool playOnce = false;
  float m_curTime = 0;
  int m_frameLength = 0;
  bool m_isPlaying = false;
  int m_curIndex = 0;

  void Start() override;
  void Update() override;
  void SetUp() { m_frameLength = static_cast<int>(sprites.size()); }
  void Play();
  void Pause() { m_isPlaying = false; }
  void Stop();
  void DrawAnimation();

 private:
  bool HasSprites(const char* what) const;
};

}  // namespace Kel
