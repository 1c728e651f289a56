/*
 * Loads flowchart templates in two passes and returns the object tree only when both succeed. The
 * first pass walks the parsed JSON and checks operation entries, where the position of a bad one
 * is still known. The template loader then builds the objects, and the second pass asks each
 * flowchart to validate itself, which needs the built steps. A refusal logs one line with the
 * source and the place of the first fault. A static initializer registers the same route for
 * bundled templates.
 */
#include "stepflow/StepFlowchartLoader.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/console/Console.h"
#include "engine/content/AssetLoaders.h"
#include "engine/object/JsonDepth.h"
#include "engine/object/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "stepflow/StepFlowchart.h"
#include "stepflow/StepOperation.h"

namespace Kel {
namespace {

using json = nlohmann::json;

// A missing key and a value that is not a string both give the fallback, so a badly typed name
// can't make get() throw while an error is being worded.
std::string StringOr(const json& object, const char* key, std::string fallback) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// The operation entries, checked on the text so the error can name the step; the template
// loader would only say where in the field tree it stopped.
bool CheckOperationEntries(const json& step, const std::string& where, std::string& error) {
  auto ops = step.find("Operations");
  // A missing or non-array list passes here; only the entries of a real array are judged.
  if (ops == step.end() || !ops->is_array()) return true;
  for (size_t j = 0; j < ops->size(); ++j) {
    const json& op = (*ops)[j];
    const std::string prefix = where + "operation " + std::to_string(j) + ": ";
    if (op.is_null()) {
      error = prefix + "empty operation entry";
      return false;
    }
    // find() is meaningful only on objects, so other values get end() here, and the test below
    // checks is_object() first, before the iterator is compared or read.
    auto type = op.is_object() ? op.find("$type") : op.end();
    if (!op.is_object() || type == op.end() || !type->is_string()) {
      error = prefix + "an operation needs a \"$type\"";
      return false;
    }
    const std::string name = type->get<std::string>();
    const eng::TypeInfo* info = eng::TypeRegistry::Instance().Find(name);
    if (!info) {
      error = prefix + "unknown operation class " + name;
      return false;
    }
    // A registered class is not enough: it must derive from StepOperation and be one the registry
    // can create, which rules out unrelated components and abstract bases.
    if (!info->IsA(StepOperation::StaticType()) || !info->creatable()) {
      error = prefix + name + " is not an operation that can be created";
      return false;
    }
  }
  return true;
}

bool CheckNode(const json& node, const std::string& path, std::string& error) {
  if (!node.is_object()) return true;  // the template loader reports malformed objects
  // The root goes by its own name, but deeper objects by a path that leaves the root out: under
  // root "Table", child "Cup" with child "Lid" is reported as "Cup/Lid".
  const std::string where = path.empty() ? StringOr(node, "name", "GameObject") : path;
  if (auto components = node.find("components"); components != node.end() && components->is_array()) {
    for (const json& c : *components) {
      if (!c.is_object()) continue;
      const eng::TypeInfo* type = eng::TypeRegistry::Instance().Find(StringOr(c, "$type", ""));
      // IsA also accepts classes derived from StepFlowchart, so their steps are checked too.
      if (!type || !type->IsA(StepFlowchart::StaticType())) continue;
      auto contents = c.find("Contents");
      if (contents == c.end() || !contents->is_array()) continue;
      for (size_t s = 0; s < contents->size(); ++s) {
        const json& step = (*contents)[s];
        if (!step.is_object()) continue;
        // With the prefix added per operation, a message reads: Cup: step 0 "Pick": operation 2:
        // empty operation entry. Both indexes count from zero.
        const std::string stepWhere =
            where + ": step " + std::to_string(s) + " \"" + StringOr(step, "Name", "Step Name") + "\": ";
        if (!CheckOperationEntries(step, stepWhere, error)) return false;
      }
    }
  }
  if (auto children = node.find("children"); children != node.end() && children->is_array()) {
    for (const json& child : *children) {
      const std::string name = child.is_object() ? StringOr(child, "name", "GameObject") : "GameObject";
      if (!CheckNode(child, path.empty() ? name : path + "/" + name, error)) return false;
    }
  }
  return true;
}

void Refuse(std::string_view source, const std::string& error) {
  eng::Console::Error("flowchart template " + std::string(source) + ": " + error);
}

// Templates read from bundles go through the flowchart checks, so a faulty flowchart is
// refused when its template loads, named by its path, rather than found at its first run.
bool LoadCheckedTemplate(const eng::BundleEntry& entry, std::vector<std::shared_ptr<eng::Object>>& out,
                         std::string& error) {
  // Load has already logged the detailed reason, so the error returned to the caller names only
  // the template.
  auto root = StepFlowchartLoader::Load(entry.text(), entry.path);
  if (!root) {
    error = "template " + entry.path + " could not be read";
    return false;
  }
  out.push_back(std::move(root));
  return true;
}

// The variable exists for its initializer, which registers the loader during static
// initialization; nothing reads its value.
[[maybe_unused]] const bool kBundleTemplatesChecked = [] {
  eng::AssetLoaders::Register(eng::AssetKind::Template, &LoadCheckedTemplate);
  return true;
}();

}  // namespace

std::shared_ptr<eng::GameObject> StepFlowchartLoader::Load(std::string_view text, std::string_view source) {
  // With exceptions turned off, a syntax error yields a discarded value, which has to be tested
  // before the tree is used.
  json tree = json::parse(text, nullptr, false);
  if (tree.is_discarded()) {
    Refuse(source, "not valid JSON");
    return nullptr;
  }
  std::string error;
  // Before the checks below, which recurse as deep as the document goes.
  if (!eng::JsonDepth::Check(tree, error) || !CheckNode(tree, "", error)) {
    Refuse(source, error);
    return nullptr;
  }
  auto root = eng::TemplateLoader::Load(tree, source);
  if (!root) return nullptr;  // the template loader has logged why
  // ValidateTree logs its own refusal, so there is no Refuse call on this path.
  if (!ValidateTree(*root, source)) {
    eng::TemplateLoader::ReleaseTree(*root);  // it may hold itself
    return nullptr;
  }
  return root;
}

bool StepFlowchartLoader::ValidateTree(const eng::GameObject& root, std::string_view source) {
  for (StepFlowchart* flowchart : root.GetComponentsInChildren<StepFlowchart>(true)) {
    std::string error;
    if (flowchart->Validate(error)) continue;
    const eng::Transform* t = flowchart->transform();
    // Names the object the way CheckNode does: the root by name, a descendant by its path below
    // the root.
    std::string where = t == root.transform() ? root.name() : t->GetPath(root.transform());
    Refuse(source, where + ": " + error);
    return false;
  }
  return true;
}

}  // namespace Kel
