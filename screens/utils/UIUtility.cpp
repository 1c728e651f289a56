/*
 * Loads pictures by folder and name and puts them into UI images, and opens toasts at a limited
 * rate. The three picture methods share Load, which finds the asset, logs a miss and ties the
 * asset's release to the scene on request; they differ in how the result is put on the image.
 * ShowToast stands apart and keeps its own state, the time of the last toast, shared by all
 * callers.
 */
#include "screens/utils/UIUtility.h"

#include <memory>

#include "content/bundles/Asset.h"
#include "content/bundles/AssetBundleManager.h"
#include "content/bundles/ScenesRef.h"
#include "core/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "ui/facade/AppFacade.h"
#include "ui/page/UI.h"
#include "ui/page/UIManager.h"
#include "ui/screens/ToastAttr.h"

namespace Kel {

namespace {

// The loaded object of the asset, released with the scene when asked; null (logged) when
// the name has none of that kind.
template <class T>
T* Load(const std::string& name, const std::string& folder, bool isAutoRelease) {
  std::shared_ptr<Asset> handle = AssetBundleManager::LoadResource<T>(folder, name);
  // An asset of another kind casts to null, so it is reported and treated just like a missing one.
  T* loaded = handle ? dynamic_cast<T*>(handle->asset()) : nullptr;
  if (!loaded) {
    Log::GKU("找不到图片：" + name);
    return nullptr;
  }
  // The release is tied to the destruction of the ScenesRef object; when there is no such object,
  // nothing is registered for release.
  if (isAutoRelease)
    if (ScenesRef* anchor = ScenesRef::Instance()) AssetBundleManager::AutoReleaseOnDestroy(anchor->gameObject(), handle);
  return loaded;
}

}  // namespace

void UIUtility::LoadSprite(eng::Image* image, const std::string& spriteName, const std::string& folderName,
                           bool isUseNull, bool isAutoRelease) {
  eng::Sprite* sprite = Load<eng::Sprite>(spriteName, folderName, isAutoRelease);
  if (!image) return;
  // A miss without isUseNull leaves the earlier picture in place.
  if (sprite) image->SetSprite(sprite);
  else if (isUseNull) image->SetSprite(nullptr);
}

void UIUtility::LoadTexture(eng::RawImage* image, const std::string& texName, const std::string& folderName,
                            bool isUseNull, bool isAutoRelease) {
  eng::Texture2D* texture = Load<eng::Texture2D>(texName, folderName, isAutoRelease);
  if (!image) return;
  if (texture) image->SetTexture(texture);
  else if (isUseNull) image->SetTexture(nullptr);
}

// An Image takes a sprite, not a texture, so one is made over the full area: a 256 by 128 texture
// gives the rectangle 0, 0, 256, 128.
void UIUtility::LoadTexture(eng::Image* image, const std::string& texName, const std::string& folderName,
                            bool isUseNull, bool isAutoRelease) {
  eng::Texture2D* texture = Load<eng::Texture2D>(texName, folderName, isAutoRelease);
  if (!image) return;
  if (!texture) {
    // Returns before the texture's size is read below, which a null texture would not allow.
    if (isUseNull) image->SetSprite(nullptr);
    return;
  }
  // The image keeps the sprite alive.
  std::shared_ptr<eng::Sprite> sprite = eng::Sprite::Create(
      texture, eng::Rect(0, 0, float(texture->width()), float(texture->height())), {0, 0}, 1.0f);
  image->SetSprite(sprite.get());
}

void UIUtility::ShowToast(const std::string& text, float closeTime) {
  if (text.empty()) return;
  const float now = eng::Time::realtimeSinceStartup();
  // A toast at 10.0 s makes one at 11.0 s drop out, while one at 11.5 s is shown, as the gap is
  // then no longer below 1.5. The text plays no part, so a different message is dropped too.
  if (m_Time && now - *m_Time < kToastGap) return;
  // Set only for a toast that goes through; dropped calls don't extend the wait.
  m_Time = now;
  Game::ToastAttr attr{text, closeTime};
  // The text travels as a notification from the page's callback, not as page data. The callback
  // captures its own copy of attr, so it doesn't depend on this call's locals still existing.
  UIManager::Instance().ShowUI(
      UI::s_toastView(),
      [attr](eng::GameObject*) {
        if (AppFacade* facade = AppFacade::Instance()) facade->SendNotification("ToasetNoti", attr);
      },
      {}, true);
}

}  // namespace Kel
