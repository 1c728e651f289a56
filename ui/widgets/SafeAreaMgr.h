#pragma once
#include <vector>

#include "core/singleton/SingletonMonoBehaviorNoDestroy.h"
#include "engine/math/Rect.h"
#include "engine/object/Ref.h"

namespace eng {
class Camera;
}

namespace Kel {

// Shrinks the viewport of every registered camera to the screen's safe area (top,
// bottom or both, with extra margins) over a background camera that clears the whole
// screen to black.
//
// The arithmetic reads the safe area's y as measured from the top of the screen: the
// bottom edge rises by the part above the safe rectangle and the top comes down by S.y.
// The engine reports the safe area from the bottom-left, so on a phone with a notch at
// the top and a gesture bar at the bottom the two insets land on the opposite edges
// (the top inset raises the bottom, the bottom inset lowers the top).
class SafeAreaMgr : public SingletonMonoBehaviorNoDestroy<SafeAreaMgr> {
  ENG_TYPE(SafeAreaMgr, eng::Behaviour)

 public:
  bool isTopEnable = false;
  float topOffset = 0;
  bool isBottomEnable = false;
  float bottomOffset = 0;

  float TopOffset() const { return topOffset; }
  void SetTopOffset(float v);
  float BottomOffset() const { return bottomOffset; }
  void SetBottomOffset(float v);

  eng::Rect GetAdjustRect();
  void AdjustViewports();
  void Register(eng::Camera* camera);
  void Unregister(eng::Camera* camera);
  const std::vector<eng::Ref<eng::Camera>>& cameras() const { return m_cameras; }
  float width() const { return m_width; }
  float height() const { return m_height; }

  void Start() override;

 protected:
  void Init() override;

 private:
  void MeasureScreen();

  std::vector<eng::Ref<eng::Camera>> m_cameras;
  float m_width = 750;
  float m_height = 1334;
};

}  // namespace Kel
