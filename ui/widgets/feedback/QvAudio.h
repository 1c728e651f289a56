#pragma once
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class AudioClip;
class Button;
}  // namespace eng

namespace Kel {

// Plays a click sound when the button on its object is clicked, while it is enabled.
class QvAudio : public eng::Behaviour {
  ENG_TYPE(QvAudio, eng::Behaviour)

 public:
  eng::Ref<eng::AudioClip> defalut;  // played on click
  eng::Ref<eng::AudioClip> down;     // not used
  eng::Ref<eng::AudioClip> up;       // not used
  eng::Ref<eng::Button> btn;

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnClick();
  int m_listener = 0;
};

}  // namespace Kel
