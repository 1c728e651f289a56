#include "content/bundles/ScenesRef.h"

#include "engine/scene/GameObject.h"

namespace Kel {

ENG_REGISTER(ScenesRef) {}

eng::Ref<ScenesRef> ScenesRef::m_s_instance;

ScenesRef* ScenesRef::Instance() {
  if (!m_s_instance) {
    eng::GameObject* go = eng::GameObject::Create("ScenesRef");
    m_s_instance = eng::Ref<ScenesRef>(go->AddComponent<ScenesRef>());
  }
  return m_s_instance.get();
}

void ScenesRef::OnDestroy() {
  if (m_s_instance.raw() == this) m_s_instance = nullptr;
}

}  // namespace Kel
