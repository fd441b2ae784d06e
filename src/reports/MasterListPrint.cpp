/*
 * Prints the master student lists 1 to 8. PrintMasterList reads the students once in name order,
 * hands list 4 to PrintAllInfo, and for the others narrows the students by code selection (and to
 * non-family ones for list 6), asks about blank lines, then prints the heading, one formatted line
 * per student through ListPage, and the list's closing lines. kLists and kColumns are indexed by
 * list number minus one, and both print paths raise the stored horizontal adjustment to the list's
 * minimum first.
 */
#include "reports/MasterListPrint.h"

#include <algorithm>
#include <array>

#include "records/MessageBoxes.h"
#include "records/MoneyText.h"
#include "records/Printer.h"
#include "records/RecordFields.h"
#include "records/TextRecords.h"
#include "reports/ListPrinting.h"
#include "startup/PrintFonts.h"
#include "startup/ReportFrame.h"

namespace pv {
namespace {

constexpr const char* kCourier = "Courier New  or  Courier";
constexpr const char* kCondensed = "Courier New  or  Condensed";
constexpr const char* kMasterTitle = "Master Student List";
constexpr const char* kPrintLocation = "General Print123 frmLists";
constexpr const char* kAllInfoLocation = "PrintAllInfo frmLists";

// Entry i describes list i+1; MasterList reads it with at(), so a list number outside 1 to 8
// throws std::out_of_range.
constexpr std::array<MasterListKind, kMasterLists> kLists{{
    {1, "&1 Name / Code / Classes *", 13, kCourier, 10, true, kMasterTitle},
    {2, "&2 Name / Guardian / Address *", 14, kCondensed, 8, true, kMasterTitle},
    {3, "&3 Name / Guardian / Phones *", 15, kCondensed, 8, true, kMasterTitle},
    {4, "&4 All Registration Information", 47, "Courier New", 8, false, kMasterTitle},
    {5, "&5 Name / Tuition *", 60, kCourier, 10, true, kMasterTitle},
    {6, "&6 Non-Family Students / Code / Code Def", 61, kCourier, 8, false, "Master Non-Family Student List"},
    {7, "&7 All Students / Code / Code Definition", 64, kCourier, 8, false, "Master Student List 7"},
    {8, "&8 Students / Code / B'Date / Age / Average Age *", 69, kCourier, 10, true, "Student/Birthday/Age List"},
}};

// The least HorizontalAdjustment, the heading and body columns of each list.
struct Columns {
  int minimum, heading, body;
};
// Entry 3 belongs to list 4, the all-information printout, whose heading column goes unused
// because it prints no column heading line.
constexpr std::array<Columns, kMasterLists> kColumns{{
    {-5, 12, 6}, {-1, 8, 2}, {-7, 14, 8}, {-6, 0, 7}, {-5, 12, 6}, {-5, 12, 6}, {-5, 12, 6}, {-5, 12, 6}}};

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

std::string TwoDigitAge(const std::string& age) {
  // The value's magnitude is padded to two digits and the sign put back: "7" gives "07", "-3"
  // gives "-03", "112" stays "112".
  const int value = WholeValue(age);
  std::string text = std::to_string(value < 0 ? -value : value);
  if (text.size() < 2) text.insert(0, 1, '0');
  return (value < 0 ? "-" : "") + text;
}

// "15-Jun-2009".
std::string DayMonthYear(DayNumber day) {
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const CivilDate date = CivilFromDay(day);
  // (month + 11) % 12 turns months 1 to 12 into indexes 0 to 11 of kMonths; the day is padded to
  // two digits and the year to four.
  std::string text = (date.day < 10 ? "0" : "") + std::to_string(date.day) + "-" + kMonths[(date.month + 11) % 12] + "-";
  std::string year = std::to_string(date.year);
  if (year.size() < 4) year.insert(0, 4 - year.size(), '0');
  return text + year;
}

std::string SelectionLine(const CodeSelection& selection) {
  const std::string word = selection.useOr ? " or " : " and ";
  // An empty code shows as one blank, so all four slots appear: codes A and B with or give
  // "(Selected List by Code: A or B or   or  .)".
  auto code = [&](int i) { return selection.codes[static_cast<std::size_t>(i)].empty() ? std::string(" ") : selection.codes[static_cast<std::size_t>(i)]; };
  return "(Selected List by Code: " + code(0) + word + code(1) + word + code(2) + word + code(3) + ".)";
}

// Empty strings stand for blank lines, which PrintMasterList prints with newLine.
std::vector<std::string> ClosingLines(int list, const ListedStudents& students, bool byCode) {
  const std::string count = std::to_string(students.size());
  switch (list) {
    case 1:
      if (byCode) return {"", count + " students this list."};
      return {};
    case 5: {
      Money total;
      for (const StudentRecord* s : students) total = total + s->StudentTuition;
      return {"", count + " students; " + FormatCurrency(total) + " total tuition."};
    }
    case 6:
    case 7:
      return {"Total Students this Printout = " + count};
    case 8: {
      // An empty list 8 gets no average, so AverageAgeText is never reached here with a count of
      // 0.
      if (students.empty()) return {};
      long sum = 0;
      for (const StudentRecord* s : students) sum += WholeValue(s->Age);
      return {"", "Average Age = " + AverageAgeText(sum, static_cast<long>(students.size()))};
    }
    default:
      return {};
  }
}

// Seven lines per student, the last a single blank that separates the blocks.
std::vector<std::string> AllInfoBlock(const StudentRecord& s) {
  return {Fit(s.StudentName, 30) + "  " + Number5(s.StudentNumber) + "  Family: " + Number5(s.FamilyNumber) +
              "  Class: " + ClassNumbersText(s),
          Fit(s.Address, 30) + "  " + Fit(s.City, 15) + "  " + Fit(s.State, 4) + "  " + Fit(s.PostalCode, 10) +
              "  Year: " + s.YearEnrolled,
          Fit(s.Guardian, 30) + "  " + Fit(s.Phone1, 12) + "  " + Fit(s.Phone2, 12) + "  " + Fit(s.Phone3, 12),
          "BirthDate: " + FormatMmmDdYyyy(s.BirthDate) + "  Age: " + s.Age + "  Grade: " + s.Grade +
              "  Tuition: " + FormatCurrency(s.StudentTuition) + "  Code: " + s.Codes,
          MeasurementsText(s),
          "Msc: " + s.Miscellaneous,
          " "};
}

void PrintAllInfo(Session& session, const std::vector<StudentRecord>& inNameOrder) {
  const std::optional<std::string> answer = session.dialogs.input(AllInfoStartBox());
  if (!answer) return;
  // A cancelled box, or an answer AllInfoStart cannot place, ends the job before anything is
  // printed.
  const std::optional<std::size_t> start = AllInfoStart(inNameOrder, *answer);
  if (!start) return;
  const MasterListKind& kind = MasterList(4);
  PrintValues& print = session.print;
  // The raised adjustment is written back into session.print, so it stays for later jobs.
  print.horizontalAdjustment = std::max<std::int16_t>(print.horizontalAdjustment, kColumns[3].minimum);
  const int column = print.horizontalAdjustment + kColumns[3].body;
  PrintHeading(session, kind.title);
  Printer& printer = *session.printer;
  printer.setFont(print.chosenFont, print.chosenFontSize);
  for (std::size_t i = *start; i < inNameOrder.size(); ++i) {
    if (IsTemporarilyDeleted(inNameOrder[i])) continue;
    for (const std::string& line : AllInfoBlock(inNameOrder[i])) printer.printLine(column, line);
    // Tested after each block so the next seven-line block fits on the page; the font is set again
    // after the continuation heading.
    if (printer.heightLeft() < 7 * printer.lineHeight()) {
      PrintContinuationHeading(session, kind.title);
      printer.setFont(print.chosenFont, print.chosenFontSize);
    }
  }
  PrintFooter(session);
  MsgOperationComplete(session);
}

}  // namespace

const MasterListKind& MasterList(int list) { return kLists.at(static_cast<std::size_t>(list - 1)); }

bool ChooseMasterListFont(Session& session, int list) {
  const MasterListKind& kind = MasterList(list);
  return ChooseJobFont(session, kind.job, kind.font, kind.size);
}

Answer AskSelectedCodesOnly(Session& session) {
  session.lastAnswer = session.dialogs.show(
      {kMasterTitle, {"Selected Codes only?"}, Buttons::YesNoCancel, Icon::Question});
  return session.lastAnswer;
}

// Only lists 2 and 3 change with byCode, showing the code in place of the family number; list 4
// gets an empty heading, which ListPage skips.
std::string MasterListHeading(int list, bool byCode) {
  switch (list) {
    case 1: return "Name" + Blanks(24) + "No.   Family    Code  Classes";
    case 2:
      return "Name" + Blanks(17) + (byCode ? "No.  Code  Guardian" : "No.    Fam  Guardian") + Blanks(23) + "Address";
    case 3:
      return "Name" + Blanks(20) + (byCode ? "No.  Code  Guardian" : "No.    Fam  Guardian") + Blanks(23) +
             "Phone 1      Phone 2      Phone 3";
    case 5: return "Name" + Blanks(24) + "No.   Family     Tuition";
    case 6: return "Name" + Blanks(18) + "No.   Code";
    case 7: return "Name" + Blanks(18) + "No.    Code";
    case 8: return "Name" + Blanks(24) + "No.   Code    BirthDate       Age";
    default: return {};
  }
}

std::string MasterListLine(int list, const StudentRecord& s, bool byCode, const CodeTable& codes) {
  const std::string num5 = Number5(s.StudentNumber);
  const std::string fam5 = Number5(s.FamilyNumber);
  switch (list) {
    case 1: {
      const std::string classes = ClassNumbersText(s);
      // List 1 adds one more blank before the classes only when not by code and the student has
      // classes.
      return Fit(s.StudentName, 30) + "  " + num5 + "    " + fam5 + "    " + Fit(s.Codes, 4) +
             (!byCode && !classes.empty() ? " " : "") + classes;
    }
    case 2:
      return Fit(s.StudentName, byCode ? 25 : 24) + " " + num5 + "  " + (byCode ? Fit(s.Codes, 4) : fam5) + "  " +
             Fit(s.Guardian, 30) + " " + Fit(s.Address, 30) + " " + Fit(s.City, 15) + " " + Fit(s.State, 4) + " " +
             s.PostalCode;
    case 3:
      return Fit(s.StudentName, 27) + " " + num5 + "  " + (byCode ? Fit(s.Codes, 4) : fam5) + "  " +
             Fit(s.Guardian, 30) + " " + Fit(s.Phone1, 12) + " " + Fit(s.Phone2, 12) + " " + s.Phone3;
    case 5: {
      const std::string tuition = FormatCurrency(s.StudentTuition);
      // Tuition is right-aligned in eight columns; a longer amount is printed whole and runs past
      // them.
      return Fit(s.StudentName, 30) + "  " + num5 + "    " + fam5 + "    " +
             (tuition.size() < 8 ? Blanks(8 - tuition.size()) : "") + tuition;
    }
    case 6:
    case 7:
      return Fit(s.StudentName, 24) + "  " + num5 + "    " + Fit(s.Codes, 4) + " " + CodeDefinitions(s, codes);
    case 8:
      return Fit(s.StudentName, 30) + "  " + num5 + "   " + Fit(s.Codes, 4) + "    " + DayMonthYear(s.BirthDate) +
             Blanks(6) + TwoDigitAge(s.Age);
    default:
      return {};
  }
}

std::string CodeDefinitions(const StudentRecord& student, const CodeTable& codes) {
  std::string text;
  // Entry 0 is never used; entries run from 1 to one below the smaller of the table size and
  // kCodeEntries, and each matching definition is followed by a blank.
  const std::size_t last = std::min<std::size_t>(codes.size(), kCodeEntries);
  for (std::size_t entry = 1; entry < last; ++entry)
    if (student.Codes.find(CodeCharacter(static_cast<int>(entry))) != std::string::npos)
      text += CodeDefinition(codes[entry]) + " ";
  return text;
}

std::string AverageAgeText(long sum, long count) {
  // Rounds the average to the nearest tenth, halves up: sum 25 over 2 gives (500 + 2) / 4 = 125,
  // "12.5"; sum 10 over 3 gives 203 / 6 = 33, "03.3". count must not be 0.
  const long tenths = (sum * 20 + count) / (2 * count);
  std::string whole = std::to_string(tenths / 10);
  if (whole.size() < 2) whole.insert(0, 1, '0');
  return whole + "." + std::to_string(tenths % 10);
}

void PrintMasterList(Session& session, int list, const std::optional<CodeSelection>& selection,
                     const CodeTable& codes) {
  // List 4 reads under its own location name and never uses the code selection.
  const std::vector<StudentRecord> inNameOrder =
      ReadStudentsInNameOrder(session, list == 4 ? kAllInfoLocation : kPrintLocation);
  if (list == 4) {
    PrintAllInfo(session, inNameOrder);
    return;
  }
  ListedStudents students = selection ? SelectedStudents(inNameOrder, *selection) : AllListedStudents(inNameOrder);
  // List 6 drops students with a family after the code selection, so its closing count covers only
  // non-family students.
  if (list == 6) std::erase_if(students, [](const StudentRecord* s) { return s->FamilyNumber != 0; });
  const bool byCode = selection.has_value();
  const bool blankLine = AskBlankLine(session);

  const MasterListKind& kind = MasterList(list);
  const Columns& columns = kColumns[static_cast<std::size_t>(list - 1)];
  PrintValues& print = session.print;
  print.horizontalAdjustment = std::max<std::int16_t>(print.horizontalAdjustment, static_cast<std::int16_t>(columns.minimum));
  // Lists 2 and 3 print their body bold; the heading and body columns are offsets from the raised
  // adjustment.
  ListPage page{session, kind.title, MasterListHeading(list, byCode), list == 2 || list == 3,
                print.horizontalAdjustment + columns.heading};
  page.start();
  const int body = print.horizontalAdjustment + columns.body;
  Printer& printer = *session.printer;
  if (byCode) {
    printer.printLine(body, SelectionLine(*selection));
    printer.newLine();
  }
  for (const StudentRecord* s : students) page.line(body, MasterListLine(list, *s, byCode, codes), blankLine);
  // Bold is turned off so the closing lines are plain, even after lists 2 and 3.
  printer.setBold(false);
  for (const std::string& line : ClosingLines(list, students, byCode)) {
    if (line.empty())
      printer.newLine();
    else
      printer.printLine(body, line);
  }
  PrintFooter(session);
  MsgOperationComplete(session);
}

}  // namespace pv
