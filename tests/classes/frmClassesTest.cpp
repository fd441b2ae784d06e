// The Classes window, driven through its controls.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "FindControl.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "attendance/AttendanceSheet.h"
#include "classes/ClassMessages.h"
#include "classes/frmClasses.h"
#include "records/FileNames.h"
#include "students/StudentRecord.h"

namespace pv::test {
namespace {

// Builds a class whose teacher, studio, length and price are fixed, given in the same order as the
// boxes. A closed mark of 'X' shows as a "*" after the student count, and '\0' leaves the class
// open.
ClassRecord Class(int number, const char* day, const char* time, const char* description, std::int16_t enrolled,
                  char closed = '\0') {
  return BuildClassRecord(number, {day, time, description, "Ann", "1", "45", "65"}, enrolled, closed);
}

// Each test gets scripted dialogs, a fixed clock so the date-time label can be predicted, and its
// own temporary data folder.
struct frmClassesTest : ::testing::Test {
  ScriptedDialogs dialogs;
  FixedClock clock{{{2009, 6, 15}, 15, 5, 0}};
  Session session{dialogs, clock};
  TempFolder folder;
  QWidget mainWindow;
  QPointer<frmClasses> window;

  void SetUp() override {
    session.dataFolder = folder.path();
    mainWindow.show();
  }
  void TearDown() override {
    if (window) window->accept();
    QApplication::processEvents();
  }
  std::filesystem::path ClassFile() const { return folder / kClassFile.name; }
  // Decodes the stored record of a class number, found at (number - 1) * kClassRecordLength. A
  // number past the end of the file passes an empty string to DecodeClassRecord instead of reading
  // out of range.
  ClassRecord Stored(int number) {
    const std::string bytes = ReadBytes(ClassFile());
    const std::size_t at = static_cast<std::size_t>(number - 1) * kClassRecordLength;
    return DecodeClassRecord(at < bytes.size() ? bytes.substr(at, kClassRecordLength) : "");
  }

  // Writes the records back to back, so class n sits at record n. It then waits for the window to
  // become active, because the key events and shortcuts in these tests go to the active window.
  void Open(const std::vector<ClassRecord>& classes) {
    std::string bytes;
    for (const ClassRecord& c : classes) bytes += EncodeClassRecord(c);
    WriteBytes(ClassFile(), bytes);
    window = ShowClasses(session, &mainWindow);
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  }
  QLineEdit* Box(const char* name) { return FindControl<QLineEdit>(window, name); }
  QString Text(const char* label) { return FindControl<QLabel>(window, label)->text(); }
  QPushButton* Button(const char* name) { return FindControl<QPushButton>(window, name); }
  QAction* Menu(const char* name) { return FindControl<QAction>(window, name); }
  // The box texts in field order: day, time, description, teacher, studio, length and amount.
  QStringList Boxes() {
    QStringList texts;
    for (const char* name : {"txtDay", "txtTime", "txtDescription", "txtTeacher", "txtStudio", "txtLength", "txtAmount"})
      texts << Box(name)->text();
    return texts;
  }
  // The enabled buttons, in a fixed order, so that each state can be compared as a whole list.
  QStringList Enabled() {
    QStringList names;
    for (const char* name : {"cmdAdd", "cmdDelete", "cmdSave", "cmdEmpty", "cmdClose", "cmdGoTo", "cmdPrevious",
                             "cmdNext", "cmdListClasses", "cmdEscape"})
      if (Button(name)->isEnabled()) names << name;
    return names;
  }
  // Focusing by Tab and selecting all makes the typed text replace the box's text. Leaving the box
  // afterwards is what triggers the box's check.
  void Type(const char* name, const QString& text) {
    QLineEdit* box = Box(name);
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClicks(box, text);
  }
  bool NoticeShown() { return FindControl<QLabel>(window, "lblNotice")->isVisible(); }
};

TEST_F(frmClassesTest, OpensOnClassOneWithItsControlsAndEscReturnsToTheMainWindow) {
  Open({Class(1, "Thu", "4:30P-5:30", "Tap", 7, 'X'), Class(2, "Mon", "9:00A-10:15", "Ballet I", 0)});
  EXPECT_EQ(window->windowTitle(), "Classes - Add/Change/Delete");
  EXPECT_FALSE(mainWindow.isEnabled());
  // The class number is padded to three characters, the length to three digits ("045") and the
  // amount to two decimals ("65.00").
  EXPECT_EQ(Text("lblClassNumber"), "  1");
  EXPECT_EQ(Text("lblStudents"), "7*");
  EXPECT_EQ(Text("lblDateTime"), "3:05p | Jun 15 2009");
  EXPECT_EQ(Boxes(), (QStringList{"Thu", "4:30P-5:30", "Tap", "Ann", "1", "045", "65.00"}));
  const struct {
    const char* name;
    int maxLength;
  } limits[] = {{"txtDay", 3},    {"txtTime", 12},  {"txtDescription", 12}, {"txtTeacher", 18},
                {"txtStudio", 2}, {"txtLength", 3}, {"txtAmount", 5}};
  for (const auto& l : limits) EXPECT_EQ(Box(l.name)->maxLength(), l.maxLength) << l.name;
  const struct {
    const char* name;
    const char* caption;
  } buttons[] = {{"cmdAdd", "&New"},      {"cmdDelete", "&Delete"}, {"cmdSave", "&Save"},
                 {"cmdEmpty", "&Empty"},  {"cmdClose", "&Close"},   {"cmdGoTo", "&GoTo"},
                 {"cmdPrevious", "<"},    {"cmdNext", ">"},         {"cmdListClasses", "&Lists of Classes"},
                 {"cmdEscape", "Esc"}};
  for (const auto& b : buttons) EXPECT_EQ(Button(b.name)->text(), b.caption) << b.name;
  const struct {
    const char* name;
    const char* caption;
    QKeySequence shortcut;
    bool enabled;
  } entries[] = {
      {"mnuPrevious", "&Previous Class", QKeySequence(Qt::CTRL | Qt::Key_Z), true},
      {"mnuNext", "&Next Class", QKeySequence(Qt::CTRL | Qt::Key_X), true},
      {"mnuLists", "&Lists of Classes", QKeySequence(Qt::CTRL | Qt::Key_L), true},
      {"mnuAddStudentsToaClass", "&Add Students To A Class", {}, true},
      {"mnuEnterMeasurements", "&Enter Measurements for A Class", {}, true},
  };
  for (const auto& e : entries) {
    EXPECT_EQ(Menu(e.name)->text(), e.caption);
    EXPECT_EQ(Menu(e.name)->shortcut(), e.shortcut) << e.name;
    EXPECT_EQ(Menu(e.name)->isEnabled(), e.enabled) << e.name;
  }
  EXPECT_EQ(FindControl<QMenu>(window, "mnuOptions")->title(), "&Options");
  // With a class shown, every button is enabled.
  EXPECT_EQ(Enabled(), (QStringList{"cmdAdd", "cmdDelete", "cmdSave", "cmdEmpty", "cmdClose", "cmdGoTo",
                                    "cmdPrevious", "cmdNext", "cmdListClasses", "cmdEscape"}));
  EXPECT_FALSE(NoticeShown());

  dialogs.expect("Classes - Information");
  Menu("mnuInformation")->trigger();

  QTest::keyClick(window, Qt::Key_Escape);
  EXPECT_TRUE(!window || !window->isVisible());
  EXPECT_TRUE(mainWindow.isEnabled());
  EXPECT_TRUE(dialogs.done());
}

TEST_F(frmClassesTest, ANewClassIsTypedInWithTheDayKeysAndSavedWithItsSheet) {
  Open({});
  // On an empty file, Delete, Save and Empty are disabled and no class number is shown.
  EXPECT_EQ(Enabled(), (QStringList{"cmdAdd", "cmdClose", "cmdGoTo", "cmdPrevious", "cmdNext", "cmdListClasses", "cmdEscape"}));
  EXPECT_EQ(Text("lblClassNumber"), "");

  // New takes the next free number and leaves only Save and Esc enabled.
  Button("cmdAdd")->click();
  EXPECT_EQ(Text("lblClassNumber"), "1");
  EXPECT_EQ(Text("lblStudents"), "0");
  EXPECT_EQ(Enabled(), (QStringList{"cmdSave", "cmdEscape"}));
  EXPECT_FALSE(Menu("mnuNext")->isEnabled());
  EXPECT_TRUE(Box("txtDay")->hasFocus());

  // A key other than 1 to 7 is refused with the list of keys.
  dialogs.expect("Class Day . . .");
  QTest::keyClick(Box("txtDay"), Qt::Key_M);
  EXPECT_EQ(Box("txtDay")->text(), "");
  EXPECT_EQ(dialogs.beeps, 1);
  // A digit key fills in the day's name, so 3 gives "Wed", and moves the cursor to the time box.
  QTest::keyClick(Box("txtDay"), Qt::Key_3);
  EXPECT_EQ(Box("txtDay")->text(), "Wed");
  EXPECT_TRUE(Box("txtTime")->hasFocus());

  QTest::keyClicks(Box("txtTime"), "4:00p-5:00");
  // Letters in the time are turned into capitals as they are typed.
  EXPECT_EQ(Box("txtTime")->text(), "4:00P-5:00");
  QTest::keyClick(Box("txtTime"), Qt::Key_Return);
  EXPECT_TRUE(Box("txtDescription")->hasFocus());
  // Return moves to the next box, so typing into the focused widget fills the description,
  // teacher, studio and length in turn.
  for (const char* text : {"Jazz", "Cleo", "2", "60"}) {
    QTest::keyClicks(QApplication::focusWidget(), text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
  EXPECT_TRUE(Box("txtAmount")->hasFocus());
  QTest::keyClicks(Box("txtAmount"), "70");
  QTest::keyClick(Box("txtAmount"), Qt::Key_Return);
  EXPECT_TRUE(Button("cmdSave")->hasFocus()) << "Enter in Amount moves to Save";

  QTest::keyClick(Button("cmdSave"), Qt::Key_Space);
  // Saving writes the class record and a blank attendance sheet.
  EXPECT_EQ(Stored(1), BuildClassRecord(1, {"Wed", "4:00P-5:00", "Jazz", "Cleo", "2", "60", "70"}, 0, '\0'));
  EXPECT_EQ(ReadBytes(folder / kAttendFile.name), EncodeAttendanceSheet(BlankSheet()));
  EXPECT_EQ(Text("lblClassNumber"), "  1");
  EXPECT_EQ(Boxes(), (QStringList{"Wed", "4:00P-5:00", "Jazz", "Cleo", "2", "060", "70.00"}));
  EXPECT_TRUE(NoticeShown());
  // The notice's message is kept in the label's accessibleName.
  EXPECT_EQ(FindControl<QLabel>(window, "lblNotice")->accessibleName(),
            "After making changes to your class database, you must use &Options, then Refresh in the SRD!");
  EXPECT_TRUE(Button("cmdAdd")->hasFocus());
  EXPECT_EQ(Enabled(), (QStringList{"cmdAdd", "cmdDelete", "cmdSave", "cmdEmpty", "cmdClose", "cmdGoTo",
                                    "cmdPrevious", "cmdNext", "cmdListClasses", "cmdEscape"}));
  EXPECT_TRUE(dialogs.done());
}

TEST_F(frmClassesTest, ATimeOfTheWrongFormIsRefusedAndTheStoredTimeComesBack) {
  Open({Class(1, "Thu", "4:30P-5:30", "Tap", 0)});
  const std::string before = ReadBytes(ClassFile());
  // A time of the wrong form is refused when Tab leaves the box: the stored time comes back, the
  // cursor stays in the box and there is a beep.
  dialogs.expect("Entering Class Time . . .");
  Type("txtTime", "4:00P-5:07");
  QTest::keyClick(Box("txtTime"), Qt::Key_Tab);
  EXPECT_EQ(Box("txtTime")->text(), "4:30P-5:30");
  EXPECT_TRUE(Box("txtTime")->hasFocus());
  EXPECT_EQ(dialogs.beeps, 1);

  // A click on Save that takes the cursor out of a refused box saves nothing.
  dialogs.expect("Entering Class Time . . .");
  Type("txtTime", "4:0xP-5:00");
  QTest::mouseClick(Button("cmdSave"), Qt::LeftButton);
  EXPECT_EQ(Box("txtTime")->text(), "4:30P-5:30");
  EXPECT_EQ(ReadBytes(ClassFile()), before);
  EXPECT_TRUE(dialogs.done());

  // A good time is kept.
  Type("txtTime", "10:30a-11:30");
  QTest::keyClick(Box("txtTime"), Qt::Key_Tab);
  EXPECT_EQ(Box("txtTime")->text(), "10:30A-11:30");
  EXPECT_TRUE(dialogs.done());
}

TEST_F(frmClassesTest, ALengthOrPriceThatIsNoNumberIsRefusedAndCLASSDATStaysAsItWas) {
  Open({Class(1, "Thu", "4:30P-5:30", "Tap", 0)});
  const std::string before = ReadBytes(ClassFile());
  const struct {
    const char* box;
    const char* typed;
    const char* stored;
    const char* sentence;
  } cases[] = {
      {"txtAmount", "abc", "65.00", "You entered an incorrect amount."},
      {"txtAmount", "6x", "65.00", "You entered an incorrect amount."},
      {"txtAmount", "-5", "65.00", "You entered an incorrect amount."},
      {"txtLength", "4x", "045", "You entered an incorrect length."},
      {"txtLength", "1.5", "045", "You entered an incorrect length."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.typed);
    dialogs.expect("Data Entry Problem");
    Type(c.box, QString::fromLatin1(c.typed));
    QTest::keyClick(Box(c.box), Qt::Key_Tab);
    EXPECT_TRUE(dialogs.done());
    EXPECT_EQ(dialogs.shown.back().lines.at(5), c.sentence);
    EXPECT_EQ(Box(c.box)->text(), c.stored);
    EXPECT_TRUE(Box(c.box)->hasFocus()) << "the cursor stays in the box";
  }
  QApplication::processEvents();
  // Saving with a typo left in the box refuses it the same way.
  dialogs.expect("Data Entry Problem");
  Type("txtAmount", "7y");
  Button("cmdSave")->click();
  EXPECT_EQ(Box("txtAmount")->text(), "65.00");
  EXPECT_EQ(ReadBytes(ClassFile()), before) << "CLASS.DAT byte for byte as before";
  EXPECT_TRUE(dialogs.done());

  // A sound price still saves.
  Type("txtAmount", "70");
  Button("cmdSave")->click();
  // The typed "70" is stored as 7000 cents.
  EXPECT_EQ(ClassPrice(Stored(1)), Money::FromCents(7000));
}

TEST_F(frmClassesTest, ChangeCloseEmptyAndDeleteThroughTheButtons) {
  Open({Class(1, "Thu", "4:30P-5:30", "Tap", 1, 'X'), Class(2, "Mon", "9:00A-10:15", "Ballet I", 0)});
  // A student whose first slot counts one class and whose next slot is class 1, so class 1 cannot
  // be deleted until it is emptied.
  StudentRecord student;
  student.StudentNumber = 11;
  student.classSlots = {1, 1};
  WriteBytes(folder / kStudentsFile.name, EncodeStudentRecord(student));

  // A changed teacher keeps the class closed.
  Type("txtTeacher", "Cleo");
  Button("cmdSave")->click();
  EXPECT_EQ(Stored(1).Teacher, "Cleo");
  EXPECT_TRUE(IsClosedClass(Stored(1)));
  EXPECT_EQ(Text("lblStudents"), "1*");

  // Save with nothing changed only beeps.
  const int beeps = dialogs.beeps;
  Button("cmdSave")->click();
  EXPECT_EQ(dialogs.beeps, beeps + 1);

  dialogs.expect("Closing & ReOpening A Class . . .");
  // Close on a closed class opens it again, so the "*" goes away.
  Button("cmdClose")->click();
  EXPECT_EQ(Text("lblStudents"), "1");
  EXPECT_FALSE(IsClosedClass(Stored(1)));

  dialogs.expect("Class Deletion Error");
  // Delete is refused while a student is still in the class, and the record stays as it was.
  Button("cmdDelete")->click();
  EXPECT_EQ(Stored(1).Description, "Tap");

  dialogs.expect("Permission to Empty A Class");
  // Emptying the class takes class 1 out of the student's slot.
  Button("cmdEmpty")->click();
  EXPECT_EQ(Text("lblStudents"), "0");
  EXPECT_EQ(DecodeStudentRecord(ReadBytes(folder / kStudentsFile.name)).classSlots[1], 0);

  dialogs.expect("Delete A Class", Answer::Yes);
  // After deletion, the record is shown as "Deleted" and its stored number is 0.
  Button("cmdDelete")->click();
  EXPECT_EQ(Text("lblClassNumber"), "0");
  EXPECT_EQ(Box("txtDescription")->text(), "Deleted");
  EXPECT_EQ(StoredClassNumber(Stored(1)), 0);
  EXPECT_TRUE(dialogs.done());

  // The deleted number is the next new class's.
  Button("cmdNext")->click();
  Button("cmdAdd")->click();
  EXPECT_EQ(Text("lblClassNumber"), "1");
  // Esc only cancels the New and shows the class that was shown before.
  QTest::keyClick(window, Qt::Key_Escape);
  ASSERT_TRUE(window && window->isVisible());
  EXPECT_EQ(Text("lblClassNumber"), "  2");
  EXPECT_EQ(Box("txtDescription")->text(), "Ballet I");
  EXPECT_TRUE(Button("cmdGoTo")->isEnabled());
  EXPECT_FALSE(mainWindow.isEnabled());
}

TEST_F(frmClassesTest, TheStepKeysWorkFromATextBoxAndGoToAsksForANumber) {
  Open({Class(1, "Thu", "4:30P-5:30", "Tap", 0), Class(2, "Mon", "9:00A-10:15", "Ballet I", 0),
        Class(3, "Sat", "12:15P-1:00", "Jazz", 0)});
  Box("txtTeacher")->setFocus(Qt::TabFocusReason);
  // Ctrl+X steps to the next class and Ctrl+Z to the previous one, even from a text box. From
  // class 2, two steps back reach class 1 and then wrap round to class 3.
  QTest::keyClick(Box("txtTeacher"), Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(Text("lblClassNumber"), "  2");
  QTest::keyClick(Box("txtTeacher"), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(Box("txtTeacher"), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Text("lblClassNumber"), "  3");

  dialogs.expectInput("2");
  Button("cmdGoTo")->click();
  EXPECT_EQ(dialogs.inputsShown.at(0).title, "What Class?");
  EXPECT_EQ(Box("txtDescription")->text(), "Ballet I");
  // A number with no class behind it beeps and leaves class 2 shown.
  dialogs.expectInput("9");
  Button("cmdGoTo")->click();
  EXPECT_EQ(Text("lblClassNumber"), "  2");
  EXPECT_EQ(dialogs.beeps, 1);
}

TEST_F(frmClassesTest, ReadOnlyAccessRefusesEveryChange) {
  session.accessMode = AccessMode::ReadOnly;
  Open({Class(1, "Thu", "4:30P-5:30", "Tap", 3)});
  const std::string before = ReadBytes(ClassFile());
  Type("txtTeacher", "Cleo");
  // In read-only mode, every button that would change the file shows an Access Problem box, and
  // the file stays the same byte for byte.
  for (const char* name : {"cmdAdd", "cmdSave", "cmdDelete", "cmdClose", "cmdEmpty"}) {
    dialogs.expect("Access Problem");
    Button(name)->click();
  }
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(ReadBytes(ClassFile()), before);
  EXPECT_EQ(Text("lblClassNumber"), "  1");
}

}  // namespace
}  // namespace pv::test
