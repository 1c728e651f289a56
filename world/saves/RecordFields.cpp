/*
 * Reads typed values out of one JSON object and remembers in ok_ whether any had the wrong kind.
 * The readers look fields up through Find, and a later good field never restores ok_, so one check
 * after the last field covers the whole record. Nested objects get a reader of their own, whose
 * result is folded into the outer one.
 */
#include "world/saves/RecordFields.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace Kel {

// Holds a pointer, not a copy, so the JSON must outlive the reader.
RecordFields::RecordFields(const Json& object) : object_(object.is_object() ? &object : nullptr) {
  // Null counts as an empty record and stays ok; an array or a number does not, and its fields all
  // keep their defaults.
  ok_ = object_ != nullptr || object.is_null();
}

const RecordFields::Json* RecordFields::Find(const char* key) {
  if (!object_) return nullptr;
  auto it = object_->find(key);
  // An explicit null is treated like an absent field, so it is no error.
  if (it == object_->end() || it->is_null()) return nullptr;
  return &*it;
}

void RecordFields::Int(const char* key, int32_t& out) {
  const Json* v = Find(key);
  if (!v) return;
  if (v->is_number_integer()) {
    // Unsigned values are compared as uint64_t, because one too large for int64_t could turn
    // negative and pass the signed test. 2147483647 fits; 2147483648 does not and leaves out
    // untouched.
    const bool fits = v->is_number_unsigned()
                          ? v->get<uint64_t>() <= uint64_t(std::numeric_limits<int32_t>::max())
                          : v->get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                v->get<int64_t>() <= std::numeric_limits<int32_t>::max();
    if (fits) {
      out = static_cast<int32_t>(v->get<int64_t>());
      return;
    }
  }
  ok_ = false;
}

void RecordFields::Float(const char* key, float& out) {
  const Json* v = Find(key);
  if (!v) return;
  if (v->is_number() && std::isfinite(v->get<double>())) out = v->get<float>();
  else ok_ = false;
}

void RecordFields::Double(const char* key, double& out) {
  const Json* v = Find(key);
  if (!v) return;
  if (v->is_number()) out = v->get<double>();
  else ok_ = false;
}

void RecordFields::Bool(const char* key, bool& out) {
  const Json* v = Find(key);
  if (!v) return;
  if (v->is_boolean()) out = v->get<bool>();
  else ok_ = false;
}

void RecordFields::String(const char* key, std::string& out) {
  const Json* v = Find(key);
  if (!v) return;
  if (v->is_string()) out = v->get<std::string>();
  else ok_ = false;
}

const RecordFields::Json* RecordFields::Object(const char* key) {
  const Json* v = Find(key);
  if (v && !v->is_object()) {
    ok_ = false;
    return nullptr;
  }
  return v;
}

template <class ReadFields>
void RecordFields::Nested(const char* key, ReadFields&& read) {
  const Json* v = Object(key);
  if (!v) return;
  RecordFields f(*v);
  read(f);
  // Combined with the old value, so a good nested object cannot hide an earlier failure.
  ok_ = ok_ && f.ok();
}

void RecordFields::Vector3(const char* key, eng::Vector3& out) {
  Nested(key, [&](RecordFields& f) {
    f.Float("x", out.x);
    f.Float("y", out.y);
    f.Float("z", out.z);
  });
}

void RecordFields::Quaternion(const char* key, eng::Quaternion& out) {
  Nested(key, [&](RecordFields& f) {
    f.Float("x", out.x);
    f.Float("y", out.y);
    f.Float("z", out.z);
    f.Float("w", out.w);
  });
}

void RecordFields::GridIndex(const char* key, eng::Vector2Int& out) {
  Nested(key, [&](RecordFields& f) {
    f.Int("x", out.x);
    f.Int("y", out.y);
  });
}

RecordFields::Json RecordFields::Vector3Json(const eng::Vector3& v) { return Json{{"x", v.x}, {"y", v.y}, {"z", v.z}}; }

RecordFields::Json RecordFields::QuaternionJson(const eng::Quaternion& q) {
  return Json{{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}};
}

RecordFields::Json RecordFields::GridIndexJson(const eng::Vector2Int& v) { return Json{{"x", v.x}, {"y", v.y}}; }

bool RecordFields::ParseIntKey(const std::string& text, int32_t& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // from_chars stops at the first character it cannot use, so ptr must reach the end: "12a" puts
  // 12 in out yet answers false.
  return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace Kel
