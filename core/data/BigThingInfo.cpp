/*
 * Reads and writes things as text of type, id, count and optional extra numbers, and scales or
 * merges them. ThingText does the splitting and number reading, and BigInteger holds the count, so
 * sums and products of counts do not overflow.
 */
#include "core/data/BigThingInfo.h"

#include <map>

#include "core/data/ThingText.h"
#include "core/log/Log.h"

namespace Kel {

BigThingInfo::BigThingInfo(const std::string& str) {
  if (!TryParse(str, *this)) Log::Error("BigThingInfo: not a thing text: " + str);
}

// Fewer than three parts succeed and give an all-default thing; a part that is not a number fails
// and leaves out untouched. Parts 1, 2, 30, 4 give type 1, id 2, count 30 and array {4}.
bool BigThingInfo::TryParse(const std::string& str, BigThingInfo& out) {
  auto parts = ThingText::Split(str, "_:,");
  BigThingInfo parsed;
  if (parts.size() >= 3) {
    int32_t count = 0;
    if (!ThingText::ParseInt32(parts[0], parsed.type_) || !ThingText::ParseInt32(parts[1], parsed.id_) ||
        !ThingText::ParseInt32(parts[2], count))
      return false;
    parsed.count_ = BigInteger(count);
    for (size_t i = 3; i < parts.size(); ++i) {
      int32_t v = 0;
      if (!ThingText::ParseInt32(parts[i], v)) return false;
      parsed.array_.push_back(v);
    }
  }
  out = std::move(parsed);
  return true;
}

void BigThingInfo::SetArray(const std::vector<int32_t>& values) {
  // New values go after those already held.
  array_.insert(array_.end(), values.begin(), values.end());
}

std::string BigThingInfo::ToString() const {
  std::string s = std::to_string(type_) + "_" + std::to_string(id_) + ":" + count_.ToString();
  for (int32_t v : array_) s += "," + std::to_string(v);
  return s;
}

// Changes the argument itself and returns it. A nonzero first array value is scaled instead of the
// count: array {5} with cnt 3 becomes {15}, and the count stays.
BigThingInfo& BigThingInfo::Multihing(BigThingInfo& thingInfo, int32_t cnt) {
  if (!thingInfo.array_.empty() && thingInfo.array_[0] != 0)
    thingInfo.array_[0] = static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(thingInfo.array_[0]) * cnt));
  else
    thingInfo.count_ = thingInfo.count_ * cnt;
  return thingInfo;
}

std::vector<BigThingInfo> BigThingInfo::ToThings(const std::string& str) {
  return ThingText::ParseList<BigThingInfo>(str, "BigThingInfo");
}

std::string BigThingInfo::ToString(const std::vector<BigThingInfo>& things) { return ThingText::JoinList(things); }

// Things with equal type and id become one, at the place of the first, whose array is kept; only
// counts are added.
std::vector<BigThingInfo> BigThingInfo::Merge(const std::vector<BigThingInfo>& things) {
  std::vector<BigThingInfo> merged;
  std::map<std::pair<int32_t, int32_t>, size_t> index;
  for (const BigThingInfo& t : things) {
    // The index is the place the thing would take if new, so it is valid once the push below has
    // run.
    auto [it, added] = index.try_emplace({t.type_, t.id_}, merged.size());
    if (added)
      merged.push_back(t);
    else
      merged[it->second].count_ += t.count_;
  }
  return merged;
}

}  // namespace Kel
