#pragma once
// Writes zip archives for the tests: files, folder entries and links, stored uncompressed
// so that a test can damage an entry's bytes in place.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <string>
#include <vector>

namespace Kel::test {

struct ZipEntry {
  enum class Kind { File, Folder, Link };
  std::string name;
  std::string content;  // a link's target for Link
  Kind kind = Kind::File;
};

inline ZipEntry Folder(std::string name) { return {std::move(name), "", ZipEntry::Kind::Folder}; }
inline ZipEntry Link(std::string name, std::string target) {
  return {std::move(name), std::move(target), ZipEntry::Kind::Link};
}

inline void MakeArchive(const std::string& path, const std::vector<ZipEntry>& entries) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  for (const ZipEntry& e : entries) {
    zip_int64_t index;
    if (e.kind == ZipEntry::Kind::Folder) {
      std::string name = e.name;
      if (!name.empty() && name.back() == '/') name.pop_back();
      index = zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_RAW);
    } else {
      zip_source_t* source = zip_source_buffer(archive, e.content.data(), e.content.size(), 0);
      ASSERT_NE(source, nullptr);
      index = zip_file_add(archive, e.name.c_str(), source, ZIP_FL_ENC_RAW);
      ASSERT_GE(index, 0) << e.name;
      zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
      if (e.kind == ZipEntry::Kind::Link)
        zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                         static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
    }
    ASSERT_GE(index, 0) << e.name;
  }
  ASSERT_EQ(zip_close(archive), 0);
}

}  // namespace Kel::test
