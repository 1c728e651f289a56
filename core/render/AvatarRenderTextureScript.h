#pragma once
#include <functional>
#include <memory>

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class Camera;
class RenderTexture;
class Texture;
}  // namespace eng

// Shows a 3D model of a separate render scene inside a raw-image element of a screen, and
// turns it about its vertical axis while the user drags horizontally.
class AvatarRenderTextureScript : public eng::Behaviour {
  ENG_TYPE(AvatarRenderTextureScript, eng::Behaviour)

 public:
  // The raw-image element on an object as the avatar needs it: its rectangle's size in
  // canvas units and a way to show a texture. The UI layer installs the finder.
  struct RawImageAccess {
    eng::Vector2 size;
    std::function<void(eng::Texture*)> setTexture;
  };
  using RawImageFinder = std::function<bool(eng::GameObject* object, RawImageAccess& image)>;
  static void SetRawImageFinder(RawImageFinder finder) { rawImageFinder() = std::move(finder); }
  // Attaches the avatar's pointer handlers to the event-trigger listener of its object
  // (each may be empty: that slot is left as it is). Installed by the UI layer.
  using ListenerBinder = std::function<void(eng::GameObject* object, std::function<void(eng::GameObject*)> onClick,
                                            std::function<void(eng::GameObject*)> onDown,
                                            std::function<void(eng::GameObject*)> onUp)>;
  static void SetListenerBinder(ListenerBinder binder) { listenerBinder() = std::move(binder); }

  eng::Ref<eng::GameObject> AvatarRenderGO;
  eng::Ref<eng::GameObject> ModelGO;
  std::function<void(eng::GameObject*)> ClickCallBack;
  bool CanRotModel = true;
  RawImageAccess m_texture;
  std::shared_ptr<eng::RenderTexture> m_renderTexture;
  eng::Ref<eng::Camera> m_camera;
  bool m_Click = false;
  float m_LastX = 0.0f;
  float mX = 180.0f;
  float SpeedX = -30.0f;

  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  void ResetModle(eng::GameObject* go);
  // Releases the render texture, destroys the render scene and then this component.
  void Dispose();

  // The pointer handlers the listener calls (with the listener's object).
  void onClick(eng::GameObject* go);
  void onDown(eng::GameObject* go);
  void onUp(eng::GameObject* go);

  // The render texture's size for an image of w × h canvas units: each side grows by a
  // quarter of the width, each term truncated separately.
  static eng::Vector2 RenderTextureSize(float w, float h);

 private:
  bool Mount(eng::GameObject* go);
  void ReleaseRenderTexture();
  static RawImageFinder& rawImageFinder() {
    static RawImageFinder finder;
    return finder;
  }
  static ListenerBinder& listenerBinder() {
    static ListenerBinder binder;
    return binder;
  }
};
