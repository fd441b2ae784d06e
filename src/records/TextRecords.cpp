/*
 * Converts numbers to and from the comma-separated text records. Doubles print in up to 15
 * significant digits and Money from its ten-thousandths without trailing zeros; reading takes the
 * number at the start of a text, and whole values are rounded and clamped. TextRecordWriter builds
 * lines of quoted texts and bare numbers ended by CR LF. TextRecordReader moves pos_ through the
 * content, taking each field up to a comma or line end.
 */
#include "records/TextRecords.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "records/FileErrors.h"

namespace pv {

std::string FormatNumber(double value) {
  // Zero, negative zero included, is written "0", where %g would give "-0" for negative zero.
  if (value == 0) return "0";
  char text[40];
  // 0.1 gives "0.1" and 1e20 gives "1e+20".
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

std::string FormatNumber(Money value) {
  std::int64_t units = value.tenThousandths;
  std::string sign = units < 0 ? "-" : "";
  // Negated in unsigned arithmetic, so the most negative amount still has a magnitude.
  std::uint64_t magnitude = units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
  std::string text = sign + std::to_string(magnitude / 10000);
  // -12500 ten-thousandths gives "-1", then the fraction 2500 becomes "2500", then "25", and the
  // result is "-1.25".
  std::uint64_t fraction = magnitude % 10000;
  if (fraction) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04u", static_cast<unsigned>(fraction));
    std::string decimals = digits;
    while (decimals.back() == '0') decimals.pop_back();
    text += "." + decimals;
  }
  return text;
}

double LeadingNumber(std::string_view text) {
  std::string number;
  std::size_t i = 0;
  auto skipBlanks = [&] {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  };
  skipBlanks();
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
  bool point = false;
  bool digits = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    // Blanks between digits are skipped: " 1 2.5" reads as 12.5.
    if (c == ' ' || c == '\t') continue;
    if (c >= '0' && c <= '9') {
      digits = true;
      number += c;
    } else if (c == '.' && !point) {
      point = true;
      number += c;
    } else if ((c == 'e' || c == 'E') && digits) {
      std::string exponent = "e";
      std::size_t j = i + 1;
      if (j < text.size() && (text[j] == '-' || text[j] == '+')) exponent += text[j++];
      if (j < text.size() && text[j] >= '0' && text[j] <= '9') {
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') exponent += text[j++];
        number += exponent;
      }
      break;
    } else {
      break;
    }
  }
  // No digit at all, as in "abc" or "-.", reads as 0.
  if (!digits) return 0;
  return std::strtod(number.c_str(), nullptr);
}

std::int64_t WholeNumber(double value) {
  // A damaged file may hold any number; beyond the whole numbers there are, the
  // nearest one is meant.
  if (std::isnan(value)) return 0;
  // In the default rounding mode, halves go to even: 2.5 gives 2, 3.5 gives 4.
  const double whole = std::nearbyint(value);
  // 2^63 itself does not fit in int64, so it and everything above clamp to the largest value.
  if (whole >= 0x1p63) return std::numeric_limits<std::int64_t>::max();
  if (whole < -0x1p63) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(whole);
}

int WholeValue(std::string_view text) {
  const std::int64_t value = WholeNumber(LeadingNumber(text));
  // Clamped to int: "5000000000" gives 2147483647.
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

TextRecordWriter& TextRecordWriter::write(std::initializer_list<TextValue> values) {
  bool first = true;
  for (const TextValue& value : values) {
    // Commas go between values, none after the last.
    if (!first) text_ += ',';
    first = false;
    if (const auto* text = std::get_if<std::string>(&value)) {
      // A double quote inside would end the value early on reading: it is
      // stored as a single quote.
      std::string quoted = *text;
      std::replace(quoted.begin(), quoted.end(), '"', '\'');
      text_ += '"' + quoted + '"';
    } else if (const auto* whole = std::get_if<std::int64_t>(&value)) {
      text_ += std::to_string(*whole);
    } else if (const auto* number = std::get_if<double>(&value)) {
      text_ += FormatNumber(*number);
    } else {
      text_ += FormatNumber(std::get<Money>(value));
    }
  }
  text_ += "\r\n";
  return *this;
}

TextRecordWriter& TextRecordWriter::print(std::string_view text) {
  text_ += text;
  text_ += "\r\n";
  return *this;
}

TextRecordWriter& TextRecordWriter::printNumber(double value) {
  // Non-negative numbers get a leading blank, and every number a trailing one: 5 gives " 5 ", -5
  // gives "-5 ".
  text_ += (value < 0 ? "" : " ") + FormatNumber(value) + " \r\n";
  return *this;
}

bool TextRecordReader::atEndOfFields() const {
  // Only blanks and tabs left means no fields remain.
  return content_.find_first_not_of(" \t", pos_) == std::string::npos;
}

void TextRecordReader::skipLineEnd() {
  // CR LF, a lone CR and a lone LF each count as one line end.
  if (pos_ < content_.size() && content_[pos_] == '\r') ++pos_;
  if (pos_ < content_.size() && content_[pos_] == '\n') ++pos_;
}

std::string TextRecordReader::line() {
  // Reading past the end throws rather than returning an empty line.
  if (atEnd()) throw OtherFileError("input past end of file");
  std::size_t end = content_.find_first_of("\r\n", pos_);
  if (end == std::string::npos) end = content_.size();
  std::string text = content_.substr(pos_, end - pos_);
  pos_ = end;
  skipLineEnd();
  return text;
}

std::string TextRecordReader::field() {
  while (pos_ < content_.size() && (content_[pos_] == ' ' || content_[pos_] == '\t')) ++pos_;
  if (atEnd()) throw OtherFileError("input past end of file");
  std::string text;
  if (content_[pos_] == '"') {
    std::size_t close = content_.find('"', pos_ + 1);
    std::size_t lineEnd = content_.find_first_of("\r\n", pos_ + 1);
    // An unclosed quote, or one closed only on a later line, ends the value at the line end: a
    // line holding "abc gives abc.
    if (close == std::string::npos || (lineEnd != std::string::npos && lineEnd < close)) {
      close = lineEnd == std::string::npos ? content_.size() : lineEnd;
    }
    text = content_.substr(pos_ + 1, close - pos_ - 1);
    // The closing quote is stepped over only when there is one.
    pos_ = close < content_.size() && content_[close] == '"' ? close + 1 : close;
    // Anything between the closing quote and the separator is dropped.
    while (pos_ < content_.size() && content_[pos_] != ',' && content_[pos_] != '\r' && content_[pos_] != '\n')
      ++pos_;
  } else {
    std::size_t end = content_.find_first_of(",\r\n", pos_);
    if (end == std::string::npos) end = content_.size();
    text = content_.substr(pos_, end - pos_);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
    pos_ = end;
  }
  // After a comma the next field starts on the same line; otherwise the line end is consumed and
  // it starts on the next line.
  if (pos_ < content_.size() && content_[pos_] == ',') {
    ++pos_;
  } else {
    skipLineEnd();
  }
  return text;
}

// A field "12abc" gives 12, and one with no digits gives 0.
double TextRecordReader::numberField() { return LeadingNumber(field()); }

}  // namespace pv
