#pragma once
#include <string>
#include <utility>
#include <vector>

namespace Kel {

// The records of a content manifest "meta.json":
// {"version": int, "files": {path: {"hash": text, "size": decimal text}}}.
struct MetaInfo {
  struct Header {
    std::string hash;
    std::string size;
    bool operator==(const Header&) const = default;
  };

  // Paths in the order of the file; each path once.
  using FileMap = std::vector<std::pair<std::string, Header>>;

  struct Info {
    int version = 0;
    FileMap files;
  };

  // One change an update applies: state 0 changed, 1 new, -1 only local (to delete).
  struct MetaDiff {
    std::string url;
    std::string hash;
    std::string size;
    int state = 0;
    bool isZip = false;
  };
};

}  // namespace Kel
