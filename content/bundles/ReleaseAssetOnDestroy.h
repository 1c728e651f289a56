#pragma once
#include <memory>
#include <vector>

#include "content/bundles/AssetData.h"
#include "core/singleton/SingletonMonoBehaviorAutoCreateNoDestroy.h"
#include "engine/object/TypeRegistry.h"

namespace Kel {

// Gives a handle's reference back shortly after the object it was bound to is destroyed:
// on the first frame after the one in which the object is first seen gone whose duration
// does not exceed the time already waited (usually the next frame).
class ReleaseAssetOnDestroy : public SingletonMonoBehaviorAutoCreateNoDestroy<ReleaseAssetOnDestroy> {
  ENG_TYPE(ReleaseAssetOnDestroy, eng::Behaviour)

 public:
  std::vector<AssetData> relationList;

  void Register(eng::GameObject* go, std::shared_ptr<Asset> asset);
  // Every entry bound to `go` loses its reference; a destroyed object, like null, matches
  // every entry whose object is gone.
  void ReleaseAssetsByRefGO(eng::GameObject* go);
  static void Dispose(const std::shared_ptr<Asset>& asset);

  void Update() override;
};

}  // namespace Kel
