#pragma once
// Every amount is a signed 64-bit count of ten-thousandths of the currency unit,
// stored on disk as the same 8 bytes. Sums and products are exact. A sum beyond
// the 64-bit range (only a damaged file holds such amounts) is held at the
// largest amount either way rather than wrapping.
#include <compare>
#include <cstdint>
#include <limits>

namespace pv {

struct Money {
  std::int64_t tenThousandths = 0;

  static constexpr Money FromCents(std::int64_t cents) { return {cents * 100}; }
  friend constexpr auto operator<=>(const Money&, const Money&) = default;
  friend constexpr Money operator+(Money a, Money b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a.tenThousandths, b.tenThousandths, &sum)) return Largest(b.tenThousandths > 0);
    return {sum};
  }
  friend constexpr Money operator-(Money a, Money b) {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a.tenThousandths, b.tenThousandths, &difference)) return Largest(b.tenThousandths < 0);
    return {difference};
  }
  constexpr Money& operator+=(Money b) { return *this = *this + b; }
  constexpr Money& operator-=(Money b) { return *this = *this - b; }

 private:
  static constexpr Money Largest(bool positive) {
    return {positive ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min()};
  }
};

}  // namespace pv
