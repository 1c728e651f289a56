/*
 * Deforms a mesh on the CPU and submits the result for drawing. CollectDraws keeps a private copy
 * of the shared mesh, refreshes it when the source or its version changes, and has Deform
 * overwrite its positions and normals. Deform applies the blend shapes first and then the bones,
 * whose result is in world space. BakeMesh runs the same deformation into a mesh of the caller's
 * and brings a skinned result back to local space. Both callers repeat Deform's test for skinning
 * to know which space they received, so the three tests must stay alike.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>

#include "engine/console/Console.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng {

ENG_REGISTER(SkinnedMeshRenderer) { SkinnedMeshRenderer::DescribeFields(b); }

void SkinnedMeshRenderer::DescribeFields(TypeBuilder<SkinnedMeshRenderer>& b) {
  b.Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh_)
      .Field("bones", &SkinnedMeshRenderer::bones_)
      .Field("rootBone", &SkinnedMeshRenderer::rootBone_)
      .Field("blendShapeWeights", &SkinnedMeshRenderer::weights_)
      .Field("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen_);
}

SkinnedMeshRenderer::SkinnedMeshRenderer() : deformed_(std::make_shared<Mesh>()) {}
SkinnedMeshRenderer::~SkinnedMeshRenderer() = default;

std::vector<Transform*> SkinnedMeshRenderer::bones() const {
  std::vector<Transform*> out;
  for (const auto& b : bones_) out.push_back(b.get());
  return out;
}

void SkinnedMeshRenderer::SetBones(const std::vector<Transform*>& bones) {
  bones_.clear();
  for (Transform* t : bones) bones_.emplace_back(t);
}

// A shape whose weight was never set reads as 0, since the weight list grows only as far as the
// highest index set.
float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  return index >= 0 && size_t(index) < weights_.size() ? weights_[size_t(index)] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  const Mesh* mesh = sharedMesh();
  if (!mesh || index < 0 || index >= mesh->blendShapeCount()) {
    Console::Error("SkinnedMeshRenderer.SetBlendShapeWeight: no blend shape " + std::to_string(index));
    return;
  }
  // Setting index 3 on an empty list makes four entries, the first three 0.
  if (weights_.size() <= size_t(index)) weights_.resize(size_t(index) + 1, 0.0f);
  weights_[size_t(index)] = weight;
}

// Returns false, with the outputs untouched, only when there is no mesh. Both lists restart from
// the source mesh on each call, so deformations do not pile up.
bool SkinnedMeshRenderer::Deform(std::vector<Vector3>& positions, std::vector<Vector3>& normals) const {
  const Mesh* mesh = sharedMesh();
  if (!mesh) return false;
  positions = mesh->vertices();
  normals = mesh->normals();
  const size_t n = positions.size();
  // Blend shapes: between the two frames around the weight (the first frame from zero).
  for (int s = 0; s < mesh->blendShapeCount(); ++s) {
    const float w = GetBlendShapeWeight(s);
    if (w == 0.0f) continue;
    const auto& frames = mesh->blendShapes()[size_t(s)].frames;
    if (frames.empty()) continue;
    // Finds the first frame whose weight reaches w, or the last frame if none does; this relies on
    // frames being in ascending order of weight. With frames at 50 and 100, a weight of 75 gives
    // hi = 1.
    size_t hi = 0;
    while (hi + 1 < frames.size() && frames[hi].weight < w) ++hi;
    const auto apply = [&](const Mesh::BlendShapeFrame& f, float k) {
      for (size_t i = 0; i < n && i < f.deltaVertices.size(); ++i) positions[i] += f.deltaVertices[i] * k;
      if (normals.size() == n)
        for (size_t i = 0; i < n && i < f.deltaNormals.size(); ++i) normals[i] += f.deltaNormals[i] * k;
    };
    // Up to the first frame its deltas are scaled from zero: with that frame at 50, a weight of 25
    // applies half of them.
    if (hi == 0) {
      apply(frames[0], w / frames[0].weight);
    } else {
      const float w0 = frames[hi - 1].weight, w1 = frames[hi].weight;
      // With frames at 50 and 100, a weight of 75 gives t = 0.5, half of each. Nothing is clamped,
      // so a weight of 120 gives t = 1.4 and extrapolates past the last frame.
      const float t = (w - w0) / (w1 - w0);
      apply(frames[hi - 1], 1.0f - t);
      apply(frames[hi], t);
    }
  }
  const auto& weights = mesh->boneWeights();
  const auto& poses = mesh->bindposes();
  // Skinning needs one bone weight entry per vertex; otherwise the blended positions stay in local
  // space.
  if (bones_.empty() || weights.size() != n) return true;
  // This storage belongs to the renderer, so Deform must not run on two threads at once for the
  // same renderer.
  std::vector<Matrix4x4>& skin = skin_;
  skin.resize(bones_.size());
  for (size_t b = 0; b < bones_.size(); ++b) {
    const Transform* bone = bones_[b].get();
    // The bind pose takes a vertex from mesh space to the bone's space, and the bone's matrix
    // takes it on to the world. A missing bone or bind pose counts as identity.
    skin[b] = bone ? bone->localToWorldMatrix() * (b < poses.size() ? poses[b] : Matrix4x4::identity())
                   : Matrix4x4::identity();
  }
  const auto bone = [&](int i) -> const Matrix4x4& {
    static const Matrix4x4 identity;
    return i >= 0 && size_t(i) < skin.size() ? skin[size_t(i)] : identity;
  };
  for (size_t i = 0; i < n; ++i) {
    const BoneWeight& bw = weights[i];
    // Taken by value because positions[i] is overwritten with the blend. The four weights are used
    // as given, so they should add up to 1.
    const Vector3 p = positions[i];
    positions[i] = bone(bw.boneIndex0).MultiplyPoint3x4(p) * bw.weight0 +
                   bone(bw.boneIndex1).MultiplyPoint3x4(p) * bw.weight1 +
                   bone(bw.boneIndex2).MultiplyPoint3x4(p) * bw.weight2 +
                   bone(bw.boneIndex3).MultiplyPoint3x4(p) * bw.weight3;
    if (normals.size() == n) {
      const Vector3 q = normals[i];
      // A weighted sum of differently rotated normals comes out shorter than unit length, hence
      // the normalizing.
      normals[i] = (bone(bw.boneIndex0).MultiplyVector(q) * bw.weight0 +
                    bone(bw.boneIndex1).MultiplyVector(q) * bw.weight1 +
                    bone(bw.boneIndex2).MultiplyVector(q) * bw.weight2 +
                    bone(bw.boneIndex3).MultiplyVector(q) * bw.weight3)
                       .normalized();
    }
  }
  return true;
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) {
  const Mesh* mesh = sharedMesh();
  if (!mesh) {
    out.Clear();
    return;
  }
  std::vector<Vector3> p, nrm;
  Deform(p, nrm);
  const bool skinned = !bones_.empty() && mesh->boneWeights().size() == p.size();
  if (skinned) {
    // Undoes this object's own transform, so the baked mesh lands where the skinned one was when
    // placed under that transform.
    const Matrix4x4 toLocal = transform()->worldToLocalMatrix();
    for (Vector3& v : p) v = toLocal.MultiplyPoint3x4(v);
    for (Vector3& v : nrm) v = toLocal.MultiplyVector(v).normalized();
  }
  out.CopyFrom(*mesh);
  // The shapes are already in the baked vertices; leaving them in would let them be applied a
  // second time.
  out.ClearBlendShapes();
  out.SetVertices(std::move(p));
  out.SetNormals(std::move(nrm));
  out.RecalculateBounds();
}

Bounds SkinnedMeshRenderer::bounds() const {
  const Mesh* mesh = sharedMesh();
  if (!mesh) return Bounds(transform()->position(), Vector3::zero());
  return Bounds(transform()->TransformPoint(mesh->bounds().center()), mesh->bounds().size());
}

void SkinnedMeshRenderer::CollectDraws(const Camera&, DrawList& list) {
  const Mesh* mesh = sharedMesh();
  if (!mesh || mesh->subMeshCount() == 0) return;
  // Triangles, uv and colours come from the copy: take it again whenever the mesh changes.
  if (deformedFrom_.raw() != mesh || deformedFromVersion_ != mesh->version()) {
    deformed_->CopyFrom(*mesh);
    deformedFrom_ = sharedMesh_;
    deformedFromVersion_ = mesh->version();
  }
  // Into the copy's own lists, whose storage serves frame after frame.
  std::vector<Vector3>& p = deformed_->mutableVertices();
  Deform(p, deformed_->mutableNormals());
  const bool skinned = !bones_.empty() && mesh->boneWeights().size() == p.size();
  // The positions and normals were written directly into the mesh's lists, not through its
  // setters, so the change has to be announced.
  deformed_->MarkModified();
  // Skinned positions are already in world space, and the object's matrix would move them a second
  // time.
  const Matrix4x4 model = skinned ? Matrix4x4::identity() : transform()->localToWorldMatrix();
  // Without any material there is still one draw, with a null material.
  const size_t slots = std::max(materialCount(), size_t(1));
  for (size_t i = 0; i < slots; ++i) {
    // Slots beyond the last submesh draw that submesh again: two submeshes with three materials
    // draw 0, 1, 1.
    const int sub = std::min(int(i), deformed_->subMeshCount() - 1);
    list.AddMesh(*deformed_, sub, model, MaterialAt(i), sortingLayerID(), sortingOrder());
  }
}

}  // namespace eng
