// The label jobs: who gets a label, in which order, with which lines, and the
// class range as typed.
#include "reports/Labels.h"

#include <gtest/gtest.h>

#include "ListsFixture.h"
#include "reports/LabelDesk.h"
#include "reports/MasterLists.h"

namespace pv::test {
namespace {

// Keeps only the text of each label line and drops the sizes, so whole labels compare as string
// lists.
std::vector<std::string> Lines(const LabelText& label) {
  std::vector<std::string> lines;
  for (const LabelLine& line : label) lines.push_back(line.text);
  return lines;
}

struct LabelJobsTest : ListsFixture {
  // Every dancer gets the same address and guardian, so labels differ only by name, number and
  // class.
  StudentRecord Dancer(std::int16_t number, const std::string& name, std::vector<std::int16_t> classes,
                       std::int16_t family = 0) {
    StudentRecord s = Student(number, name, "", family);
    // Clearing first leaves slot 0 at zero; classes[i] goes into slot i + 1.
    s.classSlots = {};
    for (std::size_t i = 0; i < classes.size(); ++i) s.classSlots[i + 1] = classes[i];
    s.Address = "9 Oak Ave";
    s.City = "Salem";
    s.State = "OR";
    s.PostalCode = "97301";
    s.Guardian = "Pat Guardian";
    return s;
  }
};

TEST_F(LabelJobsTest, AStudentInClassesThreeAndSevenGetsOneClassLabelForThreeAndTwoInARange) {
  // Classes 3 and 7 in slots 2 and 5; another student in class 3 only; one in no class.
  StudentRecord zoe = Dancer(21, "Zane, Zoe", {0, 7, 0, 3});
  StudentRecord amy = Dancer(22, "Adams, Amy", {3});
  StudentRecord bea = Dancer(23, "Brown, Bea", {});
  const std::vector<StudentRecord> byName{amy, bea, zoe};

  // Bea is in no class and gets no label. Zoe, in classes 7 and 3, gets one label, and it reads
  // Class 3.
  const auto one = OneClassLabels(byName, 10);
  ASSERT_EQ(one.size(), 2u);
  // One-class labels start with an empty line. Range labels instead end with " ".
  EXPECT_EQ(Lines(one[0]), (std::vector<std::string>{"", "Amy Adams", "No. 22", "Class 3"}));
  EXPECT_EQ(Lines(one[1]), (std::vector<std::string>{"", "Zoe Zane", "No. 21", "Class 3"}));

  // A range gives one label per class in range, and Zoe's two labels come out with class 3 before
  // class 7.
  const auto range = ClassLabels(byName, 1, 10, ClassLabelKind::NumberClassNo);
  ASSERT_EQ(range.size(), 3u);
  EXPECT_EQ(Lines(range[0]), (std::vector<std::string>{"Amy Adams", "No. 22", "Class 3", " "}));
  EXPECT_EQ(Lines(range[1]), (std::vector<std::string>{"Zoe Zane", "No. 21", "Class 3", " "}));
  EXPECT_EQ(Lines(range[2]), (std::vector<std::string>{"Zoe Zane", "No. 21", "Class 7", " "}));

  // Class 7 past the count the job reads: only class 3 counts.
  EXPECT_EQ(OneClassLabels(byName, 5).size(), 2u);
}

TEST_F(LabelJobsTest, EachClassLabelKindHasItsLines) {
  StudentRecord s = Dancer(5, "Lee, Ann", {4});
  s.Phone1 = "555-0199";
  struct Case {
    ClassLabelKind kind;
    std::vector<std::string> lines;
  } cases[] = {
      {ClassLabelKind::NameAndNumber, {"Ann Lee", "No. 5", " ", " "}},
      {ClassLabelKind::NameAndAddress, {"Ann Lee", Fit("9 Oak Ave", 30), "Salem OR  97301", " "}},
      {ClassLabelKind::NumberClassPhone, {"Ann Lee", "No. 5", "Class 4", "555-0199"}},
      {ClassLabelKind::NumberClassNo, {"Ann Lee", "No. 5", "Class 4", " "}},
  };
  for (const Case& c : cases) {
    // A range of 4 to 4 selects exactly Ann's one class.
    const auto labels = ClassLabels({s}, 4, 4, c.kind);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(Lines(labels[0]), c.lines) << static_cast<int>(c.kind);
  }
}

TEST_F(LabelJobsTest, MailingLabelsLeaveOutFamiliesAndTheTemporarilyDeleted) {
  StudentRecord own = Dancer(1, "Ames, Al", {});
  StudentRecord member = Dancer(2, "Bates, Bo", {}, 4);
  StudentRecord gone = Dancer(3, "Cobb, Cy", {});
  gone.Codes = "tA";
  StudentRecord zed = Dancer(4, "Dunn, Di", {});
  zed.PostalCode = "10001";
  const std::vector<StudentRecord> byName{own, member, gone, zed};

  // Bo is left out as a family member (family 4), and Cy as temporarily deleted ("tA"), leaving Al
  // and Di.
  const auto toGuardian = StudentLabels(byName, Addressee::Guardian);
  ASSERT_EQ(toGuardian.size(), 2u);
  EXPECT_EQ(Lines(toGuardian[0]),
            (std::vector<std::string>{"", Fit("Pat Guardian", 30), Fit("9 Oak Ave", 30), "Salem OR  97301"}));
  EXPECT_EQ(Lines(StudentLabels(byName, Addressee::Student)[1])[1], "Di Dunn");

  // Postal order puts Di's 10001 ahead of Al's 97301. Only this form puts the student's name in
  // parentheses, and the postal code has three spaces before it instead of two.
  const auto postal = PostalStudentLabels(byName, true);
  ASSERT_EQ(postal.size(), 2u);
  EXPECT_EQ(Lines(postal[0]), (std::vector<std::string>{Fit("Pat Guardian", 30), "(Di Dunn)", Fit("9 Oak Ave", 30),
                                                        "Salem OR   10001"}));
  // Without the name flag, the second line is " " instead of the parenthesised student.
  EXPECT_EQ(Lines(PostalStudentLabels(byName, false)[1])[1], " ");

  // Codes take family members and the temporarily deleted alike.
  member.Codes = "B";
  // Al has no code and is skipped. Bo ("B") and Cy ("tA") both match "AB" and come out in name
  // order.
  const auto byCode = CodeLabels({own, member, gone}, "AB", false);
  ASSERT_EQ(byCode.size(), 2u);
  EXPECT_EQ(byCode[0][0], (LabelLine{"  ", 10}));
  EXPECT_EQ(byCode[0][1].text, "Bo Bates (B)");
  // With the flag set, the first line shows the student's codes in parentheses; without it, the
  // line is two spaces.
  EXPECT_EQ(CodeLabels({gone}, "A", true)[0][0], (LabelLine{" (tA)", 10}));
}

TEST_F(LabelJobsTest, ATemporarilyDeletedFamilyGetsNoLabelInEitherOrder) {
  FamilyRecord adams = NewFamilyRecord("Adams, Al", 1, session.settings);
  adams.MailingName = "The Adams Family";
  adams.PostalCode = "b2";
  FamilyRecord baker = NewFamilyRecord("Baker, Bo", 2, session.settings);
  baker.MailingName = "The Bakers";
  // Setting family flag 2 to '1' is what this test treats as temporarily deleted, so the Bakers
  // get no label.
  SetFamilyFlag(baker, 2, '1');
  FamilyRecord cole = NewFamilyRecord("Cole, Cy", 3, session.settings);
  cole.MailingName = "The Coles";
  cole.PostalCode = "A1";
  // Postal order compares "A1" before "b2", putting the Coles first; name order puts the Adams
  // family first.
  for (bool postal : {false, true}) {
    const auto labels = FamilyLabels({adams, baker, cole}, postal);
    ASSERT_EQ(labels.size(), 2u) << postal;
    EXPECT_EQ(labels[0][0].text, postal ? "The Coles" : "The Adams Family");
    EXPECT_EQ(labels[1][0].text, postal ? "The Adams Family" : "The Coles");
    EXPECT_EQ(labels[0].back().text, " ");
  }
}

TEST(ClassRangeAnswer, FirstAndLastAsTyped) {
  struct Case {
    const char* answer;
    int first, last;
  } cases[] = {
      {"34", 34, 34}, {"12-28", 12, 28}, {" 12 - 28 ", 12, 28}, {"12-8", 12, 8},
      {"0", 0, 0},    {"3x", 0, 0},      {"5-abc", 5, 0},       {"-4", 0, 4},
  };
  for (const Case& c : cases) {
    const ClassRange range = ParseClassRange(c.answer);
    EXPECT_EQ(range.first, c.first) << c.answer;
    EXPECT_EQ(range.last, c.last) << c.answer;
  }
}

}  // namespace
}  // namespace pv::test
