/*
 * Runs the look of a building site: Awake loads the effect and hangs it under its holder, and the
 * other methods switch the tile, the holder and the effect separately. A part that is missing is
 * passed over, so a site whose effect failed to load can still show its tile.
 */
#include "world/houses/BuiltItem.h"

#include "content/bundles/Asset.h"
#include "content/bundles/AssetBundleManager.h"
#include "core/log/Log.h"
#include "engine/anim/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Kel {

ENG_REGISTER(BuiltItem) { BuiltItem::DescribeFields(b); }

void BuiltItem::DescribeFields(eng::TypeBuilder<BuiltItem>& b) {
  b.Field("_objBuiltTile", &BuiltItem::_objBuiltTile)
      .Field("_fxBuiltEffect", &BuiltItem::_fxBuiltEffect)
      .Field("_fxBuiltObj", &BuiltItem::_fxBuiltObj)
      .Field("_fxBuiltAni", &BuiltItem::_fxBuiltAni);
}

void BuiltItem::Awake() {
  std::shared_ptr<Asset> handle = AssetBundleManager::LoadResource<eng::GameObject>(FX_BUNDLE, FX_NAME);
  // The cast gives null when the asset is not a GameObject, which then counts as a failed load.
  auto* prefab = handle ? dynamic_cast<eng::GameObject*>(handle->asset()) : nullptr;
  eng::GameObject* effect = prefab ? eng::GameObject::Instantiate(prefab, _fxBuiltEffect.get(), false) : nullptr;
  if (!effect) {
    // Without an instance nothing else would give the handle back, so it is released here.
    if (handle) handle->Release();
    Log::Error(std::string("建造特效加载失败：") + FX_NAME);
    return;
  }
  // From here the handle's release is tied to the effect's destruction.
  AssetBundleManager::AutoReleaseOnDestroy(effect, handle);
  eng::Transform* t = effect->transform();
  t->SetLocalPosition(eng::Vector3::zero());
  t->SetLocalRotation(eng::Quaternion::identity());
  t->SetLocalScale(eng::Vector3::one());
  _fxBuiltObj = eng::Ref<eng::ParticleSystem>(effect->GetComponentInChildren<eng::ParticleSystem>(true));
  _fxBuiltAni = eng::Ref<eng::Animator>(effect->GetComponentInChildren<eng::Animator>(true));
}

void BuiltItem::HideAllMeshes() {
  ShowBuiltTile(false);
  ShowBuiltModel(false);
  PlayBuiltEffect(false);
}

void BuiltItem::ShowBuiltTile(bool show) {
  if (_objBuiltTile) _objBuiltTile->SetActive(show);
}

void BuiltItem::ShowBuiltModel(bool show) {
  if (_fxBuiltEffect) _fxBuiltEffect->gameObject()->SetActive(show);
}

void BuiltItem::PlayBuiltEffect(bool enable) {
  // BeingBuiltState calls this on every step, so only a change of state acts; otherwise the
  // particles would restart each time.
  if (eng::ParticleSystem* particles = _fxBuiltObj.get()) {
    eng::GameObject* go = particles->gameObject();
    if (go->activeSelf() != enable) {
      go->SetActive(false);
      go->SetActive(enable);
    }
  }
  if (eng::Animator* hammer = _fxBuiltAni.get(); hammer && hammer->enabled() != enable) {
    if (!enable) {
      // The rewind to the start of the state must come before the animator is disabled, and the
      // zero-time update applies that pose at once.
      hammer->Play(HAMMER_STATE, 0, 0);
      hammer->Update(0);
    }
    hammer->SetEnabled(enable);
  }
}

}  // namespace Kel
