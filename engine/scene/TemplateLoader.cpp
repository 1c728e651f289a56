/*
 * Turns JSON text into detached game object trees or scene content, and turns a tree back into
 * JSON. Loading makes two passes over one parsed document: the first creates objects, placement
 * and components, the second fills in component fields, so a "$ref" may point at an object that
 * comes later in the document. The builder keeps pointers into that document, which must therefore
 * outlive the build. A scene is loaded as a single tree under a nameless holder, whose children
 * are then handed to the scene. A failure in either pass gives up the whole tree.
 */
#include "engine/scene/TemplateLoader.h"

#include <nlohmann/json.hpp>
#include <cfloat>
#include <cmath>
#include <vector>

#include "engine/console/Console.h"
#include "engine/object/FieldSerializer.h"
#include "engine/object/JsonDepth.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace eng {
namespace {

using json = nlohmann::json;

// One component whose fields wait for the second pass. Neither pointer owns anything: the
// component belongs to the tree under construction, and the fields are a node inside the document
// given to Build.
struct PendingFields {
  Component* component;
  const json* fields;
};

// Good for one tree only: root_ and pending_ are not reset between builds, so Load makes a new one
// each time.
class Builder {
 public:
  explicit Builder(std::string_view source) : source_(source) {}

  // The depth check comes first because Fill calls itself once for each level of children, so the
  // nesting of the input decides how much stack it takes.
  std::shared_ptr<GameObject> Build(const json& tree) {
    std::string error;
    if (!JsonDepth::Check(tree, error)) {
      Fail("", error);
      return nullptr;
    }
    auto root = GameObject::CreateDetached();
    root_ = root.get();
    if (!Fill(*root, tree, "") || !ReadPendingFields()) {
      // Fields read so far may hold the tree itself; without this it would never be freed.
      TemplateLoader::ReleaseTree(*root);
      return nullptr;
    }
    return root;
  }

 private:
  // Runs once the whole hierarchy exists, in the order Fill met the components: an object's own
  // before those of its children. The first component that fails ends the pass.
  bool ReadPendingFields() {
    FieldSerializer::RefResolver resolve = [this](const json& ref, const TypeInfo& target, std::string& error) {
      return Resolve(ref, target, error);
    };
    for (const PendingFields& p : pending_) {
      std::string error;
      if (!FieldSerializer::ReadFields(*p.fields, *p.component, p.component->GetType(), resolve, error))
        return Fail(p.component->transform()->GetPath(nullptr), error);
    }
    return true;
  }

  // Returns false in every case, so a caller can log and give up in one statement. With a place
  // given, the message reads like "template cup: Lid: layer must be 0..31"; without one, that
  // middle part is dropped.
  bool Fail(const std::string& where, const std::string& what) {
    Console::Error("template " + source_ + ": " + (where.empty() ? "" : where + ": ") + what);
    return false;
  }

  // Reads exactly n numbers into out. A missing key counts as success and leaves out untouched,
  // which is how the caller's defaults survive.
  bool ReadVector(const json& node, const char* key, float* out, size_t n, const std::string& where) {
    auto it = node.find(key);
    if (it == node.end()) return true;
    if (!it->is_array() || it->size() != n) return Fail(where, std::string(key) + " must be an array of " + std::to_string(n));
    for (size_t i = 0; i < n; ++i) {
      if (!(*it)[i].is_number()) return Fail(where, std::string(key) + " must hold numbers");
      // Checked as a double before the cast, since converting a value beyond the float range is
      // undefined. For example, 1e39 is a valid double but exceeds FLT_MAX (about 3.4e38) and is
      // refused.
      const double value = (*it)[i].get<double>();
      if (std::isinf(value) || std::fabs(value) > FLT_MAX)
        return Fail(where, std::string(key) + " holds a number outside the float range");
      out[i] = static_cast<float>(value);
    }
    return true;
  }

  // Applies one node to go, then recurses into its children. The path is used for error messages
  // only; it is empty for the root, and deeper objects get "Lid", then "Lid/Knob", without the
  // root's name.
  bool Fill(GameObject& go, const json& node, const std::string& path) {
    if (!node.is_object()) return Fail(path, "an object must be a JSON object");
    if (auto it = node.find("name"); it != node.end()) {
      if (!it->is_string()) return Fail(path, "name must be a string");
      go.SetName(it->get<std::string>());
    }
    // Worked out after the name is set, so that errors about the root can show its name in place
    // of the empty path.
    const std::string where = path.empty() ? go.name() : path;
    // Unlike a bad name, a tag that is not a string is skipped without an error.
    if (auto it = node.find("tag"); it != node.end() && it->is_string()) go.SetTag(it->get<std::string>());
    if (auto it = node.find("layer"); it != node.end()) {
      if (!it->is_number_integer() || it->get<int>() < 0 || it->get<int>() > 31) return Fail(where, "layer must be 0..31");
      go.SetLayer(it->get<int>());
    }
    float p[3] = {0, 0, 0}, s[3] = {1, 1, 1}, r[4] = {0, 0, 0, 1};
    if (!ReadVector(node, "position", p, 3, where) || !ReadVector(node, "scale", s, 3, where)) return false;
    Transform* t = go.transform();
    t->SetLocalPosition(Vector3(p[0], p[1], p[2]));
    t->SetLocalScale(Vector3(s[0], s[1], s[2]));
    // The array length picks the meaning: three numbers are Euler angles, and anything else must
    // be a four-number quaternion x, y, z, w. A missing key leaves the rotation as it was created.
    if (auto it = node.find("rotation"); it != node.end()) {
      if (it->is_array() && it->size() == 3) {
        if (!ReadVector(node, "rotation", r, 3, where)) return false;
        t->SetLocalRotation(Quaternion::Euler(r[0], r[1], r[2]));
      } else {
        if (!ReadVector(node, "rotation", r, 4, where)) return false;
        t->SetLocalRotation(Quaternion(r[0], r[1], r[2], r[3]));
      }
    }
    if (auto it = node.find("components"); it != node.end()) {
      if (!it->is_array()) return Fail(where, "components must be an array");
      for (const json& c : *it) {
        auto type = c.find("$type");
        if (!c.is_object() || type == c.end() || !type->is_string()) return Fail(where, "a component needs a \"$type\"");
        const TypeInfo* info = TypeRegistry::Instance().Find(type->get<std::string>());
        if (!info) return Fail(where, "unknown component type " + type->get<std::string>());
        if (!info->IsA(Component::StaticType()) || !info->creatable())
          return Fail(where, info->name() + " is not a component that can be added");
        // The object already has its one Transform, so an entry of that type reuses it and merely
        // queues its fields.
        Component* component = info->IsA(Transform::StaticType()) ? go.transform() : go.AddComponent(*info);
        if (!component) return Fail(where, "could not add " + info->name());
        // The value must be a boolean on whatever component it appears, but it takes effect only
        // on a Behaviour.
        if (auto enabled = c.find("enabled"); enabled != c.end()) {
          if (!enabled->is_boolean()) return Fail(where, "enabled must be true or false");
          if (auto* b = dynamic_cast<Behaviour*>(component)) b->SetEnabled(enabled->get<bool>());
        }
        // The address stays valid because the loop refers to the element inside the const
        // document, not to a copy.
        pending_.push_back({component, &c});
      }
    }
    if (auto it = node.find("children"); it != node.end()) {
      if (!it->is_array()) return Fail(where, "children must be an array");
      for (const json& c : *it) {
        auto child = GameObject::CreateDetached();
        // Attached before it is filled, so the parent's child list owns it from here on. World
        // placement need not be kept, because Fill sets the local values next.
        child->transform()->SetParent(go.transform(), false);
        std::string childPath = path.empty() ? "" : path + "/";
        childPath += c.is_object() && c.contains("name") && c["name"].is_string() ? c["name"].get<std::string>() : "GameObject";
        if (!Fill(*child, c, childPath)) return false;
      }
    }
    // Activity last, so inactive objects still get their children.
    if (auto it = node.find("active"); it != node.end()) {
      if (!it->is_boolean()) return Fail(where, "active must be true or false");
      go.SetActive(it->get<bool>());
    }
    return true;
  }

  // Turns a "$ref" into an object of the tree, or returns null with error set. The caller must
  // pass a node that has the "$ref" key, as the const lookup does not handle a missing one. For
  // {"$ref": "Lid/Knob", "component": "Transform"}, it walks from the root to Lid, then Knob, and
  // asks that object for its Transform.
  Object* Resolve(const json& ref, const TypeInfo& target, std::string& error) {
    const json& path = ref["$ref"];
    if (!path.is_string()) {
      error = "\"$ref\" must be a path";
      return nullptr;
    }
    std::string p = path.get<std::string>();
    Transform* t = p.empty() || p == "." ? root_->transform() : root_->transform()->Find(p);
    if (!t) {
      error = "no object at \"" + p + "\"";
      return nullptr;
    }
    if (target.IsA(GameObject::StaticType())) return t->gameObject();
    // Without a "component" entry, the type of the field being filled decides which component to
    // look up.
    std::string typeName = target.name();
    if (auto c = ref.find("component"); c != ref.end() && c->is_string()) typeName = c->get<std::string>();
    const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
    Component* component = type ? t->gameObject()->GetComponent(*type) : nullptr;
    if (!component) error = "\"" + p + "\" has no " + typeName;
    return component;
  }

  std::string source_;
  GameObject* root_ = nullptr;
  std::vector<PendingFields> pending_;
};

// Writes go and everything below it. The root is passed down unchanged because each reference path
// is relative to it, however deep the recursion is.
json SaveObject(const GameObject& go, const GameObject& root) {
  json node = json::object();
  node["name"] = go.name();
  if (!go.activeSelf()) node["active"] = false;
  if (go.tag() != "Untagged") node["tag"] = go.tag();
  if (go.layer() != 0) node["layer"] = go.layer();
  const Transform* t = go.transform();
  node["position"] = {t->localPosition().x, t->localPosition().y, t->localPosition().z};
  node["rotation"] = {t->localRotation().x, t->localRotation().y, t->localRotation().z, t->localRotation().w};
  node["scale"] = {t->localScale().x, t->localScale().y, t->localScale().z};
  FieldSerializer::RefWriter writeRef = [&root](Object* o, json& out) {
    GameObject* target = dynamic_cast<GameObject*>(o);
    auto* component = dynamic_cast<Component*>(o);
    if (component) target = component->gameObject();
    if (!target || !target->transform()->IsChildOf(root.transform())) return;  // outside the tree: null
    out = json::object();
    // The path leaves out the root's own name: a Knob inside a Lid inside the root gives
    // "Lid/Knob". Resolve reads the empty string as the root.
    out["$ref"] = target == &root ? "" : target->transform()->GetPath(root.transform());
    if (component) out["component"] = component->GetType().name();
  };
  json components = json::array();
  for (const auto& c : go.components()) {
    // The Transform is already covered by position, rotation and scale above.
    if (c.get() == t) continue;
    json entry = json::object();
    entry["$type"] = c->GetType().name();
    if (auto* b = dynamic_cast<const Behaviour*>(c.get()); b && !b->enabled()) entry["enabled"] = false;
    FieldSerializer::WriteFields(*c, c->GetType(), entry, writeRef);
    components.push_back(std::move(entry));
  }
  if (!components.empty()) node["components"] = std::move(components);
  json children = json::array();
  for (int i = 0; i < t->childCount(); ++i) children.push_back(SaveObject(*t->GetChild(i)->gameObject(), root));
  if (!children.empty()) node["children"] = std::move(children);
  return node;
}

}  // namespace

std::shared_ptr<GameObject> TemplateLoader::Load(std::string_view text, std::string_view source) {
  // The last argument turns exceptions off, so malformed text yields a discarded value to test for
  // instead of a throw.
  json tree = json::parse(text, nullptr, false);
  if (tree.is_discarded()) {
    Console::Error("template " + std::string(source) + ": not valid JSON");
    return nullptr;
  }
  return Load(tree, source);
}

int TemplateLoader::SelfReferences(const GameObject& root) {
  int count = 0;
  for (Component* c : root.GetComponentsInChildren<Component>(true))
    count += FieldSerializer::CountReferencesTo(*c, c->GetType(), &root);
  return count;
}

void TemplateLoader::ReleaseTree(GameObject& root) {
  for (Component* c : root.GetComponentsInChildren<Component>(true))
    FieldSerializer::ReleaseReferences(*c, c->GetType());
}

std::shared_ptr<GameObject> TemplateLoader::Load(const json& tree, std::string_view source) {
  return Builder(source).Build(tree);
}

bool TemplateLoader::BuildScene(Scene& scene, std::string_view text, std::string_view source) {
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Console::Error("scene " + std::string(source) + ": not a valid JSON object");
    return false;
  }
  // Before the copy below, which recurses as deep as the document goes.
  if (std::string error; !JsonDepth::Check(doc, error)) {
    Console::Error("scene " + std::string(source) + ": " + error);
    return false;
  }
  // Only "roots" is used from here on; the scene's own "name" is not read.
  auto roots = doc.find("roots");
  if (roots == doc.end() || !roots->is_array()) {
    Console::Error("scene " + std::string(source) + ": needs a \"roots\" array");
    return false;
  }
  // One tree under a holder, so references reach across roots ("Root/Child") and a
  // broken scene adds nothing.
  json tree = {{"name", ""}, {"children", *roots}};
  // Builds all roots or none: the scene is not touched until the entire tree has loaded.
  auto holder = Load(tree, source);
  if (!holder) return false;
  scene.AdoptChildrenOf(*holder);
  return true;
}

std::string TemplateLoader::Save(const GameObject& root) { return SaveObject(root, root).dump(2); }

}  // namespace eng
