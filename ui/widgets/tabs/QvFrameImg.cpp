/*
 * Steps an image through its sprites from Update while m_isPlaying is set. The end of a pass is
 * judged by m_frameLength, which SetUp takes from the list, so SetUp must run again once the list
 * changes. Play and Pause leave the index and the elapsed time alone, while Stop goes back to the
 * first sprite.
 */
#include "ui/widgets/tabs/QvFrameImg.h"

#include <string>

#include "core/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace Kel {

ENG_REGISTER(QvFrameImg) {
  b.Field("fps", &QvFrameImg::fps)
      .Field("playOnAwake", &QvFrameImg::playOnAwake)
      .Field("sprites", &QvFrameImg::sprites)
      .Field("img", &QvFrameImg::img)
      .Field("playOnce", &QvFrameImg::playOnce);
}

bool QvFrameImg::HasSprites(const char* what) const {
  if (!sprites.empty()) return true;
  Log::Error(std::string("QvFrameImg.") + what + ": " + gameObject()->name() + " has no sprites");
  return false;
}

void QvFrameImg::Start() {
  img = GetComponent<eng::Image>();
  if (playOnAwake && HasSprites("Start")) {
    SetUp();
    m_isPlaying = true;
  }
}

void QvFrameImg::Play() {
  if (HasSprites("Play")) m_isPlaying = true;
}

void QvFrameImg::Stop() {
  m_isPlaying = false;
  m_curIndex = 0;
  if (!sprites.empty())
    if (eng::Image* image = img.get()) image->SetSprite(sprites[0].get());
}

void QvFrameImg::Update() {
  if (m_isPlaying) DrawAnimation();
}

void QvFrameImg::DrawAnimation() {
  if (!img) img = GetComponent<eng::Image>();
  if (m_curIndex < 0 || m_curIndex >= static_cast<int>(sprites.size())) {
    // The list changed under a running animation: stop rather than read past its end.
    Log::Error("QvFrameImg: frame " + std::to_string(m_curIndex) + " of " + std::to_string(sprites.size()) +
               " sprites; stopped");
    m_isPlaying = false;
    m_curIndex = 0;
    return;
  }
  if (eng::Image* image = img.get()) image->SetSprite(sprites[m_curIndex].get());
  if (m_curIndex >= m_frameLength) return;
  m_curTime += eng::Time::deltaTime();
  if (m_curTime < 1.0f / fps) return;
  // Time beyond the frame length is dropped, not carried over. At 15 fps a sprite lasts 0.067 s,
  // so with updates of 0.04 s it changes on the second one, at 0.08 s, and the next starts from 0.
  m_curTime = 0;
  if (++m_curIndex >= m_frameLength) {
    m_curIndex = 0;
    if (playOnce) m_isPlaying = false;
  }
}

}  // namespace Kel
