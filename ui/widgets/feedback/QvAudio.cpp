/*
 * Subscribes to the button's click event on waking and gives the listener back on destroy.
 */
#include "ui/widgets/feedback/QvAudio.h"

#include "core/sound/SoundMgr.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Button.h"

namespace Kel {

ENG_REGISTER(QvAudio) {
  b.Field("defalut", &QvAudio::defalut).Field("down", &QvAudio::down).Field("up", &QvAudio::up);
}

void QvAudio::Awake() {
  btn = GetComponent<eng::Button>();
  eng::Ref<QvAudio> self(this);
  if (eng::Button* button = btn.get()) m_listener = button->onClick().AddListener([self] {
    // The listener holds a reference that it checks at each click, so a click after this component
    // is gone does nothing.
    if (QvAudio* audio = self.get()) audio->OnClick();
  });
}

void QvAudio::OnDestroy() {
  if (eng::Button* button = btn.get()) button->onClick().RemoveListener(m_listener);
}

void QvAudio::OnClick() {
  // The subscription stays in place while the component is disabled, so the enabled state has to
  // be tested at click time.
  if (!enabled()) return;
  if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayAudio(defalut.get(), 1, false);
}

}  // namespace Kel
