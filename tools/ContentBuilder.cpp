/*
 * Checks a content folder and turns it into one zip package. Collect reads the sources, refuses
 * those that fail their checks, plans which bundle each goes into, resolves references into bundle
 * dependencies and fills files_ with the finished package entries; WriteZip then writes them out.
 * The checks return a reason as text, empty when they find nothing, and the caller puts the file's
 * name before it. Errors gather in errors_, so one run can report many, and no bundle is written
 * once scanning has found one. WriteMeta runs last in Collect, because it hashes what the other
 * steps left in files_.
 */
#include "tools/ContentBuilder.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/content/AssetBundleManifest.h"
#include "engine/content/AssetBundleWriter.h"
#include "engine/content/AssetLoaders.h"
#include "engine/content/BundleEntry.h"
#include "engine/content/Hash128.h"
#include "engine/content/SpriteSheetMeta.h"
#include "engine/content/PlayerSettings.h"
#include "engine/content/NameMatch.h"
#include "engine/console/Console.h"
#include "engine/object/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/time/Engine.h"
#include "stepflow/StepFlowchartLoader.h"
#include "tools/ConfigDatabaseBuilder.h"
#include "tools/ProceduralMesh.h"
#include "tools/RoundCheck.h"
#include "content/update/Md5.h"

namespace Kel {
namespace fs = std::filesystem;
using json = nlohmann::json;
using ordered_json = nlohmann::ordered_json;

namespace {

// The language folders of the path service, in the order of their language values.
constexpr std::array<std::string_view, 7> kLanguages = {"Default", "Zh-cn", "En-us", "Ar", "Jp", "Zh-tw", "Br"};

// The case has to match, so "en-us" is no language folder. The -1 also serves the sorting in
// WriteBundles: sources without a language come before Default, which is 0.
int LanguageOrder(const std::string& language) {
  for (size_t i = 0; i < kLanguages.size(); ++i)
    if (kLanguages[i] == language) return static_cast<int>(i);
  return -1;
}

// The extension is compared in lower case, so .PNG and .png are alike. ReadSource refuses a file
// whose extension is missing here, so a new kind of content must be entered before it can be
// packed.
std::optional<eng::AssetKind> KindOf(const std::string& extension) {
  static const std::map<std::string, eng::AssetKind> kinds = {
      {".tpl", eng::AssetKind::Template}, {".scene", eng::AssetKind::Scene},   {".png", eng::AssetKind::Texture},
      {".jpg", eng::AssetKind::Texture},  {".jpeg", eng::AssetKind::Texture},  {".wav", eng::AssetKind::Audio},
      {".ogg", eng::AssetKind::Audio},    {".mat", eng::AssetKind::Material},  {".mesh", eng::AssetKind::Mesh},
      {".shader", eng::AssetKind::Shader}, {".txt", eng::AssetKind::Text},     {".json", eng::AssetKind::Text},
      {".csv", eng::AssetKind::Text},     {".xml", eng::AssetKind::Text},      {".lua", eng::AssetKind::Text},
      {".bytes", eng::AssetKind::Binary}, {".so", eng::AssetKind::Binary},
      {".anim", eng::AssetKind::Object},  {".controller", eng::AssetKind::Object},
  };
  auto it = kinds.find(eng::LowerAscii(extension));
  if (it == kinds.end()) return std::nullopt;
  return it->second;
}

// An empty file is a success with no bytes; false means that the file did not open or that the
// stream broke while reading.
bool ReadBytes(const fs::path& path, std::vector<uint8_t>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool StartsWith(const std::vector<uint8_t>& data, std::string_view magic, size_t at = 0) {
  // The length is tested first, so memcmp does not read past short data: the WAVE mark at offset 8
  // needs at least 12 bytes.
  return data.size() >= at + magic.size() && std::memcmp(data.data() + at, magic.data(), magic.size()) == 0;
}

std::string Text(const std::vector<uint8_t>& data) { return std::string(data.begin(), data.end()); }

bool IsNumbers(const json& node, size_t count) {
  if (!node.is_array() || node.size() != count) return false;
  for (const json& n : node)
    if (!n.is_number()) return false;
  return true;
}

// The game reads a faulty material property as the shader's default; the build refuses it.
std::string CheckMaterial(const json& doc) {
  // Each member's type is tested before its value is read, since get throws on another type and
  // would end the build instead of giving a reason.
  if (!doc.contains("shader") || !doc["shader"].is_string() || doc["shader"].get<std::string>().empty())
    return "is a material without a \"shader\" name";
  if (doc.contains("properties")) {
    if (!doc["properties"].is_object()) return "is a material whose \"properties\" is not an object";
    for (const auto& [name, value] : doc["properties"].items()) {
      // A property may be 0.5, [1, 0, 0], [1, 0, 0, 1] or {"$asset": "ui/title"}. Only the form is
      // tested here, not whether the asset exists.
      const bool texture = value.is_object() && value.contains("$asset") && value["$asset"].is_string();
      if (!value.is_number() && !IsNumbers(value, 3) && !IsNumbers(value, 4) && !texture)
        return "is a material whose property " + name + " is not a number, three or four numbers, or {\"$asset\"}";
    }
  }
  if (doc.contains("keywords")) {
    if (!doc["keywords"].is_array()) return "is a material whose \"keywords\" is not a list";
    for (const json& k : doc["keywords"])
      if (!k.is_string()) return "is a material with a keyword that is not text";
  }
  if (doc.contains("renderQueue") && !doc["renderQueue"].is_number_integer())
    return "is a material whose \"renderQueue\" is not a whole number";
  return {};
}

// A shader entry names a built-in shader: the bare name, or {"name": "..."}.
std::string CheckShader(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "names no shader";
  if (text[first] == '{') {
    // The false switches parse exceptions off: bad text gives a discarded value, which the next
    // test catches. The other parse calls in these checks work the same way.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("name") || !doc["name"].is_string() ||
        doc["name"].get<std::string>().empty())
      return "is a shader entry that is neither a name nor {\"name\": \"...\"}";
    return {};
  }
  // Blanks and line ends around the name are cut off before the test, so "Paper\n" passes and
  // "Paper\nInk" does not.
  const size_t last = text.find_last_not_of(" \t\r\n");
  if (text.substr(first, last - first + 1).find_first_of("\r\n") != std::string::npos)
    return "is a shader entry of more than one line";
  return {};
}

// The end scene plays one of the colour sets' throws, chosen at random: colour sets
// without any (or with a throw that names no hand state) would leave the toy in the hand.
std::string CheckColourSets(const json& component, const std::string& where) {
  // Relies on CheckObjectTree having found $type to be text, because value() throws on another
  // type.
  if (component.value("$type", "") != "ColorMgr") return {};
  auto throws = component.find("FallToyAnis");
  if (throws == component.end() || !throws->is_array() || throws->empty())
    return "has colour sets without throws (FallToyAnis) at " + where;
  for (const json& one : *throws)
    if (!one.is_object() || !one.contains("Name") || !one["Name"].is_string() || one["Name"].get<std::string>().empty())
      return "has a throw (FallToyAnis) that names no hand state at " + where;
  return {};
}

// The game reads a component field it does not know as a warning and goes on without it,
// so a misspelt field would silently keep its default: the build refuses it. A type this
// program does not know is left to the loaders' check that follows, which refuses it.
std::string CheckObjectTree(const json& node, const std::string& path, int depth = 0) {
  // Bounds the recursion, so deeply nested input gives a message instead of using up the stack.
  if (depth > 64) return "nests objects deeper than 64 levels";
  if (!node.is_object()) return "has an object that is not a JSON object" + (path.empty() ? "" : " at " + path);
  // Names join into a place such as Root/Panel/Title for the messages; an unnamed object goes by
  // its parent's path.
  const std::string where = node.contains("name") && node["name"].is_string()
                                ? (path.empty() ? "" : path + "/") + node["name"].get<std::string>()
                                : path;
  if (auto it = node.find("components"); it != node.end()) {
    if (!it->is_array()) return "has \"components\" that are not a list at " + where;
    for (const json& component : *it) {
      // A component that is no object gets end() here, so it is refused by the next test without
      // being searched.
      auto type = component.is_object() ? component.find("$type") : component.end();
      if (!component.is_object() || type == component.end() || !type->is_string())
        return "has a component without a \"$type\" at " + where;
      const eng::TypeInfo* info = eng::TypeRegistry::Instance().Find(type->get<std::string>());
      if (!info) continue;
      if (!info->IsA(eng::Component::StaticType()))
        return "has a component of type " + info->name() + ", which is no component, at " + where;
      for (const auto& [key, value] : component.items()) {
        // Keys that begin with '$', such as $type, are not looked up as fields, and enabled is
        // accepted on every component.
        if (key.empty() || key[0] == '$' || key == "enabled") continue;
        if (!info->FindField(key)) return "has a " + info->name() + " with no field " + key + " at " + where;
      }
      if (std::string why = CheckColourSets(component, where); !why.empty()) return why;
    }
  }
  if (auto it = node.find("children"); it != node.end()) {
    if (!it->is_array()) return "has \"children\" that are not a list at " + where;
    for (const json& child : *it)
      if (std::string why = CheckObjectTree(child, where, depth + 1); !why.empty()) return why;
  }
  return {};
}

// A value of a registered field, down through its structs and lists: a misspelt key would
// only be warned about and keep its default in the game, so the build refuses it.
std::string CheckFieldValue(const json& value, const eng::ValueType& type, const std::string& where, int depth) {
  if (depth > 64) return "nests values deeper than 64 levels at " + where;
  // Only lists and structs are followed down. A value whose shape does not fit its field, such as
  // a number where a list is due, passes, because this check is about keys. The place grows on the
  // way, as in steps[2].delay.
  if (type.kind == eng::FieldKind::List && value.is_array()) {
    for (size_t i = 0; i < value.size(); ++i)
      if (std::string why = CheckFieldValue(value[i], *type.element, where + "[" + std::to_string(i) + "]", depth + 1);
          !why.empty())
        return why;
  } else if (type.kind == eng::FieldKind::Struct && value.is_object()) {
    const eng::TypeInfo& st = *type.structType();
    for (const auto& [key, field] : value.items()) {
      const eng::FieldInfo* info = st.FindField(key);
      if (!info) return "has a " + st.name() + " with no field " + key + " at " + where;
      if (std::string why = CheckFieldValue(field, info->type, where + "." + key, depth + 1); !why.empty()) return why;
    }
  }
  return {};
}

// An engine object made from its fields: a registered data type and only its fields. The
// values themselves are read by the game's loader, which needs the bundles for references.
std::string CheckObjectAsset(const json& doc) {
  auto it = doc.find("$type");
  if (it == doc.end() || !it->is_string()) return "is an object without a \"$type\"";
  const eng::TypeInfo* info = eng::TypeRegistry::Instance().Find(it->get<std::string>());
  if (!info) return "is of the unknown type " + it->get<std::string>();
  // Components and game objects are turned away even though they may count as objects, because
  // this kind of asset is a single data object and not part of a tree.
  if (!info->IsA(eng::Object::StaticType()) || info->IsA(eng::Component::StaticType()) ||
      info->IsA(eng::GameObject::StaticType()) || !info->creatable())
    return "is a " + info->name() + ", which cannot be made from its fields";
  for (const auto& [key, value] : doc.items()) {
    // Keys that begin with '$' are marks for the reader and have no field to match.
    if (key.empty() || key[0] == '$') continue;
    const eng::FieldInfo* field = info->FindField(key);
    if (!field) return "is a " + info->name() + " with no field " + key;
    if (std::string why = CheckFieldValue(value, field->type, key, 0); !why.empty()) return why;
  }
  return {};
}

// Sounds and meshes go through the game's own loaders, so the build refuses what the game
// could not read.
std::string CheckWithLoader(eng::AssetKind kind, const std::vector<uint8_t>& data) {
  // The entry points into data without copying it, so data has to outlive the load. The path is
  // made up and is cut from the message again below.
  eng::BundleEntry entry;
  entry.path = "source";
  entry.kind = kind;
  entry.data = data.data();
  entry.size = data.size();
  std::vector<std::shared_ptr<eng::Object>> objects;
  std::string error;
  if (eng::AssetLoaders::Load(entry, objects, error)) return {};
  // Turns "source: no vertices" into "no vertices", since the caller names the real file.
  if (error.starts_with(entry.path)) error.erase(0, entry.path.size());
  while (!error.empty() && (error.front() == ':' || error.front() == ' ')) error.erase(0, 1);
  return "cannot be read: " + error;
}

// Templates and scenes are read by the game's own loaders (flowcharts in them through the
// flowchart checks), inside an engine of their own whose asset store answers a stand-in of
// the asked type for every {"$asset"}: whether those assets exist is checked apart, with the
// bundle dependencies. The reason is what the loaders logged.
std::string CheckWithGameLoaders(eng::AssetKind kind, const std::vector<uint8_t>& data) {
  std::string logged;
  // Errors are collected in logged while the loaders run. The earlier sink is put back only after
  // the inner block, so what the engine logs while it is torn down is caught too and does not
  // reach the console.
  eng::Console::Sink previous = eng::Console::SetSink([&logged](eng::LogType type, std::string_view line) {
    if (type != eng::LogType::Error) return;
    if (!logged.empty()) logged += "; ";
    logged += line;
  });
  bool ok = false;
  {
    eng::Engine engine;
    std::vector<std::shared_ptr<eng::Serializable>> standIns;
    engine.SetAssetResolver([&standIns](const std::string&, const eng::TypeInfo& type) -> eng::Ref<eng::Object> {
      // A creatable type is made as asked. For any other, the first creatable type derived from it
      // is taken, and where there is none the reference stays empty.
      const eng::TypeInfo* made = type.creatable() ? &type : nullptr;
      for (const eng::TypeInfo* other : eng::TypeRegistry::Instance().All())
        if (!made && other->creatable() && other->IsA(type)) made = other;
      if (!made) return {};
      auto object = std::dynamic_pointer_cast<eng::Object>(made->Create());
      // Keeps the object alive while the loaders use the reference.
      standIns.push_back(object);
      return eng::Ref<eng::Object>(object);
    });
    if (kind == eng::AssetKind::Template) {
      eng::BundleEntry entry;
      entry.path = "source";
      entry.kind = kind;
      entry.data = data.data();
      entry.size = data.size();
      std::vector<std::shared_ptr<eng::Object>> objects;
      std::string error;
      ok = eng::AssetLoaders::Load(entry, objects, error);
      // A tree whose fields point back into it would keep itself alive once let go.
      for (const auto& object : objects)
        if (auto* root = dynamic_cast<eng::GameObject*>(object.get())) eng::TemplateLoader::ReleaseTree(*root);
    } else {
      // A scene's roots load as the children of one holder, as the scene build does.
      json doc = json::parse(Text(data), nullptr, false);
      // Relies on CheckContent having found roots to be an array; it is not tested again here.
      json tree = {{"name", ""}, {"children", doc["roots"]}};
      auto holder = StepFlowchartLoader::Load(tree.dump(), "source");
      ok = holder != nullptr;
      if (holder) eng::TemplateLoader::ReleaseTree(*holder);
    }
  }
  eng::Console::SetSink(std::move(previous));
  if (ok) return {};
  // The longer prefix has to go first: the shorter one is its tail, and cutting that out first
  // would leave a stray "flowchart " in the message.
  for (const char* prefix : {"flowchart template source: ", "template source: "})
    for (size_t at; (at = logged.find(prefix)) != std::string::npos;) logged.erase(at, std::strlen(prefix));
  return "cannot be loaded: " + (logged.empty() ? std::string("the loader refused it") : logged);
}

// Checks the bytes against their kind; the reason when they do not fit.
std::string CheckContent(eng::AssetKind kind, const std::vector<uint8_t>& data) {
  // Reasons start with a verb, as in "is not a PNG image", because the caller puts the file's path
  // before them.
  switch (kind) {
    case eng::AssetKind::Template:
    case eng::AssetKind::Scene:
    case eng::AssetKind::Material:
    case eng::AssetKind::Mesh:
    case eng::AssetKind::Object: {
      json doc = json::parse(Text(data), nullptr, false);
      if (doc.is_discarded() || !doc.is_object()) return "is not a JSON object";
      if (kind == eng::AssetKind::Scene && !(doc.contains("roots") && doc["roots"].is_array()))
        return "is a scene without a \"roots\" array";
      if (kind == eng::AssetKind::Template) {
        // The tree check goes first because it names the object and the field at fault, which
        // makes a clearer message than a refusal from the loaders. The round check sees only
        // documents that the loaders accepted.
        if (std::string why = CheckObjectTree(doc, ""); !why.empty()) return why;
        if (std::string why = CheckWithGameLoaders(kind, data); !why.empty()) return why;
        return RoundCheck::Check(doc);
      }
      if (kind == eng::AssetKind::Scene) {
        // Each root is checked as a tree of its own; the loaders then read the whole scene once,
        // after all roots have passed.
        for (const json& root : doc["roots"]) {
          if (std::string why = CheckObjectTree(root, ""); !why.empty()) return why;
          if (std::string why = RoundCheck::Check(root); !why.empty()) return why;
        }
        return CheckWithGameLoaders(kind, data);
      }
      if (kind == eng::AssetKind::Material) return CheckMaterial(doc);
      if (kind == eng::AssetKind::Mesh) return CheckWithLoader(kind, data);
      if (kind == eng::AssetKind::Object) return CheckObjectAsset(doc);
      return {};
    }
    case eng::AssetKind::Shader:
      return CheckShader(Text(data));
    case eng::AssetKind::Texture:
      // The game decodes PNG only: anything else would pass here and fail on the player's device.
      if (StartsWith(data, "\x89PNG\r\n\x1a\n")) return {};
      // KindOf counts .jpg and .jpeg as textures, so such files get this far and are given their
      // own reason. The bytes decide, not the name: a PNG that is named .jpg passes.
      if (StartsWith(data, "\xff\xd8\xff")) return "is a JPEG image; the game reads PNG only";
      return "is not a PNG image";
    case eng::AssetKind::Audio:
      // A WAV file holds RIFF at 0 and WAVE at 8 with a four-byte size between them. RIFF alone is
      // not enough, as other formats begin with it too.
      if ((StartsWith(data, "RIFF") && StartsWith(data, "WAVE", 8)) || StartsWith(data, "OggS"))
        return CheckWithLoader(kind, data);
      return "is neither a WAV nor an OGG sound";
    // Text and binary files have no form to keep to, so any bytes pass, even none.
    default:
      return {};
  }
}

// A PNG's size from its header; 0 x 0 for other images.
std::pair<uint32_t, uint32_t> PngSize(const std::vector<uint8_t>& data) {
  // The header takes 24 bytes: 8 of signature, 4 of chunk length, 4 of chunk type, then width at
  // 16 and height at 20.
  if (data.size() < 24 || !StartsWith(data, "\x89PNG\r\n\x1a\n")) return {0, 0};
  // PNG numbers are stored with the highest byte first: 00 00 02 80 is 2 * 256 + 128 = 640.
  auto word = [&](size_t at) {
    return uint32_t(data[at]) << 24 | uint32_t(data[at + 1]) << 16 | uint32_t(data[at + 2]) << 8 | data[at + 3];
  };
  return {word(16), word(20)};
}

// The sprites of a texture, read as the game reads them; each inside the image when its
// size is known.
std::string CheckSprites(const std::string& text, std::pair<uint32_t, uint32_t> size, std::string& compact) {
  json doc = json::parse(text, nullptr, false);
  std::vector<eng::SpriteSheetMeta::Entry> sheet;
  std::string why;
  if (!eng::SpriteSheetMeta::Parse(doc, static_cast<int>(size.first), static_cast<int>(size.second), sheet, why))
    return why;
  // Dumped again without line breaks or spare blanks. It is set only on success, so a texture
  // without sprites keeps an empty meta, which AddSheetKeys relies on to tell the two apart.
  compact = doc.dump();
  return {};
}

void CollectAssetRefs(const json& node, std::vector<std::string>& out) {
  if (node.is_object()) {
    // The search also goes on below a node that holds a reference. Repeats are kept, as the
    // dependencies they end up in form a set. A discarded document is neither object nor array and
    // gives nothing.
    if (auto it = node.find("$asset"); it != node.end() && it->is_string()) out.push_back(it->get<std::string>());
    for (const auto& [key, value] : node.items()) CollectAssetRefs(value, out);
  } else if (node.is_array()) {
    for (const json& value : node) CollectAssetRefs(value, out);
  }
}

std::string ParentOf(const std::string& path) {
  // "a/b/c" gives "a/b", and "a" gives an empty string, which ends the climb through the parents
  // in WriteZip.
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

ContentBuilder::ContentBuilder(ContentBuildOptions options) : options_(std::move(options)) {}

// WriteZip does not run after a failed Collect, so a package from an earlier build stays as it
// was.
bool ContentBuilder::Build() { return Collect() && WriteZip(); }

bool ContentBuilder::Collect() {
  // Results of an earlier run are dropped first, so the same builder can collect again without
  // mixing two runs.
  errors_.clear();
  sources_.clear();
  resources_.clear();
  bundles_.clear();
  keys_.clear();
  languages_.clear();
  files_.clear();
  folders_.clear();
  std::error_code ec;
  if (!fs::is_directory(options_.assetsFolder, ec)) {
    Error("no content folder " + options_.assetsFolder.string());
    return false;
  }
  // WriteBundles uses the platform both as a folder and as a file name inside that folder, so it
  // must be a single path part.
  if (options_.platform.empty() || options_.platform.find('/') != std::string::npos) {
    Error("the platform must be a plain name, not \"" + options_.platform + "\"");
    return false;
  }
  ScanBundles();
  if (fs::is_directory(options_.assetsFolder / "resources", ec))
    ScanFolder(options_.assetsFolder / "resources", "resources", "Assets/Resources", true);
  PackCodeModules();
  // Sheet keys have to exist before references are resolved, since a reference to ui/ui may be
  // found only through one. The cycle check in turn needs the finished dependencies.
  AddSheetKeys();
  FindDependencies();
  if (errors_.empty()) CheckCycles();
  // By now the scans have gone through all the folders, so the list names the faults of many files
  // at once, and no time is spent on bundles that could not be shipped.
  if (!errors_.empty()) return false;
  WriteBundles();
  WriteConfig();
  ReadPlayer();
  WriteMeta();
  return errors_.empty();
}

void ContentBuilder::ScanBundles() {
  const fs::path root = options_.assetsFolder / "bundles";
  std::error_code ec;
  if (!fs::is_directory(root, ec)) return;
  std::vector<fs::path> folders;
  for (const auto& entry : fs::directory_iterator(root, ec))
    if (entry.is_directory() && entry.path().filename().string().front() != '.') folders.push_back(entry.path());
  // A directory is listed in no fixed order. Sorting keeps the order of sources, and which of two
  // clashing files is reported, the same from run to run.
  std::sort(folders.begin(), folders.end());
  std::set<std::string> seen;
  for (const fs::path& folder : folders) {
    const std::string name = folder.filename().string();
    // Bundle files are named in lower case, so folders UI and ui would both become ui.qv.
    if (!seen.insert(eng::LowerAscii(name)).second) {
      Error("two bundle folders differ only in case: " + name);
      continue;
    }
    if (!CheckBundleFolderName(name)) continue;
    ScanFolder(folder, name, "Assets/Bundles/" + name, false);
  }
}

void ContentBuilder::ScanFolder(const fs::path& root, const std::string& folder, const std::string& assetRoot,
                                bool resources) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator(); ++it) {
    const std::string leaf = it->path().filename().string();
    // Skipping a dot folder takes two steps: continue leaves out the entry itself, and
    // disable_recursion_pending keeps the iterator from going down into it.
    if (!leaf.empty() && leaf.front() == '.') {
      if (it->is_directory()) it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file()) files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    if (file.extension() == ".sprites") {
      CheckSpritesHaveAnImage(file, folder + "/" + fs::relative(file, root).generic_string());
      continue;  // read with its texture
    }
    ReadSource(file, folder, fs::relative(file, root).generic_string(), assetRoot, resources);
  }
}

void ContentBuilder::CheckSpritesHaveAnImage(const fs::path& sprites, const std::string& where) {
  fs::path image = sprites;
  // Only a .png with the same stem counts, so title.sprites needs title.png and is refused beside
  // title.jpg.
  image.replace_extension(".png");
  std::error_code ec;
  if (fs::is_regular_file(image, ec)) return;
  Error(where + ": a sprites file without its image (" + sprites.stem().string() + ".png beside it)");
}

bool ContentBuilder::CheckBundleFolderName(const std::string& name) {
  // '@' parts folder and name in keys such as ui@title, and ':' parts bundle file and hash in the
  // listing, so a folder name holding either would make those texts ambiguous.
  if (name.find_first_of(" @:.") != std::string::npos) {
    Error("bundle folder " + name + " may not hold blanks, '@', ':' or '.'");
    return false;
  }
  // Its bundle would be written over the listing of every bundle's assets.
  if (eng::LowerAscii(name) == "manifest") {
    Error("bundle folder " + name + " would be the bundle manifest.qv, which holds the listing of the assets");
    return false;
  }
  return true;
}

bool ContentBuilder::ReadSource(const fs::path& file, const std::string& folder, const std::string& relative,
                                const std::string& assetRoot, bool resources) {
  // Each refusal records an error and returns before the source is stored, so the later steps see
  // only sources that passed. ScanFolder ignores the result and goes on with the next file.
  const std::string where = folder + "/" + relative;
  const auto kind = KindOf(file.extension().string());
  if (!kind) {
    Error(where + ": unknown kind of content file (extension \"" + file.extension().string() + "\")");
    return false;
  }
  Source source;
  source.folder = folder;
  source.kind = *kind;
  source.assetPath = assetRoot + "/" + relative;
  if (!ReadBytes(file, source.data)) {
    Error(where + ": cannot be read");
    return false;
  }
  // A mesh described by shapes is expanded first, so the check below and the bundle both get the
  // plain mesh. An empty result means failure, with the reason in why.
  if (source.kind == eng::AssetKind::Mesh && ProceduralMesh::HasShapes(Text(source.data))) {
    std::string why;
    const std::string plain = ProceduralMesh::Expand(Text(source.data), why);
    if (plain.empty()) {
      Error(where + " " + why);
      return false;
    }
    source.data.assign(plain.begin(), plain.end());
  }
  if (std::string why = CheckContent(source.kind, source.data); !why.empty()) {
    Error(where + " " + why);
    return false;
  }
  if (source.kind == eng::AssetKind::Texture) {
    // The sprites of title.png are read from title.sprites beside it. A texture without that file
    // is fine and keeps an empty meta.
    fs::path sidecar = file;
    sidecar.replace_extension(".sprites");
    std::vector<uint8_t> sprites;
    if (fs::exists(sidecar) && ReadBytes(sidecar, sprites)) {
      if (std::string why = CheckSprites(Text(sprites), PngSize(source.data), source.meta); !why.empty()) {
        Error(where + ": its sprites file " + why);
        return false;
      }
    }
  }
  // Resources get no key, language or dependencies: they all go into the one resources.bundle, so
  // the naming rules below do not concern them.
  if (resources) {
    resources_.push_back(std::move(source));
    return true;
  }
  const size_t slash = relative.find('/');
  // Only the first folder below the bundle folder can be a language. In folder UI, En-us/Title.png
  // has the language En-us, while Icons/En-us/Title.png has none.
  if (slash != std::string::npos && LanguageOrder(relative.substr(0, slash)) >= 0) {
    source.language = relative.substr(0, slash);
    languages_.insert(source.language);
  }
  const std::string lowerFolder = eng::LowerAscii(folder);
  // UI with En-us gives ui_en-us.qv. Default shares ui.qv with the sources that have no language,
  // but still counts as a language when keys are compared and ordered.
  source.bundleFile = source.language.empty() || source.language == "Default"
                          ? lowerFolder + ".qv"
                          : lowerFolder + "_" + eng::LowerAscii(source.language) + ".qv";
  // Subfolders and the extension are not part of the key: Icons/Title.png and Art/Title.mat in UI
  // would both be ui@title and clash.
  source.key = lowerFolder + "@" + eng::LowerAscii(file.stem().string());
  // Different folders can lead to one file name: a folder named UI_En-us gives ui_en-us.qv, and so
  // does the En-us folder inside UI.
  if (auto plan = bundles_.find(source.bundleFile); plan != bundles_.end() && plan->second.folder != folder) {
    Error(where + ": its bundle " + source.bundleFile + " is also made from the folder " + plan->second.folder);
    return false;
  }
  // One name, one asset: only language variants may share a key.
  for (size_t other : keys_[source.key]) {
    // Title.png in Zh-cn and in En-us may share ui@title. A second one in the same language may
    // not, and one without a language clashes with every other.
    if (sources_[other].language == source.language || sources_[other].language.empty() || source.language.empty()) {
      Error(where + ": " + sources_[other].assetPath + " already goes by the name " + source.key);
      return false;
    }
  }
  // source is empty after the move, so the lines below read its key and bundle file back through
  // the index. Indexes are stored instead of pointers because the vector may move its elements as
  // it grows.
  sources_.push_back(std::move(source));
  const size_t index = sources_.size() - 1;
  keys_[sources_[index].key].push_back(index);
  BundlePlan& plan = bundles_[sources_[index].bundleFile];
  plan.folder = folder;
  plan.sources.push_back(index);
  return true;
}

void ContentBuilder::AddSheetKeys() {
  // The sprites of a bundle are loaded as a whole under the bundle's own name.
  std::map<std::string, std::vector<size_t>> byFolder;
  // Scenes are left out, so a folder that holds only scenes gets no such key.
  for (size_t i = 0; i < sources_.size(); ++i)
    if (sources_[i].kind != eng::AssetKind::Scene) byFolder[eng::LowerAscii(sources_[i].folder)].push_back(i);
  for (const auto& [folder, indexes] : byFolder) {
    const std::string key = folder + "@" + folder;
    // An asset that really bears its folder's name, such as Title.png in the folder Title, keeps
    // the key.
    if (keys_.count(key)) continue;
    // The first texture with sprites and without a language is preferred; failing that, the first
    // source of the folder stands for it. The list is never empty, since a folder gets in only
    // along with a source.
    auto sheet = std::find_if(indexes.begin(), indexes.end(), [&](size_t i) {
      return sources_[i].kind == eng::AssetKind::Texture && !sources_[i].meta.empty() && sources_[i].language.empty();
    });
    keys_[key].push_back(sheet != indexes.end() ? *sheet : indexes.front());
  }
}

void ContentBuilder::FindDependencies() {
  for (const Source& source : sources_) {
    // The kinds left out here are sounds, textures, text and binary data, whose bytes are not
    // searched for references.
    if (source.kind != eng::AssetKind::Template && source.kind != eng::AssetKind::Scene &&
        source.kind != eng::AssetKind::Material && source.kind != eng::AssetKind::Mesh &&
        source.kind != eng::AssetKind::Shader && source.kind != eng::AssetKind::Object)
      continue;
    std::vector<std::string> refs;
    // A shader entry may be a bare name and not JSON. It then parses to a discarded value and
    // yields no references.
    CollectAssetRefs(json::parse(Text(source.data), nullptr, false), refs);
    for (const std::string& ref : refs) {
      const size_t slash = ref.find('/');
      // Both parts must be there: "title", "/title" and "ui/" are refused. The first slash divides
      // them.
      if (slash == std::string::npos || slash == 0 || slash + 1 == ref.size()) {
        Error(source.assetPath + ": the asset reference \"" + ref + "\" is not \"bundle/name\"");
        continue;
      }
      // "UI/Title" becomes ui@title, built in lower case just as ReadSource builds its keys, so
      // references do not depend on case.
      auto key = keys_.find(eng::LowerAscii(ref.substr(0, slash)) + "@" + eng::LowerAscii(ref.substr(slash + 1)));
      if (key == keys_.end()) {
        Error(source.assetPath + ": the asset reference \"" + ref + "\" names no asset");
        continue;
      }
      // A key with language variants leads to several sources, and the bundle of each becomes a
      // dependency, because the language is not known at build time. A reference inside the same
      // bundle adds none.
      for (size_t target : key->second)
        if (sources_[target].bundleFile != source.bundleFile)
          bundles_[source.bundleFile].dependencies.insert(sources_[target].bundleFile);
    }
  }
}

void ContentBuilder::CheckCycles() {
  // Bundles hold the assets their objects reference until they close, so a cycle of
  // dependencies would keep every bundle of it open for ever.
  enum class Mark { None, Visiting, Done };
  // A depth-first walk: Visiting marks the bundles on the current path, Done those whose
  // dependencies hold no cycle. Done bundles are not walked again, so shared dependencies cost
  // nothing extra.
  std::map<std::string, Mark> marks;
  std::vector<std::string> path;
  std::function<bool(const std::string&)> visit = [&](const std::string& name) {
    Mark& mark = marks[name];
    if (mark == Mark::Done) return true;
    if (mark == Mark::Visiting) {
      std::string chain;
      // The chain starts where the name first stands on the path: with a, b, c on the path and b
      // met again, the message ends in "b -> c -> b", leaving out a, which only leads to the
      // cycle.
      for (auto it = std::find(path.begin(), path.end(), name); it != path.end(); ++it) chain += *it + " -> ";
      Error("bundles depend on each other: " + chain + name);
      return false;
    }
    mark = Mark::Visiting;
    path.push_back(name);
    auto it = bundles_.find(name);
    if (it != bundles_.end())
      for (const std::string& next : it->second.dependencies)
        if (!visit(next)) return false;
    path.pop_back();
    marks[name] = Mark::Done;
    return true;
  };
  // The walk starts from every bundle, as no single one need reach all the others. The first cycle
  // found ends it, so only one is reported per run.
  for (const auto& [name, plan] : bundles_)
    if (!visit(name)) return;
}

void ContentBuilder::WriteBundles() {
  const std::string folder = "AssetBundles/" + options_.platform + "/";
  std::vector<eng::AssetBundleManifest::Record> records;
  std::string listing;

  // Finishes one bundle: records its hash and dependencies for the platform manifest, stores the
  // file and returns the hash for the listing.
  auto emit = [&](const std::string& fileName, const eng::AssetBundleWriter& writer,
                  const std::set<std::string>& direct) {
    std::vector<uint8_t> bytes = writer.Finish();
    // The hash covers the bundle before kBundlePrefix is put in front, whereas WriteMeta hashes
    // the whole stored file, so the two differ for the same bundle.
    const auto digest = Md5::Of(bytes.data(), bytes.size());
    eng::AssetBundleManifest::Record record;
    record.name = fileName;
    record.hash = eng::Hash128::FromBytes(digest.data());
    record.dependencies.assign(direct.begin(), direct.end());
    // All dependencies, nearest first, each once.
    record.allDependencies = record.dependencies;
    // The list grows while it is walked, which yields the nearest first: if a needs b and b needs
    // c, a starts with [b] and ends with [b, c].
    for (size_t i = 0; i < record.allDependencies.size(); ++i) {
      // A copy and not a reference, since the push_back below may move the strings.
      const std::string name = record.allDependencies[i];
      auto it = bundles_.find(name);
      if (it == bundles_.end()) continue;
      for (const std::string& next : it->second.dependencies)
        if (next != fileName &&
            std::find(record.allDependencies.begin(), record.allDependencies.end(), next) == record.allDependencies.end())
          record.allDependencies.push_back(next);
    }
    record.variant = fileName.ends_with(".qv");
    records.push_back(std::move(record));
    std::vector<uint8_t> file(kBundlePrefix.begin(), kBundlePrefix.end());
    file.insert(file.end(), bytes.begin(), bytes.end());
    files_[folder + fileName] = std::move(file);
    return records.back().hash;
  };

  for (const auto& [fileName, plan] : bundles_) {
    eng::AssetBundleWriter writer;
    for (size_t i : plan.sources) writer.Add(sources_[i].assetPath, sources_[i].kind, sources_[i].data, sources_[i].meta);
    // The listing has one line per bundle, such as ui.qv and its hash with ':' between, then one
    // line per asset, indented by a tab.
    listing += fileName + ":" + emit(fileName, writer, plan.dependencies).ToString() + "\n";
    for (size_t i : plan.sources) listing += "\t" + sources_[i].assetPath + "\n";
  }

  // Written after the loop, when the listing is complete. The listing therefore does not name
  // manifest.qv itself, but emit adds it to the records.
  eng::AssetBundleWriter manifestBundle;
  manifestBundle.AddText("Manifest.txt", eng::AssetKind::Text, listing);
  emit("manifest.qv", manifestBundle, {});

  // Has to come after the last emit, because it holds the records of all the bundles. It is stored
  // without the prefix and has no record of its own.
  eng::AssetBundleWriter platformBundle;
  platformBundle.AddText(eng::AssetBundleManifest::kObjectName, eng::AssetKind::Manifest,
                         eng::AssetBundleManifest(records).ToJson());
  files_[folder + options_.platform] = platformBundle.Finish();

  ordered_json buildInfo = ordered_json::object();
  for (const auto& [key, indexes] : keys_) {
    std::vector<size_t> ordered = indexes;
    // Paths without a language come first, then Default, then the others in the order of
    // kLanguages. The stable sort leaves equal ones in the order in which they were scanned.
    std::stable_sort(ordered.begin(), ordered.end(), [&](size_t a, size_t b) {
      return LanguageOrder(sources_[a].language) < LanguageOrder(sources_[b].language);
    });
    ordered_json paths = ordered_json::array();
    for (size_t i : ordered) paths.push_back(sources_[i].assetPath);
    buildInfo[key] = paths;
  }
  const std::string buildInfoText = buildInfo.dump(2);
  files_[folder + "buildInfo.json"] = std::vector<uint8_t>(buildInfoText.begin(), buildInfoText.end());

  // The path service tests for a language by its folder in the package.
  for (const std::string& language : languages_)
    folders_.insert(folder + "assets/bundleediting/ext/" + eng::LowerAscii(language));

  if (!resources_.empty()) {
    eng::AssetBundleWriter writer;
    for (const Source& s : resources_) writer.Add(s.assetPath, s.kind, s.data, s.meta);
    files_["resources.bundle"] = writer.Finish();
  }
}

void ContentBuilder::WriteConfig() {
  std::vector<uint8_t> db;
  std::string error;
  // The work file lies beside the package, as in out/game.zip.config.db. That folder may not exist
  // yet, as WriteZip creates it only later, so it is created here.
  const fs::path work = fs::path(options_.packageFile.string() + ".config.db");
  std::error_code ec;
  if (work.has_parent_path()) fs::create_directories(work.parent_path(), ec);
  if (!ConfigDatabaseBuilder::Build(options_.assetsFolder / "config", work, db, error)) {
    Error("Settings/config.db: " + error);
    return;
  }
  files_["Settings/config.db"] = std::move(db);
}

namespace {

// Three digits, "_", a digit, "_", a digit.
bool IsGameKey(const std::string& key) {
  auto digit = [&](size_t i) { return key[i] >= '0' && key[i] <= '9'; };
  // The length is tested before any digit, so no index runs past the end. 123_4_5 fits; 12_4_5
  // does not.
  return key.size() == 7 && digit(0) && digit(1) && digit(2) && key[3] == '_' && digit(4) && key[5] == '_' &&
         digit(6);
}

}  // namespace

void ContentBuilder::ReadPlayer() {
  const fs::path folder = options_.assetsFolder / "player";
  std::error_code ec;
  // The player folder may be missing, but once it exists it must hold a readable settings.json.
  if (!fs::is_directory(folder, ec)) return;
  std::vector<uint8_t> bytes;
  if (!ReadBytes(folder / "settings.json", bytes)) {
    Error("player/settings.json: cannot be read");
    return;
  }
  std::string why;
  std::optional<eng::PlayerSettings> settings = eng::PlayerSettings::Parse(Text(bytes), why);
  if (!settings) {
    Error("player/settings.json " + why);
    return;
  }
  const std::string gameKey = settings->GameValue("gameKey");
  // The key may be left out; only one that is present has to fit. A misfit does not end the
  // function, so the faults of the scenes are reported in the same run.
  if (settings->gameValues().count("gameKey") && !IsGameKey(gameKey))
    Error("player/settings.json: the game key \"" + gameKey + "\" is not three digits, '_', a digit, '_', a digit");
  const std::string server = settings->GameValue("serverAddress");
  if (settings->gameValues().count("serverAddress") && !server.starts_with("http://") && !server.starts_with("https://"))
    Error("player/settings.json: the server address \"" + server + "\" is neither http:// nor https://");
  files_[eng::PlayerSettings::kFile] = bytes;

  std::set<std::string> expected = {"settings.json"};
  for (const std::string& scene : settings->scenes()) {
    const std::string file = scene + std::string(eng::PlayerSettings::kSceneSuffix);
    // Entered before the scene is read, so a file that cannot be read or fails its check is not
    // reported a second time as unlisted below.
    expected.insert(file);
    std::vector<uint8_t> data;
    if (!ReadBytes(folder / file, data)) {
      Error("player/settings.json lists the scene " + scene + ", but player/" + file + " cannot be read");
      continue;
    }
    if (std::string bad = CheckContent(eng::AssetKind::Scene, data); !bad.empty()) {
      Error("player/" + file + " " + bad);
      continue;
    }
    files_[eng::PlayerSettings::ScenePath(scene)] = std::move(data);
  }
  // Anything else in the folder is an error, so a scene that someone forgot to list does not go
  // missing silently. Names that start with a dot are passed over.
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string leaf = entry.path().filename().string();
    if (!leaf.empty() && leaf.front() != '.' && !expected.count(leaf))
      Error("player/" + leaf + ": not a scene that player/settings.json lists");
  }
}

void ContentBuilder::WriteMeta() {
  ordered_json files = ordered_json::object();
  for (const auto& [path, bytes] : files_) {
    if (path == "meta.json") continue;
    // The build's own files belong to the program, not to the content an update replaces.
    if (path.starts_with(std::string(eng::PlayerSettings::kFolder) + "/")) continue;
    // Hash and size are taken from the exact bytes that go into the package, prefix included. The
    // size is written as text, not as a number.
    files[path] = {{"hash", Md5::Hex(Md5::Of(bytes.data(), bytes.size()))}, {"size", std::to_string(bytes.size())}};
  }
  const std::string text = ordered_json{{"version", options_.contentVersion}, {"files", files}}.dump(2);
  // Added after the loop, so meta.json does not list itself.
  files_["meta.json"] = std::vector<uint8_t>(text.begin(), text.end());
}

bool ContentBuilder::WriteZip() {
  std::error_code ec;
  const fs::path target = options_.packageFile;
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  // The package is built under a temporary name and renamed at the end, so a failed build leaves
  // no half-written file at the target.
  const std::string temporary = target.string() + ".tmp";
  fs::remove(temporary, ec);
  int code = 0;
  zip_t* archive = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!archive) {
    Error("cannot create " + temporary);
    return false;
  }
  // Folder entries first, each after its parent; fixed times keep the package reproducible.
  std::set<std::string> folders = {"assets"};
  auto addParents = [&](std::string path) {
    // AssetBundles/win/ui.qv adds assets/AssetBundles/win and assets/AssetBundles; the file itself
    // is not added.
    for (path = ParentOf(path); !path.empty(); path = ParentOf(path)) folders.insert("assets/" + path);
  };
  for (const auto& [path, bytes] : files_) addParents(path);
  // These folders hold no files, so they need entries of their own to exist in the package.
  for (const std::string& folder : folders_) {
    folders.insert("assets/" + folder);
    addParents(folder);
  }
  constexpr time_t kFixedTime = 1704067200;  // 2024-01-01
  bool ok = true;
  for (const std::string& folder : folders) {
    const zip_int64_t index = zip_dir_add(archive, folder.c_str(), ZIP_FL_ENC_UTF_8);
    if (index < 0) ok = false;
    else zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), kFixedTime, 0);
  }
  for (const auto& [path, bytes] : files_) {
    // The 0 means that libzip neither copies nor frees the bytes. They are read when the archive
    // is closed, so files_ must stay unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const std::string name = "assets/" + path;
    const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      // The archive takes over the source only when adding succeeds; otherwise it still belongs to
      // this function.
      if (source) zip_source_free(source);
      ok = false;
      continue;
    }
    zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), kFixedTime, 0);
  }
  if (!ok) {
    // The error text belongs to the archive, so it is read before zip_discard frees it.
    Error(std::string("cannot add entries to the package: ") + zip_strerror(archive));
    zip_discard(archive);
    fs::remove(temporary, ec);
    return false;
  }
  if (zip_close(archive) != 0) {
    Error(std::string("cannot write the package: ") + zip_strerror(archive));
    // A failed zip_close leaves the archive open, so it still has to be discarded.
    zip_discard(archive);
    fs::remove(temporary, ec);
    return false;
  }
  fs::rename(temporary, target, ec);
  if (ec) {
    // The message is built before the cleanup, which overwrites ec.
    Error("cannot rename " + temporary + " to " + target.string() + ": " + ec.message());
    fs::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace Kel
