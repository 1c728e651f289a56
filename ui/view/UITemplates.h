#pragma once
#include <functional>
#include <string>

#include "engine/object/Ref.h"
#include "engine/scene/GameObject.h"

namespace eng {
class Sprite;
}

namespace Kel {

// Where the UI framework takes its object templates (pages, dialogs, effects) and
// sprites: the asset bundle manager, unless a source is installed (tests, tools).
class UITemplates {
 public:
  using Source = std::function<eng::Ref<eng::GameObject>(const std::string& bundle, const std::string& asset)>;
  // An empty source restores the asset bundle manager. Either way the kept templates are
  // forgotten.
  static void SetSource(Source source);

  // A new instance of the template, its asset released when the instance is destroyed;
  // null (logged) when the template cannot be loaded.
  static eng::GameObject* Instantiate(const std::string& bundle, const std::string& asset,
                                      eng::Transform* parent = nullptr);
  // The template itself, kept loaded for reuse, or null (logged).
  static eng::Ref<eng::GameObject> LoadTemplate(const std::string& bundle, const std::string& asset);
  // The sprite, or null (logged).
  static eng::Sprite* LoadSprite(const std::string& bundle, const std::string& asset);
};

}  // namespace Kel
