/*
 * Carries out the attendance window's commands on one class: it lists classes, loads a class's
 * sheet with its students, saves typed marks, adds and removes students and dates, and initializes
 * sheets. The file work runs inside FileRoutine calls, each with a location name, and most
 * commands return false or nothing when a routine fails. Commands that change the sheet first stop
 * when RefuseReadOnly refuses. They then ask through session.dialogs, change ShownClass's sheet in
 * memory, and write that sheet whole to the attendance file. ShownClass keeps rowSlots and
 * students in step, and RefreshRows rebuilds both after the sheet changes.
 */
#include "attendance/AttendanceCommands.h"

#include "attendance/SheetChanges.h"
#include "classes/ClassFile.h"
#include "records/DataFileHold.h"
#include "records/DisplayNames.h"
#include "records/NamedRecords.h"
#include "records/FileRoutine.h"
#include "records/MessageBoxes.h"
#include "records/RecordFields.h"
#include "records/TextRecords.h"
#include "reports/MasterLists.h"

namespace pv {

namespace {

// The highest student number an answer may give. Anything above it is refused with a beep.
constexpr int kHighestStudentNumber = 32000;

// An answer read as a student number; 0 (after a beep) when empty or outside 1 to 32000.
int StudentNumberAnswer(Session& session, const std::optional<std::string>& answer) {
  // A cancelled box counts as 0. A value such as 0 or 32001 fails the range test and also gives 0,
  // and an in-range fraction such as 7.9 is cut to 7 by the cast below.
  const double value = answer ? LeadingNumber(*answer) : 0;
  if (!answer || answer->empty() || value < 1 || value > kHighestStudentNumber) {
    session.dialogs.beep();
    return 0;
  }
  return static_cast<int>(value);
}

bool WriteShownSheet(Session& session, AttendanceFiles& files, const ShownClass& shown, std::string_view location) {
  // Returns FileRoutine's result, so a failed write reaches the caller as false.
  return FileRoutine(session, location, [&] { WriteSheet(files.attend, shown.number, shown.sheet); });
}

// The rows again after the sheet changed, without the boxes of a display.
void RefreshRows(Session& session, ShownClass& shown) {
  // The deleted-student archive is read again on each refresh, so rows match the archive as it
  // stands now.
  const DeletedStudents deleted = DeletedStudents::Read(session);
  shown.rowSlots = FilledSlots(shown.sheet);
  shown.students.clear();
  // Rows are rebuilt in rowSlots order, so students[i] always describes the slot rowSlots[i].
  for (int s : shown.rowSlots) shown.students.push_back(FindSlotStudent(session, deleted, shown.sheet.StudentNumbers[s]));
}

// The sheets' student slots made afresh for classes 1 to `classCount`, from
// one read of the student file the window holds, in the students' name order.
// A failed read fails the caller's routine: Initialize never blanks sheets
// for want of the students.
std::vector<SlotNumbers> SlotsFromStudentFile(Session& session, int classCount) {
  // The hold on the student file lasts until the slots are made, covering the one read and the
  // sort.
  StudentFileHold hold(session);
  const NamedRecordsImage image = ReadNamedRecords(session.studentFile);
  const Alphabetical sorted = SortByName(image);
  std::vector<std::string_view> records;
  records.reserve(sorted.order.size());
  for (std::int32_t r : sorted.order) records.push_back(image.record(r));
  // The records are passed in name order. The callers take one SlotNumbers per class, and
  // Initialize uses the last one for a single class.
  return InitializedSlots(records, classCount);
}

}  // namespace

bool ShownClass::anyDeleted() const {
  // A row counts as deleted here when its student is anything but Current, including one found
  // nowhere.
  for (const SlotStudent& s : students)
    if (s.kind != SlotStudent::Kind::Current) return true;
  return false;
}

std::vector<std::string> AttendanceClassList(Session& session, AttendanceFiles& files) {
  std::vector<std::string> lines;
  FileRoutine(session, "SetList1 frmAttend", [&] {
    // The class count is taken from the class file before reading, so session.classCount follows
    // the file as it is now.
    session.classCount = files.classes.count();
    const std::vector<ClassRecord> classes = ReadClasses(files.classes, session.classCount);
    for (std::size_t i = 0; i < classes.size(); ++i) {
      const ClassRecord& c = classes[i];
      // Classes are numbered from 1, so the i-th record is shown as class i + 1.
      lines.push_back(Number5(static_cast<long>(i) + 1) + " " + Fit(c.Day, 4) + Fit(c.Time, 14) +
                      Fit(c.Description, 14) + Fit(c.Teacher, 18) + Fit(c.Studio, 9));
    }
  });
  return lines;
}

std::optional<ClassRecord> AttendanceClass(Session& session, AttendanceFiles& files, int classNumber) {
  std::optional<ClassRecord> record;
  FileRoutine(session, "SetGrid1 frmAttend", [&] {
    session.classCount = files.classes.count();
    // A number outside 1 to the class count, or a failed routine, leaves the result empty.
    if (classNumber >= 1 && classNumber <= session.classCount) record = ReadClass(files.classes, classNumber);
  });
  return record;
}

bool ClassHasStudents(Session& session, const ClassRecord& record, int classNumber) {
  // Zero or a negative enrolled count shows the box and gives false.
  if (record.EnrolledCount > 0) return true;
  MsgDataEntryProblem(session, "There are no students in the Class " + std::to_string(classNumber) + "\r\nAttendance File.");
  return false;
}

std::optional<ShownClass> LoadShownClass(Session& session, AttendanceFiles& files, int classNumber) {
  ShownClass shown;
  shown.number = classNumber;
  // The class record and its sheet are read in one routine, and a failure in either gives nothing.
  bool read = FileRoutine(session, "SetGrid1 frmAttend", [&] {
    shown.record = ReadClass(files.classes, classNumber);
    shown.sheet = ReadSheet(files.attend, classNumber);
  });
  if (!read) return std::nullopt;
  read = FileRoutine(session, "GetStudentName frmAttend", [&] {
    const DeletedStudents deleted = DeletedStudents::Read(session);
    shown.rowSlots = FilledSlots(shown.sheet);
    for (int s : shown.rowSlots) {
      const std::int16_t number = shown.sheet.StudentNumbers[s];
      SlotStudent student = FindSlotStudent(session, deleted, number);
      // A student found nowhere still gets a row after the boxes, so rows stay lined up with
      // rowSlots.
      if (student.kind == SlotStudent::Kind::Nowhere) {
        MsgDataEntryProblem(session, "Can't find Student " + std::to_string(number));
        MsgDataEntryProblem(session,
                            "Sub GetStudentName in ATTEND error.\r\n\r\nCarefully check the names in this attendance "
                            "file.\r\nPavolistra believes they are not accurate.\r\n\r\nDelete all No Such Students.");
      }
      shown.students.push_back(std::move(student));
    }
  });
  if (!read) return std::nullopt;
  // A sheet with no filled slot is treated as never initialized.
  if (shown.rowSlots.empty()) {
    MsgDataEntryProblem(session, "This class has not been initialized.\r\n\r\nSee the on-line Help window.");
    return std::nullopt;
  }
  if (shown.anyDeleted())
    session.dialogs.show({"Class " + std::to_string(classNumber) + " Attendance",
                          {"The * means that student", "has been deleted from your school."}});
  return shown;
}

bool SaveAttendance(Session& session, AttendanceFiles& files, ShownClass& shown,
                    const std::vector<std::vector<std::string>>& cells) {
  if (RefuseReadOnly(session)) return false;
  session.dialogs.setBusyPointer(true);
  session.dialogs.progress().show();
  // Only rows and columns present in both the sheet and the cells are stored, and extra cells are
  // ignored. Row 2 with rowSlots[2] = 7 and column 4 goes into Marks[4][7].
  for (std::size_t row = 0; row < shown.rowSlots.size() && row < cells.size(); ++row) {
    const int slot = shown.rowSlots[row];
    for (int d = 0; d < kSheetDates && d < static_cast<int>(cells[row].size()); ++d)
      shown.sheet.Marks[d][slot] = StoredMark(cells[row][d]);
  }
  // The progress box and busy pointer are reset below whether or not the write succeeded.
  const bool written = WriteShownSheet(session, files, shown, "cmdButton_Click frmAttend");
  session.dialogs.progress().close();
  session.dialogs.setBusyPointer(false);
  return written;
}

bool AddAttendanceStudent(Session& session, AttendanceFiles& files, ShownClass& shown) {
  if (RefuseReadOnly(session)) return false;
  const int filled = FilledCount(shown.sheet);
  // A full sheet is refused before any question is asked.
  if (filled >= kSheetStudents) {
    MsgDataEntryProblem(session, "The 55 maximum has been reached.");
    return false;
  }
  const int number = StudentNumberAnswer(
      session, session.dialogs.input({"Enter the number of the student you wish to add to this Class Attendance "
                                      "Report.\r\n\r\n(There are " + std::to_string(filled) +
                                          " students in this file.  The max is 55.)",
                                      "Add What Student?", ""}));
  if (number == 0) return false;
  // A duplicate number is refused before the student file is read.
  if (HoldsStudent(shown.sheet, static_cast<std::int16_t>(number))) {
    MsgDataEntryProblem(session, "The student is already in the file.");
    return false;
  }
  std::optional<StudentRecord> student;
  // A failed read leaves `student` empty, so it also ends in the not-found box.
  FileRoutine(session, "cmdButton_Click frmAttend", [&] { student = CurrentStudent(session, static_cast<std::int16_t>(number)); });
  if (!student) {
    MsgStudentNotFound(session, number);
    return false;
  }
  session.lastAnswer = session.dialogs.show({"Add A Student",
                                             {"Add " + NameInDisplayOrder(TrimTrailingBlanks(student->StudentName)) +
                                              " to this file?"},
                                             Buttons::YesNo});
  if (session.lastAnswer != Answer::Yes) return false;

  session.dialogs.progress().show();
  AddStudentToSheet(shown.sheet, static_cast<std::int16_t>(number));
  bool written = false;
  FileRoutine(session, "cmdButton_Click frmAttend", [&] {
    // Rows are refreshed first so the name list covers the newly added student. Rows that are not
    // current sort with an empty name.
    RefreshRows(session, shown);
    std::vector<std::string> names;
    for (const SlotStudent& s : shown.students) names.push_back(s.kind == SlotStudent::Kind::Current ? s.name : "");
    SortRowsByName(shown.sheet, shown.rowSlots, names);
    WriteSheet(files.attend, shown.number, shown.sheet);
    // Refreshes a second time so rowSlots and students follow the sorted sheet that was just
    // written.
    RefreshRows(session, shown);
    written = true;
  });
  session.dialogs.progress().close();
  return written;
}

bool DeleteAttendanceStudent(Session& session, AttendanceFiles& files, ShownClass& shown) {
  if (RefuseReadOnly(session)) return false;
  const int number = StudentNumberAnswer(
      session, session.dialogs.input({"Enter the number of the student you wish to delete from this Class Attendance "
                                      "Report.",
                                      "Delete What Student?", ""}));
  if (number == 0) return false;
  if (!HoldsStudent(shown.sheet, static_cast<std::int16_t>(number))) {
    MsgDataEntryProblem(session, "Can't find that student in this file.");
    return false;
  }
  std::optional<StudentRecord> student;
  FileRoutine(session, "cmdButton_Click frmAttend", [&] { student = CurrentStudent(session, static_cast<std::int16_t>(number)); });
  // A number with no current student, for example a deleted one, is removed without a question.
  if (student) {
    session.lastAnswer = session.dialogs.show(
        {"Delete A Student", {"Remove " + std::string(TrimBlanks(student->StudentName)) + " from this file?"}, Buttons::YesNo});
    if (session.lastAnswer != Answer::Yes) return false;
  }
  RemoveStudentFromSheet(shown.sheet, static_cast<std::int16_t>(number));
  if (!WriteShownSheet(session, files, shown, "cmdButton_Click frmAttend")) return false;
  // Rows are refreshed only after the sheet was written, and the command reports true even if that
  // refresh fails.
  FileRoutine(session, "GetStudentName frmAttend", [&] { RefreshRows(session, shown); });
  return true;
}

bool AddAttendanceDate(Session& session, AttendanceFiles& files, ShownClass& shown) {
  if (RefuseReadOnly(session)) return false;
  const std::optional<std::string> answer = session.dialogs.input(
      {"Enter the new class date for Class " + std::to_string(shown.number) +
           ".\r\n\r\nYou must use the following format:\r\n\r\n02/16 = February 16\r\n11/08 = November 8\r\n"
           "10/24 = October 24\r\n05/01 = May 1\r\n\r\n(Remember, you can enter these globally instead of one at a "
           "time!)",
       "Add A Class Date", ""});
  if (!answer) return false;
  // A bad format or a full sheet shows its box and returns without writing.
  switch (AddClassDate(shown.sheet, *answer)) {
    case DateEntry::BadFormat: MsgDataEntryProblem(session, "Incorrect Attendance Date Format."); return false;
    case DateEntry::Full: MsgDataEntryProblem(session, "The 55 maximum has been reached."); return false;
    case DateEntry::Placed: break;
  }
  return WriteShownSheet(session, files, shown, "cmdButton_Click frmAttend");
}

bool ChangeAttendanceDate(Session& session, AttendanceFiles& files, ShownClass& shown) {
  if (RefuseReadOnly(session)) return false;
  const std::optional<std::string> answer = session.dialogs.input(
      {"Enter the Column number of the date you want to change, followed by a colon, followed by the new date."
       "\r\n\r\nFor example, to change the date in column 12, enter:\r\n\r\n12:09/01",
       "Change A Class Date", ""});
  if (!answer) return false;
  switch (ChangeClassDate(shown.sheet, *answer)) {
    // DateChange::None returns false with no box and no write.
    case DateChange::None: return false;
    case DateChange::BadFormat: MsgDataEntryProblem(session, "Incorrect Attendance Date Format"); return false;
    case DateChange::Changed: break;
  }
  return WriteShownSheet(session, files, shown, "cmdButton_Click frmAttend");
}

void InitializeAllSheets(Session& session, AttendanceFiles& files) {
  const int count = static_cast<int>(files.classes.count());
  const std::vector<SlotNumbers> slots = SlotsFromStudentFile(session, count);
  const std::string blank = EncodeAttendanceSheet(BlankSheet());
  std::string bytes = files.attend.readAll();
  // The first `count` sheets are rebuilt. With 3 classes, that is the first 3 ×
  // kAttendanceSheetLength bytes.
  const std::size_t length = static_cast<std::size_t>(count) * kAttendanceSheetLength;
  // Sheets past the class count stay as they are.
  const std::string beyond = bytes.size() > length ? bytes.substr(length) : std::string();
  bytes.clear();
  bytes.reserve(length + beyond.size());
  for (const SlotNumbers& numbers : slots) {
    const std::size_t at = bytes.size();
    bytes += blank;
    // Each slot's number goes into that class's copy of the blank sheet, two bytes per slot from
    // byte 275 on. Slot 3 of the second sheet lands at kAttendanceSheetLength + 281.
    for (int s = 0; s < kSheetStudents; ++s) PutInt16(bytes, at + 275 + 2 * static_cast<std::size_t>(s), numbers[s]);
  }
  bytes += beyond;
  // The whole file is replaced in one write, with any sheets past the class count appended
  // unchanged.
  files.attend.replace(bytes);
}

bool InitializeAttendance(Session& session, AttendanceFiles& files, int classNumber) {
  if (RefuseReadOnly(session)) return false;
  // The warning defaults to No, and anything but Yes stops before any file is touched.
  session.dialogs.beep();
  session.lastAnswer = session.dialogs.show({"Attendance WARNING!",
                                             {"Initializing classes destroys all current attendance data in the "
                                              "class(es) initialized.",
                                              "", "Continue?"},
                                             Buttons::YesNo, Icon::Warning, Answer::No});
  if (session.lastAnswer != Answer::Yes) return false;
  session.dialogs.setBusyPointer(true);
  session.dialogs.progress().show();
  const bool done = FileRoutine(session, "Initialize frmAttend", [&] {
    // Class number 0 means every class. Any other number builds slots for classes 1 to that number
    // and writes only the last one.
    if (classNumber == 0) {
      InitializeAllSheets(session, files);
      return;
    }
    const std::vector<SlotNumbers> slots = SlotsFromStudentFile(session, classNumber);
    WriteSheet(files.attend, classNumber, InitializedSheet(slots.back()));
  });
  session.dialogs.progress().close();
  session.dialogs.setBusyPointer(false);
  if (!done) return false;
  session.dialogs.show({"Done . . .", {classNumber == 0 ? "All classes have been initialized." : " initialized."}});
  return true;
}

SaveAnswer AskToSaveAttendance(Session& session) {
  session.dialogs.beep();
  session.lastAnswer = session.dialogs.show(
      {"Attendance WARNING!",
       {"YOU HAVE CHANGED THE ATTENDANCE RECORD, BUT YOU HAVE NOT SAVED THE CHANGE!", "",
        "If you use another attendance operation, or leave the Attendance Window, or change the displayed class you "
        "will lose the changes!",
        "", "DO YOU WANT TO SAVE THE CHANGES NOW?"},
       Buttons::YesNo});
  // Any answer other than Yes, including a closed box, counts as No.
  return session.lastAnswer == Answer::Yes ? SaveAnswer::Yes : SaveAnswer::No;
}

}  // namespace pv
