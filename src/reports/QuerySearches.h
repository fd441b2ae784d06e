#pragma once
// The Query window's searches: which students take a number of classes, have
// a guardian, an age, a year, a word in the miscellaneous field or a postal
// code; which income transactions carry a reference or a memo; which ledgers
// carry a word in their charge memos. None uses an index: each reads every
// student, transaction or ledger once, under the file's lock, and lets it go
// at the end. A ledger that is not there counts as empty and is never made.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "families/FamilyRecord.h"
#include "records/Session.h"
#include "students/StudentRecord.h"

namespace pv {

// The queries by their option number.
enum QueryOption {
  kNumberOfClasses = 0,
  kHaveGuardian = 1,
  kAges = 2,
  kCheckNumber = 3,
  kYearEnrolled = 4,
  kIncomeCategory = 5,
  kMiscCriteria = 6,
  kPostalCode = 7,
  kLedgerPostingAnalysis = 8,
  kMemoFindTransaction = 9,
};
inline constexpr int kQueryOptions = 10;

// The query's print job and its recommended font.
inline constexpr int kQueryPrintJob = 29;
inline constexpr const char* kQueryRecommendedFont = "Courier  or  Courier New";
inline constexpr double kQueryRecommendedSize = 10;

// The query leaves temporarily deleted students out when asked (queries 0, 3,
// 5, 8 and 9 never offer it).
bool OffersEliminateTemp(int query);
// Queries 1 and 3 are only ever displayed.
bool DisplayOnly(int query);

// A student search as typed: the text, the number N taken from it, and for
// Ages the comparison ('=', '+' N and older, '-' N and under).
struct StudentSearch {
  int query = kNumberOfClasses;
  std::string text;
  int n = 0;
  char compare = '=';
  std::string title;
};

// The input box of a student search (0, 1, 2, 4, 6, 7).
InputBox StudentSearchBox(int query);
// The search the answer makes; nullopt when the query ends silently (an empty
// answer; Ages longer than three characters or outside 2 to 95; a year below 1960).
std::optional<StudentSearch> MakeStudentSearch(int query, const std::string& answer);
bool SearchMatches(const StudentSearch& search, const StudentRecord& student);
// The list line of a match, and the lines the list starts with.
std::string SearchListLine(const StudentSearch& search, const StudentRecord& student);
std::vector<std::string> SearchListHead(const StudentSearch& search);

// Every match of the students (in name order), leaving out students whose
// Codes hold "t" when `eliminateTemp` (never for query 0).
std::vector<const StudentRecord*> SearchMatchesOf(const StudentSearch& search,
                                                  const std::vector<StudentRecord>& inNameOrder, bool eliminateTemp);

// Runs a student search: Display returns the list's lines (and, for 0 and 4,
// shows the count box); Print prints it and returns nothing.
std::vector<std::string> RunStudentSearch(Session& session, const StudentSearch& search, bool eliminateTemp,
                                          bool print);

// "S-00012", "F-00003" or "NonStud".
std::string TransactionOwner(std::int16_t accountCode);
// The input box of query 3 or 9, and the lines of its list for `text` (empty:
// nothing was asked). Reads TRANS.DAT once under its lock.
InputBox TransactionSearchBox(int query);
std::vector<std::string> TransactionSearchLines(Session& session, int query, const std::string& text);

// Query 8: the box and the input box; then the lines (Display) or the printout.
MessageBox LedgerPostingBox();
InputBox LedgerPostingInput();
std::vector<std::string> LedgerPostingAnalysis(Session& session, const std::string& text, bool print);

// A double-click on a list line: the student number that starts a line of
// `lst1` (0: none), and the account a line of `lst2` names ('S' or 'F' and a
// number above 0; kind 0 for any other line).
int Lst1Number(const std::string& line);
struct LineAccount {
  char kind = 0;
  int number = 0;
};
LineAccount Lst2Account(const std::string& line);


// The printer set to the chosen font, at 10 points when no size was chosen.
void SetQueryFont(Session& session);

// The body of a query printout: matches at one column or at two (odd ones
// left, even ones right on the same line), and a continuation page headed by
// the title when fewer than `linesLeft` lines are left after a line.
struct QueryPage {
  Session& session;
  std::string title;
  int linesLeft = 3;
  int leftColumn = 1;
  int rightColumn = 0;  // 0: one column
  int printed = 0;

  void match(const std::string& text);
  // Ends a line left half full; the next match starts a new line at the left.
  void endColumns();
  void checkPage();
};

}  // namespace pv
