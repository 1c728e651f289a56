/*
 * Steps rigid bodies, resolves overlaps between colliders, reports contacts to components and
 * answers ray and overlap queries over the registered colliders. Simulate moves the bodies, then
 * runs solverIterations passes that push overlapping pairs apart and change their velocities
 * through Resolve, and finally calls UpdateContacts. That last part compares the touching pairs
 * with those of the previous step in pairs_ to choose enter, stay or exit, and reads the impacts_
 * that Resolve recorded. A contact normal points from the first collider to the second.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/object/RefList.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

namespace eng {
namespace {

constexpr float kSlop = 0.001f;  // overlap left in place so resting bodies keep touching

// A switched-off body counts as no body, so its colliders behave as fixed obstacles.
Rigidbody* ActiveBody(const Collider* c) {
  Rigidbody* body = c->attachedRigidbody();
  return body && body->isActiveAndEnabled() ? body : nullptr;
}

bool Dynamic(const Rigidbody* body) { return body && body->inverseMass() > 0; }

// The same key for both orders: ids 7 and 3 give (3, 7) either way.
std::pair<int, int> KeyOf(const Collider* a, const Collider* b) {
  const int x = a->GetInstanceID(), y = b->GetInstanceID();
  return x < y ? std::make_pair(x, y) : std::make_pair(y, x);
}

// The objects a contact is reported to on one side: the collider's and its body's.
int Receivers(Collider* c, GameObject* out[2]) {
  int count = 0;
  out[count++] = c->gameObject();
  // The body's object is added only when it differs, so a component is not told twice.
  if (Rigidbody* body = c->attachedRigidbody(); body && body->gameObject() != c->gameObject())
    out[count++] = body->gameObject();
  return count;
}

// Reports go out every step while things touch: what is held for them stays on the stack
// unless an object has many components.
template <class Fn>
void ForEachReceiver(Collider* self, Fn fn) {
  GameObject* receivers[2];
  const int count = Receivers(self, receivers);
  for (int r = 0; r < count; ++r) {
    GameObject* go = receivers[r];
    if (!go || !go->alive()) continue;
    // Callbacks may add or remove components: those of now are held first.
    constexpr size_t kLocal = 32;
    // The shared pointers keep the components alive if a callback removes them from the object.
    std::array<std::shared_ptr<Component>, kLocal> local;
    std::vector<std::shared_ptr<Component>> many;
    const auto& now = go->components();
    std::span<std::shared_ptr<Component>> held;
    if (now.size() <= kLocal) {
      std::copy(now.begin(), now.end(), local.begin());
      held = std::span(local.data(), now.size());
    } else {
      many = now;
      held = many;
    }
    // Activity is tested just before each call, so a component disabled by an earlier callback is
    // passed over.
    for (auto& c : held)
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->isActiveAndEnabled()) fn(*b);
  }
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
  Engine::Current().AddHook(FramePhase::FixedStep, [this] {
    if (autoSimulation) Simulate(Time::fixedDeltaTime());
  });
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider* collider) { AddUnique(colliders_, collider); }
void PhysicsWorld::Remove(Collider* collider) { RemoveItem(colliders_, collider); }
void PhysicsWorld::Add(Rigidbody* body) { AddUnique(bodies_, body); }
void PhysicsWorld::Remove(Rigidbody* body) { RemoveItem(bodies_, body); }

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
  // Both rows are changed to keep the matrix symmetric: for layers 8 and 9, row 8 gets bit 9 and
  // row 9 gets bit 8, so a lookup works in either order.
  if (ignore) {
    ignoreMatrix_[a] |= 1u << b;
    ignoreMatrix_[b] |= 1u << a;
  } else {
    ignoreMatrix_[a] &= ~(1u << b);
    ignoreMatrix_[b] &= ~(1u << a);
  }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  // An out-of-range layer is never ignored, so LayersCollide is true for it.
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
  return (ignoreMatrix_[a] >> b) & 1u;
}

bool PhysicsWorld::LayersCollide(int a, int b) const { return !GetIgnoreLayerCollision(a, b); }

bool PhysicsWorld::HitsTriggers(QueryTriggerInteraction triggers) const {
  return triggers == QueryTriggerInteraction::UseGlobal ? queriesHitTriggers
                                                        : triggers == QueryTriggerInteraction::Collide;
}

bool ColliderContact(const Collider& a, const Collider& b, float margin, ShapeContact& out) {
  std::vector<ConvexShape> parts;
  return ColliderContact(a, b, margin, out, parts);
}

// Finds whether a and b touch, allowing for margin, with the normal from a to b. Of the mesh
// triangles near the solid, the deepest contact is kept: with depths 0.01 and 0.03, the second.
// parts is scratch storage that a caller can reuse between calls.
bool ColliderContact(const Collider& a, const Collider& b, float margin, ShapeContact& out,
                     std::vector<ConvexShape>& parts) {
  if (a.convex() && b.convex()) return shapes::Contact(a.WorldShape(), b.WorldShape(), margin, out);
  if (!a.convex() && !b.convex()) return false;  // mesh against mesh is not simulated
  const Collider& solid = a.convex() ? a : b;
  const Collider& mesh = a.convex() ? b : a;
  const ConvexShape shape = solid.WorldShape();
  Bounds region = shape.WorldBounds();
  region.Expand(2 * margin);
  parts.clear();
  mesh.GatherShapes(region, parts);
  bool found = false;
  ShapeContact best;
  for (const ConvexShape& part : parts) {
    ShapeContact c;
    if (shapes::Contact(shape, part, margin, c) && (!found || c.depth > best.depth)) {
      best = c;
      found = true;
    }
  }
  if (!found) return false;
  out = best;
  // The solid was passed first to the contact test, so when it is b the normal runs from b to a
  // and must be turned.
  if (!a.convex()) out.normal = -out.normal;
  return true;
}

void PhysicsWorld::Simulate(float dt) {
  // Written this way round so that NaN is refused along with zero and negative steps.
  if (!(dt > 0)) return;
  // The step's lists live in the world, so that a running game's steps allocate nothing.
  std::vector<Rigidbody*>& bodies = stepBodies_;
  bodies.clear();
  for (const auto& r : bodies_)
    if (Rigidbody* b = r.get(); b && b->isActiveAndEnabled()) bodies.push_back(b);
  for (Rigidbody* b : bodies) b->Integrate(dt, gravity);

  // Each body's place among this step's bodies (its last, should it be listed twice; 0 for
  // one not among them).
  std::vector<std::pair<const Rigidbody*, size_t>>& places = stepPlaces_;
  places.clear();
  for (size_t i = 0; i < bodies.size(); ++i) places.emplace_back(bodies[i], i);
  std::sort(places.begin(), places.end());
  auto placeOf = [&](const Rigidbody* body) -> size_t {
    // SIZE_MAX sorts after the real entries for this body, so the one just before the bound is its
    // last.
    auto it = std::upper_bound(places.begin(), places.end(), std::pair<const Rigidbody*, size_t>(body, SIZE_MAX));
    return it != places.begin() && (it - 1)->first == body ? (it - 1)->second : 0;
  };
  std::vector<Solid>& solids = stepSolids_;
  solids.clear();
  for (const auto& r : colliders_)
    if (Collider* c = r.get(); c && c->participating() && !c->isTrigger()) {
      Rigidbody* body = ActiveBody(c);
      solids.push_back({c, body, placeOf(body)});
    }

  impacts_.clear();
  std::vector<Bounds>& bounds = stepBounds_;
  bounds.resize(solids.size());
  // Pushing one pair apart can press another together, so the pairs are gone through repeatedly.
  for (int iteration = 0; iteration < solverIterations; ++iteration) {
    // Boxes for the broad test, padded for the pushes made during this pass.
    for (size_t i = 0; i < solids.size(); ++i) {
      bounds[i] = solids[i].collider->bounds();
      bounds[i].Expand(0.1f);
    }
    for (size_t i = 0; i < solids.size(); ++i) {
      const Solid& a = solids[i];
      // A pair without a dynamic body cannot be moved. One with a single dynamic body is handled
      // from that body's side, here as a.
      if (!Dynamic(a.body)) continue;
      for (size_t j = 0; j < solids.size(); ++j) {
        const Solid& b = solids[j];
        if (b.collider == a.collider || b.body == a.body) continue;
        // Two dynamic bodies meet once, from the side of the earlier body.
        if (Dynamic(b.body) && b.place < a.place) continue;
        if (!bounds[i].Intersects(bounds[j])) continue;
        if (!LayersCollide(a.collider->gameObject()->layer(), b.collider->gameObject()->layer())) continue;
        ShapeContact contact;
        // A margin of zero and a depth above zero keep mere closeness from pushing bodies.
        if (ColliderContact(*a.collider, *b.collider, 0.0f, contact, contactParts_) && contact.depth > 0)
          Resolve(a.collider, a.body, b.collider, b.body, contact);
      }
    }
  }
  UpdateContacts();
}

// Separates one overlapping pair and applies bounce and friction, sharing each change by inverse
// mass. A missing or immovable body has inverse mass 0 and takes no share.
void PhysicsWorld::Resolve(Collider* a, Rigidbody* bodyA, Collider* b, Rigidbody* bodyB, const ShapeContact& contact) {
  const float ia = bodyA ? bodyA->inverseMass() : 0.0f;
  const float ib = bodyB ? bodyB->inverseMass() : 0.0f;
  const float total = ia + ib;
  if (total <= 0) return;
  const Vector3 n = contact.normal;
  // kSlop is left out of the push: with depth 0.011 and inverse masses 1 and 3, the remaining
  // 0.010 gives push 0.0025, so a moves 0.0025 back and b 0.0075 forward.
  const float push = Mathf::Max(contact.depth - kSlop, 0.0f) / total;
  if (push > 0) {
    if (bodyA) bodyA->Displace(n * (-push * ia));
    if (bodyB) bodyB->Displace(n * (push * ib));
  }
  const Vector3 va = bodyA ? bodyA->velocity() : Vector3::zero();
  const Vector3 vb = bodyB ? bodyB->velocity() : Vector3::zero();
  const Vector3 rv = vb - va;
  const float vn = Vector3::Dot(rv, n);

  // Impacts are kept as seen from the collider with the smaller id.
  const bool aFirst = a->GetInstanceID() < b->GetInstanceID();
  // try_emplace keeps the velocity from the pair's first contact in this step, before its own
  // impulses changed it; later passes only add to the impulse.
  Impact& impact = impacts_.try_emplace(KeyOf(a, b), Impact{aFirst ? rv : -rv, Vector3::zero()}).first->second;
  if (vn >= 0) return;  // already parting

  float e = (a->bounciness() + b->bounciness()) * 0.5f;
  // Slow contacts do not bounce, otherwise resting bodies would keep jittering.
  if (-vn < bounceThreshold) e = 0;
  // Reverses the closing speed and scales it by e: with vn -4, e 0.5 and total 1, j is 6 and the
  // bodies part at 2.
  const float j = -(1 + e) * vn / total;
  if (bodyA) bodyA->ApplyVelocityChange(n * (-j * ia));
  if (bodyB) bodyB->ApplyVelocityChange(n * (j * ib));
  impact.impulse += (aFirst ? n : -n) * j;

  const Vector3 tangential = rv - n * vn;
  const float slide = tangential.magnitude();
  if (slide > 1e-6f) {
    const float mu = (a->friction() + b->friction()) * 0.5f;
    // slide / total would stop the sliding entirely, and mu * j caps it by how hard the surfaces
    // are pressed together. With slide 3, total 1, mu 0.5 and j 4, jt is 2 and a slide of 1
    // remains.
    const float jt = Mathf::Min(slide / total, mu * j);
    const Vector3 t = tangential / slide;
    if (bodyA) bodyA->ApplyVelocityChange(t * (jt * ia));
    if (bodyB) bodyB->ApplyVelocityChange(t * (-jt * ib));
  }
}

// Works out which pairs touch now, then reports the changes. The events are gathered before the
// first callback runs, so callbacks cannot disturb the loops over colliders and pairs.
void PhysicsWorld::UpdateContacts() {
  using Kind = ContactEvent::Kind;
  using Event = ContactEvent;
  // The lists are the world's, kept for their storage. The events are taken for the
  // duration of the reports (a receiver may step the world again) and handed back after.
  std::vector<Event> events;
  events.swap(contactEvents_);
  events.clear();
  std::vector<Collider*>& live = contactLive_;
  std::vector<Bounds>& bounds = contactBounds_;
  std::vector<Rigidbody*>& liveBodies = contactBodies_;
  live.clear();
  bounds.clear();
  liveBodies.clear();
  for (const auto& r : colliders_)
    if (Collider* c = r.get(); c && c->participating()) {
      live.push_back(c);
      liveBodies.push_back(ActiveBody(c));
      bounds.push_back(c->bounds());
      bounds.back().Expand(2 * contactOffset);
    }

  for (auto& [key, pair] : pairs_) pair.seen = false;
  std::vector<PairKey>& visited = contactVisited_;  // sorted
  visited.clear();
  for (size_t i = 0; i < live.size(); ++i) {
    Collider* a = live[i];
    Rigidbody* bodyA = liveBodies[i];
    if (!bodyA) continue;  // a contact is reported only where a body takes part
    for (size_t j = 0; j < live.size(); ++j) {
      Collider* b = live[j];
      if (b == a || !bounds[i].Intersects(bounds[j])) continue;
      Rigidbody* bodyB = liveBodies[j];
      if (bodyB == bodyA) continue;
      const auto key = KeyOf(a, b);
      const auto place = std::lower_bound(visited.begin(), visited.end(), key);
      // Two colliders with bodies come up from both sides; the pair is recorded before the later
      // tests, so a rejected one is not tried again either.
      if (place != visited.end() && *place == key) continue;
      visited.insert(place, key);
      const bool trigger = a->isTrigger() || b->isTrigger();
      // Two immovable bodies do not report collisions, but triggers still do.
      if (!trigger && !Dynamic(bodyA) && !Dynamic(bodyB)) continue;
      if (!LayersCollide(a->gameObject()->layer(), b->gameObject()->layer())) continue;
      ShapeContact contact;
      // contactOffset lets pairs with a small gap count as touching, so that a resting contact
      // does not flicker between enter and exit.
      if (!ColliderContact(*a, *b, contactOffset, contact, contactParts_)) continue;
      Collider* first = a->GetInstanceID() < b->GetInstanceID() ? a : b;
      Collider* second = first == a ? b : a;
      if (first != a) contact.normal = -contact.normal;
      auto it = pairs_.find(key);
      // A pair whose trigger state changed is treated as new and starts again with an enter.
      if (it == pairs_.end() || it->second.trigger != trigger) {
        pairs_[key] = PairState{Ref<Collider>(first), Ref<Collider>(second), trigger, true};
        events.push_back({Kind::Enter, trigger, Ref<Collider>(first), Ref<Collider>(second), contact});
      } else {
        it->second.seen = true;
        events.push_back({Kind::Stay, trigger, Ref<Collider>(first), Ref<Collider>(second), contact});
      }
    }
  }
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->second.seen) {
      ++it;
      continue;
    }
    // A side that was destroyed or switched off leaves without a report.
    Collider* a = it->second.a.get();
    Collider* b = it->second.b.get();
    if (a && b && a->participating() && b->participating())
      events.push_back({Kind::Exit, it->second.trigger, it->second.a, it->second.b, ShapeContact{}});
    it = pairs_.erase(it);
  }

  for (const Event& e : events) {
    for (int side = 0; side < 2; ++side) {
      // A callback earlier in this loop may have destroyed a collider, so both are looked up again
      // for each side.
      Collider* self = (side == 0 ? e.first : e.second).get();
      Collider* other = (side == 0 ? e.second : e.first).get();
      if (!self || !other) break;
      if (e.trigger) {
        ForEachReceiver(self, [&](Behaviour& b) {
          if (e.kind == Kind::Enter) b.OnTriggerEnter(other);
          else if (e.kind == Kind::Stay) b.OnTriggerStay(other);
          else b.OnTriggerExit(other);
        });
        continue;
      }
      Collision collision;
      collision.collider = Ref<Collider>(other);
      Rigidbody* otherBody = ActiveBody(other);
      Rigidbody* selfBody = ActiveBody(self);
      collision.rigidbody = Ref<Rigidbody>(otherBody);
      const auto found = impacts_.find(KeyOf(self, other));
      const float toSelf = side == 0 ? 1.0f : -1.0f;  // impacts are stored as seen by first
      // No impact exists for a pair that was near but not resolved in this step; its velocity is
      // then taken from the bodies as they are now, and the impulse stays at its default.
      if (found != impacts_.end()) {
        // The stored velocity is second minus first and the stored impulse is the one the second
        // received, so the first needs the impulse negated and the second needs the velocity
        // negated.
        collision.relativeVelocity = found->second.relativeVelocity * toSelf;
        collision.impulse = found->second.impulse * -toSelf;
      } else {
        collision.relativeVelocity = (otherBody ? otherBody->velocity() : Vector3::zero()) -
                                     (selfBody ? selfBody->velocity() : Vector3::zero());
      }
      if (e.kind != Kind::Exit) {
        ContactPoint cp;
        cp.point = e.contact.point;
        // Points toward self on either side. Overlap becomes negative separation: a depth of 0.02
        // gives -0.02.
        cp.normal = e.contact.normal * -toSelf;
        cp.separation = -e.contact.depth;
        cp.thisCollider = Ref<Collider>(self);
        cp.otherCollider = Ref<Collider>(other);
        collision.contacts.push_back(cp);
      }
      ForEachReceiver(self, [&](Behaviour& b) {
        if (e.kind == Kind::Enter) b.OnCollisionEnter(collision);
        else if (e.kind == Kind::Stay) b.OnCollisionStay(collision);
        else b.OnCollisionExit(collision);
      });
    }
  }
  events.clear();
  // Keeps the larger of the two buffers, since a nested step may have grown contactEvents_
  // meanwhile.
  if (events.capacity() > contactEvents_.capacity()) events.swap(contactEvents_);
}

// Finds the nearest hit over the registered colliders. best shrinks with each closer hit, so later
// colliders are rejected by their bounds or given a shorter limit; on equal distance the earlier
// one stays. On a miss hit is left untouched.
bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                           RaycastHit* hit) const {
  const bool withTriggers = HitsTriggers(triggers);
  float best = maxDistance;
  bool found = false;
  RaycastHit nearest;
  for (const auto& r : colliders_) {
    Collider* c = r.get();
    if (!c || !c->participating()) continue;
    if (!(layerMask & (1 << c->gameObject()->layer()))) continue;
    if (c->isTrigger() && !withTriggers) continue;
    float enter;
    if (!c->bounds().IntersectRay(ray, enter) || enter > best) continue;
    RaycastHit h;
    if (c->RaycastShape(ray, best, h) && (!found || h.distance < best)) {
      best = h.distance;
      h.collider = r;
      nearest = h;
      found = true;
    }
  }
  if (found && hit) *hit = nearest;
  return found;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                                 QueryTriggerInteraction triggers) const {
  const bool withTriggers = HitsTriggers(triggers);
  std::vector<RaycastHit> out;
  for (const auto& r : colliders_) {
    Collider* c = r.get();
    if (!c || !c->participating()) continue;
    if (!(layerMask & (1 << c->gameObject()->layer()))) continue;
    if (c->isTrigger() && !withTriggers) continue;
    float enter;
    if (!c->bounds().IntersectRay(ray, enter) || enter > maxDistance) continue;
    RaycastHit h;
    if (c->RaycastShape(ray, maxDistance, h)) {
      h.collider = r;
      out.push_back(h);
    }
  }
  // The stable sort leaves hits at equal distance in the order of colliders_.
  std::stable_sort(out.begin(), out.end(), [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
  return out;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& centre, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers) const {
  const bool withTriggers = HitsTriggers(triggers);
  const ConvexShape ball = ConvexShape::Sphere(centre, radius);
  const Bounds region = ball.WorldBounds();
  std::vector<Collider*> out;
  for (const auto& r : colliders_) {
    Collider* c = r.get();
    if (!c || !c->participating()) continue;
    if (!(layerMask & (1 << c->gameObject()->layer()))) continue;
    if (c->isTrigger() && !withTriggers) continue;
    if (!region.Intersects(c->bounds())) continue;
    std::vector<ConvexShape> parts;
    // Parts come from a box round the ball and are then tested against the ball itself; the first
    // touch ends the loop, so several touching parts add the collider once.
    c->GatherShapes(region, parts);
    for (const ConvexShape& part : parts) {
      ShapeContact contact;
      if (shapes::Contact(ball, part, 0.0f, contact)) {
        out.push_back(c);
        break;
      }
    }
  }
  return out;
}

std::vector<Collider*> PhysicsWorld::CollidersInBounds(const Bounds& region, int layerMask, bool includeTriggers) const {
  std::vector<Collider*> out;
  CollidersInBounds(region, layerMask, includeTriggers, out);
  return out;
}

// Compares bounding boxes only, so a collider may be returned whose shape lies outside region. out
// is cleared first, so a caller can pass the same vector again and reuse its storage.
void PhysicsWorld::CollidersInBounds(const Bounds& region, int layerMask, bool includeTriggers,
                                     std::vector<Collider*>& out) const {
  out.clear();
  for (const auto& r : colliders_) {
    Collider* c = r.get();
    if (!c || !c->participating()) continue;
    if (!(layerMask & (1 << c->gameObject()->layer()))) continue;
    if (c->isTrigger() && !includeTriggers) continue;
    if (region.Intersects(c->bounds())) out.push_back(c);
  }
}

}  // namespace eng
