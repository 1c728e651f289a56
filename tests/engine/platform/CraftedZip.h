#pragma once
// Zip archives written byte by byte, so a test can make the directory claim what it likes.
#include <cstdint>
#include <string>
#include <vector>

namespace plat_test {

struct CraftedEntry {
  std::string name;
  std::string stored;      // the entry's bytes as they lie in the archive
  uint16_t method = 0;     // 0 stored, 8 deflate
  uint32_t claimedSize = 0;  // the uncompressed size the headers claim
  uint32_t crc = 0;
};

// "data" as one stored deflate block: valid deflate input that inflates to itself.
inline std::string DeflateStored(const std::string& data) {
  std::string out;
  const uint16_t len = static_cast<uint16_t>(data.size());
  out.push_back('\x01');
  out.push_back(static_cast<char>(len & 0xff));
  out.push_back(static_cast<char>(len >> 8));
  out.push_back(static_cast<char>(~len & 0xff));
  out.push_back(static_cast<char>((~len >> 8) & 0xff));
  return out + data;
}

inline std::string CraftZip(const std::vector<CraftedEntry>& entries) {
  auto u16 = [](std::string& s, uint32_t v) {
    s.push_back(static_cast<char>(v & 0xff));
    s.push_back(static_cast<char>((v >> 8) & 0xff));
  };
  auto u32 = [&](std::string& s, uint32_t v) {
    u16(s, v & 0xffff);
    u16(s, v >> 16);
  };
  std::string body, directory;
  for (const CraftedEntry& e : entries) {
    const uint32_t offset = static_cast<uint32_t>(body.size());
    // What the local header and the directory record share, from the version needed to
    // extract to the extra field's length.
    auto shared = [&](std::string& s) {
      u16(s, 20);
      u16(s, 0);
      u16(s, e.method);
      u16(s, 0);
      u16(s, 0x21);
      u32(s, e.crc);
      u32(s, static_cast<uint32_t>(e.stored.size()));
      u32(s, e.claimedSize);
      u16(s, static_cast<uint32_t>(e.name.size()));
      u16(s, 0);
    };
    u32(body, 0x04034b50);
    shared(body);
    body += e.name + e.stored;

    u32(directory, 0x02014b50);
    u16(directory, 20);  // made by
    shared(directory);
    u16(directory, 0);
    u16(directory, 0);
    u16(directory, 0);
    u32(directory, 0);
    u32(directory, offset);
    directory += e.name;
  }
  std::string end;
  u32(end, 0x06054b50);
  u16(end, 0);
  u16(end, 0);
  u16(end, static_cast<uint32_t>(entries.size()));
  u16(end, static_cast<uint32_t>(entries.size()));
  u32(end, static_cast<uint32_t>(directory.size()));
  u32(end, static_cast<uint32_t>(body.size()));
  u16(end, 0);
  return body + directory + end;
}

}  // namespace plat_test
