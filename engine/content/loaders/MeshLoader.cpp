// Meshes in bundles, as JSON:
//   {"vertices": [[x, y, z], ...], "normals": [[x, y, z], ...], "uv": [[u, v], ...],
//    "uv2": [[u, v], ...], "colors": [[r, g, b, a], ...], "submeshes": [[i0, i1, i2, ...], ...]}
// Every per-vertex list but "vertices" may be left out and, when present, has one item per
// vertex; each sub-mesh is a list of triangle indices. Normals are recalculated when absent.
#include <nlohmann/json.hpp>

#include "engine/content/AssetLoaders.h"
#include "engine/render/Mesh.h"

namespace eng {
namespace {

using json = nlohmann::json;

bool Numbers(const json& node, size_t count, float* out) {
  if (!node.is_array() || node.size() != count) return false;
  for (size_t i = 0; i < count; ++i) {
    if (!node[i].is_number()) return false;
    out[i] = node[i].get<float>();
  }
  return true;
}

// Reads the list `key` of `width`-number items into `out` through `make`; an absent list
// leaves `out` empty. False with the reason when the list is malformed or of the wrong length.
template <class T, class Make>
bool ReadList(const json& doc, const char* key, size_t width, size_t expected, Make make, std::vector<T>& out,
              std::string& error) {
  if (!doc.contains(key)) return true;
  const json& list = doc[key];
  if (!list.is_array()) {
    error = std::string("\"") + key + "\" is not a list";
    return false;
  }
  if (expected != SIZE_MAX && list.size() != expected) {
    error = std::string("\"") + key + "\" has " + std::to_string(list.size()) + " items for " +
            std::to_string(expected) + " vertices";
    return false;
  }
  out.reserve(list.size());
  float v[4];
  for (const json& item : list) {
    if (!Numbers(item, width, v)) {
      error = std::string("an item of \"") + key + "\" is not " + std::to_string(width) + " numbers";
      return false;
    }
    out.push_back(make(v));
  }
  return true;
}

bool ReadSubMeshes(const json& doc, size_t vertexCount, std::vector<std::vector<int>>& out, std::string& error) {
  if (!doc.contains("submeshes")) return true;
  const json& list = doc["submeshes"];
  if (!list.is_array()) {
    error = "\"submeshes\" is not a list";
    return false;
  }
  for (const json& sub : list) {
    if (!sub.is_array() || sub.size() % 3 != 0) {
      error = "a sub-mesh is not a list of whole triangles";
      return false;
    }
    std::vector<int> triangles;
    triangles.reserve(sub.size());
    for (const json& index : sub) {
      if (!index.is_number_integer() || index.get<int64_t>() < 0 || index.get<int64_t>() >= int64_t(vertexCount)) {
        error = "a triangle index is not a vertex number below " + std::to_string(vertexCount);
        return false;
      }
      triangles.push_back(index.get<int>());
    }
    out.push_back(std::move(triangles));
  }
  return true;
}

bool ReadMesh(const json& doc, Mesh& mesh, std::string& error) {
  if (!doc.is_object() || !doc.contains("vertices")) {
    error = "a mesh is an object with \"vertices\"";
    return false;
  }
  auto vec3 = [](const float* v) { return Vector3(v[0], v[1], v[2]); };
  auto vec2 = [](const float* v) { return Vector2(v[0], v[1]); };
  auto color = [](const float* v) { return Color(v[0], v[1], v[2], v[3]); };
  std::vector<Vector3> vertices, normals;
  std::vector<Vector2> uv, uv2;
  std::vector<Color> colors;
  std::vector<std::vector<int>> subMeshes;
  if (!ReadList(doc, "vertices", 3, SIZE_MAX, vec3, vertices, error)) return false;
  const size_t count = vertices.size();
  if (!ReadList(doc, "normals", 3, count, vec3, normals, error) || !ReadList(doc, "uv", 2, count, vec2, uv, error) ||
      !ReadList(doc, "uv2", 2, count, vec2, uv2, error) || !ReadList(doc, "colors", 4, count, color, colors, error) ||
      !ReadSubMeshes(doc, count, subMeshes, error))
    return false;

  if (count > 65535) mesh.SetIndexFormat(IndexFormat::UInt32);
  mesh.SetVertices(std::move(vertices));
  if (!uv.empty()) mesh.SetUV(std::move(uv));
  if (!uv2.empty()) mesh.SetUV2(std::move(uv2));
  if (!colors.empty()) mesh.SetColors(std::move(colors));
  mesh.SetSubMeshCount(int(subMeshes.size()));
  for (size_t i = 0; i < subMeshes.size(); ++i) mesh.SetTriangles(subMeshes[i], int(i), false);
  if (normals.empty()) mesh.RecalculateNormals();
  else mesh.SetNormals(std::move(normals));
  mesh.RecalculateBounds();
  return true;
}

bool LoadMesh(const BundleEntry& entry, std::vector<std::shared_ptr<Object>>& out, std::string& error) {
  const json doc = json::parse(entry.text(), nullptr, false);
  auto mesh = std::make_shared<Mesh>();
  if (doc.is_discarded() || !ReadMesh(doc, *mesh, error)) {
    error = entry.path + ": " + (error.empty() ? "is not JSON" : error);
    return false;
  }
  mesh->SetName(std::string(entry.name()));
  out.push_back(std::move(mesh));
  return true;
}

[[maybe_unused]] const bool registered = (AssetLoaders::Register(AssetKind::Mesh, LoadMesh), true);

}  // namespace
}  // namespace eng
