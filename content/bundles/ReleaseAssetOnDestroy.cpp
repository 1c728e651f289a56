/*
 * Ties asset references to game objects. Register takes over a reference the caller already holds,
 * and it is released either by the sweep in Update or at once through ReleaseAssetsByRefGO.
 */
#include "content/bundles/ReleaseAssetOnDestroy.h"

#include <string>

#include "content/bundles/Asset.h"
#include "content/bundles/Assets.h"
#include "core/log/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

namespace Kel {

ENG_REGISTER(ReleaseAssetOnDestroy) {}

void ReleaseAssetOnDestroy::Register(eng::GameObject* go, std::shared_ptr<Asset> asset) {
  relationList.push_back(AssetData{eng::Ref<eng::GameObject>(go), std::move(asset), 0.0f});
}

void ReleaseAssetOnDestroy::ReleaseAssetsByRefGO(eng::GameObject* go) {
  eng::GameObject* live = go && go->alive() ? go : nullptr;
  // Walking backwards lets an entry be erased without shifting those still to be visited.
  for (size_t i = relationList.size(); i-- > 0;) {
    if (relationList[i].go.get() != live) continue;
    auto asset = std::move(relationList[i].asset);
    relationList.erase(relationList.begin() + static_cast<std::ptrdiff_t>(i));
    if (asset) asset->Release();
  }
}

void ReleaseAssetOnDestroy::Dispose(const std::shared_ptr<Asset>& asset) {
  if (asset) asset->Release();
}

void ReleaseAssetOnDestroy::Update() {
  const float frame = eng::Time::deltaTime();
  for (size_t i = relationList.size(); i-- > 0;) {
    AssetData& entry = relationList[i];
    if (entry.go) continue;
    // With steady frames of 0.02 the first sweep has 0 waited and adds 0.02; the second finds 0.02
    // >= 0.02 and releases. A frame of length 0 releases at once.
    if (entry.delayTime >= frame) {
      // The handle is moved out first because `entry` is no longer valid after the erase.
      auto asset = std::move(entry.asset);
      relationList.erase(relationList.begin() + static_cast<std::ptrdiff_t>(i));
      if (asset) asset->Release();
      continue;
    }
    entry.delayTime += frame;
  }
  if (eng::Engine::Current().input().GetKeyDown(eng::KeyCode::Space))
    for (const auto& asset : Assets::assets)
      Log::QZ("=====inMemory: " + asset->assetPath() + " | " + std::to_string(asset->references()));
}

}  // namespace Kel
