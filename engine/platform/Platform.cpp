/*
 * Probes the machine once, in the constructor, from environment variables, sysconf, two small
 * system files and uname, with a fallback for each fact that cannot be read. After that the object
 * is plain state: setters replace values and the vibration calls append to one list, in call
 * order, until ClearRecords. The two writable folders are made by the getters through
 * EnsureFolder, not by the constructor. The three package queries turn their argument into a full
 * address with ResolveAddress and pass it to packageFile_, which must be given the same path as
 * packagePath_.
 */
#include "engine/platform/Platform.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/console/Console.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// An unset variable and one set to nothing both come back empty, so callers need a single test.
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// XDG base folders must be absolute; a relative value is ignored as the standard says.
std::string XdgFolder(const char* variable, const char* homeFallback, const char* app) {
  // With HOME=/home/user and no XDG_DATA_HOME the data folder is /home/user/.local/share/toys.
  // Without HOME it falls under the system's temporary folder, so the result is never just
  // "/.local/share/toys".
  std::string base = Env(variable);
  if (base.empty() || base.front() != '/') {
    const std::string home = Env("HOME");
    base = home.empty() ? fs::temp_directory_path().string() : home + "/" + homeFallback;
  }
  return base + "/" + app;
}

// A file that cannot be opened gives an empty text, the same as an empty first line; the
// constructor relies on that to choose its fallbacks.
std::string FirstLine(const char* path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return line;
}

std::string HexDigest(std::string_view text) {
  // FNV-1a, twice with different offsets, for a stable 32-digit id that does not expose
  // the machine id itself.
  std::string out;
  // Each 64-bit hash gives 16 hex digits, highest four bits first, so the two passes make 32.
  // Changing either offset or the prime changes the identifier of every machine.
  for (uint64_t hash : {0xcbf29ce484222325ull, 0x84222325cbf29ce4ull}) {
    for (unsigned char c : text) hash = (hash ^ c) * 0x100000001b3ull;
    static constexpr char kDigits[] = "0123456789abcdef";
    for (int shift = 60; shift >= 0; shift -= 4) out.push_back(kDigits[(hash >> shift) & 0xF]);
  }
  return out;
}

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Chinese: return "Chinese";
    case SystemLanguage::ChineseSimplified: return "ChineseSimplified";
    case SystemLanguage::ChineseTraditional: return "ChineseTraditional";
    case SystemLanguage::English: return "English";
    case SystemLanguage::French: return "French";
    case SystemLanguage::German: return "German";
    case SystemLanguage::Japanese: return "Japanese";
    case SystemLanguage::Korean: return "Korean";
    case SystemLanguage::Portuguese: return "Portuguese";
    case SystemLanguage::Russian: return "Russian";
    case SystemLanguage::Spanish: return "Spanish";
    case SystemLanguage::Unknown: return "Unknown";
  }
  // Reached only by a value outside the enumerators. The switch has no default, so compilers can
  // warn when a new language is left out.
  return "Unknown";
}

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
  // Cuts at the first separator: "zh_CN.UTF-8" gives "zh" and "pt-BR" gives "pt". With no
  // separator find_first_of returns npos and the whole text is kept. The region test below
  // searches the full locale, since the cut removes it.
  const std::string_view language = locale.substr(0, locale.find_first_of("_.@-"));
  if (language == "zh") {
    for (std::string_view traditional : {"_TW", "_HK", "_MO", "Hant"})
      if (locale.find(traditional) != std::string_view::npos) return SystemLanguage::ChineseTraditional;
    return SystemLanguage::ChineseSimplified;
  }
  if (language == "pt") return SystemLanguage::Portuguese;
  return SystemLanguage::English;
}

Platform::Platform()
    : persistentDataPath_(XdgFolder("XDG_DATA_HOME", ".local/share", "toys")),
      temporaryCachePath_(XdgFolder("XDG_CACHE_HOME", ".cache", "toys")) {
  // POSIX precedence: LC_ALL over LC_MESSAGES over LANG.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // The first variable that is not empty decides, even if its locale is not recognised: LC_ALL=C
    // gives English although LANG may be zh_CN.UTF-8.
    const std::string locale = Env(variable);
    if (locale.empty()) continue;
    systemLanguage_ = SystemLanguageFromLocale(locale);
    break;
  }

  // hardware_concurrency may return 0 when the count is unknown, hence the lower bound of 1.
  processorCount_ = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGE_SIZE);
  // sysconf returns -1 on failure; the default size then stays. The product is taken in long long
  // before dividing: 4194304 pages of 4096 bytes give 16384 MB.
  if (pages > 0 && pageSize > 0)
    systemMemorySize_ = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));

  // The buffer starts zeroed and its last byte is withheld from gethostname, so a name cut to fit
  // is still terminated.
  std::array<char, 256> host{};
  deviceName_ = gethostname(host.data(), host.size() - 1) == 0 ? host.data() : "localhost";
  deviceModel_ = FirstLine("/sys/devices/virtual/dmi/id/product_name");
  if (deviceModel_.empty()) deviceModel_ = "PC";
  std::string machineId = FirstLine("/etc/machine-id");
  // Needs deviceName_ set above, as it stands in when the machine id cannot be read. Machines
  // sharing a host name then share an identifier.
  deviceUniqueIdentifier_ = HexDigest(machineId.empty() ? deviceName_ : machineId);

  utsname names{};
  if (uname(&names) == 0)
    operatingSystem_ = std::string(names.sysname) + " " + names.release + " " + names.machine;
  else
    operatingSystem_ = "Linux";
}

void Platform::SetPackagePath(std::string path) {
  packagePath_ = std::move(path);
  // Passes the member, because the parameter has just been moved from.
  packageFile_.SetPath(packagePath_);
}

// The flag is set before the attempt, so a failure is logged once and not retried until the path
// is set again. The path is returned either way; callers cannot tell from it that the folder
// exists.
const std::string& Platform::EnsureFolder(const std::string& path, bool& ensured, const char* what) {
  if (!ensured) {
    ensured = true;
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) Console::Error(std::string("Platform: cannot create the ") + what + " folder " + path + ": " + ec.message());
  }
  return path;
}

const std::string& Platform::persistentDataPath() {
  return EnsureFolder(persistentDataPath_, persistentEnsured_, "persistent data");
}

void Platform::SetPersistentDataPath(std::string path) {
  persistentDataPath_ = std::move(path);
  // Makes the next read create the new folder, even if the old one was already made.
  persistentEnsured_ = false;
}

const std::string& Platform::temporaryCachePath() {
  return EnsureFolder(temporaryCachePath_, temporaryEnsured_, "temporary cache");
}

void Platform::SetTemporaryCachePath(std::string path) {
  temporaryCachePath_ = std::move(path);
  temporaryEnsured_ = false;
}

bool Platform::isEditor() const {
  return platform_ == PlatformKind::WindowsEditor || platform_ == PlatformKind::OSXEditor;
}

bool Platform::isMobilePlatform() const {
  return platform_ == PlatformKind::Android || platform_ == PlatformKind::IPhonePlayer;
}

// An empty request takes the struct's defaults: Kind::Default and a repeat of -1.
void Platform::Vibrate() { vibrations_.push_back({}); }

void Platform::VibrateFor(int64_t milliseconds) {
  vibrations_.push_back({VibrationRequest::Kind::Duration, milliseconds, {}, -1});
}

void Platform::VibratePattern(std::vector<int64_t> pattern, int repeat) {
  vibrations_.push_back({VibrationRequest::Kind::Pattern, 0, std::move(pattern), repeat});
}

void Platform::CancelVibrate() { vibrations_.push_back({VibrationRequest::Kind::Cancel, 0, {}, -1}); }

void Platform::ClearRecords() {
  vibrations_.clear();
  openedURLs_.clear();
  quitRequested_ = false;
}

std::string Platform::streamingAssetsPath() const {
  return streamingAssetsPath_.empty() ? packagePath_ + "!/assets" : streamingAssetsPath_;
}

std::string Platform::ResolveAddress(const std::string& addressOrRelative) const {
  // Only a text with neither "!/" nor a leading '/' is relative. With the package at
  // /data/game.apk and no folder set, "Settings/config.db" becomes
  // "/data/game.apk!/assets/Settings/config.db", while "/tmp/a.txt" passes unchanged.
  const bool relative = addressOrRelative.find("!/") == std::string::npos &&
                        (addressOrRelative.empty() || addressOrRelative.front() != '/');
  return relative ? streamingAssetsPath() + "/" + addressOrRelative : addressOrRelative;
}

bool Platform::ReadPackageFile(const std::string& addressOrRelative, std::vector<uint8_t>& out) {
  return packageFile_.Read(ResolveAddress(addressOrRelative), out);
}

bool Platform::PackageFileExists(const std::string& addressOrRelative) {
  return packageFile_.FileExists(ResolveAddress(addressOrRelative));
}

bool Platform::PackageDirectoryExists(const std::string& addressOrRelative) {
  return packageFile_.DirectoryExists(ResolveAddress(addressOrRelative));
}

}  // namespace eng
