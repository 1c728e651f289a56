#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/data/UpdateModelData.h"

namespace Kel {

// The server's version reply {code, data}.
class VersionUpdateModel {
 public:
  // 200 when the request succeeded.
  int32_t code() const { return code_; }
  void SetCode(int32_t v) { code_ = v; }
  // Null when the reply has no data object.
  const std::optional<UpdateModelData>& data() const { return data_; }
  void SetData(std::optional<UpdateModelData> v) { data_ = std::move(v); }

  // Nothing when the text is not a JSON object (logged).
  static std::optional<VersionUpdateModel> FromJson(std::string_view text);
  static VersionUpdateModel FromJson(const nlohmann::json& object);

 private:
  int32_t code_ = 0;
  std::optional<UpdateModelData> data_;
};

}  // namespace Kel
