/*
 * Runs the Query window's searches over whole files. A student search starts at its input box, and
 * MakeStudentSearch turns the answer into a StudentSearch. SearchMatchesOf then picks the matches,
 * which become either list lines (SearchListHead plus one SearchListLine per match) or a printout
 * laid out by QueryPage. The transaction and ledger searches build their lines directly from every
 * transaction or ledger entry whose field holds the text. A double-click on those lines is read
 * back by Lst1Number and Lst2Account. Every printout sets the query font after each heading and
 * ends with the footer.
 */
#include "reports/QuerySearches.h"

#include <algorithm>

#include "billing/LedgerFile.h"
#include "billing/TransactionFile.h"
#include "records/DataFileHold.h"
#include "records/FileRoutine.h"
#include "records/MessageBoxes.h"
#include "records/MoneyText.h"
#include "records/NamedRecords.h"
#include "records/Printer.h"
#include "records/RecordFields.h"
#include "records/TextCase.h"
#include "records/TextRecords.h"
#include "reports/MasterLists.h"
#include "startup/ReportFrame.h"

namespace pv {
namespace {

std::string TrailingTrimmed(std::string_view text) { return std::string(TrimTrailingBlanks(text)); }
std::string Blanks(std::size_t n) { return std::string(n, ' '); }
// Pads on the left to `width`. Text already that long or longer comes back unchanged, so a wide
// amount pushes its column right instead of being cut.
std::string RightAligned(std::string text, std::size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}
// A temporarily deleted student is recognised by a lowercase 't' anywhere in Codes.
bool HasTempCode(const StudentRecord& s) { return s.Codes.find('t') != std::string::npos; }

// The class numbers of slots 1 to 15 above 0, each after one blank.
std::string ClassNumbers(const StudentRecord& s) { return ClassNumbersText(s); }

// Where the list's lines start, after the title.
std::size_t TitleIndent(int query) {
  // The title's indent in the displayed list. Postal Code, Misc and Year share the default of 16
  // blanks.
  switch (query) {
    case kNumberOfClasses: return 10;
    case kHaveGuardian: return 12;
    case kAges: return 22;
    default: return 16;
  }
}

}  // namespace

// These five queries ignore the eliminate-temp choice. SearchMatchesOf checks this again, so a
// caller passing true for them still gets every student.
bool OffersEliminateTemp(int query) {
  return query != kNumberOfClasses && query != kCheckNumber && query != kIncomeCategory &&
         query != kLedgerPostingAnalysis && query != kMemoFindTransaction;
}

// For these two queries RunStudentSearch falls back to the displayed list even when printing was
// asked for.
bool DisplayOnly(int query) { return query == kHaveGuardian || query == kCheckNumber; }

InputBox StudentSearchBox(int query) {
  // Any query not named here, Postal Code included, gets the postal code box.
  switch (query) {
    case kNumberOfClasses:
      return {"If you enter a number between 0 and 25, Pavolistra will list all of the students who are currently "
              "enrolled for that number of classes.",
              "? ? In How Many Classes ? ?"};
    case kHaveGuardian:
      return {"If you enter any portion of the last name of a guardian, Pavolistra will list in a DISPLAY ONLY each "
              "student who has that name in the guardian field.\r\n\r\n(Search is NOT case sensitive.)",
              "? Have Guardian; Find Student ?"};
    case kAges:
      return {"If you enter a number (between 2 and 95), Pavolistra will find each student who is that age.\r\n\r\n"
              "SOME EXAMPLES:\r\n10 = Students Age 10\r\n7- = students 7 and under\r\n9+ = students 9 and older",
              "? ? Who is this Age ? ?"};
    case kYearEnrolled:
      return {"If you enter a year, Pavolistra will list each student who first enrolled in your school that "
              "year.\r\n\r\nSo, if this is 2004, and you want a list of all students who have been with you for "
              "six years, enter [ 1998 ].",
              "? ? Year Enrolled ? ?"};
    case kMiscCriteria:
      return {"If you enter a word or phrase, Pavolistra will list all students whose Misc field contains that word "
              "or phrase.\r\n\r\nThe search IS case sensitive.",
              "? ? Misc ? ?"};
    default:
      return {"If you enter any portion of a Postal (Zip) Code, Pavolistra will list all students who have that "
              "code.",
              "? ? Postal Code ? ?"};
  }
}

std::optional<StudentSearch> MakeStudentSearch(int query, const std::string& answer) {
  // An empty answer ends the query before any file is read.
  if (answer.empty()) return std::nullopt;
  // N comes from the answer's leading number, so "9+" gives 9 and "1998" gives 1998. The
  // comparison starts as '=' and the title is filled in below.
  StudentSearch search{query, answer, static_cast<int>(WholeNumber(LeadingNumber(answer))), '=', {}};
  switch (query) {
    case kNumberOfClasses:
      search.title = "Students in " + std::to_string(search.n) + " Classes";
      break;
    case kHaveGuardian:
      search.title = "Students with Guardian " + answer;
      break;
    case kAges:
      // Ages allow at most three characters and an N from 2 to 95: "95+" passes, while "1" fails
      // on range. A trailing '+' or '-' widens the match, so "7-" gives N 7 with compare '-'.
      if (answer.size() > 3 || search.n < 2 || search.n > 95) return std::nullopt;
      if (answer.back() == '+' || answer.back() == '-') search.compare = answer.back();
      search.title = "Students Age " + answer;
      break;
    case kYearEnrolled:
      // The year test reads the leading number directly, so "1959" ends the query and "1998" goes
      // on. The title keeps the answer as typed.
      if (LeadingNumber(answer) < 1960) return std::nullopt;
      search.title = "Students with Year " + answer;
      break;
    case kMiscCriteria:
      search.title = "Students with " + answer;
      break;
    default:
      search.title = "Students with Postal Code " + answer;
      break;
  }
  return search;
}

bool SearchMatches(const StudentSearch& search, const StudentRecord& s) {
  switch (search.query) {
    case kNumberOfClasses:
      // Only slot 0 of classSlots is compared with N.
      return s.classSlots[0] == search.n;
    case kHaveGuardian:
      // Both sides are upper-cased, so the guardian search ignores case. Misc and Postal Code
      // below compare as typed.
      return UpperCase(s.Guardian).find(UpperCase(search.text)) != std::string::npos;
    case kAges: {
      // The student's age is taken the same way as N, from the leading number of Age. For example,
      // N 9 with '+' keeps ages 9 and above.
      const int age = static_cast<int>(WholeNumber(LeadingNumber(s.Age)));
      if (search.compare == '+') return age >= search.n;
      if (search.compare == '-') return age <= search.n;
      return age == search.n;
    }
    case kYearEnrolled:
      // The enrolled year, fitted to four characters, must equal the whole answer as typed, not
      // just its leading number.
      return Fit(s.YearEnrolled, 4) == search.text;
    case kMiscCriteria:
      return s.Miscellaneous.find(search.text) != std::string::npos;
    default:
      return s.PostalCode.find(search.text) != std::string::npos;
  }
}

std::string SearchListLine(const StudentSearch& search, const StudentRecord& s) {
  // Year, Misc and Postal Code share the default line: 12 blanks and a 30-wide name. The guardian
  // line starts with the Number5 student number, which Lst1Number reads back on a double-click.
  switch (search.query) {
    case kNumberOfClasses:
      return Fit(s.StudentName, 25) + ClassNumbers(s);
    case kHaveGuardian:
      return Number5(s.StudentNumber) + " " + Fit(s.StudentName, 25) + Fit(s.Guardian, 30);
    case kAges:
      return Blanks(15) + Fit(s.StudentName, 25) + Fit(s.Age, 2);
    default:
      return Blanks(12) + Fit(s.StudentName, 30);
  }
}

std::vector<std::string> SearchListHead(const StudentSearch& search) {
  // The first line is the title at the query's indent. Have Guardian adds a blank, the
  // double-click hint and another blank, so its matches start at index 4; other queries add one
  // empty line, so theirs start at index 2.
  std::vector<std::string> head{Blanks(TitleIndent(search.query)) + search.title};
  if (search.query == kHaveGuardian) {
    head.insert(head.end(), {" ", "  (Double-click a student to go to that SRD.)", " "});
  } else {
    head.emplace_back();
  }
  return head;
}

// Keeps the input's name order and returns pointers into `inNameOrder`, so that vector must
// outlive the result.
std::vector<const StudentRecord*> SearchMatchesOf(const StudentSearch& search,
                                                  const std::vector<StudentRecord>& inNameOrder, bool eliminateTemp) {
  const bool leaveOutTemp = eliminateTemp && OffersEliminateTemp(search.query);
  std::vector<const StudentRecord*> matches;
  for (const StudentRecord& s : inNameOrder) {
    if (leaveOutTemp && HasTempCode(s)) continue;
    if (SearchMatches(search, s)) matches.push_back(&s);
  }
  return matches;
}

namespace {

std::string CountSentence(std::size_t count) {
  return "There are " + std::to_string(count) + " students on this list.";
}

void PrintStudentSearch(Session& session, const StudentSearch& search,
                        const std::vector<const StudentRecord*>& matches) {
  Printer& printer = *session.printer;
  PrintHeading(session, search.title);
  SetQueryFont(session);
  // The columns and the lines that must be left on a page, by query.
  auto layout = [&]() -> QueryPage {
    switch (search.query) {
      case kNumberOfClasses: return {session, search.title, 3, std::max(1, 32 - search.n), 0};
      case kAges: return {session, search.title, 4, 12, 54};
      case kYearEnrolled: return {session, search.title, 4, 17, 52};
      default: return {session, search.title, 3, 15, 54};
    }
  };
  QueryPage page = layout();
  for (const StudentRecord* s : matches) {
    switch (search.query) {
      case kNumberOfClasses:
        page.match(Fit(s->StudentName, 30) + ClassNumbers(*s));
        break;
      case kAges:
        page.match(TrailingTrimmed(s->StudentName) + " (" + TrailingTrimmed(s->Age) + ")");
        break;
      default:
        page.match(Fit(s->StudentName, 30));
        break;
    }
  }
  // Closes a half-filled last line, so the count starts on a fresh line.
  page.endColumns();
  // Only Number of Classes and Year print the count; Ages gets a blank line instead.
  if (search.query == kNumberOfClasses || search.query == kYearEnrolled) {
    printer.newLine();
    printer.printLine(page.leftColumn, CountSentence(matches.size()));
  } else if (search.query == kAges) {
    printer.newLine();
  }
  PrintFooter(session);
}

}  // namespace

std::vector<std::string> RunStudentSearch(Session& session, const StudentSearch& search, bool eliminateTemp,
                                          bool print) {
  const std::vector<StudentRecord> students = ReadStudentsInNameOrder(session, "General Query frmQuery");
  const std::vector<const StudentRecord*> matches = SearchMatchesOf(search, students, eliminateTemp);
  // Display-only queries ignore `print` and fall through to the displayed list.
  if (print && !DisplayOnly(search.query)) {
    PrintStudentSearch(session, search, matches);
    // Printing returns no lines, so the caller has nothing to show.
    return {};
  }
  std::vector<std::string> lines = SearchListHead(search);
  for (const StudentRecord* s : matches) lines.push_back(SearchListLine(search, *s));
  // The count box appears after the lines are built, for the same two queries whose printout
  // carries the count.
  if (search.query == kNumberOfClasses || search.query == kYearEnrolled)
    session.dialogs.show({search.title, {CountSentence(matches.size())}});
  return lines;
}

std::string TransactionOwner(std::int16_t accountCode) {
  // Code 0 is a non-student. Positive codes are students and negative ones families, shown by
  // magnitude and zero-padded to five digits: 12 gives "S-00012" and -3 gives "F-00003".
  // Lst2Account parses this form back.
  if (accountCode == 0) return "NonStud";
  std::string number = std::to_string(accountCode > 0 ? accountCode : -static_cast<int>(accountCode));
  if (number.size() < 5) number.insert(0, 5 - number.size(), '0');
  return (accountCode > 0 ? "S-" : "F-") + number;
}

InputBox TransactionSearchBox(int query) {
  if (query == kCheckNumber)
    return {"Pavolistra will search all of your Income Transactions and DISPLAY ONLY the transactions which have "
            "your entry in the Reference field.",
            "? Find Transaction ?"};
  return {"Pavolistra will search all of your Income Transactions and DISPLAY ONLY the transactions which have "
          "your entry in the Memo field.\r\n\r\n(This IS case sensitive.)",
          "? Find Transaction ?"};
}

std::vector<std::string> TransactionSearchLines(Session& session, int query, const std::string& text) {
  const bool reference = query == kCheckNumber;
  std::vector<std::string> lines;
  if (reference) {
    lines = {" Transactions with " + text + " in Reference Field", "",
             "  (Double click an item to go to that SRD or FRD.)", ""};
  } else {
    lines = {Blanks(12) + "Transactions with " + text + " in the Memo Field", "",
             "    (Double click an item to go to that SRD or FRD.)", ""};
  }
  const std::vector<TransactionRecord> records = ReadAllTransactions(session, "General Query frmQuery");
  // Both fields are searched case-sensitively, and the record's 1-based position in the file is
  // listed as "Tr n". For example, the third record, for student 12, gives "S-00012, Tr 3 - "
  // followed by the field fitted to 16 characters (12 for memos).
  for (std::size_t i = 0; i < records.size(); ++i) {
    const TransactionRecord& t = records[i];
    const std::string& field = reference ? t.Reference : t.PaymentMemo;
    if (field.find(text) == std::string::npos) continue;
    lines.push_back(TransactionOwner(t.AccountCode) + ", Tr " + std::to_string(i + 1) + " - " +
                    Fit(field, reference ? 16 : 12));
  }
  return lines;
}

MessageBox LedgerPostingBox() {
  return {"Ledger Posting Analysis",
          {"This operation will display or print a list of ledger", "entries which have a common word or phrase in the",
           "Charge Memo field.", "", "For example, assume that you enter \"Shoes\" in the",
           "charge memo field every time a student buys shoes.", "This operation will find and list all student and family",
           "ledgers with that word in any of their charge memos,", "plus total charges.  If you would like a list of all",
           "Adjustments, just enter [ Adj ]."},
          Buttons::OkCancel};
}

InputBox LedgerPostingInput() { return {"Enter the word or phrase.", "Ledger Posting Analysis"}; }

std::vector<std::string> LedgerPostingAnalysis(Session& session, const std::string& text, bool print) {
  constexpr const char* kLocation = "General LedgerPostingAnalysys frmQuery";
  const std::string title = "Accounts with " + text + " Charges";
  const std::vector<StudentRecord> students = ReadStudentsInNameOrder(session, kLocation);
  const std::vector<FamilyRecord> families = ReadFamiliesInNameOrder(session, kLocation);
  std::vector<std::string> lines;
  std::optional<QueryPage> page;
  // Printing lays matches out in one column at 23 through QueryPage; display collects them in
  // `lines` under the title.
  if (print) {
    PrintHeading(session, title);
    SetQueryFont(session);
    page.emplace(QueryPage{session, title, 3, 23, 0});
  } else {
    lines = {Blanks(16) + title, ""};
  }
  // The progress box and busy pointer stay up for the whole scan and are closed before the total
  // is added.
  session.dialogs.progress().show(1000);
  session.dialogs.setBusyPointer(true);
  Money total;
  // Each ledger entry whose description holds the text (case-sensitively) adds its amount to the
  // total. It also gives one line: name in 20, description in 16, and amount right-aligned in 11.
  auto scan = [&](const std::string& name, AccountKind kind, std::int16_t number) {
    // ReadLedger opens only a ledger that is there: none is made by a query.
    for (const LedgerEntry& entry : ReadLedger(session, kLocation, kind, number)) {
      if (entry.EntryDescription.find(text) == std::string::npos) continue;
      total += entry.EntryAmount;
      const std::string line = Fit(name, 20) + "  " + Fit(entry.EntryDescription, 16) + "  " +
                               RightAligned(FormatCurrency(entry.EntryAmount), 11);
      if (page)
        page->match(line);
      else
        lines.push_back("   " + line);
    }
  };
  // Students are scanned under their own number only when FamilyNumber is 0 and their number is
  // positive. Families need a positive number.
  for (const StudentRecord& s : students)
    if (s.FamilyNumber == 0 && s.StudentNumber > 0) scan(s.StudentName, AccountKind::Student, s.StudentNumber);
  for (const FamilyRecord& f : families)
    if (f.FamilyNumber > 0) scan(f.FamilyName, AccountKind::Family, f.FamilyNumber);
  session.dialogs.progress().close();
  session.dialogs.setBusyPointer(false);
  const std::string totalText = RightAligned(FormatCurrency(total), 12);
  // Display returns the lines plus a blank line and the total. Printing puts the total at column
  // 15, ends the page and returns nothing.
  if (!page) {
    lines.push_back(" ");
    lines.push_back("   T O T A L =" + totalText);
    return lines;
  }
  Printer& printer = *session.printer;
  printer.newLine();
  printer.printLine(15, "T O T A L =" + totalText);
  PrintFooter(session);
  MsgOperationComplete(session);
  return {};
}

int Lst1Number(const std::string& line) {
  // A line whose first non-blank character is not a digit, such as a title, hint or blank line,
  // gives 0.
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string::npos || line[first] < '0' || line[first] > '9') return 0;
  int number = 0;
  // Digits are added only while the value is below 100000, so a long run of digits stops at six
  // and cannot overflow. For example, "  00012 Smith" gives 12.
  for (std::size_t i = first; i < line.size() && line[i] >= '0' && line[i] <= '9' && number < 100000; ++i)
    number = number * 10 + (line[i] - '0');
  return number;
}

LineAccount Lst2Account(const std::string& line) {
  // Reads the form TransactionOwner writes: 'S' or 'F', one separator, then five digits. "S-00012,
  // Tr 3" gives 'S' and 12, while "NonStud" and heading lines give kind 0.
  if (line.empty() || (line[0] != 'S' && line[0] != 'F')) return {};
  const int number = line.size() > 2 ? WholeValue(line.substr(2, 5)) : 0;
  // A number of 0 or below also gives kind 0.
  if (number <= 0) return {};
  return {line[0], number};
}

void SetQueryFont(Session& session) {
  // A size of 0 or less means none was chosen, so 10 points is used.
  const double size = session.print.chosenFontSize > 0 ? session.print.chosenFontSize : 10;
  session.printer->setFont(session.print.chosenFont, size);
}

void QueryPage::match(const std::string& text) {
  Printer& printer = *session.printer;
  // `printed` counts matches since the last endColumns. In two columns, odd counts go left and
  // leave the line open; even counts go right and close it.
  ++printed;
  if (rightColumn == 0 || printed % 2 == 1) {
    printer.printAt(leftColumn, text);
    // The open line gets no newline or page check yet; the right half completes it.
    if (rightColumn != 0) return;
  } else {
    printer.printAt(rightColumn, text);
  }
  // The page is checked only after a finished line, so the two halves of one line never split
  // across pages.
  printer.newLine();
  checkPage();
}

void QueryPage::endColumns() {
  // An odd count in two columns leaves a line open; ending it here lets the next output start at
  // the left.
  if (rightColumn != 0 && printed % 2 == 1) {
    session.printer->newLine();
    checkPage();
  }
  // Resetting the count makes the next match go to the left column.
  printed = 0;
}

void QueryPage::checkPage() {
  Printer& printer = *session.printer;
  // A new page starts when fewer than `linesLeft` line heights remain; with linesLeft 4, room for
  // four more lines is needed to stay on this page.
  if (printer.heightLeft() >= linesLeft * printer.lineHeight()) return;
  PrintContinuationHeading(session, title);
  // The query font is set again after the continuation heading, just as after the first heading.
  SetQueryFont(session);
}

}  // namespace pv
