#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/object/TypeRegistry.h"

namespace eng {

class GameObject;

// A loaded scene: a name and the root objects it owns.
class Scene final : public Object {
  ENG_TYPE(Scene, Object)

 public:
  Scene() = default;
  explicit Scene(std::string name);
  ~Scene() override;

  bool isLoaded() const { return loaded_; }
  int rootCount() const { return static_cast<int>(roots_.size()); }
  std::vector<GameObject*> GetRootGameObjects() const;
  // Takes ownership of a detached object tree as a new root.
  GameObject* AddRoot(std::shared_ptr<GameObject> root);
  // Moves the children of a detached holder in as roots, in order.
  void AdoptChildrenOf(GameObject& holder);

 protected:
  void DestroyNow() override;

 private:
  friend class GameObject;
  friend class Transform;
  friend class SceneManager;
  std::vector<std::shared_ptr<GameObject>> roots_;
  bool loaded_ = false;
  bool staging_ = false;  // being built: its objects do not wake yet
};

}  // namespace eng
