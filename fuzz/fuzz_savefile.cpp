// A save file as found on disk, then its keys read, one changed and the file reopened.
#include <fstream>
#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "pkg/savefile/SaveFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::SharedEngine();  // for its quiet log
  const std::filesystem::path file = fuzz::FreshScratch() / "save.json";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  {
    pkg::savefile::SaveFile save(file);
    for (const std::string& key : save.Keys()) save.Load(key);
    save.Save("fuzz", pkg::savefile::SaveFile::Value(static_cast<int64_t>(size)));
  }
  pkg::savefile::SaveFile again(file);
  again.Keys();
  return 0;
}
