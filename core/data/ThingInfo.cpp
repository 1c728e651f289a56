/*
 * Converts things to and from their text form and does arithmetic on their counts. TryParse is the
 * one parser: the string constructor calls it directly and ToThings reaches it through
 * ThingText::ParseList, while ToString writes the form it reads. Products and sums are computed in
 * 64 bits and then wrapped to 32.
 */
#include "core/data/ThingInfo.h"

#include <map>

#include "core/data/ThingText.h"
#include "core/log/Log.h"

namespace Kel {

namespace {
// The count arithmetic wraps like the 32-bit integers of the format's writer, without
// undefined behaviour.
int32_t Wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }
}  // namespace

ThingInfo::ThingInfo(const std::string& str) {
  if (!TryParse(str, *this)) Log::Error("ThingInfo: not a thing text: " + str);
}

bool ThingInfo::TryParse(const std::string& str, ThingInfo& out) {
  // The separators are interchangeable: "1_2:3,4" and "1,2,3,4" both give type 1, id 2, count 3
  // and one extra, 4.
  auto parts = ThingText::Split(str, "_:,");
  // Filled apart from out, so a failure at a late part leaves the caller's record as it was.
  ThingInfo parsed;
  // Shorter texts still succeed, unparsed: "5_6" gives an empty record, which ToThings then drops
  // for its type 0.
  if (parts.size() >= 3) {
    if (!ThingText::ParseInt32(parts[0], parsed.type_) || !ThingText::ParseInt32(parts[1], parsed.id_) ||
        !ThingText::ParseInt32(parts[2], parsed.count_))
      return false;
    for (size_t i = 3; i < parts.size(); ++i) {
      int32_t v = 0;
      if (!ThingText::ParseInt32(parts[i], v)) return false;
      parsed.array_.push_back(v);
    }
  }
  out = std::move(parsed);
  return true;
}

void ThingInfo::SetArray(const std::vector<int32_t>& values) { array_.insert(array_.end(), values.begin(), values.end()); }

std::string ThingInfo::ToString() const {
  std::string s = std::to_string(type_) + "_" + std::to_string(id_) + ":" + std::to_string(count_);
  for (int32_t v : array_) s += "," + std::to_string(v);
  return s;
}

// Changes the argument itself and returns it. With count 2, extras {5} and cnt 3, the extra
// becomes 15 and the count stays 2.
ThingInfo& ThingInfo::Multihing(ThingInfo& thingInfo, int32_t cnt) {
  if (!thingInfo.array_.empty() && thingInfo.array_[0] != 0)
    thingInfo.array_[0] = Wrap(static_cast<int64_t>(thingInfo.array_[0]) * cnt);
  else
    thingInfo.count_ = Wrap(static_cast<int64_t>(thingInfo.count_) * cnt);
  return thingInfo;
}

std::vector<ThingInfo> ThingInfo::ToThings(const std::string& str) {
  return ThingText::ParseList<ThingInfo>(str, "ThingInfo");
}

std::string ThingInfo::ToString(const std::vector<ThingInfo>& things) { return ThingText::JoinList(things); }

std::vector<ThingInfo> ThingInfo::Merge(const std::vector<ThingInfo>& things) {
  std::vector<ThingInfo> merged;
  std::map<std::pair<int32_t, int32_t>, size_t> index;
  for (const ThingInfo& t : things) {
    // Maps each (type, id) to its place in merged; try_emplace leaves an existing place alone.
    // "1_2:3" followed by "1_2:4" gives one record with count 7.
    auto [it, added] = index.try_emplace({t.type_, t.id_}, merged.size());
    if (added)
      merged.push_back(t);
    else
      merged[it->second].count_ = Wrap(static_cast<int64_t>(merged[it->second].count_) + t.count_);
  }
  return merged;
}

}  // namespace Kel
