// The engine UI's halves of helpers the core services declare: a UI object's own sorting
// canvas, "is the pointer over the UI", and the avatar's raw image and listener. Installed
// when the library loads; each core helper keeps working (doing nothing) without them.
#include "core/helpers/CRendererOrder.h"
#include "core/input/GameInputManager.h"
#include "core/render/AvatarRenderTextureScript.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/EventTriggerListener.h"

namespace Kel {
namespace {

void SetCanvasOrder(eng::GameObject* go, int order) {
  if (!go) return;
  eng::Canvas* canvas = go->GetComponent<eng::Canvas>();
  if (!canvas) canvas = go->AddComponent<eng::Canvas>();
  if (canvas) {
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
  }
  if (!go->GetComponent<eng::GraphicRaycaster>()) go->AddComponent<eng::GraphicRaycaster>();
}

bool PointerOverUI(int pointerId) {
  eng::EventSystem* es = eng::EventSystem::current();
  return es && es->IsPointerOverGameObject(pointerId);
}

bool FindRawImage(eng::GameObject* go, AvatarRenderTextureScript::RawImageAccess& access) {
  eng::RawImage* image = go ? go->GetComponent<eng::RawImage>() : nullptr;
  if (!image) return false;
  access.size = image->rectTransform()->rect().size();
  eng::Ref<eng::RawImage> ref(image);
  access.setTexture = [ref](eng::Texture* texture) {
    if (eng::RawImage* raw = ref.get()) raw->SetTexture(texture);
  };
  return true;
}

void BindListener(eng::GameObject* go, std::function<void(eng::GameObject*)> onClick,
                  std::function<void(eng::GameObject*)> onDown, std::function<void(eng::GameObject*)> onUp) {
  EventTriggerListener* listener = EventTriggerListener::Get(go);
  if (!listener) return;
  if (onClick) listener->onClick = std::move(onClick);
  if (onDown) listener->onDown = std::move(onDown);
  if (onUp) listener->onUp = std::move(onUp);
}

[[maybe_unused]] const bool kInstalled = [] {
  CRendererOrder::SetCanvasOrderSetter(&SetCanvasOrder);
  GameInputManager::SetUIHitTest(&PointerOverUI);
  AvatarRenderTextureScript::SetRawImageFinder(&FindRawImage);
  AvatarRenderTextureScript::SetListenerBinder(&BindListener);
  return true;
}();

}  // namespace
}  // namespace Kel
