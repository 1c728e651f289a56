/*
 * Keeps UI markers in place over world objects. Init caches the layer, canvas and camera of the UI
 * root, and comes first so that AddPlayer has a parent for its markers. ShowHub switches a marker
 * on or off, while LateUpdate positions hidden ones too. Reset destroys the markers and empties
 * the map.
 */
#include "ui/widgets/tips/PlayerHud.h"

#include "core/helpers/CoordinateHelper.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/view/UIRoot2d.h"

namespace Kel {

ENG_REGISTER(PlayerHud) {}

void PlayerHud::Init() {
  UIRoot2d* ui = UIRoot2d::Instance();
  if (!ui) return;
  m_root = ui->GetLayerByIndex(0);
  m_uiCanvas = ui->Canvas();
  m_uiCam = m_uiCanvas ? m_uiCanvas->worldCamera() : nullptr;
}

eng::Transform* PlayerHud::MakeHUD(eng::GameObject* hub) {
  if (!hub) return nullptr;
  eng::GameObject* marker = eng::GameObject::Instantiate(hub, m_root.get(), false);
  return marker ? marker->transform() : nullptr;
}

void PlayerHud::AddPlayer(eng::Transform* player, eng::GameObject* hub) {
  // Adding the same object twice keeps its first marker and ignores the new hub.
  if (!player || m_playerHook.count(player->GetInstanceID())) return;
  eng::Transform* marker = MakeHUD(hub);
  if (!marker) return;
  marker->gameObject()->SetActive(false);
  // Stored only once the marker exists, so a failed attempt can be repeated.
  m_playerHook[player->GetInstanceID()] = {eng::Ref<eng::Transform>(player),
                                           eng::Ref<eng::RectTransform>(eng::RectTransform::Of(marker))};
}

eng::RectTransform* PlayerHud::MarkerOf(const eng::Transform* player) const {
  if (!player) return nullptr;
  auto it = m_playerHook.find(player->GetInstanceID());
  return it == m_playerHook.end() ? nullptr : it->second.marker.get();
}

void PlayerHud::ShowHub(eng::Transform* hider, bool isShow) {
  if (eng::RectTransform* marker = MarkerOf(hider)) marker->gameObject()->SetActive(isShow);
}

void PlayerHud::Reset() {
  for (auto& [id, hook] : m_playerHook)
    if (eng::RectTransform* marker = hook.marker.get()) eng::Object::Destroy(marker->gameObject());
  m_playerHook.clear();
}

void PlayerHud::LateUpdate() {
  // Looked up each frame, so a change of main camera is followed. Without one the markers keep
  // their last position.
  eng::Camera* world = eng::Camera::main();
  if (!world) return;
  for (auto& [id, hook] : m_playerHook) {
    eng::Transform* player = hook.player.get();
    eng::RectTransform* marker = hook.marker.get();
    // Either side may be gone while its entry remains, so both are checked.
    if (player && marker)
      marker->SetAnchoredPosition(
          CoordinateHelper::WorldToUGUIPos(world, player->position(), m_uiCanvas.get(), m_uiCam.get()));
  }
}

}  // namespace Kel
