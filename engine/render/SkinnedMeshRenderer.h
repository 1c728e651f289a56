#pragma once
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

namespace eng {

class Mesh;
class Transform;

// Draws a mesh deformed on the CPU by its blend shapes (weights 0..100 per shape) and,
// when bones are set, by the bones' current placement through the mesh's bind poses.
class SkinnedMeshRenderer : public Renderer {
  ENG_TYPE(SkinnedMeshRenderer, Renderer)

 public:
  static void DescribeFields(TypeBuilder<SkinnedMeshRenderer>& b);
  SkinnedMeshRenderer();
  ~SkinnedMeshRenderer() override;

  Mesh* sharedMesh() const { return sharedMesh_.get(); }
  void SetSharedMesh(Mesh* mesh) { sharedMesh_ = Ref<Mesh>(mesh); }
  std::vector<Transform*> bones() const;
  void SetBones(const std::vector<Transform*>& bones);
  Transform* rootBone() const { return rootBone_.get(); }
  void SetRootBone(Transform* bone) { rootBone_ = Ref<Transform>(bone); }
  bool updateWhenOffscreen() const { return updateWhenOffscreen_; }
  void SetUpdateWhenOffscreen(bool v) { updateWhenOffscreen_ = v; }

  float GetBlendShapeWeight(int index) const;
  // An index outside the mesh's shapes is logged and ignored.
  void SetBlendShapeWeight(int index, float weight);

  // The deformed mesh as it would be drawn, in this object's local space.
  void BakeMesh(Mesh& mesh);

  Bounds bounds() const override;
  void CollectDraws(const Camera& camera, DrawList& list) override;

 private:
  // Deformed positions and normals; world space when skinned by bones, else local.
  bool Deform(std::vector<Vector3>& positions, std::vector<Vector3>& normals) const;

  Ref<Mesh> sharedMesh_;
  std::vector<Ref<Transform>> bones_;
  Ref<Transform> rootBone_;
  std::vector<float> weights_;
  bool updateWhenOffscreen_ = false;
  std::shared_ptr<Mesh> deformed_;
  // The mesh and its version the deformed copy was taken from.
  Ref<Mesh> deformedFrom_;
  uint64_t deformedFromVersion_ = 0;
  mutable std::vector<Matrix4x4> skin_;  // Deform's bone matrices, kept for their storage
};

}  // namespace eng
