#include "pkg/softbody/SoftBodyBlueprint.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/physics/MeshBvh.h"
#include "engine/render/Mesh.h"

namespace pkg::softbody {

using eng::Vector3;

namespace {

// Crossings of the mesh's surface along the ray (every face, from either side).
int Crossings(const eng::MeshBvh& tree, Vector3 origin, const Vector3& direction, float length) {
  const float step = length * 1e-5f;
  int count = 0;
  for (int guard = 0; guard < 256; ++guard) {
    eng::MeshBvh::Hit hit;
    if (!tree.Raycast(eng::Ray(origin, direction), length, true, hit)) break;
    ++count;
    origin = origin + direction * (hit.distance + step);
  }
  return count;
}

// Inside when rays along two of the three axes cross the surface an odd number of times:
// the vote rides over a ray that grazes an edge or slips through a crack.
bool Inside(const eng::MeshBvh& tree, const Vector3& p, float length) {
  const Vector3 axes[3] = {{1, 0.0123f, 0.0071f}, {0.0093f, 1, 0.0147f}, {0.0131f, 0.0057f, 1}};
  int votes = 0;
  for (const Vector3& axis : axes) votes += Crossings(tree, p, axis.normalized(), length) % 2;
  return votes >= 2;
}

}  // namespace

std::shared_ptr<SoftBodyBlueprint> SoftBodyBlueprint::FromMesh(const eng::Mesh& mesh, const Settings& settings) {
  const float spacing = std::max(settings.particleSpacing, 1e-4f);
  const std::vector<Vector3>& vertices = mesh.vertices();
  if (vertices.empty()) return nullptr;
  eng::MeshBvh tree;
  tree.Build(vertices, mesh.triangles());
  eng::Bounds box(vertices[0], Vector3::zero());
  for (const Vector3& v : vertices) box.Encapsulate(v);
  const Vector3 size = box.size();
  int count[3];
  Vector3 start;
  for (int a = 0; a < 3; ++a) {
    count[a] = std::max(1, int(std::round(size[a] / spacing)));
    start[a] = box.min()[a] + (size[a] - float(count[a] - 1) * spacing) * 0.5f;
  }
  // The lattice round the mesh, one layer wider so the shell test sees outside neighbours.
  const int nx = count[0] + 2, ny = count[1] + 2, nz = count[2] + 2;
  auto at = [&](int x, int y, int z) { return start + Vector3(float(x - 1), float(y - 1), float(z - 1)) * spacing; };
  const float length = size.magnitude() * 2 + spacing * 4;
  std::vector<uint8_t> inside(size_t(nx) * ny * nz, 0);
  auto cell = [&](int x, int y, int z) -> uint8_t& { return inside[(size_t(z) * ny + y) * nx + x]; };
  if (!tree.empty())
    for (int z = 1; z < nz - 1; ++z)
      for (int y = 1; y < ny - 1; ++y)
        for (int x = 1; x < nx - 1; ++x) cell(x, y, z) = Inside(tree, at(x, y, z), length);
  std::vector<Vector3> points;
  for (int z = 1; z < nz - 1; ++z)
    for (int y = 1; y < ny - 1; ++y)
      for (int x = 1; x < nx - 1; ++x) {
        if (!cell(x, y, z)) continue;
        if (settings.sampling == SoftBodySampling::Surface && cell(x - 1, y, z) && cell(x + 1, y, z) &&
            cell(x, y - 1, z) && cell(x, y + 1, z) && cell(x, y, z - 1) && cell(x, y, z + 1))
          continue;  // fully inside: not part of the shell
        points.push_back(at(x, y, z));
      }
  if (points.empty()) {
    // Thinner than the lattice (or open): the vertices, thinned to the spacing.
    for (const Vector3& v : vertices) {
      bool near = false;
      for (const Vector3& p : points) near |= (p - v).sqrMagnitude() < spacing * spacing * 0.81f;
      if (!near) points.push_back(v);
    }
  }
  return FromPoints(std::move(points), settings, &mesh);
}

std::shared_ptr<SoftBodyBlueprint> SoftBodyBlueprint::FromPoints(std::vector<Vector3> points, const Settings& settings,
                                                                 const eng::Mesh* skinned) {
  if (points.empty()) return nullptr;
  auto bp = std::make_shared<SoftBodyBlueprint>();
  const float spacing = std::max(settings.particleSpacing, 1e-4f);
  // Balls a little wider than half the spacing close the gaps of the lattice, so nothing
  // small slips between a body's particles.
  bp->particleRadius = spacing * 0.6f;
  bp->restPositions = std::move(points);
  bp->BuildClusters(std::max(settings.clusterRadius, 1.0f) * spacing);
  bp->BuildGroups(settings.groups);
  if (skinned) bp->BindSkin(*skinned, spacing);
  return bp;
}

const SoftBodyBlueprint::Group* SoftBodyBlueprint::FindGroup(const std::string& name) const {
  for (const Group& g : groups)
    if (g.name == name) return &g;
  return nullptr;
}

void SoftBodyBlueprint::BuildClusters(float radius) {
  // Centres no closer than 3/4 of the radius: every particle lies in a cluster, and
  // neighbouring clusters overlap enough to pass deformation on.
  const float apart2 = radius * radius * 0.5625f, radius2 = radius * radius;
  std::vector<int> centres;
  for (int i = 0; i < particleCount(); ++i) {
    bool covered = false;
    for (int c : centres) covered |= (restPositions[size_t(c)] - restPositions[size_t(i)]).sqrMagnitude() < apart2;
    if (!covered) centres.push_back(i);
  }
  clusters.clear();
  for (int c : centres) {
    std::vector<int> members;
    for (int i = 0; i < particleCount(); ++i)
      if ((restPositions[size_t(c)] - restPositions[size_t(i)]).sqrMagnitude() <= radius2) members.push_back(i);
    clusters.push_back(std::move(members));
  }
  homeCluster.assign(restPositions.size(), 0);
  for (int i = 0; i < particleCount(); ++i) {
    float best = -1;
    for (size_t c = 0; c < centres.size(); ++c) {
      const float d = (restPositions[size_t(centres[c])] - restPositions[size_t(i)]).sqrMagnitude();
      if (best < 0 || d < best) best = d, homeCluster[size_t(i)] = int(c);
    }
  }
}

void SoftBodyBlueprint::BuildGroups(const std::vector<ParticleGroupRegion>& regions) {
  groups.clear();
  for (const ParticleGroupRegion& r : regions) {
    Group g{r.name, {}};
    for (int i = 0; i < particleCount(); ++i)
      if ((restPositions[size_t(i)] - r.center).sqrMagnitude() <= r.radius * r.radius) g.particles.push_back(i);
    groups.push_back(std::move(g));
  }
}

void SoftBodyBlueprint::BindSkin(const eng::Mesh& mesh, float spacing) {
  const std::vector<Vector3>& vertices = mesh.vertices();
  skin.assign(vertices.size(), SkinInfluence{});
  const float soften = spacing * spacing * 0.25f;
  const int n = particleCount();
  for (size_t v = 0; v < vertices.size(); ++v) {
    int best[4] = {-1, -1, -1, -1};
    float dist[4] = {0, 0, 0, 0};
    for (int i = 0; i < n; ++i) {
      const float d = (restPositions[size_t(i)] - vertices[v]).sqrMagnitude();
      for (int k = 0; k < 4; ++k) {
        if (best[k] >= 0 && d >= dist[k]) continue;
        for (int m = 3; m > k; --m) best[m] = best[m - 1], dist[m] = dist[m - 1];
        best[k] = i, dist[k] = d;
        break;
      }
    }
    SkinInfluence& s = skin[v];
    float total = 0;
    for (int k = 0; k < 4; ++k) {
      if (best[k] < 0) continue;
      s.particle[k] = best[k];
      s.weight[k] = 1.0f / (dist[k] + soften);
      total += s.weight[k];
    }
    for (float& w : s.weight) w /= total;
  }
}

}  // namespace pkg::softbody
