// The Print Labels window driven through its option buttons, boxes and frame,
// with the scripted person answering its boxes.
#include "reports/frmLabels.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "FindControl.h"
#include "ListsFixture.h"
#include "records/StudentLookup.h"
#include "reports/MasterLists.h"
#include "students/StudentDeletion.h"

namespace pv::test {
namespace {

// Another workstation's person: agrees to everything.
class AgreeingWorkstation : public Dialogs {
 public:
  // This workstation answers Yes to any box with YesNo or YesNoCancel buttons and Ok to every
  // other box, and gives no input.
  Answer show(const MessageBox& box) override {
    return box.buttons == Buttons::YesNo || box.buttons == Buttons::YesNoCancel ? Answer::Yes : Answer::Ok;
  }
  std::optional<std::string> input(const InputBox&) override { return std::nullopt; }
  void beep() override {}
  Progress& progress() override { return progress_; }
  void setBusyPointer(bool) override {}

 private:
  UnseenProgress progress_;
};

struct frmLabelsTest : ListsFixture {
  std::unique_ptr<frmLabels> window;
  int closedCount = 0;

  void Open(const std::vector<StudentRecord>& students) {
    Write(students);
    LoadStudentTables(session);
    // The close callback counts how many times the window reports closing.
    window = std::make_unique<frmLabels>(session, nullptr, [this] { ++closedCount; });
    window->show();
  }
  // The QString name is converted to Latin-1 because FindControl takes a C string.
  QRadioButton* Option(const QString& name) { return FindControl<QRadioButton>(window.get(), name.toLatin1().constData()); }
  QRadioButton* Mailing(int k) { return Option(QStringLiteral("optMailing%1").arg(k)); }
  QRadioButton* ClassKind(int k) { return Option(QStringLiteral("optClass%1").arg(k)); }
  QRadioButton* Sort(int k) { return Option(QStringLiteral("optSort%1").arg(k)); }
  QCheckBox* Codes() { return FindControl<QCheckBox>(window.get(), "chkCodes"); }
  QLineEdit* Box(const char* name) { return FindControl<QLineEdit>(window.get(), name); }
  void Click(const char* name) { FindControl<QPushButton>(window.get(), name)->click(); }
  // The sentence of the last Data Entry Problem box.
  std::string Problem() const {
    EXPECT_EQ(dialogs.shown.back().title, "Data Entry Problem");
    // The refusal sentence is read from index 5 of the last box's lines.
    return dialogs.shown.back().lines.at(5);
  }
  std::vector<std::string> Labelled(const std::string& prefix) const {
    std::vector<std::string> texts;
    for (const PrintedText& t : printer.texts)
      if (t.text.rfind(prefix, 0) == 0) texts.push_back(t.text);
    return texts;
  }
  // Students without families or classes, "Name 01" ... numbered from 101.
  static std::vector<StudentRecord> Many(ListsFixture& f, int count) {
    std::vector<StudentRecord> students;
    for (int n = 1; n <= count; ++n) {
      char name[32];
      std::snprintf(name, sizeof name, "Name, %02d", n);
      StudentRecord s = f.Student(static_cast<std::int16_t>(100 + n), name, "");
      s.classSlots = {};
      students.push_back(s);
    }
    return students;
  }
};

// Each case clicks a control and then reads both sort options and the Codes box. For example, One
// Student and One Class uncheck and disable both sorts and disable Codes as well.
TEST_F(frmLabelsTest, TheChoiceRules) {
  Open(School());
  EXPECT_EQ(window->windowTitle(), "Print Labels");
  struct State {
    bool alphabetical, postal, alphabeticalEnabled, postalEnabled, codesEnabled;
  };
  auto state = [&] {
    return State{Sort(0)->isChecked(), Sort(1)->isChecked(), Sort(0)->isEnabled(), Sort(1)->isEnabled(),
                 Codes()->isEnabled()};
  };
  struct Case {
    const char* what;
    std::function<void()> act;
    State expected;
  } cases[] = {
      {"NonFamily Students", [&] { Mailing(0)->click(); }, {true, false, true, true, true}},
      {"Families", [&] { Mailing(1)->click(); }, {true, false, true, true, false}},
      {"One Student", [&] { Mailing(2)->click(); }, {false, false, false, false, false}},
      {"One Class", [&] { Mailing(3)->click(); }, {false, false, false, false, false}},
      {"[SN]", [&] { Mailing(4)->click(); }, {true, false, true, false, false}},
      {"[RN]", [&] { Mailing(5)->click(); }, {true, false, true, false, false}},
      {"a class kind", [&] { ClassKind(2)->click(); }, {true, false, true, false, false}},
      {"NonFamily again, then Postal", [&] { Mailing(0)->click(); Sort(1)->click(); }, {false, true, true, true, false}},
      {"Alphabetical again", [&] { Sort(0)->click(); }, {true, false, true, true, true}},
  };
  for (const Case& c : cases) {
    c.act();
    const State s = state();
    EXPECT_EQ(s.alphabetical, c.expected.alphabetical) << c.what;
    EXPECT_EQ(s.postal, c.expected.postal) << c.what;
    EXPECT_EQ(s.alphabeticalEnabled, c.expected.alphabeticalEnabled) << c.what;
    EXPECT_EQ(s.postalEnabled, c.expected.postalEnabled) << c.what;
    EXPECT_EQ(s.codesEnabled, c.expected.codesEnabled) << c.what;
  }
  // A class kind clears every mailing kind, and a mailing kind every class kind.
  ClassKind(1)->click();
  // There are six mailing kinds and four class kinds.
  for (int k = 0; k < 6; ++k) EXPECT_FALSE(Mailing(k)->isChecked()) << k;
  Mailing(1)->click();
  for (int k = 0; k < 4; ++k) EXPECT_FALSE(ClassKind(k)->isChecked()) << k;

  // Ticking Codes shows the code box with the cursor in it; clearing empties and hides it.
  Mailing(0)->click();
  // The window is activated so the cursor can go into txtCodes when Codes is ticked.
  window->activateWindow();
  Codes()->click();
  EXPECT_TRUE(Box("txtCodes")->isVisible());
  EXPECT_EQ(Box("txtCodes")->maxLength(), 4);
  Box("txtCodes")->setText("AB");
  Codes()->click();
  EXPECT_FALSE(Box("txtCodes")->isVisible());
  EXPECT_EQ(Box("txtCodes")->text(), "");
  // Families clear a ticked Codes.
  Codes()->click();
  Mailing(1)->click();
  EXPECT_FALSE(Codes()->isChecked());
  EXPECT_FALSE(Box("txtCodes")->isVisible());
  // None of these choices may raise a box.
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(frmLabelsTest, TheRefusalsInTheirOwnWords) {
  std::vector<StudentRecord> students = School();  // Abel 7 (family 3), Baker 12, Cole 15
  Open(students);
  // Three classes exist, so the class prompt gives 3 as the maximum.
  WriteClasses({Class(1, "Mon", " 4:00P-5:00", 0), Class(2, "Tue", " 5:00P-6:00", 0), Class(3, "Wed", " 6:00P-7:00", 0)});

  ClassKind(0)->click();
  // "12-8" is a reversed range and is refused on its second number. "0", "4" (above 3) and "2-4"
  // (ending above 3) are refused as invalid numbers.
  for (auto [answer, text] : {std::pair{"12-8", "The second class number is not valid."},
                              std::pair{"0", "Invalid Class Number(s)."}, std::pair{"4", "Invalid Class Number(s)."},
                              std::pair{"2-4", "Invalid Class Number(s)."}}) {
    dialogs.expectInput(answer);
    dialogs.expect("Data Entry Problem");
    Click("cmdOk");
    ASSERT_TRUE(dialogs.done()) << answer;
    EXPECT_EQ(Problem(), text) << answer;
  }
  EXPECT_EQ(dialogs.inputsShown.back().title, "Labels for What Class?");
  EXPECT_NE(dialogs.inputsShown.back().prompt.find("Maximum is 3."), std::string::npos);

  // The [SN] range: the same student twice; a family member; a number nobody has.
  Mailing(4)->click();
  Click("cmdOk");
  ASSERT_TRUE(dialogs.done());
  EXPECT_TRUE(FindControl<QGroupBox>(window.get(), "frameWhatStudents")->isVisible());
  EXPECT_EQ(FindControl<QLabel>(window.get(), "Label3")->text(),
            "Enter above two non-family student numbers in an alphabetical sequence.");
  // boxesKept is true only for the family-member refusal; every other refusal empties the From
  // box.
  struct Case {
    const char* from;
    const char* to;
    std::string text;
    bool boxesKept;
  } cases[] = {
      {"12", "12", "The FROM student must alphabetically\r\npreceed the TO student.", false},
      {"7", "12", "Abel, Ann is a family student.\r\nYou must select a non-family student.", true},
      {"99", "12", "Can't find Student Number 99.", false},
      {"12", "98", "Can't find a Student Number 98.", false},
      {"0", "12", "You have not entered a valid student number.", false},
      // Exact characters: "baker" comes after "Cole".
      {"12", "15", "The FROM student must alphabetically\r\npreceed the TO student.", false},
  };
  for (const Case& c : cases) {
    Box("txtFromStudent")->setText(QString::fromLatin1(c.from));
    Box("txtToStudent")->setText(QString::fromLatin1(c.to));
    dialogs.expect("Data Entry Problem");
    Click("cmdOkWhatStudents");
    ASSERT_TRUE(dialogs.done()) << c.from;
    EXPECT_EQ(Problem(), c.text) << c.from;
    EXPECT_EQ(Box("txtFromStudent")->text().isEmpty(), !c.boxesKept) << c.from;
  }
  EXPECT_TRUE(printer.texts.empty());

  // Codes ticked with an empty box.
  Click("cmdCancelWhatStudents");
  Mailing(0)->click();
  Codes()->click();
  const int beeps = dialogs.beeps;
  dialogs.expect("Selection Problem");
  Click("cmdOk");
  ASSERT_TRUE(dialogs.done());
  EXPECT_EQ(dialogs.shown.back().text(), "When you select the Codes Check Box,\r\nyou must enter at least one code.");
  EXPECT_EQ(dialogs.beeps, beeps + 1);
}

// Zoe is in classes 7 and 3, and ten classes exist, so a 1-10 range reaches both of them.
TEST_F(frmLabelsTest, ClassesThreeAndSevenThroughTheWindow) {
  StudentRecord both = Student(30, "Zane, Zoe", "");
  both.classSlots = {};
  both.classSlots[1] = 7;
  both.classSlots[2] = 3;
  Open({both});
  std::vector<ClassRecord> classes;
  for (int n = 1; n <= 10; ++n) classes.push_back(Class(n, "Mon", " 4:00P-5:00", 0));
  WriteClasses(classes);

  Mailing(3)->click();
  dialogs.expect("Labels", Answer::Ok);
  dialogs.expect("Ready to Print Labels", Answer::Ok);
  dialogs.expect("Ok . . .");
  Click("cmdOk");
  ASSERT_TRUE(dialogs.done());
  // One Class prints a single class label, "Class 3".
  EXPECT_EQ(Labelled("Class "), std::vector<std::string>{"Class 3"});

  printer.texts.clear();
  ClassKind(3)->click();
  dialogs.expectInput("1-10");
  dialogs.expect("Ready to Print Labels", Answer::Ok);
  dialogs.expect("Ok . . .");
  Click("cmdOk");
  ASSERT_TRUE(dialogs.done());
  // The class range prints one label per class Zoe attends, in class-number order.
  EXPECT_EQ(Labelled("Class "), (std::vector<std::string>{"Class 3", "Class 7"}));
  // The ready box is the second-to-last box shown, just before "Ok . . .". Its default is Cancel,
  // and it reports the font and the vertical adjustment.
  const MessageBox& ready = dialogs.shown[dialogs.shown.size() - 2];
  EXPECT_EQ(ready.defaultButton, Answer::Cancel);
  EXPECT_EQ(ready.lines[2], "Font: Courier New    Font Size: 10");
  EXPECT_EQ(ready.lines[3], "Vertical Adjustment:  0");

  // Cancel at the ready box beeps and prints nothing.
  printer.texts.clear();
  const int beeps = dialogs.beeps;
  dialogs.expectInput("3");
  dialogs.expect("Ready to Print Labels", Answer::Cancel);
  Click("cmdOk");
  EXPECT_TRUE(printer.texts.empty());
  EXPECT_EQ(dialogs.beeps, beeps + 2);  // the beep before the question and the one after Cancel
}

TEST_F(frmLabelsTest, The21stOneStudentLabelOnOneByFourStockPrintsTheTwentyWaiting) {
  // Twenty-one students are written, so the batch can reach the 20 that 1 x 4 stock allows.
  Open(Many(*this, 21));
  Mailing(2)->click();
  for (int n = 1; n <= 20; ++n) {
    dialogs.expectInput(std::to_string(100 + n));
    dialogs.expect("Print One Student");
    Click("cmdOk");
  }
  ASSERT_TRUE(dialogs.done());
  EXPECT_EQ(dialogs.shown.back().text(), "Print information for " + Fit("Name, 20", 30) + "\r\nhas been memorized.");
  // Each accepted number is memorized rather than printed, so the batch grows to 20.
  EXPECT_EQ(window->desk().batchCount(), 20u);
  // The family kinds wait until the batch is printed.
  dialogs.expect("One Student Labels");
  // While the batch waits, choosing NonFamily is refused with a box and the One Student option
  // stays checked.
  Mailing(0)->click();
  EXPECT_TRUE(Mailing(2)->isChecked());

  dialogs.expect("Labels for One Student", Answer::Ok);
  dialogs.expect("Ok . . .");
  // With the batch full, cmdOk asks no number and prints the twenty. Each name is printed as "01
  // Name", with its parts in reverse order.
  Click("cmdOk");
  ASSERT_TRUE(dialogs.done());
  EXPECT_NE(dialogs.shown[dialogs.shown.size() - 2].lines[0].find("maximum of 20"), std::string::npos);
  const auto names = Labelled("01 Name");
  EXPECT_EQ(Labelled("20 Name").size(), 1u);
  EXPECT_EQ(names.size(), 1u);
  EXPECT_EQ(printer.jobsEnded, 1);
  EXPECT_EQ(printer.page(), 1);
  // After printing, a single job of one page has ended and the batch is empty.
  EXPECT_EQ(window->desk().batchCount(), 0u);

  // On 1 x 2 5/8 stock the batch holds 30.
  FindControl<QRadioButton>(window.get(), "optType2")->click();
  dialogs.expectInput("121");
  dialogs.expect("Print One Student");
  Click("cmdOk");
  EXPECT_TRUE(dialogs.done());
}

TEST_F(frmLabelsTest, ABatchAfterAnotherWorkstationDeletesAStudentFindsTheOthersByNumber) {
  Open(Many(*this, 3));
  Mailing(2)->click();
  for (const char* n : {"103", "101", "102"}) {
    dialogs.expectInput(n);
    dialogs.expect("Print One Student");
    Click("cmdOk");
  }
  ASSERT_TRUE(dialogs.done());
  // Another workstation removes student 101 (record 1): the records after it move down.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    AgreeingWorkstation person;
    FixedClock clock;
    Session other{person, clock};
    other.settings = session.settings;
    other.dataFolder = session.dataFolder;
    const bool removed = RemoveStudent(other, 101, 1, false);
    other.studentFile.close();
    _exit(removed ? 0 : 1);
  }
  int status = 0;
  // The parent waits for the child and requires a clean exit 0 before relying on the changed file.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  dialogs.expect("Label Print Job Pending", Answer::Yes);
  dialogs.expect("Data Entry Problem");  // student 101 is gone
  dialogs.expect("Ok . . .");
  // Esc with a batch pending asks whether to print it. Yes prints it: 101 is reported missing and
  // the others are still found by number, even though their records moved.
  window->reject();
  ASSERT_TRUE(dialogs.done());
  const std::size_t shown = dialogs.shown.size();
  EXPECT_EQ(dialogs.shown[shown - 2].lines[0], "Pavolistra can't find Student 101.");
  EXPECT_EQ(dialogs.shown[shown - 3].lines[0].substr(0, 14), "You have  3 la");
  std::vector<std::string> names;
  for (const PrintedText& t : printer.texts)
    if (t.text.find(" Name") != std::string::npos) names.push_back(t.text);
  // The remaining labels print in the order they were memorized, 103 before 102.
  EXPECT_EQ(names, (std::vector<std::string>{"03 Name", "02 Name"}));
  EXPECT_TRUE(window->isVisible()) << "Yes prints the batch and the window stays";

  // With the batch empty, Esc closes the window.
  window->reject();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(closedCount, 1);
  EXPECT_EQ(session.returnTo, 'M');
}

TEST_F(frmLabelsTest, TheCloseBoxAsksAboutTheWaitingBatchAsEscDoes) {
  Open(Many(*this, 2));
  Mailing(2)->click();
  dialogs.expectInput("101");
  dialogs.expect("Print One Student");
  Click("cmdOk");
  dialogs.expect("Label Print Job Pending", Answer::No);
  // The close box asks the same question as Esc. Answering No shows an error-icon box, discards
  // the batch without printing and closes the window.
  window->close();
  ASSERT_TRUE(dialogs.done());
  EXPECT_EQ(dialogs.shown.back().icon, Icon::Error);
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(printer.texts.empty());
  EXPECT_EQ(window->desk().batchCount(), 0u);
}

TEST_F(frmLabelsTest, HelpOnTheButtonAndOnARightClickOfEitherRange) {
  Open(School());
  Click("cmdHelp");
  QTest::mouseClick(Mailing(4), Qt::RightButton);
  QTest::mouseClick(Mailing(5), Qt::RightButton);
  ASSERT_EQ(help.shown.size(), 3u);
  EXPECT_EQ(help.shown[0].first, 652);
  EXPECT_EQ(help.shown[0].title, "Mailing and Other Labels");
  EXPECT_EQ(help.shown[1].first, 2014);
  EXPECT_EQ(help.shown[2].last, 2054);
}

}  // namespace
}  // namespace pv::test
