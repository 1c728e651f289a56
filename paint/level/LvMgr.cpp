/*
 * Serves the making steps as a go-between to the level screen and as a toolbox for textures and
 * assets. The finish button's state is kept in one flag, written by ShowFinish and by the two bus
 * listeners that Init adds and OnDestroy removes. Texture merging runs the compositing material
 * once per layer through a temporary render target. Loading goes through LoadHandle, after which
 * each LoadResource version makes its own kind of copy.
 */
#include "paint/level/LvMgr.h"

#include <string>

#include "content/bundles/Asset.h"
#include "content/bundles/AssetBundleManager.h"
#include "core/events/CrossCtxEvtManager.h"
#include "core/log/Log.h"
#include "engine/math/Rect.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "paint/level/CrossConst.h"

namespace Kel {

ENG_REGISTER(LvMgr) { b.Field("matFixTwoTex", &LvMgr::matFixTwoTex); }

void LvMgr::Init() {
  CrossCtxEvtManager::AddEvtListener(CrossConst::SHOW_FINISH, {this, &LvMgr::OnShowFinish});
  CrossCtxEvtManager::AddEvtListener(CrossConst::FINISH_CLICKED, {this, &LvMgr::OnFinishClicked});
  listening_ = true;
}

// The listeners are bound to this object, so they must leave the bus before it goes. They are
// removed with the same event and method pairs that Init added, and only if Init ran.
void LvMgr::OnDestroy() {
  if (listening_) {
    CrossCtxEvtManager::RemoveEvtListener(CrossConst::SHOW_FINISH, {this, &LvMgr::OnShowFinish});
    CrossCtxEvtManager::RemoveEvtListener(CrossConst::FINISH_CLICKED, {this, &LvMgr::OnFinishClicked});
    listening_ = false;
  }
  // Drops this helper's ownership of the materials; pointers returned by the material LoadResource
  // must not be used after this.
  loadedMaterials_.clear();
  SingletonMonoBehavior<LvMgr>::OnDestroy();
}

void LvMgr::OnShowFinish(const std::any& payload) {
  // The pointer form of any_cast gives null for a payload that is not a bool, so such an event
  // leaves the state alone instead of throwing.
  if (const bool* shown = std::any_cast<bool>(&payload)) m_isShowFinish = *shown;
}

void LvMgr::OnFinishClicked(const std::any&) { m_isShowFinish = false; }

void LvMgr::PubEvt(EItemType itemType) {
  CrossCtxEvtManager::PubEvt(CrossConst::SHOW_UILIST, std::any(std::to_string(static_cast<int>(itemType))));
}

void LvMgr::ShowFinish(bool val, bool isReset) {
  if (!isReset && val == m_isShowFinish) return;
  // Set before publishing, so a listener that reads the flag or calls ShowFinish again with the
  // same value finds it up to date.
  m_isShowFinish = val;
  CrossCtxEvtManager::PubEvt(CrossConst::SHOW_FINISH, std::any(val));
}

void LvMgr::ClearRT(eng::RenderTexture* buffer, const eng::Color& color) {
  eng::RenderTexture::SetActive(buffer);
  eng::Graphics::ClearRenderTarget(false, true, color);
  eng::RenderTexture::SetActive(nullptr);
}

std::shared_ptr<eng::Texture2D> LvMgr::MergerTextureList(const std::vector<eng::Texture*>& textures) {
  if (textures.empty()) return nullptr;
  eng::Texture* first = textures.front();
  if (!first) {
    Log::Error("LvMgr.MergerTextureList: the first texture is missing");
    return nullptr;
  }
  if (!matFixTwoTex) {
    Log::Error("LvMgr.MergerTextureList: no compositing material (matFixTwoTex)");
    return nullptr;
  }
  const int width = first->width(), height = first->height();
  // Works on a copy, so the shared material does not keep the last overlay texture.
  auto material = std::make_shared<eng::Material>(matFixTwoTex.get());
  // Must be read before ClearRT, which leaves no target active.
  eng::RenderTexture* previous = eng::RenderTexture::active();
  eng::RenderTexture* target =
      eng::RenderTexture::GetTemporary(width, height, 0, eng::RenderTextureFormat::ARGB32);
  // Copies the target into a new texture. ReadPixels reads the active target, so the target is
  // made active first. The copy is needed because the next pass reads the picture so far while
  // writing to the same target.
  auto readBack = [&] {
    auto texture = std::make_shared<eng::Texture2D>(width, height, eng::TextureFormat::RGBA32, false);
    eng::RenderTexture::SetActive(target);
    texture->ReadPixels(eng::Rect(0, 0, float(width), float(height)), 0, 0);
    texture->SetWrapMode(eng::TextureWrapMode::Clamp);
    texture->Apply();
    return texture;
  };
  // A pooled target holds whatever its last user left: start from a transparent picture.
  ClearRT(target, eng::Color(0, 0, 0, 0));
  std::shared_ptr<eng::Texture2D> result = readBack();
  // For textures A and B the passes give A over transparent, then B over that result, so the last
  // texture ends on top. Each pass allocates and reads back a full-size texture.
  for (eng::Texture* texture : textures) {
    material->SetTexture("_OverlayTex", texture);
    eng::Graphics::Blit(result.get(), target, material.get());
    result = readBack();  // the pass before is let go here
  }
  // The caller's target is restored first, so the temporary one is no longer active when it goes
  // back to the pool.
  eng::RenderTexture::SetActive(previous);
  eng::RenderTexture::ReleaseTemporary(target);
  return result;
}

std::shared_ptr<Asset> LvMgr::LoadHandle(const std::string& name, const std::string& folderName,
                                         const eng::TypeInfo& type, eng::GameObject* goAutoRelease) {
  std::shared_ptr<Asset> handle = AssetBundleManager::LoadResource(folderName, name, type);
  if (!handle || !handle->asset()) return nullptr;
  if (goAutoRelease) AssetBundleManager::AutoReleaseOnDestroy(gameObject(), handle);
  return handle;
}

// The local handle holds the asset while the template is instantiated. An asset of another type
// fails the cast and gives null.
template <>
eng::GameObject* LvMgr::LoadResource<eng::GameObject>(const std::string& name, const std::string& folderName,
                                                      eng::GameObject* goAutoRelease) {
  std::shared_ptr<Asset> handle = LoadHandle(name, folderName, eng::GameObject::StaticType(), goAutoRelease);
  auto* prefab = handle ? dynamic_cast<eng::GameObject*>(handle->asset()) : nullptr;
  return prefab ? eng::GameObject::Instantiate(prefab) : nullptr;
}

// The caller gets a raw pointer to a copy owned by loadedMaterials_ and must not delete it. It
// stays valid as the list grows, since the list holds shared pointers, not the materials
// themselves.
template <>
eng::Material* LvMgr::LoadResource<eng::Material>(const std::string& name, const std::string& folderName,
                                                  eng::GameObject* goAutoRelease) {
  std::shared_ptr<Asset> handle = LoadHandle(name, folderName, eng::Material::StaticType(), goAutoRelease);
  auto* source = handle ? dynamic_cast<eng::Material*>(handle->asset()) : nullptr;
  if (!source) return nullptr;
  loadedMaterials_.push_back(std::make_shared<eng::Material>(source));
  return loadedMaterials_.back().get();
}

}  // namespace Kel
