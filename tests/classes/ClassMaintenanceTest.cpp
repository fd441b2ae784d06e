/*
 * Checks the class window's actions against class, attendance and student files in a temporary
 * data folder: new, save, delete, close, empty and stepping. The fixture writes fixed-length class
 * records and reads one back from its slot at (number − 1) × kClassRecordLength. It plays another
 * workstation by rewriting one record in place, between calls or while a box is up. The scripted
 * dialogs are told each expected box title and answer in order, and they count beeps and shown
 * boxes. The last test forks a second process that adds classes at the same time and checks that
 * no class overwrote another.
 */
#include "classes/ClassMaintenance.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "attendance/AttendanceSheet.h"
#include "classes/ClassMessages.h"
#include "records/FileNames.h"
#include "students/StudentRecord.h"

namespace pv::test {
namespace {

// The hour is number % 12 + 1, so class 5 runs 6:00P-6:45. Every class is on Monday with teacher
// Ann in room 1, length 45 and amount 65.
ClassRecord Class(int number, const char* description, std::int16_t enrolled = 0, char closed = '\0') {
  const std::string time = std::to_string(number % 12 + 1) + ":00P-" + std::to_string(number % 12 + 1) + ":45";
  return BuildClassRecord(number, {"Mon", time, description, "Ann", "1", "45", "65"}, enrolled, closed);
}

// A Tap class, marked deleted as the file would hold it.
ClassRecord Deleted(int number) {
  ClassRecord record = Class(number, "Tap");
  MarkClassDeleted(record);
  return record;
}

// The fields run day, time, description, teacher, room, length, amount; the length is left empty.
ClassEntry Entry(const char* description, const char* day = "Wed", const char* time = "6:15P-7:45") {
  return {day, time, description, "Bo", "2", "", "65"};
}

struct ClassMaintenance : ::testing::Test {
  ScriptedDialogs dialogs;
  FixedClock clock;
  Session session{dialogs, clock};
  TempFolder folder;
  ClassWindowState state;

  // Every session in these tests reads and writes the temporary folder.
  void SetUp() override { session.dataFolder = folder.path(); }
  std::filesystem::path ClassFile() const { return folder / kClassFile.name; }
  std::filesystem::path AttendFile() const { return folder / kAttendFile.name; }

  void WriteClasses(const std::vector<ClassRecord>& classes) {
    std::string bytes;
    for (const ClassRecord& c : classes) bytes += EncodeClassRecord(c);
    WriteBytes(ClassFile(), bytes);
  }
  ClassRecord Stored(int number) {
    const std::string bytes = ReadBytes(ClassFile());
    const std::size_t at = static_cast<std::size_t>(number - 1) * kClassRecordLength;
    // A number past the end of the file decodes an empty input instead of reading out of range.
    return DecodeClassRecord(at < bytes.size() ? bytes.substr(at, kClassRecordLength) : "");
  }
  // Another workstation changes class n in the file.
  void ChangeInFile(int number, const std::function<void(ClassRecord&)>& change) {
    // Reads the whole file, changes one record and writes the bytes back, so every other record
    // stays byte for byte.
    std::string bytes = ReadBytes(ClassFile());
    ClassRecord record = Stored(number);
    change(record);
    bytes.replace(static_cast<std::size_t>(number - 1) * kClassRecordLength, kClassRecordLength,
                  EncodeClassRecord(record));
    WriteBytes(ClassFile(), bytes);
  }
  // The same slot arithmetic, on the attendance file with kAttendanceSheetLength.
  AttendanceSheet Sheet(int number) {
    const std::string bytes = ReadBytes(AttendFile());
    const std::size_t at = static_cast<std::size_t>(number - 1) * kAttendanceSheetLength;
    return DecodeAttendanceSheet(at < bytes.size() ? bytes.substr(at, kAttendanceSheetLength) : "");
  }
  SaveResult Save(ClassEntry entry) {
    // The window is marked as changed first, because SaveIt refuses an unchanged class with a
    // beep.
    state.changed = true;
    return SaveIt(session, state, entry);
  }
};

TEST_F(ClassMaintenance, NewTakesTheFirstDeletedNumberElseOnePastTheLast) {
  StartNewClass(session, state);
  EXPECT_EQ(state.current, 1) << "an empty class file";
  EXPECT_TRUE(state.newClass);

  std::vector<ClassRecord> ten;
  for (int n = 1; n <= 10; ++n) ten.push_back(Class(n, "Tap"));
  WriteClasses(ten);
  // Ten records with none deleted, so the new class is 11.
  StartNewClass(session, state);
  EXPECT_EQ(state.current, 11);

  ten[2] = Deleted(3);
  ten[6] = Deleted(7);
  WriteClasses(ten);
  // With 3 and 7 deleted, the first deleted number, 3, is taken while class 5 is shown.
  ASSERT_TRUE(ShowClass(session, state, 5));
  state.enrolled = 4;
  StartNewClass(session, state);
  EXPECT_EQ(state.current, 3);
  // The enrolled count is reset and class 5 is remembered for Esc. The class count stays 10, since
  // nothing is written before the first save.
  EXPECT_EQ(state.enrolled, 0);
  EXPECT_EQ(state.shownBeforeNew, 5);
  EXPECT_EQ(session.classCount, 10);

  // Esc shows class 5 again; nothing is written.
  const std::string before = ReadBytes(ClassFile());
  EXPECT_TRUE(CancelNewClass(session, state));
  EXPECT_FALSE(state.newClass);
  EXPECT_EQ(state.current, 5);
  EXPECT_EQ(ReadBytes(ClassFile()), before);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ClassMaintenance, ANewClassIsWrittenWithABlankSheetOnlyAtItsFirstSave) {
  // Slot 2 holds a deleted class whose old sheet names student 77.
  WriteClasses({Class(1, "Tap"), Deleted(2)});
  AttendanceSheet old = BlankSheet();
  old.StudentNumbers[0] = 77;
  WriteBytes(AttendFile(), EncodeAttendanceSheet(BlankSheet()) + EncodeAttendanceSheet(old));

  ASSERT_TRUE(StartNewClass(session, state));
  ASSERT_EQ(state.current, 2);
  // The first save writes the record and replaces sheet 2 with a blank one.
  ASSERT_EQ(Save(Entry("Jazz")), SaveResult::Saved);
  EXPECT_EQ(Stored(2), BuildClassRecord(2, Entry("Jazz"), 0, '\0'));
  EXPECT_EQ(Sheet(2), BlankSheet()) << "the deleted class's sheet is replaced";
  EXPECT_FALSE(state.newClass);
  EXPECT_EQ(state.current, 2);
  EXPECT_FALSE(state.changed) << "shown again";

  // Saving it again, and saving another class, leaves the sheet alone.
  AttendanceSheet marked = BlankSheet();
  marked.ClassDates[0] = "09/08";
  // Sheet 2 now carries a date, so any later rewrite of it would show.
  WriteBytes(AttendFile(), EncodeAttendanceSheet(BlankSheet()) + EncodeAttendanceSheet(marked));
  // A second save of class 2, which is no longer new.
  ASSERT_EQ(Save(Entry("Jazz II")), SaveResult::Saved);
  ASSERT_TRUE(ShowClass(session, state, 1));
  // Saving class 1 touches no sheet either.
  ASSERT_EQ(Save(Entry("Tap II", "Fri")), SaveResult::Saved);
  EXPECT_EQ(Sheet(2), marked);
  EXPECT_EQ(Stored(2).Description, "Jazz II");
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ClassMaintenance, ANumberTakenMeanwhileByAnotherWorkstationMovesTheNewClassOn) {
  WriteClasses({Class(1, "Tap"), Deleted(2), Class(3, "Jazz")});
  ASSERT_TRUE(StartNewClass(session, state));
  ASSERT_EQ(state.current, 2);
  // The other workstation saves its own new class 2 first.
  ChangeInFile(2, [](ClassRecord& r) { r = Class(2, "Hip Hop"); });

  dialogs.expect("New Class Number");
  // By save time slot 2 is no longer deleted. The class therefore goes one past the last record,
  // to 4, and a New Class Number box says so.
  ASSERT_EQ(Save(Entry("Ballet")), SaveResult::Saved);
  EXPECT_EQ(dialogs.shown.at(0).text(),
            "Another computer on the network has just used Class 2 for a new class.\r\n\r\n"
            "Pavolistra has saved this class as Class 4.");
  EXPECT_EQ(Stored(2).Description, "Hip Hop");
  EXPECT_EQ(Stored(4), BuildClassRecord(4, Entry("Ballet"), 0, '\0'));
  EXPECT_EQ(Sheet(4), BlankSheet());
  // The attendance file, which did not exist before, is written out to four sheets so that sheet 4
  // exists.
  EXPECT_EQ(ReadBytes(AttendFile()).size(), 4 * kAttendanceSheetLength);
  EXPECT_EQ(state.current, 4);
}

TEST_F(ClassMaintenance, SaveTakesTheCountAndClosedMarkFromTheFileNotTheScreen) {
  WriteClasses({Class(1, "Tap", 2)});
  ASSERT_TRUE(ShowClass(session, state, 1));
  // Meanwhile other workstations enrol three more students and close the class.
  ChangeInFile(1, [](ClassRecord& r) {
    r.EnrolledCount = 5;
    ToggleClosed(r);
  });
  ClassEntry changed = EntryOfClass(state.record);
  changed.teacher = "Cleo";
  ASSERT_EQ(Save(changed), SaveResult::Saved);
  // Count 5 and the closed mark come from the record in the file; only the entry's fields replace
  // what it held.
  EXPECT_EQ(Stored(1).EnrolledCount, 5);
  EXPECT_TRUE(IsClosedClass(Stored(1)));
  EXPECT_EQ(Stored(1).Teacher, "Cleo");
  // The window takes the count read at save time.
  EXPECT_EQ(state.enrolled, 5);
  EXPECT_EQ(ReadBytes(AttendFile()), "") << "no sheet for a changed class";
}

TEST_F(ClassMaintenance, SaveStopsOnAnUnchangedClassMissingFieldsOrABadTime) {
  WriteClasses({Class(1, "Tap")});
  ASSERT_TRUE(ShowClass(session, state, 1));
  const std::string before = ReadBytes(ClassFile());
  ClassEntry entry = EntryOfClass(state.record);
  // Called directly while state.changed is still false from ShowClass, this gives one beep, no box
  // and NotSaved.
  EXPECT_EQ(SaveIt(session, state, entry), SaveResult::NotSaved);
  EXPECT_EQ(dialogs.beeps, 1);
  EXPECT_TRUE(dialogs.shown.empty());

  dialogs.expect("When Entering Classes . . .");
  ClassEntry noTeacher = Entry("Jazz");
  noTeacher.teacher.clear();
  EXPECT_EQ(Save(noTeacher), SaveResult::NotSaved);
  EXPECT_EQ(dialogs.shown.back().text(), "You must make an entry in EACH of the five fields.");

  dialogs.expect("Entering Class Time . . .");
  // An end time of 5:07 is refused with its own box.
  ClassEntry badTime = Entry("Jazz", "Wed", "4:00P-5:07");
  state.changed = true;
  EXPECT_EQ(SaveIt(session, state, badTime), SaveResult::TimeRefused);
  EXPECT_EQ(dialogs.shown.back().text(),
            "The CORRECT FORM for entering class times is:  9:00A-10:15   or   11:30A-1:00   or   2:00P-3:00  or"
            "    6:15P-7:45.\r\n\r\nSee Page 4-2.");
  EXPECT_EQ(ReadBytes(ClassFile()), before);
  // One beep for each of the three refusals, and the file is unchanged.
  EXPECT_EQ(dialogs.beeps, 3);
}

TEST_F(ClassMaintenance, ALengthOrAmountThatIsNoNumberIsRefusedAndNothingIsWritten) {
  WriteClasses({Class(1, "Tap")});
  ASSERT_TRUE(ShowClass(session, state, 1));
  const std::string before = ReadBytes(ClassFile());
  const struct {
    const char* length;
    const char* amount;
    SaveResult result;
  } cases[] = {
      {"abc", "65", SaveResult::LengthRefused}, {"4x", "65", SaveResult::LengthRefused},
      {"1.5", "65", SaveResult::LengthRefused}, {"-5", "65", SaveResult::LengthRefused},
      {"45", "abc", SaveResult::AmountRefused}, {"45", "6x", SaveResult::AmountRefused},
      {"45", "-5", SaveResult::AmountRefused},  {"45", "1.2.3", SaveResult::AmountRefused},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.length) + " " + c.amount);
    ClassEntry entry = Entry("Tap");
    entry.length = c.length;
    entry.amount = c.amount;
    // Set each round so that every case gets past the unchanged-class check.
    state.changed = true;
    dialogs.expect("Data Entry Problem");
    EXPECT_EQ(SaveIt(session, state, entry), c.result);
    // The sixth line of the Data Entry Problem box names the field that was wrong.
    EXPECT_EQ(dialogs.shown.back().lines.at(5), c.result == SaveResult::LengthRefused
                                                    ? "You entered an incorrect length."
                                                    : "You entered an incorrect amount.");
    EXPECT_EQ(ReadBytes(ClassFile()), before);
  }
  EXPECT_TRUE(dialogs.done());
  // Empty boxes are no typo: no length and no price.
  ClassEntry none = Entry("Tap");
  none.length.clear();
  none.amount.clear();
  ASSERT_EQ(Save(none), SaveResult::Saved);
  // Bytes 1 to 8 of Extras: length 000 and amount 0.00.
  EXPECT_EQ(std::string_view(Stored(1).Extras).substr(1, 8), "0000.00 ");
}

TEST_F(ClassMaintenance, AnAmountAbove200IsAskedAboutAndNoSavesNothing) {
  WriteClasses({Class(1, "Tap")});
  ASSERT_TRUE(ShowClass(session, state, 1));
  ClassEntry entry = Entry("Tap");
  entry.amount = "250";
  // 250 is above 200, so a Yes/No box asks about it. No still saves, but stores length 000 and
  // amount 0.00.
  dialogs.expect("Class Tuition Amount", Answer::No);
  ASSERT_EQ(Save(entry), SaveResult::Saved);
  EXPECT_EQ(dialogs.shown.at(0).buttons, Buttons::YesNo);
  EXPECT_EQ(std::string_view(Stored(1).Extras).substr(1, 8), "0000.00 ") << "length 000, amount 0.00";

  entry.amount = "250";
  dialogs.expect("Class Tuition Amount", Answer::Yes);
  ASSERT_EQ(Save(entry), SaveResult::Saved);
  // Yes keeps the amount: 250.00, or 25000 cents.
  EXPECT_EQ(ClassPrice(Stored(1)), Money::FromCents(25000));
}

TEST_F(ClassMaintenance, ATimeConflictIsAskedAboutAndCancelWritesNothing) {
  // Class 2 is Monday 4:00P-5:00 in room 2, the room that Entry uses.
  WriteClasses({Class(1, "Tap"), BuildClassRecord(2, Entry("Jazz", "Mon", "4:00P-5:00"), 0, '\0')});
  ASSERT_TRUE(ShowClass(session, state, 1));
  const std::string before = ReadBytes(ClassFile());
  dialogs.expect("Class Time Conflict?", Answer::Cancel);
  // Moving class 1 to Monday 4:00P-5:05 in room 2 overlaps class 2. Cancel returns NotSaved and
  // leaves the file as it was.
  EXPECT_EQ(Save(Entry("Tap", "Mon", "4:00P-5:05")), SaveResult::NotSaved);
  EXPECT_EQ(dialogs.shown.at(0).text(), "You already have Class 2 on that Day\r\nat that Time in Studio 2 .");
  EXPECT_EQ(dialogs.beeps, 2);
  EXPECT_EQ(ReadBytes(ClassFile()), before);

  dialogs.expect("Class Time Conflict?", Answer::Ok);
  // Ok saves despite the conflict, and the time is stored padded with a leading space.
  EXPECT_EQ(Save(Entry("Tap", "Mon", "4:00P-5:05")), SaveResult::Saved);
  EXPECT_EQ(Stored(1).Time, " 4:00P-5:05");
}

TEST_F(ClassMaintenance, DeleteIsRefusedWhileTheClassHasStudentsEvenOnesEnrolledMeanwhile) {
  WriteClasses({Class(1, "Tap", 3), Class(2, "Jazz")});
  WriteBytes(AttendFile(), EncodeAttendanceSheet(BlankSheet()) + EncodeAttendanceSheet([] {
                             AttendanceSheet s = BlankSheet();
                             s.ClassDates[0] = "09/08";
                             return s;
                           }()));
  ASSERT_TRUE(ShowClass(session, state, 1));
  dialogs.expect("Class Deletion Error");
  // With three students the delete is refused in a warning box, and no confirmation is asked.
  EXPECT_FALSE(DeleteClass(session, state));
  EXPECT_EQ(dialogs.shown.at(0).text(),
            "There are  3 Students in this class.  You must first empty this class of students before Pavolistra "
            "can delete the class!");
  EXPECT_EQ(dialogs.shown.at(0).icon, Icon::Warning);

  // Class 2 shows no students, but another workstation enrols two while the
  // user answers.
  ASSERT_TRUE(ShowClass(session, state, 2));
  // The third argument runs while the Delete box is up, so the file changes between the question
  // and the deletion.
  dialogs.expect("Delete A Class", Answer::Yes, [&] { ChangeInFile(2, [](ClassRecord& r) { r.EnrolledCount = 2; }); });
  dialogs.expect("Class Deletion Error");
  // The record is read again after Yes, and the new count of 2 refuses the delete, so class 2
  // stays.
  EXPECT_FALSE(DeleteClass(session, state));
  EXPECT_EQ(dialogs.shown.at(1).text(), "Ok to Delete Class  2?");
  EXPECT_EQ(dialogs.shown.at(2).text().substr(0, 13), "There are  2 ");
  EXPECT_EQ(Stored(2).Description, "Jazz");
  EXPECT_EQ(state.enrolled, 2) << "shown again";

  ChangeInFile(2, [](ClassRecord& r) { r.EnrolledCount = 0; });
  ASSERT_TRUE(ShowClass(session, state, 2));
  dialogs.expect("Delete A Class", Answer::No);
  EXPECT_FALSE(DeleteClass(session, state));
  dialogs.expect("Delete A Class", Answer::Yes);
  // With no students and a Yes, the record is rewritten as MarkClassDeleted leaves it. The shown
  // number becomes 0, and sheet 2 keeps its date.
  EXPECT_TRUE(DeleteClass(session, state));
  ClassRecord deleted = Class(2, "Jazz");
  MarkClassDeleted(deleted);
  EXPECT_EQ(Stored(2), deleted);
  EXPECT_EQ(state.record.ClassNumber, "0");
  EXPECT_EQ(Sheet(2).ClassDates[0], "09/08") << "a deleted class keeps its sheet";

  // Deleting it again shows it again and asks nothing.
  EXPECT_FALSE(DeleteClass(session, state));
  EXPECT_TRUE(dialogs.done());
}

TEST_F(ClassMaintenance, CloseTogglesTheMarkOnTheRecordInTheFile) {
  WriteClasses({Class(1, "Tap", 1)});
  ASSERT_TRUE(ShowClass(session, state, 1));
  // Another workstation raises the count to 6 before the toggle.
  ChangeInFile(1, [](ClassRecord& r) { r.EnrolledCount = 6; });
  dialogs.expect("Closing & ReOpening A Class . . .");
  // The mark is flipped on the record read from the file, so the count of 6 survives.
  EXPECT_TRUE(CloseOrReopenClass(session, state));
  EXPECT_EQ(dialogs.shown.at(0).text(),
            "If this class is currently Open, it will now be CLOSED.\r\n\r\n"
            "If this class is currently Closed, it will now be OPEN.\r\n\r\n"
            "A class which is closed has an asterisk (*) after the number of students currently registered.");
  // "X" with length 45 and amount 65.00 is the closed form of Extras.
  EXPECT_EQ(Stored(1).Extras, MakeExtras('X', 45, Money::FromCents(6500)));
  EXPECT_EQ(Stored(1).EnrolledCount, 6);
  EXPECT_EQ(StudentsText(state.enrolled, IsClosedClass(state.record)), "6*");

  dialogs.expect("Closing & ReOpening A Class . . .");
  EXPECT_TRUE(CloseOrReopenClass(session, state));
  // A second toggle reopens the class.
  EXPECT_EQ(Stored(1).Extras, MakeExtras('\0', 45, Money::FromCents(6500)));

  WriteClasses({});
  session.classCount = 0;
  ClassWindowState none;
  // With no class at all the call fails before showing its box and writes nothing.
  EXPECT_FALSE(CloseOrReopenClass(session, none));
  EXPECT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(ReadBytes(ClassFile()), "");
}

TEST_F(ClassMaintenance, EmptyTakesTheClassOutOfEveryStudentAndThenItCanBeDeleted) {
  WriteClasses({Class(1, "Tap", 2), Class(2, "Jazz", 2)});
  // Builds one encoded student record holding the given class slots.
  auto student = [](std::int16_t number, std::array<std::int16_t, kClassSlots> slots) {
    StudentRecord s;
    s.StudentNumber = number;
    s.StudentName = "Dancer " + std::to_string(number);
    s.classSlots = slots;
    return EncodeStudentRecord(s);
  };
  // Student 11 holds class 2 twice and class 1 once. Student 12 holds class 2 in slots 0, 3 and
  // the last. Student 13 has no class 2.
  const std::string first = student(11, {2, 2, 1});
  const std::string second = student(12, {2, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2});
  const std::string third = student(13, {1, 1});
  WriteBytes(folder / kStudentsFile.name, first + second + third);
  ASSERT_TRUE(ShowClass(session, state, 2));

  // Cancel, the box's default button, leaves the student file unchanged.
  dialogs.expect("Permission to Empty A Class", Answer::Cancel);
  EXPECT_FALSE(EmptyClass(session, state));
  EXPECT_EQ(dialogs.shown.at(0).text(), "Remove all students from Class 2?");
  EXPECT_EQ(dialogs.shown.at(0).defaultButton, Answer::Cancel);
  EXPECT_EQ(ReadBytes(folder / kStudentsFile.name), first + second + third);

  dialogs.expect("Permission to Empty A Class");
  EXPECT_TRUE(EmptyClass(session, state));
  const std::string after = ReadBytes(folder / kStudentsFile.name);
  // Student records are 600 bytes each.
  const StudentRecord one = DecodeStudentRecord(after.substr(0, 600));
  const StudentRecord two = DecodeStudentRecord(after.substr(600, 600));
  EXPECT_EQ(one.classSlots, (std::array<std::int16_t, kClassSlots>{1, 0, 1})) << "the gap stays";
  EXPECT_EQ(two.classSlots, (std::array<std::int16_t, kClassSlots>{0})) << "the last slot is looked at too";
  // The first 267 bytes of student 11's record are unchanged.
  EXPECT_EQ(after.substr(0, 267), first.substr(0, 267));
  // Student 13, who has no class 2, is left byte for byte.
  EXPECT_EQ(after.substr(1200), third);
  EXPECT_EQ(Stored(2).EnrolledCount, 0);
  // Class 2's count drops to 0 while class 1 keeps its 2.
  EXPECT_EQ(Stored(1).EnrolledCount, 2);
  EXPECT_EQ(state.enrolled, 0);
  // Afterwards the student file is unlocked and closed, the progress display is hidden and the
  // busy pointer is off.
  EXPECT_FALSE(session.StudentFileLocked());
  EXPECT_FALSE(session.studentFile.isOpen());
  EXPECT_FALSE(dialogs.recordingProgress().visible());
  EXPECT_FALSE(dialogs.busyPointer);

  dialogs.expect("Delete A Class", Answer::Yes);
  // Once emptied, the class can be deleted, and its stored number reads 0.
  EXPECT_TRUE(DeleteClass(session, state));
  EXPECT_EQ(StoredClassNumber(Stored(2)), 0);
}

TEST_F(ClassMaintenance, NextPreviousAndGoToStayWithinTheClasses) {
  WriteClasses({Class(1, "Tap"), Class(2, "Jazz"), Deleted(3)});
  ASSERT_TRUE(ShowClass(session, state, 1));
  // Going back from class 1 wraps to the last class, 3, which is shown even though it is deleted.
  EXPECT_TRUE(StepClass(session, state, -1));
  EXPECT_EQ(state.current, 3);
  EXPECT_EQ(state.record.Description, "Deleted");
  // Going forward from the last class wraps to 1.
  EXPECT_TRUE(StepClass(session, state, +1));
  EXPECT_EQ(state.current, 1);
  EXPECT_TRUE(StepClass(session, state, +1));
  EXPECT_EQ(state.record.Description, "Jazz");

  // 0, one past the count, an empty answer and a non-number are each refused with one beep, and
  // the window stays on class 2.
  for (const char* answer : {"0", "4", "", "x"}) EXPECT_FALSE(GoToClass(session, state, answer)) << answer;
  EXPECT_EQ(dialogs.beeps, 4);
  EXPECT_EQ(state.current, 2);
  // A deleted class can still be gone to.
  EXPECT_TRUE(GoToClass(session, state, "3"));
  EXPECT_EQ(state.current, 3);
  EXPECT_EQ(WhatClassInput().prompt,
            "Enter the Number of the Class you want to go to.\r\n\r\n(You can also scroll by using Ctrl+X and Ctrl+Z.)");

  WriteClasses({});
  // With an empty file both directions fail and beep, making two more beeps.
  EXPECT_FALSE(StepClass(session, state, +1));
  EXPECT_FALSE(StepClass(session, state, -1));
  EXPECT_EQ(dialogs.beeps, 6);
}

// A workstation of its own in another process: answers every box with Ok.
class AnsweringDialogs : public Dialogs {
 public:
  Answer show(const MessageBox&) override {
    // Pauses half a millisecond before each answer, leaving room for the other process's writes
    // between this process's steps.
    usleep(500);
    return Answer::Ok;
  }
  // No input box is ever answered.
  std::optional<std::string> input(const InputBox&) override { return std::nullopt; }
  void beep() override {}
  Progress& progress() override { return progress_; }
  void setBusyPointer(bool) override {}

 private:
  RecordingProgress progress_;
};

// Runs StartNewClass and SaveIt count times in a session of its own, naming each class by tag and
// index. It stops at the first failure.
bool AddClasses(const std::filesystem::path& data, const std::string& tag, int count) {
  AnsweringDialogs dialogs;
  FixedClock clock;
  Session session{dialogs, clock};
  session.dataFolder = data;
  for (int i = 0; i < count; ++i) {
    ClassWindowState state;
    if (!StartNewClass(session, state)) return false;
    ClassEntry entry = Entry((tag + " " + std::to_string(i)).c_str());
    state.changed = true;
    if (SaveIt(session, state, entry) != SaveResult::Saved) return false;
  }
  return true;
}

TEST_F(ClassMaintenance, TwoWorkstationsAddingClassesAtOnceEachKeepTheirOwn) {
  constexpr int kEach = 25;
  WriteClasses({Class(1, "Tap"), Deleted(2), Class(3, "Jazz"), Deleted(4)});
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child runs side B and leaves with _exit, which skips the test framework's exit handlers
  // and reports success through its exit status.
  if (child == 0) _exit(AddClasses(folder.path(), "B", kEach) ? 0 : 1);
  // The parent runs side A at the same time.
  EXPECT_TRUE(AddClasses(folder.path(), "A", kEach));
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);

  const std::string bytes = ReadBytes(ClassFile());
  // The two deleted slots are reused and the other 48 new classes are appended: 4 + 48 = 52
  // records, or 2 + 2 × 25.
  ASSERT_EQ(bytes.size(), (2 + 2 * kEach) * kClassRecordLength);
  std::set<std::string> descriptions;
  for (int n = 1; n <= 2 + 2 * kEach; ++n) {
    const ClassRecord record = Stored(n);
    // Each slot's stored number matches its position.
    EXPECT_EQ(StoredClassNumber(record), n);
    descriptions.insert(record.Description);
  }
  EXPECT_EQ(descriptions.size(), 2u + 2 * kEach) << "no class overwrote another";
  EXPECT_TRUE(descriptions.count("A 0") && descriptions.count("B " + std::to_string(kEach - 1)));
  // The attendance file ends with one sheet for every class slot.
  EXPECT_EQ(ReadBytes(AttendFile()).size(), (2 + 2 * kEach) * kAttendanceSheetLength);
}

}  // namespace
}  // namespace pv::test
