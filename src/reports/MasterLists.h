#pragma once
// The master student list: the students of the active year in alphabetical
// order, all of them or those a code selection picks, as the Lists window
// shows them in its grid, copies them to the clipboard and writes them to
// AllStudents.TXT. The student file is read whole, once per command, under its
// lock (taken only when this workstation does not hold it already), so a
// student another workstation added is in the next list.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "families/FamilyRecord.h"
#include "records/Session.h"
#include "students/StudentRecord.h"

namespace pv {

// The frame "Master List by Code": up to four one-character codes and And/Or.
struct CodeSelection {
  std::array<std::string, 4> codes;
  bool useOr = false;
};

// With Or: at least one non-empty box occurs in the student's Codes; with And:
// every non-empty box does (all four empty: everybody). Exact characters.
bool MatchesSelection(const StudentRecord& student, const CodeSelection& selection);

// Every student record in file order, read in one go as the file routine
// named `location`; empty when it failed quietly.
std::vector<StudentRecord> ReadStudents(Session& session, std::string_view location);
// Every student record, in the alphabetical order of the full 30-character
// names regardless of case (equal names in record order). Read in one go as the
// file routine named `location`; empty when it failed quietly.
std::vector<StudentRecord> ReadStudentsInNameOrder(Session& session, std::string_view location);
// The same, false when the read failed quietly (for work that must not go on
// from an empty list, such as writing a file).
bool TryReadStudentsInNameOrder(Session& session, std::string_view location, std::vector<StudentRecord>& students);
// Every family record in name order, read the same way.
std::vector<FamilyRecord> ReadFamiliesInNameOrder(Session& session, std::string_view location);
bool TryReadFamiliesInNameOrder(Session& session, std::string_view location, std::vector<FamilyRecord>& families);

// The students of a list of all students: none temporarily deleted. The
// pointers are into `inNameOrder`.
using ListedStudents = std::vector<const StudentRecord*>;
ListedStudents AllListedStudents(const std::vector<StudentRecord>& inNameOrder);
// The students a selection picks; temporarily deleted ones take part.
ListedStudents SelectedStudents(const std::vector<StudentRecord>& inNameOrder, const CodeSelection& selection);

// One row of the grid: "No." (five digits), "Name" (trimmed), "Fam No."
// (plain), "Code(s)".
struct GridRow {
  std::array<std::string, 4> cells;
  std::int16_t studentNumber = 0;
};
inline constexpr std::array<const char*, 4> kGridHeadings{"No.", "Name", "Fam No.", "Code(s)"};
GridRow MasterGridRow(const StudentRecord& student);

// The clipboard line of a student (by Code(s), All Students): the name first
// name first, the number, the family number and the codes, ", " between, CR LF.
std::string ClipboardLine(const StudentRecord& student);

// The title and question of the All Info copy and of list 4.
inline constexpr const char* kAllInfoTitle = "Master List 4 - All Info";
InputBox AllInfoStartBox();
// Where the All Info copy and list 4 start in `inNameOrder`: nullopt when the
// answer is empty (the command stops); 0 for "ALL" in any case or a number no
// student has; otherwise the place of the student with that number.
std::optional<std::size_t> AllInfoStart(const std::vector<StudentRecord>& inNameOrder, const std::string& answer);
// The 20 tab-separated fields of a student, ended by CR LF.
std::string AllInfoLine(const StudentRecord& student);
// The All Info lines of the students from `start` on that are not temporarily
// deleted; the bar counts every student passed (its maximum the count, at least 1).
std::string AllInfoText(const std::vector<StudentRecord>& inNameOrder, std::size_t start, Progress& progress);
// Field 18: the measurements run together.
std::string MeasurementsText(const StudentRecord& student);
// The class numbers of slots 1 to 15 above 0, each after one blank.
std::string ClassNumbersText(const StudentRecord& student);

// AllStudents.TXT: for each row, its number, then each other column as five
// blanks, the heading, four blanks and the value, every line ended by CR LF.
std::string AllStudentsFileText(const std::vector<GridRow>& rows);
inline constexpr const char* kAllStudentsFile = "AllStudents.TXT";

// Writes `content` as a text file, anew and crash-safe under its lock, as the
// file routine named `location`. False when it failed: the file is then as it
// was, or not there when it was not there before.
bool WriteListFile(Session& session, std::string_view location, const std::filesystem::path& path,
                   std::string_view content);

// "The name & location of the file will be:" and the path: OK writes.
MessageBox FileNameBox(const std::string& title, const std::filesystem::path& path);

// Text cut or blank-padded to `width`.
std::string Fit(std::string_view text, std::size_t width);
// A number right-aligned in five characters.
std::string Number5(long value);

}  // namespace pv
