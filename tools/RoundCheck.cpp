/*
 * Walks a JSON object tree depth first and returns the first reason found why a step flowchart
 * cannot be finished. CheckTree goes through an object's components and children, IsFlowchart
 * picks the components to look into, and CheckFlowchart builds each operation from its JSON and
 * asks those that implement IFinishCheck. An empty string means nothing was found, so the first
 * non-empty one is handed straight up and ends the walk.
 */
#include "tools/RoundCheck.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/object/FieldSerializer.h"
#include "engine/object/TypeRegistry.h"
#include "stepflow/StepFlowchart.h"
#include "stepflow/StepOperation.h"
#include "steps/IFinishCheck.h"

namespace Kel {
namespace {

using json = nlohmann::json;

// The builder has no objects or assets to point at: such fields read as empty.
json WithoutReferences(const json& node) {
  if (node.is_object()) {
    // One such key is enough to replace the whole object with null, whatever else it holds. Inside
    // an array the null keeps its slot, so the other elements keep their positions.
    if (node.contains("$asset") || node.contains("$ref")) return nullptr;
    json out = json::object();
    for (const auto& [key, value] : node.items()) out[key] = WithoutReferences(value);
    return out;
  }
  if (node.is_array()) {
    json out = json::array();
    for (const json& value : node) out.push_back(WithoutReferences(value));
    return out;
  }
  return node;
}

bool IsFlowchart(const json& component) {
  auto type = component.find("$type");
  if (type == component.end() || !type->is_string()) return false;
  // The type must be registered in this program; a component whose type is unknown here counts as
  // no flowchart.
  const eng::TypeInfo* info = eng::TypeRegistry::Instance().Find(type->get<std::string>());
  return info && info->IsA(StepFlowchart::StaticType());
}

std::string CheckFlowchart(const json& flowchart, const std::string& where) {
  auto contents = flowchart.find("Contents");
  if (contents == flowchart.end() || !contents->is_array()) return {};
  for (size_t s = 0; s < contents->size(); ++s) {
    const json& step = (*contents)[s];
    auto operations = step.is_object() ? step.find("Operations") : step.end();
    // A skipped step still counts in the numbering, because the reported number is its index in
    // Contents plus one: s 2 reads as "step 3".
    if (!step.is_object() || operations == step.end() || !operations->is_array()) continue;
    const std::string stepName = step.contains("Name") && step["Name"].is_string() ? step["Name"].get<std::string>() : "";
    for (const json& entry : *operations) {
      const std::string type =
          entry.is_object() && entry.contains("$type") && entry["$type"].is_string() ? entry["$type"].get<std::string>() : "";
      const eng::TypeInfo* info = eng::TypeRegistry::Instance().Find(type);
      if (!info) continue;  // a type this program does not know: the game's loader judges it
      const std::string at = where + ", step " + std::to_string(s + 1) + " \"" + stepName + "\", " + type;
      std::string error;
      // References are cleared first because the reader gets null as its third argument. Failing
      // to build a known type is itself a reason to refuse.
      std::shared_ptr<eng::Serializable> operation =
          eng::FieldSerializer::ReadPoly(WithoutReferences(entry), StepOperation::StaticType(), nullptr, error);
      if (!operation) return "has an operation that cannot be read at " + at + ": " + error;
      if (const auto* check = dynamic_cast<const IFinishCheck*>(operation.get()))
        if (std::string why = check->WhyCannotFinish(); !why.empty())
          return "has a round that cannot finish at " + at + ": " + why;
    }
  }
  return {};
}

std::string CheckTree(const json& node, const std::string& path, int depth) {
  // The root is depth 0, so levels 0 to 64 are read and the recursion stops below them.
  if (depth > 64 || !node.is_object()) return {};
  // A root "Shop" with a child "Table" gives "Shop/Table". An object without a name passes its
  // parent's path on unchanged.
  const std::string where = node.contains("name") && node["name"].is_string()
                                ? (path.empty() ? "" : path + "/") + node["name"].get<std::string>()
                                : path;
  if (auto components = node.find("components"); components != node.end() && components->is_array())
    for (const json& component : *components)
      if (component.is_object() && IsFlowchart(component))
        if (std::string why = CheckFlowchart(component, where); !why.empty()) return why;
  if (auto children = node.find("children"); children != node.end() && children->is_array())
    for (const json& child : *children)
      if (std::string why = CheckTree(child, where, depth + 1); !why.empty()) return why;
  return {};
}

}  // namespace

std::string RoundCheck::Check(const json& tree) { return CheckTree(tree, "", 0); }

}  // namespace Kel
