/*
 * Hands out copies of templates through two maps: m_prefabLookup leads from a template to its
 * pool, m_instanceLookup from a copy that is out to the pool it came from. SpawnObject takes a
 * copy from the first map's pool, making that pool on demand, and records the copy in the second.
 * Release finds the way back through that record and removes it, so releasing the same copy twice
 * in a row does nothing the second time.
 */
#include "stepflow/pool/PoolManager.h"

#include "core/timer/QvTimer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Kel {

ENG_REGISTER(PoolManager) {}

void PoolManager::Init() {
  m_prefabLookup.clear();
  m_instanceLookup.clear();
  root_ = eng::Ref<eng::Transform>(transform());
}

eng::Ref<eng::GameObject> PoolManager::InstantiatePrefab(const eng::Ref<eng::GameObject>& prefab) {
  if (!prefab) return {};
  return eng::Ref<eng::GameObject>(eng::GameObject::Instantiate(prefab.get(), root_.get()));
}

void PoolManager::WarmPool(eng::GameObject* prefab, int size) {
  if (!prefab || m_prefabLookup.count(prefab)) return;
  const eng::Ref<eng::GameObject> source(prefab);
  // The pool lives in this manager's map, so a plain pointer back cannot dangle; a Ref
  // would make the manager own itself and never be freed.
  m_prefabLookup[prefab] = std::make_shared<Pool>(
      [this, source] {
        if (!alive()) return eng::Ref<eng::GameObject>();
        eng::Ref<eng::GameObject> copy = InstantiatePrefab(source);
        if (copy) copy->SetActive(false);
        return copy;
      },
      size);
}

eng::GameObject* PoolManager::SpawnObject(eng::GameObject* prefab) {
  return SpawnObject(prefab, eng::Vector3::zero(), eng::Quaternion::identity());
}

eng::GameObject* PoolManager::SpawnObject(eng::GameObject* prefab, const eng::Vector3& position,
                                          const eng::Quaternion& rotation) {
  if (!prefab) return nullptr;
  if (!m_prefabLookup.count(prefab)) WarmPool(prefab, 1);
  std::shared_ptr<Pool> pool = m_prefabLookup[prefab];
  eng::Ref<eng::GameObject> clone = pool->GetItem();
  // An empty item means the factory made nothing. The pool is rebuilt once and asked again; a
  // second empty result returns null instead of retrying forever.
  if (!clone) {
    m_prefabLookup.erase(prefab);
    WarmPool(prefab, 1);
    pool = m_prefabLookup[prefab];
    clone = pool->GetItem();
  }
  if (!clone) return nullptr;
  // Placed before it is activated, so code that runs on activation already sees the final
  // position.
  clone->transform()->SetPositionAndRotation(position, rotation);
  clone->SetActive(true);
  clone->BroadcastMessage("OnSpawned");
  if (!clone) return nullptr;  // a receiver destroyed it
  m_instanceLookup[clone.get()] = pool;
  return clone.get();
}

bool PoolManager::ReleaseObject(eng::GameObject* clone, float delay) {
  if (!clone || !m_instanceLookup.count(clone)) return false;
  const eng::Ref<eng::GameObject> ref(clone);
  if (delay > 0) {
    // Release looks the copy up again when the delay is over. After ReleaseObject(copy, 2) and
    // then ReleaseObject(copy), the second call releases at once and the timer finds no record,
    // unless the copy was spawned again.
    QvTimer::In(delay, QvTimer::Callback::Bound(this, [this, ref] { Release(ref); }, "Release"));
  } else {
    Release(ref);
  }
  return true;
}

void PoolManager::Release(const eng::Ref<eng::GameObject>& clone) {
  // raw() still gives the address of a destroyed copy, where get() gives null, so its record can
  // be found and removed.
  const auto it = m_instanceLookup.find(clone.raw());
  if (it == m_instanceLookup.end()) return;  // released already
  const std::shared_ptr<Pool> pool = it->second;
  // Erased before the broadcast, so an OnDespawned receiver that releases the copy again finds no
  // record and cannot recurse.
  m_instanceLookup.erase(it);
  if (eng::GameObject* go = clone.get()) {
    go->BroadcastMessage("OnDespawned");
    if (clone) {
      go->SetActive(false);
      go->transform()->SetParent(transform());
    }
  }
  // Also for a copy destroyed meanwhile: its place is freed (unless a search of the pool
  // already dropped it), and the pool drops the dead copy at its next search.
  if (clone || pool->Contains(clone)) pool->ReleaseItem(clone);
}

void PoolManager::ClearPool() {
  for (auto& [prefab, pool] : m_prefabLookup) {
    pool->Clear();
    for (const auto& c : pool->GetObjPoolContainerList())
      if (eng::GameObject* go = c->Item().get()) eng::Object::Destroy(go);
    pool->GetObjPoolContainerList().clear();
  }
  // A pool that SpawnObject replaced is no longer in m_prefabLookup but can still be held here by
  // its spawned copies.
  for (auto& [clone, pool] : m_instanceLookup) pool->Clear();
  m_prefabLookup.clear();
  m_instanceLookup.clear();
}

PoolManager::Pool* PoolManager::PoolOf(eng::GameObject* prefab) const {
  const auto it = m_prefabLookup.find(prefab);
  return it == m_prefabLookup.end() ? nullptr : it->second.get();
}

bool PoolManager::Owns(eng::GameObject* clone) const {
  if (!clone) return false;
  if (m_instanceLookup.count(clone)) return true;
  // Parked copies have no record in m_instanceLookup, so every pool's containers are searched.
  for (const auto& [prefab, pool] : m_prefabLookup)
    for (const auto& c : pool->GetObjPoolContainerList())
      if (c->Item().raw() == clone) return true;
  return false;
}

bool PoolManager::IsSpawned(eng::GameObject* clone) const { return m_instanceLookup.count(clone) > 0; }

}  // namespace Kel
