#pragma once
// The work of the Classes window on CLASS.DAT, ATTEND.DAT and STUDENTS.DAT:
// showing a class, stepping through them, and New, Save, Delete, Close and
// Empty. Every operation opens, locks and closes the files it needs; what it
// writes of a class's enrolment (the count and the closed mark) comes from the
// record read again under the lock, never from the copy on the screen, since
// other workstations enrol students while the window is open.
#include <cstdint>
#include <string_view>

#include "classes/ClassEntry.h"
#include "classes/ClassRecord.h"
#include "records/Session.h"

namespace pv {

struct ClassWindowState {
  int current = 1;  // the class shown, and the one Save, Delete, Close and Empty write
  ClassRecord record;  // as last read
  std::int16_t enrolled = 0;  // of the shown class; 0 for a new one
  bool changed = false;  // an entry box was edited since the class was shown
  bool newClass = false;  // New started a class that has not been saved yet
  bool shown = false;  // a class of the file is on the screen
  int shownBeforeNew = 0;  // the class New left; 0 when none was shown
};

// The first record that holds no class (`ClassNumber` value 0), else one past
// the last. `classes[i]` is class i + 1.
int FreeClassNumber(const std::vector<ClassRecord>& classes);

// Reads class n and shows it: clears the changed flag, and drops the mark of a
// new class when another class is shown. False on a quiet failure.
bool ShowClass(Session& session, ClassWindowState& state, int classNumber);

// Next (+1) and Previous (-1), round from the last class to the first and
// back; with no classes they only beep.
bool StepClass(Session& session, ClassWindowState& state, int direction);

// GoTo with the user's answer: a class number from 1 to the count, else a beep.
bool GoToClass(Session& session, ClassWindowState& state, std::string_view answer);

// New: chooses the number the class will take (the first deleted class, else
// one past the last) and marks the class new, with no students.
bool StartNewClass(Session& session, ClassWindowState& state);

// Esc during New: nothing is written, and the class shown before New is shown
// again, so that no later save writes at a number never checked as free.
// False when there was none (an empty class file).
bool CancelNewClass(Session& session, ClassWindowState& state);

enum class SaveResult {
  Saved,
  NotSaved,
  // A box that cannot be read as its kind, after its message: the window
  // puts the box back as stored (StoredEntry).
  TimeRefused,
  LengthRefused,
  AmountRefused,
};

// Save with the boxes as they stand. Refuses a Length or Amount that is no
// number, asks about a high price (No empties the Amount box in `entry`),
// insists on the five fields and a time of the right form, asks about a time
// conflict, and writes the class. A new class is written at its chosen number
// only if that record is still free; otherwise at
// the next free one, with a word to the user; its blank attendance sheet goes
// to the number written. The class is shown again after a save.
SaveResult SaveIt(Session& session, ClassWindowState& state, ClassEntry& entry);

// Delete: refused while the class has students (on the screen or, by now, in
// the file); asks first; shows the class again either way. True when deleted.
bool DeleteClass(Session& session, ClassWindowState& state);

// Close or reopen the shown class after telling the user what it does. False
// when there are no classes (a beep).
bool CloseOrReopenClass(Session& session, ClassWindowState& state);

// Empty: after the user's Ok, takes the class out of every student's class
// slots under the student file's lock and sets the class's count to 0.
bool EmptyClass(Session& session, ClassWindowState& state);

}  // namespace pv
