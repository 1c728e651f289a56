/*
 * Simulates a mesh as a cloud of solver particles held together by shape matching, and feeds the
 * result back to the object's transform and a deformed copy of the mesh. Load turns the blueprint
 * into scaled rest positions, particles and flat cluster member arrays. In a step, BeginStep
 * carries the particles along when the transform was moved, SolveConstraints pulls them toward
 * their clusters' goals, and EndStep damps, applies plasticity and fits the body's frame.
 * UpdateRenderState then skins the mesh with the cluster rotations that SolveConstraints left
 * behind. The recorded local pose links WriteTransform to BeginStep: a difference between the two
 * means somebody else moved the object.
 */
#include "pkg/softbody/SoftBody.h"

#include <algorithm>
#include <cmath>

#include "engine/console/Console.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "pkg/softbody/ParallelRange.h"
#include "pkg/softbody/ParticleSolver.h"

namespace pkg::softbody {

using eng::Quaternion;
using eng::Vector3;
using eng::Vector4;

namespace {
inline Vector3 Xyz(const Vector4& v) { return {v.x, v.y, v.z}; }
// How much the whole body's goal counts against one local cluster's, for each particle:
// enough that a loaded body keeps its footprint, little enough that a pinch stays local.
constexpr float kWholeBodyWeight = 8.0f;
}  // namespace

ENG_REGISTER(SoftBody) { SoftBody::DescribeFields(b); }

void SoftBody::DescribeFields(eng::TypeBuilder<SoftBody>& b) {
  b.Field("sourceMesh", &SoftBody::sourceMesh_)
      .Field("particleSpacing", &SoftBody::particleSpacing_)
      .Field("sampling", &SoftBody::sampling_)
      .Field("clusterRadius", &SoftBody::clusterRadius_)
      .Field("particleGroups", &SoftBody::particleGroups_)
      .Field("stiffness", &SoftBody::stiffness_)
      .Field("linearDeformation", &SoftBody::linearDeformation_)
      .Field("plasticYield", &SoftBody::plasticYield_)
      .Field("plasticCreep", &SoftBody::plasticCreep_)
      .Field("plasticRecovery", &SoftBody::plasticRecovery_)
      .Field("maxDeformation", &SoftBody::maxDeformation_)
      .Field("mass", &SoftBody::mass_)
      .Field("damping", &SoftBody::damping_);
}

SoftBody::SoftBody() = default;
SoftBody::~SoftBody() = default;

// An empty name, or a body without a blueprint, is left to the base class. A name the blueprint
// doesn't have gives an empty list.
std::vector<int> SoftBody::GroupParticles(const std::string& group) const {
  if (group.empty() || !blueprint_) return ParticleActor::GroupParticles(group);
  const SoftBodyBlueprint::Group* g = blueprint_->FindGroup(group);
  return g ? g->particles : std::vector<int>{};
}

// A blueprint that is already set is used as it is, so later changes to spacing, sampling, cluster
// radius or groups have no effect while it stays. Both failures return before any particle is
// allocated.
bool SoftBody::Load(ParticleSolver& solver) {
  eng::Mesh* mesh = sourceMesh_.get();
  eng::MeshFilter* filter = GetComponent<eng::MeshFilter>();
  if (!mesh && filter) mesh = filter->sharedMesh();
  if (!blueprint_) {
    if (!mesh) {
      eng::Console::Error("SoftBody '" + gameObject()->name() + "': no mesh to make particles from");
      return false;
    }
    SoftBodyBlueprint::Settings settings;
    settings.particleSpacing = particleSpacing_;
    settings.sampling = sampling_;
    settings.clusterRadius = clusterRadius_;
    settings.groups = particleGroups_;
    blueprint_ = SoftBodyBlueprint::FromMesh(*mesh, settings);
    if (!blueprint_) {
      eng::Console::Error("SoftBody '" + gameObject()->name() + "': the mesh gives no particles");
      return false;
    }
  }
  const SoftBodyBlueprint& bp = *blueprint_;
  const int n = bp.particleCount();
  scale_ = transform()->lossyScale();
  // A ball has one radius, so uneven scale is averaged: a scale of (2, 1, 1) gives 4/3. The
  // absolute values keep the radius positive for mirrored bodies.
  const float radiusScale = (std::fabs(scale_.x) + std::fabs(scale_.y) + std::fabs(scale_.z)) / 3.0f;
  rest_.resize(size_t(n));
  restCentroid_ = Vector3::zero();
  for (int i = 0; i < n; ++i) {
    // Scale is baked into the rest shape here, so the pose in the solver needs just a rotation and
    // a position. A scale changed afterwards reaches the particles at the next Load.
    rest_[size_t(i)] = Vector3::Scale(scale_, bp.restPositions[size_t(i)]);
    restCentroid_ += rest_[size_t(i)];
  }
  restCentroid_ /= float(n);

  solverIndices_ = solver.Allocate(this, n);
  // Each particle weighs mass / n, and the solver takes the inverse: 100 particles sharing 2 kg
  // weigh 0.02 kg each, an inverse mass of 50.
  const float invMass = float(n) / mass_;
  for (int i : solverIndices_) solver.SetParticleKind(i, bp.particleRadius * radiusScale, invMass, -1);

  clusters_.clear();
  memberParticle_.clear();
  memberOffset_.clear();
  std::vector<int> memberships(size_t(n), 0);
  // The body as a whole is one more cluster, last: local clusters alone let a loaded body
  // creep apart (each stays in shape while their overlaps slide); the whole keeps its form.
  std::vector<std::vector<int>> clusters = bp.clusters;
  clusters.emplace_back(size_t(n));
  for (int i = 0; i < n; ++i) clusters.back()[size_t(i)] = i;
  for (const std::vector<int>& members : clusters) {
    Cluster c;
    c.begin = int(memberParticle_.size());
    for (int p : members) {
      memberParticle_.push_back(p);
      // Still a position in body axes; UpdateRestShape below makes it an offset from the cluster's
      // centre.
      memberOffset_.push_back(rest_[size_t(p)]);
      ++memberships[size_t(p)];
    }
    c.end = int(memberParticle_.size());
    UpdateRestShape(c);
    clusters_.push_back(c);
  }
  // Copied after the loop, so the made offsets are centred too and can be compared directly with
  // memberOffset_.
  memberMade_ = memberOffset_;
  memberWeight_.assign(memberOffset_.size(), 1.0f);
  for (int m = clusters_.back().begin; m < clusters_.back().end; ++m) memberWeight_[size_t(m)] = kWholeBodyWeight;
  memberGoal_.assign(memberOffset_.size(), Vector3::zero());
  // Running sums of the membership counts: counts of 2, 1 and 3 give starts 0, 2, 3, 6, so
  // particle 1 owns the entry at 2. The extra last element lets the end of any particle's range be
  // read from the next start.
  particleMemberStart_.assign(size_t(n) + 1, 0);
  for (int i = 0; i < n; ++i)
    particleMemberStart_[size_t(i) + 1] = particleMemberStart_[size_t(i)] + memberships[size_t(i)];
  particleMembers_.assign(memberParticle_.size(), 0);
  // Write cursors, one per particle, advanced as members are filed; a copy, because the starts
  // themselves must survive.
  std::vector<int> fill(particleMemberStart_.begin(), particleMemberStart_.end() - 1);
  for (size_t m = 0; m < memberParticle_.size(); ++m)
    particleMembers_[size_t(fill[size_t(memberParticle_[m])]++)] = int(m);

  // The skin holds one entry per vertex, so a given blueprint whose skin doesn't fit this mesh is
  // simulated without making a deformed copy.
  if (mesh && bp.skin.size() == size_t(mesh->vertexCount()) && mesh->vertexCount() > 0) {
    deformed_ = std::make_shared<eng::Mesh>();
    deformed_->CopyFrom(*mesh);
    restVertices_.clear();
    for (const Vector3& v : mesh->vertices()) restVertices_.push_back(Vector3::Scale(scale_, v));
    restNormals_ = mesh->normals();
    if (filter) {
      filterMesh_ = eng::Ref<eng::Mesh>(filter->sharedMesh());
      filter->SetSharedMesh(deformed_.get());
    }
  }
  return true;
}

// Offsets about their own centre, and the inverse of their spread for the stretch fit.
void SoftBody::UpdateRestShape(Cluster& c) {
  Vector3 centre;
  for (int m = c.begin; m < c.end; ++m) centre += memberOffset_[size_t(m)];
  const int count = c.end - c.begin;
  if (count > 0) centre /= float(count);
  c.restCentre += centre;
  Matrix3 spread = Matrix3::Zero();
  for (int m = c.begin; m < c.end; ++m) {
    memberOffset_[size_t(m)] -= centre;
    spread.AddOuter(memberOffset_[size_t(m)], memberOffset_[size_t(m)], 1.0f);
  }
  // Offsets that lie in one plane have no inverse, and fewer than four centred members always do.
  // Such a cluster gets a purely rigid goal in SolveConstraints and never yields in Plasticity.
  c.invertible = spread.Invert(1e-18f);
  c.inverseRestShape = spread;
}

void SoftBody::PoseInSolver(Vector3& position, Quaternion& rotation) const {
  const eng::Transform* s = solver()->transform();
  position = s->InverseTransformPoint(transform()->position());
  rotation = (Quaternion::Inverse(s->rotation()) * transform()->rotation()).normalized();
}

// Besides placing the particles, this resets the cluster rotations, the body frame and the
// recorded pose together. With a stale pose BeginStep would take the reset for an outside move and
// shift the particles again.
void SoftBody::ResetParticles() {
  ParticleSolver* s = solver();
  if (!s || solverIndices_.empty()) return;
  Vector3 position;
  Quaternion rotation;
  PoseInSolver(position, rotation);
  for (size_t p = 0; p < solverIndices_.size(); ++p) {
    s->PlaceParticle(solverIndices_[p], position + rotation * rest_[p], Vector3::zero());
    // A disabled body gets its particles placed but not switched on.
    if (isActiveAndEnabled()) s->Activate(solverIndices_[p]);
  }
  for (Cluster& c : clusters_) c.rotation = rotation;
  rotation_ = rotation;
  // The position is the body's origin, while centre_ follows the particles' mean, so the turned
  // rest centroid is added.
  centre_ = position + rotation * restCentroid_;
  // The local pose is compared, so motion of a parent alone doesn't count as an outside move.
  lastPosition_ = transform()->localPosition();
  lastRotation_ = transform()->localRotation();
  posed_ = true;
  MarkPlaced();
}

void SoftBody::Activated(ParticleSolver&) { ResetParticles(); }

void SoftBody::Deactivated(ParticleSolver& solver) {
  ParticleActor::Deactivated(solver);
  // Keeps BeginStep from carrying particles until ResetParticles has placed them again.
  posed_ = false;
  RestoreRestMesh();
}

// Copies the unscaled source vertices, as the deformed mesh lives in the object's local space and
// the transform applies the scale. It does nothing when the vertex counts differ, for instance
// after another source mesh was set.
void SoftBody::RestoreRestMesh() {
  const eng::Mesh* mesh = sourceMesh_.get() ? sourceMesh_.get() : filterMesh_.get();
  if (!deformed_ || !mesh || mesh->vertexCount() != deformed_->vertexCount()) return;
  deformed_->mutableVertices() = mesh->vertices();
  if (mesh->normals().size() == deformed_->normals().size()) deformed_->mutableNormals() = mesh->normals();
  deformed_->RecalculateBounds();
  deformed_->MarkModified();
}

// The filter gets its earlier mesh back only while it still shows the deformed copy; a mesh put
// there by others stays.
void SoftBody::OnDestroy() {
  if (eng::MeshFilter* filter = GetComponent<eng::MeshFilter>();
      filter && deformed_ && filter->sharedMesh() == deformed_.get())
    filter->SetSharedMesh(filterMesh_.get());
  ParticleActor::OnDestroy();
}

void SoftBody::BeginStep(float dt) {
  ParticleSolver* s = solver();
  if (s && posed_ &&
      (transform()->localPosition() != lastPosition_ || !(transform()->localRotation() == lastRotation_))) {
    // Moved from outside since the last step: the particles go along, shape and speed kept.
    const Vector3 from = centre_ - rotation_ * restCentroid_;
    const Quaternion fromRotation = rotation_;
    Vector3 to;
    Quaternion toRotation;
    PoseInSolver(to, toRotation);
    // The turn from the old frame to the new one, in solver axes: from 30 to 90 degrees about one
    // axis it is 60 degrees. Applied about the old origin, it keeps the current deformation, which
    // placing the rest shape anew would lose.
    const Quaternion turn = (toRotation * Quaternion::Inverse(fromRotation)).normalized();
    for (int i : solverIndices_) {
      const Vector3 x = to + turn * (Xyz(s->positions()[size_t(i)]) - from);
      s->PlaceParticle(i, x, turn * Xyz(s->velocities()[size_t(i)]));
    }
    // The clusters must turn as well, since their rotations are the starting point of the next
    // fit.
    for (Cluster& c : clusters_) c.rotation = (turn * c.rotation).normalized();
    rotation_ = toRotation;
    centre_ = to + toRotation * restCentroid_;
    // Recorded so that the same move isn't applied again in the next step.
    lastPosition_ = transform()->localPosition();
    lastRotation_ = transform()->localRotation();
  }
  ParticleActor::BeginStep(dt);
}

// Works in two sweeps. The first reads positions and writes goals, each cluster to its own member
// range; the second moves each particle by the goals of all its memberships. Positions stay
// untouched until the goals are complete, so the outcome doesn't depend on how the ranges are
// split, and no two ranges write the same element.
void SoftBody::SolveConstraints(int passesPerStep) {
  ParticleSolver* s = solver();
  if (!s || clusters_.empty()) return;
  std::vector<Vector4>& x = s->positions();
  const std::vector<float>& w = s->stepInvMasses();
  const std::vector<int>& index = solverIndices_;
  const float beta = linearDeformation_;
  ParallelRange(int(clusters_.size()), 8, [&](int begin, int end) {
    for (int ci = begin; ci < end; ++ci) {
      Cluster& c = clusters_[size_t(ci)];
      const int count = c.end - c.begin;
      if (count == 0) continue;
      Vector3 centre;
      for (int m = c.begin; m < c.end; ++m) centre += Xyz(x[size_t(index[size_t(memberParticle_[size_t(m)])])]);
      centre /= float(count);
      Matrix3 a = Matrix3::Zero();
      for (int m = c.begin; m < c.end; ++m)
        a.AddOuter(Xyz(x[size_t(index[size_t(memberParticle_[size_t(m)])])]) - centre, memberOffset_[size_t(m)], 1.0f);
      // The matrix sums current offset times rest offset, and the rotation in it is the cluster's
      // best rigid fit. The previous rotation is handed in as the start, so it has to persist
      // between passes.
      c.rotation = ExtractRotation(a, c.rotation, 3);
      Matrix3 goal = Matrix3::FromQuaternion(c.rotation);
      if (beta > 0 && c.invertible) {
        // The least-squares linear map from rest offsets to current ones. Squashed to half height,
        // it is diag(1, 0.5, 1) with determinant 0.5; divided by the cube root, 0.794, it becomes
        // diag(1.26, 0.63, 1.26), of volume 1. With beta 0.5 and no rotation the goal is
        // diag(1.13, 0.815, 1.13).
        Matrix3 stretch = a * c.inverseRestShape;
        // Nearly flat or inside-out clusters keep the rigid goal: dividing by a tiny root would
        // blow the stretch up, and a negative one would flip its sign.
        const float det = stretch.Determinant();
        // Scaled to keep the cluster's volume: squashing one way bulges the others.
        if (det > 1e-4f) goal = goal * (1 - beta) + stretch * (beta / std::cbrt(det));
      }
      // The offsets sum to zero, so the goals share the centre the members have now: the cluster
      // is reshaped, not moved.
      for (int m = c.begin; m < c.end; ++m) memberGoal_[size_t(m)] = goal * memberOffset_[size_t(m)] + centre;
    }
  });
  // Spreads the stiffness over the passes so that the step's total stays the same: 0.7 over 4
  // passes gives k = 1 - 0.3^(1/4) = 0.26, and 0.74^4 leaves 0.3 of the distance to a fixed goal.
  const float k = 1.0f - std::pow(1.0f - std::min(stiffness_, 0.9999f), 1.0f / float(std::max(passesPerStep, 1)));
  ParallelRange(int(index.size()), 64, [&](int begin, int end) {
    for (int p = begin; p < end; ++p) {
      const size_t i = size_t(index[size_t(p)]);
      const int first = particleMemberStart_[size_t(p)], last = particleMemberStart_[size_t(p) + 1];
      // A particle with no inverse mass isn't moved here, yet it counted in the centres and fits
      // above, so it holds its neighbours in place. The second test avoids dividing by a zero
      // total.
      if (w[i] <= 0 || first == last) continue;
      Vector3 goal;
      float total = 0;
      for (int m = first; m < last; ++m) {
        const size_t member = size_t(particleMembers_[size_t(m)]);
        goal += memberGoal_[member] * memberWeight_[member];
        total += memberWeight_[member];
      }
      // A weighted mean: for a particle in three local clusters the whole body's goal counts 8 /
      // (3 + 8), about 73 percent.
      goal /= total;
      const Vector3 now = Xyz(x[i]);
      const Vector3 next = now + (goal - now) * k;
      x[i] = Vector4(next.x, next.y, next.z, x[i].w);
    }
  });
}

// Fits the whole body against rest_, which plasticity never changes, so a lasting dent doesn't
// alter the shape the transform is measured by. The caller must make sure there is a solver.
void SoftBody::FitFrame() {
  ParticleSolver& s = *solver();
  const std::vector<Vector4>& x = s.positions();
  Vector3 centre;
  for (int i : solverIndices_) centre += Xyz(x[size_t(i)]);
  centre /= float(std::max<size_t>(solverIndices_.size(), 1));
  Matrix3 a = Matrix3::Zero();
  for (size_t p = 0; p < solverIndices_.size(); ++p)
    a.AddOuter(Xyz(x[size_t(solverIndices_[p])]) - centre, rest_[p] - restCentroid_, 1.0f);
  centre_ = centre;
  rotation_ = ExtractRotation(a, rotation_, 8);
}

// Steps back from the particles' centre to the object's own origin. With a rest centroid of (0, 1,
// 0) and the centre at (0, 3, 0), an upright body has its origin at (0, 2, 0). FitFrame must run
// first.
void SoftBody::WriteTransform() {
  const eng::Transform* s = solver()->transform();
  const Vector3 position = centre_ - rotation_ * restCentroid_;
  transform()->SetPositionAndRotation(s->TransformPoint(position), s->rotation() * rotation_);
  // Read back from the transform rather than computed, so that rounding on the way through world
  // space doesn't look like an outside move.
  lastPosition_ = transform()->localPosition();
  lastRotation_ = transform()->localRotation();
}

// Runs after the solve and compares each cluster's current shape with its rest shape in the
// cluster's own axes. Clusters write to their own member ranges alone, which lets them run in
// parallel.
void SoftBody::Plasticity() {
  ParticleSolver& s = *solver();
  const std::vector<Vector4>& x = s.positions();
  // The farthest an offset may stray from its made value: the defaults give 2 * 0.05 * 0.5 = 0.05.
  const float reach = clusterRadius_ * particleSpacing_ * maxDeformation_;
  ParallelRange(int(clusters_.size()), 8, [&](int begin, int end) {
    for (int ci = begin; ci < end; ++ci) {
      Cluster& c = clusters_[size_t(ci)];
      const int count = c.end - c.begin;
      if (count < 4) continue;
      Vector3 centre;
      for (int m = c.begin; m < c.end; ++m)
        centre += Xyz(x[size_t(solverIndices_[size_t(memberParticle_[size_t(m)])])]);
      centre /= float(count);
      const Matrix3 r = Matrix3::FromQuaternion(c.rotation);
      // A rotation's transpose is its inverse, so this takes offsets from solver axes back to the
      // cluster's rest axes.
      Matrix3 back = r;  // Rᵀ
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) back.m[i][j] = r.m[j][i];
      bool changed = false;
      if (plasticCreep_ > 0 && c.invertible) {
        Matrix3 a = Matrix3::Zero();
        for (int m = c.begin; m < c.end; ++m)
          a.AddOuter(Xyz(x[size_t(solverIndices_[size_t(memberParticle_[size_t(m)])])]) - centre,
                     memberOffset_[size_t(m)], 1.0f);
        const Matrix3 strain = back * (a * c.inverseRestShape);
        // With the rotation removed, an undeformed cluster gives the identity, and this is the
        // squared distance from it. At a yield of 0.1, a squash to 0.95 gives 0.0025 and springs
        // back, while one to 0.8 gives 0.04, above 0.01, and leaves a mark.
        float norm2 = 0;
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 3; ++j) norm2 += (strain.m[i][j] - (i == j)) * (strain.m[i][j] - (i == j));
        if (norm2 > plasticYield_ * plasticYield_) {
          for (int m = c.begin; m < c.end; ++m) {
            const Vector3 now = back * (Xyz(x[size_t(solverIndices_[size_t(memberParticle_[size_t(m)])])]) - centre);
            Vector3& offset = memberOffset_[size_t(m)];
            offset += (now - offset) * plasticCreep_;
            const Vector3 drift = offset - memberMade_[size_t(m)];
            // Limits the total drift from the made shape, not the change per step, so repeated
            // bending can't add up beyond reach.
            if (drift.magnitude() > reach) offset = memberMade_[size_t(m)] + drift.normalized() * reach;
          }
          changed = true;
        }
      }
      // Also runs for clusters that didn't yield, so dents fade at rest. The share is per step: at
      // 0.1, about half the dent is left after seven steps.
      if (plasticRecovery_ > 0) {
        for (int m = c.begin; m < c.end; ++m)
          memberOffset_[size_t(m)] += (memberMade_[size_t(m)] - memberOffset_[size_t(m)]) * plasticRecovery_;
        changed = true;
      }
      // The centre and inverse belong to the old offsets; left alone, the next stretch would be
      // measured against a mix of both shapes.
      if (changed) UpdateRestShape(c);
    }
  });
}

void SoftBody::EndStep(float dt) {
  ParticleSolver* s = solver();
  if (!s || solverIndices_.empty()) return;
  // With damping 2 and a step of 0.02, 0.96 of the velocity is kept. The floor at zero stops a
  // large product from reversing the motion.
  const float keep = std::max(0.0f, 1.0f - damping_ * dt);
  for (int i : solverIndices_) s->velocities()[size_t(i)] = s->velocities()[size_t(i)] * keep;
  if (plasticCreep_ > 0 || plasticRecovery_ > 0) Plasticity();
  FitFrame();
  WriteTransform();
}

void SoftBody::UpdateRenderState() {
  ParticleSolver* s = solver();
  if (!s || !deformed_ || !blueprint_ || restVertices_.size() != size_t(deformed_->vertexCount())) return;
  const SoftBodyBlueprint& bp = *blueprint_;
  std::vector<Matrix3>& turns = turns_;
  turns.resize(clusters_.size());
  for (size_t c = 0; c < clusters_.size(); ++c) turns[c] = Matrix3::FromQuaternion(clusters_[c].rotation);
  const std::vector<Vector4>& x = s->renderablePositions();
  // From solver space through the world into the object's local space. This takes the baked-in
  // scale out again, since the object's transform applies it when drawing.
  const eng::Matrix4x4 toBody = transform()->worldToLocalMatrix() * s->transform()->localToWorldMatrix();
  std::vector<Vector3>& vertices = deformed_->mutableVertices();
  std::vector<Vector3>& normals = deformed_->mutableNormals();
  const bool withNormals = normals.size() == restVertices_.size() && restNormals_.size() == restVertices_.size();
  ParallelRange(int(restVertices_.size()), 256, [&](int begin, int end) {
    for (int v = begin; v < end; ++v) {
      const SoftBodyBlueprint::SkinInfluence& influence = bp.skin[size_t(v)];
      Vector3 p, n;
      for (int k = 0; k < 4; ++k) {
        const float weight = influence.weight[k];
        if (weight <= 0) continue;
        const size_t particle = size_t(influence.particle[k]);
        // Home clusters index the blueprint's local clusters; the numbers still fit because Load
        // appends the whole-body cluster last.
        const Matrix3& turn = turns[size_t(bp.homeCluster[particle])];
        // Each influence carries the vertex rigidly, at its turned rest offset from the particle,
        // and the weights blend the results.
        p += (Xyz(x[size_t(solverIndices_[particle])]) + turn * (restVertices_[size_t(v)] - rest_[particle])) * weight;
        if (withNormals) n += (turn * restNormals_[size_t(v)]) * weight;
      }
      vertices[size_t(v)] = toBody.MultiplyPoint3x4(p);
      if (withNormals) normals[size_t(v)] = toBody.MultiplyVector(n).normalized();
    }
  });
  // The vertices were written directly, so the bounds have to be brought up to date with them.
  deformed_->RecalculateBounds();
  deformed_->MarkModified();
}

}  // namespace pkg::softbody
