/*
 * Resolves relative file names against an ordered folder list and remembers the hits. Init
 * captures the engine's folders, derives the patch, data and package paths from them and fills the
 * list; FullPathForFileName then walks it from front to back. Everything works on the single
 * PathState behind S(), which has no lock. The folder getters combine the captured strings with
 * the platform kind at the moment of the call, so they can change when an engine appears.
 */
#include "core/paths/PathHelper.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "core/log/Log.h"
#include "core/paths/FileHelper.h"
#include "core/paths/I18nHelper.h"
#include "engine/platform/Platform.h"
#include "engine/time/Engine.h"

namespace Kel {
namespace {

// Transparent hash: with std::equal_to<> it allows cache look-ups by string_view without building
// a std::string.
struct StringHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
};

struct PathState {
  std::string appName = "RoVirozozer";
  std::string platformName = "StandaloneWindows/";
  std::string streamingAssetsPath;
  std::string dataPath;
  std::string persistentDataPath;
  bool captured = false;
  std::string extPath;
  std::vector<std::string> searchPath;
  std::string curLangPath;
  std::string defaultLangPath;
  // Keyed by the name after its backslashes became slashes, so both spellings share one entry. A
  // hit is not checked against the disk again: a file placed later in an earlier folder is seen
  // only after PurgeCachedEntries or Reload.
  std::unordered_map<std::string, ResFile, StringHash, std::equal_to<>> fullPathCache;
};

PathState& S() {
  static PathState state;
  return state;
}

eng::Platform* EnginePlatform() { return eng::Engine::HasCurrent() ? &eng::Engine::Current().platform() : nullptr; }

std::string Lower(std::string text) {
  // The unsigned char parameter matters: std::tolower is undefined for negative char values.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::string Slashes(std::string text) {
  std::replace(text.begin(), text.end(), '\\', '/');
  return text;
}

// A name that stays inside the folder it is joined to.
bool IsConfinedName(std::string_view name) {
  if (name.empty() || name.front() == '/') return false;
  if (name.find(':') != std::string_view::npos) return false;  // drive letters, "jar:file:" and the like
  size_t start = 0;
  // Whole segments are compared: "ui/../x" yields "ui", then "..", and is refused, while "a..b"
  // passes. After the last segment start becomes size + 1, which ends the loop.
  while (start <= name.size()) {
    const size_t end = std::min(name.find('/', start), name.size());
    if (name.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

enum class Kind { Editor, IPhone, Android, Other };

// The editor is tested first, so it wins whatever platform() reports.
Kind PlatformKindNow() {
  eng::Platform* p = EnginePlatform();
  if (!p) return Kind::Other;
  if (p->isEditor()) return Kind::Editor;
  if (p->platform() == eng::PlatformKind::IPhonePlayer) return Kind::IPhone;
  if (p->platform() == eng::PlatformKind::Android) return Kind::Android;
  return Kind::Other;
}

}  // namespace

void PathHelper::CaptureFolders() {
  PathState& s = S();
  if (eng::Platform* p = EnginePlatform()) {
    s.streamingAssetsPath = p->streamingAssetsPath();
    s.dataPath = p->dataPath();
    s.persistentDataPath = p->persistentDataPath();
  }
  // Set even without an engine, so DataPath and AppContentPath do not try again; Init captures
  // afresh each time.
  s.captured = true;
}

// A folder already listed moves to the end instead of appearing twice. In the editor DataPath()
// and AppContentPath() are the same folder, so Init's six calls leave three entries: patch,
// bundles, streaming assets.
void PathHelper::AddSearchPath(std::string folder) {
  folder = Slashes(std::move(folder));
  auto& list = S().searchPath;
  std::erase(list, folder);
  list.push_back(std::move(folder));
}

void PathHelper::Init(EnumI18nType type) {
  PathState& s = S();
  I18nHelper::s_curLang = type;
  s.searchPath.clear();
  s.defaultLangPath = I18nHelper::GetCurLangFolder(EnumI18nType::kDefault);
  s.curLangPath = I18nHelper::GetCurLangFolder(type);
  // Has to precede the AddSearchPath calls, whose folders are built from the captured strings.
  CaptureFolders();
  Log::InfoFormat("{0} {1} {2}", s.defaultLangPath, s.curLangPath, AssetBundlePath());

  AddSearchPath(PatchPath());
  AddSearchPath(DataPath() + AssetBundlePath());
  AddSearchPath(DataPath());
  AddSearchPath(AppContentPath() + AssetBundlePath());
  AddSearchPath(AppContentPath());
  // On iPhone and Android this differs from AppContentPath(); elsewhere it repeats the previous
  // entry and AddSearchPath folds the two.
  AddSearchPath(s.streamingAssetsPath + "/");
  PrintPath();
}

void PathHelper::Reload(EnumI18nType type) {
  S().searchPath.clear();
  // A cache hit returns before any folder is looked at, so entries left here would still point to
  // files found through the old list.
  S().fullPathCache.clear();
  Init(type);
}

void PathHelper::PrintPath() {
  for (const std::string& folder : S().searchPath) Log::QZ(CompositeFormat("---------FileSearchPath:  {0}", {folder}));
}

void PathHelper::PurgeCachedEntries() { S().fullPathCache.clear(); }

void PathHelper::SetExtPath(std::string value) { S().extPath = std::move(value); }

// The getters returning references expose the shared state itself: a later Init or SetExtPath
// changes what the caller sees.
const std::string& PathHelper::GetCurLangPath() { return S().curLangPath; }

const std::string& PathHelper::GetDefaultLangPath() { return S().defaultLangPath; }

const std::string& PathHelper::extPath() { return S().extPath; }

const std::vector<std::string>& PathHelper::SearchPaths() { return S().searchPath; }

size_t PathHelper::cacheSize() { return S().fullPathCache.size(); }

bool PathHelper::IsLangExist(EnumI18nType type) {
  // No separator is put between "assets" and extPath, so extPath brings its own slashes: "/Res/"
  // with kJp ends in "assets/res/jp/".
  return FileHelper::IsFolderExits(AppContentPath() + AssetBundlePath() + "assets" + Lower(S().extPath) +
                                   Lower(I18nHelper::GetCurLangFolder(type)));
}

ResFile PathHelper::FullPathForFileName(std::string_view fileName) {
  if (fileName.empty()) return ResFile();
  std::string name = Slashes(std::string(fileName));
  PathState& s = S();
  // Looking here before the name check is enough, because only names that passed the check are
  // ever stored.
  if (auto it = s.fullPathCache.find(name); it != s.fullPathCache.end()) return it->second;
  // Names come from manifests too; one that climbs out of its folder could reach any file.
  if (!IsConfinedName(name)) {
    Log::Error("FullPathForFileName refused a name outside the search folders:", name);
    return ResFile();
  }
  for (const std::string& folder : s.searchPath) {
    std::string candidate = folder + name;
    if (!FileHelper::IsFileExist(candidate)) continue;
    ResFile found;
    const size_t slash = name.rfind('/');
    found.SetFileName(slash == std::string::npos ? name : name.substr(slash + 1));
    // Must run before candidate is moved away on the next line; name is likewise moved only after
    // its last use.
    found.SetIsAbsolutePath(IsAbsolutePath(candidate));
    found.SetFullPath(std::move(candidate));
    s.fullPathCache.emplace(std::move(name), found);
    return found;
  }
  return ResFile();
}

// Outside the editor the lowercased application name is appended: a base of "/data/x" gives
// "/data/x/rovirozozer/". The slash is added only when missing.
std::string PathHelper::DataPath() {
  PathState& s = S();
  if (!s.captured) CaptureFolders();
  const Kind kind = PlatformKindNow();
  if (kind == Kind::Editor) return s.streamingAssetsPath + "/";
  std::string base = (kind == Kind::IPhone || kind == Kind::Android) ? s.persistentDataPath : s.dataPath;
  if (!base.empty() && base.back() != '/') base += '/';
  return base + Lower(s.appName) + "/";
}

std::string PathHelper::PatchPath() {
  if (PlatformKindNow() == Kind::Editor) {
    std::string data = EnginePlatform() ? EnginePlatform()->dataPath() : std::string();
    // "/proj/Assets" becomes "/proj/Patch", beside the asset folder rather than inside it.
    if (const size_t at = data.find("Assets"); at != std::string::npos) data.replace(at, 6, "Patch");
    return data + "/";
  }
  return DataPath() + "Patch/";
}

std::string PathHelper::DownloadPath() { return DataPath() + "Update/"; }

std::string PathHelper::PlatformName() {
  switch (PlatformKindNow()) {
    case Kind::IPhone: return "iOS/";
    case Kind::Android: return "Android/";
    default: return S().platformName;
  }
}

std::string PathHelper::AssetBundlePath() { return "AssetBundles/" + PlatformName(); }

std::string PathHelper::AppContentPath() {
  PathState& s = S();
  if (!s.captured) CaptureFolders();
  switch (PlatformKindNow()) {
    case Kind::IPhone: return s.dataPath + "/Raw/";
    // Packaged files sit inside the application archive on Android, so this is a jar URL with the
    // entry path after "!".
    case Kind::Android: return "jar:file://" + s.dataPath + "!/assets/";
    default: return s.streamingAssetsPath + "/";
  }
}

bool PathHelper::IsAbsolutePath(std::string_view fullPath) {
  eng::Platform* p = EnginePlatform();
  if (!p) return false;
  const std::string streaming = p->streamingAssetsPath();
  if (!streaming.empty() && fullPath.find(streaming) != std::string_view::npos) return true;
  const std::string& persistent = p->persistentDataPath();
  return !persistent.empty() && fullPath.find(persistent) != std::string_view::npos;
}

void PathHelper::ResetForTests() {
  S() = PathState();
  I18nHelper::s_curLang = EnumI18nType::kDefault;
}

}  // namespace Kel
