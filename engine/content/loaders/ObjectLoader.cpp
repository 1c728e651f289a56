// Engine objects that are plain data, as JSON of their registered fields:
//   {"$type": "AnimationClip", "length": 1, "loop": true, "curves": [...]}
//   {"$type": "AnimatorController", "layers": [{"states": [{"name": "idle",
//     "clip": {"$asset": "bundle/clip"}}]}]}
// References to other assets are {"$asset": "bundle/name"}, found through the engine's asset
// resolver as template references are. Scene objects and components are templates, not this.
#include <nlohmann/json.hpp>

#include "engine/content/AssetLoaders.h"
#include "engine/object/FieldSerializer.h"
#include "engine/object/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {
namespace {

using json = nlohmann::json;

bool Fail(const BundleEntry& entry, const std::string& why, std::string& error) {
  error = entry.path + ": " + why;
  return false;
}

bool LoadObjectAsset(const BundleEntry& entry, std::vector<std::shared_ptr<Object>>& out, std::string& error) {
  const json doc = json::parse(entry.text(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return Fail(entry, "is not a JSON object", error);
  auto it = doc.find("$type");
  if (it == doc.end() || !it->is_string()) return Fail(entry, "needs a \"$type\"", error);
  const TypeInfo* type = TypeRegistry::Instance().Find(it->get<std::string>());
  if (!type) return Fail(entry, "unknown class " + it->get<std::string>(), error);
  if (!type->IsA(Object::StaticType()) || type->IsA(Component::StaticType()) ||
      type->IsA(GameObject::StaticType()) || !type->creatable())
    return Fail(entry, type->name() + " is not an engine object that can be made from its fields", error);
  auto object = std::dynamic_pointer_cast<Object>(type->Create());
  if (!object) return Fail(entry, type->name() + " could not be made", error);
  std::string why;
  if (!FieldSerializer::ReadFields(doc, *object, *type, nullptr, why)) return Fail(entry, why, error);
  object->SetName(std::string(entry.name()));
  out.push_back(std::move(object));
  return true;
}

[[maybe_unused]] const bool registered = (AssetLoaders::Register(AssetKind::Object, LoadObjectAsset), true);

}  // namespace
}  // namespace eng
