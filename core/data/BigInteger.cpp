/*
 * Does sign-and-magnitude arithmetic on base 2^32 digits. Addition picks between adding and
 * subtracting magnitudes by sign, and multiplication works on the two halves of the factor; both
 * finish with Trim. That keeps one form per value: no zero digit at the top, and zero as an empty,
 * non-negative magnitude. The zero test, the size-based comparisons and the defaulted equality all
 * rely on that form.
 */
#include "core/data/BigInteger.h"

#include <algorithm>

namespace Kel {

BigInteger::BigInteger(int64_t value) {
  negative_ = value < 0;
  // Negating in unsigned arithmetic also works for the smallest int64, whose positive counterpart
  // does not fit in int64.
  uint64_t m = negative_ ? ~static_cast<uint64_t>(value) + 1 : static_cast<uint64_t>(value);
  while (m) {
    // The low digit goes first: 2^32 + 5 becomes {5, 1}, and 0 adds no digit.
    magnitude_.push_back(static_cast<uint32_t>(m));
    m >>= 32;
  }
}

bool BigInteger::FitsInt32() const {
  if (magnitude_.size() > 1) return false;
  uint64_t m = magnitude_.empty() ? 0 : magnitude_[0];
  // The negative side reaches one further, so -2147483648 fits and 2147483648 does not.
  return negative_ ? m <= 2147483648ull : m <= 2147483647ull;
}

int BigInteger::CompareMagnitude(const Digits& a, const Digits& b) {
  // With no zero digits at the top, the longer magnitude is the larger one.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (size_t i = a.size(); i-- > 0;)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  return 0;
}

BigInteger::Digits BigInteger::AddMagnitude(const Digits& a, const Digits& b) {
  // One digit more than the longer input leaves room for the last carry: {0xFFFFFFFF} plus {1}
  // gives {0, 1}.
  Digits out(std::max(a.size(), b.size()) + 1, 0);
  uint64_t carry = 0;
  for (size_t i = 0; i + 1 < out.size(); ++i) {
    uint64_t sum = carry + (i < a.size() ? a[i] : 0) + (i < b.size() ? b[i] : 0);
    out[i] = static_cast<uint32_t>(sum);
    carry = sum >> 32;
  }
  out.back() = static_cast<uint32_t>(carry);
  return out;
}

// The first argument must not be smaller than the second, or the final borrow would be lost.
BigInteger::Digits BigInteger::SubtractMagnitude(const Digits& larger, const Digits& smaller) {
  Digits out(larger.size(), 0);
  int64_t borrow = 0;
  for (size_t i = 0; i < larger.size(); ++i) {
    int64_t d = static_cast<int64_t>(larger[i]) - borrow - (i < smaller.size() ? smaller[i] : 0);
    borrow = d < 0 ? 1 : 0;
    // A negative difference borrows 2^32 from the next digit: {0, 1} minus {1} gives {0xFFFFFFFF,
    // 0}, whose top zero Trim removes.
    out[i] = static_cast<uint32_t>(d + (borrow << 32));
  }
  return out;
}

void BigInteger::Trim() {
  while (!magnitude_.empty() && magnitude_.back() == 0) magnitude_.pop_back();
  if (magnitude_.empty()) negative_ = false;
}

// With unlike signs the larger magnitude gives the sign: 5 + (-7) subtracts 5 from 7 and yields
// -2.
BigInteger BigInteger::operator+(const BigInteger& other) const {
  BigInteger r;
  if (negative_ == other.negative_) {
    r.negative_ = negative_;
    r.magnitude_ = AddMagnitude(magnitude_, other.magnitude_);
  } else if (CompareMagnitude(magnitude_, other.magnitude_) >= 0) {
    r.negative_ = negative_;
    r.magnitude_ = SubtractMagnitude(magnitude_, other.magnitude_);
  } else {
    r.negative_ = other.negative_;
    r.magnitude_ = SubtractMagnitude(other.magnitude_, magnitude_);
  }
  r.Trim();
  return r;
}

BigInteger BigInteger::operator*(int64_t factor) const {
  BigInteger r;
  if (factor == 0 || isZero()) return r;
  r.negative_ = negative_ != (factor < 0);
  uint64_t f = factor < 0 ? ~static_cast<uint64_t>(factor) + 1 : static_cast<uint64_t>(factor);
  // Two 32-bit halves of the factor, so every partial product fits in 64 bits.
  const uint32_t halves[2] = {static_cast<uint32_t>(f), static_cast<uint32_t>(f >> 32)};
  // A 64-bit factor can lengthen the product by at most two digits.
  r.magnitude_.assign(magnitude_.size() + 2, 0);
  for (int h = 0; h < 2; ++h) {
    uint64_t carry = 0;
    for (size_t i = 0; i < magnitude_.size(); ++i) {
      // Old digit, product and carry together reach at most 2^64 - 1, so this sum cannot overflow.
      uint64_t cur = r.magnitude_[i + h] + static_cast<uint64_t>(magnitude_[i]) * halves[h] + carry;
      r.magnitude_[i + h] = static_cast<uint32_t>(cur);
      carry = cur >> 32;
    }
    for (size_t k = magnitude_.size() + h; carry; ++k) {
      uint64_t cur = r.magnitude_[k] + carry;
      r.magnitude_[k] = static_cast<uint32_t>(cur);
      carry = cur >> 32;
    }
  }
  r.Trim();
  return r;
}

std::string BigInteger::ToString() const {
  if (isZero()) return "0";
  Digits m = magnitude_;
  std::string digits;
  while (!m.empty()) {
    // Each pass divides the whole number by 10^9 and keeps the remainder as the next nine decimal
    // digits, lowest first.
    uint64_t rem = 0;
    for (size_t i = m.size(); i-- > 0;) {
      uint64_t cur = (rem << 32) | m[i];
      m[i] = static_cast<uint32_t>(cur / 1000000000u);
      rem = cur % 1000000000u;
    }
    while (!m.empty() && m.back() == 0) m.pop_back();
    for (int k = 0; k < 9; ++k) {
      digits.push_back(static_cast<char>('0' + rem % 10));
      rem /= 10;
      // Only the topmost group stops early; lower groups keep their zeros, so 1000000005 gives 5
      // and eight zeros, then 1.
      if (m.empty() && rem == 0) break;
    }
  }
  if (negative_) digits.push_back('-');
  std::reverse(digits.begin(), digits.end());
  return digits;
}

}  // namespace Kel
