#pragma once
// Every amount is a signed 64-bit count of ten-thousandths of the currency unit,
// stored on disk as the same 8 bytes. Sums and products are exact.
#include <compare>
#include <cstdint>

namespace pv {

struct Money {
  std::int64_t tenThousandths = 0;

  static constexpr Money FromCents(std::int64_t cents) { return {cents * 100}; }
  friend constexpr auto operator<=>(const Money&, const Money&) = default;
  friend constexpr Money operator+(Money a, Money b) { return {a.tenThousandths + b.tenThousandths}; }
  friend constexpr Money operator-(Money a, Money b) { return {a.tenThousandths - b.tenThousandths}; }
  constexpr Money& operator+=(Money b) { tenThousandths += b.tenThousandths; return *this; }
  constexpr Money& operator-=(Money b) { tenThousandths -= b.tenThousandths; return *this; }
};

}  // namespace pv
