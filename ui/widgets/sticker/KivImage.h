#pragma once
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "ui/widgets/EventDelegate.h"

namespace eng {
class Camera;
class Image;
class PointerEventData;
class RawImage;
}  // namespace eng

namespace Kel {

class EventListener;

// An editable picture on the canvas (a sticker being placed): one handle moves it, one
// turns and resizes it about its centre, two close it ("remove" and "confirm"). Each phase
// of a move or zoom is reported to the owner; Reset puts back the pose it had at start.
class KivImage : public eng::Behaviour {
  ENG_TYPE(KivImage, eng::Behaviour)

 public:
  static constexpr int PHASE_BEGIN = 1;
  static constexpr int PHASE_UPDATE = 2;
  static constexpr int PHASE_END = 3;

  eng::Ref<eng::Camera> _ui_camera;
  eng::Ref<eng::Image> _img_drag;
  eng::Ref<eng::Image> _img_remove;
  eng::Ref<eng::Image> _img_sure;
  eng::Ref<eng::Image> _img_zoom;
  eng::Ref<eng::RawImage> _image;

  EventDelegate<int> OnDrag;
  EventDelegate<> OnRemove;
  EventDelegate<> OnSure;
  EventDelegate<int> OnZoom;

  eng::Camera* UICamera() const;
  void SetUICamera(eng::Camera* camera);
  // The picture; when unset, the raw image on this object (kept from then on).
  eng::RawImage* Image();

  // Scales the picture by k and the three corner handles by 1/k, so they keep their size
  // on screen. Growth stops once the picture is over twice its size; shrinking never does.
  void UpdateScale(float scale);
  void Reset();
  bool isStarted() const { return _isStarted; }

  void Start() override;
  void OnDestroy() override;

  void OnDragBegin(eng::GameObject* go, eng::PointerEventData& eventData);
  void OnDragUpdate(eng::GameObject* go, eng::PointerEventData& eventData);
  void OnDragEnd(eng::GameObject* go, eng::PointerEventData& eventData);
  void OnClickRemove(eng::GameObject* go, eng::PointerEventData& eventData);
  void OnClickSure(eng::GameObject* go, eng::PointerEventData& eventData);
  void OnZoomBegin(eng::GameObject* go, eng::PointerEventData& eventData);
  void OnZoomUpdate(eng::GameObject* go, eng::PointerEventData& eventData);
  void OnZoomEnd(eng::GameObject* go, eng::PointerEventData& eventData);


 private:
  void Subscribe(bool add);

  bool _isStarted = false;
  eng::Ref<EventListener> _dragListener, _removeListener, _sureListener, _zoomListener;
  eng::Vector3 _imagePosition, _imageAngles, _imageScale;
  eng::Vector3 _removeScale, _sureScale, _zoomScale;
};

}  // namespace Kel
