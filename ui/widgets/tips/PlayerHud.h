#pragma once
#include <map>

#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class Camera;
class Canvas;
class GameObject;
class RectTransform;
class Transform;
}  // namespace eng

namespace Kel {

// UI markers (name plates, bubbles) that follow world objects on the screen: one per
// object, made hidden on the UI root's lowest layer, placed every frame. A marker whose
// object is gone stays where it was until Reset.
class PlayerHud : public eng::Behaviour {
  ENG_TYPE(PlayerHud, eng::Behaviour)

 public:
  eng::Ref<eng::Transform> m_root;
  eng::Ref<eng::Canvas> m_uiCanvas;
  eng::Ref<eng::Camera> m_uiCam;

  void Init();
  eng::Transform* MakeHUD(eng::GameObject* hub);
  void AddPlayer(eng::Transform* player, eng::GameObject* hub);
  void ShowHub(eng::Transform* hider, bool isShow);
  void Reset();
  // The marker of a world object, or null.
  eng::RectTransform* MarkerOf(const eng::Transform* player) const;
  void LateUpdate() override;

 private:
  struct Hook {
    eng::Ref<eng::Transform> player;
    eng::Ref<eng::RectTransform> marker;
  };
  std::map<int, Hook> m_playerHook;  // by the world object's instance id (never reused)
};

}  // namespace Kel
