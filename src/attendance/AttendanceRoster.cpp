/*
 * Prints roster attendance sheets, one ruled sheet per class, listing enrolled students in name
 * order with optional codes, phones and date headings. LoadTheClasses and RosterClasses turn the
 * From and To boxes into class numbers; PrintAttendanceRosters then reads the class file, reads
 * the student file once when the first printable class comes up, and hands each class's students
 * to RosterSheet, which draws headings, rules and vertical lines. The per-class lists hold
 * pointers into one students vector that must not grow after they are taken.
 */
#include "attendance/AttendanceRoster.h"

#include <algorithm>

#include "attendance/ClassDates.h"
#include "classes/ClassFile.h"
#include "records/DataFileHold.h"
#include "records/FileRoutine.h"
#include "records/MessageBoxes.h"
#include "records/NamedRecords.h"
#include "records/Printer.h"
#include "records/RecordFields.h"
#include "records/SortValues.h"
#include "records/TextCase.h"
#include "records/TextRecords.h"
#include "reports/ClassRosters.h"
#include "reports/MasterLists.h"
#include "startup/ReportFrame.h"
#include "students/StudentRecord.h"

namespace pv {

namespace {

constexpr const char* kLocation = "cmdPrint frmAttendRoster";
constexpr int kRuleLeft = 490;
constexpr int kRuleRight = 10850;
// Ten verticals 750 apart run from 4100 to 4100 + 9 × 750 = 10850, the right end of the rules,
// giving nine date columns.
constexpr int kFirstVertical = 4100;
constexpr int kColumnWidth = 750;
constexpr int kVerticals = 10;
// Each date heading starts 30 to the right of its column's left vertical.
constexpr int kFirstDateHeading = 4130;
// Empty ruled rows are added until the print position reaches this height.
constexpr int kFilledTo = 13500;
constexpr int kStudentColumn = 5;
// Where the two telephone numbers lie in a student record (see StudentRecord.cpp).
constexpr std::size_t kPhone1Offset = 121;
constexpr std::size_t kPhone2Offset = 133;
constexpr std::size_t kPhoneWidth = 12;

std::string Trimmed(const std::string& text) { return std::string(TrimTrailingBlanks(text)); }

// For example class 7 gives "Attendance-7" followed by Day, Time, Description, Teacher and Studio,
// each trimmed and preceded by one blank, even when empty.
std::string SheetTitle(const ClassRecord& c, int n) {
  std::string title = "Attendance-" + std::to_string(n);
  for (const std::string* part : {&c.Day, &c.Time, &c.Description, &c.Teacher, &c.Studio}) title += " " + Trimmed(*part);
  return title;
}

// The students of every class 1 to `classCount`, in name order, each once
// however many of its class slots 1 to 15 hold the class: from one read of
// the student file, decoding only what a sheet shows.
std::vector<std::vector<const RosterStudent*>> StudentsOfClasses(Session& session, std::size_t classCount,
                                                                 std::vector<RosterStudent>& students) {
  std::vector<std::vector<const RosterStudent*>> byClass(classCount + 1);
  FileRoutine(session, kLocation, [&] {
    StudentFileHold hold(session);
    const NamedRecordsImage image = ReadNamedRecords(session.studentFile);
    const Alphabetical sorted = SortByName(image);
    std::vector<std::pair<std::int32_t, std::vector<int>>> inClasses;
    for (std::int32_t r : sorted.order) {
      const std::string_view record = image.record(r);
      if (record.size() < kStudentRecordLength) continue;
      std::vector<int> classes;
      for (int slot = 1; slot <= 15; ++slot) {
        const int n = GetInt16(record, kClassSlotsOffset + 2 * static_cast<std::size_t>(slot));
        // Numbers outside 1 to classCount are ignored and a repeat of a class is dropped, so a
        // student shows once per class.
        if (n >= 1 && static_cast<std::size_t>(n) <= classCount &&
            std::find(classes.begin(), classes.end(), n) == classes.end())
          classes.push_back(n);
      }
      if (!classes.empty()) inClasses.emplace_back(r, std::move(classes));
    }
    // Students are stored in a second pass: reserving the exact count first means push_back never
    // reallocates, so the addresses taken of students.back() remain usable.
    students.clear();
    students.reserve(inClasses.size());  // the pointers below stay valid
    for (const auto& [r, classes] : inClasses) {
      const std::string_view record = image.record(r);
      students.push_back({GetInt16(record, 0), GetText(record, kStudentNameOffset, kStudentNameWidth),
                          GetText(record, kCodesOffset, kCodesWidth), GetText(record, kPhone1Offset, kPhoneWidth),
                          GetText(record, kPhone2Offset, kPhoneWidth)});
      // sorted.order is in name order, so each class list comes out in name order.
      for (int n : classes) byClass[static_cast<std::size_t>(n)].push_back(&students.back());
    }
  });
  return byClass;
}

// Blanks on both sides and letter case are ignored: " all " counts.
bool IsAll(const std::string& text) { return UpperCase(std::string(TrimBlanks(text))) == "ALL"; }

class RosterSheet {
 public:
  RosterSheet(Session& session, const RosterOptions& options) : session_(session), printer_(*session.printer), options_(options) {}

  void print(const ClassRecord& c, int n, const std::vector<const RosterStudent*>& students) {
    // GetDates gets the month and at most the first three characters of the class day, e.g. "Tue"
    // from "Tuesday"; the headings below read session.classDateList afterwards.
    if (options_.dates) GetDates(session_, options_.month, std::string_view(c.Day).substr(0, std::min<std::size_t>(3, c.Day.size())));
    title_ = SheetTitle(c, n);
    PrintHeading(session_, title_);
    printer_.setFont(session_.print.chosenFont, session_.print.chosenFontSize);
    printer_.newLine();
    printer_.newLine();
    printer_.setBold(true);
    // The date headings are drawn 240 above the line under them, above the first rule.
    const int y0 = printer_.currentY - 240;
    printer_.drawLine(kRuleLeft, printer_.currentY + 5, kRuleRight, printer_.currentY + 5);
    if (options_.dates) {
      for (int i = 0; i < kClassDateEntries; ++i)
        if (!session_.classDateList[static_cast<std::size_t>(i)].empty())
          printer_.drawText(kFirstDateHeading + kColumnWidth * i, y0, session_.classDateList[static_cast<std::size_t>(i)]);
    }
    const int lineHeight = printer_.lineHeight();
    for (const RosterStudent* s : students) {
      printer_.newLine();
      // Room is measured before the row, so the row and its rule finish on this page before the
      // break.
      const bool lastRowOfPage = printer_.heightLeft() < 5 * lineHeight;
      printer_.printLine(kStudentColumn, RosterStudentLine(*s, options_.codes));
      if (options_.phones) printer_.printLine(kStudentColumn, Fit(s->phone1, 12) + "  " + Fit(s->phone2, 12));
      rule();
      if (lastRowOfPage) nextPage();
    }
    // Blank rows take two lines, three with phones, the same as a student row, so filler rows keep
    // the row spacing.
    while (printer_.currentY < kFilledTo) {
      printer_.newLine();
      printer_.newLine();
      if (options_.phones) printer_.newLine();
      rule();
    }
    verticals();
    printer_.printLine(kStudentColumn, " " + std::to_string(students.size()) + " students this printout.");
    PrintFooter(session_);
  }

 private:
  void rule() { printer_.drawLine(kRuleLeft, printer_.currentY, kRuleRight, printer_.currentY); }

  void verticals() {
    // For example a vertical adjustment of 1 starts the verticals at 1510.
    const int top = session_.print.verticalAdjustment * 90 + 1420;
    for (int k = 0; k < kVerticals; ++k)
      printer_.drawLine(kFirstVertical + kColumnWidth * k, top, kFirstVertical + kColumnWidth * k, printer_.currentY);
  }

  void nextPage() {
    verticals();
    PrintContinuationHeading(session_, title_);
    printer_.setFont(session_.print.chosenFont, session_.print.chosenFontSize);
    printer_.setBold(true);
    for (int blank = 0; blank < 3; ++blank) printer_.newLine();
    rule();
  }

  Session& session_;
  Printer& printer_;
  const RosterOptions& options_;
  std::string title_;
};

}  // namespace

std::vector<int> LoadTheClasses(const std::vector<ClassRecord>& classes, bool chronological) {
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < classes.size(); ++i) {
    const ClassRecord& c = classes[i];
    if (IsDeletedClass(c)) continue;
    // The class number is read back below from characters 6 to 8, after the five-character
    // ChronoKey and a blank, so sorting carries it with the key.
    std::string key = Fit(c.ChronoKey, 5) + " " + ClassNumberText(static_cast<int>(i) + 1) + " " + Fit(c.Day, 4) +
                      Fit(c.Time, 14) + Fit(c.Description, 14) + Fit(c.Teacher, 18).substr(0, 15) +
                      (c.EnrolledCount < 0 ? "" : " ") + std::to_string(c.EnrolledCount);
    if (IsClosedClass(c)) key += "*";
    keys.push_back(std::move(key));
  }
  // Without chronological, keys stay in class-number order, since the loop walks the classes in
  // file order.
  if (chronological) SortValues(keys);
  std::vector<int> order;
  order.reserve(keys.size());
  for (const std::string& key : keys) order.push_back(WholeValue(std::string_view(key).substr(6, 3)));
  return order;
}

std::optional<std::vector<int>> RosterClasses(Session& session, const std::string& fromText, const std::string& toText,
                                              const std::vector<int>& order, std::int64_t classCount,
                                              bool chronological) {
  std::int64_t from = 0;
  std::int64_t to = 0;
  if (IsAll(fromText) && IsAll(toText)) {
    from = 1;
    to = classCount;
  } else {
    from = static_cast<std::int64_t>(LeadingNumber(fromText));
    to = static_cast<std::int64_t>(LeadingNumber(toText));
  }
  // In the chronological order the positions are those of its classes, deleted ones left out.
  const std::int64_t last = chronological ? std::min<std::int64_t>(classCount, static_cast<std::int64_t>(order.size())) : classCount;
  // Example: with 8 classes in the order, From 3 and To 5 become positions 3 to 8; From 4 and To 4
  // stays the single position 4.
  if (chronological && from != to) to = static_cast<std::int64_t>(order.size());
  if (from < 1 || from > last || to < from || to > last) {
    MsgDataEntryProblem(session, "FROM/TO WHAT CLASS not valid.");
    return std::nullopt;
  }
  std::vector<int> classes;
  for (std::int64_t i = from; i <= to; ++i)
    classes.push_back(chronological ? order[static_cast<std::size_t>(i - 1)] : static_cast<int>(i));
  return classes;
}

std::string RosterStudentLine(const RosterStudent& s, bool codes) {
  if (!codes) return Fit(s.name, 24) + " " + Number5(s.number);
  // Both forms come to 30 characters when Number5 gives five: 24 + 1 + 5, or 19 + 1 + 4 + 1 + 5;
  // codes starting with '%' show as four blanks.
  const std::string code = !s.codes.empty() && s.codes[0] == '%' ? std::string(4, ' ') : Fit(s.codes, 4);
  return Fit(s.name, 19) + " " + code + " " + Number5(s.number);
}

void PrintAttendanceRosters(Session& session, const std::vector<int>& classNumbers, const RosterOptions& options) {
  session.dialogs.setBusyPointer(true);
  Progress& bar = session.dialogs.progress();
  bar.show(static_cast<double>(std::max<std::size_t>(classNumbers.size(), 1)));
  const std::vector<ClassRecord> classes = ReadAllClasses(session, kLocation);
  std::vector<RosterStudent> students;
  std::vector<std::vector<const RosterStudent*>> byClass;
  bool studentsRead = false;
  RosterSheet sheet(session, options);
  int done = 0;
  for (int n : classNumbers) {
    bar.setValue(++done);
    // Numbers outside the class file are skipped, though the bar still advances for them.
    if (n < 1 || n > static_cast<int>(classes.size())) continue;
    const ClassRecord& c = classes[static_cast<std::size_t>(n - 1)];
    if (IsDeletedClass(c) || c.EnrolledCount < 1) continue;
    // The student file is read on the first class that will print, once for all classes, and not
    // at all when no class qualifies.
    if (!studentsRead) {
      byClass = StudentsOfClasses(session, classes.size(), students);
      studentsRead = true;
    }
    sheet.print(c, n, byClass[static_cast<std::size_t>(n)]);
    bar.show(static_cast<double>(classNumbers.size()));  // the footer closed it
  }
  bar.close();
  session.dialogs.setBusyPointer(false);
  MsgOperationComplete(session);
}

}  // namespace pv
