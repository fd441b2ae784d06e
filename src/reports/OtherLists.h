#pragma once
// The Lists window's other lists: birthdays of a month (shown, printed, or
// printed per class), the e-mail addresses (EMail.txt in the program folder,
// or a list), the active families, the record analysis, and the lists of
// deleted students and families. Lists of students are in name order and
// leave temporarily deleted students out; each file is read once, under its lock.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "families/FamilyRecord.h"
#include "records/Session.h"
#include "students/StudentRecord.h"

namespace pv {

// The print jobs of these lists.
inline constexpr int kBirthdayJob = 16;
inline constexpr int kFamilyListJob = 17;
inline constexpr int kDeletedListJob = 18;
inline constexpr int kNotHereJob = 22;
inline constexpr int kEmailListJob = 62;

// "January" to "December".
std::string FullMonthName(int month);

// The month asked for ("Birthday List"); nullopt stops (empty, or a value
// outside 1 to 12, which beeps). `byClass` words the question on one line.
std::optional<int> AskBirthdayMonth(Session& session, bool byClass);
// "* Birthday List for September *".
std::string BirthdayTitle(int month);
// StudentName (30), two blanks, the birth date as "mmmm dd".
std::string BirthdayLine(const StudentRecord& student);
// The lines of the students born in `month`, in case-insensitive text order.
std::vector<std::string> BirthdayLines(const std::vector<const StudentRecord*>& students, int month);
// Display: the count box after the list is shown.
void ShowBirthdayCount(Session& session, int month, std::size_t count);
// Print All: heading, lines at HorizontalAdjustment + 22, the total, footer.
void PrintBirthdays(Session& session, int month, const std::vector<std::string>& lines);
// Print by Class: one job per class that is neither deleted nor empty.
void PrintBirthdaysByClass(Session& session, int month, const std::vector<int>& classes);

// Birthday labels: the students born in `month` (name order), one label each
// on the stock chosen: the name first name first, the address, and the city,
// state and postal code. The job ends with MsgOperationComplete.
enum class LabelStock;
void PrintBirthdayLabels(Session& session, int month, LabelStock stock);

// The e-mail address of a current student or family: Address 1 of the e-mail
// window's file when it holds "@", else the older field of the registration
// file when that does.
struct EmailEntry {
  std::string name;  // without surrounding blanks
  std::string address;
};
// Students first (name order), then families (name order).
// nullopt when a file could not be read.
std::optional<std::vector<EmailEntry>> ReadEmailEntries(Session& session, std::string_view location);
// EMail.txt: one quoted line per address; a '"' in a name or an address is written "'".
std::string EmailFileText(const std::vector<EmailEntry>& entries);
inline constexpr const char* kEmailFile = "EMail.txt";
// "  ", the name (30), a blank, the address (40), all in case-insensitive order.
std::vector<std::string> EmailListLines(const std::vector<EmailEntry>& entries);
// The e-mail commands of the menu: the file, and the list with its print question.
void EmailTextFile(Session& session);
std::vector<std::string> EmailList(Session& session);
// The print question asked after the list is shown; Yes prints it.
void AskPrintEmailList(Session& session, const std::vector<std::string>& lines);

// The active families' list: a line per family, one per member, a blank line.
// `families[i]` is the family number a line names (0: a member or blank line).
struct FamilyList {
  std::vector<std::string> lines;
  std::vector<std::int16_t> families;
};
FamilyList MakeFamilyList(Session& session);
inline constexpr const char* kFamilyListInstruction =
    "List of Active Families    (Double-click a family to go to that FRD.)";
void PrintFamilyList(Session& session, const FamilyList& list);

// The record analysis box's title and lines, and the command (both boxes).
MessageBox RecordAnalysisBox(const Session& session, const std::vector<StudentRecord>& students,
                             std::int64_t familyCount);
void RecordAnalysis(Session& session);

// Every item of XSTUDENT.DAT (`students`) or XFAMILY.DAT; a missing file is
// made empty, except in read-only access, where it is read as empty.
std::vector<std::string> ReadDeletedList(Session& session, bool students);
void PrintDeletedList(Session& session, bool students, const std::vector<std::string>& items);

// Prints `lines` at `column` under the report heading `title`, with a
// continuation page when fewer than `linesLeft` lines are left, then the footer.
void PrintPlainList(Session& session, const std::string& title, int column, const std::vector<std::string>& lines,
                    int linesLeft = 3);

// Case-insensitive text order, as the sorted lists of the window keep their lines.
void SortLinesNoCase(std::vector<std::string>& lines);

}  // namespace pv
