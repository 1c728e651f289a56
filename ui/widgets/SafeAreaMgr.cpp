/*
 * Computes one normalized viewport from the screen's safe area and the enabled margins, and gives
 * it to the registered cameras. Register applies it to a new camera at once; AdjustViewports, run
 * at start, applies it to the whole list again and has to be called after a setting changes.
 */
#include "ui/widgets/SafeAreaMgr.h"

#include <algorithm>
#include <cstdio>

#include "core/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Engine.h"

namespace Kel {
namespace {

// Prints up to six significant digits without trailing zeros, so 1334.0 is logged as 1334.
std::string Number(float v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", v);
  return buffer;
}

}  // namespace

ENG_REGISTER(SafeAreaMgr) {
  b.Field("isTopEnable", &SafeAreaMgr::isTopEnable)
      .Field("topOffset", &SafeAreaMgr::topOffset)
      .Field("isBottomEnable", &SafeAreaMgr::isBottomEnable)
      .Field("bottomOffset", &SafeAreaMgr::bottomOffset);
}

// Offsets are fractions of the screen height, held between 0 and 0.5. The setters only store the
// value, and writing the field directly bypasses the limit.
void SafeAreaMgr::SetTopOffset(float v) { topOffset = eng::Mathf::Clamp(v, 0.0f, 0.5f); }
void SafeAreaMgr::SetBottomOffset(float v) { bottomOffset = eng::Mathf::Clamp(v, 0.0f, 0.5f); }

void SafeAreaMgr::Init() {
  eng::GameObject* child = eng::GameObject::Create("BackgroundCamera");
  child->transform()->SetParent(transform(), false);
  child->transform()->SetLocalPosition(eng::Vector3::zero());
  child->transform()->SetLocalRotation(eng::Quaternion::identity());
  child->transform()->SetLocalScale(eng::Vector3::one());
  eng::Camera* camera = child->AddComponent<eng::Camera>();
  camera->SetClearFlags(eng::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(eng::Color(0, 0, 0, 0));
  // With an empty culling mask this camera draws no objects, and its very low depth puts it before
  // cameras of higher depth, so its clear does not wipe out their picture.
  camera->SetCullingMask(0);
  camera->SetDepth(-1000);
}

void SafeAreaMgr::Start() {
  MeasureScreen();
  AdjustViewports();
}

void SafeAreaMgr::MeasureScreen() {
  const eng::Screen& screen = eng::Engine::Current().platform().screen();
  m_width = static_cast<float>(screen.width());
  m_height = static_cast<float>(screen.height());
}

eng::Rect SafeAreaMgr::GetAdjustRect() {
  MeasureScreen();
  const eng::ScreenRect s = eng::Engine::Current().platform().screen().safeArea();
  // Keeps the divisions below valid when the screen reports no height.
  const float h = m_height > 0 ? m_height : 1;
  float y = 0, height = 1;
  if (isBottomEnable) y = 1 - (s.y + s.height) / h;
  if (isTopEnable) height = 1 - s.y / h - y;
  // The bottom margin is added to y and taken from the height, which leaves the upper edge in
  // place; the top margin only shortens the height. With both edges on, y 0.05, height 0.9 and
  // margins of 0.1 give y 0.15 and height 0.7.
  if (isBottomEnable) {
    y += bottomOffset;
    height -= bottomOffset;
  }
  if (isTopEnable) height = std::max(height - topOffset, 0.0f);
  return eng::Rect(0, y, 1, height);
}

void SafeAreaMgr::AdjustViewports() {
  // This call also refreshes m_width and m_height, which the log lines below print.
  const eng::Rect rect = GetAdjustRect();
  const eng::ScreenRect s = eng::Engine::Current().platform().screen().safeArea();
  Log::RUO("Screen Size: " + Number(m_width) + ", " + Number(m_height));
  Log::RUO("Safe Rect: " + eng::Rect(s.x, s.y, s.width, s.height).ToString());
  Log::RUO("Adjust Rect: " + rect.ToString());
  // Cameras that are gone must leave the list first, since the loop below uses its entries
  // unchecked.
  std::erase_if(m_cameras, [](const eng::Ref<eng::Camera>& c) { return !c || !c->gameObject()->alive(); });
  for (const auto& camera : m_cameras) camera->SetRect(rect);
}

void SafeAreaMgr::Register(eng::Camera* camera) {
  if (!camera) return;
  // A camera is listed once; registering it again changes nothing, not even its viewport.
  for (const auto& c : m_cameras)
    if (c.get() == camera) return;
  camera->SetRect(GetAdjustRect());
  m_cameras.push_back(eng::Ref<eng::Camera>(camera));
}

void SafeAreaMgr::Unregister(eng::Camera* camera) {
  if (!camera) return;
  std::erase_if(m_cameras, [camera](const eng::Ref<eng::Camera>& c) { return c.get() == camera; });
}

}  // namespace Kel
