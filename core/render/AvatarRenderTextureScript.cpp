/*
 * Renders a model from a separate scene into a texture shown by the raw image on this object.
 * Start finds image and camera, creates the texture, mounts the model under "Container" and binds
 * the pointer handlers. onDown and onUp only record the drag, which FixedUpdate turns into
 * rotation. The finder and binder have to be installed before Start, which reads them once.
 */
#include "core/render/AvatarRenderTextureScript.h"

#include <algorithm>
#include <cmath>

#include "core/input/GameInputManager.h"
#include "engine/console/Console.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

ENG_REGISTER(AvatarRenderTextureScript) {
  b.Field("AvatarRenderGO", &AvatarRenderTextureScript::AvatarRenderGO)
      .Field("ModelGO", &AvatarRenderTextureScript::ModelGO)
      .Field("CanRotModel", &AvatarRenderTextureScript::CanRotModel)
      .Field("SpeedX", &AvatarRenderTextureScript::SpeedX);
}

eng::Vector2 AvatarRenderTextureScript::RenderTextureSize(float w, float h) {
  // For 401.5 by 300 the quarter is 100 (100.375 truncated), so the result is 501 by 400.
  const float quarter = std::trunc(w * 0.25f);
  return {std::trunc(w) + quarter, std::trunc(h) + quarter};
}

void AvatarRenderTextureScript::Start() {
  const RawImageFinder& find = rawImageFinder();
  if (!find || !find(gameObject(), m_texture)) {
    eng::Console::Error("脚本需要挂在RawImage组件下面！！！");
    return;
  }
  if (!AvatarRenderGO) {
    eng::Console::Error("需要投影的场景为空！！！");
    return;
  }
  eng::Transform* camChild = AvatarRenderGO->transform()->Find("RenderTextureCamera");
  eng::Camera* camera = camChild ? camChild->gameObject()->GetComponent<eng::Camera>() : nullptr;
  if (!camera) {
    eng::Console::Error("投影的场景里找不到相机,相机对象必须命名位[RenderTextureCamera]");
    return;
  }
  m_camera = eng::Ref<eng::Camera>(camera);
  const eng::Vector2 size = RenderTextureSize(m_texture.size.x, m_texture.size.y);
  m_renderTexture = std::make_shared<eng::RenderTexture>(int(size.x), int(size.y), 16);
  m_renderTexture->SetAntiAliasing(1);
  m_renderTexture->SetName("AvatarRenderTexture");
  camera->SetTargetTexture(m_renderTexture.get());
  if (m_texture.setTexture) m_texture.setTexture(m_renderTexture.get());
  if (ModelGO && !Mount(ModelGO.get())) return;
  // Even without a model the node is required, because ResetModle mounts later models there.
  if (!ModelGO && !AvatarRenderGO->transform()->Find("Container")) {
    eng::Console::Error("找不到模型挂载的节点,相机对象必须命名位[Container]");
    return;
  }
  const ListenerBinder& bind = listenerBinder();
  if (!bind) return;
  // Decided once: a callback or model assigned after Start gets no handler from here. Click and
  // drag are bound separately, each leaving the other's slots empty.
  if (ClickCallBack) bind(gameObject(), [this](eng::GameObject* go) { onClick(go); }, nullptr, nullptr);
  if (CanRotModel && ModelGO)
    bind(gameObject(), nullptr, [this](eng::GameObject* go) { onDown(go); }, [this](eng::GameObject* go) { onUp(go); });
}

bool AvatarRenderTextureScript::Mount(eng::GameObject* go) {
  eng::Transform* container = AvatarRenderGO ? AvatarRenderGO->transform()->Find("Container") : nullptr;
  if (!container) {
    eng::Console::Error("找不到模型挂载的节点,相机对象必须命名位[Container]");
    return false;
  }
  eng::Transform* t = go->transform();
  t->SetParent(container);
  // Local values are relative to the parent, so they are reset after SetParent.
  t->SetLocalPosition(eng::Vector3::zero());
  t->SetLocalEulerAngles(eng::Vector3::zero());
  t->SetLocalScale(eng::Vector3::one());
  return true;
}

// The previous model is destroyed, so this component takes charge of the one passed in. Null just
// leaves no model.
void AvatarRenderTextureScript::ResetModle(eng::GameObject* go) {
  if (ModelGO) eng::Object::Destroy(ModelGO.get());
  ModelGO = eng::Ref<eng::GameObject>(go);
  if (go) Mount(go);
}

void AvatarRenderTextureScript::onClick(eng::GameObject*) {
  if (!ClickCallBack) return;
  ClickCallBack(ModelGO ? ModelGO.get() : gameObject());
}

void AvatarRenderTextureScript::onDown(eng::GameObject*) {
  m_Click = true;
  // Starts the measurement at the press point; otherwise the first step would include the distance
  // from the previous drag.
  m_LastX = Kel::GameInputManager::TouchPostion().x;
}

void AvatarRenderTextureScript::onUp(eng::GameObject*) { m_Click = false; }

void AvatarRenderTextureScript::FixedUpdate() {
  if (!CanRotModel || !ModelGO) return;
  float change = 0.0f;
  // With a second finger down m_LastX stays unchanged; the clamp below limits the jump once one
  // finger remains.
  if (eng::Engine::Current().input().touchCount() == 1 && m_Click) {
    const float x = Kel::GameInputManager::TouchPostion().x;
    change = x - m_LastX;
    m_LastX = x;
  }
  change = std::clamp(change, -50.0f, 50.0f);
  // A drag of 10 with SpeedX -30 and a step of 0.02 adds -6, taking mX from 180 to 174. At those
  // settings the clamp allows at most 30 per step.
  mX += change * SpeedX * eng::Time::fixedDeltaTime();
  ModelGO->transform()->SetRotation(eng::Quaternion::Euler(0, mX, 0));
}

// May run twice, from Dispose and then OnDestroy: the second call finds an empty pointer. The
// camera is detached first, and only if it still renders into this texture.
void AvatarRenderTextureScript::ReleaseRenderTexture() {
  if (!m_renderTexture) return;
  if (m_camera && m_camera->targetTexture() == m_renderTexture.get()) m_camera->SetTargetTexture(nullptr);
  m_renderTexture->Release();
  m_renderTexture.reset();
}

void AvatarRenderTextureScript::Dispose() {
  // Released here rather than forgotten, so the texture's memory goes with the avatar.
  ReleaseRenderTexture();
  if (AvatarRenderGO) eng::Object::Destroy(AvatarRenderGO.get());
  AvatarRenderGO = nullptr;
  eng::Object::Destroy(this);
}

void AvatarRenderTextureScript::OnDestroy() { ReleaseRenderTexture(); }
