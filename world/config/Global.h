#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/config/IConfig.h"
#include "engine/object/TypeRegistry.h"
#include "world/config/GlobalDefine.h"

namespace Kel {

// A row of the table "global", as read. The registered fields are the table's columns.
// Serializable comes first among the bases: the field accessors expect it at the start.
class Global : public eng::Serializable, public IConfig {
  ENG_TYPE(Global, void)

 public:
  int32_t id() const { return id_; }
  void SetId(int32_t v) { id_ = v; }
  int32_t value() const { return value_; }
  void SetValue(int32_t v) { value_ = v; }
  int32_t type() const { return type_; }
  void SetType(int32_t v) { type_ = v; }
  const std::string& icon() const { return icon_; }
  void SetIcon(std::string v) { icon_ = std::move(v); }
  const std::string& name() const { return name_; }
  void SetName(std::string v) { name_ = std::move(v); }

  // A new parsed object with every column copied.
  std::shared_ptr<GlobalDefine> parse() const;

  static void DescribeFields(eng::TypeBuilder<Global>& b);

 private:
  int32_t id_ = 0;
  int32_t value_ = 0;
  int32_t type_ = 0;
  std::string icon_;
  std::string name_;
};

}  // namespace Kel
