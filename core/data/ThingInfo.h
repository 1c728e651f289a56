#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Kel {

// A typed, counted thing with extra numbers, written "type_id:count[,a,b,...]".
class ThingInfo {
 public:
  ThingInfo() = default;
  // Parses the text form; fewer than three parts leave (0, 0, 0). A part that is not a
  // decimal integer is logged and leaves the record empty.
  explicit ThingInfo(const std::string& str);

  // False (record untouched) when a part is not a decimal integer.
  static bool TryParse(const std::string& str, ThingInfo& out);

  int32_t GetType() const { return type_; }
  void SetType(int32_t v) { type_ = v; }
  int32_t GetId() const { return id_; }
  void SetId(int32_t v) { id_ = v; }
  int32_t GetCount() const { return count_; }
  void SetCount(int32_t v) { count_ = v; }
  const std::vector<int32_t>& GetArray() const { return array_; }
  // Appends; does not replace.
  void SetArray(const std::vector<int32_t>& values);

  std::string ToString() const;

  // Multiplies the first extra number when there is one and it is not 0, else the count.
  static ThingInfo& Multihing(ThingInfo& thingInfo, int32_t cnt);
  // The "#"-joined text; records of type 0 (empty parts among them) are left out. Empty
  // when a part does not parse (logged).
  static std::vector<ThingInfo> ToThings(const std::string& str);
  static std::string ToString(const std::vector<ThingInfo>& things);
  // One record per (type, id), in first-seen order, counts added; extras of later ones ignored.
  static std::vector<ThingInfo> Merge(const std::vector<ThingInfo>& things);

 private:
  int32_t type_ = 0;
  int32_t id_ = 0;
  int32_t count_ = 0;
  std::vector<int32_t> array_;
};

}  // namespace Kel
