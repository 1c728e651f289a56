#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/config/IConfig.h"
#include "engine/object/TypeRegistry.h"
#include "world/config/LoginDefine.h"

namespace Kel {

// A row of the table "login", as read. The registered fields are the table's columns.
// Serializable comes first among the bases: the field accessors expect it at the start.
class Login : public eng::Serializable, public IConfig {
  ENG_TYPE(Login, void)

 public:
  int32_t id() const { return id_; }
  void SetId(int32_t v) { id_ = v; }
  int32_t levelId() const { return levelId_; }
  void SetLevelId(int32_t v) { levelId_ = v; }
  const std::string& mother() const { return mother_; }
  void SetMother(std::string v) { mother_ = std::move(v); }
  const std::string& baby() const { return baby_; }
  void SetBaby(std::string v) { baby_ = std::move(v); }
  const std::string& picture() const { return picture_; }
  void SetPicture(std::string v) { picture_ = std::move(v); }

  // A new parsed object with every column copied.
  std::shared_ptr<LoginDefine> parse() const;

  static void DescribeFields(eng::TypeBuilder<Login>& b);

 private:
  int32_t id_ = 0;
  int32_t levelId_ = 0;
  std::string mother_;
  std::string baby_;
  std::string picture_;
};

}  // namespace Kel
