#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/config/IConfig.h"
#include "engine/object/TypeRegistry.h"
#include "world/config/FuncSwitchDefine.h"

namespace Kel {

// A row of the table "func_switch", as read. The registered fields are the table's columns.
// Serializable comes first among the bases: the field accessors expect it at the start.
class FuncSwitch : public eng::Serializable, public IConfig {
  ENG_TYPE(FuncSwitch, void)

 public:
  int32_t id() const { return id_; }
  void SetId(int32_t v) { id_ = v; }
  int32_t enumType() const { return enumType_; }
  void SetEnumType(int32_t v) { enumType_ = v; }
  const std::string& module() const { return module_; }
  void SetModule(std::string v) { module_ = std::move(v); }
  int32_t state() const { return state_; }
  void SetState(int32_t v) { state_ = v; }

  // A new parsed object with every column copied.
  std::shared_ptr<FuncSwitchDefine> parse() const;

  static void DescribeFields(eng::TypeBuilder<FuncSwitch>& b);

 private:
  int32_t id_ = 0;
  int32_t enumType_ = 0;
  std::string module_;
  int32_t state_ = 0;
};

}  // namespace Kel
