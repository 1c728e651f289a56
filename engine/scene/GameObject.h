#pragma once
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/TypeRegistry.h"
#include "engine/scene/Transform.h"

namespace eng {

class Component;
class Scene;
class Transform;

// A node of the scene: a name, tag, layer, activity, a Transform and components. A game
// object owns its components and (through its Transform) its children; a scene owns its
// root objects; a template's root is owned by whoever loaded it.
class GameObject final : public Object {
  ENG_TYPE(GameObject, Object)

 public:
  GameObject();
  ~GameObject() override;

  // A new object at the root of the active scene.
  static GameObject* Create(std::string name = "GameObject");
  // A new object outside every scene (a template): no callbacks run on it.
  static std::shared_ptr<GameObject> CreateDetached(std::string name = "GameObject");

  Transform* transform() const { return transform_; }
  Scene* scene() const;
  bool isTemplate() const;

  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  template <class T> T* AddComponent();
  Component* AddComponent(const TypeInfo& type);
  Component* AddComponent(std::string_view typeName);

  template <class T> T* GetComponent() const;
  template <class T> std::vector<T*> GetComponents() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // Appends to `out`, so that a caller asking every frame can keep one list.
  template <class T> void GetComponents(std::vector<T*>& out) const;
  template <class T> void GetComponentsInChildren(bool includeInactive, std::vector<T*>& out) const;
  template <class T> T* GetComponentInParent() const;
  Component* GetComponent(const TypeInfo& type) const;
  Component* GetComponent(std::string_view typeName) const;
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  // Calls the named method on every component of this object that registered it.
  void SendMessage(std::string_view method, const std::any& arg = {}, bool requireReceiver = false);
  // ... on this object and every descendant.
  void BroadcastMessage(std::string_view method, const std::any& arg = {}, bool requireReceiver = false);
  void SendMessageUpwards(std::string_view method, const std::any& arg = {});

  // Active objects only, in the loaded scenes.
  static GameObject* Find(std::string_view nameOrPath);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
  static GameObject* FindWithTag(std::string_view tag);
  // Components of a type on active objects of the loaded scenes.
  template <class T> static std::vector<T*> FindObjectsOfType();
  template <class T> static T* FindObjectOfType();
  static std::vector<GameObject*> AllActiveRoots();

  // Instantiate copies the tree and redirects references that point inside it.
  static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                                 bool worldPositionStays = false);

 protected:
  void DestroyNow() override;

 private:
  friend class Transform;
  friend class Scene;
  friend class Component;
  friend class SceneManager;
  void AttachComponent(std::shared_ptr<Component> component);
  void RemoveComponent(Component* component);
  // Recomputes activity in the hierarchy for this subtree and runs the callbacks.
  void RefreshActivity();
  bool ParentActive() const;
  bool SendMessageLocal(std::string_view method, const std::any& arg);
  // Hierarchy steps for the templates above, which cannot see Transform.
  int childCount() const;
  GameObject* childAt(int index) const;
  GameObject* parentObject() const;

  Transform* transform_ = nullptr;
  std::vector<std::shared_ptr<Component>> components_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  Scene* scene_ = nullptr;  // for roots and descendants alike; null for templates
  bool template_ = false;
};

template <class T>
T* GameObject::AddComponent() {
  auto component = std::make_shared<T>();
  T* raw = component.get();
  AttachComponent(std::move(component));
  return raw->alive() ? raw : nullptr;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (c->alive())
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  GetComponents(out);
  return out;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
  for (const auto& c : components_)
    if (c->alive())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
}


template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (int i = 0, n = childCount(); i < n; ++i)
    if (T* t = childAt(i)->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  GetComponentsInChildren(includeInactive, out);
  return out;
}

template <class T>
void GameObject::GetComponentsInChildren(bool includeInactive, std::vector<T*>& out) const {
  if (!includeInactive && !activeInHierarchy_) return;
  GetComponents(out);
  for (int i = 0, n = childCount(); i < n; ++i) childAt(i)->GetComponentsInChildren(includeInactive, out);
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* go = this; go; go = go->parentObject())
    if (T* c = go->GetComponent<T>()) return c;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType() {
  std::vector<T*> out;
  for (GameObject* root : AllActiveRoots()) {
    auto found = root->GetComponentsInChildren<T>(false);
    for (T* t : found)
      if (t->gameObject()->activeInHierarchy()) out.push_back(t);
  }
  return out;
}

template <class T>
T* GameObject::FindObjectOfType() {
  for (GameObject* root : AllActiveRoots())
    if (T* t = root->GetComponentInChildren<T>(false)) return t;
  return nullptr;
}

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }

}  // namespace eng
