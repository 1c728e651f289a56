#pragma once
#include <string>
#include <vector>

#include "core/singleton/Singleton.h"
#include "engine/object/Ref.h"
#include "engine/scene/GameObject.h"

namespace Kel {

// Short texts that float up and fade out, from a pool of copies of one tip object (a
// scene object carrying a text). Set preObj (and the pool settings), then Init.
class TipManager : public Singleton<TipManager> {
 public:
  eng::Ref<eng::GameObject> preObj;
  int pooledAmount = 0;
  bool lockPoolSize = false;  // the pool never grows
  float yEndValue = 200;      // how far a tip rises, local units
  float duration = 1;         // how long it rises and fades, seconds

  // An empty pool, then pooledAmount copies of preObj made in advance (inactive).
  void Init() override;
  // Under preObj's parent with its local placement, or at the local origin without one.
  void SetObjParent(eng::GameObject* myObj) const;
  // A free tip, searched from where the last search ended; a new one when all are busy
  // (null when the pool is locked).
  eng::GameObject* GetPooledObject();
  void Show(const std::string& str);

  const std::vector<eng::Ref<eng::GameObject>>& pool() const { return m_pooledObjects; }

 private:
  friend class Singleton<TipManager>;
  TipManager() = default;
  eng::GameObject* MakeTip();

  std::vector<eng::Ref<eng::GameObject>> m_pooledObjects;
  int m_currentIndex = 0;
};

}  // namespace Kel
