#pragma once
// The label jobs of the Print Labels window: who gets a label, in which order,
// and the lines of each label, then one print job that places them on the
// label stock. The student or family file is read once, whole, under its lock
// at the start of a job; no job reads it again per class or per label.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "families/FamilyRecord.h"
#include "records/Session.h"
#include "reports/LabelSheet.h"
#include "students/StudentRecord.h"

namespace pv {

inline constexpr int kLabelJob = 20;
inline constexpr const char* kLabelFont = "Courier  or  Courier New";
inline constexpr double kLabelFontSize = 10;
inline constexpr const char* kStudentLabelsLocation = "StudentLabels frmLabels";
inline constexpr const char* kClassLabelsLocation = "ClassLabels frmLabels";
inline constexpr const char* kWhatStudentsLocation = "cmdOkWhatStudents_click frmLabels";

// One line of a label; a size above 0 prints it at that size, then the
// chosen size again.
struct LabelLine {
  std::string text;
  double size = 0;
  friend bool operator==(const LabelLine&, const LabelLine&) = default;
};
using LabelText = std::vector<LabelLine>;

// The class label kinds, in the order of the window's choices (optClass).
enum class ClassLabelKind { NameAndNumber = 0, NameAndAddress = 1, NumberClassPhone = 2, NumberClassNo = 3 };

// "City State" and `gap` blanks before the postal code.
std::string CityLine(std::string_view city, std::string_view state, std::string_view postalCode, int gap = 2);

// Whoever a non-family student's label is addressed to: the guardian or the
// student's name in display order.
enum class Addressee { Guardian, Student };

// Students with no family who are not temporarily deleted.
bool GetsMailingLabel(const StudentRecord& student);

// NonFamily Students, Alphabetical, and the [SN] and [RN] ranges: an empty
// line, the addressee, the address and the city line.
LabelText StudentLabel(const StudentRecord& student, Addressee to);
std::vector<LabelText> StudentLabels(const std::vector<StudentRecord>& inNameOrder, Addressee to);
// NonFamily Students by postal code (letters regardless of case; equal codes
// keep the name order): the guardian, "(name)" or a blank, address, city line.
std::vector<LabelText> PostalStudentLabels(const std::vector<StudentRecord>& inNameOrder, bool withName);
// Families not temporarily deleted, in name order or by postal code.
std::vector<LabelText> FamilyLabels(const std::vector<FamilyRecord>& inNameOrder, bool byPostalCode);
// "All Students-Name, No., One Class": one label per student in a class from
// 1 to `classCount`, for the lowest such class; by class, then by name.
std::vector<LabelText> OneClassLabels(const std::vector<StudentRecord>& inNameOrder, std::int64_t classCount);
// Students whose codes hold any of the characters of `codes`; the code line at
// 10 points above the addressee.
std::vector<LabelText> CodeLabels(const std::vector<StudentRecord>& inNameOrder, std::string_view codes,
                                  bool toGuardian);
// Class labels for the classes first to last: per class, its students by name.
std::vector<LabelText> ClassLabels(const std::vector<StudentRecord>& inNameOrder, int first, int last,
                                   ClassLabelKind kind);
// The One Student label: an empty line, the name, the address, the city line.
LabelText OneStudentLabel(const StudentRecord& student);

// The class range typed into "Labels for What Class?": "34" or "12-28".
// A part that is not a whole number counts as 0 (and is then refused).
struct ClassRange {
  int first = 0;
  int last = 0;
};
ClassRange ParseClassRange(std::string_view answer);

// CLASS.DAT opened under its lock just to count it; the count stays in
// session.classCount. Nullopt when the routine failed quietly.
std::optional<std::int64_t> CountClasses(Session& session, std::string_view location);

// One print job: the busy window, the chosen font when one was chosen, each
// label placed on `stock` at the job's adjustments, the end of the job and
// "Operation complete".
void PrintLabels(Session& session, LabelStock stock, bool fontChosen, const std::vector<LabelText>& labels);

}  // namespace pv
