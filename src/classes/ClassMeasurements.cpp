/*
 * Builds the measurement grid of one class from the fixed-length student records and writes edited
 * measurements back. A grid row is made for each record whose class slots 1 to kClassSlots − 1
 * hold the class number. Only those records are decoded, and the rows are sorted by their
 * name-and-number text. LoadMeasureGrid reads the file in chunks while holding StudentFileHold
 * inside FileRoutine. SaveMeasurements reads the whole file under the same hold and finds each
 * edited row's record again by student number. It patches the fixed-width measurement fields in
 * place, writes the file once, and returns the numbers it could not find.
 */
#include "classes/ClassMeasurements.h"

#include <algorithm>

#include "records/DataFileHold.h"
#include "records/DataFiles.h"
#include "records/FileRoutine.h"
#include "records/RecordFields.h"
#include "records/SharedFile.h"

namespace pv {
namespace {

std::string StudentText(const StudentRecord& student) {
  // The name is cut or blank-padded to kGridNameWidth, then the number is right-aligned in 5
  // characters, so 42 becomes "   42". Because every name has the same width, sorting this text
  // orders rows by name and then by number text.
  std::string name = student.StudentName.substr(0, kGridNameWidth);
  name.resize(kGridNameWidth, ' ');
  std::string number = std::to_string(student.StudentNumber);
  if (number.size() < 5) number.insert(0, 5 - number.size(), ' ');
  return name + "  " + number;
}

// Position i here is column i of Measurements. SaveMeasurements uses the same i to place the field
// at kMeasurementsOffset + i × kMeasurementWidth.
constexpr std::string StudentRecord::*kFields[kMeasurements] = {
    &StudentRecord::Bust,   &StudentRecord::Waist,  &StudentRecord::Hips, &StudentRecord::Inseam,
    &StudentRecord::Outseam, &StudentRecord::Girth, &StudentRecord::Height, &StudentRecord::Size,
    &StudentRecord::MeasureMisc};

}  // namespace

Measurements MeasurementsOf(const StudentRecord& student) {
  Measurements values;
  for (int i = 0; i < kMeasurements; ++i) {
    values[static_cast<std::size_t>(i)] = student.*kFields[i];
    // Each value is cut or blank-padded to kMeasurementWidth.
    values[static_cast<std::size_t>(i)].resize(kMeasurementWidth, ' ');
  }
  return values;
}

namespace {

// Adds the rows of the class's students among whole records `bytes`, the
// first of which is record `first`.
void AddClassRows(std::string_view bytes, std::int64_t first, int classNumber, std::vector<MeasureRow>& rows) {
  // A trailing partial record is skipped. `first` advances with each record, so every row carries
  // its 1-based record number.
  for (std::size_t at = 0; at + kStudentRecordLength <= bytes.size(); at += kStudentRecordLength, ++first) {
    // Slots 1 to 25, little-endian, read in place: only the class's students
    // are decoded.
    const auto* slot = reinterpret_cast<const unsigned char*>(bytes.data()) + at + kClassSlotsOffset + 2;
    bool inClass = false;
    // Each slot is two little-endian bytes cast to int16. The word at kClassSlotsOffset itself is
    // skipped, and the scan stops at the first match, so a student listed twice gets one row.
    for (int n = 1; n < kClassSlots && !inClass; ++n, slot += 2)
      inClass = static_cast<std::int16_t>(slot[0] | slot[1] << 8) == classNumber;
    if (!inClass) continue;
    const StudentRecord s = DecodeStudentRecord(bytes.substr(at, kStudentRecordLength));
    rows.push_back({StudentText(s), s.StudentNumber, first, MeasurementsOf(s)});
  }
}

void SortRows(std::vector<MeasureRow>& rows) {
  // The stable sort keeps record order for equal texts. Bytes compare as unsigned, so characters
  // above 127 sort after ASCII.
  std::stable_sort(rows.begin(), rows.end(), [](const MeasureRow& a, const MeasureRow& b) {
    return std::lexicographical_compare(a.student.begin(), a.student.end(), b.student.begin(), b.student.end(),
                                        [](char x, char y) {
                                          return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
                                        });
  });
}

}  // namespace

std::vector<MeasureRow> BuildMeasureGrid(std::string_view bytes, int classNumber) {
  std::vector<MeasureRow> rows;
  AddClassRows(bytes, 1, classNumber, rows);
  SortRows(rows);
  return rows;
}

std::vector<MeasureRow> ReadMeasureGrid(const RecordFile& students, int classNumber) {
  // A megabyte of whole records at a time into one reused buffer, each
  // scanned while it is fresh.
  constexpr std::size_t kChunk = (std::size_t{1} << 20) / kStudentRecordLength * kStudentRecordLength;
  std::string buffer(kChunk, '\0');
  std::vector<MeasureRow> rows;
  std::int64_t first = 1;
  for (std::int64_t offset = 0;; offset += static_cast<std::int64_t>(kChunk)) {
    const std::size_t got = students.readInto(offset, buffer.data(), kChunk);
    AddClassRows(std::string_view(buffer).substr(0, got), first, classNumber, rows);
    // Only whole records advance the record number.
    first += static_cast<std::int64_t>(got / kStudentRecordLength);
    // The loop ends only on a read shorter than kChunk. A file that is an exact multiple of kChunk
    // therefore takes one more read.
    if (got < kChunk) break;
  }
  SortRows(rows);
  return rows;
}

std::vector<MeasureRow> LoadMeasureGrid(Session& session, int classNumber) {
  std::vector<MeasureRow> rows;
  FileRoutine(session, "SetGrid frmClassMeasure", [&] {
    StudentFileHold hold(session);
    rows = ReadMeasureGrid(session.studentFile, classNumber);
  });
  return rows;
}

std::optional<std::vector<std::int16_t>> SaveMeasurements(Session& session, std::vector<MeasureEdit>& rows) {
  std::vector<std::int16_t> missing;
  const bool ran = FileRoutine(session, "cmdSave_click frmClassMeasure", [&] {
    StudentFileHold hold(session);
    RecordFile& file = session.studentFile;
    std::string all = file.readAll();
    const std::int64_t count = RecordCount(static_cast<std::int64_t>(all.size()), kStudentRecordLength);
    // A record holds a student when r is from 1 to the count and its first two bytes, read by
    // GetInt16, equal the number.
    auto holds = [&](std::int64_t r, std::int16_t number) {
      const std::size_t at = static_cast<std::size_t>(r - 1) * kStudentRecordLength;
      return r >= 1 && r <= count && at + 2 <= all.size() && GetInt16(std::string_view(all).substr(at, 2), 0) == number;
    };
    bool changed = false;
    for (MeasureEdit& row : rows) {
      // A row with no edited cell is not looked up, so it can never be reported missing.
      if (std::none_of(row.changed.begin(), row.changed.end(), [](const auto& c) { return c.has_value(); })) continue;
      // The record that holds the row's number now: another workstation's
      // permanent delete may have moved it, or removed it.
      if (!holds(row.recordNum, row.studentNumber)) {
        row.recordNum = 0;
        // If the record has moved, the first record holding the number from the start of the file
        // is taken.
        for (std::int64_t r = 1; r <= count && row.recordNum == 0; ++r)
          if (holds(r, row.studentNumber)) row.recordNum = r;
      }
      if (row.recordNum == 0) {
        // The unfound number is reported, and the remaining rows are still saved.
        missing.push_back(row.studentNumber);
        continue;
      }
      const std::size_t at = static_cast<std::size_t>(row.recordNum - 1) * kStudentRecordLength;
      if (at + kStudentRecordLength > all.size()) continue;  // a short last record: the file is refused below
      for (int i = 0; i < kMeasurements; ++i) {
        const auto& value = row.changed[static_cast<std::size_t>(i)];
        if (!value) continue;
        // The typed value is cut or padded to the field width so that the neighbouring fields keep
        // their places.
        std::string cell = value->substr(0, kMeasurementWidth);
        cell.resize(kMeasurementWidth, ' ');
        const std::size_t field = at + kMeasurementsOffset + kMeasurementWidth * static_cast<std::size_t>(i);
        all.replace(field, kMeasurementWidth, cell);
        changed = true;
      }
    }
    // One crash-safe write of the file as it was read under the lock: a
    // failure leaves every row's measurements as they were.
    if (changed) file.replace(all);
  });
  // No value is returned when FileRoutine reports a failure. An empty vector means every edited
  // row was found.
  if (!ran) return std::nullopt;
  return missing;
}

std::string NoStudentsInClass(int classNumber) {
  return "There are no students in Class " + std::to_string(classNumber) + ".";
}

MessageBox MeasurementHelpBox() {
  return {"Measurement Entry Help",
          {"1. Click the appropriate cell.", "2. Enter measurement data.", "3. Press Enter.",
           "4. When finished, click Save.", "", "Please, click only data cells!", "",
           "Click Help below for more details."}};
}

MessageBox GridErrorBox() { return {"Grid Error!", {"Please, select only data cells."}}; }

MessageBox SaveGridQuestion() {
  return {"Class Measurement WARNING!",
          {"If you have not saved your new data entries, you will loose those changes if you use another "
           "operation, or leave this Window, or change the displayed class.",
           "", "Do you want to save the grid now?"},
          Buttons::YesNo,
          Icon::Warning};
}

MessageBox StudentsNotFoundBox(const std::vector<std::int16_t>& numbers) {
  MessageBox box{"Data Entry Problem", {}, Buttons::Ok, Icon::Error};
  // The heading's wording follows the count of numbers: singular for one, plural otherwise.
  box.lines.push_back(numbers.size() == 1 ? "Pavolistra can't find this student:"
                                          : "Pavolistra can't find these students:");
  for (std::int16_t n : numbers) box.lines.push_back("Student " + std::to_string(n));
  box.lines.push_back("");
  box.lines.push_back("No record holds its number since the grid was shown (deleted at another");
  box.lines.push_back("workstation); what was typed for it was not saved. The other rows were saved.");
  return box;
}

}  // namespace pv
