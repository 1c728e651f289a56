/*
 * Copies an object tree in two passes. CloneTree builds a detached tree with the same component
 * types and Transform values, and records which original became which copy. Instantiate then
 * copies the component fields, sends references through that map, and only afterwards joins the
 * copy to a scene or parent. Fields wait for the whole tree because a reference may point to an
 * object that is cloned later.
 */
#include <unordered_map>

#include "engine/console/Console.h"
#include "engine/object/FieldSerializer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"

namespace eng {
namespace {

// Copies the object tree without fields; records which original became which copy.
std::shared_ptr<GameObject> CloneTree(const GameObject& original, std::unordered_map<const Object*, Object*>& map) {
  // The copy is detached and thus inactive, so adding components below runs no Awake on
  // half-filled objects.
  auto copy = GameObject::CreateDetached(original.name());
  map[&original] = copy.get();
  map[original.transform()] = copy->transform();
  copy->SetTag(original.tag());
  copy->SetLayer(original.layer());
  Transform* t = copy->transform();
  t->SetLocalPosition(original.transform()->localPosition());
  t->SetLocalRotation(original.transform()->localRotation());
  t->SetLocalScale(original.transform()->localScale());
  for (const auto& c : original.components()) {
    if (!c->alive() || c.get() == original.transform()) continue;
    Component* added = copy->AddComponent(c->GetType());
    if (!added) continue;
    map[c.get()] = added;
    if (auto* b = dynamic_cast<const Behaviour*>(c.get()))
      static_cast<Behaviour*>(added)->SetEnabled(b->enabled());
  }
  for (int i = 0; i < original.transform()->childCount(); ++i) {
    const GameObject* child = original.transform()->GetChild(i)->gameObject();
    if (!child->alive()) continue;
    auto childCopy = CloneTree(*child, map);
    // With false the child keeps the local position, rotation and scale that the recursive call
    // has just given it.
    childCopy->transform()->SetParent(t, false);
  }
  if (!original.activeSelf()) copy->SetActive(false);
  return copy;
}

}  // namespace

GameObject* GameObject::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
  if (!original || !original->alive()) {
    Console::Error("Instantiate: the original is null or destroyed");
    return nullptr;
  }
  std::unordered_map<const Object*, Object*> map;
  std::shared_ptr<GameObject> copy = CloneTree(*original, map);
  // References into the original tree now point into the copy; others stay as they are.
  FieldSerializer::RefRemap remap = [&map](Object* o) -> Object* {
    auto it = map.find(o);
    return it == map.end() ? o : it->second;
  };
  for (const auto& [from, to] : map) {
    auto* source = dynamic_cast<const Component*>(from);
    // Game objects are in the map only as targets for references, and Transforms already got their
    // values in CloneTree.
    if (!source || dynamic_cast<const Transform*>(source)) continue;
    FieldSerializer::CopyFields(*source, *static_cast<Component*>(to), source->GetType(), remap);
  }
  copy->SetName(original->name() + "(Clone)");

  // Joining a scene runs Awake and OnEnable over the whole, fully copied tree.
  GameObject* raw = copy.get();
  Transform* t = raw->transform();
  const bool fromRoot = original->transform()->parent() == nullptr;
  if (!parent) {
    Scene* scene = SceneManager::Get().sceneForNewObjects();
    // Without a parent, local values are world values, so a nested original hands over its world
    // position. A child at local (1,0,0) under an unrotated, unscaled parent at (10,0,0) gives a
    // root copy at (11,0,0). A root original needs nothing, as its local values already serve.
    if (!fromRoot) {
      t->SetLocalPosition(original->transform()->position());
      t->SetLocalRotation(original->transform()->rotation());
    }
    scene->AddRoot(std::move(copy));
  } else if (worldPositionStays) {
    // The world values are set while the copy has no parent, so that SetParent has the right pose
    // to preserve.
    if (!fromRoot) {
      t->SetLocalPosition(original->transform()->position());
      t->SetLocalRotation(original->transform()->rotation());
    }
    t->SetParent(parent, true);
  } else {
    t->SetParent(parent, false);
  }
  return raw->alive() ? raw : nullptr;
}

}  // namespace eng
