#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/object/TypeRegistry.h"

namespace eng {

enum class IndexFormat { UInt16, UInt32 };
enum class MeshTopology { Triangles, Lines, Points };

// Up to four bones influencing one vertex.
struct BoneWeight {
  int boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
  float weight0 = 0, weight1 = 0, weight2 = 0, weight3 = 0;
};

class Mesh;

// One piece of a CombineMeshes request.
struct CombineInstance {
  const Mesh* mesh = nullptr;
  int subMeshIndex = 0;
  Matrix4x4 transform;
};

// Triangle geometry: per-vertex streams, sub-meshes of indices, skinning data and blend
// shapes. Streams other than vertices may be empty (or must match the vertex count).
class Mesh : public Object {
  ENG_TYPE(Mesh, Object)

 public:
  struct BlendShapeFrame {
    float weight = 100.0f;
    std::vector<Vector3> deltaVertices;
    std::vector<Vector3> deltaNormals;   // empty or vertexCount
    std::vector<Vector3> deltaTangents;  // empty or vertexCount
  };
  struct BlendShape {
    std::string name;
    std::vector<BlendShapeFrame> frames;  // by increasing weight
  };

  Mesh();

  // Everything cleared; with keepVertexLayout false the streams are dropped too.
  void Clear(bool keepVertexLayout = true);

  int vertexCount() const { return int(vertices_.size()); }
  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<Vector3>& normals() const { return normals_; }
  const std::vector<Vector4>& tangents() const { return tangents_; }
  const std::vector<Vector2>& uv() const { return uv_; }
  const std::vector<Vector2>& uv2() const { return uv2_; }
  const std::vector<Color>& colors() const { return colors_; }
  std::vector<Color32> colors32() const;

  // Vertex counts above 65535 need IndexFormat::UInt32 (refused and logged otherwise).
  void SetVertices(std::vector<Vector3> vertices);
  // The other streams must be empty or match the vertex count (refused and logged).
  void SetNormals(std::vector<Vector3> normals);
  void SetTangents(std::vector<Vector4> tangents);
  void SetUVs(int channel, std::vector<Vector2> uvs);
  void SetUV(std::vector<Vector2> uvs) { SetUVs(0, std::move(uvs)); }
  void SetUV2(std::vector<Vector2> uvs) { SetUVs(1, std::move(uvs)); }
  void SetColors(std::vector<Color> colors);
  void SetColors32(const std::vector<Color32>& colors);
  // Direct access for code that rewrites a stream in place each frame; call
  // MarkModified afterwards.
  std::vector<Vector3>& mutableVertices() { return vertices_; }
  std::vector<Vector3>& mutableNormals() { return normals_; }
  std::vector<Color>& mutableColors() { return colors_; }
  std::vector<Vector2>& mutableUV() { return uv_; }
  void MarkModified() { ++version_; }

  IndexFormat indexFormat() const { return indexFormat_; }
  void SetIndexFormat(IndexFormat format);

  int subMeshCount() const { return int(subMeshes_.size()); }
  void SetSubMeshCount(int count);
  // All sub-meshes' triangles in order.
  std::vector<int> triangles() const;
  void SetTriangles(const std::vector<int>& triangles);  // one sub-mesh
  const std::vector<uint32_t>& GetIndices(int subMesh) const;
  std::vector<int> GetTriangles(int subMesh) const;
  // Refused (logged) when an index is out of range or, for triangles, the count is not a
  // multiple of three.
  bool SetTriangles(const std::vector<int>& triangles, int subMesh, bool calculateBounds = true);
  bool SetIndices(const std::vector<int>& indices, MeshTopology topology, int subMesh, bool calculateBounds = true);
  MeshTopology GetTopology(int subMesh) const;

  const std::vector<BoneWeight>& boneWeights() const { return boneWeights_; }
  void SetBoneWeights(std::vector<BoneWeight> weights);
  const std::vector<Matrix4x4>& bindposes() const { return bindposes_; }
  void SetBindposes(std::vector<Matrix4x4> poses) { bindposes_ = std::move(poses); ++version_; }

  int blendShapeCount() const { return int(blendShapes_.size()); }
  const std::vector<BlendShape>& blendShapes() const { return blendShapes_; }
  std::string GetBlendShapeName(int index) const;
  int GetBlendShapeIndex(const std::string& name) const;  // -1 when missing
  int GetBlendShapeFrameCount(int index) const;
  float GetBlendShapeFrameWeight(int shape, int frame) const;
  // Frames of one shape must come in increasing weight; deltas must match the vertex count.
  bool AddBlendShapeFrame(const std::string& name, float weight, std::vector<Vector3> deltaVertices,
                          std::vector<Vector3> deltaNormals = {}, std::vector<Vector3> deltaTangents = {});
  void ClearBlendShapes() { blendShapes_.clear(); ++version_; }

  const Bounds& bounds() const { return bounds_; }
  void SetBounds(const Bounds& b) { bounds_ = b; }
  void RecalculateBounds();
  // Area-weighted face normals summed per vertex (split vertices stay split).
  void RecalculateNormals();
  // From uv and normals; needs both (logged otherwise).
  void RecalculateTangents();

  // Appends the pieces, transformed by their matrices when asked, as one sub-mesh or as
  // one sub-mesh per piece. The index format widens when the count needs it.
  void CombineMeshes(const std::vector<CombineInstance>& pieces, bool mergeSubMeshes = true,
                     bool useMatrices = true);

  bool isReadable() const { return true; }
  void MarkDynamic() {}
  void UploadMeshData(bool /*markNoLongerReadable*/) {}

  // Grows with every change; renderers and caches compare it.
  uint64_t version() const { return version_; }

  // A copy of everything (name included).
  void CopyFrom(const Mesh& other);

 private:
  struct SubMesh {
    std::vector<uint32_t> indices;
    MeshTopology topology = MeshTopology::Triangles;
  };
  bool CheckStream(size_t size, const char* what) const;

  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector4> tangents_;
  std::vector<Vector2> uv_;
  std::vector<Vector2> uv2_;
  std::vector<Color> colors_;
  std::vector<SubMesh> subMeshes_;
  std::vector<BoneWeight> boneWeights_;
  std::vector<Matrix4x4> bindposes_;
  std::vector<BlendShape> blendShapes_;
  IndexFormat indexFormat_ = IndexFormat::UInt16;
  Bounds bounds_;
  uint64_t version_ = 0;
};

}  // namespace eng
