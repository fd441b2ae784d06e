#pragma once
// The conventions of the small text files: one record per line ended by CR LF,
// values separated by commas, texts in double quotes. Three ways of writing and
// two of reading, as every text file of the system uses them.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "records/Money.h"

namespace pv {

// A value of a quoted write: a text, a whole number, a general number, or an amount.
using TextValue = std::variant<std::string, std::int64_t, double, Money>;

// Plain decimal, "." as the decimal point, no blanks, no needless zeros.
std::string FormatNumber(double value);
std::string FormatNumber(Money value);

// The leading decimal value of a text (0 when it does not start with a number);
// blanks before and within the number are skipped.
double LeadingNumber(std::string_view text);
// A number made whole, halves to even; one beyond the 64-bit range is held at
// its nearest end, and one that is not a number is 0.
std::int64_t WholeNumber(double value);
// The leading number of a text made whole (held within the range of int): what
// a typed or stored count, class number or length means.
int WholeValue(std::string_view text);

class TextRecordWriter {
 public:
  // Quoted write: each value in order, separated by commas, the line ended by CR LF.
  TextRecordWriter& write(std::initializer_list<TextValue> values);
  // Plain write: the text exactly as passed, then CR LF.
  TextRecordWriter& print(std::string_view text);
  // A number held as a general value: " 5 " (one leading blank unless negative,
  // "-5 " when negative), then CR LF.
  TextRecordWriter& printNumber(double value);

  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

class TextRecordReader {
 public:
  explicit TextRecordReader(std::string content) : content_(std::move(content)) {}

  // Field read: leading blanks skipped; a field in double quotes runs to the
  // closing quote; any other runs to the next comma or the end of the line.
  // Throws OtherFileError at the end of the file.
  std::string field();
  double numberField();
  // Line read: the whole line without its CR LF. Throws at the end of the file.
  std::string line();
  bool atEnd() const { return pos_ >= content_.size(); }
  // Nothing but blanks left: no field to read (a field read would throw).
  bool atEndOfFields() const;

 private:
  void skipLineEnd();
  std::string content_;
  std::size_t pos_ = 0;
};

}  // namespace pv
