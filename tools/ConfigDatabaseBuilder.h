#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Kel {

// Makes the configuration database from SQL text: every ".sql" file of a folder, in name
// order, each in one transaction. A missing or empty folder gives an empty database.
class ConfigDatabaseBuilder {
 public:
  static bool Build(const std::filesystem::path& sqlFolder, const std::filesystem::path& workFile,
                    std::vector<uint8_t>& out, std::string& error);
};

}  // namespace Kel
