#include "records/SortValues.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "records/RecordFields.h"

namespace pv {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool Smaller(const std::string& a, const std::string& b) {
  if (IsNumeric(a) && IsNumeric(b)) return std::strtod(a.c_str(), nullptr) < std::strtod(b.c_str(), nullptr);
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
  return a.size() < b.size();
}

}  // namespace

bool IsNumeric(std::string_view text) {
  text = TrimBlanks(text);
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  bool digits = false;
  while (i < text.size() && IsDigit(text[i])) digits = true, ++i;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) digits = true, ++i;
  }
  if (!digits) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    if (i == text.size() || !IsDigit(text[i])) return false;
    while (i < text.size() && IsDigit(text[i])) ++i;
  }
  return i == text.size();
}

void SortValues(std::vector<std::string>& values) {
  // When every value is a number, or none is, the order is a strict weak one
  // and a stable sort gives exactly what the exchange sort gives, without its
  // square of comparisons. A mix of numbers and texts keeps the exchange sort.
  const auto numeric = std::count_if(values.begin(), values.end(), [](const std::string& v) { return IsNumeric(v); });
  if (numeric == 0) {
    std::stable_sort(values.begin(), values.end(), [](const std::string& a, const std::string& b) {
      return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
      });
    });
    return;
  }
  if (static_cast<std::size_t>(numeric) == values.size()) {
    std::stable_sort(values.begin(), values.end(), [](const std::string& a, const std::string& b) {
      return std::strtod(a.c_str(), nullptr) < std::strtod(b.c_str(), nullptr);
    });
    return;
  }
  for (std::size_t i = 0; i + 1 < values.size(); ++i)
    for (std::size_t j = values.size() - 1; j > i; --j)
      if (Smaller(values[j], values[j - 1])) std::swap(values[j], values[j - 1]);
}

}  // namespace pv
