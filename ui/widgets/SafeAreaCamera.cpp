/*
 * Registers the object's camera at start and withdraws it on destruction, looking the manager up
 * each time because there may be none.
 */
#include "ui/widgets/SafeAreaCamera.h"

#include "engine/render/Camera.h"
#include "ui/widgets/SafeAreaMgr.h"

namespace Kel {

ENG_REGISTER(SafeAreaCamera) {}

void SafeAreaCamera::Start() {
  m_camera = eng::Ref<eng::Camera>(GetComponent<eng::Camera>());
  if (m_camera && SafeAreaMgr::Instance()) SafeAreaMgr::Instance()->Register(m_camera.get());
}

void SafeAreaCamera::OnDestroy() {
  if (m_camera && SafeAreaMgr::Instance()) SafeAreaMgr::Instance()->Unregister(m_camera.get());
}

}  // namespace Kel
