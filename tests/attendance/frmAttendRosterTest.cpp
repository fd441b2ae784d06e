// "Attendance Selections", driven through its controls.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include "AttendanceSchool.h"
#include "FindControl.h"
#include "attendance/frmAttendRoster.h"
#include "attendance/frmAttend.h"
#include "records/TextRecords.h"
#include "tools/HelpText.h"

namespace pv::test {
namespace {

// Fixture that writes two students and three classes, then opens the roster window over a visible
// opener. The close callback only sets `closed`, so a test can check that the window reported its
// own dismissal.
struct frmAttendRosterTest : AttendanceSchool {
  QWidget opener;
  // A QPointer reads null once the window is destroyed, so the checks after Cancel and the close
  // in TearDown never touch a dangling window.
  QPointer<frmAttendRoster> window;
  bool closed = false;

  void SetUp() override {
    // Class 3 is written with 0, and the print test counts on it having no students, so it
    // produces no sheet.
    WriteStudentFile({Student(1, "Abel, Ann", {1, 2}), Student(2, "Baker, Bo", {2})});
    WriteClasses({Class(1, "Mon", 1), Class(2, "Tue", 2), Class(3, "Wed", 0)});
    session.print.chosenFontSize = 10;
    // The opener must be shown so the tests can see it disabled while the roster is up and enabled
    // again after Cancel.
    opener.show();
    window = ShowAttendRoster(session, &opener, [this] { closed = true; });
  }
  void TearDown() override {
    // Every dialog a test queued with expect must have been shown by now.
    EXPECT_TRUE(dialogs.done());
    // Cancel may already have destroyed the window, so close it only if the pointer is still live.
    if (window) window->close();
  }
  // Only fills the two boxes; nothing is checked until Print is clicked.
  void Enter(const char* from, const char* to) {
    FindControl<QLineEdit>(window, "txtFrom")->setText(QString::fromLatin1(from));
    FindControl<QLineEdit>(window, "txtTo")->setText(QString::fromLatin1(to));
  }
  void Print() { FindControl<QPushButton>(window, "cmdPrint")->click(); }
};

TEST_F(frmAttendRosterTest, ControlsAndTheNoteOfTheClassOrder) {
  EXPECT_EQ(window->windowTitle(), "Attendance Selections");
  EXPECT_FALSE(opener.isEnabled());
  EXPECT_EQ(FindControl<QLineEdit>(window, "txtFrom")->maxLength(), 3);
  EXPECT_EQ(FindControl<QLineEdit>(window, "txtTo")->toolTip(), " To What Class? ");
  EXPECT_EQ(FindControl<QLabel>(window, "Label5")->text(), AttendanceRosterNote(false));
  // The window shows the false variant of the note, and the other variant must mention
  // CHRONOLOGICAL.
  EXPECT_NE(AttendanceRosterNote(true).indexOf("CHRONOLOGICAL"), -1);
  auto* dates = FindControl<QCheckBox>(window, "chkDates");
  auto* months = FindControl<QListWidget>(window, "lstMonths");
  EXPECT_EQ(dates->text(), " Include Class &Dates");
  EXPECT_EQ(FindControl<QCheckBox>(window, "chkPhones")->text(), " Include P&hone Numbers");
  EXPECT_EQ(FindControl<QCheckBox>(window, "chkCodes")->text(), " Include Student Codes");
  // The month list is usable only while Include Class Dates is checked.
  EXPECT_FALSE(months->isEnabled());
  dates->setChecked(true);
  EXPECT_TRUE(months->isEnabled());

  FindControl<QPushButton>(window, "cmdHelp")->click();
  ASSERT_EQ(help.shown.size(), 1u);
  EXPECT_EQ(help.shown[0].first, 176);
  EXPECT_EQ(help.shown[0].title, "Printing An Attendance Roster");

  // A leftover date is planted so the Cancel path can be shown to clear classDateList.
  session.classDateList[0] = "09/01";
  FindControl<QPushButton>(window, "cmdCancel")->click();
  // A destroyed window and a merely hidden one both count as closed.
  EXPECT_TRUE(!window || !window->isVisible());
  EXPECT_TRUE(opener.isEnabled());
  EXPECT_TRUE(closed);
  EXPECT_TRUE(session.classDateList[0].empty());
}

TEST_F(frmAttendRosterTest, PrintRefusesBadEntriesAndAsksTheFontOnce) {
  // Class 4 is past the three written classes, so Print refuses before anything else is checked.
  Enter("4", "4");
  dialogs.expect("Data Entry Problem");
  Print();
  EXPECT_NE(dialogs.shown.back().text().find("FROM/TO WHAT CLASS not valid."), std::string::npos);
  // The range 1..3 now passes, but with dates included and no month chosen the second refusal is
  // about the month.
  Enter("1", "3");
  FindControl<QCheckBox>(window, "chkDates")->setChecked(true);
  dialogs.expect("Data Entry Problem");
  Print();
  EXPECT_NE(dialogs.shown.back().text().find("You must select a month by scrolling"), std::string::npos);
  // Neither refusal started a print job.
  EXPECT_EQ(printer.jobsEnded, 0);

  FindControl<QListWidget>(window, "lstMonths")->item(8)->setSelected(true);
  // The font question is queued only for this first good Print. The second Print below expects no
  // such box.
  dialogs.expect("Font Selection", Answer::Yes);
  dialogs.expect("Ok . . .");
  Print();
  EXPECT_EQ(session.print.printJobNumber, 11);
  EXPECT_EQ(session.print.recommendedFont, "Courier  or  Courier New");
  EXPECT_EQ(printer.jobsEnded, 2);  // one job a sheet; class 3 has no students
  dialogs.expect("Ok . . .");
  Print();
  // The second run adds two more jobs, one per class that has students, without asking the font
  // again.
  EXPECT_EQ(printer.jobsEnded, 4);
}

// For each attendance help topic, the shipped text must have non-empty lines at the topic's first
// and last positions. Topics made from the line just before and just after must read blank.
TEST(AttendanceHelp, TopicsStandOnTheirLines) {
  ScriptedDialogs dialogs;
  FixedClock clock;
  Session session{dialogs, clock};
  for (const HelpTopic& topic : {kAttendanceHelp, kAttendanceRosterHelp}) {
    const std::vector<std::string> shown = TopicLines(ShippedHelpText(), topic, session);
    // Index 0 comes before the topic's lines, and the range first..last is inclusive. For example,
    // first 10 and last 14 need 6 entries, with the last line at index 5.
    ASSERT_GE(shown.size(), static_cast<std::size_t>(topic.last - topic.first + 2));
    EXPECT_FALSE(shown[1].empty()) << topic.title;
    EXPECT_FALSE(shown[static_cast<std::size_t>(topic.last - topic.first + 1)].empty()) << topic.title;
    // A one-line topic on the neighbouring line reads empty, so the topic's text starts exactly at
    // first and ends at last.
    EXPECT_EQ(TopicLines(ShippedHelpText(), {topic.first - 1, topic.first - 1, "x"}, session).at(1), "");
    EXPECT_EQ(TopicLines(ShippedHelpText(), {topic.last + 1, topic.last + 1, "x"}, session).at(1), "");
  }
}

}  // namespace
}  // namespace pv::test
