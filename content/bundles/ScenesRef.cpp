/*
 * Finds or makes one marker object per scene and caches the current scene's in a static reference.
 * Instance() checks that cache against the scene for new objects and goes through ForScene when
 * they differ.
 */
#include "content/bundles/ScenesRef.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"

namespace Kel {

ENG_REGISTER(ScenesRef) {}

eng::Ref<ScenesRef> ScenesRef::m_s_instance;

ScenesRef* ScenesRef::Instance() {
  if (!eng::Engine::HasCurrent()) return nullptr;
  eng::Scene* current = eng::SceneManager::Get().sceneForNewObjects();
  // A cached marker can outlive a change of current scene, so its scene is compared as well.
  if (!m_s_instance || m_s_instance->gameObject()->scene() != current)
    m_s_instance = eng::Ref<ScenesRef>(ForScene(current));
  return m_s_instance.get();
}

ScenesRef* ScenesRef::ForScene(eng::Scene* scene) {
  if (!scene || !scene->alive()) return nullptr;
  for (eng::GameObject* root : scene->GetRootGameObjects())
    if (auto* marker = root->GetComponent<ScenesRef>()) return marker;
  std::shared_ptr<eng::GameObject> go = eng::GameObject::CreateDetached("ScenesRef");
  go->AddComponent<ScenesRef>();
  return scene->AddRoot(std::move(go))->GetComponent<ScenesRef>();
}

void ScenesRef::OnDestroy() {
  // Another scene's marker may be the cached one; destroying this one must leave that reference
  // alone.
  if (m_s_instance.raw() == this) m_s_instance = nullptr;
}

}  // namespace Kel
