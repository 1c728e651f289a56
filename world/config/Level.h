#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/config/IConfig.h"
#include "engine/object/TypeRegistry.h"
#include "world/config/LevelDefine.h"

namespace Kel {

// A row of the table "level", as read. The registered fields are the table's columns.
// Serializable comes first among the bases: the field accessors expect it at the start.
class Level : public eng::Serializable, public IConfig {
  ENG_TYPE(Level, void)

 public:
  int32_t id() const { return id_; }
  void SetId(int32_t v) { id_ = v; }
  const std::string& level() const { return level_; }
  void SetLevel(std::string v) { level_ = std::move(v); }
  const std::string& client() const { return client_; }
  void SetClient(std::string v) { client_ = std::move(v); }
  const std::string& referenceMap() const { return referenceMap_; }
  void SetReferenceMap(std::string v) { referenceMap_ = std::move(v); }
  const std::string& stepMapArray() const { return stepMapArray_; }
  void SetStepMapArray(std::string v) { stepMapArray_ = std::move(v); }
  int32_t rope() const { return rope_; }
  void SetRope(int32_t v) { rope_ = v; }
  int32_t reward() const { return reward_; }
  void SetReward(int32_t v) { reward_ = v; }

  // A new parsed object with every column copied.
  std::shared_ptr<LevelDefine> parse() const;

  static void DescribeFields(eng::TypeBuilder<Level>& b);

 private:
  int32_t id_ = 0;
  std::string level_;
  std::string client_;
  std::string referenceMap_;
  std::string stepMapArray_;
  int32_t rope_ = 0;
  int32_t reward_ = 0;
};

}  // namespace Kel
