/*
 * Owns the root objects of a scene: takes them in, lists the live ones and destroys them along
 * with itself. A tree entering through AddRoot wakes there, unless the scene is staging or the
 * root is switched off.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Engine.h"

namespace eng {

ENG_REGISTER(Scene) {}

Scene::Scene(std::string name) { SetName(std::move(name)); }
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (const auto& root : roots_)
    if (root->alive()) out.push_back(root.get());
  return out;
}

GameObject* Scene::AddRoot(std::shared_ptr<GameObject> root) {
  GameObject* raw = root.get();
  raw->scene_ = this;
  raw->template_ = false;
  raw->transform_->parent_ = nullptr;
  roots_.push_back(std::move(root));
  // Comes after the assignments above, since ParentActive reads the parent, scene_ and template_
  // to decide whether the tree may wake.
  raw->RefreshActivity();
  return raw;
}

void Scene::AdoptChildrenOf(GameObject& holder) {
  auto children = std::move(holder.transform_->children_);
  holder.transform_->children_.clear();
  for (auto& child : children) AddRoot(std::move(child));
}

void Scene::DestroyNow() {
  loaded_ = false;
  // An OnDestroy may make new roots here; they go the same way rather than being freed
  // unannounced while the engine still updates them.
  while (!roots_.empty()) {
    // Destroying a root erases it from roots_, so the loop runs backwards over a copy.
    auto roots = roots_;
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) Object::DestroyImmediate(it->get());
    std::erase_if(roots_, [](const std::shared_ptr<GameObject>& root) { return !root->alive(); });
  }
  MarkDead();
}

}  // namespace eng
