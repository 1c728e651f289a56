// The prefs file as found on disk, then a change and a save over it.
#include <fstream>

#include "engine/prefs/Prefs.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::SharedEngine();  // for its quiet log
  const std::filesystem::path file = fuzz::FreshScratch() / "prefs.json";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  eng::Prefs prefs(file.string());
  prefs.GetInt("curLv");
  prefs.GetString("name");
  prefs.SetInt("fuzz", static_cast<int>(size));
  prefs.Save();
  eng::Prefs again(file.string());
  return 0;
}
