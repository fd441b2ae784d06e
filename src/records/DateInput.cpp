/*
 * Parses typed dates and times, and formats day numbers and times of day as text. ParseDate splits
 * the text into number and month-name tokens, drops weekday names, and picks the day, month and
 * year from the pattern of tokens. Make then applies the two-digit-year rule and checks the year
 * range and the length of the month. ParseTime reads hours, optional minutes and seconds, and an
 * optional am/pm suffix into seconds since midnight.
 */
#include "records/DateInput.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <vector>

namespace pv {
namespace {

const std::array<const char*, 12> kMonths = {"January", "February", "March",     "April",   "May",      "June",
                                             "July",    "August",   "September", "October", "November", "December"};
const std::array<const char*, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                              "Thursday", "Friday", "Saturday"};

// One piece of a date: either a number with its digit count, which decides what part of the date
// it can be, or a month name.
struct Token {
  bool number = false;
  int value = 0;       // a number's value, or a month name's month (1 to 12)
  std::size_t digits = 0;
};

int DaysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : days[month - 1];
}

std::optional<DayNumber> Make(int year, int month, int day, std::size_t yearDigits) {
  // Years of one or two digits get a century: below 30 means 20xx, otherwise 19xx, so 27 becomes
  // 2027 and 45 becomes 1945.
  if (yearDigits <= 2) year += year < 30 ? 2000 : 1900;
  if (year < kFirstTypedYear || year > kLastTypedYear || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
    return std::nullopt;
  return DayFromCivil({year, month, day});
}

// The month a word names ("jun", "June"; three letters at least), or 0.
int MonthOfWord(const std::string& word) {
  // The word must be a prefix of a month name, and months are tried in calendar order: "mar" is
  // March, not May, and "ma" is too short.
  if (word.size() < 3) return 0;
  for (std::size_t m = 0; m < kMonths.size(); ++m) {
    const std::string name = kMonths[m];
    if (word.size() > name.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < word.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(word[i])) != std::tolower(static_cast<unsigned char>(name[i])))
        same = false;
    if (same) return static_cast<int>(m) + 1;
  }
  return 0;
}

bool IsWeekday(const std::string& word) {
  for (const char* name : kWeekdays) {
    const std::string full = name;
    if (word.size() < 3 || word.size() > full.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < word.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(word[i])) != std::tolower(static_cast<unsigned char>(full[i])))
        same = false;
    if (same) return true;
  }
  return false;
}

// Splits on blanks, commas and the separators / - .; false on any other
// character or a word that is neither a month nor a weekday.
bool Tokens(std::string_view text, std::vector<Token>& tokens) {
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == ' ' || c == ',' || c == '/' || c == '-' || c == '.' || c == '\t') {
      ++i;
    } else if (std::isdigit(c)) {
      Token token{true, 0, 0};
      while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        // Only the first six digits are added up, so the value cannot overflow; a number longer
        // than four digits is rejected just after.
        if (token.digits < 6) token.value = token.value * 10 + (text[i] - '0');
        ++token.digits;
        ++i;
      }
      if (token.digits > 4) return false;
      tokens.push_back(token);
    } else if (std::isalpha(c)) {
      std::string word;
      while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) word += text[i++];
      // A weekday name is accepted but adds no token, so "Mon Mar 5" parses like "Mar 5".
      if (const int month = MonthOfWord(word)) {
        tokens.push_back({false, month, 0});
      } else if (!IsWeekday(word)) {
        return false;
      }
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<DayNumber> ParseDate(std::string_view text, DayNumber today) {
  std::vector<Token> tokens;
  // Two or three tokens must remain once weekday names are dropped.
  if (!Tokens(text, tokens) || tokens.size() < 2 || tokens.size() > 3) return std::nullopt;
  const int thisYear = CivilFromDay(today).year;
  std::vector<Token> numbers;
  int month = 0;
  for (const Token& t : tokens) {
    if (t.number) {
      numbers.push_back(t);
    } else if (month == 0) {
      month = t.value;
    } else {
      return std::nullopt;
    }
  }
  if (month != 0) {
    // A month's name with the day, and the year when given, in either order:
    // the day is the number of one or two digits that fits, the year the other.
    if (numbers.empty() || numbers.size() > 2) return std::nullopt;
    if (numbers.size() == 1) return Make(thisYear, month, numbers[0].value, 4);
    const Token& a = numbers[0];
    const Token& b = numbers[1];
    // With two short numbers, the one with fewer digits is the day, and the first one on a tie.
    // "Mar 5 27" and "Mar 27 5" both give day 5 of 2027, while "Mar 2027 5" takes the four-digit
    // number as the year.
    if (a.digits <= 2 && a.value >= 1 && a.value <= 31 && (b.digits > 2 || b.value > 31 || a.digits <= b.digits))
      return Make(b.value, month, a.value, b.digits);
    return Make(a.value, month, b.value, a.digits);
  }
  // Two numbers alone are the month and then the day, in the current year.
  if (numbers.size() == 2) {
    if (numbers[0].digits > 2 || numbers[1].digits > 2) return std::nullopt;
    return Make(thisYear, numbers[0].value, numbers[1].value, 4);
  }
  // Three numbers starting with more than two digits must be year, month, day with a four-digit
  // year, such as 2027-3-5.
  if (numbers[0].digits > 2) {
    if (numbers[0].digits != 4 || numbers[1].digits > 2 || numbers[2].digits > 2) return std::nullopt;
    return Make(numbers[0].value, numbers[1].value, numbers[2].value, 4);
  }
  // Otherwise the order is month, day, year, where the year may have 1, 2 or 4 digits but not 3.
  if (numbers[1].digits > 2 || numbers[2].digits == 3) return std::nullopt;
  return Make(numbers[2].value, numbers[0].value, numbers[1].value, numbers[2].digits);
}

std::optional<TimeOfDay> ParseTime(std::string_view text) {
  std::size_t i = 0;
  auto skipBlanks = [&] {
    while (i < text.size() && text[i] == ' ') ++i;
  };
  auto number = [&](int& value) {
    std::size_t digits = 0;
    value = 0;
    // Each field takes at most two digits, so in "123" a digit is left unread and the end-of-text
    // check fails.
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && digits < 2) {
      value = value * 10 + (text[i++] - '0');
      ++digits;
    }
    return digits > 0;
  };
  skipBlanks();
  int hour = 0, minute = 0, second = 0;
  if (!number(hour)) return std::nullopt;
  if (i < text.size() && text[i] == ':') {
    ++i;
    if (!number(minute)) return std::nullopt;
    if (i < text.size() && text[i] == ':') {
      ++i;
      if (!number(second)) return std::nullopt;
    }
  }
  skipBlanks();
  std::string suffix;
  while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])))
    suffix += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i++])));
  skipBlanks();
  if (i != text.size() || minute > 59 || second > 59) return std::nullopt;
  if (suffix.empty()) {
    if (hour > 23) return std::nullopt;
  } else if (suffix == "a" || suffix == "am" || suffix == "p" || suffix == "pm") {
    if (hour < 1 || hour > 12) return std::nullopt;
    // 12-hour forms need an hour from 1 to 12: 12am becomes hour 0 and 2pm becomes 14, so "2:05
    // pm" returns 50700 seconds.
    hour %= 12;
    if (suffix[0] == 'p') hour += 12;
  } else {
    return std::nullopt;
  }
  return hour * 3600 + minute * 60 + second;
}

// The weekday is counted from Sunday; adding 7 before the last modulo keeps it in 0 to 6 for days
// before day 0.
std::string FormatLongDate(DayNumber day) {
  const CivilDate date = CivilFromDay(day);
  // Day 0 (30 December 1899) was a Saturday.
  const int weekday = ((day % 7) + 7 + 6) % 7;
  return std::string(kWeekdays[static_cast<std::size_t>(weekday)]) + ", " +
         kMonths[static_cast<std::size_t>(date.month - 1)] + " " + std::to_string(date.day) + ", " +
         std::to_string(date.year);
}

std::string FormatShortTime(TimeOfDay time) {
  const int hour = time / 3600;
  const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
  char text[16];
  // 50700 seconds gives "2:05p"; noon and midnight show as 12.
  std::snprintf(text, sizeof text, "%d:%02d%c", hour12, time / 60 % 60, hour < 12 ? 'a' : 'p');
  return text;
}

std::string FormatLongTime(TimeOfDay time) {
  const int hour = time / 3600;
  const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
  char text[24];
  // The same rule with seconds and AM or PM: 50700 gives "2:05:00 PM".
  std::snprintf(text, sizeof text, "%d:%02d:%02d %s", hour12, time / 60 % 60, time % 60, hour < 12 ? "AM" : "PM");
  return text;
}

std::string FormatMediumDate(DayNumber day) {
  const CivilDate date = CivilFromDay(day);
  char text[24];
  // A two-digit day, the first three letters of the month's name and the year modulo 100, such as
  // "05-Mar-27".
  std::snprintf(text, sizeof text, "%02d-%.3s-%02d", date.day, kMonths[static_cast<std::size_t>(date.month - 1)],
                date.year % 100);
  return text;
}

}  // namespace pv
