/*
 * Builds class rosters in seven layouts, prints them one class per print job, and shows a single
 * class's roster on screen or writes it as text. PrintRosters reads the class file once, and reads
 * the student file only when the first class that will print is reached. StudentsByClass then
 * groups the students by class number, and PrintOneClass prints each class through a ListPage:
 * title and heading, then the lines sorted regardless of case. DisplayClassRoster follows the same
 * grouping and sorting for one class, and ClassRosterFileText turns its result into CR LF text.
 */
#include "reports/ClassRosters.h"

#include <algorithm>
#include <array>

#include "classes/ClassFile.h"
#include "classes/ManyStudentsLists.h"
#include "records/MessageBoxes.h"
#include "records/Printer.h"
#include "records/TextCase.h"
#include "records/TextRecords.h"
#include "reports/ListPrinting.h"
#include "reports/MasterLists.h"
#include "startup/ReportFrame.h"

namespace pv {
namespace {

// Font names for the table below; seven RosterKind entries use these two names, and roster 4 names
// its own.
constexpr const char* kCourier = "Courier New  or  Courier";
constexpr const char* kCondensed = "Courier New  or  Condensed";
constexpr const char* kPrintLocation = "General PrintRosters frmLists";
constexpr int kRosterSlots = 15;
// PrintRosters raises the session's horizontal adjustment to this floor; it never lowers it.
constexpr int kLeastAdjustment = -2;
// Only pages after the first get the shortened title: PrintOneClass calls start() with the full
// title first.
constexpr std::size_t kContinuationTitleWidth = 36;

// Roster(n) reads entry n-1, so entries must stay in roster order 1 to 7. The fields are roster,
// caption, job, font, size, headingColumn and bodyColumn.
constexpr std::array<RosterKind, kRosterKinds> kRosters{{
    {1, "&1 Name / Family / Code", 12, kCourier, 10, 12, 6},
    {2, "&2 Name / Family / Guardian / Address", 49, kCondensed, 8, 9, 3},
    {3, "&3 Name / Guardian / Phones", 50, kCondensed, 8, 14, 7},
    {4, "&4 Name / Measurements", 51, "Courier  or  Courier", 10, 14, 6},
    {5, "&5 Name / B'Date / Age / Average Age", 52, kCourier, 10, 12, 10},
    {6, "&6 Name / Number / 2Phones / Age", 53, kCourier, 10, 12, 6},
    {7, "&7 Name / Address (street only) / Phones", 65, kCondensed, 8, 14, 7},
}};

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// Pads the magnitude of the whole age to two digits and keeps its sign: "7" gives "07", "-3" gives
// "-03", "123" stays "123".
std::string TwoDigits(const std::string& age) {
  const int value = WholeValue(age);
  std::string text = std::to_string(value < 0 ? -value : value);
  if (text.size() < 2) text.insert(0, 1, '0');
  return (value < 0 ? "-" : "") + text;
}

// Upper-cases both texts, then compares them as unsigned bytes. Texts that differ only in case
// compare equal, so the stable sort keeps them in their input order.
bool BeforeRegardlessOfCase(const std::string& a, const std::string& b) {
  const std::string upperA = UpperCase(a);
  const std::string upperB = UpperCase(b);
  return std::lexicographical_compare(upperA.begin(), upperA.end(), upperB.begin(), upperB.end(),
                                      [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
}

// The roster's lines are sorted as whole texts. Because a line begins with the fitted student
// name, the order is by name, and equal names fall back on the rest of the line.
void PrintOneClass(Session& session, const RosterKind& kind, const ClassRecord& record, int classNumber,
                   const std::vector<const StudentRecord*>& students, bool blankLine) {
  const int h = session.print.horizontalAdjustment;
  const std::string title = RosterTitle(record, classNumber);
  ListPage page{session, title, RosterHeading(kind.roster), kind.roster <= 3, h + kind.headingColumn};
  page.start();
  std::vector<std::string> lines;
  // The ages are summed before sorting, one age per student pointer. This matches lines.size(),
  // because StudentsByClass lists a student only once per class.
  long ages = 0;
  for (const StudentRecord* s : students) {
    lines.push_back(RosterLine(kind.roster, *s));
    ages += WholeValue(s->Age);
  }
  lines = SortedRosterLines(std::move(lines));
  Printer& printer = *session.printer;
  // Roster 5 prints the average age above the body, and only when the class has lines; this also
  // keeps RosterAverageAge from dividing by a count of zero.
  if (kind.roster == 5 && !lines.empty()) {
    printer.printLine(h + 10, "(Average Age of this class = " +
                                  RosterAverageAge(ages, static_cast<long>(lines.size())) + " years.)");
    printer.newLine();
  }
  // A continuation page carries the title's first 36 characters.
  page.title = title.substr(0, std::min(title.size(), kContinuationTitleWidth));
  for (const std::string& line : lines) page.line(h + kind.bodyColumn, line, blankLine);
  // Bold is switched off before the count line. The count is the number of distinct students
  // printed.
  printer.setBold(false);
  printer.newLine();
  printer.printLine(h + kind.bodyColumn,
                    "(There are " + std::to_string(lines.size()) + " students on this roster printout.)");
  PrintFooter(session);
}

}  // namespace

// at() throws std::out_of_range for a roster outside 1 to 7.
const RosterKind& Roster(int roster) { return kRosters.at(static_cast<std::size_t>(roster - 1)); }

std::vector<std::string> RosterPickerLines(Session& session) {
  return ManyStudentsClassList(ReadAllClasses(session, "LoadClasses frmLists"), session.settings.classListOrder == 1);
}

int ClassOfPickerLine(const std::string& line) { return WholeValue(line); }

bool WarnAboutAges(Session& session) {
  session.lastAnswer = session.dialogs.show(
      {"Warning",
       {"In order to get accurate student ages and average age of a class, make certain that you recently updated "
        "all student ages from the SRD."},
       Buttons::OkCancel});
  return session.lastAnswer == Answer::Ok;
}

bool ChooseRosterFont(Session& session, int roster) {
  const RosterKind& kind = Roster(roster);
  if (!ChooseJobFont(session, kind.job, kind.font, kind.size)) return false;
  // Roster 1 is exempt, so it may print with whatever font state ChooseJobFont leaves.
  if (roster >= 2 && (session.print.chosenFont.empty() || session.print.chosenFontSize == 0)) {
    MsgBadFont(session);
    session.dialogs.beep();
    return false;
  }
  return true;
}

// The blank runs line the column captions up over the fields RosterLine fits at fixed widths for
// the same roster.
std::string RosterHeading(int roster) {
  switch (roster) {
    case 1: return "Name" + Blanks(24) + "No.     Family    Code";
    case 2: return "Name" + Blanks(17) + "No.    Fam  Guardian" + Blanks(23) + "Address";
    case 3: return "Name" + Blanks(20) + "No.    Fam  Guardian" + Blanks(23) + "Phone 1      Phone 2      Phone 3";
    case 4: return "Name" + Blanks(16) + "No. Bust  Wast  Hips  Insm  Otsm  Grth  Hght  Size  Misc";
    case 5: return "    Name" + Blanks(23) + "No.     Birthday     Age";
    case 6: return " Name" + Blanks(22) + "No.   Phone1        Phone2        Age";
    case 7: return "Name" + Blanks(19) + "No.    Fam  Address" + Blanks(24) + "Phone 1      Phone 2      Phone 3";
    default: return {};
  }
}

std::string RosterLine(int roster, const StudentRecord& s) {
  const std::string num5 = Number5(s.StudentNumber);
  const std::string fam5 = Number5(s.FamilyNumber);
  switch (roster) {
    case 1: return Fit(s.StudentName, 30) + "  " + num5 + Blanks(6) + fam5 + "    " + s.Codes;
    case 2:
      return Fit(s.StudentName, 24) + " " + num5 + "  " + fam5 + "  " + Fit(s.Guardian, 30) + " " +
             Fit(s.Address, 30) + " " + Fit(s.City, 14) + " " + Fit(s.State, 4) + " " + s.PostalCode;
    case 3:
      return Fit(s.StudentName, 27) + " " + num5 + "  " + fam5 + "  " + Fit(s.Guardian, 30) + " " +
             Fit(s.Phone1, 12) + " " + Fit(s.Phone2, 12) + " " + s.Phone3;
    case 4: {
      std::string line = Fit(s.StudentName, 25) + " " + num5 + " ";
      // Each of the eight measurements is fitted to four characters, followed by two blanks. The
      // miscellaneous note closes the line unfitted.
      for (const std::string* m : {&s.Bust, &s.Waist, &s.Hips, &s.Inseam, &s.Outseam, &s.Girth, &s.Height, &s.Size})
        line += Fit(*m, 4) + "  ";
      return line + s.MeasureMisc;
    }
    case 5:
      return Fit(s.StudentName, 30) + " " + num5 + Blanks(5) + FormatMmmDdYyyy(s.BirthDate) + "   " + TwoDigits(s.Age);
    case 6:
      return Fit(s.StudentName, 30) + " " + num5 + "   " + Fit(s.Phone1, 12) + "  " + Fit(s.Phone2, 12) + "  " + s.Age;
    case 7:
      return Fit(s.StudentName, 27) + " " + num5 + "  " + fam5 + "  " + Fit(s.Address, 30) + " " +
             Fit(s.Phone1, 12) + " " + Fit(s.Phone2, 12) + " " + s.Phone3;
    default: return {};
  }
}

std::string RosterTitle(const ClassRecord& r, int classNumber) {
  return Number5(classNumber) + " " + Fit(r.Day, 4) + Fit(r.Time, 14) + Fit(r.Description, 14) + Fit(r.Teacher, 18) +
         " " + Fit(r.Studio, 9);
}

// Entry 0 is never filled, because slot values below 1 are skipped; the size classCount + 1 lets
// class n index entry n directly. The pointers point into `students`, so that vector must outlive
// the result unchanged.
std::vector<std::vector<const StudentRecord*>> StudentsByClass(const std::vector<StudentRecord>& students,
                                                               std::size_t classCount) {
  std::vector<std::vector<const StudentRecord*>> byClass(classCount + 1);
  for (const StudentRecord& s : students) {
    for (int slot = 1; slot <= kRosterSlots; ++slot) {
      const int n = s.classSlots[static_cast<std::size_t>(slot)];
      if (n < 1 || static_cast<std::size_t>(n) > classCount) continue;
      // A class in two slots of one student lists the student once.
      if (byClass[static_cast<std::size_t>(n)].empty() || byClass[static_cast<std::size_t>(n)].back() != &s)
        byClass[static_cast<std::size_t>(n)].push_back(&s);
    }
  }
  return byClass;
}

std::vector<std::string> SortedRosterLines(std::vector<std::string> lines) {
  std::stable_sort(lines.begin(), lines.end(), BeforeRegardlessOfCase);
  return lines;
}

std::string RosterAverageAge(long sum, long count) {
  // Rounds the mean to tenths, half up: tenths = (sum*20 + count) / (2*count). For ages 7, 8 and
  // 8, the sum is 23 and the count 3, so (460 + 3) / 6 = 77, giving "7.7".
  const long tenths = (sum * 20 + count) / (2 * count);
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

void PrintRosters(Session& session, int roster, const std::vector<int>& classNumbers) {
  const bool blankLine = AskBlankLine(session);
  session.dialogs.setBusyPointer(true);
  // The raised adjustment is written back to the session, so later print jobs see it as well.
  session.print.horizontalAdjustment =
      std::max<std::int16_t>(session.print.horizontalAdjustment, static_cast<std::int16_t>(kLeastAdjustment));
  const std::vector<ClassRecord> classes = ReadAllClasses(session, kPrintLocation);
  std::vector<StudentRecord> students;
  std::vector<std::vector<const StudentRecord*>> byClass;
  // A run whose classes are all skipped never reads the student file.
  bool studentsRead = false;
  const RosterKind& kind = Roster(roster);
  for (int n : classNumbers) {
    // Numbers outside the class file are skipped without a message; a class number n is record
    // n-1.
    if (n < 1 || n > static_cast<int>(classes.size())) continue;
    const ClassRecord& record = classes[static_cast<std::size_t>(n - 1)];
    if (IsDeletedClass(record) || record.EnrolledCount < 1) continue;
    if (!studentsRead) {
      students = ReadStudents(session, kPrintLocation);
      // Grouping covers every class in the file, so any n that passed the check above indexes
      // byClass.
      byClass = StudentsByClass(students, classes.size());
      studentsRead = true;
    }
    PrintOneClass(session, kind, record, n, byClass[static_cast<std::size_t>(n)], blankLine);
  }
  session.dialogs.setBusyPointer(false);
  // This message is shown even when no class was printed.
  MsgOperationComplete(session);
}

std::string DisplayLine(const StudentRecord& s) {
  return Fit(s.StudentName, 28) + Number5(s.StudentNumber) + " " + Number5(s.FamilyNumber) + " " + Fit(s.Phone1, 12) +
         " " + Fit(s.Phone2, 12) + " " + Fit(s.Phone3, 12) + "  Age " + s.Age;
}

DisplayedRoster DisplayClassRoster(Session& session, int classNumber, const std::string& pickerLine) {
  DisplayedRoster roster{"  " + pickerLine, {}};
  const std::vector<StudentRecord> students = ReadStudents(session, "lst1_DblClick frmLists");
  // byClass gets exactly classNumber + 1 entries, and the last one is read. A number of 0 or below
  // reads entry 0, which is always empty.
  const std::size_t classCount = classNumber > 0 ? static_cast<std::size_t>(classNumber) : 0;
  const auto byClass = StudentsByClass(students, classCount);
  for (const StudentRecord* s : byClass[classCount]) roster.lines.push_back(DisplayLine(*s));
  roster.lines = SortedRosterLines(std::move(roster.lines));
  return roster;
}

std::string ClassRosterFileText(const DisplayedRoster& roster) {
  // A line holding one blank follows the instruction, then each student line, every line ending in
  // CR LF.
  std::string text = roster.instruction + "\r\n \r\n";
  for (const std::string& line : roster.lines) text += line + "\r\n";
  return text;
}

std::filesystem::path ClassRosterPath(const Session& session, int classNumber) {
  return session.dataFolder / ("CLASS" + std::to_string(classNumber) + ".TXT");
}

}  // namespace pv
