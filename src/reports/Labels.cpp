/*
 * Builds the lines of each label kind from students or families already read in name order, and
 * prints a finished list of labels through LabelSheet. The builders keep pointers into the
 * caller's vector, filter them, sort or group them by class where the kind asks, and copy fields
 * into four-line labels. PrintLabels then walks the labels in order, changing the font size only
 * for lines that carry one.
 */
#include "reports/Labels.h"

#include <algorithm>
#include <cctype>

#include "classes/ClassFile.h"
#include "records/DataFileHold.h"
#include "records/DisplayNames.h"
#include "records/FileRoutine.h"
#include "records/MessageBoxes.h"
#include "records/NamedRecords.h"
#include "records/Printer.h"
#include "records/RecordFields.h"
#include "records/TypedNumber.h"
#include "reports/MasterLists.h"

namespace pv {
namespace {

constexpr int kLabelledSlots = 15;  // class slots 1 to 15 carry the classes labels name

std::string Name(const StudentRecord& s) { return NameInDisplayOrder(s.StudentName); }

// A case-insensitive strict ordering for stable_sort; the unsigned char cast keeps toupper defined
// for bytes above 127, and "k1a" sorts with "K1A" and before "K2B".
bool PostalBefore(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::toupper(static_cast<unsigned char>(x)) < std::toupper(static_cast<unsigned char>(y));
  });
}

// The students of each class from 1 to `classCount`, by name, from one pass
// over the students; a class in two slots of one student lists the student once.
std::vector<std::vector<const StudentRecord*>> ByClass(const std::vector<StudentRecord>& inNameOrder,
                                                       std::int64_t classCount) {
  // One list per class number with index 0 unused, so class n is byClass[n]; a count of 0 or less
  // leaves only that unused list.
  std::vector<std::vector<const StudentRecord*>> byClass(static_cast<std::size_t>(std::max<std::int64_t>(classCount, 0)) + 1);
  for (const StudentRecord& s : inNameOrder)
    for (int slot = 1; slot <= kLabelledSlots; ++slot) {
      const int n = s.classSlots[static_cast<std::size_t>(slot)];
      if (n < 1 || n > classCount) continue;
      auto& students = byClass[static_cast<std::size_t>(n)];
      // A student's slots are visited together, so a student already at the back of this class's
      // list came from an earlier slot: class 12 in slots 3 and 7 adds the student once.
      if (students.empty() || students.back() != &s) students.push_back(&s);
    }
  return byClass;
}

std::string NumberLine(const StudentRecord& s) { return "No. " + std::to_string(s.StudentNumber); }
std::string ClassLine(int classNumber) { return "Class " + std::to_string(classNumber); }

}  // namespace

// City and state lose their trailing blanks while the postal code is kept as stored: "Dayton   ",
// "OH", "45402" with gap 2 give "Dayton OH  45402".
std::string CityLine(std::string_view city, std::string_view state, std::string_view postalCode, int gap) {
  return std::string(TrimTrailingBlanks(city)) + " " + std::string(TrimTrailingBlanks(state)) + std::string(gap, ' ') +
         std::string(postalCode);
}

bool GetsMailingLabel(const StudentRecord& student) {
  return student.FamilyNumber == 0 && !IsTemporarilyDeleted(student);
}

LabelText StudentLabel(const StudentRecord& s, Addressee to) {
  return {{""},
          {to == Addressee::Guardian ? Fit(s.Guardian, 30) : Name(s)},
          {Fit(s.Address, 30)},
          {CityLine(s.City, s.State, s.PostalCode)}};
}

std::vector<LabelText> StudentLabels(const std::vector<StudentRecord>& inNameOrder, Addressee to) {
  std::vector<LabelText> labels;
  for (const StudentRecord& s : inNameOrder)
    if (GetsMailingLabel(s)) labels.push_back(StudentLabel(s, to));
  return labels;
}

// Students are filtered before the sort so only labelled ones move; the pointers refer into
// inNameOrder and are used before returning. Without the name the second line is one blank, which
// keeps four lines per label.
std::vector<LabelText> PostalStudentLabels(const std::vector<StudentRecord>& inNameOrder, bool withName) {
  std::vector<const StudentRecord*> students;
  for (const StudentRecord& s : inNameOrder)
    if (GetsMailingLabel(s)) students.push_back(&s);
  std::stable_sort(students.begin(), students.end(),
                   [](const StudentRecord* a, const StudentRecord* b) { return PostalBefore(a->PostalCode, b->PostalCode); });
  std::vector<LabelText> labels;
  labels.reserve(students.size());
  for (const StudentRecord* s : students)
    labels.push_back({{Fit(s->Guardian, 30)},
                      {withName ? "(" + Name(*s) + ")" : " "},
                      {Fit(s->Address, 30)},
                      {CityLine(s->City, s->State, s->PostalCode, 3)}});
  return labels;
}

std::vector<LabelText> FamilyLabels(const std::vector<FamilyRecord>& inNameOrder, bool byPostalCode) {
  std::vector<const FamilyRecord*> families;
  for (const FamilyRecord& f : inNameOrder)
    if (!IsFamilyTemporarilyDeleted(f)) families.push_back(&f);
  if (byPostalCode)
    std::stable_sort(families.begin(), families.end(),
                     [](const FamilyRecord* a, const FamilyRecord* b) { return PostalBefore(a->PostalCode, b->PostalCode); });
  std::vector<LabelText> labels;
  labels.reserve(families.size());
  // The line of one blank, and the sheet's own empty line after the label.
  for (const FamilyRecord* f : families)
    labels.push_back({{std::string(TrimTrailingBlanks(f->MailingName))},
                      {std::string(TrimTrailingBlanks(f->Address))},
                      {CityLine(f->City, f->State, f->PostalCode)},
                      {" "}});
  return labels;
}

std::vector<LabelText> OneClassLabels(const std::vector<StudentRecord>& inNameOrder, std::int64_t classCount) {
  // Each student's lowest class, then the students of each class by name.
  std::vector<std::vector<const StudentRecord*>> byClass(static_cast<std::size_t>(std::max<std::int64_t>(classCount, 0)) + 1);
  for (const StudentRecord& s : inNameOrder) {
    // A student in classes 9 and 4 gets one label, under class 4; a student with no class from 1
    // to classCount gets none.
    int lowest = 0;
    for (int slot = 1; slot <= kLabelledSlots; ++slot) {
      const int n = s.classSlots[static_cast<std::size_t>(slot)];
      if (n >= 1 && n <= classCount && (lowest == 0 || n < lowest)) lowest = n;
    }
    if (lowest > 0) byClass[static_cast<std::size_t>(lowest)].push_back(&s);
  }
  std::vector<LabelText> labels;
  // Starting at 1 skips the unused list 0, so labels come out by class number, then in the name
  // order kept from the input.
  for (std::size_t c = 1; c < byClass.size(); ++c)
    for (const StudentRecord* s : byClass[c])
      labels.push_back({{""}, {Name(*s)}, {NumberLine(*s)}, {ClassLine(static_cast<int>(c))}});
  return labels;
}

std::vector<LabelText> CodeLabels(const std::vector<StudentRecord>& inNameOrder, std::string_view codes,
                                  bool toGuardian) {
  std::vector<LabelText> labels;
  for (const StudentRecord& s : inNameOrder) {
    // A student is taken when any one character of its codes appears in `codes`, so an empty
    // `codes` matches nobody; family number and deletion state play no part here.
    if (s.Codes.find_first_of(codes) == std::string::npos) continue;
    const std::string ownCodes(TrimTrailingBlanks(s.Codes));
    // The first line prints at 10 points: the student's own codes in parentheses on a guardian
    // label, two blanks otherwise, where the codes follow the name instead.
    labels.push_back({{toGuardian ? " (" + ownCodes + ")" : "  ", 10},
                      {toGuardian ? Fit(s.Guardian, 30) : Name(s) + " (" + ownCodes + ")"},
                      {Fit(s.Address, 30)},
                      {CityLine(s.City, s.State, s.PostalCode)}});
  }
  return labels;
}

std::vector<LabelText> ClassLabels(const std::vector<StudentRecord>& inNameOrder, int first, int last,
                                   ClassLabelKind kind) {
  // Lists are built up to `last` only and first is raised to 1, so a last below first gives no
  // labels; a student in two classes of the range gets a label in each.
  const auto byClass = ByClass(inNameOrder, last);
  std::vector<LabelText> labels;
  for (int c = std::max(first, 1); c <= last; ++c)
    for (const StudentRecord* s : byClass[static_cast<std::size_t>(c)]) {
      switch (kind) {
        case ClassLabelKind::NameAndNumber:
          labels.push_back({{Name(*s)}, {NumberLine(*s)}, {" "}, {" "}});
          break;
        case ClassLabelKind::NameAndAddress:
          labels.push_back({{Name(*s)}, {Fit(s->Address, 30)}, {CityLine(s->City, s->State, s->PostalCode)}, {" "}});
          break;
        case ClassLabelKind::NumberClassPhone:
          labels.push_back({{Name(*s)}, {NumberLine(*s)}, {ClassLine(c)}, {s->Phone1}});
          break;
        case ClassLabelKind::NumberClassNo:
          labels.push_back({{Name(*s)}, {NumberLine(*s)}, {ClassLine(c)}, {" "}});
          break;
      }
    }
  return labels;
}

LabelText OneStudentLabel(const StudentRecord& s) {
  return {{""}, {Name(s)}, {Fit(s.Address, 30)}, {CityLine(s.City, s.State, s.PostalCode)}};
}

// Splits at the first dash: "12-28" gives 12 and 28, "34" gives 34 twice, "x" gives 0 and 0, and
// "-5" gives 0 and 5.
ClassRange ParseClassRange(std::string_view answer) {
  auto value = [](std::string_view part) { return static_cast<int>(ReadTypedWhole(part).value_or(0)); };
  const std::size_t dash = answer.find('-');
  if (dash == std::string_view::npos) {
    const int n = value(answer);
    return {n, n};
  }
  return {value(answer.substr(0, dash)), value(answer.substr(dash + 1))};
}

std::optional<std::int64_t> CountClasses(Session& session, std::string_view location) {
  std::optional<std::int64_t> count;
  // count is assigned only after OpenClassFile returns inside the routine's body, so it stays
  // empty when the body does not get that far.
  FileRoutine(session, location, [&] {
    RecordFile classes;
    OpenClassFile(session, classes);
    count = session.classCount;
    classes.close();
  });
  return count;
}

void PrintLabels(Session& session, LabelStock stock, bool fontChosen, const std::vector<LabelText>& labels) {
  Printer& printer = *session.printer;
  const PrintValues& print = session.print;
  session.dialogs.setBusyPointer(true);
  // The progress range is at least 1, so an empty label list still gives the bar a nonzero range.
  session.dialogs.progress().show(static_cast<double>(std::max<std::size_t>(labels.size(), 1)));
  if (fontChosen) printer.setFont(print.chosenFont, print.chosenFontSize);
  // The job's font and size are read after the optional font choice, so a line printed at its own
  // size returns to exactly these.
  const std::string font = printer.fontName();
  const double size = printer.fontSize();
  LabelSheet sheet(printer, stock, print.verticalAdjustment, print.horizontalAdjustment);
  double done = 0;
  for (const LabelText& label : labels) {
    sheet.startLabel();
    for (const LabelLine& line : label) {
      if (line.size > 0) printer.setFont(font, line.size);
      sheet.line(line.text);
      if (line.size > 0) printer.setFont(font, size);
    }
    sheet.endLabel();
    session.dialogs.progress().setValue(++done);
  }
  printer.endDoc();
  session.dialogs.progress().close();
  session.dialogs.setBusyPointer(false);
  MsgOperationComplete(session);
}

}  // namespace pv
