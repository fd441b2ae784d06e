// Enrolment's two sides: the student's class slots and the class's count, the
// student's minutes and tuition, and the family's totals, changed together.
#include <gtest/gtest.h>

#include "Processes.h"
#include "ProgramFolderTest.h"
#include "classes/ClassEntry.h"
#include "classes/ClassFile.h"
#include "classes/Enrolment.h"
#include "families/FamilyRecord.h"
#include "records/FileNames.h"

namespace pv::test {
namespace {

using Slots = std::array<std::int16_t, kClassSlots>;

// Only the slot array is set: slot 0 holds the count of classes and slots 1 to 25 hold class
// numbers.
StudentRecord WithSlots(Slots slots) {
  StudentRecord student;
  student.classSlots = slots;
  return student;
}

TEST(EnrolmentSlots, AddingFillsTheFirstGapAndDroppingClosesIt) {
  // The count 2 rises to 3, and 7 takes the first empty slot, slot 2, ahead of 9.
  StudentRecord gap = WithSlots({2, 4, 0, 9});
  EXPECT_TRUE(PutInClass(gap, 7));
  EXPECT_EQ(gap.classSlots, (Slots{3, 4, 7, 9}));

  StudentRecord three = WithSlots({3, 5, 8, 9});
  // Later slots shift down over the dropped class, and the last one becomes 0.
  EXPECT_EQ(TakeOutOfClass(three, 5), DropOutcome::Dropped);
  EXPECT_EQ(three.classSlots, (Slots{2, 8, 9, 0}));

  Slots full{};
  // Slot 0 is 25 and slots 1 to 25 hold 31 to 55, so class 55 sits in the very last slot.
  for (int s = 0; s < kClassSlots; ++s) full[s] = static_cast<std::int16_t>(s == 0 ? 25 : s + 30);
  StudentRecord last = WithSlots(full);
  EXPECT_EQ(TakeOutOfClass(last, 55), DropOutcome::Dropped);  // the class in slot 25
  EXPECT_EQ(last.classSlots[25], 0);
  // After the drop the count is 24: adding 3 succeeds and refills the last slot, and adding 4 is
  // refused at the maximum.
  EXPECT_FALSE(PutInClass(last, 3) && PutInClass(last, 4));
  EXPECT_TRUE(HoldsClass(last, 3));

  StudentRecord missing = WithSlots({2, 5, 8});
  EXPECT_EQ(TakeOutOfClass(missing, 6), DropOutcome::NotInSlots);
  EXPECT_EQ(TakeOutOfClass(missing, 0), DropOutcome::NotInSlots);  // an empty slot is no class
  EXPECT_FALSE(HoldsClass(missing, 0));
  EXPECT_EQ(missing.classSlots, (Slots{2, 5, 8}));
  StudentRecord uncounted = WithSlots({0, 5});
  // A slot 0 of 0 means no classes at all, even though slot 1 holds 5, and nothing is changed.
  EXPECT_EQ(TakeOutOfClass(uncounted, 5), DropOutcome::NoClasses);
  EXPECT_EQ(uncounted.classSlots, (Slots{0, 5}));

  StudentRecord gaps = WithSlots({2, 4, 0, 4});
  // The empty slot is skipped and a class held twice is returned twice, one entry per count to
  // lower; every slot, slot 0 included, is cleared.
  EXPECT_EQ(TakeOutOfAllClasses(gaps), (std::vector<int>{4, 4}));
  EXPECT_EQ(gaps.classSlots, Slots{});
}

TEST(EnrolmentTypedNumbers, ColonsSeparateAtMostFifteenNumbers) {
  struct Case {
    std::string typed;
    std::vector<int> numbers;
  } cases[] = {
      {"16:4:26", {16, 4, 26}},
      {"7", {7}},
      {"x", {0}},
      {" 3 : 4", {3, 4}},
      // A typo is no class: nothing is enrolled.
      {"12a", {0}},
      {"16:4x:26", {0}},
      {"1.5", {0}},
      {"16::4", {0}},
      {"16:", {0}},
      {"5:99999", {0}},
      {"1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
  };
  // Any bad piece (letters, a decimal point, an empty piece, an out-of-range number) turns the
  // whole result into {0}. Spaces around numbers are allowed, and numbers past the fifteenth are
  // dropped.
  for (const Case& c : cases) EXPECT_EQ(ParseClassNumbers(c.typed), c.numbers) << c.typed;
}

TEST(EnrolmentMessages, NameTheStudentAndTheClass) {
  EXPECT_EQ(MaximumClassesBox("Ada Lane").text(), "Ada Lane\r\nis in the maximum 25 classes.");
  // These messages put two spaces before the class number, the already-in message one; class 0
  // gets "this Class" instead of a number.
  EXPECT_EQ(ClassDeletedBox(12).text(), "Sorry, Class  12 has been deleted.");
  EXPECT_EQ(ClassClosedBox(4).text(), "Sorry, Class  4 is CLOSED.");
  EXPECT_EQ(ClassClosedBox(0).text(), "Sorry, this Class is CLOSED.");
  EXPECT_EQ(AlreadyInClassBox("Ada Lane", 3).text(), "Ada Lane\r\nis already in Class 3.");
  EXPECT_EQ(DropAllBox("Ada Lane").text(), "Drop Ada Lane from ALL classes?");
}

// Builds a data folder with classes 1 to 4, each counted as holding 2 students, forty students
// with only student 1 in family 9, and that family's record at 3 classes and 100 minutes.
struct EnrolmentFiles : ProgramFolderTest {
  EnrolmentFiles() {
    session.dataFolder = folder.path() / "data";
    std::filesystem::create_directories(session.dataFolder);
    std::string classes;
    // Classes 1 to 4, 45, 60, 30 and 90 minutes long.
    const char* lengths[] = {"45", "60", "30", "90"};
    for (int c = 1; c <= 4; ++c)
      classes += EncodeClassRecord(BuildClassRecord(c, {"Mon", "4:00P-5:00", "Tap", "Ann", "1", lengths[c - 1], ""},
                                                    2, '\0'));
    WriteBytes(session.dataFolder / kClassFile.name, classes);
    std::string students;
    for (std::int16_t n = 1; n <= 40; ++n) {
      StudentRecord s = NewStudentRecord("Pupil, No " + std::to_string(n), session.settings, clock.today());
      s.StudentNumber = n;
      s.FamilyNumber = n == 1 ? 9 : 0;
      students += EncodeStudentRecord(s);
    }
    WriteBytes(session.dataFolder / kStudentsFile.name, students);
    FamilyRecord family = NewFamilyRecord("Pupil", 9, session.settings);
    family.FamilyClasses = 3;
    family.FamilyMinutes = 100;
    WriteBytes(session.dataFolder / kFamilyFile.name, EncodeFamilyRecord(family));
  }
  ~EnrolmentFiles() override {
    session.studentFile.close();
    session.familyFile.close();
  }
  int Enrolled(int c) { return ReadAllClasses(session, "test")[static_cast<std::size_t>(c - 1)].EnrolledCount; }
  StudentRecord Student(std::int64_t r) {
    // Student records are 600 bytes long, and record r starts at byte (r - 1) * 600.
    return DecodeStudentRecord(ReadBytes(session.dataFolder / kStudentsFile.name).substr((r - 1) * 600, 600));
  }
  FamilyRecord Family() { return DecodeFamilyRecord(ReadBytes(session.dataFolder / kFamilyFile.name)); }
};

TEST_F(EnrolmentFiles, AChangeMovesCountsMinutesTuitionAndTheFamilyAtOnce) {
  // Money counts ten-thousandths, so 400000 is 40.00.
  session.tuitionScale[0] = Money{400000};   // S1 40.00
  session.tuitionScale[1] = Money{350000};   // S2 35.00
  session.tuitionScale[10] = Money{220000};  // F5 22.00
  std::int64_t r = 1;
  auto saved = ChangeStudentClasses(session, "test", r, 1, [](StudentRecord& s) {
    PutInClass(s, 2);
    PutInClass(s, 4);
    // The moves name the classes whose counts change, here raising classes 2 and 4 from 2 to 3.
    return ClassMoves{{2, 4}, {}};
  });
  ASSERT_EQ(saved.outcome, SaveOutcome::Written);
  StudentRecord s = Student(1);
  EXPECT_EQ(s.classSlots[0], 2);
  // Classes 2 and 4 last 60 and 90 minutes: 60 + 90 = 150.
  EXPECT_EQ(s.weeklyMinutes, 150);
  // Two classes at the S2 rate: 2 × 35.00 = 70.00.
  EXPECT_EQ(s.StudentTuition, Money{700000});
  EXPECT_EQ(Enrolled(2), 3);
  EXPECT_EQ(Enrolled(4), 3);
  // The family gains the student's 2 classes and 150 minutes on its 3 and 100; its tuition is 5 ×
  // 22.00 at F5 = 110.00.
  EXPECT_EQ(Family().FamilyClasses, 5);
  EXPECT_EQ(Family().FamilyMinutes, 250);
  EXPECT_EQ(Family().FamilyTuition, Money{1100000});
}

TEST_F(EnrolmentFiles, DroppingAllLowersEachClassOncePerSlotAndTheFamily) {
  session.tuitionScale2[0] = Money{100000};  // by minutes: R1 10.00
  std::int64_t r = 1;
  ChangeStudentClasses(session, "test", r, 1, [](StudentRecord& s) {
    // Class 3 enters two slots, so its count rises twice, from 2 to 4, and the minutes are 45 + 30
    // + 30 = 105.
    for (int c : {1, 3, 3}) PutInClass(s, c);
    return ClassMoves{{1, 3, 3}, {}};
  });
  EXPECT_EQ(Enrolled(3), 4);
  EXPECT_EQ(Student(1).weeklyMinutes, 105);
  // Dropping all hands back the held classes, duplicates included, so class 3 falls by two.
  ChangeStudentClasses(session, "test", r, 1, [](StudentRecord& s) { return ClassMoves{{}, TakeOutOfAllClasses(s)}; });
  const StudentRecord s = Student(1);
  EXPECT_EQ(s.classSlots, Slots{});
  EXPECT_EQ(s.weeklyMinutes, 0);
  EXPECT_EQ(s.StudentTuition, Money{});
  EXPECT_EQ(Enrolled(1), 2);
  EXPECT_EQ(Enrolled(3), 2);
  EXPECT_EQ(Family().FamilyClasses, 3);
  EXPECT_EQ(Family().FamilyMinutes, 100);
}

// Minutes and tuition follow the classes the slots hold, never a slot 0 that
// disagrees with them; a student in a class beyond CLASS.DAT keeps its
// amounts, and its family its totals.
TEST_F(EnrolmentFiles, TheClassesTheSlotsHoldArePricedNeverSlotZero) {
  session.tuitionScale[0] = Money{400000};   // S1 40.00
  session.tuitionScale[1] = Money{350000};   // S2 35.00
  session.tuitionScale[6] = Money{300000};   // S7 30.00
  session.tuitionScale[7] = Money{250000};   // F2 25.00
  session.tuitionScale[8] = Money{240000};   // F3 24.00
  session.tuitionScale[9] = Money{230000};   // F4 23.00
  struct Case {
    const char* name;
    Slots slots;
    int minutes, classes, familyClasses, familyMinutes;
    Money tuition, familyTuition;
  } cases[] = {
      {"slot 0 of 99 with one class", {99, 1}, 105, 2, 4, 160, Money{700000}, Money{920000}},
      {"slot 0 of -3 with one class", {-3, 1}, 105, 2, 4, 160, Money{700000}, Money{920000}},
      {"a class beyond CLASS.DAT", {1, 7}, 45, 2, 3, 100, Money{400000}, Money{}},
  };
  // Worked: with class 1 held and class 2 added, minutes come from the held classes (45 + 60 =
  // 105) and tuition is 2 × 35.00, whatever slot 0 says; the family gains one class and 60 minutes
  // and is priced 4 × 23.00 = 92.00. Class 7 is not among the file's four classes, so the student
  // keeps 45 minutes and 40.00 and the family is left as it was.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case rewrites student 1 and the family from scratch, so an earlier case leaves no trace
    // in a later one.
    StudentRecord student = Student(1);
    student.classSlots = c.slots;
    student.weeklyMinutes = 45;
    student.StudentTuition = Money{400000};
    std::string students = ReadBytes(session.dataFolder / kStudentsFile.name);
    students.replace(0, 600, EncodeStudentRecord(student));
    WriteBytes(session.dataFolder / kStudentsFile.name, students);
    FamilyRecord family = Family();
    family.FamilyClasses = 3;
    family.FamilyMinutes = 100;
    family.FamilyTuition = Money{};
    WriteBytes(session.dataFolder / kFamilyFile.name, EncodeFamilyRecord(family));

    std::int64_t r = 1;
    ChangeStudentClasses(session, "test", r, 1, [](StudentRecord& s) {
      PutInClass(s, 2);
      return ClassMoves{{2}, {}};
    });
    const StudentRecord after = Student(1);
    EXPECT_EQ(after.classSlots[0], c.slots[0] + 1) << "slot 0 is enrolment's own count, kept in step";
    EXPECT_EQ(after.weeklyMinutes, c.minutes);
    EXPECT_EQ(after.StudentTuition, c.tuition);
    EXPECT_EQ(Family().FamilyClasses, c.familyClasses);
    EXPECT_EQ(Family().FamilyMinutes, c.familyMinutes);
    EXPECT_EQ(Family().FamilyTuition, c.familyTuition);
  }
}

TEST_F(EnrolmentFiles, TwoWorkstationsEnrollingIntoOneClassAreBothCounted) {
  const std::string data = session.dataFolder.string();
  {
    // Two processes enrol students 1 to 20 and 21 to 40 into class 3 at the same time; a final
    // count of 42 shows that neither lost the other's increments.
    ChildProcess first({PAVOLISTRA_LOCKHOLDER, "enrol", data, "3", "1", "20"});
    ChildProcess second({PAVOLISTRA_LOCKHOLDER, "enrol", data, "3", "21", "40"});
    EXPECT_EQ(first.wait(), 0);
    EXPECT_EQ(second.wait(), 0);
  }
  EXPECT_EQ(Enrolled(3), 2 + 40);
  for (std::int64_t r : {1, 20, 21, 40}) EXPECT_EQ(Student(r).classSlots, (Slots{1, 3}));
}

}  // namespace
}  // namespace pv::test
