#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/data/BigInteger.h"

namespace Kel {

// ThingInfo with a count of any size. The parser still reads the count as a 32-bit number,
// so a count beyond that range writes a text its parser refuses.
class BigThingInfo {
 public:
  BigThingInfo() = default;
  explicit BigThingInfo(const std::string& str);

  static bool TryParse(const std::string& str, BigThingInfo& out);

  int32_t GetType() const { return type_; }
  void SetType(int32_t v) { type_ = v; }
  int32_t GetId() const { return id_; }
  void SetId(int32_t v) { id_ = v; }
  const BigInteger& GetCount() const { return count_; }
  void SetCount(BigInteger v) { count_ = std::move(v); }
  const std::vector<int32_t>& GetArray() const { return array_; }
  void SetArray(const std::vector<int32_t>& values);

  std::string ToString() const;

  static BigThingInfo& Multihing(BigThingInfo& thingInfo, int32_t cnt);
  static std::vector<BigThingInfo> ToThings(const std::string& str);
  static std::string ToString(const std::vector<BigThingInfo>& things);
  static std::vector<BigThingInfo> Merge(const std::vector<BigThingInfo>& things);

 private:
  int32_t type_ = 0;
  int32_t id_ = 0;
  BigInteger count_;
  std::vector<int32_t> array_;
};

}  // namespace Kel
