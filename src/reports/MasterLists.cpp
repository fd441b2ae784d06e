/*
 * Reads the student and family files whole, each under its hold, and builds the master list texts
 * from the records: grid rows, clipboard lines, the All Info lines and the AllStudents.TXT text.
 * The readers run their work inside FileRoutine under the given location name; the Try forms
 * return FileRoutine's result, and the plain forms drop it. Name order comes from sorting the
 * stored names first, so each record is decoded once. AllListedStudents and SelectedStudents
 * return pointers into the vector they are given, so that vector must outlive the list and must
 * not grow. WriteListFile removes a file it created if the write then fails.
 */
#include "reports/MasterLists.h"

#include <algorithm>
#include <cctype>

#include "records/DataFileHold.h"
#include "records/DisplayNames.h"
#include "records/FileRoutine.h"
#include "records/MoneyText.h"
#include "records/NamedRecords.h"
#include "records/RecordFields.h"
#include "records/TextCase.h"
#include "records/OsFile.h"
#include "records/SharedFile.h"
#include "records/TextRecords.h"

namespace pv {
namespace {

// Only slots 1 to 15 are listed; index 0 of classSlots is never read here.
constexpr int kListedSlots = 15;

// Only these three exact spellings count, so "aLL" is not All and goes on to be read as a student
// number.
bool IsAll(const std::string& answer) { return answer == "All" || answer == "ALL" || answer == "all"; }

}  // namespace

// Cuts or pads to exactly `width`: Fit("Ann", 5) gives "Ann  ", and Fit("Jonathan", 4) gives
// "Jona".
std::string Fit(std::string_view text, std::size_t width) {
  std::string fitted(text.substr(0, std::min(width, text.size())));
  fitted.resize(width, ' ');
  return fitted;
}

// Pads only on the left and never cuts: 123 gives "  123", while 123456 stays six characters.
std::string Number5(long value) {
  std::string text = std::to_string(value);
  return text.size() < 5 ? std::string(5 - text.size(), ' ') + text : text;
}

// Empty boxes are skipped. With all four empty, `any` stays false and `all` stays true, so Or
// picks nobody and And picks everybody. A box is found as a substring, so a box of two characters
// must occur as that run.
bool MatchesSelection(const StudentRecord& student, const CodeSelection& selection) {
  bool any = false;
  bool all = true;
  for (const std::string& code : selection.codes) {
    if (code.empty()) continue;
    const bool found = student.Codes.find(code) != std::string::npos;
    any = any || found;
    all = all && found;
  }
  return selection.useOr ? any : all;
}

std::vector<StudentRecord> ReadStudents(Session& session, std::string_view location) {
  // The hold lives only inside the lambda, so the file is released before the records are
  // returned.
  std::vector<StudentRecord> students;
  FileRoutine(session, location, [&] {
    StudentFileHold hold(session);
    const std::string bytes = session.studentFile.readAll();
    // One slot more than the whole records, for a shorter tail that the loop below still slices
    // and decodes.
    students.reserve(bytes.size() / kStudentRecordLength + 1);
    for (std::size_t at = 0; at < bytes.size(); at += kStudentRecordLength)
      students.push_back(DecodeStudentRecord(std::string_view(bytes).substr(at, kStudentRecordLength)));
  });
  return students;
}

// The order is taken from the names as stored, before any record is decoded,
// so each record is decoded once, straight into its place.
std::vector<StudentRecord> ReadStudentsInNameOrder(Session& session, std::string_view location) {
  std::vector<StudentRecord> students;
  TryReadStudentsInNameOrder(session, location, students);
  return students;
}

bool TryReadStudentsInNameOrder(Session& session, std::string_view location, std::vector<StudentRecord>& students) {
  // Cleared first, so a failed read leaves the caller an empty vector and not the rows of an
  // earlier call.
  students.clear();
  return FileRoutine(session, location, [&] {
    StudentFileHold hold(session);
    const NamedRecordsImage image = ReadNamedRecords(session.studentFile);
    const Alphabetical sorted = SortByName(image);
    students.reserve(sorted.order.size());
    // `sorted.order` holds record indexes in name order, so the vector comes out alphabetical
    // without a second sort.
    for (std::int32_t r : sorted.order) students.push_back(DecodeStudentRecord(image.record(r)));
  });
}

std::vector<FamilyRecord> ReadFamiliesInNameOrder(Session& session, std::string_view location) {
  std::vector<FamilyRecord> families;
  TryReadFamiliesInNameOrder(session, location, families);
  return families;
}

bool TryReadFamiliesInNameOrder(Session& session, std::string_view location, std::vector<FamilyRecord>& families) {
  // Cleared first, for the same reason as the student read.
  families.clear();
  return FileRoutine(session, location, [&] {
    FamilyFileHold hold(session);
    const NamedRecordsImage image = ReadNamedRecords(session.familyFile);
    const Alphabetical sorted = SortByName(image);
    families.reserve(sorted.order.size());
    for (std::int32_t r : sorted.order) families.push_back(DecodeFamilyRecord(image.record(r)));
  });
}

ListedStudents AllListedStudents(const std::vector<StudentRecord>& inNameOrder) {
  // Temporarily deleted students are left out here, but SelectedStudents keeps them.
  ListedStudents listed;
  for (const StudentRecord& s : inNameOrder)
    if (!IsTemporarilyDeleted(s)) listed.push_back(&s);
  return listed;
}

ListedStudents SelectedStudents(const std::vector<StudentRecord>& inNameOrder, const CodeSelection& selection) {
  ListedStudents listed;
  for (const StudentRecord& s : inNameOrder)
    if (MatchesSelection(s, selection)) listed.push_back(&s);
  return listed;
}

// Zero-pads only non-negative numbers: 42 gives "00042", and -7 stays "-7". The family number is
// not padded.
GridRow MasterGridRow(const StudentRecord& student) {
  std::string number = std::to_string(student.StudentNumber);
  if (student.StudentNumber >= 0 && number.size() < 5) number.insert(0, 5 - number.size(), '0');
  return {{number, std::string(TrimBlanks(student.StudentName)), std::to_string(student.FamilyNumber), student.Codes},
          student.StudentNumber};
}

std::string ClipboardLine(const StudentRecord& student) {
  // The name goes through NameInDisplayOrder, but the grid uses the stored name, trimmed.
  return NameInDisplayOrder(student.StudentName) + ", " + std::to_string(student.StudentNumber) + ", " +
         std::to_string(student.FamilyNumber) + ", " + student.Codes + "\r\n";
}

InputBox AllInfoStartBox() {
  return {"Enter the number of the student FROM which you wish to start the list.  Or, enter [ALL] to start with "
          "the first student alphabetically and continuing through the last one.",
          kAllInfoTitle, ""};
}

std::optional<std::size_t> AllInfoStart(const std::vector<StudentRecord>& inNameOrder, const std::string& answer) {
  // An empty answer stops the command. A number no student has starts at 0, and the first match in
  // name order wins: "17" for the fourth student gives 3.
  if (answer.empty()) return std::nullopt;
  if (IsAll(answer)) return 0;
  const long number = WholeValue(answer);
  for (std::size_t i = 0; i < inNameOrder.size(); ++i)
    if (inNameOrder[i].StudentNumber == number) return i;
  return 0;
}

std::string MeasurementsText(const StudentRecord& s) {
  // Each measurement takes four characters; "Sz:" alone has two blanks before it.
  return "Bst: " + Fit(s.Bust, 4) + " Wst: " + Fit(s.Waist, 4) + " Hps: " + Fit(s.Hips, 4) +
         " Insm: " + Fit(s.Inseam, 4) + " Outsm: " + Fit(s.Outseam, 4) + " Grth: " + Fit(s.Girth, 4) +
         " Hght: " + Fit(s.Height, 4) + "  Sz: " + Fit(s.Size, 4);
}

std::string ClassNumbersText(const StudentRecord& student) {
  // Slots 3, 0 and 12 set to 3, 0 and 12 give " 3 12", so a non-empty result starts with a blank
  // after the tab.
  std::string text;
  for (int slot = 1; slot <= kListedSlots; ++slot)
    if (student.classSlots[static_cast<std::size_t>(slot)] > 0)
      text += " " + std::to_string(student.classSlots[static_cast<std::size_t>(slot)]);
  return text;
}

// The fields are joined by tabs, with none before the first and none after the last, then CR LF.
std::string AllInfoLine(const StudentRecord& s) {
  const std::string fields[] = {
      Fit(s.StudentName, 30),
      Number5(s.StudentNumber),
      "Family: " + Number5(s.FamilyNumber),
      Fit(s.Address, 30),
      Fit(s.City, 15),
      Fit(s.State, 4),
      Fit(s.PostalCode, 10),
      "  Year: " + Fit(s.YearEnrolled, 4),
      Fit(s.Guardian, 30),
      Fit(s.Phone1, 12),
      Fit(s.Phone2, 12),
      Fit(s.Phone3, 12),
      "BirthDate: " + FormatMmmDdYyyy(s.BirthDate),
      "Age: " + s.Age,
      "Grade: " + s.Grade,
      "Tuition: " + FormatCurrency(s.StudentTuition),
      "Code: " + s.Codes,
      MeasurementsText(s),
      "Msc: " + Fit(s.Miscellaneous, 64),
      ClassNumbersText(s),
  };
  std::string line = fields[0];
  for (std::size_t i = 1; i < std::size(fields); ++i) line += '\t' + fields[i];
  return line + "\r\n";
}

std::string AllInfoText(const std::vector<StudentRecord>& inNameOrder, std::size_t start, Progress& progress) {
  // The maximum is the whole list, at least 1, so an empty list never shows a bar of size zero.
  progress.show(std::max<double>(1, static_cast<double>(inNameOrder.size())));
  std::string text;
  for (std::size_t i = start; i < inNameOrder.size(); ++i) {
    if (!IsTemporarilyDeleted(inNameOrder[i])) text += AllInfoLine(inNameOrder[i]);
    // Counts position in the whole list, skipped deleted students included: starting at 10 of 50,
    // the bar jumps straight to 11.
    progress.setValue(static_cast<double>(i + 1));
  }
  progress.close();
  return text;
}

std::string AllStudentsFileText(const std::vector<GridRow>& rows) {
  std::string text;
  for (const GridRow& row : rows) {
    // Column 0, the number, stands alone on its line; for example "00042", then "     Name    Ann
    // Lee".
    text += row.cells[0] + "\r\n";
    for (std::size_t column = 1; column < row.cells.size(); ++column)
      text += std::string(5, ' ') + kGridHeadings[column] + std::string(4, ' ') + row.cells[column] + "\r\n";
  }
  return text;
}

// A file this command creates and then fails to fill is taken away again, so
// that a failure never leaves an empty export behind as if it were the list.
bool WriteListFile(Session& session, std::string_view location, const std::filesystem::path& path,
                   std::string_view content) {
  bool created = false;
  // `created` records whether this call made the file, so only a file made here is removed on
  // failure.
  const bool written = FileRoutine(session, location, [&] {
    SharedFile file;
    try {
      file.open(path, OpenMode::ReadWriteExisting);
    } catch (const FileNotUsable&) {
      // An unusable file is passed on, and no new file is created over it.
      throw;
    } catch (const OtherFileError&) {
      // Any other open failure makes a new file.
      file.open(path, OpenMode::ReadWriteCreate);
      created = true;
    }
    // Locked before replacing, so the content is written under the lock.
    file.lock(session.dialogs);
    file.replace(content);
  });
  // A file that existed before is left for FileRoutine's failure handling and is never removed
  // here.
  if (!written && created) RemoveFileQuietly(path);
  return written;
}

MessageBox FileNameBox(const std::string& title, const std::filesystem::path& path) {
  return {title,
          {"The name & location of the file will be:", path.string(), "",
           "Please write down the filename and path so that you will be able to find it."},
          Buttons::OkCancel};
}

}  // namespace pv
