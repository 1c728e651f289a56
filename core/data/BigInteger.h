#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Kel {

// Signed integer without a size limit: just what counted things need (sums, products by a
// machine integer, the decimal text).
class BigInteger {
 public:
  BigInteger() = default;
  BigInteger(int64_t value);  // NOLINT: widening is the point

  bool isZero() const { return magnitude_.empty(); }
  bool isNegative() const { return negative_; }
  // The value when it fits in 32 bits.
  bool FitsInt32() const;

  BigInteger operator+(const BigInteger& other) const;
  BigInteger operator*(int64_t factor) const;
  BigInteger& operator+=(const BigInteger& other) { return *this = *this + other; }
  bool operator==(const BigInteger& other) const = default;

  std::string ToString() const;

 private:
  using Digits = std::vector<uint32_t>;  // base 2^32, least significant first
  static int CompareMagnitude(const Digits& a, const Digits& b);
  static Digits AddMagnitude(const Digits& a, const Digits& b);
  static Digits SubtractMagnitude(const Digits& larger, const Digits& smaller);
  void Trim();

  bool negative_ = false;
  Digits magnitude_;
};

}  // namespace Kel
