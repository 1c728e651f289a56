#pragma once
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace eng {

class GameObject;
class Scene;

// Object trees from JSON text:
//   {"name": "Cup", "active": true, "tag": "Untagged", "layer": 0,
//    "position": [0,0,0], "rotation": [0,0,0] (Euler) or [x,y,z,w], "scale": [1,1,1],
//    "components": [{"$type": "Rotator", "enabled": true, "speed": 3,
//                    "target": {"$ref": "Lid/Knob", "component": "Transform"}}],
//    "children": [ ... ]}
// A scene is {"name": "...", "roots": [ ... ]}. "$ref" paths are relative to the root of
// the tree ("" names the root itself). Errors name the source and fail the whole tree;
// documents nested deeper than JsonDepth::kMaxContentDepth and numbers a float cannot hold
// are errors too.
class TemplateLoader {
 public:
  static std::shared_ptr<GameObject> Load(std::string_view text, std::string_view source);
  static std::shared_ptr<GameObject> Load(const nlohmann::json& tree, std::string_view source);
  // Adds the scene's roots; false (logged) when the text is not a valid scene.
  static bool BuildScene(Scene& scene, std::string_view text, std::string_view source);
  // The tree as JSON text in the same form (references inside the tree become "$ref").
  static std::string Save(const GameObject& root);

  // A template that refers to its own root ({"$ref": ""}) holds itself: these count such
  // references (for sweeps that free what only its owner holds) and drop every reference
  // the tree holds, so a tree given up without being destroyed can be freed.
  static int SelfReferences(const GameObject& root);
  static void ReleaseTree(GameObject& root);
};

}  // namespace eng
