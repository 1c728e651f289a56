#include "core/log/LogPart.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace Kel {

LogPart::LogPart(bool value) {
  // Booleans print as the rest of the system spells them.
  view_ = value ? std::string_view("True") : std::string_view("False");
}

LogPart::LogPart(char c) : inBuffer_(true), length_(1) { buffer_[0] = c; }

LogPart::LogPart(Integer value) : kind_(Kind::Integer), integer_(value.value), real_(static_cast<double>(value.value)) {
  auto [end, ec] = std::to_chars(buffer_, buffer_ + sizeof(buffer_), value.value);
  (void)ec;
  inBuffer_ = true;
  length_ = static_cast<unsigned char>(end - buffer_);
}

LogPart::LogPart(Real value) : kind_(Kind::Real), real_(value.value) {
  inBuffer_ = true;
  std::string_view text;
  if (std::isnan(value.value)) {
    text = "NaN";
  } else if (std::isinf(value.value)) {
    text = value.value > 0 ? "Infinity" : "-Infinity";
  }
  if (!text.empty()) {
    std::memcpy(buffer_, text.data(), text.size());
    length_ = static_cast<unsigned char>(text.size());
    return;
  }
  // The shortest text that reads back as the same value, at the value's own precision.
  auto result = value.single ? std::to_chars(buffer_, buffer_ + sizeof(buffer_), static_cast<float>(value.value))
                             : std::to_chars(buffer_, buffer_ + sizeof(buffer_), value.value);
  length_ = static_cast<unsigned char>(result.ptr - buffer_);
}

LogPart::LogPart(const LogPart& other) { *this = other; }

LogPart& LogPart::operator=(const LogPart& other) {
  view_ = other.view_;
  kind_ = other.kind_;
  integer_ = other.integer_;
  real_ = other.real_;
  inBuffer_ = other.inBuffer_;
  length_ = other.length_;
  std::memcpy(buffer_, other.buffer_, sizeof(buffer_));
  return *this;
}

}  // namespace Kel
