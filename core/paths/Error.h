#pragma once
#include <string>

namespace Kel {

// The failure record that jobs (HTTP, download, unzip, copy) hand to their finish callbacks.
// Each job fills the fields it knows; the rest stay 0 and empty.
class Error {
 public:
  Error() = default;
  Error(int code, std::string description) : m_code(code), m_description(std::move(description)) {}

  int Domain() const { return m_domain; }
  void SetDomain(int value) { m_domain = value; }
  int Code() const { return m_code; }
  void SetCode(int value) { m_code = value; }
  int NativeCode() const { return m_nativeCode; }
  void SetNativeCode(int value) { m_nativeCode = value; }
  const std::string& Description() const { return m_description; }
  void SetDescription(std::string value) { m_description = std::move(value); }

 private:
  int m_domain = 0;
  int m_code = 0;
  int m_nativeCode = 0;
  std::string m_description;
};

}  // namespace Kel
