/*
 * Reveals a text by elapsed time. Start takes the words from the text component and blanks it;
 * each Update then works out from the total time how many characters should be visible, so a slow
 * frame can reveal several. OnFinish puts the whole text back and ends the run.
 */
#include "ui/widgets/text/QvTypewriterEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "ui/widgets/text/Utf8Text.h"

namespace Kel {

ENG_REGISTER(QvTypewriterEffect) { b.Field("charsPerSecond", &QvTypewriterEffect::charsPerSecond); }

void QvTypewriterEffect::Start() {
  if (OnEffectStart) OnEffectStart();
  m_text = GetComponent<eng::Text>();
  m_words = m_text ? m_text->text() : std::string();
  if (m_text) m_text->SetText("");
  m_timer = 0;
  m_lastCharCount = 0;
  m_isActive = true;
  // Below 1 the count would never rise above 0 and the reveal would not end.
  charsPerSecond = std::max(charsPerSecond, 1);
}

void QvTypewriterEffect::ReloadText() {
  m_text = GetComponent<eng::Text>();
  m_words = m_text ? m_text->text() : std::string();
}

void QvTypewriterEffect::OnStart() {
  ReloadText();
  m_isActive = true;
}

void QvTypewriterEffect::OnFinish() {
  // The state is cleared before the callbacks, so one that calls OnStart is not undone here.
  m_isActive = false;
  m_timer = 0;
  m_lastCharCount = 0;
  if (eng::Text* text = m_text.get()) text->SetText(m_words);
  try {
    customEvt.Invoke();
  } catch (...) {
  }
  if (OnEffectEnd) OnEffectEnd();
}

void QvTypewriterEffect::OnStartWriter() {
  if (!m_isActive) return;
  m_timer += eng::Time::deltaTime();
  // At 10 characters per second, 0.25 s gives 2.
  const int n = static_cast<int>(std::floor(m_timer * static_cast<float>(charsPerSecond)));
  if (n <= m_lastCharCount) return;
  const int length = static_cast<int>(Utf8Text::Length(m_words));
  if (n > length) {
    OnFinish();
    return;
  }
  m_lastCharCount = n;
  if (eng::Text* text = m_text.get()) text->SetText(std::string(Utf8Text::Prefix(m_words, n)));
  if (!OnUpDate) return;
  if (n == length) {
    OnFinish();
    return;
  }
  const char next = Utf8Text::LeadByte(m_words, n);
  if (next != '\n' && next != '\r') OnUpDate();
}

}  // namespace Kel
