/*
 * Builds the attendance window's reports from the open ATTEND.DAT and class file: one student's
 * marks across classes, the students with no absence, and one class's marks printed in bands of
 * dates. Sheets are read as raw records through SheetBytes or as a decoded AttendanceSheet, turned
 * into text lines, and printed between PrintHeading and PrintFooter, with page room checked before
 * lines. A cancelled ChooseJobFont ends a printed report before anything prints; file reads run
 * inside FileRoutine.
 */
#include "attendance/AttendanceReports.h"

#include <algorithm>

#include "attendance/AttendanceStudents.h"
#include "attendance/SheetBytes.h"
#include "attendance/SheetChanges.h"
#include "classes/ClassFile.h"
#include "records/DisplayNames.h"
#include "records/FileRoutine.h"
#include "records/MessageBoxes.h"
#include "records/Printer.h"
#include "records/RecordFields.h"
#include "records/TextRecords.h"
#include "reports/ListPrinting.h"
#include "reports/MasterLists.h"
#include "startup/ReportFrame.h"

namespace pv {

namespace {

constexpr const char* kCondensed = "Courier New  or  Condensed";
constexpr int kWindowEntriesPerLine = 10;
constexpr int kPrintedEntriesPerLine = 9;
// GridBands runs a band starting here straight to slot 55, and PrintGrid treats a band ending at
// 51 as one that may close a page.
constexpr int kLastBandStart = 52;

std::string Trimmed(const std::string& text) { return std::string(TrimTrailingBlanks(text)); }

// "Day Time Description" without trailing blanks, one blank between.
std::string ClassWords(const ClassRecord& c, bool withTeacher) {
  std::string text = Trimmed(c.Day) + " " + Trimmed(c.Time) + " " + Trimmed(c.Description);
  if (withTeacher) text += " " + Trimmed(c.Teacher);
  return text;
}

// A number as the reports print one: its sign blank when not negative.
std::string SignBlank(long value) { return (value < 0 ? "" : " ") + std::to_string(value); }

// A line that would pass the bottom of the page starts a new one.
void KeepOnPage(Printer& printer) {
  if (printer.heightLeft() < printer.lineHeight()) printer.newPage();
}

// The entries of one class: "mm/dd:MK  " for each dated slot.
std::vector<std::string> Entries(const SheetBytes& sheet, int slot) {
  std::vector<std::string> entries;
  for (int d = 0; d < kSheetDates; ++d) {
    const std::string_view date = sheet.date(d);
    // Slots whose leading number is not positive, such as "00/00", have no date and give no entry.
    if (LeadingNumber(date) <= 0) continue;
    entries.push_back(std::string(date) + ":" + std::string(sheet.mark(slot, d)) + "  ");
  }
  return entries;
}

std::vector<std::string> Joined(const std::vector<std::string>& entries, int perLine) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // A new line starts every perLine entries: 23 entries at 10 per line give lines of 10, 10 and
    // 3; no entries give no lines.
    if (i % static_cast<std::size_t>(perLine) == 0) lines.emplace_back();
    lines.back() += entries[i];
  }
  return lines;
}

}  // namespace

int AskStudentRecordNumber(Session& session) {
  const std::optional<std::string> answer = session.dialogs.input(
      {"Enter the number of the student whose attendance record you wish to see.", "What Student Record?", ""});
  const double value = answer ? LeadingNumber(*answer) : 0;
  // A cancelled dialog counts as an empty answer; a fractional value is truncated by the cast
  // below.
  if (!answer || answer->empty() || value < 1 || value > 32000) {
    session.dialogs.beep();
    return 0;
  }
  return static_cast<int>(value);
}

bool StudentAttendance(Session& session, AttendanceFiles& files, const StudentRecord& student, bool print,
                       std::vector<std::string>& windowText) {
  windowText.clear();
  if (print && !ChooseJobFont(session, kStudentAttendanceJob, kCondensed, 8)) return false;
  Printer* printer = print ? session.printer : nullptr;
  // Negative adjustments count as 0; with an adjustment of 2, class headings start at 375 and
  // entries at 500.
  const int h = std::max<int>(session.print.horizontalAdjustment, 0);
  const int classLeft = h * 50 + 275;
  const int entryLeft = h * 50 + 400;
  if (printer) {
    PrintHeading(session, "Attendance Record - " + std::to_string(student.StudentNumber) + " " +
                              Trimmed(student.StudentName));
    printer->setFont(session.print.chosenFont, session.print.chosenFontSize);
  }
  windowText.push_back(SignBlank(student.StudentNumber) + "  " + Fit(student.StudentName, 30));

  FileRoutine(session, "General StudentAttendance frmAttend", [&] {
    const std::int64_t count = session.classCount;
    // The whole of ATTEND.DAT is read once; SheetBytes then looks at record n inside that one
    // string.
    const std::string sheets = files.attend.readAll();
    for (int n = 1; n <= count; ++n) {
      const SheetBytes sheet(sheets, n);
      for (int s = 0; s < kSheetStudents; ++s) {
        // A student numbered below 1 matches nothing, so free slots holding 0 never list; a number
        // found in two slots of one sheet lists the class twice.
        if (sheet.number(s) != student.StudentNumber || student.StudentNumber < 1) continue;
        const ClassRecord c = ReadClass(files.classes, n);
        const std::string heading = "Class " + std::to_string(n) + ", " + ClassWords(c, false);
        const std::vector<std::string> entries = Entries(sheet, s);
        // Two blank lines precede each class in the window, matched in print by the two newLine
        // calls below.
        windowText.insert(windowText.end(), {"", ""});
        windowText.push_back(" " + heading);
        for (const std::string& line : Joined(entries, kWindowEntriesPerLine)) windowText.push_back("  " + line);
        if (!printer) continue;
        for (int blank = 0; blank < 2; ++blank) {
          KeepOnPage(*printer);
          printer->newLine();
        }
        KeepOnPage(*printer);
        printer->currentX = classLeft;
        printer->setUnderline(true);
        printer->print(heading);
        printer->setUnderline(false);
        printer->newLine();
        for (const std::string& line : Joined(entries, kPrintedEntriesPerLine)) {
          KeepOnPage(*printer);
          printer->currentX = entryLeft;
          printer->print(line);
          printer->newLine();
        }
      }
    }
  });
  if (printer) {
    printer->newLine();
    KeepOnPage(*printer);
    PrintFooter(session);
  }
  return true;
}

bool PerfectAttendance(Session& session, AttendanceFiles& files, bool print, std::vector<std::string>& lines) {
  lines.clear();
  if (print && !ChooseJobFont(session, kPerfectAttendanceJob, "Courier New", 10)) return false;
  session.dialogs.setBusyPointer(true);
  Progress& bar = session.dialogs.progress();
  // The bar's maximum uses the class count held before this run, at least 1; the count is
  // refreshed from the file just below.
  bar.show(static_cast<double>(std::max<std::int64_t>(session.classCount, 1)));
  const bool read = FileRoutine(session, "General PerfectAttendance frmAttend", [&] {
    const std::int64_t count = files.classes.count();
    session.classCount = count;
    const std::vector<ClassRecord> classes = ReadClasses(files.classes, count);
    const std::string sheets = files.attend.readAll();
    const StudentNames names = StudentNames::Read(session);
    const DeletedStudents deleted = DeletedStudents::Read(session);
    bool previousAdded = false;
    for (int n = 1; n <= count; ++n) {
      bar.setValue(n);
      // The blank separator is added at the start of the class after one that listed students, so
      // the list never ends with a blank.
      if (previousAdded) lines.push_back(" ");
      previousAdded = false;
      const SheetBytes sheet(sheets, n);
      const std::string_view second = sheet.date(1);
      // Only a sheet whose second date slot has '/' as its third character is considered; "00/00"
      // passes, while blanks or zero bytes there do not.
      if (second.size() < 3 || second[2] != '/') continue;
      const ClassRecord& c = classes[static_cast<std::size_t>(n - 1)];
      int dated[kSheetDates];
      int datedCount = 0;
      for (int d = 0; d < kSheetDates; ++d)
        if (sheet.date(d) != kFreeDate) dated[datedCount++] = d;
      std::string classPart;
      for (int s = 0; s < kSheetStudents; ++s) {
        const std::int16_t number = sheet.number(s);
        if (number < 1) continue;
        bool present = false;
        bool absent = false;
        // A student is listed with at least one attended mark and no missed mark on the dated
        // slots; the scan stops at the first miss.
        for (int i = 0; i < datedCount && !absent; ++i) {
          const std::string_view mark = sheet.mark(s, dated[i]);
          present |= Attended(mark);
          absent |= Missed(mark);
        }
        if (!present || absent) continue;
        const SlotStudent student = names.find(deleted, number);
        const std::string name = student.kind == SlotStudent::Kind::Current ? student.name : RowLabel(student);
        // The class columns are built once, at the first listed student, and reused for the rest
        // of that class.
        if (classPart.empty()) classPart = "  " + Fit(c.Day, 4) + Fit(c.Time, 14) + Fit(c.Description, 14);
        lines.push_back(Fit(name, 25) + classPart);
        previousAdded = true;
      }
    }
  });
  bar.close();
  session.dialogs.setBusyPointer(false);
  // A list cut short by a failed read is neither shown nor printed as the whole.
  if (!read) {
    lines.clear();
    return false;
  }
  if (!print) return true;

  Printer& printer = *session.printer;
  const std::string title = "Perfect Attendance Report";
  PrintHeading(session, title);
  printer.setFont(session.print.chosenFont, session.print.chosenFontSize);
  for (const std::string& line : lines) {
    printer.printLine(20, line);
    // Room is checked after each line: fewer than five line heights left starts a continuation
    // page with the font set again.
    if (printer.heightLeft() < 5 * printer.lineHeight()) {
      PrintContinuationHeading(session, title);
      printer.setFont(session.print.chosenFont, session.print.chosenFontSize);
    }
  }
  PrintFooter(session);
  MsgOperationComplete(session);
  return true;
}

// Trace at 8 points: 1-15, 16-32, 33-49, 50-55; at other sizes: 1-17, 18-34, 35-51, 52-55, capped
// at 55.
std::vector<Band> GridBands(double fontSize) {
  std::vector<Band> bands;
  int first = 1;
  int last = fontSize == 8 ? 15 : 17;
  while (true) {
    bands.push_back({first, last});
    if (last >= kSheetDates) break;
    first = last + 1;
    last = std::min(first == kLastBandStart ? kSheetDates : last + 17, kSheetDates);
  }
  return bands;
}

void PrintGrid(Session& session, AttendanceFiles& files, int classNumber, const AttendanceSheet& sheet) {
  if (!ChooseJobFont(session, kGridPrintJob, kCondensed, 8)) return;
  // Clamping at -3 keeps the header indent h + 28 at 25 or more and the row column h + 4 at 1 or
  // more.
  const int h = std::max<int>(session.print.horizontalAdjustment, -3);
  const std::string title = "Attendance Record - Class " + std::to_string(classNumber);
  Printer& printer = *session.printer;
  PrintHeading(session, title);
  auto setFont = [&] {
    printer.setBold(true);
    printer.setFont(session.print.chosenFont, session.print.chosenFontSize);
  };
  setFont();
  // A line that would pass the bottom of the page goes on a continuation page.
  auto line = [&](int column, const std::string& text) {
    if (printer.heightLeft() < printer.lineHeight()) {
      PrintContinuationHeading(session, title);
      setFont();
    }
    if (text.empty())
      printer.newLine();
    else
      printer.printLine(column, text);
  };

  ClassRecord c;
  std::vector<std::pair<int, SlotStudent>> rows;
  FileRoutine(session, "General PrintGrid frmAttend", [&] {
    c = ReadClass(files.classes, classNumber);
    const DeletedStudents deleted = DeletedStudents::Read(session);
    // Names are looked up once, before any printing, and reused for every band.
    for (int s : FilledSlots(sheet)) rows.emplace_back(s, FindSlotStudent(session, deleted, sheet.StudentNumbers[s]));
  });

  long attended = 0;
  long missed = 0;
  for (const Band& band : GridBands(session.print.chosenFontSize)) {
    std::string header(static_cast<std::size_t>(std::max(h + 28, 0)), ' ');
    for (int d = band.first - 1; d < band.last; ++d)
      if (sheet.ClassDates[d] != kFreeDate) header += sheet.ClassDates[d] + " ";
    line(1, header);
    for (const auto& [slot, student] : rows) {
      std::string text = GridPrintName(student);
      for (int d = band.first - 1; d < band.last; ++d) {
        const std::string mark = StoredMark(sheet.Marks[d][slot]);
        attended += Attended(mark);
        missed += Missed(mark);
        text += mark + "    ";
      }
      line(h + 4, text);
    }
    // Printing stops after the last band or when the slot after this band (0-based index
    // band.last) is "00/00", so unused dates print no band.
    if (band.last >= kSheetDates || sheet.ClassDates[band.last] == kFreeDate) break;
    line(1, "");
    // A page is forced after the band ending at 34 for more than 22 enrolled, or at 51 for 13 to
    // 22; at 8 points bands end at 15, 32, 49 and 55.
    const bool big = c.EnrolledCount > 22 && band.last == 34;
    const bool middle = c.EnrolledCount >= 13 && c.EnrolledCount <= 22 && band.last + 1 == kLastBandStart;
    if (big || middle) {
      PrintContinuationHeading(session, title);
      setFont();
    }
  }
  line(1, "");
  line(h + 4, ClassWords(c, true) + "  " + AttendancePercentage(attended, missed) +
                  "% Attendance  (* = Deleted Student)");
  PrintFooter(session);
  MsgOperationComplete(session);
}

}  // namespace pv
