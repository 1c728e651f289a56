// Linked into every test program: each test process gets its own data and cache folders, so
// tests that run in parallel never share preferences or saves through the user's home folder.
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace {

class IsolatedDataHome {
 public:
  IsolatedDataHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "toys-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    root_ = pattern;
    setenv("XDG_DATA_HOME", (root_ + "/data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (root_ + "/cache").c_str(), 1);
  }
  ~IsolatedDataHome() {
    if (root_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

 private:
  std::string root_;
};

const IsolatedDataHome isolatedDataHome;

}  // namespace
