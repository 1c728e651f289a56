#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/PackageFile.h"
#include "engine/platform/Screen.h"

namespace eng {

enum class PlatformKind { Android, IPhonePlayer, WindowsEditor, OSXEditor, LinuxPlayer, WindowsPlayer };

enum class SystemLanguage {
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  English,
  French,
  German,
  Japanese,
  Korean,
  Portuguese,
  Russian,
  Spanish,
  Unknown,
};

// The language's name as the engine lists it ("ChineseSimplified", "English", ...).
std::string_view SystemLanguageName(SystemLanguage language);
// From a POSIX locale text such as "zh_CN.UTF-8": Chinese locales give ChineseSimplified
// (ChineseTraditional for zh_TW / zh_HK / zh_MO / zh_Hant), "pt" gives Portuguese, anything
// else English.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// One call to the vibrator, recorded instead of reaching any device.
struct VibrationRequest {
  enum class Kind { Default, Duration, Pattern, Cancel };
  Kind kind = Kind::Default;
  int64_t milliseconds = 0;      // Duration
  std::vector<int64_t> pattern;  // Pattern: off/on times in milliseconds
  int repeat = -1;               // Pattern: index to repeat from, -1 for once
};

// The application's view of the device and its installation. Every value is settable so
// the runner can fill in the real machine and tests can inject theirs. Main thread only,
// except packageFile(), which workers may use directly.
class Platform {
 public:
  // Defaults come from the environment: $XDG_DATA_HOME / $HOME for the persistent folder,
  // $XDG_CACHE_HOME for the cache, LC_ALL / LC_MESSAGES / LANG for the language, and the
  // machine's cheap facts (processors, memory, host name, kernel).
  Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  // Paths. Folders are created on first read, so setting a path costs nothing.
  const std::string& packagePath() const { return packagePath_; }
  void SetPackagePath(std::string path);
  // "<packagePath>!/assets": files inside are addressed "<packagePath>!/assets/relative/name".
  // An editor layout may set a plain folder instead; an empty text restores the default.
  std::string streamingAssetsPath() const;
  void SetStreamingAssetsPath(std::string path) { streamingAssetsPath_ = std::move(path); }
  const std::string& persistentDataPath();
  void SetPersistentDataPath(std::string path);
  const std::string& temporaryCachePath();
  void SetTemporaryCachePath(std::string path);
  // As on the phone, the installed package itself until set otherwise.
  const std::string& dataPath() const { return dataPath_.empty() ? packagePath_ : dataPath_; }
  void SetDataPath(std::string path) { dataPath_ = std::move(path); }

  PlatformKind platform() const { return platform_; }
  void SetPlatform(PlatformKind kind) { platform_ = kind; }
  bool isEditor() const;
  bool isMobilePlatform() const;

  const std::string& version() const { return version_; }
  void SetVersion(std::string version) { version_ = std::move(version); }
  const std::string& identifier() const { return identifier_; }
  void SetIdentifier(std::string identifier) { identifier_ = std::move(identifier); }
  const std::string& productName() const { return productName_; }
  void SetProductName(std::string name) { productName_ = std::move(name); }

  SystemLanguage systemLanguage() const { return systemLanguage_; }
  void SetSystemLanguage(SystemLanguage language) { systemLanguage_ = language; }

  NetworkReachability internetReachability() const { return reachability_; }
  void SetInternetReachability(NetworkReachability reachability) { reachability_ = reachability; }

  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }

  // Device facts.
  const std::string& deviceModel() const { return deviceModel_; }
  void SetDeviceModel(std::string model) { deviceModel_ = std::move(model); }
  const std::string& deviceName() const { return deviceName_; }
  void SetDeviceName(std::string name) { deviceName_ = std::move(name); }
  // Derived from the machine id, not the id itself.
  const std::string& deviceUniqueIdentifier() const { return deviceUniqueIdentifier_; }
  void SetDeviceUniqueIdentifier(std::string id) { deviceUniqueIdentifier_ = std::move(id); }
  const std::string& operatingSystem() const { return operatingSystem_; }
  void SetOperatingSystem(std::string text) { operatingSystem_ = std::move(text); }
  int systemMemorySize() const { return systemMemorySize_; }  // MB
  void SetSystemMemorySize(int megabytes) { systemMemorySize_ = megabytes; }
  int processorCount() const { return processorCount_; }
  void SetProcessorCount(int count) { processorCount_ = count; }
  int graphicsMemorySize() const { return graphicsMemorySize_; }  // MB
  void SetGraphicsMemorySize(int megabytes) { graphicsMemorySize_ = megabytes; }
  const std::string& graphicsDeviceName() const { return graphicsDeviceName_; }
  void SetGraphicsDeviceName(std::string name) { graphicsDeviceName_ = std::move(name); }
  int graphicsDeviceVendorID() const { return graphicsDeviceVendorID_; }
  void SetGraphicsDeviceVendorID(int id) { graphicsDeviceVendorID_ = id; }

  // Vibrator: calls are only recorded.
  bool hasVibrator() const { return hasVibrator_; }
  void SetHasVibrator(bool has) { hasVibrator_ = has; }
  void Vibrate();
  void VibrateFor(int64_t milliseconds);
  void VibratePattern(std::vector<int64_t> pattern, int repeat);
  void CancelVibrate();
  const std::vector<VibrationRequest>& vibrations() const { return vibrations_; }

  // Recorded, never opened.
  void OpenURL(const std::string& url) { openedURLs_.push_back(url); }
  const std::vector<std::string>& openedURLs() const { return openedURLs_; }

  // The runner polls this and ends the loop.
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Application state as the runner reports it; the engine dispatches the callbacks.
  bool isPaused() const { return paused_; }
  void SetPaused(bool paused) { paused_ = paused; }
  bool isFocused() const { return focused_; }
  void SetFocused(bool focused) { focused_ = focused; }
  bool isQuitting() const { return quitting_; }
  void SetQuitting(bool quitting) { quitting_ = quitting; }

  // Forgets the recorded vibrations, URLs and quit request.
  void ClearRecords();

  // Package reads; see PackageFile for the address forms. Here a relative name is taken
  // under streamingAssetsPath(), so it also works when that is a plain folder.
  PackageFile& packageFile() { return packageFile_; }
  bool ReadPackageFile(const std::string& addressOrRelative, std::vector<uint8_t>& out);
  bool PackageFileExists(const std::string& addressOrRelative);
  bool PackageDirectoryExists(const std::string& addressOrRelative);

 private:
  const std::string& EnsureFolder(const std::string& path, bool& ensured, const char* what);

  std::string ResolveAddress(const std::string& addressOrRelative) const;

  std::string packagePath_;
  std::string streamingAssetsPath_;
  std::string dataPath_;
  std::string persistentDataPath_;
  bool persistentEnsured_ = false;
  std::string temporaryCachePath_;
  bool temporaryEnsured_ = false;

  PlatformKind platform_ = PlatformKind::Android;
  std::string version_ = "1.0.0";
  std::string identifier_ = "com.toys.game";
  std::string productName_ = "toys";
  SystemLanguage systemLanguage_ = SystemLanguage::English;
  NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
  Screen screen_;

  std::string deviceModel_;
  std::string deviceName_;
  std::string deviceUniqueIdentifier_;
  std::string operatingSystem_;
  int systemMemorySize_ = 4096;
  int processorCount_ = 4;
  int graphicsMemorySize_ = 1024;
  std::string graphicsDeviceName_ = "Software Rasterizer";
  int graphicsDeviceVendorID_ = 0;

  bool hasVibrator_ = true;
  std::vector<VibrationRequest> vibrations_;
  std::vector<std::string> openedURLs_;
  bool quitRequested_ = false;
  bool paused_ = false;
  bool focused_ = true;
  bool quitting_ = false;

  PackageFile packageFile_;
};

}  // namespace eng
