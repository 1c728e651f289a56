#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/console/Console.h"

namespace eng {

ENG_REGISTER(Mesh) {}

namespace {
const std::vector<uint32_t> kNoIndices;
constexpr size_t kMaxUInt16Vertices = 65535;
}  // namespace

Mesh::Mesh() { subMeshes_.resize(1); }

void Mesh::Clear(bool keepVertexLayout) {
  vertices_.clear();
  normals_.clear();
  tangents_.clear();
  uv_.clear();
  uv2_.clear();
  colors_.clear();
  boneWeights_.clear();
  if (!keepVertexLayout) {
    bindposes_.clear();
    blendShapes_.clear();
  }
  subMeshes_.assign(1, SubMesh{});
  bounds_ = Bounds();
  ++version_;
}

std::vector<Color32> Mesh::colors32() const {
  std::vector<Color32> out;
  out.reserve(colors_.size());
  for (const Color& c : colors_) out.push_back(Color32(c));
  return out;
}

bool Mesh::CheckStream(size_t size, const char* what) const {
  if (size == 0 || size == vertices_.size()) return true;
  Console::Error(std::string("Mesh.") + what + ": " + std::to_string(size) + " values for " +
                 std::to_string(vertices_.size()) + " vertices in '" + name() + "'");
  return false;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  if (indexFormat_ == IndexFormat::UInt16 && vertices.size() > kMaxUInt16Vertices) {
    Console::Error("Mesh.SetVertices: " + std::to_string(vertices.size()) +
                   " vertices need the 32-bit index format in '" + name() + "'");
    return;
  }
  vertices_ = std::move(vertices);
  ++version_;
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
  if (!CheckStream(normals.size(), "SetNormals")) return;
  normals_ = std::move(normals);
  ++version_;
}

void Mesh::SetTangents(std::vector<Vector4> tangents) {
  if (!CheckStream(tangents.size(), "SetTangents")) return;
  tangents_ = std::move(tangents);
  ++version_;
}

void Mesh::SetUVs(int channel, std::vector<Vector2> uvs) {
  if (channel != 0 && channel != 1) {
    Console::Error("Mesh.SetUVs: channel " + std::to_string(channel) + " is not kept");
    return;
  }
  if (!CheckStream(uvs.size(), "SetUVs")) return;
  (channel == 0 ? uv_ : uv2_) = std::move(uvs);
  ++version_;
}

void Mesh::SetColors(std::vector<Color> colors) {
  if (!CheckStream(colors.size(), "SetColors")) return;
  colors_ = std::move(colors);
  ++version_;
}

void Mesh::SetColors32(const std::vector<Color32>& colors) {
  if (!CheckStream(colors.size(), "SetColors32")) return;
  colors_.assign(colors.begin(), colors.end());
  ++version_;
}

void Mesh::SetIndexFormat(IndexFormat format) {
  if (format == IndexFormat::UInt16 && vertices_.size() > kMaxUInt16Vertices) {
    Console::Error("Mesh.SetIndexFormat: " + std::to_string(vertices_.size()) +
                   " vertices do not fit 16-bit indices in '" + name() + "'");
    return;
  }
  indexFormat_ = format;
}

void Mesh::SetSubMeshCount(int count) {
  subMeshes_.resize(size_t(std::max(0, count)));
  ++version_;
}

std::vector<int> Mesh::triangles() const {
  std::vector<int> out;
  for (const SubMesh& s : subMeshes_)
    if (s.topology == MeshTopology::Triangles) out.insert(out.end(), s.indices.begin(), s.indices.end());
  return out;
}

void Mesh::SetTriangles(const std::vector<int>& triangles) {
  SetSubMeshCount(1);
  SetTriangles(triangles, 0);
}

const std::vector<uint32_t>& Mesh::GetIndices(int subMesh) const {
  if (subMesh < 0 || subMesh >= subMeshCount()) return kNoIndices;
  return subMeshes_[size_t(subMesh)].indices;
}

std::vector<int> Mesh::GetTriangles(int subMesh) const {
  const auto& idx = GetIndices(subMesh);
  return std::vector<int>(idx.begin(), idx.end());
}

bool Mesh::SetTriangles(const std::vector<int>& triangles, int subMesh, bool calculateBounds) {
  return SetIndices(triangles, MeshTopology::Triangles, subMesh, calculateBounds);
}

bool Mesh::SetIndices(const std::vector<int>& indices, MeshTopology topology, int subMesh, bool calculateBounds) {
  if (subMesh < 0 || subMesh >= subMeshCount()) {
    Console::Error("Mesh.SetIndices: sub-mesh " + std::to_string(subMesh) + " out of range in '" + name() + "'");
    return false;
  }
  if (topology == MeshTopology::Triangles && indices.size() % 3 != 0) {
    Console::Error("Mesh.SetTriangles: index count " + std::to_string(indices.size()) +
                   " is not a multiple of 3 in '" + name() + "'");
    return false;
  }
  const int n = vertexCount();
  for (int i : indices)
    if (i < 0 || i >= n) {
      Console::Error("Mesh.SetIndices: index " + std::to_string(i) + " out of range for " + std::to_string(n) +
                     " vertices in '" + name() + "'");
      return false;
    }
  SubMesh& s = subMeshes_[size_t(subMesh)];
  s.indices.assign(indices.begin(), indices.end());
  s.topology = topology;
  if (calculateBounds) RecalculateBounds();
  ++version_;
  return true;
}

MeshTopology Mesh::GetTopology(int subMesh) const {
  if (subMesh < 0 || subMesh >= subMeshCount()) return MeshTopology::Triangles;
  return subMeshes_[size_t(subMesh)].topology;
}

void Mesh::SetBoneWeights(std::vector<BoneWeight> weights) {
  if (!CheckStream(weights.size(), "SetBoneWeights")) return;
  boneWeights_ = std::move(weights);
  ++version_;
}

std::string Mesh::GetBlendShapeName(int index) const {
  if (index < 0 || index >= blendShapeCount()) return {};
  return blendShapes_[size_t(index)].name;
}

int Mesh::GetBlendShapeIndex(const std::string& shapeName) const {
  for (size_t i = 0; i < blendShapes_.size(); ++i)
    if (blendShapes_[i].name == shapeName) return int(i);
  return -1;
}

int Mesh::GetBlendShapeFrameCount(int index) const {
  if (index < 0 || index >= blendShapeCount()) return 0;
  return int(blendShapes_[size_t(index)].frames.size());
}

float Mesh::GetBlendShapeFrameWeight(int shape, int frame) const {
  if (frame < 0 || frame >= GetBlendShapeFrameCount(shape)) return 0.0f;
  return blendShapes_[size_t(shape)].frames[size_t(frame)].weight;
}

bool Mesh::AddBlendShapeFrame(const std::string& shapeName, float weight, std::vector<Vector3> deltaVertices,
                              std::vector<Vector3> deltaNormals, std::vector<Vector3> deltaTangents) {
  if (deltaVertices.size() != vertices_.size() || !CheckStream(deltaNormals.size(), "AddBlendShapeFrame") ||
      !CheckStream(deltaTangents.size(), "AddBlendShapeFrame")) {
    Console::Error("Mesh.AddBlendShapeFrame: deltas do not match the vertex count in '" + name() + "'");
    return false;
  }
  int index = GetBlendShapeIndex(shapeName);
  if (index < 0) {
    blendShapes_.push_back({shapeName, {}});
    index = blendShapeCount() - 1;
  }
  BlendShape& shape = blendShapes_[size_t(index)];
  if (!shape.frames.empty() && weight <= shape.frames.back().weight) {
    Console::Error("Mesh.AddBlendShapeFrame: frame weights of '" + shapeName + "' must increase");
    return false;
  }
  shape.frames.push_back({weight, std::move(deltaVertices), std::move(deltaNormals), std::move(deltaTangents)});
  ++version_;
  return true;
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  Vector3 lo = vertices_[0], hi = vertices_[0];
  for (const Vector3& v : vertices_) {
    lo = Vector3::Min(lo, v);
    hi = Vector3::Max(hi, v);
  }
  bounds_.SetMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
  const size_t n = vertices_.size();
  std::vector<Vector3> sum(n, Vector3::zero());
  const Vector3* v = vertices_.data();
  for (const SubMesh& s : subMeshes_) {
    if (s.topology != MeshTopology::Triangles) continue;
    const uint32_t* idx = s.indices.data();
    for (size_t t = 0, count = s.indices.size(); t + 2 < count; t += 3) {
      const uint32_t a = idx[t], b = idx[t + 1], c = idx[t + 2];
      if (a >= n || b >= n || c >= n) continue;
      // Unnormalised, so larger faces weigh more. Front faces wind clockwise as seen.
      const Vector3 face = Vector3::Cross(v[b] - v[a], v[c] - v[a]);
      sum[a] += face;
      sum[b] += face;
      sum[c] += face;
    }
  }
  for (Vector3& s : sum) {
    const float len = std::sqrt(s.sqrMagnitude());
    s = len > 1e-20f ? s / len : Vector3::zero();
  }
  normals_ = std::move(sum);
  ++version_;
}

void Mesh::RecalculateTangents() {
  const size_t n = vertices_.size();
  if (uv_.size() != n || normals_.size() != n) {
    Console::Error("Mesh.RecalculateTangents: '" + name() + "' needs uv and normals");
    return;
  }
  std::vector<Vector3> tan(n, Vector3::zero()), bit(n, Vector3::zero());
  for (const SubMesh& s : subMeshes_) {
    if (s.topology != MeshTopology::Triangles) continue;
    for (size_t t = 0; t + 2 < s.indices.size(); t += 3) {
      const uint32_t a = s.indices[t], b = s.indices[t + 1], c = s.indices[t + 2];
      // Indices are checked when set; the vertices may have shrunk since.
      if (a >= n || b >= n || c >= n) continue;
      const Vector3 e1 = vertices_[b] - vertices_[a], e2 = vertices_[c] - vertices_[a];
      const Vector2 d1 = uv_[b] - uv_[a], d2 = uv_[c] - uv_[a];
      const float det = d1.x * d2.y - d2.x * d1.y;
      if (std::fabs(det) < 1e-12f) continue;
      const float r = 1.0f / det;
      const Vector3 sdir = (e1 * d2.y - e2 * d1.y) * r;
      const Vector3 tdir = (e2 * d1.x - e1 * d2.x) * r;
      for (uint32_t i : {a, b, c}) {
        tan[i] += sdir;
        bit[i] += tdir;
      }
    }
  }
  tangents_.assign(n, Vector4(1, 0, 0, 1));
  for (size_t i = 0; i < n; ++i) {
    const Vector3& nn = normals_[i];
    Vector3 t = tan[i] - nn * Vector3::Dot(nn, tan[i]);
    t = t.normalized();
    if (t.sqrMagnitude() == 0.0f) continue;
    const float w = Vector3::Dot(Vector3::Cross(nn, t), bit[i]) < 0.0f ? -1.0f : 1.0f;
    tangents_[i] = Vector4(t, w);
  }
  ++version_;
}

void Mesh::CombineMeshes(const std::vector<CombineInstance>& pieces, bool mergeSubMeshes, bool useMatrices) {
  std::vector<Vector3> verts, norms;
  std::vector<Vector4> tans;
  std::vector<Vector2> uvs, uvs2;
  std::vector<Color> cols;
  std::vector<std::vector<uint32_t>> subs;
  size_t total = 0;
  for (const CombineInstance& p : pieces)
    if (p.mesh) total += p.mesh->vertices_.size();
  // Optional streams are kept when any piece has them; the others are padded.
  bool hasN = false, hasT = false, hasUV = false, hasUV2 = false, hasC = false;
  for (const CombineInstance& p : pieces) {
    if (!p.mesh) continue;
    hasN |= !p.mesh->normals_.empty();
    hasT |= !p.mesh->tangents_.empty();
    hasUV |= !p.mesh->uv_.empty();
    hasUV2 |= !p.mesh->uv2_.empty();
    hasC |= !p.mesh->colors_.empty();
  }
  verts.reserve(total);
  for (const CombineInstance& p : pieces) {
    const Mesh* m = p.mesh;
    if (!m) {
      Console::Warning("Mesh.CombineMeshes: a piece without a mesh is skipped");
      continue;
    }
    if (p.subMeshIndex < 0 || p.subMeshIndex >= m->subMeshCount()) {
      Console::Error("Mesh.CombineMeshes: sub-mesh " + std::to_string(p.subMeshIndex) + " out of range in '" +
                     m->name() + "'");
      continue;
    }
    const uint32_t base = uint32_t(verts.size());
    const Matrix4x4& mat = p.transform;
    const Matrix4x4 normalMat = mat.inverse().transpose();
    const size_t n = m->vertices_.size();
    for (size_t i = 0; i < n; ++i) {
      verts.push_back(useMatrices ? mat.MultiplyPoint3x4(m->vertices_[i]) : m->vertices_[i]);
      if (hasN) {
        Vector3 nn = i < m->normals_.size() ? m->normals_[i] : Vector3::up();
        norms.push_back(useMatrices ? normalMat.MultiplyVector(nn).normalized() : nn);
      }
      if (hasT) {
        Vector4 t = i < m->tangents_.size() ? m->tangents_[i] : Vector4(1, 0, 0, 1);
        if (useMatrices) t = Vector4(mat.MultiplyVector(Vector3(t)).normalized(), t.w);
        tans.push_back(t);
      }
      if (hasUV) uvs.push_back(i < m->uv_.size() ? m->uv_[i] : Vector2::zero());
      if (hasUV2) uvs2.push_back(i < m->uv2_.size() ? m->uv2_[i] : Vector2::zero());
      if (hasC) cols.push_back(i < m->colors_.size() ? m->colors_[i] : Color::white());
    }
    std::vector<uint32_t> idx = m->subMeshes_[size_t(p.subMeshIndex)].indices;
    for (uint32_t& i : idx) i += base;
    // A mirroring matrix flips the winding; keep the faces facing out.
    if (useMatrices && mat.determinant() < 0.0f)
      for (size_t t = 0; t + 2 < idx.size(); t += 3) std::swap(idx[t + 1], idx[t + 2]);
    if (mergeSubMeshes && !subs.empty()) subs[0].insert(subs[0].end(), idx.begin(), idx.end());
    else subs.push_back(std::move(idx));
  }
  Clear(false);
  if (verts.size() > kMaxUInt16Vertices) indexFormat_ = IndexFormat::UInt32;
  vertices_ = std::move(verts);
  normals_ = std::move(norms);
  tangents_ = std::move(tans);
  uv_ = std::move(uvs);
  uv2_ = std::move(uvs2);
  colors_ = std::move(cols);
  subMeshes_.clear();
  for (auto& s : subs) subMeshes_.push_back({std::move(s), MeshTopology::Triangles});
  if (subMeshes_.empty()) subMeshes_.resize(1);
  RecalculateBounds();
  ++version_;
}

void Mesh::CopyFrom(const Mesh& other) {
  SetName(other.name());
  vertices_ = other.vertices_;
  normals_ = other.normals_;
  tangents_ = other.tangents_;
  uv_ = other.uv_;
  uv2_ = other.uv2_;
  colors_ = other.colors_;
  subMeshes_ = other.subMeshes_;
  boneWeights_ = other.boneWeights_;
  bindposes_ = other.bindposes_;
  blendShapes_ = other.blendShapes_;
  indexFormat_ = other.indexFormat_;
  bounds_ = other.bounds_;
  ++version_;
}

}  // namespace eng
