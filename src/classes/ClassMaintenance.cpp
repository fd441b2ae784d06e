#include "classes/ClassMaintenance.h"

#include <algorithm>

#include "attendance/AttendanceSheet.h"
#include "classes/ClassFile.h"
#include "classes/ClassMessages.h"
#include "records/DataFiles.h"
#include "records/FileRoutine.h"
#include "records/MessageBoxes.h"
#include "records/RecordFields.h"
#include "records/TextRecords.h"
#include "students/StudentRecord.h"

namespace pv {
namespace {

void Show(ClassWindowState& state, int classNumber, const ClassRecord& record) {
  if (classNumber != state.current) state.newClass = false;
  state.current = classNumber;
  state.record = record;
  state.enrolled = record.EnrolledCount;
  state.changed = false;
  state.shown = true;
}

// Reads class `target(count)` under the lock and shows it; `target` gives 0
// when there is nothing to show.
template <class Target>
bool ShowChosenClass(Session& session, ClassWindowState& state, Target target) {
  int classNumber = 0;
  ClassRecord record;
  const bool read = FileRoutine(session, "ShowClass frmClasses", [&] {
    RecordFile classes;
    OpenClassFile(session, classes);
    classNumber = target(static_cast<int>(session.classCount));
    if (classNumber > 0) record = ReadClass(classes, classNumber);
    classes.close();
  });
  if (!read) return false;
  if (classNumber == 0) {
    session.dialogs.beep();
    return false;
  }
  Show(state, classNumber, record);
  return true;
}

char ClosedMarkOf(const ClassRecord& record) { return record.Extras.empty() ? '\0' : record.Extras[0]; }

// Takes class `classNumber` out of one student record: every slot that holds
// it, lowering the student's number of classes once for each. The other slots
// stay where they are. False when the student was not in the class.
bool TakeOutOfClass(std::string& student, int classNumber) {
  int removed = 0;
  for (int slot = 1; slot < kClassSlots; ++slot) {
    const std::size_t at = kClassSlotsOffset + 2 * static_cast<std::size_t>(slot);
    if (GetInt16(student, at) != classNumber) continue;
    PutInt16(student, at, 0);
    ++removed;
  }
  if (removed == 0) return false;
  const int held = GetInt16(student, kClassSlotsOffset);
  PutInt16(student, kClassSlotsOffset, static_cast<std::int16_t>(std::max(0, held - removed)));
  return true;
}

}  // namespace

int FreeClassNumber(const std::vector<ClassRecord>& classes) {
  for (std::size_t i = 0; i < classes.size(); ++i) {
    if (StoredClassNumber(classes[i]) == 0) return static_cast<int>(i) + 1;
  }
  return static_cast<int>(classes.size()) + 1;
}

bool ShowClass(Session& session, ClassWindowState& state, int classNumber) {
  return ShowChosenClass(session, state, [classNumber](int) { return classNumber; });
}

bool StepClass(Session& session, ClassWindowState& state, int direction) {
  const int current = state.current;
  return ShowChosenClass(session, state, [current, direction](int count) {
    if (count == 0) return 0;
    if (direction > 0) return current >= count ? 1 : current + 1;
    return current <= 1 ? count : std::min(current - 1, count);
  });
}

bool GoToClass(Session& session, ClassWindowState& state, std::string_view answer) {
  const std::int64_t wanted = WholeNumber(LeadingNumber(answer));
  return ShowChosenClass(session, state, [wanted](int count) {
    return wanted >= 1 && wanted <= count ? static_cast<int>(wanted) : 0;
  });
}

bool StartNewClass(Session& session, ClassWindowState& state) {
  int number = 0;
  const bool chosen = FileRoutine(session, "cmdAdd_click frmClasses", [&] {
    RecordFile classes;
    OpenClassFile(session, classes);
    number = FreeClassNumber(ReadClasses(classes, session.classCount));
    classes.close();
  });
  if (!chosen) return false;
  state.shownBeforeNew = state.shown ? state.current : 0;
  state.current = number;
  state.enrolled = 0;
  state.newClass = true;
  return true;
}

bool CancelNewClass(Session& session, ClassWindowState& state) {
  state.newClass = false;
  if (state.shownBeforeNew > 0 && ShowClass(session, state, state.shownBeforeNew)) return true;
  state = ClassWindowState{};
  return false;
}

SaveResult SaveIt(Session& session, ClassWindowState& state, ClassEntry& entry) {
  Dialogs& dialogs = session.dialogs;
  if (!state.changed) {
    dialogs.beep();
    return SaveResult::NotSaved;
  }
  // A length or price that cannot be read is never stored as 0.
  if (!IsValidClassLength(entry.length)) {
    MsgDataEntryProblem(session, kIncorrectClassLength);
    return SaveResult::LengthRefused;
  }
  if (!IsValidClassAmount(entry.amount)) {
    MsgDataEntryProblem(session, kIncorrectClassAmount);
    return SaveResult::AmountRefused;
  }
  if (AmountSeemsTooHigh(entry.amount) && dialogs.show(TuitionTooHighBox(entry.amount)) == Answer::No)
    entry.amount.clear();
  if (!HasFiveFields(entry)) {
    dialogs.beep();
    dialogs.show(FiveFieldsBox());
    return SaveResult::NotSaved;
  }
  if (!IsValidClassTime(entry.time)) {
    dialogs.beep();
    dialogs.show(ClassTimeFormBox());
    return SaveResult::TimeRefused;
  }

  // No lock is held while the user answers. A failure here stops the save: the
  // user has just read that what was being done was stopped.
  std::vector<ClassRecord> classes;
  const bool read = FileRoutine(session, "SaveIt frmClasses", [&] {
    RecordFile file;
    OpenClassFile(session, file);
    classes = ReadClasses(file, session.classCount);
  });
  if (!read) return SaveResult::NotSaved;
  if (const std::optional<int> other = FindTimeConflict(classes, state.current, entry.day, entry.time)) {
    dialogs.beep();
    if (dialogs.show(TimeConflictBox(*other, classes[static_cast<std::size_t>(*other) - 1].Studio)) != Answer::Ok) {
      dialogs.beep();
      return SaveResult::NotSaved;
    }
  }

  int written = 0;
  FileRoutine(session, "SaveIt frmClasses", [&] {
    RecordFile file;
    OpenClassFile(session, file);
    int number = state.current;
    const ClassRecord fresh = ReadClass(file, number);
    std::int16_t enrolled = 0;
    char closedMark = '\0';
    if (state.newClass) {
      // Past the end of the file a record reads as zero bytes: free.
      if (StoredClassNumber(fresh) != 0) number = FreeClassNumber(ReadClasses(file, session.classCount));
    } else {
      enrolled = fresh.EnrolledCount;
      closedMark = ClosedMarkOf(fresh);
    }
    if (!state.newClass) {
      WriteClass(file, number, BuildClassRecord(number, entry, enrolled, closedMark));
      written = number;
      return;
    }
    // A new class goes in with its blank attendance sheet or not at all: the
    // class file stays locked until the sheet is written, and a sheet that
    // cannot be written takes the class out again (a class added at the end
    // by cutting the file back to what it was).
    const std::string classesBefore = number > session.classCount ? file.readAll() : file.read(number);
    WriteClass(file, number, BuildClassRecord(number, entry, enrolled, closedMark));
    try {
      RecordFile attend;
      OpenAttendanceFile(session, attend);
      WriteSheet(attend, number, BlankSheet());
    } catch (const FileError&) {
      try {
        if (number > session.classCount)
          file.replace(classesBefore);
        else
          file.write(number, classesBefore);
      } catch (const FileError&) {
      }
      throw;
    }
    written = number;
  });
  if (written == 0) return SaveResult::NotSaved;
  if (state.newClass && written != state.current) dialogs.show(NewClassNumberBox(state.current, written));
  state.newClass = false;
  state.current = written;
  ShowClass(session, state, written);
  return SaveResult::Saved;
}

bool DeleteClass(Session& session, ClassWindowState& state) {
  Dialogs& dialogs = session.dialogs;
  const int number = state.current;
  if (state.enrolled > 0) {
    dialogs.beep();
    dialogs.show(ClassDeletionErrorBox(state.enrolled));
    ShowClass(session, state, number);
    return false;
  }
  if (StoredClassNumber(state.record) == 0) {
    ShowClass(session, state, number);
    return false;
  }
  dialogs.beep();
  if (dialogs.show(DeleteClassBox(number)) != Answer::Yes) {
    ShowClass(session, state, number);
    return false;
  }
  bool deleted = false;
  int enrolledMeanwhile = 0;
  FileRoutine(session, "cmdDelete_click frmClasses", [&] {
    RecordFile classes;
    OpenClassFile(session, classes);
    ClassRecord fresh = ReadClass(classes, number);
    if (fresh.EnrolledCount > 0) {
      enrolledMeanwhile = fresh.EnrolledCount;
    } else if (StoredClassNumber(fresh) != 0) {
      MarkClassDeleted(fresh);
      WriteClass(classes, number, fresh);
      deleted = true;
    }
    classes.close();
  });
  if (enrolledMeanwhile > 0) {
    dialogs.beep();
    dialogs.show(ClassDeletionErrorBox(enrolledMeanwhile));
  }
  ShowClass(session, state, number);
  return deleted;
}

bool CloseOrReopenClass(Session& session, ClassWindowState& state) {
  if (session.classCount == 0) {
    session.dialogs.beep();
    return false;
  }
  session.dialogs.show(CloseReopenBox());
  const int number = state.current;
  bool toggled = false;
  FileRoutine(session, "cmdClose_click frmClasses", [&] {
    RecordFile classes;
    OpenClassFile(session, classes);
    // Never makes a record past the end of the file.
    if (number >= 1 && number <= session.classCount) {
      ClassRecord fresh = ReadClass(classes, number);
      ToggleClosed(fresh);
      WriteClass(classes, number, fresh);
      toggled = true;
    }
    classes.close();
  });
  ShowClass(session, state, number);
  return toggled;
}

bool EmptyClass(Session& session, ClassWindowState& state) {
  Dialogs& dialogs = session.dialogs;
  const int number = state.current;
  dialogs.beep();
  if (dialogs.show(EmptyClassBox(number)) != Answer::Ok) return false;

  Progress& busy = dialogs.progress();
  busy.show();
  dialogs.setBusyPointer(true);
  bool emptied = false;
  FileRoutine(session, "cmdEmpty_click frmClasses", [&] {
    if (!OpenStudent(session)) return;
    RecordFile& students = session.studentFile;
    students.lock(dialogs);
    busy.show(static_cast<double>(std::max<std::int64_t>(session.studentCount, 1)));
    std::string all = students.readAll();
    const std::string before = all;
    const std::size_t length = students.recordLength();
    bool changed = false;
    for (std::int64_t r = 1; r <= session.studentCount; ++r) {
      const std::size_t at = static_cast<std::size_t>(r - 1) * length;
      if (at + length > all.size()) break;
      std::string student = all.substr(at, length);
      if (TakeOutOfClass(student, number)) {
        all.replace(at, length, student);
        changed = true;
      }
      busy.setValue(static_cast<double>(r));
    }
    // One write for the whole file, as it was read under the lock.
    if (changed) students.replace(all);
    // The student file first, then the class file: the order every routine keeps.
    // A class whose count cannot be written gets its students back.
    RecordFile classes;
    try {
      OpenClassFile(session, classes);
      if (number >= 1 && number <= session.classCount) {
        ClassRecord fresh = ReadClass(classes, number);
        fresh.EnrolledCount = 0;
        WriteClass(classes, number, fresh);
        emptied = true;
      }
    } catch (const FileError&) {
      try {
        if (changed) students.replace(before);
      } catch (const FileError&) {
      }
      throw;
    }
    classes.close();
    ShowClass(session, state, number);
  });
  busy.close();
  dialogs.setBusyPointer(false);
  session.studentFile.close();
  return emptied;
}

}  // namespace pv
