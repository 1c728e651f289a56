#pragma once
#include <string>

namespace Kel {

// A record of the idle world kept under one key of the save file.
class BaseData {
 public:
  virtual ~BaseData() = default;
  // Reads the record under key; a missing key leaves the empty record.
  virtual void Load(const std::string& key) = 0;
  virtual void Save(const std::string& key) = 0;
};

}  // namespace Kel
