#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace eng {
struct Quaternion;
struct Vector2Int;
struct Vector3;
}  // namespace eng

namespace Kel {

// Reads the fields of a saved record by name. An absent field keeps the caller's default;
// a field of another kind keeps it too and makes the reader answer false, so the record's
// reader can log that the save held something unexpected. Whole numbers out of the 32-bit
// range count as another kind.
class RecordFields {
 public:
  using Json = nlohmann::ordered_json;

  explicit RecordFields(const Json& object);
  bool ok() const { return ok_; }
  bool isObject() const { return object_ != nullptr; }

  void Int(const char* key, int32_t& out);
  void Float(const char* key, float& out);
  void Double(const char* key, double& out);
  void Bool(const char* key, bool& out);
  void String(const char* key, std::string& out);
  void Vector3(const char* key, eng::Vector3& out);
  void Quaternion(const char* key, eng::Quaternion& out);
  void GridIndex(const char* key, eng::Vector2Int& out);
  // The object under key, or null (absent, or not an object: then not ok).
  const Json* Object(const char* key);

  static Json Vector3Json(const eng::Vector3& v);
  static Json QuaternionJson(const eng::Quaternion& q);
  static Json GridIndexJson(const eng::Vector2Int& v);
  // A map key written as decimal text back to its number; false for anything else.
  static bool ParseIntKey(const std::string& text, int32_t& out);

 private:
  const Json* Find(const char* key);
  // read(fields of the object under key), when there is one; what it finds amiss counts here.
  template <class ReadFields>
  void Nested(const char* key, ReadFields&& read);
  const Json* object_;
  bool ok_ = true;
};

}  // namespace Kel
