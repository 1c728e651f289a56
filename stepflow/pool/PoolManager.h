#pragma once
#include <map>
#include <memory>

#include "core/singleton/SingletonMonoBehaviorAutoCreateNoDestroy.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "stepflow/pool/ObjectPool.h"

namespace eng {
class GameObject;
class Transform;
}

namespace Kel {

// One pool of inactive copies per object template. Spawning activates and places a copy and
// broadcasts "OnSpawned"; releasing broadcasts "OnDespawned", deactivates it and parks it
// under the manager. Code that receives a pooled object gives it back and never destroys it;
// a copy destroyed anyway is forgotten and its place in the pool freed.
class PoolManager : public SingletonMonoBehaviorAutoCreateNoDestroy<PoolManager> {
  ENG_TYPE(PoolManager, eng::Behaviour)

 public:
  using Pool = ObjectPool<eng::Ref<eng::GameObject>>;

  // Makes the template's pool with size copies, unless it has one (which does not grow).
  void WarmPool(eng::GameObject* prefab, int size);
  eng::GameObject* SpawnObject(eng::GameObject* prefab);
  eng::GameObject* SpawnObject(eng::GameObject* prefab, const eng::Vector3& position, const eng::Quaternion& rotation);
  // At once for a delay of 0 or less, else after delay seconds; false (and nothing else)
  // for an object that is not out of a pool.
  bool ReleaseObject(eng::GameObject* clone, float delay = 0.0f);
  // Destroys every copy of every pool and forgets the pools.
  void ClearPool();

  eng::Transform* root() const { return root_.get(); }
  // For tests and tools: the pool of a template, or null.
  Pool* PoolOf(eng::GameObject* prefab) const;
  bool IsSpawned(eng::GameObject* clone) const;
  // A copy made by one of the pools, spawned or parked.
  bool Owns(eng::GameObject* clone) const;

 protected:
  void Init() override;

 private:
  void Release(const eng::Ref<eng::GameObject>& clone);
  eng::Ref<eng::GameObject> InstantiatePrefab(const eng::Ref<eng::GameObject>& prefab);

  eng::Ref<eng::Transform> root_;
  std::map<const eng::GameObject*, std::shared_ptr<Pool>> m_prefabLookup;
  std::map<const eng::GameObject*, std::shared_ptr<Pool>> m_instanceLookup;
};

}  // namespace Kel
