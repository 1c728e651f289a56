/*
 * Moves the active particles by correcting positions and reading velocities back from them. Step
 * lets the actors act, then each substep predicts positions, searches neighbours once, runs the
 * constraint passes and derives velocities, with viscosity last. Arrays such as positions_ go by
 * solver index, while neighbour rows, sl_ and clearance_ go by place in active_, which
 * FindNeighbours reorders, so those rows hold only until the next search or activation. Parallel
 * loops write just their own particle's entries, and results that other particles read are written
 * back in a second loop.
 */
#include "pkg/softbody/ParticleSolver.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/object/GrowCapacity.h"
#include "engine/object/RefList.h"
#include "engine/scene/Transform.h"
#include "pkg/softbody/Float4.h"
#include "pkg/softbody/ParallelRange.h"
#include "pkg/softbody/ParticleActor.h"
#include "pkg/softbody/SolverSystem.h"

namespace pkg::softbody {

using eng::Vector3;
using eng::Vector4;

namespace {

// A multiple of four, so padding a full row to whole fours stays inside it, and small enough for
// the uint8_t counts. Neighbours found after the row is full are ignored.
constexpr int kMaxFluidNeighbours = 64;
constexpr int kMaxContacts = 32;
constexpr int kGrain = 128;  // particles per parallel run, at least: smaller runs cost more to hand out than they save
// Pairs nearer than this many times their radii at the search stay contact candidates.
constexpr float kContactReach = 1.5f;
// Strength of the anti-clumping term, as a share of the constraint at full compression.
constexpr float kTensileStrength = 0.1f;
constexpr float kTensileDistance = 0.2f;  // in kernel radii
constexpr int kMaxWalls = 3;

inline Vector3 Xyz(const Vector4& v) { return {v.x, v.y, v.z}; }
inline Vector4 WithW(const Vector3& v, float w) { return {v.x, v.y, v.z, w}; }

// Takes squared lengths, so no root is needed, and is zero from the kernel radius outwards.
inline float Poly6(float r2, float h2, float factor) {
  const float d = h2 - r2;
  return d > 0 ? factor * d * d * d : 0.0f;
}

}  // namespace

ENG_REGISTER(ParticleSolver) { ParticleSolver::DescribeFields(b); }

void ParticleSolver::DescribeFields(eng::TypeBuilder<ParticleSolver>& b) {
  b.Field("gravity", &ParticleSolver::gravity_)
      .Field("substeps", &ParticleSolver::substeps_)
      .Field("iterations", &ParticleSolver::iterations_)
      .Field("damping", &ParticleSolver::damping_)
      .Field("maxVelocity", &ParticleSolver::maxVelocity_)
      .Field("collisionLayers", &ParticleSolver::collisionLayers_)
      .Field("interpolation", &ParticleSolver::interpolation_);
}

ParticleSolver::ParticleSolver() = default;
ParticleSolver::~ParticleSolver() = default;

void ParticleSolver::OnEnable() { SolverSystem::Current().Add(this); }

void ParticleSolver::OnDisable() {
  if (SolverSystem* system = SolverSystem::Find()) system->Remove(this);
}

void ParticleSolver::OnDestroy() {
  // Each actor forgets its slots without calling Free, so none of them calls back into this solver
  // as it goes.
  for (ParticleActor* actor : LiveActors()) actor->DropSolver();
  actors_.clear();
}

bool ParticleSolver::IsActive(int index) const {
  return index >= 0 && index < particleCount() && activeSlot_[size_t(index)] >= 0;
}

ParticleActor* ParticleSolver::ActorOf(int index) const {
  return index >= 0 && index < particleCount() ? owner_[size_t(index)] : nullptr;
}

std::vector<ParticleActor*> ParticleSolver::LiveActors() const {
  std::vector<ParticleActor*> out;
  LiveActors(out);
  return out;
}

void ParticleSolver::LiveActors(std::vector<ParticleActor*>& out) const {
  out.clear();
  for (const auto& r : actors_)
    if (ParticleActor* a = r.get()) out.push_back(a);
}

void ParticleSolver::AddActor(ParticleActor* actor) { eng::AddUnique(actors_, actor); }

void ParticleSolver::RemoveActor(ParticleActor* actor) { eng::RemoveItem(actors_, actor); }

// Every array indexed by slot has to be here, or a new slot would reach past its end. The fill
// values touch new slots only, so existing particles keep their data.
void ParticleSolver::Resize(size_t count) {
  positions_.resize(count);
  renderable_.resize(count);
  velocities_.resize(count);
  externalForces_.resize(count);
  userData_.resize(count);
  prev_.resize(count);
  stepStart_.resize(count);
  invMasses_.resize(count, 1.0f);
  w_.resize(count, 0.0f);
  principalRadii_.resize(count, Vector3(0.05f, 0.05f, 0.05f));
  colors_.resize(count, eng::Color(1, 1, 1, 1));
  owner_.resize(count, nullptr);
  material_.resize(count, -1);
  activeSlot_.resize(count, -1);
  delta_.resize(count);
  nextVelocity_.resize(count);
  nextUserData_.resize(count);
  nextPosition_.resize(count);
  contactPush_.resize(count);
  contactFriction_.resize(count);
}

std::vector<int> ParticleSolver::Allocate(ParticleActor* actor, int count) {
  std::vector<int> out;
  out.reserve(size_t(std::max(count, 0)));
  // Lowest free slots first, so indices stay small.
  std::sort(freeSlots_.begin(), freeSlots_.end(), std::greater<int>());
  // With slots 2 and 5 free among 8 and a count of 4, this yields 2 and 5, then the arrays grow to
  // 10 and slots 8 and 9 follow.
  while (int(out.size()) < count && !freeSlots_.empty()) {
    out.push_back(freeSlots_.back());
    freeSlots_.pop_back();
  }
  if (int(out.size()) < count) {
    const int first = particleCount();
    Resize(size_t(first + count - int(out.size())));
    for (int i = first; i < particleCount(); ++i) out.push_back(i);
  }
  for (int i : out) {
    owner_[size_t(i)] = actor;
    positions_[size_t(i)] = renderable_[size_t(i)] = velocities_[size_t(i)] = externalForces_[size_t(i)] = Vector4();
    userData_[size_t(i)] = Vector4();
    colors_[size_t(i)] = eng::Color(1, 1, 1, 1);
  }
  return out;
}

void ParticleSolver::Free(const std::vector<int>& indices) {
  for (int i : indices) {
    // A slot without an owner is already free. Skipping it keeps duplicates out of freeSlots_,
    // which Allocate would hand out twice.
    if (i < 0 || i >= particleCount() || !owner_[size_t(i)]) continue;
    Deactivate(i);
    owner_[size_t(i)] = nullptr;
    material_[size_t(i)] = -1;
    freeSlots_.push_back(i);
  }
}

void ParticleSolver::Activate(int index) {
  if (index < 0 || index >= particleCount() || activeSlot_[size_t(index)] >= 0) return;
  activeSlot_[size_t(index)] = int(active_.size());
  active_.push_back(index);
}

// Removes in constant time: the last entry takes the vacated place, so the order of active_
// changes. From {4, 7, 9}, dropping 4 leaves {9, 7}, with activeSlot_[9] at 0.
void ParticleSolver::Deactivate(int index) {
  if (!IsActive(index)) return;
  const int slot = activeSlot_[size_t(index)];
  const int last = active_.back();
  active_[size_t(slot)] = last;
  activeSlot_[size_t(last)] = slot;
  active_.pop_back();
  // After the swap, because when index is itself the last entry the lines above have just written
  // its slot again.
  activeSlot_[size_t(index)] = -1;
  externalForces_[size_t(index)] = Vector4();
}

void ParticleSolver::PlaceParticle(int index, const Vector3& position, const Vector3& velocity) {
  if (index < 0 || index >= particleCount()) return;
  const size_t i = size_t(index);
  // The past positions move too; otherwise a render update before the next step would draw the
  // particle on its way from its old place.
  positions_[i] = renderable_[i] = prev_[i] = stepStart_[i] = WithW(position, 0);
  velocities_[i] = WithW(velocity, 0);
}

// An inverse mass of 0 makes the particle immovable, and a negative material makes it a solid
// rather than a fluid one. The passes work on w_, which Step copies from invMasses_ after the
// actors' BeginStep, so a mass set there still counts in the same step.
void ParticleSolver::SetParticleKind(int index, float radius, float invMass, int fluidMaterial) {
  if (index < 0 || index >= particleCount()) return;
  principalRadii_[size_t(index)] = Vector3(radius, radius, radius);
  invMasses_[size_t(index)] = invMass;
  material_[size_t(index)] = fluidMaterial;
}

// Ids are indices into materials_ that particles hold on to, so entries are reused but never
// erased.
int ParticleSolver::AddFluidMaterial(const FluidBlueprint& blueprint) {
  int id = 0;
  while (id < int(materials_.size()) && materials_[size_t(id)].used) ++id;
  if (id == int(materials_.size())) materials_.emplace_back();
  materials_[size_t(id)].used = true;
  UpdateFluidMaterial(id, blueprint);
  return id;
}

void ParticleSolver::UpdateFluidMaterial(int id, const FluidBlueprint& blueprint) {
  if (id < 0 || id >= int(materials_.size())) return;
  FluidMaterial& m = materials_[size_t(id)];
  const float spacing = std::max(blueprint.particleSpacing, 1e-4f);
  const float h = spacing * std::max(blueprint.smoothing, 1.0f);
  const float viscosity = std::clamp(blueprint.viscosity, 0.0f, 1.0f);
  const float diffusion = std::clamp(blueprint.diffusion, 0.0f, 1.0f);
  if (m.h == h && m.poly6 != 0) {  // same kernel: only the mixing rates may change
    m.viscosity = viscosity;
    m.diffusion = diffusion;
    return;
  }
  m.h = h;
  m.h2 = h * h;
  const float pi = std::numbers::pi_v<float>;
  // poly6 normalises the kernel that measures density; spiky scales the gradient of a second
  // kernel, negative because that kernel falls with distance. The second does the pushing, since
  // the slope of the first fades to zero as two particles meet.
  m.poly6 = 315.0f / (64.0f * pi * std::pow(h, 9.0f));
  m.spiky = -45.0f / (pi * std::pow(h, 6.0f));
  m.viscosity = viscosity;
  m.diffusion = diffusion;
  // Rest density and the constraint's stiffness measured on a cubic lattice at the spacing,
  // so that particles at rest spacing are exactly at rest.
  const int reach = int(std::ceil(h / spacing));
  // The centre particle counts towards the density but has no gradient. At h of two spacings the
  // loops visit 125 points, and 27 lie inside the kernel: the centre, 6 at one spacing, 12 at the
  // square root of 2 and 8 at that of 3.
  float density = 0, gradient2 = 0;
  for (int z = -reach; z <= reach; ++z)
    for (int y = -reach; y <= reach; ++y)
      for (int x = -reach; x <= reach; ++x) {
        const float r2 = spacing * spacing * float(x * x + y * y + z * z);
        density += Poly6(r2, m.h2, m.poly6);
        const float r = std::sqrt(r2);
        if (r > 0 && r < h) gradient2 += (m.spiky * (h - r) * (h - r)) * (m.spiky * (h - r) * (h - r));
      }
  m.inverseRestDensity = 1.0f / density;
  // The squared constraint gradients at rest, which is what SolveDensities divides by, so both
  // constants below follow the particle size. The relaxation keeps that division finite for a
  // particle without neighbours.
  const float stiffness = gradient2 * m.inverseRestDensity * m.inverseRestDensity;
  m.relaxation = 0.01f * stiffness;
  m.tensile = kTensileStrength / stiffness;
  // The kernel's value at a fifth of its radius, inverted, so that the ratio in SolveCorrections
  // is 1 at that distance.
  m.inverseTensileBase = 1.0f / Poly6(kTensileDistance * kTensileDistance * m.h2, m.h2, m.poly6);
  // Walls: the density of lattice layers behind a wall at distance d, the first layer half a
  // spacing behind it, so that a particle resting on a wall (half a spacing off) is at rest.
  for (int step = 0; step <= FluidMaterial::kWallSteps; ++step) {
    const float d = h * float(step) / float(FluidMaterial::kWallSteps);
    float behind = 0;
    // At h of two spacings, a wall half a spacing away counts one layer: the first lies one
    // spacing deep, the second two, which is no longer inside h.
    for (int layer = 0; d + (float(layer) + 0.5f) * spacing < h; ++layer) {
      const float depth = d + (float(layer) + 0.5f) * spacing;
      for (int z = -reach; z <= reach; ++z)
        for (int x = -reach; x <= reach; ++x)
          behind += Poly6(depth * depth + spacing * spacing * float(x * x + z * z), m.h2, m.poly6);
    }
    m.wall[step] = behind * m.inverseRestDensity;
  }
  const float step = h / float(FluidMaterial::kWallSteps);
  for (int k = 0; k <= FluidMaterial::kWallSteps; ++k) {
    const int a = std::max(k - 1, 0), b = std::min(k + 1, FluidMaterial::kWallSteps);
    m.wallSlope[k] = (m.wall[b] - m.wall[a]) / (float(b - a) * step);
  }
}

void ParticleSolver::FluidMaterial::Wall(float d, float& value, float& slope) const {
  const float at = std::clamp(d / h, 0.0f, 1.0f) * float(kWallSteps);
  // Capped so that k + 1 stays in the table: at d = h, at is kWallSteps, k is one less and f is 1.
  const int k = std::min(int(at), kWallSteps - 1);
  const float f = at - float(k);
  value = wall[k] + (wall[k + 1] - wall[k]) * f;
  slope = wallSlope[k] + (wallSlope[k + 1] - wallSlope[k]) * f;
}

void ParticleSolver::RemoveFluidMaterial(int id) {
  if (id >= 0 && id < int(materials_.size())) materials_[size_t(id)] = FluidMaterial{};
}

// Queued for the running step only: Step empties the list before the actors fill it in BeginStep.
// Slots that are not active are ignored.
void ParticleSolver::Pin(int index, const Vector3& target) {
  if (IsActive(index)) pins_.push_back({index, target});
}

void ParticleSolver::Pull(int index, const Vector3& target, float stiffness) {
  if (IsActive(index)) pulls_.push_back({index, target, std::clamp(stiffness, 0.0f, 1.0f)});
}

void ParticleSolver::Step(float dt) {
  // Written this way round so that a NaN is turned away along with zero and negative steps.
  if (!(dt > 0)) return;
  ++stepCount_;
  const eng::Matrix4x4 toWorld = transform()->localToWorldMatrix();
  gravityLocal_ = toWorld.inverse().MultiplyVector(gravity_);
  pins_.clear();
  pulls_.clear();
  LiveActors(stepActors_);
  const std::vector<ParticleActor*>& actors = stepActors_;
  // Before the particles are counted, because emitters create and retire particles here and
  // attachments queue their pins and pulls.
  for (ParticleActor* a : actors)
    if (a->isActiveAndEnabled()) a->BeginStep(dt);

  const int n = activeParticleCount();
  if (n > 0) {
    anyFluid_ = false;
    float maxRadius = 0, maxSpeed = 0, speedSum = 0;
    Vector3 lo = Xyz(positions_[size_t(active_[0])]), hi = lo;
    for (int i : active_) {
      const size_t s = size_t(i);
      stepStart_[s] = positions_[s];
      // A working copy of the inverse mass: a pin can zero it for this step, and the next step
      // restores it by copying again.
      w_[s] = invMasses_[s];
      anyFluid_ |= material_[s] >= 0;
      maxRadius = std::max(maxRadius, principalRadii_[s].x);
      const float speed = Xyz(velocities_[s]).magnitude();
      maxSpeed = std::max(maxSpeed, speed);
      speedSum += speed;
      lo = Vector3::Min(lo, Xyz(positions_[s]));
      hi = Vector3::Max(hi, Xyz(positions_[s]));
    }
    // After the loop above, which would otherwise overwrite the zeros. From here on a pinned
    // particle still pushes others but is not moved by them.
    for (const PinTarget& p : pins_) w_[size_t(p.index)] = 0;
    const float h = dt / float(substeps_);
    // Far enough for the fastest particle of this step to still find what it may hit.
    eng::Bounds region;
    region.SetMinMax(lo, hi);
    region.Expand(2 * (std::min(maxSpeed, maxVelocity_) * dt + maxRadius));
    // Fluid also feels walls up to its kernel radius away.
    float kernel = 0;
    for (const FluidMaterial& m : materials_)
      if (m.used) kernel = std::max(kernel, m.h);
    // One look-up of the colliders serves the walls' reach and the usual way of a particle
    // in a substep; faster ones look along their way.
    const float usualTravel = (speedSum / float(n) + gravityLocal_.magnitude() * dt) * h;
    colliderMargin_ = std::max(2 * maxRadius + usualTravel, kernel);
    colliders_.Gather(toWorld, region, collisionLayers_, transform(), colliderMargin_);

    // Constraint passes in the whole step, such as 12 for 4 substeps of 3 iterations, over which
    // SolvePulls spreads its stiffness.
    const int passes = substeps_ * iterations_;
    for (int sub = 0; sub < substeps_; ++sub) {
      Predict(h);
      FindNeighbours();
      for (int it = 0; it < iterations_; ++it) {
        // Shapes first, colliders last: a pass never ends with a particle inside a wall.
        for (ParticleActor* a : actors)
          if (a->isActiveAndEnabled()) a->SolveConstraints(passes);
        SolvePulls(1.0f / float(passes));
        if (anyFluid_) SolveDensities();
        if (anyFluid_ && !anyContacts_) {
          // Without contacts a particle's result hangs on its own position, correction and
          // colliders alone, so each can be written in place and the separate write-back is not
          // needed.
          SolveCorrections(true);
        } else {
          // False when there is no fluid: delta_ was not refreshed then and must not be added.
          const bool moved = SolveCorrections(false);
          ApplyCorrectionsAndCollide(moved);
        }
      }
      UpdateVelocities(h);
      if (anyFluid_) ApplyViscosityAndDiffusion();
    }
  }
  for (ParticleActor* a : actors)
    if (a->isActiveAndEnabled()) a->EndStep(dt);
  // Forces last for one Step: every substep has read them by now, and callers have to set them
  // again.
  std::fill(externalForces_.begin(), externalForces_.end(), Vector4());
}

// The new velocity moves the particle but is not stored; UpdateVelocities derives it later from
// prev_ and the corrected position.
void ParticleSolver::Predict(float h) {
  const Vector3 g = gravityLocal_;
  // Damping is a rate per second: 0.5 over a substep of 0.01 keeps 0.995. The floor at 0 stops a
  // strong one from reversing the motion.
  const float keep = std::max(0.0f, 1.0f - damping_ * h);
  const float maxV = maxVelocity_;
  ParallelRange(activeParticleCount(), kGrain * 4, [&](int begin, int end) {
    for (int a = begin; a < end; ++a) {
      const size_t i = size_t(active_[size_t(a)]);
      Vector3 v = Xyz(velocities_[i]);
      const float w = w_[i];
      if (w > 0) v += (g + Xyz(externalForces_[i]) * w) * h;
      v *= keep;
      const float speed2 = v.sqrMagnitude();
      if (speed2 > maxV * maxV) v *= maxV / std::sqrt(speed2);
      prev_[i] = positions_[i];
      if (w > 0) positions_[i] = WithW(Xyz(positions_[i]) + v * h, positions_[i].w);
      contactPush_[i] = Vector3::zero();
      contactFriction_[i] = 0;
    }
  });
  // After the loop, so prev_ keeps the old place and UpdateVelocities reads the way to the target
  // as the pinned particle's velocity.
  for (const PinTarget& p : pins_) {
    Vector4& x = positions_[size_t(p.index)];
    x = WithW(p.target, x.w);
  }
}

void ParticleSolver::FindNeighbours() {
  float reach = 0;
  for (const FluidMaterial& m : materials_)
    if (m.used) reach = std::max(reach, m.h);
  float maxRadius = 0;
  for (int i : active_) maxRadius = std::max(maxRadius, principalRadii_[size_t(i)].x);
  // One cell size serves both kinds of neighbour: radii of 0.05 ask for 0.15, and a kernel of 0.2
  // raises that to 0.2.
  reach = std::max(reach, 2 * maxRadius * kContactReach);
  grid_.Build(positions_, active_, reach);
  // Walking the particles in cell order keeps neighbours' data in the cache.
  active_ = grid_.sorted();
  sortedMaterial_.resize(active_.size());
  bool anySolid = false;
  for (size_t a = 0; a < active_.size(); ++a) {
    // Rebuilt together with active_, since Deactivate relies on the two matching.
    activeSlot_[size_t(active_[a])] = int(a);
    sortedMaterial_[a] = material_[size_t(active_[a])];
    anySolid |= sortedMaterial_[a] < 0;
  }
  const float reach2 = reach * reach;
  const size_t n = active_.size();
  fluidNeighbours_.resize(n * kMaxFluidNeighbours);
  contactNeighbours_.resize(n * kMaxContacts);
  for (auto* counts : {&fluidCount_, &densityCount_, &wallCount_, &contactCount_}) {
    eng::GrowCapacity(*counts, n);
    counts->assign(n, 0);
  }
  walls_.resize(n * kMaxWalls);
  clearance_.resize(n);
  searchFrom_.resize(n);
  const Vector4* sorted = grid_.sortedPositions().data();
  ParallelRange(int(n), kGrain, [&](int begin, int end) {
    for (int a = begin; a < end; ++a) {
      const int i = active_[size_t(a)];
      const Vector4& p = positions_[size_t(i)];
      const int material = material_[size_t(i)];
      const float h2 = material >= 0 ? materials_[size_t(material)].h2 : 0.0f;
      const float ri = principalRadii_[size_t(i)].x;
      const ParticleActor* owner = owner_[size_t(i)];
      int* fluid = &fluidNeighbours_[size_t(a) * kMaxFluidNeighbours];
      int* contacts = &contactNeighbours_[size_t(a) * kMaxContacts];
      int nf = 0, nc = 0, nb = 0;
      int solids[kMaxFluidNeighbours], fluidRow[kMaxFluidNeighbours + 1];
      // Candidates by their place in the cell order, which is their place in active_.
      if (material >= 0 && !anySolid) {
        // Among fluid only, each candidate is written at the end of the row and kept when
        // near: no branch to guess wrong. The row has room for one past its end.
        grid_.ForEachCandidateRun(p, [&](uint32_t begin, uint32_t end) {
          for (uint32_t s = begin; s < end; ++s) {
            const Vector4& q = sorted[s];
            const float dx = p.x - q.x, dy = p.y - q.y, dz = p.z - q.z;
            const float r2 = dx * dx + dy * dy + dz * dz;
            fluidRow[nf] = int(s);
            // Plain & joins the three tests, so nothing branches: an index is kept only when nf
            // moves on, and a full row keeps writing to its spare entry.
            nf += int(r2 < h2) & int(int(s) != a) & int(nf < kMaxFluidNeighbours);
          }
        });
        std::copy(fluidRow, fluidRow + nf, fluid);
      } else {
        grid_.ForEachCandidateRun(p, [&](uint32_t begin, uint32_t end) {
          for (uint32_t s = begin; s < end; ++s) {
            if (int(s) == a) continue;
            const Vector4& q = sorted[s];
            const float dx = p.x - q.x, dy = p.y - q.y, dz = p.z - q.z;
            const float r2 = dx * dx + dy * dy + dz * dz;
            if (r2 >= reach2) continue;
            const bool otherFluid = sortedMaterial_[s] >= 0;
            if (material >= 0 && otherFluid) {
              // Fluids meet through pressure only, whichever actor owns them, so a fluid pair
              // never reaches the contact test below.
              if (r2 < h2 && nf < kMaxFluidNeighbours) fluid[nf++] = int(s);
              continue;
            }
            // Solid particles weigh in a fluid's density: pressure keeps the fluid out of them.
            if (material >= 0 && r2 < h2 && nb < kMaxFluidNeighbours) solids[nb++] = int(s);
            // Soft-body particles meet everything but their own body.
            const int j = active_[s];
            if (owner_[size_t(j)] == owner) continue;
            const float reachPair = (ri + principalRadii_[size_t(j)].x) * kContactReach;
            // Contacts are solver indices, whereas the fluid rows and solids hold places in
            // active_; mixing the two would read other particles.
            if (r2 < reachPair * reachPair && nc < kMaxContacts) contacts[nc++] = j;
          }
        });
      }
      fluidCount_[size_t(a)] = uint8_t(nf);
      // Solids go after the fluid neighbours, in what room is left.
      const int room = std::min(nb, kMaxFluidNeighbours - nf);
      std::copy(solids, solids + room, fluid + nf);
      // Viscosity reads only the first fluidCount_ entries, pressure reads the solids after them
      // too. With 5 fluid neighbours and 1 solid this count is 6, and entries 6 and 7 become
      // padding.
      densityCount_[size_t(a)] = uint8_t(nf + room);
      // Whole fours for the four-wide passes, padded with the far-away slot past the end.
      for (int k = nf + room; k < ((nf + room + 3) & ~3); ++k) fluid[k] = int(n);
      searchFrom_[size_t(a)] = Xyz(p);
      if (colliders_.empty()) {
        clearance_[size_t(a)] = 1e30f;
      } else if (material >= 0) {
        SolverColliders::Wall near[kMaxWalls];
        const int count =
            colliders_.NearWalls(Xyz(p), materials_[size_t(material)].h, near, kMaxWalls, &clearance_[size_t(a)]);
        for (int k = 0; k < count; ++k)
          walls_[size_t(a) * kMaxWalls + size_t(k)] = NearWall{near[k].distance, near[k].normal, Xyz(p)};
        wallCount_[size_t(a)] = uint8_t(count);
      } else {
        clearance_[size_t(a)] = colliders_.Clearance(Xyz(p), 2 * ri + colliderMargin_);
      }
      contactCount_[size_t(a)] = uint8_t(nc);
    }
  });
  anyContacts_ = std::any_of(contactCount_.begin(), contactCount_.end(), [](uint8_t c) { return c > 0; });
}

// Four neighbours' offsets (p − q) from the cell-ordered copies. Two particles on one spot
// (walls project particles onto their corners) have no direction between them: the pair gets
// opposite ones, so pressure parts them.
inline void ParticleSolver::Offsets(int self, const Vector4& p, const int* four, Float4& dx, Float4& dy, Float4& dz,
                                    Float4& r2) const {
  dx = Splat4(p.x) - Float4{sx_[size_t(four[0])], sx_[size_t(four[1])], sx_[size_t(four[2])], sx_[size_t(four[3])]};
  dy = Splat4(p.y) - Float4{sy_[size_t(four[0])], sy_[size_t(four[1])], sy_[size_t(four[2])], sy_[size_t(four[3])]};
  dz = Splat4(p.z) - Float4{sz_[size_t(four[0])], sz_[size_t(four[1])], sz_[size_t(four[2])], sz_[size_t(four[3])]};
  r2 = dx * dx + dy * dy + dz * dz;
  const Mask4 same = r2 < Splat4(1e-14f);
  if (!(same[0] | same[1] | same[2] | same[3])) return;
  for (int k = 0; k < 4; ++k) {
    if (!same[k]) continue;
    // The particle with the lower place gets the positive offset and the other the negative, so
    // both sides agree on opposite directions without sharing anything.
    const float side = self < four[k] ? 1e-6f : -1e-6f;
    dx[k] = side, dy[k] = side * 0.7f, dz[k] = side * 0.4f;
    // 1 + 0.49 + 0.16 = 1.65 makes this the squared length of the offset just set; at 1.65e-12 it
    // passes the callers' test for tiny distances.
    r2[k] = side * side * 1.65f;
  }
}

void ParticleSolver::SolveDensities() {
  // The positions in cell order, one array per axis, for the neighbour loops; the slot past
  // the end is far from everything.
  const size_t n = active_.size();
  eng::GrowCapacity(sl_, n + 1);
  sx_.resize(n + 1), sy_.resize(n + 1), sz_.resize(n + 1), sl_.assign(n + 1, 0.0f);
  // Four floats per neighbour, in blocks of sixteen: four dx, four dy, four dz, four squared
  // distances. SolveCorrections reads them back, so it works on the same positions as the λ
  // values.
  pairOffsets_.resize(n * kMaxFluidNeighbours * 4);
  for (size_t a = 0; a < n; ++a) {
    const Vector4& p = positions_[size_t(active_[a])];
    sx_[a] = p.x, sy_[a] = p.y, sz_[a] = p.z;
  }
  // The square, 1e20, still fits in a float and lies far outside the kernels, so padding adds
  // nothing.
  sx_[n] = sy_[n] = sz_[n] = 1e10f;
  // λ of every fluid particle from the positions as they stand (solids keep 0).
  ParallelRange(int(n), kGrain, [&](int begin, int end) {
    for (int a = begin; a < end; ++a) {
      const size_t i = size_t(active_[size_t(a)]);
      const int material = material_[i];
      if (material < 0) continue;
      const FluidMaterial& m = materials_[size_t(material)];
      const Vector4& p = positions_[i];
      const int* list = &fluidNeighbours_[size_t(a) * kMaxFluidNeighbours];
      const int padded = (densityCount_[size_t(a)] + 3) & ~3;
      const Float4 h = Splat4(m.h), h2 = Splat4(m.h2), tiny = Splat4(1e-20f);
      const Float4 gradientScale = Splat4(m.spiky * m.inverseRestDensity);
      Float4 density = Splat4(0), gx = density, gy = density, gz = density, gradient2 = density;
      float* pairs = &pairOffsets_[size_t(a) * kMaxFluidNeighbours * 4];
      for (int k = 0; k < padded; k += 4) {
        Float4 dx, dy, dz, r2;
        Offsets(a, p, list + k, dx, dy, dz, r2);
        Store4(pairs + k * 4, dx), Store4(pairs + k * 4 + 4, dy), Store4(pairs + k * 4 + 8, dz);
        Store4(pairs + k * 4 + 12, r2);
        const Mask4 near = (r2 < h2) & (r2 > tiny);
        const Float4 d = Keep4(near, h2 - r2);
        density += d * d * d;
        const Float4 r = Sqrt4(r2), hr = h - r;
        const Float4 g = Keep4(near, gradientScale * hr * hr / r);
        gx += dx * g, gy += dy * g, gz += dz * g;
        gradient2 += g * g * r2;
      }
      // The particle's own kernel value at distance zero, h2 cubed; the factor common to all terms
      // comes in on the next line.
      const float self = m.h2 * m.h2 * m.h2;
      // Relative compression: 1.2 times the rest density gives 0.2, and the rest density itself
      // gives 0.
      float constraint = (Sum4(density) + self) * m.poly6 * m.inverseRestDensity - 1.0f;
      float sx = Sum4(gx), sy = Sum4(gy), sz = Sum4(gz);
      // Walls weigh in as fluid behind them would: particles are not sucked into corners.
      for (int k = 0, count = wallCount_[size_t(a)]; k < count; ++k) {
        const NearWall& wall = walls_[size_t(a) * kMaxWalls + size_t(k)];
        float value, slope;
        // The distance is the one from the search plus the movement along the normal since then,
        // so the colliders are not asked again.
        m.Wall(wall.distance + Vector3::Dot(Xyz(positions_[i]) - wall.from, wall.normal), value, slope);
        constraint += value;
        sx += wall.normal.x * slope, sy += wall.normal.y * slope, sz += wall.normal.z * slope;
      }
      // Only compression pushes: a free surface must not pull particles together.
      constraint = std::max(constraint, 0.0f);
      // Zero without compression. Otherwise the size of the step that cancels the constraint to
      // first order: its value over the squared gradients of the neighbours and of the particle
      // itself.
      sl_[size_t(a)] = -constraint / (Sum4(gradient2) + sx * sx + sy * sy + sz * sz + m.relaxation);
    }
  });
}

// Turns the λ values into moves in delta_. With apply it also finishes each particle in place,
// which is right only while there are no contacts.
bool ParticleSolver::SolveCorrections(bool apply) {
  if (!anyFluid_) return false;
  ParallelRange(activeParticleCount(), kGrain, [&](int begin, int end) {
    for (int a = begin; a < end; ++a) {
      const size_t i = size_t(active_[size_t(a)]);
      const float wi = w_[i];
      Vector3 move;
      if (wi <= 0) {
        // Written even when zero, because contacts add the delta_ of both particles.
        delta_[i] = move;
        continue;
      }
      const Vector4& p = positions_[i];
      // The density constraints of a fluid particle and its neighbours.
      if (const int material = material_[i]; material >= 0) {
        const FluidMaterial& m = materials_[size_t(material)];
        const int* list = &fluidNeighbours_[size_t(a) * kMaxFluidNeighbours];
        const int padded = (densityCount_[size_t(a)] + 3) & ~3;
        const Float4 h = Splat4(m.h), h2 = Splat4(m.h2), tiny = Splat4(1e-20f), li = Splat4(sl_[size_t(a)]);
        const Float4 tensileScale = Splat4(-m.tensile), ratioScale = Splat4(m.poly6 * m.inverseTensileBase);
        const Float4 spiky = Splat4(m.spiky);
        Float4 mx = Splat4(0), my = mx, mz = mx;
        const float* pairs = &pairOffsets_[size_t(a) * kMaxFluidNeighbours * 4];
        for (int k = 0; k < padded; k += 4) {
          const Float4 dx = Load4(pairs + k * 4), dy = Load4(pairs + k * 4 + 4), dz = Load4(pairs + k * 4 + 8),
                       r2 = Load4(pairs + k * 4 + 12);
          // Solids have λ 0: the push against them comes from the fluid particle's own value and
          // the anti-clumping term.
          const Float4 lj = {sl_[size_t(list[k])], sl_[size_t(list[k + 1])], sl_[size_t(list[k + 2])],
                             sl_[size_t(list[k + 3])]};
          const Mask4 near = (r2 < h2) & (r2 > tiny);
          const Float4 d = h2 - r2;
          const Float4 ratio = ratioScale * d * d * d, ratio2 = ratio * ratio;
          const Float4 r = Sqrt4(r2), hr = h - r;
          // λ, the tensile factor and spiky are all at most zero, so the product is not negative
          // and moves the particle away from its neighbour. The fourth power keeps the tensile
          // term short-ranged: half the ratio gives a sixteenth.
          const Float4 g = Keep4(near, (li + lj + tensileScale * ratio2 * ratio2) * spiky * hr * hr / r);
          mx += dx * g, my += dy * g, mz += dz * g;
        }
        move = Vector3(Sum4(mx), Sum4(my), Sum4(mz)) * m.inverseRestDensity;
        for (int k = 0, count = wallCount_[size_t(a)]; k < count; ++k) {
          const NearWall& wall = walls_[size_t(a) * kMaxWalls + size_t(k)];
          float value, slope;
          m.Wall(wall.distance + Vector3::Dot(Xyz(p) - wall.from, wall.normal), value, slope);
          // Neither factor is above zero, since a wall's density falls with distance, so the push
          // follows the wall's normal.
          move += wall.normal * (sl_[size_t(a)] * slope);
        }
      }
      delta_[i] = move;
      if (apply) positions_[i] = WithW(MovedAndCollided(a, true), positions_[i].w);
    }
  });
  return true;
}

// Stiffness 0.75 over 2 passes closes half the gap each time: 1 minus the square root of 0.25 is
// 0.5, and a quarter is left after both. The cap at 0.999 leaves a thousandth of the gap at full
// stiffness.
void ParticleSolver::SolvePulls(float share) {
  for (const PullTarget& p : pulls_) {
    const size_t i = size_t(p.index);
    if (w_[i] <= 0) continue;
    // The same pull whatever the number of passes: (1 - k) of the gap is left per step.
    const float k = 1.0f - std::pow(1.0f - std::min(p.stiffness, 0.999f), share);
    Vector4& x = positions_[i];
    x = WithW(Xyz(x) + (p.target - Xyz(x)) * k, x.w);
  }
}

// Returns the new position without storing it. It reads the positions_ of its contacts, so while
// there are any the caller must leave those unchanged until every particle is done. Callers pass
// only particles with w_ above 0, which keeps the mass share below defined.
Vector3 ParticleSolver::MovedAndCollided(int a, bool moved) {
  const size_t i = size_t(active_[size_t(a)]);
  const float wi = w_[i];
  Vector3 x = Xyz(positions_[i]);
  if (moved) x += delta_[i];
  // Soft-body particles and what they touch, pushed apart by their masses, after the
  // fluid has moved both: the last word before the colliders is that they do not overlap.
  if (const int count = contactCount_[size_t(a)]; count > 0) {
    const float ri = principalRadii_[i].x;
    const Vector3 here = x;
    const int* list = &contactNeighbours_[size_t(a) * kMaxContacts];
    for (int k = 0; k < count; ++k) {
      const size_t j = size_t(list[k]);
      Vector3 there = Xyz(positions_[j]);
      if (moved) there += delta_[j];
      const Vector3 d = here - there;
      const float rr = ri + principalRadii_[j].x;
      const float r2 = d.sqrMagnitude();
      if (r2 >= rr * rr || r2 < 1e-18f) continue;
      const float r = std::sqrt(r2);
      // Each side moves by its share of the overlap: equal masses take half each, and against a
      // pinned particle this one takes it all.
      x += d * ((rr - r) / r * (wi / (wi + w_[j])));
    }
  }
  // Still farther from every collider than the ball's size since the search measured it
  // (the way from prev included): nothing to meet.
  const Vector3 from = searchFrom_[size_t(a)];
  // A clearance of 0.5 and a radius of 0.05 leave 0.4 of free way around the point of the search.
  const float free = clearance_[size_t(a)] - 2 * principalRadii_[i].x;
  const float moved2 = std::max((x - from).sqrMagnitude(), (Xyz(prev_[i]) - from).sqrMagnitude());
  if (!colliders_.empty() && !(free > 0 && moved2 < free * free)) {
    SolverColliders::Push push;
    colliders_.Collide(x, Xyz(prev_[i]), principalRadii_[i].x, push);
    if (push.touched) {
      // Summed over the passes of a substep; its direction and length give UpdateVelocities the
      // normal and the depth for friction.
      contactPush_[i] += push.normal;
      contactFriction_[i] = std::max(contactFriction_[i], push.friction);
    }
  }
  return x;
}

void ParticleSolver::ApplyCorrectionsAndCollide(bool moved) {
  if (!moved && !anyContacts_ && colliders_.empty()) return;
  ParallelRange(activeParticleCount(), kGrain, [&](int begin, int end) {
    for (int a = begin; a < end; ++a) {
      const size_t i = size_t(active_[size_t(a)]);
      if (w_[i] > 0) nextPosition_[i] = WithW(MovedAndCollided(a, moved), positions_[i].w);
    }
  });
  // Written back only once every particle has read its neighbours as they stood: in place,
  // the result would hang on which thread got there first.
  ParallelRange(activeParticleCount(), kGrain * 8, [&](int begin, int end) {
    for (int a = begin; a < end; ++a) {
      const size_t i = size_t(active_[size_t(a)]);
      if (w_[i] > 0) positions_[i] = nextPosition_[i];
    }
  });
}

void ParticleSolver::UpdateVelocities(float h) {
  const float inverseH = 1.0f / h;
  ParallelRange(activeParticleCount(), kGrain * 4, [&](int begin, int end) {
    for (int a = begin; a < end; ++a) {
      const size_t i = size_t(active_[size_t(a)]);
      Vector3 v = (Xyz(positions_[i]) - Xyz(prev_[i])) * inverseH;
      const Vector3 push = contactPush_[i];
      const float depth = push.magnitude();
      if (depth > 1e-9f) {
        // Coulomb friction from the push that kept the particle out of a collider.
        const Vector3 n = push / depth;
        const float vn = Vector3::Dot(v, n);
        Vector3 vt = v - n * vn;
        const float slide = vt.magnitude();
        // Friction 0.5, depth 0.001 and a substep of 0.01 take 0.05 off the sliding speed: 0.2
        // becomes 0.15, and anything slower than 0.05 stops instead of turning back.
        if (slide > 1e-9f) vt *= std::max(0.0f, 1.0f - contactFriction_[i] * depth * inverseH / slide);
        // Motion into the collider is dropped, motion away from it is kept.
        v = vt + n * std::max(vn, 0.0f);
      }
      if (!std::isfinite(v.x + v.y + v.z)) {
        // A blown-up particle goes back to where the substep found it.
        positions_[i] = prev_[i];
        v = Vector3::zero();
      }
      velocities_[i] = WithW(v, velocities_[i].w);
    }
  });
}

void ParticleSolver::ApplyViscosityAndDiffusion() {
  const int n = activeParticleCount();
  ParallelRange(n, kGrain, [&](int begin, int end) {
    for (int a = begin; a < end; ++a) {
      const size_t i = size_t(active_[size_t(a)]);
      const int material = material_[i];
      // Copied first, so the second loop can write back solids and unmixed fluids without a test.
      nextVelocity_[i] = velocities_[i];
      nextUserData_[i] = userData_[i];
      if (material < 0) continue;
      const FluidMaterial& m = materials_[size_t(material)];
      if (m.viscosity <= 0 && m.diffusion <= 0) continue;
      const Vector4& p = positions_[i];
      const Vector4 vi = velocities_[i], ui = userData_[i];
      Vector4 dv, du;
      const int* list = &fluidNeighbours_[size_t(a) * kMaxFluidNeighbours];
      for (int k = 0, count = fluidCount_[size_t(a)]; k < count; ++k) {
        const size_t j = size_t(active_[size_t(list[k])]);
        const Vector4& q = positions_[j];
        const float dx = p.x - q.x, dy = p.y - q.y, dz = p.z - q.z;
        const float weight = Poly6(dx * dx + dy * dy + dz * dz, m.h2, m.poly6) * m.inverseRestDensity;
        dv = dv + (velocities_[j] - vi) * weight;
        du = du + (userData_[j] - ui) * weight;
      }
      if (w_[i] > 0) nextVelocity_[i] = vi + dv * m.viscosity;
      nextUserData_[i] = ui + du * m.diffusion;
    }
  });
  ParallelRange(n, kGrain * 4, [&](int begin, int end) {
    for (int a = begin; a < end; ++a) {
      const size_t i = size_t(active_[size_t(a)]);
      velocities_[i] = nextVelocity_[i];
      userData_[i] = nextUserData_[i];
    }
  });
}

// An alpha of 0.25 draws each particle a quarter of the way from the step's start to its end;
// without interpolation the end is drawn. The actors follow after the loop, when renderable_ is
// complete.
void ParticleSolver::UpdateRenderState(float alpha) {
  alpha = interpolation_ ? std::clamp(alpha, 0.0f, 1.0f) : 1.0f;
  ParallelRange(activeParticleCount(), kGrain * 8, [&](int begin, int end) {
    for (int a = begin; a < end; ++a) {
      const size_t i = size_t(active_[size_t(a)]);
      renderable_[i] = Vector4::LerpUnclamped(stepStart_[i], positions_[i], alpha);
    }
  });
  LiveActors(renderActors_);
  for (ParticleActor* actor : renderActors_)
    if (actor->isActiveAndEnabled()) actor->UpdateRenderState();
}

}  // namespace pkg::softbody
