#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/TypeRegistry.h"

namespace eng {
class Mesh;
}

namespace pkg::softbody {

enum class SoftBodySampling { Volume = 0, Surface = 1 };

// A named group of particles: those whose rest position lies within radius of center
// (mesh space). Attachments hold groups.
struct ParticleGroupRegion {
  std::string name;
  eng::Vector3 center;
  float radius = 0.1f;
};

// The rest shape of a soft body: particles sampled from a mesh on a cubic lattice (filling
// its volume, or only the outer layer), the overlapping clusters that shape matching keeps
// in shape, named groups, and the mesh's vertices bound to their nearest particles.
class SoftBodyBlueprint {
 public:
  struct Settings {
    float particleSpacing = 0.05f;
    SoftBodySampling sampling = SoftBodySampling::Volume;
    float clusterRadius = 2.0f;  // in spacings
    std::vector<ParticleGroupRegion> groups;
  };
  struct Group {
    std::string name;
    std::vector<int> particles;
  };
  // Up to four particles moving a vertex, weights summing to one.
  struct SkinInfluence {
    int particle[4] = {0, 0, 0, 0};
    float weight[4] = {0, 0, 0, 0};
  };

  // Null when the mesh encloses no lattice point and has no vertices.
  static std::shared_ptr<SoftBodyBlueprint> FromMesh(const eng::Mesh& mesh, const Settings& settings);
  // From given rest positions (mesh space), skinning `skinned` when given.
  static std::shared_ptr<SoftBodyBlueprint> FromPoints(std::vector<eng::Vector3> points, const Settings& settings,
                                                       const eng::Mesh* skinned);

  const Group* FindGroup(const std::string& name) const;
  int particleCount() const { return int(restPositions.size()); }

  float particleRadius = 0.025f;
  std::vector<eng::Vector3> restPositions;
  std::vector<std::vector<int>> clusters;
  std::vector<int> homeCluster;  // per particle: the cluster whose centre is nearest
  std::vector<Group> groups;
  std::vector<SkinInfluence> skin;  // per vertex of the skinned mesh

 private:
  void BuildClusters(float radius);
  void BuildGroups(const std::vector<ParticleGroupRegion>& regions);
  void BindSkin(const eng::Mesh& mesh, float spacing);
};

}  // namespace pkg::softbody

template <>
struct eng::StructTraits<pkg::softbody::ParticleGroupRegion> {
  static constexpr const char* kTypeName = "ParticleGroupRegion";
  static void Describe(TypeBuilder<pkg::softbody::ParticleGroupRegion>& b) {
    using R = pkg::softbody::ParticleGroupRegion;
    b.Field("name", &R::name).Field("center", &R::center).Field("radius", &R::radius);
  }
};
