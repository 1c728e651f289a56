#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Kel {

// One text part of a log entry or one value of a composite format. Strings are viewed,
// not copied (a part lives only for the call that writes it); numbers and booleans are
// rendered into the part itself, the way the rest of the system prints them.
class LogPart {
 public:
  LogPart(std::string_view text) : view_(text) {}
  LogPart(const std::string& text) : view_(text) {}
  // A null text is an absent part: it adds nothing but keeps its separators.
  LogPart(const char* text) : view_(text ? std::string_view(text) : std::string_view()) {}
  LogPart(char* text) : LogPart(static_cast<const char*>(text)) {}
  LogPart(bool value);
  LogPart(char c);
  template <class N>
    requires(std::is_integral_v<N> && !std::is_same_v<N, bool> && !std::is_same_v<N, char>)
  LogPart(N value) : LogPart(Integer{static_cast<int64_t>(value)}) {}
  template <class N>
    requires std::is_floating_point_v<N>
  LogPart(N value) : LogPart(Real{static_cast<double>(value), std::is_same_v<N, float>}) {}
  template <class E>
    requires std::is_enum_v<E>
  LogPart(E value) : LogPart(Integer{static_cast<int64_t>(value)}) {}

  LogPart(const LogPart& other);
  LogPart& operator=(const LogPart& other);

  std::string_view text() const { return inBuffer_ ? std::string_view(buffer_, length_) : view_; }

  enum class Kind { Text, Integer, Real };
  Kind kind() const { return kind_; }
  int64_t integer() const { return integer_; }
  double real() const { return real_; }

 private:
  struct Integer {
    int64_t value;
  };
  struct Real {
    double value;
    bool single;
  };
  explicit LogPart(Integer value);
  explicit LogPart(Real value);

  std::string_view view_;
  Kind kind_ = Kind::Text;
  int64_t integer_ = 0;
  double real_ = 0;
  bool inBuffer_ = false;
  unsigned char length_ = 0;
  char buffer_[32] = {};
};

}  // namespace Kel
