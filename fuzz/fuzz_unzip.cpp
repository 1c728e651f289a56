// Archives: unpacked into a scratch folder entry by entry, and read through the package
// reader.
#include <fstream>
#include <sstream>

#include "content/update/Unzip.h"
#include "engine/platform/PackageFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::SharedEngine();
  // Emptied for each input, so files unpacked from an earlier one do not mix with these.
  const std::filesystem::path scratch = fuzz::FreshScratch();
  {
    auto unzip = Kel::Unzip::Create("fuzz.zip", (scratch / "out").string());
    std::istringstream stream(std::string(fuzz::AsText(data, size)));
    if (unzip->OpenWithStream(stream)) {
      unzip->BeginUnzip();
      while (unzip->HasNextEntry()) unzip->UnzipNextEntry();
      unzip->EndUnzip();
    }
  }
  const std::filesystem::path package = scratch / "toys.zip";
  // The same bytes, now as a file. The temporary stream closes at the end of this statement, so
  // the writing is over before PackageFile opens it.
  std::ofstream(package, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  eng::PackageFile file(package.string());
  std::vector<uint8_t> bytes;
  // Asked for whether or not the archive has them; Read runs even when FileExists finds nothing.
  for (const char* name : {"Settings/config.db", "meta.json", "a.txt"}) {
    file.FileExists(name);
    file.Read(name, bytes);
  }
  file.DirectoryExists("Settings");
  return 0;
}
