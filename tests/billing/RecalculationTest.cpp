/*
 * Tests the recalculation pass, which reworks each student's age, weekly minutes and tuition from
 * the class slots and CLASS.DAT. It also reworks each family's class count, minutes and tuition
 * from its members, pricing them by a class-count scale and a minute scale. The fixture writes raw
 * student, family and class files and runs the pass. It then compares whole records byte for byte
 * after patching in only the fields the pass owns, so a stray change anywhere else fails. Run also
 * checks that every scripted box was shown and that both file locks were let go.
 */
#include "billing/Recalculation.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <initializer_list>

#include "HexBytes.h"
#include "Processes.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "classes/ClassRecord.h"
#include "families/FamilyRecord.h"
#include "records/FileNames.h"
#include "records/RecordFields.h"
#include "students/StudentRecord.h"

namespace pv::test {
namespace {

// Whole dollars through FromCents, so Dollars(99) is 9900 cents.
Money Dollars(int whole) { return Money::FromCents(whole * 100); }

// Every student is born on June 1 2010: 16 on the clock's day.
StudentRecord Student(std::int16_t number, std::initializer_list<std::int16_t> classes, std::string codes = "%") {
  StudentRecord s = NewStudentRecord("Student, " + std::to_string(number), Settings{}, DayFromCivil({2010, 6, 1}));
  s.StudentNumber = number;
  // Age starts as -- so that the 16 the pass writes shows up as a change.
  s.Age = "--";
  s.Codes = std::move(codes);
  s.StudentTuition = Dollars(99);
  s.weeklyMinutes = 1234;
  s.reserved = std::string(kReservedBytes, 'r');  // must come through untouched
  int slot = 0;
  // Classes fill the slots from 1 on and slot 0 gets their count, 0 for an empty list.
  for (std::int16_t c : classes) s.classSlots[static_cast<std::size_t>(++slot)] = c;
  s.classSlots[0] = static_cast<std::int16_t>(slot);
  return s;
}

// Slot 6 of Members is never written by the program; a stray value there
// shows that the pass leaves the bytes it does not own alone.
std::string Family(std::int16_t number, std::initializer_list<std::int16_t> members, std::string misc = "--") {
  // Tuition 77, 555 classes and 666 minutes are values the pass either overwrites or, where a test
  // expects it, keeps.
  FamilyRecord f = NewFamilyRecord("Family, " + std::to_string(number), number, Settings{});
  f.FamilyTuition = Dollars(77);
  f.FamilyClasses = 555;
  f.FamilyMinutes = 666;
  f.Miscellaneous = std::move(misc);
  int slot = 0;
  for (std::int16_t m : members) f.Members[static_cast<std::size_t>(++slot)] = m;
  std::string bytes = EncodeFamilyRecord(f);
  // The stray value goes into the bytes after encoding, so the record struct never holds it.
  PutInt16(bytes, 260, 0x5a5a);
  return bytes;
}

std::string Class(int minutes) {
  ClassRecord c;
  c.Description = "Tap";
  c.Extras = MakeExtras(' ', minutes, Dollars(65));
  return EncodeClassRecord(c);
}

struct Recalculation : ::testing::Test {
  ScriptedDialogs dialogs;
  FixedClock clock{{{2026, 12, 12}, 9, 30, 0}};
  Session session{dialogs, clock};
  TempFolder folder;
  std::string students;
  std::string families;

  void SetUp() override { session.dataFolder = folder.path(); }

  std::filesystem::path Path(const FileName& file) { return folder / file.name; }

  void Write(std::initializer_list<StudentRecord> s, std::initializer_list<std::string> f,
             std::initializer_list<int> classLengths) {
    students.clear();
    for (const StudentRecord& one : s) students += EncodeStudentRecord(one);
    families.clear();
    for (const std::string& one : f) families += one;
    std::string classes;
    for (int length : classLengths) classes += Class(length);
    WriteBytes(Path(kStudentsFile), students);
    WriteBytes(Path(kFamilyFile), families);
    WriteBytes(Path(kClassFile), classes);
    // The session's count is set to the records written; one test later sets it out of step with
    // the file.
    session.studentCount = static_cast<std::int64_t>(s.size());
  }

  // Every run must end with all expected boxes shown and neither record file still locked,
  // whatever happened in the pass.
  void Run(RecalculationRun run = RecalculationRun::Refresh) {
    RefreshCalculate(session, run);
    EXPECT_TRUE(dialogs.done());
    EXPECT_FALSE(session.studentFile.locked());
    EXPECT_FALSE(session.familyFile.locked());
  }

  // Student record r (from 1) is what was written with only the pass's own
  // fields changed.
  void ExpectStudent(std::size_t r, int minutes, Money tuition) {
    // Starts from the bytes written for record r and puts in only the age 16, the minutes at
    // offset 548 and the tuition at 169. Comparing in hex then fails on any other byte the pass
    // touched, the reserved bytes among them.
    std::string expected = students.substr((r - 1) * 600, 600);
    PutText(expected, kAgeOffset, kAgeWidth, "16");
    PutInt16(expected, 548, static_cast<std::int16_t>(minutes));
    PutMoney(expected, 169, tuition);
    EXPECT_EQ(Hex(ReadBytes(Path(kStudentsFile)).substr((r - 1) * 600, 600)), Hex(expected)) << "student " << r;
  }
  void ExpectFamily(std::size_t r, int classes, int minutes, Money tuition) {
    // The same for a 460-byte family record: class count at 230, minutes at 458, tuition at 162.
    std::string expected = families.substr((r - 1) * 460, 460);
    PutInt16(expected, 230, static_cast<std::int16_t>(classes));
    PutInt16(expected, 458, static_cast<std::int16_t>(minutes));
    PutMoney(expected, 162, tuition);
    EXPECT_EQ(Hex(ReadBytes(Path(kFamilyFile)).substr((r - 1) * 460, 460)), Hex(expected)) << "family " << r;
  }

  // Classes 1 to 5 last 45, 60, 30, 29 and 420 minutes.
  void WriteSchool() {
    // Family 202 holds 101 and 105: 3 plus 6 classes and 135 plus 315 minutes, the 9 and 450
    // checked below. The codes AZ make 103 exempt.
    Write({Student(101, {1, 2, 3}),                                               // 135 minutes
           Student(102, {1, 2, 3, 1, 2, 3, 1, 2}),                                // 375
           Student(103, {2}, "AZ"),                                               // 60, exempt
           Student(104, {}),                                                      // none
           Student(105, {1, 1, 1, 2, 2, 2}),                                      // 315
           Student(106, {4}),                                                     // 29
           Student(107, {5}),                                                     // 420
           Student(108, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1})},  // 20 classes, 900
          {Family(201, {103}), Family(202, {101, 105}), Family(203, {102}, "Z keeps its tuition"),
           Family(204, {107})},
          {45, 60, 30, 29, 420});
  }
};

TEST_F(Recalculation, PricesByClassesWhenOnlyTheClassScaleIsInUse) {
  WriteSchool();
  // Entries by class count: 3 classes at 40 make 120, 6 at 42 make 252, 8 at 35 make 280, and one
  // class costs 45 whatever its length.
  WriteBytes(Path(kTuitionScaleFile), "45\r\n0\r\n40\r\n0\r\n0\r\n42\r\n35\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n30\r\n");
  Run();
  ExpectStudent(1, 135, Dollars(120));
  ExpectStudent(2, 375, Dollars(280));
  ExpectStudent(3, 60, Dollars(99));
  ExpectStudent(4, 0, Money{});
  ExpectStudent(5, 315, Dollars(252));
  ExpectStudent(6, 29, Dollars(45));
  ExpectStudent(7, 420, Dollars(45));
  ExpectStudent(8, 900, Dollars(700));
  ExpectFamily(1, 1, 60, Money{});
  ExpectFamily(2, 9, 450, Dollars(270));
  ExpectFamily(3, 8, 375, Dollars(77));
  ExpectFamily(4, 1, 420, Money{});
  EXPECT_EQ(ReadBytes(Path(kTuitionScale2File)), EmptyTuitionScaleText());
  EXPECT_EQ(session.tuitionScale[13], Dollars(30));
}

TEST_F(Recalculation, TheMinuteScaleDecidesWhenBothAreInUse) {
  WriteSchool();
  WriteBytes(Path(kTuitionScaleFile), "45\r\n0\r\n40\r\n0\r\n0\r\n42\r\n35\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n30\r\n");
  std::string rates;  // Rb = 10 + b
  for (int b = 1; b <= 14; ++b) rates += std::to_string(10 + b) + "\r\n";
  WriteBytes(Path(kTuitionScale2File), rates);
  Run();
  // The expected values read as whole half hours times the rate for that many, the rate stopping
  // at the fourteenth. So 135 minutes are 4 half hours at 14, 900 are 30 at 24, and 29 minutes are
  // none.
  ExpectStudent(1, 135, Dollars(4 * 14));
  ExpectStudent(2, 375, Dollars(12 * 22));
  ExpectStudent(3, 60, Dollars(99));
  ExpectStudent(4, 0, Money{});
  ExpectStudent(5, 315, Dollars(10 * 20));
  ExpectStudent(6, 29, Money{});
  ExpectStudent(7, 420, Dollars(14 * 24));
  ExpectStudent(8, 900, Dollars(30 * 24));
  ExpectFamily(1, 1, 60, Dollars(2 * 12));
  ExpectFamily(2, 9, 450, Dollars(15 * 24));
  ExpectFamily(3, 8, 375, Dollars(77));
  ExpectFamily(4, 1, 420, Dollars(14 * 24));
  EXPECT_EQ(session.tuitionScale2[0], Dollars(11));
}

TEST_F(Recalculation, WithNoScaleInUseOnlyAgesAndTotalsChange) {
  WriteSchool();
  Run();
  ExpectStudent(2, 375, Dollars(99));
  ExpectFamily(2, 9, 450, Dollars(77));
  EXPECT_EQ(ReadBytes(Path(kTuitionScaleFile)), EmptyTuitionScaleText()) << "a Refresh creates both scales";
  EXPECT_EQ(ReadBytes(Path(kTuitionScale2File)), EmptyTuitionScaleText());
}

TEST_F(Recalculation, AMissingMemberAndANegativeSlotCountNothing) {
  // Family 401 names 999, who is not in the file, and student 302 holds a -3 slot. Both are passed
  // over: 302 counts one class of 60 minutes and 301 two classes of 105.
  Write({Student(301, {1, 2}), Student(302, {2, -3})}, {Family(401, {301, 999, 302}), Family(402, {302})}, {45, 60});
  WriteBytes(Path(kTuitionScaleFile), "45\r\n50\r\n");
  dialogs.expect("Data Entry Problem");
  Run();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].lines.at(0), "Pavolistra can't find Student 999.");
  ExpectStudent(1, 105, Dollars(100));
  ExpectStudent(2, 60, Dollars(45));  // one class held, whatever slot 0 says
  // 301's 105 minutes and 302's 60 make 165 over 3 classes.
  ExpectFamily(1, 3, 165, Money{});
  ExpectFamily(2, 1, 60, Money{});  // the families after the damaged one are done too
}

// Slot 0 is never multiplied into tuition or minutes: the classes counted are
// the slots naming a class of CLASS.DAT.
TEST_F(Recalculation, TheClassesTheSlotsHoldArePricedWhateverSlotZeroSays) {
  // Student 101 holds one class in slot 1 whatever slot 0 claims, so 99, -3 and 0 all give 60
  // minutes and 45.
  for (std::int16_t slotZero : {99, -3, 0}) {
    SCOPED_TRACE(slotZero);
    StudentRecord student = Student(101, {2});
    student.classSlots[0] = slotZero;
    Write({student, Student(102, {1, 2})}, {Family(201, {101, 102})}, {45, 60});
    WriteBytes(Path(kTuitionScaleFile), "45\r\n50\r\n0\r\n0\r\n0\r\n0\r\n47.5\r\n0\r\n30\r\n");
    Run();
    ExpectStudent(1, 60, Dollars(45));
    ExpectStudent(2, 105, Dollars(100));
    ExpectFamily(1, 3, 165, Dollars(90));
  }
}

// A class file that lost records: students in classes beyond its end keep
// their tuition and minutes, their families their totals, and one box names
// them once the files are let go.
TEST_F(Recalculation, StudentsInClassesBeyondTheClassFileKeepTheirValues) {
  // CLASS.DAT holds only classes 1 and 2, so 301, in class 3, and 303, in class 5, lie beyond it;
  // 302 and 304 are computed as usual.
  Write({Student(301, {1, 3}), Student(302, {2}), Student(303, {5}), Student(304, {})},
        {Family(401, {301, 302}), Family(402, {302}), Family(403, {303, 304})}, {45, 60});
  WriteBytes(Path(kTuitionScaleFile), "45\r\n50\r\n");
  // Another process taking both locks proves that the box comes only after the pass has let both
  // record files go.
  dialogs.expect("Classes Missing From The Class File", Answer::Ok, [&] {
    EXPECT_TRUE(OtherProcessCanLock(Path(kStudentsFile)));
    EXPECT_TRUE(OtherProcessCanLock(Path(kFamilyFile)));
  });
  Run();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  const MessageBox& box = dialogs.shown[0];
  EXPECT_EQ(box.icon, Icon::Warning);
  EXPECT_EQ(box.lines, (std::vector<std::string>{
                           "These students are in classes that the class file (CLASS.DAT) does not hold:", "",
                           "    301 Student (student 301)", "    303 Student (student 303)", "",
                           "Their tuition and weekly minutes were kept as they were, and so were their families' "
                           "totals.",
                           "",
                           "The class file seems to have lost classes.  Until it is mended, Pavolistra "
                           "recalculates nothing for these students and their families."}));
  ExpectStudent(1, 1234, Dollars(99));
  ExpectStudent(2, 60, Dollars(45));
  ExpectStudent(3, 1234, Dollars(99));
  ExpectStudent(4, 0, Money{});
  // Families with a student beyond the class file keep the 555 classes, 666 minutes and 77 that
  // Family wrote. Family 402 holds only 302 and is recomputed.
  ExpectFamily(1, 555, 666, Dollars(77));
  ExpectFamily(2, 1, 60, Money{});
  ExpectFamily(3, 555, 666, Dollars(77));
}

TEST(ClassesMissingBox, NamesFifteenStudentsAndCountsTheRest) {
  std::vector<std::string> students;
  for (int i = 1; i <= 40; ++i) students.push_back("Pupil " + std::to_string(i));
  // The first two box lines are the opening and a blank, so the 15 names fill the next fifteen
  // lines and the count of the other 25 follows them.
  const MessageBox box = ClassesMissingBox(students);
  EXPECT_EQ(box.lines.at(2), "    Pupil 1");
  EXPECT_EQ(box.lines.at(16), "    Pupil 15");
  EXPECT_EQ(box.lines.at(17), "    ... and 25 more students");
}

TEST_F(Recalculation, WaitsForAnotherWorkstationAndHoldsBothFilesThroughout) {
  Write({Student(101, {1})}, {Family(201, {101, 999})}, {45});
  // Holding the family file makes the pass meet the sharing box. Answering it lets the lock go,
  // and the check inside shows that the student file was already held.
  LockHolder other(Path(kFamilyFile));
  ASSERT_TRUE(other.locked());
  dialogs.expect("Pavolistra Network File Sharing Message", Answer::Ok, [&] {
    EXPECT_FALSE(OtherProcessCanLock(Path(kStudentsFile))) << "the student file is taken first";
    other.release();
  });
  // The box for the missing member comes mid-pass, with both files held.
  dialogs.expect("Data Entry Problem", Answer::Ok, [&] {
    EXPECT_FALSE(OtherProcessCanLock(Path(kStudentsFile)));
    EXPECT_FALSE(OtherProcessCanLock(Path(kFamilyFile)));
  });
  Run();
  // One class of 45 minutes; tuition stays 77 because this test writes no scale file.
  ExpectFamily(1, 1, 45, Dollars(77));
  EXPECT_TRUE(OtherProcessCanLock(Path(kStudentsFile)));
  EXPECT_TRUE(OtherProcessCanLock(Path(kFamilyFile)));
}

TEST_F(Recalculation, TotalsTooLargeForTheirFieldAreHeldAt32767) {
  StudentRecord busy = Student(501, {});
  // 25 slots of a 999-minute class make 24975 minutes, which still fits the field. Five such
  // members make 124875 for the family, which is held at 32767.
  for (int slot = 1; slot <= 25; ++slot) busy.classSlots[static_cast<std::size_t>(slot)] = 1;
  busy.classSlots[0] = 25;
  StudentRecord odd = Student(506, {});
  odd.classSlots[0] = 30000;  // a count with no classes behind it
  auto numbered = [](StudentRecord s, std::int16_t number) {
    s.StudentNumber = number;
    return s;
  };
  Write({busy, numbered(busy, 502), numbered(busy, 503), numbered(busy, 504), numbered(busy, 505), odd,
         numbered(odd, 507)},
        {Family(601, {501, 502, 503, 504, 505}), Family(602, {506, 507})}, {999});
  Run();
  ExpectStudent(1, 24975, Dollars(99));
  ExpectFamily(1, 125, 32767, Dollars(77));
  ExpectFamily(2, 0, 0, Dollars(77));  // a slot 0 with no classes behind it counts nothing
}

TEST_F(Recalculation, WithNoStudentsNothingIsReadCreatedOrWritten) {
  // With no student records the pass creates neither scale file and leaves FAMILY.DAT's bytes as
  // they were.
  Write({}, {Family(201, {101})}, {45});
  Run();
  EXPECT_FALSE(std::filesystem::exists(Path(kTuitionScaleFile)));
  EXPECT_FALSE(std::filesystem::exists(Path(kTuitionScale2File)));
  EXPECT_EQ(ReadBytes(Path(kFamilyFile)), families);

  session.studentCount = 3;  // lists that lag behind a file emptied elsewhere
  // A stale count of 3 still writes nothing: the empty file decides, not the count.
  Run();
  EXPECT_EQ(ReadBytes(Path(kFamilyFile)), families);
  EXPECT_FALSE(std::filesystem::exists(Path(kTuitionScale2File)));
}

TEST_F(Recalculation, AFileWithNothingToChangeIsNotWrittenAgain) {
  WriteSchool();
  // A new inode number shows that a file was replaced by another rather than rewritten in place.
  auto inode = [&](const FileName& file) {
    struct stat st {};
    ::stat(Path(file).c_str(), &st);
    return st.st_ino;
  };
  const auto studentsBefore = inode(kStudentsFile);
  const auto familiesBefore = inode(kFamilyFile);
  Run();
  const auto studentsAfter = inode(kStudentsFile);
  const auto familiesAfter = inode(kFamilyFile);
  EXPECT_NE(studentsAfter, studentsBefore) << "replaced whole";
  EXPECT_NE(familiesAfter, familiesBefore);
  // The second pass finds nothing to change, so both files keep the inodes the first pass gave
  // them.
  Run();
  EXPECT_EQ(inode(kStudentsFile), studentsAfter);
  EXPECT_EQ(inode(kFamilyFile), familiesAfter);
}

TEST_F(Recalculation, TheStartUpRunLeavesAMissingClassScaleMissingAndMovesTheBar) {
  Write({Student(101, {1})}, {Family(201, {101})}, {45});
  // The bar is shown with 1000 as its top before the pass, and must end at 1000 after at least
  // three recorded moves.
  dialogs.progress().show(1000);
  Run(RecalculationRun::Startup);
  EXPECT_FALSE(std::filesystem::exists(Path(kTuitionScaleFile)));
  EXPECT_EQ(ReadBytes(Path(kTuitionScale2File)), EmptyTuitionScaleText());
  EXPECT_EQ(dialogs.progress().value(), 1000);
  EXPECT_GE(dialogs.recordingProgress().history.size(), 3u);
  ExpectStudent(1, 45, Dollars(99));
  ExpectFamily(1, 1, 45, Dollars(77));
}

// A record file that is not whole records is damaged: the pass writes
// nothing, neither to it nor to the file derived with it. A damaged student or
// family file is named in a box and holds read access.
TEST_F(Recalculation, ADamagedFileIsNeverWritten) {
  Write({Student(101, {1}), Student(102, {1})}, {Family(201, {101, 102})}, {45});
  struct Case {
    const char* name;
    std::string students, families, classes;
    bool told;
  } cases[] = {
      {"students cut short", students.substr(0, 600 + 400), families, Class(45), true},
      {"students with a tail", students + std::string(350, 'x'), families, Class(45), true},
      {"families with a tail", students, families + "tail", Class(45), true},
      {"classes cut short", students, families, Class(45).substr(0, 50), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(Path(kStudentsFile), c.students);
    WriteBytes(Path(kFamilyFile), c.families);
    WriteBytes(Path(kClassFile), c.classes);
    // Access is reset each round because a reported case leaves the session read-only.
    session.accessMode = AccessMode::ReadWrite;
    if (c.told) dialogs.expect("Pavolistra File Problem");
    Run();
    EXPECT_TRUE(dialogs.done());
    EXPECT_TRUE(ReadBytes(Path(kStudentsFile)) == c.students);
    EXPECT_TRUE(ReadBytes(Path(kFamilyFile)) == c.families);
    EXPECT_TRUE(ReadBytes(Path(kClassFile)) == c.classes);
    // A damaged class file brings no box and leaves write access, yet still nothing is written.
    EXPECT_EQ(session.accessMode, c.told ? AccessMode::ReadOnly : AccessMode::ReadWrite);
  }
}

}  // namespace
}  // namespace pv::test
