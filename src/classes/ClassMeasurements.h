#pragma once
// The measurements of one class's students, entered in one grid: the nine
// four-character fields Bust to MeasureMisc of each student record.
//
// The grid is a copy taken when it was built; other workstations may change a
// student's other measurements meanwhile, or remove a record (a permanent
// delete moves the later ones). So a save finds each student again by its
// number under the student file's lock and writes only the cells the user
// changed; a student no longer in the file is skipped and named, and the
// other rows are still saved.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/Dialogs.h"
#include "records/HelpViewer.h"
#include "records/Session.h"
#include "records/SharedFile.h"
#include "students/StudentRecord.h"

namespace pv {

inline constexpr int kMeasurements = 9;          // Bust ... MeasureMisc
inline constexpr std::size_t kMeasurementWidth = 4;
inline constexpr std::size_t kGridNameWidth = 22;
// Where Bust stands in a student record; each measurement 4 bytes on. A save
// writes the changed cells in place, leaving every other byte as read.
inline constexpr std::size_t kMeasurementsOffset = 319;

inline const HelpTopic kMeasurementsHelp{1379, 1397, "Entering Measurements for A Class"};

using Measurements = std::array<std::string, kMeasurements>;

struct MeasureRow {
  std::string student;  // the first 22 characters of the name, two blanks, the number in five
  std::int16_t studentNumber = 0;
  std::int64_t recordNum = 0;  // where it was read from
  Measurements values;         // as stored
};

Measurements MeasurementsOf(const StudentRecord& student);

// One row for each student of STUDENTS.DAT's `bytes` holding `classNumber` in
// a slot 1 to 25 (once, even in two slots), ordered by the row's student text.
// Only the records of the class's students are decoded.
std::vector<MeasureRow> BuildMeasureGrid(std::string_view bytes, int classNumber);
// The same, read from the open student file a megabyte at a time.
std::vector<MeasureRow> ReadMeasureGrid(const RecordFile& students, int classNumber);
// The same from STUDENTS.DAT under its lock (taken unless this workstation
// holds it); empty when the routine failed quietly.
std::vector<MeasureRow> LoadMeasureGrid(Session& session, int classNumber);

// A row as the grid holds it at Save: the cells the user changed.
struct MeasureEdit {
  std::int16_t studentNumber = 0;
  std::int64_t recordNum = 0;
  std::array<std::optional<std::string>, kMeasurements> changed;
};

// Writes each row's changed cells (cut or blank-padded to four characters)
// into the record holding the row's student number, under the student file's
// lock, in one crash-safe rewrite of the file. Returns
// the numbers of the students not found, in grid order; when the file routine
// stopped, nullopt.
std::optional<std::vector<std::int16_t>> SaveMeasurements(Session& session, std::vector<MeasureEdit>& rows);

// "That is not a valid class." and "There are no students in Class n.".
inline constexpr const char* kNotAValidClass = "That is not a valid class.";
std::string NoStudentsInClass(int classNumber);

MessageBox MeasurementHelpBox();
MessageBox GridErrorBox();
MessageBox SaveGridQuestion();
// The students a save could not find, in one box.
MessageBox StudentsNotFoundBox(const std::vector<std::int16_t>& numbers);

}  // namespace pv
