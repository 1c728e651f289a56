#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/config/IConfig.h"
#include "engine/object/TypeRegistry.h"
#include "world/config/ItemDefine.h"

namespace Kel {

// A row of the table "item", as read. The registered fields are the table's columns.
// Serializable comes first among the bases: the field accessors expect it at the start.
class Item : public eng::Serializable, public IConfig {
  ENG_TYPE(Item, void)

 public:
  int32_t id() const { return id_; }
  void SetId(int32_t v) { id_ = v; }
  int32_t type() const { return type_; }
  void SetType(int32_t v) { type_ = v; }
  int32_t unlockType() const { return unlockType_; }
  void SetUnlockType(int32_t v) { unlockType_ = v; }
  int32_t unlock() const { return unlock_; }
  void SetUnlock(int32_t v) { unlock_ = v; }
  const std::string& value() const { return value_; }
  void SetValue(std::string v) { value_ = std::move(v); }
  const std::string& materials() const { return materials_; }
  void SetMaterials(std::string v) { materials_ = std::move(v); }

  // A new parsed object with every column copied.
  std::shared_ptr<ItemDefine> parse() const;

  static void DescribeFields(eng::TypeBuilder<Item>& b);

 private:
  int32_t id_ = 0;
  int32_t type_ = 0;
  int32_t unlockType_ = 0;
  int32_t unlock_ = 0;
  std::string value_;
  std::string materials_;
};

}  // namespace Kel
