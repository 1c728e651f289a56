#pragma once
#include <array>
#include <vector>

#include "engine/anim/KeyframeTraits.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "toolkit/paper/EScrollMode.h"
#include "toolkit/paper/ScrollMesh.h"

namespace eng {
class Mesh;
class MeshFilter;
}  // namespace eng

namespace Kel {

// Deforms thin meshes (paper, a wrapper, a mould half) by one progress value: a straight
// mark line moves across the control's local ground plane, and every vertex on one side
// of it is bent up around the line (Tear) or rolled up into a shrinking spiral (Scroll).
// All geometry is in the control's local space; each rebuild starts from the meshes'
// starting shapes, so lowering the progress unrolls the paper again.
class PaperScrollControl : public eng::Behaviour {
  ENG_TYPE(PaperScrollControl, eng::Behaviour)

 public:
  std::vector<ScrollMesh> scrollMeshs;
  EScrollMode scrollMode = EScrollMode::Tear;
  float tearAngle = 75;      // degrees reached over one bend arc
  float scrollShrink = 0.9f;  // radius factor per half turn of the roll
  std::vector<eng::Keyframe> radiusCurve{{0, 1}, {1, 1}};
  float meshThickness = 1;  // world units, along the world's up axis
  std::vector<eng::Keyframe> lineCurve{{0, 0}, {1, 1}};
  float lineFrom = 0;
  float lineTo = 5;
  std::vector<eng::Keyframe> dirCurve{{0, 1}, {1, 1}};  // degrees
  float progress = 0;
  bool isDirty = false;
  bool isForward = false;
  float dirForward = 0;  // degrees
  std::array<eng::Vector3, 2> linePoints{eng::Vector3(0, 0, 1), eng::Vector3(0, 0, -1)};

  // The meshes are rebuilt once in the next frame, with the last values given.
  void Scroll(float value, bool forward, float direction);
  void AddMesh(eng::MeshFilter* meshFilter);
  float GetProgress() const { return progress; }
  // After progress was set directly.
  void OnProgressChanged();

  void Update() override;

 private:
  struct StartShape {
    eng::Ref<eng::Mesh> mesh;
    std::vector<eng::Vector3> vertices;
  };

  void Prepare(ScrollMesh& scrollMesh);
  void Rebuild();
  const std::vector<eng::Vector3>& StartVertices(eng::Mesh* mesh);

  // The starting vertices of every mesh this control has deformed, by mesh: a filter
  // added again (or after the list was emptied) starts from its true start, not from the
  // shape an earlier rebuild left.
  std::vector<StartShape> m_startShapes;
};

}  // namespace Kel
