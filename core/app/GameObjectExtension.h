#pragma once
#include <memory>
#include <string>
#include <vector>

namespace eng {
class GameObject;
}

namespace Kel {

class GameView;
class MonoLikeEntity;

// Scene-object conveniences through which objects receive light entities and views: each
// goes through the object's binder (added on demand). Types are named by class name and
// matched by the part after the last '.'.
class GameObjectExtension {
 public:
  static std::shared_ptr<MonoLikeEntity> AddHotFixComponent(eng::GameObject* go, std::shared_ptr<MonoLikeEntity> entity);
  static void RemoveHotFixComponent(eng::GameObject* go, const std::shared_ptr<MonoLikeEntity>& entity);
  static std::shared_ptr<MonoLikeEntity> GetHotFixComponent(eng::GameObject* go, const std::string& type);
  // The object and each active descendant, in hierarchy order: one entry (possibly empty)
  // for every one that carries a binder.
  static std::vector<std::shared_ptr<MonoLikeEntity>> GetHotFixComponentInChildren(eng::GameObject* go,
                                                                                    const std::string& type);

  static std::shared_ptr<GameView> AddHotFixViewComponent(eng::GameObject* go, std::shared_ptr<GameView> view);
  static void RemoveHotFixViewComponent(eng::GameObject* go, const std::shared_ptr<GameView>& view);
  static std::shared_ptr<GameView> GetHotFixViewComponent(eng::GameObject* go, const std::string& type);

  // Destroys every direct child (with its subtree); the object itself stays.
  static void DestroyChildren(eng::GameObject* go);
};

}  // namespace Kel
