/*
 * Implements the scene node: its components, its activity in the hierarchy, lookup by name and
 * tag, messages and destruction. Activity flows downwards: SetActive and joining a scene both end
 * in RefreshActivity, which compares the cached activeInHierarchy_ with a newly computed value and
 * calls behaviours only on a change. Loops that run callbacks over components or children walk a
 * copy of the shared_ptr list, so a callback can alter the original while the visited entries stay
 * allocated. Destruction takes children, then components, then the object itself, and leaves the
 * owner's list last.
 */
#include "engine/scene/GameObject.h"

#include "engine/console/Console.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"

namespace eng {

ENG_REGISTER(GameObject) {}

GameObject::GameObject() {
  SetName("GameObject");
  // Put in by hand as the first component. transform_ is a plain pointer, kept valid by this entry
  // in components_.
  auto transform = std::make_shared<Transform>();
  transform->gameObject_ = this;
  transform_ = transform.get();
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) {
  Scene* scene = SceneManager::Get().sceneForNewObjects();
  auto object = std::make_shared<GameObject>();
  object->SetName(std::move(name));
  return scene->AddRoot(std::move(object));
}

std::shared_ptr<GameObject> GameObject::CreateDetached(std::string name) {
  auto object = std::make_shared<GameObject>();
  object->SetName(std::move(name));
  object->template_ = true;
  return object;
}

// Takes the nearest scene_ on the way up, so a descendant whose own pointer is null still answers
// with its root's scene. The result is null when nobody in the chain has one, as in a template.
Scene* GameObject::scene() const {
  for (const Transform* t = transform_; t; t = t->parent())
    if (t->gameObject()->scene_) return t->gameObject()->scene_;
  return nullptr;
}

// Only the root's flag counts. AddRoot clears it on the root alone, so a child created detached
// may still carry its own.
bool GameObject::isTemplate() const {
  const Transform* root = transform_->root();
  return root->gameObject()->template_;
}

int GameObject::childCount() const { return transform_->childCount(); }
GameObject* GameObject::childAt(int index) const { return transform_->GetChild(index)->gameObject(); }
GameObject* GameObject::parentObject() const {
  return transform_->parent() ? transform_->parent()->gameObject() : nullptr;
}

// A root has no parent to ask, so its scene stands in: no scene, a template or a staging scene all
// count as inactive. A child reads its parent's cached value, so the parent must be refreshed
// before its children.
bool GameObject::ParentActive() const {
  const Transform* parent = transform_->parent();
  if (!parent) return scene_ != nullptr && !template_ && !scene_->staging_;
  return parent->gameObject()->activeInHierarchy_;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActivity();
}

void GameObject::RefreshActivity() {
  const bool now = activeSelf_ && ParentActive() && alive();
  // An unchanged value ends the walk for the whole subtree. If a child has activeSelf_ false,
  // switching its parent on leaves it at false, and its own children are not visited.
  if (now == activeInHierarchy_) return;
  // Stored before the callbacks run: a component added by an Awake is then activated at once by
  // AttachComponent, and the loop over the copy does not meet it a second time.
  activeInHierarchy_ = now;
  // Copies: callbacks may add or remove components and children.
  auto components = components_;
  if (now) {
    // activeInHierarchy_ is read again for each entry, so an Awake that switches the object off
    // keeps the remaining behaviours from being activated.
    for (auto& c : components)
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->alive() && activeInHierarchy_) b->Activate();
  } else {
    for (auto& c : components)
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->alive()) b->Deactivate();
  }
  // The parent is checked for each child below, because a callback may have moved it elsewhere
  // since the copy was taken.
  auto children = transform_->children_;
  for (auto& child : children)
    if (child->alive() && child->transform_->parent_ == transform_) child->RefreshActivity();
}

Component* GameObject::AddComponent(const TypeInfo& type) {
  if (!type.IsA(Component::StaticType()) || !type.creatable()) {
    Console::Error("not a component type that can be added: " + type.name());
    return nullptr;
  }
  if (type.IsA(Transform::StaticType())) {
    Console::Error("a game object has exactly one Transform");
    return nullptr;
  }
  auto component = std::static_pointer_cast<Component>(type.Create());
  Component* raw = component.get();
  AttachComponent(std::move(component));
  // Awake may already have destroyed the component inside AttachComponent; the caller then gets
  // null.
  return raw->alive() ? raw : nullptr;
}

Component* GameObject::AddComponent(std::string_view typeName) {
  const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
  if (!type) {
    Console::Error("unknown component type: " + std::string(typeName));
    return nullptr;
  }
  return AddComponent(*type);
}

void GameObject::AttachComponent(std::shared_ptr<Component> component) {
  // Owner, name and list entry are all in place before Activate, so an Awake can reach its game
  // object and find itself through GetComponent.
  component->gameObject_ = this;
  component->SetName(name());
  Component* raw = component.get();
  components_.push_back(std::move(component));
  if (activeInHierarchy_)
    if (auto* b = dynamic_cast<Behaviour*>(raw)) b->Activate();
}

void GameObject::RemoveComponent(Component* component) {
  for (auto it = components_.begin(); it != components_.end(); ++it) {
    if (it->get() == component) {
      // The engine takes a reference before the entry goes, because a component may be destroyed
      // from within one of its own callbacks.
      if (Engine::HasCurrent()) Engine::Current().Bury(*it);
      components_.erase(it);
      return;
    }
  }
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
  for (const auto& c : components_)
    if (c->alive() && c->GetType().IsA(type)) return c.get();
  return nullptr;
}

Component* GameObject::GetComponent(std::string_view typeName) const {
  const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
  return type ? GetComponent(*type) : nullptr;
}

bool GameObject::SendMessageLocal(std::string_view method, const std::any& arg) {
  bool received = false;
  auto components = components_;
  for (auto& c : components) {
    // Asked at each step, as an earlier receiver may have destroyed a later one.
    if (!c->alive()) continue;
    if (const MethodFn* fn = c->GetType().FindMethod(method)) {
      received = true;
      (*fn)(*c, arg);
    }
  }
  return received;
}

void GameObject::SendMessage(std::string_view method, const std::any& arg, bool requireReceiver) {
  // Inactive objects hear no messages: the pools tell a copy "OnDespawned" before they
  // switch it off, and "OnSpawned" only once it is on.
  const bool received = activeInHierarchy_ && SendMessageLocal(method, arg);
  // An inactive object counts as having no receiver, so requireReceiver logs for it as well.
  if (!received && requireReceiver)
    Console::Error("SendMessage " + std::string(method) + " has no receiver on " + name());
}

void GameObject::BroadcastMessage(std::string_view method, const std::any& arg, bool requireReceiver) {
  bool received = false;
  std::function<void(GameObject*)> visit = [&](GameObject* go) {
    if (!go->activeInHierarchy_) return;
    // The |= evaluates its right side even when received is already true, so delivery goes on
    // after the first receiver.
    received |= go->SendMessageLocal(method, arg);
    auto children = go->transform_->children_;
    for (auto& child : children)
      if (child->alive()) visit(child.get());
  };
  visit(this);
  if (!received && requireReceiver)
    Console::Error("BroadcastMessage " + std::string(method) + " has no receiver on " + name());
}

void GameObject::SendMessageUpwards(std::string_view method, const std::any& arg) {
  for (Transform* t = transform_; t; t = t->parent()) t->gameObject()->SendMessageLocal(method, arg);
}

// A slash inside the path anchors it at a root: "/UI/Panel/Button" and "UI/Panel/Button" both look
// for a root named "UI" and pass "Panel/Button" to its Transform. "Button" searches whole trees,
// while "/Button" matches roots only.
GameObject* GameObject::Find(std::string_view nameOrPath) {
  if (!Engine::HasCurrent()) return nullptr;
  std::string_view path = nameOrPath;
  const bool rooted = !path.empty() && path.front() == '/';
  if (rooted) path.remove_prefix(1);
  const size_t slash = path.find('/');
  for (Scene* scene : SceneManager::Get().AllScenes()) {
    for (GameObject* root : scene->GetRootGameObjects()) {
      if (slash != std::string_view::npos) {
        if (root->name() != path.substr(0, slash) || !root->activeInHierarchy_) continue;
        Transform* t = root->transform_->Find(path.substr(slash + 1));
        // An inactive match does not end the search; another root of the same name may still hold
        // an active one.
        if (t && t->gameObject()->activeInHierarchy_) return t->gameObject();
        continue;
      }
      // A plain name searches the whole tree, depth first.
      std::function<GameObject*(GameObject*)> search = [&](GameObject* go) -> GameObject* {
        if (!go->activeInHierarchy_) return nullptr;
        if (go->name() == path) return go;
        if (rooted) return nullptr;
        for (auto& child : go->transform_->children_)
          if (GameObject* hit = search(child.get())) return hit;
        return nullptr;
      };
      if (GameObject* hit = search(root)) return hit;
    }
  }
  return nullptr;
}

// Results come in scene order with the persistent scene last, and within a tree each parent
// precedes its children. FindWithTag returns the first of them after building the full list.
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  if (!Engine::HasCurrent()) return out;
  std::function<void(GameObject*)> visit = [&](GameObject* go) {
    if (!go->activeInHierarchy_) return;
    if (go->tag_ == tag) out.push_back(go);
    for (auto& child : go->transform_->children_) visit(child.get());
  };
  for (Scene* scene : SceneManager::Get().AllScenes())
    for (GameObject* root : scene->GetRootGameObjects()) visit(root);
  return out;
}

std::vector<GameObject*> GameObject::AllActiveRoots() {
  std::vector<GameObject*> out;
  if (!Engine::HasCurrent()) return out;
  for (Scene* scene : SceneManager::Get().AllScenes())
    for (GameObject* root : scene->GetRootGameObjects())
      if (root->activeInHierarchy_) out.push_back(root);
  return out;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  auto all = FindGameObjectsWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

void GameObject::DestroyNow() {
  if (!alive()) return;
  // Children first, so a parent's OnDestroy still sees a consistent object. An OnDestroy
  // may attach new children here; they go too rather than outlive their dead parent.
  auto destroyChildren = [this] {
    while (!transform_->children_.empty()) {
      auto children = transform_->children_;
      for (auto it = children.rbegin(); it != children.rend(); ++it) Object::DestroyImmediate(it->get());
      // A dead child still in the list would return at once from DestroyNow without detaching
      // itself, so dropping it here is what lets the loop end.
      std::erase_if(transform_->children_, [](const std::shared_ptr<GameObject>& c) { return !c->alive(); });
    }
  };
  destroyChildren();
  if (activeInHierarchy_) {
    // Cleared before the callbacks, so a component added by an OnDisable is not woken. All live
    // behaviours are deactivated before the first component is destroyed.
    activeInHierarchy_ = false;
    auto components = components_;
    for (auto& c : components)
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->alive()) b->Deactivate();
  }
  auto components = components_;
  for (auto it = components.rbegin(); it != components.rend(); ++it) {
    // The Transform is left out because Siblings() below still needs it; it is only marked dead.
    if ((*it).get() == transform_) continue;
    Object::DestroyImmediate(it->get());
  }
  destroyChildren();
  MarkDead();
  transform_->MarkDead();
  // Detach from the owner last; the engine keeps the memory until the frame ends.
  if (auto* siblings = transform_->Siblings()) {
    for (auto it = siblings->begin(); it != siblings->end(); ++it) {
      if (it->get() == this) {
        // Bury takes a reference first: erase may drop the owner's last one while the lines below
        // still write to this object.
        if (Engine::HasCurrent()) Engine::Current().Bury(*it);
        siblings->erase(it);
        break;
      }
    }
  }
  transform_->parent_ = nullptr;
  scene_ = nullptr;
}

}  // namespace eng
