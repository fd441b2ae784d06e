/*
 * Builds the other lists of the Lists window: birthday lists (printed, printed per class, or as
 * labels), the e-mail address list and file, the family list with its member lines, the record
 * analysis counts and the lists of deleted students and families. Student and family records come
 * from the MasterLists readers. E-mail addresses are merged from two files per kind, and the
 * e-mail window's file takes precedence. Each printed list goes through PrintHeading, lines in the
 * chosen font with continuation headings when the page runs low, and PrintFooter. Most print
 * commands then end with "Operation complete", but the per-class birthday print has no such
 * message.
 */
#include "reports/OtherLists.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "classes/ClassFile.h"
#include "records/DisplayNames.h"
#include "records/EmailRecord.h"
#include "records/FileErrors.h"
#include "records/FileNames.h"
#include "records/FileRoutine.h"
#include "records/MessageBoxes.h"
#include "records/Printer.h"
#include "records/RecordFields.h"
#include "records/RegistrationDates.h"
#include "records/RegistrationRecord.h"
#include "records/TextCase.h"
#include "records/TextFile.h"
#include "records/TextRecords.h"
#include "reports/LabelSheet.h"
#include "reports/ListPrinting.h"
#include "reports/MasterLists.h"
#include "reports/QuerySearches.h"
#include "startup/ReportFrame.h"

namespace pv {
namespace {

// Class slots 1 to 15 are searched for a class number.
constexpr int kListedSlots = 15;

std::string Trimmed(std::string_view text) { return std::string(TrimBlanks(text)); }
std::string TrailingTrimmed(std::string_view text) { return std::string(TrimTrailingBlanks(text)); }

// The month of the stored birth day, 1 to 12, as CivilFromDay gives it.
int BirthMonth(const StudentRecord& s) { return CivilFromDay(s.BirthDate).month; }

// The e-mail addresses of a file of numbered records, by number: the first
// record of a number whose address holds "@".
template <class Decode>
std::unordered_map<std::int16_t, std::string> AddressesOf(const std::string& bytes, std::size_t length, Decode decode) {
  std::unordered_map<std::int16_t, std::string> addresses;
  // Steps one record at a time and stops before a shorter tail, which is never decoded.
  for (std::size_t at = 0; at + length <= bytes.size(); at += length) {
    auto [number, address] = decode(std::string_view(bytes).substr(at, length));
    // Emplace keeps the first record of a number, so a later record with the same number never
    // replaces it. An address without "@" is skipped.
    if (address.find('@') != std::string::npos) addresses.emplace(number, Trimmed(address));
  }
  return addresses;
}

std::optional<std::unordered_map<std::int16_t, std::string>> ReadAddresses(Session& session, std::string_view location,
                                                                           FileName emailFile,
                                                                           FileName registrationFile) {
  const std::optional<std::string> e = ReadRegistrationFile(session, emailFile, location);
  const std::optional<std::string> r = ReadRegistrationFile(session, registrationFile, location);
  // Both files must read, or the whole merge fails, so that no list is built from half the
  // addresses.
  if (!e || !r) return std::nullopt;
  auto addresses = AddressesOf(*e, kEmailRecordLength, [](std::string_view b) {
    EmailRecord record = DecodeEmailRecord(b);
    return std::pair{record.number, record.firstAddress};
  });
  // The older field only where the e-mail window's file has no address.
  for (auto& [number, address] : AddressesOf(*r, kRegistrationRecordLength, [](std::string_view b) {
         RegistrationRecord record = DecodeRegistrationRecord(b);
         return std::pair{record.number, record.oldEmail};
       }))
    addresses.emplace(number, address);
  return addresses;
}

}  // namespace

void SortLinesNoCase(std::vector<std::string>& lines) {
  // Compares upper-cased copies, so case is ignored; stable, so lines equal apart from case keep
  // their order.
  std::stable_sort(lines.begin(), lines.end(),
                   [](const std::string& a, const std::string& b) { return UpperCase(a) < UpperCase(b); });
}

std::string FullMonthName(int month) {
  static constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};
  // Any month outside 1 to 12 gives an empty name, so titles simply lose the month instead of
  // failing.
  return month >= 1 && month <= 12 ? kMonths[month - 1] : "";
}

std::optional<int> AskBirthdayMonth(Session& session, bool byClass) {
  const std::string prompt =
      byClass ? "Enter the number of the month for which you want birthdays (1-12).\r\n\r\nFor example: Enter [ 9 ] "
                "for a list of all birthdays in September."
              : "Enter the number of the month\r\nfor which you want birthdays (1-12).\r\n\r\nFor example: Enter [ 9 ] "
                "for a list of\r\nall birthdays in September.";
  const std::optional<std::string> answer = session.dialogs.input({prompt, "Birthday List"});
  // A cancelled or empty answer stops quietly, while an answer out of range beeps.
  if (!answer || answer->empty()) return std::nullopt;
  // Only the leading number counts, so "9 please" gives 9; 0.5 and 12.5 are outside 1 to 12.
  const double value = LeadingNumber(*answer);
  if (value < 1 || value > 12) {
    session.dialogs.beep();
    return std::nullopt;
  }
  return static_cast<int>(WholeNumber(value));
}

std::string BirthdayTitle(int month) { return "* Birthday List for " + FullMonthName(month) + " *"; }

std::string BirthdayLine(const StudentRecord& s) {
  const CivilDate date = CivilFromDay(s.BirthDate);
  std::string day = std::to_string(date.day);
  // The day is padded to two digits: a birth on March 5 prints "March 05".
  if (day.size() < 2) day.insert(0, "0");
  return Fit(s.StudentName, 30) + "  " + FullMonthName(date.month) + " " + day;
}

std::vector<std::string> BirthdayLines(const std::vector<const StudentRecord*>& students, int month) {
  std::vector<std::string> lines;
  for (const StudentRecord* s : students)
    if (BirthMonth(*s) == month) lines.push_back(BirthdayLine(*s));
  // The whole line is sorted, and its first 30 characters are the padded name, so the order is by
  // name regardless of case.
  SortLinesNoCase(lines);
  return lines;
}

void ShowBirthdayCount(Session& session, int month, std::size_t count) {
  session.dialogs.show({FullMonthName(month) + " Birthdays",
                        {std::to_string(count) + " birthdays listed for " + FullMonthName(month) + " ."}});
}

void PrintPlainList(Session& session, const std::string& title, int column, const std::vector<std::string>& lines,
                    int linesLeft) {
  Printer& printer = *session.printer;
  PrintHeading(session, title);
  printer.setFont(session.print.chosenFont, session.print.chosenFontSize);
  for (const std::string& line : lines) {
    printer.printLine(column, line);
    // The check comes after each line is printed, so a new page starts once fewer than `linesLeft`
    // line heights remain.
    if (printer.heightLeft() < linesLeft * printer.lineHeight()) {
      PrintContinuationHeading(session, title);
      printer.setFont(session.print.chosenFont, session.print.chosenFontSize);
    }
  }
}

void PrintBirthdays(Session& session, int month, const std::vector<std::string>& lines) {
  // Indented 22 past the user's horizontal adjustment.
  const int column = session.print.horizontalAdjustment + 22;
  PrintPlainList(session, BirthdayTitle(month), column, lines);
  session.printer->newLine();
  // The total counts the printed lines, one per student born in the month.
  session.printer->printLine(column, "Total student birthdays on this printout for " + FullMonthName(month) + " = " +
                                         std::to_string(lines.size()) + " .");
  PrintFooter(session);
  MsgOperationComplete(session);
}

void PrintBirthdaysByClass(Session& session, int month, const std::vector<int>& classes) {
  constexpr const char* kLocation = "General PrintBirthdaysByClass frmLists";
  // Both reads happen once, before any class is printed, and every class uses the same copies.
  const std::vector<ClassRecord> records = ReadAllClasses(session, kLocation);
  const std::vector<StudentRecord> students = ReadStudentsInNameOrder(session, kLocation);
  // The adjustment is clamped at -2, so the column is never left of 20.
  const int column = std::max<int>(session.print.horizontalAdjustment, -2) + 22;
  for (int n : classes) {
    // Class numbers index records from 1: class 1 is record 0, and a number past the file is
    // skipped.
    if (n < 1 || n > static_cast<int>(records.size())) continue;
    const ClassRecord& c = records[static_cast<std::size_t>(n - 1)];
    // Unused, deleted and empty classes get no page.
    if (StoredClassNumber(c) == 0 || IsDeletedClass(c) || c.EnrolledCount < 1) continue;
    // Temporarily deleted students take part here, as no listed-students filter is used.
    std::vector<const StudentRecord*> inClass;
    for (const StudentRecord& s : students)
      for (int slot = 1; slot <= kListedSlots; ++slot)
        if (s.classSlots[static_cast<std::size_t>(slot)] == n) {
          inClass.push_back(&s);
          // A student in several slots of the same class is listed once.
          break;
        }
    // For example "September Birthday List   12 ", then the class's day, time and description run
    // together.
    const std::string title = FullMonthName(month) + " Birthday List" + Number5(n) + " " + c.Day + c.Time +
                              c.Description;
    Printer& printer = *session.printer;
    PrintHeading(session, title);
    printer.setFont(session.print.chosenFont, session.print.chosenFontSize);
    for (const std::string& line : BirthdayLines(inClass, month)) {
      printer.printLine(column, line);
      if (printer.heightLeft() < 3 * printer.lineHeight()) {
        // The continuation heading takes only the first 39 characters of the title.
        PrintContinuationHeading(session, title.substr(0, 39));
        printer.setFont(session.print.chosenFont, session.print.chosenFontSize);
      }
    }
    // Each class ends with its own footer, and no completion message follows the last.
    PrintFooter(session);
  }
}

void PrintBirthdayLabels(Session& session, int month, LabelStock stock) {
  const std::vector<StudentRecord> students = ReadStudentsInNameOrder(session, "cmdPrintLabels_Click frmLists");
  std::vector<const StudentRecord*> born;
  // Unlike the per-class list, temporarily deleted students are left out.
  for (const StudentRecord* s : AllListedStudents(students))
    if (BirthMonth(*s) == month) born.push_back(s);
  std::stable_sort(born.begin(), born.end(), [](const StudentRecord* a, const StudentRecord* b) {
    // Sorted on the padded 30-character names, upper-cased, so the order matches the birthday
    // lines.
    return UpperCase(Fit(a->StudentName, 30)) < UpperCase(Fit(b->StudentName, 30));
  });
  Printer& printer = *session.printer;
  printer.setFont(session.print.chosenFont, session.print.chosenFontSize);
  // Continuous form's first label stands one inch from the top (at an
  // adjustment of 0): eight steps of 90 twips below the sheets' first label.
  const int vertical = session.print.verticalAdjustment + (stock == LabelStock::ContinuousForm ? 8 : 0);
  LabelSheet sheet(printer, stock, static_cast<std::int16_t>(vertical), session.print.horizontalAdjustment);
  for (const StudentRecord* s : born) {
    // Each label has three lines: name in display order, address, then city, state and postal
    // code.
    sheet.startLabel();
    sheet.line(NameInDisplayOrder(s->StudentName));
    sheet.line(Fit(s->Address, 30));
    sheet.line(TrailingTrimmed(s->City) + " " + TrailingTrimmed(s->State) + "  " + s->PostalCode);
    sheet.endLabel();
  }
  // The document ends only after the last label.
  printer.endDoc();
  MsgOperationComplete(session);
}

std::optional<std::vector<EmailEntry>> ReadEmailEntries(Session& session, std::string_view location) {
  std::vector<StudentRecord> students;
  std::vector<FamilyRecord> families;
  // All four reads must succeed, so a failed read gives no list or file instead of a short one.
  if (!TryReadStudentsInNameOrder(session, location, students) ||
      !TryReadFamiliesInNameOrder(session, location, families))
    return std::nullopt;
  const auto studentAddresses = ReadAddresses(session, location, kStudentEmailFile, kStudentRegistrationFile);
  const auto familyAddresses = ReadAddresses(session, location, kFamilyEmailFile, kFamilyRegistrationFile);
  // Each kind merges its e-mail file with its registration file, and either merge failing stops
  // everything.
  if (!studentAddresses || !familyAddresses) return std::nullopt;
  std::vector<EmailEntry> entries;
  for (const StudentRecord& s : students) {
    // Numbers of 0 or less, temporarily deleted students and students without an address are left
    // out.
    if (s.StudentNumber <= 0 || IsTemporarilyDeleted(s)) continue;
    const auto found = studentAddresses->find(s.StudentNumber);
    if (found != studentAddresses->end()) entries.push_back({Trimmed(s.StudentName), found->second});
  }
  // Families follow all students, each part in name order. The printed list sorts them together,
  // but the file keeps this order.
  for (const FamilyRecord& f : families) {
    if (f.FamilyNumber <= 0 || IsFamilyTemporarilyDeleted(f)) continue;
    const auto found = familyAddresses->find(f.FamilyNumber);
    if (found != familyAddresses->end()) entries.push_back({Trimmed(f.FamilyName), found->second});
  }
  return entries;
}

std::string EmailFileText(const std::vector<EmailEntry>& entries) {
  TextRecordWriter writer;
  // The quoted write stores a '"' typed into a name as "'", so the line stays whole.
  for (const EmailEntry& e : entries) writer.write({e.name, e.address});
  // One quoted record per entry: name, then address.
  return writer.text();
}

std::vector<std::string> EmailListLines(const std::vector<EmailEntry>& entries) {
  std::vector<std::string> lines;
  // Name padded to 30 and address to 40, after two blanks, then everything sorted by name
  // regardless of case.
  for (const EmailEntry& e : entries) lines.push_back("  " + Fit(e.name, 30) + " " + Fit(e.address, 40));
  SortLinesNoCase(lines);
  return lines;
}

void EmailTextFile(Session& session) {
  // The file goes in the program folder, not the data folder.
  const std::filesystem::path path = session.programFolder() / kEmailFile;
  const Answer answer = session.dialogs.show(
      {"EMail Text File",
       {"     The location and name of this file will be:", "     " + path.string(), "",
        "You can import that file into Microsoft Works DataBase.",
        "Then, if you want, you can import it from there into your", "Internet Address Book."},
       Buttons::OkCancel});
  // Only OK goes on; Cancel or closing the box writes nothing.
  if (answer != Answer::Ok) return;
  constexpr const char* kLocation = "mnuEMailAsciiTextFile_Click frmLists";
  // A file is written only from whole reads.
  const std::optional<std::vector<EmailEntry>> entries = ReadEmailEntries(session, kLocation);
  // "Operation complete" shows only when both the reads and the write succeeded.
  if (entries && WriteListFile(session, kLocation, path, EmailFileText(*entries))) MsgOperationComplete(session);
}

std::vector<std::string> EmailList(Session& session) {
  // A failed read gives an empty list instead of stopping the caller.
  return EmailListLines(ReadEmailEntries(session, "mnuEMailDisplayPrint_Click frmLists").value_or(std::vector<EmailEntry>{}));
}

void AskPrintEmailList(Session& session, const std::vector<std::string>& lines) {
  session.lastAnswer = session.dialogs.show(
      {"E-Mail Addresses", {"Send this list to your printer?"}, Buttons::YesNo, Icon::Question, Answer::No});
  if (session.lastAnswer != Answer::Yes) return;
  if (!ChooseJobFont(session, kEmailListJob, "Courier New  or  Courier", 10)) return;
  // A 12-point font gets 9 blanks of indent and every other size 13, on top of the two already in
  // each line.
  const std::string indent(session.print.chosenFontSize == 12 ? 9 : 13, ' ');
  std::vector<std::string> printed;
  for (const std::string& line : lines) printed.push_back(indent + line);
  PrintPlainList(session, "E-Mail Address List", 1, printed);
  PrintFooter(session);
  MsgOperationComplete(session);
}

FamilyList MakeFamilyList(Session& session) {
  constexpr const char* kLocation = "LoadFamilies frmLists";
  // Families come in name order; students come in file order because they are found only by
  // number.
  const std::vector<FamilyRecord> families = ReadFamiliesInNameOrder(session, kLocation);
  const std::vector<StudentRecord> students = ReadStudents(session, kLocation);
  std::unordered_map<std::int16_t, const StudentRecord*> byNumber;
  // Emplace keeps the first record of a student number.
  for (const StudentRecord& s : students) byNumber.emplace(s.StudentNumber, &s);
  FamilyList list;
  for (const FamilyRecord& f : families) {
    if (f.FamilyNumber <= 0 || IsFamilyTemporarilyDeleted(f)) continue;
    // `lines` and `families` run in step: a family's own line carries its number, and member and
    // blank lines carry 0.
    list.lines.push_back(Number5(f.FamilyNumber) + " " + Fit(f.FamilyName, 30) + " " + f.HomePhone + " " +
                         f.WorkPhone + " " + f.Phone3);
    list.families.push_back(f.FamilyNumber);
    // Members start at slot 1, and empty or non-positive slots are skipped.
    for (std::size_t slot = 1; slot < f.Members.size(); ++slot) {
      const std::int16_t member = f.Members[slot];
      if (member <= 0) continue;
      const auto found = byNumber.find(member);
      if (found == byNumber.end()) {
        // A member with no student record shows two messages and is left out, while the rest of
        // the family is still listed.
        MsgStudentNotFound(session, member);
        session.dialogs.show({"Family Problem",
                              {"There is an error in family " + std::to_string(f.FamilyNumber), "",
                               "Trying to find a non-existing student " + std::to_string(member)}});
        continue;
      }
      list.lines.push_back("     " + Number5(member) + " " + found->second->StudentName);
      list.families.push_back(0);
    }
    // A one-blank line after each family separates the groups.
    list.lines.emplace_back(" ");
    list.families.push_back(0);
  }
  return list;
}

void PrintFamilyList(Session& session, const FamilyList& list) {
  // Indented 5, and a new page starts once fewer than five line heights remain.
  PrintPlainList(session, "Active Family List", session.print.horizontalAdjustment + 5, list.lines, 5);
  PrintFooter(session);
  MsgOperationComplete(session);
}

MessageBox RecordAnalysisBox(const Session& session, const std::vector<StudentRecord>& students,
                             std::int64_t familyCount) {
  // Every record counts in s, m and n0, temporarily deleted ones included.
  std::int64_t s = 0, t = 0, m = 0, k = 0, n0 = 0, t0 = 0;
  for (const StudentRecord& student : students) {
    ++s;
    const bool temp = IsTemporarilyDeleted(student);
    if (temp) ++t;
    if (student.FamilyNumber > 0) ++m;
    // A student whose slot 0 holds 0 counts as in no classes, and the deleted ones among them are
    // counted again in t0.
    if (student.classSlots[0] == 0) {
      ++n0;
      if (temp) ++t0;
    }
    // k sums slot 0 over all students; the box calls this students times classes taken.
    k += student.classSlots[0];
  }
  const auto str = [](std::int64_t v) { return std::to_string(v); };
  return {"Record Analysis - " + session.yearName() + ", Studio " + std::to_string(session.locationNumber()),
          {"STUDENTS", "   You have a total of " + str(s) + " Student Records.",
           "   Of those, " + str(t) + " are Temporarily Deleted.",
           "   Therefore, you have " + str(s - t) + " Active Students.", "",
           "   " + str(m) + " of your students are in families.", "   " + str(s - m) + " are non-family students.", "",
           "ACCOUNT LEDGERS", "   There are " + str(s + familyCount - m) + " account ledgers --",
           "   " + str(s - m) + " are non-family accounts, and ", "   " + str(familyCount) + " are family accounts.", "",
           "STUDENTS/CLASSES", "   There are " + str(k) + " student/classes (students x",
           "    number of classes taken).", "", "    " + str(n0) + " of your students are in no classes.",
           "    " + str(t0) + " of those " + str(n0) + " are temporarily deleted."}};
}

void RecordAnalysis(Session& session) {
  constexpr const char* kLocation = "mnuRecordAnalysis_Click frmLists";
  // A failed read gives empty vectors here, so the box then shows zero counts instead of stopping.
  const std::vector<StudentRecord> students = ReadStudents(session, kLocation);
  const std::vector<FamilyRecord> families = ReadFamiliesInNameOrder(session, kLocation);
  // The family count includes every family record, temporarily deleted ones too.
  session.dialogs.show(RecordAnalysisBox(session, students, static_cast<std::int64_t>(families.size())));
  session.dialogs.show(
      {"Record Analysis", {"There is a more detailed Record Analysys in the Non-network version."}});
}

std::vector<std::string> ReadDeletedList(Session& session, bool students) {
  // Both lists are plain text files in the data folder.
  const std::filesystem::path path =
      session.dataFolder / (students ? kDeletedStudentsFile.name : kDeletedFamiliesFile.name);
  std::vector<std::string> items;
  FileRoutine(session, "General DisplayDeleted frmLists", [&] {
    // Read-only access makes no file: a missing list reads as an empty one
    // (the read fails quietly).
    if (session.accessMode != AccessMode::ReadOnly && !session.readAccessHeld) CreateTextFileIfMissing(path);
    TextRecordReader reader{ReadTextFile(session.dialogs, path)};
    try {
      while (!reader.atEndOfFields()) items.push_back(reader.field());
    } catch (const FileError&) {
      // An unfinished last item ends the list.
    }
  });
  return items;
}

void PrintDeletedList(Session& session, bool students, const std::vector<std::string>& items) {
  // A cancelled font choice prints nothing.
  if (!ChooseJobFont(session, kDeletedListJob, "Courier New  or  Courier", 10)) return;
  PrintPlainList(session, students ? "List of Deleted Students" : "List of Deleted Families",
                 session.print.horizontalAdjustment + 30, items);
  PrintFooter(session);
  MsgOperationComplete(session);
}

}  // namespace pv
