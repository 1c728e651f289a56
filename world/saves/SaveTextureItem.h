#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Kel {

// The saved photo of one made toy: its id, the photo's file name and its hearts.
struct SaveTextureItem {
  int32_t id = 0;
  std::string photoPath;
  int32_t heart = 0;

  nlohmann::ordered_json ToJson() const;
  // False when a field held something of another kind (it keeps its default).
  bool Read(const nlohmann::ordered_json& json);
};

}  // namespace Kel
