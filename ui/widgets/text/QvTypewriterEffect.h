#pragma once
#include <functional>
#include <string>

#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/UIEvent.h"

namespace eng {
class Text;
}

namespace Kel {

// Reveals the text on its own object character by character (code points; rich-text tags
// count as characters like any other) at charsPerSecond, calling back at the start, after
// each frame that revealed more (unless the next character is a line break) and at the end.
//
// Without an OnUpDate listener the full text stays one reveal step longer before the end
// runs; with one, the end runs in the frame that reveals the last character.
class QvTypewriterEffect : public eng::Behaviour {
  ENG_TYPE(QvTypewriterEffect, eng::Behaviour)

 public:
  eng::UIEvent<> customEvt;  // invoked at the end; a listener's failure is ignored
  std::function<void()> OnEffectStart;
  std::function<void()> OnEffectEnd;
  std::function<void()> OnUpDate;
  int charsPerSecond = 0;
  bool m_isActive = false;
  float m_timer = 0;
  std::string m_words;
  eng::Ref<eng::Text> m_text;
  int m_lastCharCount = 0;

  void Start() override;
  void Update() override { OnStartWriter(); }
  void ReloadText();
  void OnStart();
  void OnFinish();

 private:
  void OnStartWriter();
};

}  // namespace Kel
