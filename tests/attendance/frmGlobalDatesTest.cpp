// The Add Class Dates Globally window, driven through its controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "AttendanceFixture.h"
#include "FindControl.h"
#include "attendance/ClassDates.h"
#include "attendance/frmGlobalDates.h"

namespace pv::test {
namespace {

// Writes three classes, the second with an empty name and 0. open() queues the help box that comes
// before the window and answers it Ok.
struct frmGlobalDatesTest : ::testing::Test, AttendanceFixture {
  QWidget opener;

  void SetUp() override {
    // Three classes, one of them deleted: the count is still three.
    writeClasses({{"Mon", 2}, {"", 0}, {"Thu", 0}});
    opener.show();
  }
  void TearDown() override { EXPECT_TRUE(dialogs.done()); }

  QPointer<frmGlobalDates> open() {
    // The help box is answered before the window exists. Cancel there makes ShowGlobalDates return
    // null instead.
    dialogs.expect("HELP!  Globally Enter Class Dates", Answer::Ok);
    QPointer<frmGlobalDates> window = ShowGlobalDates(session, &opener);
    EXPECT_TRUE(window);
    return window;
  }

  // month is 1-based, and 0 leaves no month selected. The selection is cleared first so an earlier
  // case's month never carries over.
  static void enter(frmGlobalDates* window, const char* from, const char* to, int month) {
    FindControl<QLineEdit>(window, "txtFrom")->setText(QString::fromLatin1(from));
    FindControl<QLineEdit>(window, "txtTo")->setText(QString::fromLatin1(to));
    auto* months = FindControl<QListWidget>(window, "lstMonths");
    months->clearSelection();
    if (month > 0) months->item(month - 1)->setSelected(true);
  }

  static void clickOk(frmGlobalDates* window) {
    QTest::mouseClick(FindControl<QPushButton>(window, "cmdPrint"), Qt::LeftButton);
  }
};

TEST_F(frmGlobalDatesTest, ShowsItsControls) {
  QPointer<frmGlobalDates> window = open();
  EXPECT_EQ(window->windowTitle(), "Add Class Dates Globally");
  // The opener stays disabled until the window closes.
  EXPECT_FALSE(opener.isEnabled());

  EXPECT_EQ(FindControl<QGroupBox>(window, "Frame1")->title(), "What Classes?");
  EXPECT_EQ(FindControl<QGroupBox>(window, "Frame2")->title(), "Select The First Month");
  EXPECT_EQ(FindControl<QLabel>(window, "Label1")->text(), "From:");
  EXPECT_EQ(FindControl<QLabel>(window, "Label2")->text(), "To:");
  EXPECT_EQ(FindControl<QLabel>(window, "Label3")->text(), " Month:");
  EXPECT_EQ(FindControl<QLabel>(window, "Label4")->text(), "(Max = 3)");
  EXPECT_EQ(FindControl<QLineEdit>(window, "txtFrom")->toolTip(), " From What Class? ");
  EXPECT_EQ(FindControl<QLineEdit>(window, "txtTo")->toolTip(), " To What Class? ");
  auto* months = FindControl<QListWidget>(window, "lstMonths");
  EXPECT_EQ(months->toolTip(), " Scroll Then Click To Select A Starting Month ");
  ASSERT_EQ(months->count(), 12);
  EXPECT_EQ(months->item(0)->text(), "01");
  EXPECT_EQ(months->item(11)->text(), "12");
  EXPECT_TRUE(months->selectedItems().isEmpty());
  auto* ok = FindControl<QPushButton>(window, "cmdPrint");
  EXPECT_EQ(ok->text(), "O&k");
  EXPECT_EQ(ok->toolTip(), " Accept The Entries ");
  EXPECT_EQ(FindControl<QPushButton>(window, "cmdCancel")->text(), "Esc");
  auto* dates = FindControl<QCheckBox>(window, "chkDates");
  auto* phones = FindControl<QCheckBox>(window, "chkPhones");
  EXPECT_EQ(dates->text(), " Include Class &Dates");
  EXPECT_EQ(phones->text(), " Include P&hone Numbers");
  // The date and phone boxes exist in this window but stay hidden.
  EXPECT_FALSE(dates->isVisible());
  EXPECT_FALSE(phones->isVisible());
  window->close();
  EXPECT_TRUE(opener.isEnabled());
}

TEST_F(frmGlobalDatesTest, EnterMovesOnAndEscClearsTheList) {
  QPointer<frmGlobalDates> window = open();
  QApplication::setActiveWindow(window);
  auto* from = FindControl<QLineEdit>(window, "txtFrom");
  auto* to = FindControl<QLineEdit>(window, "txtTo");
  from->setFocus();
  // Return moves focus from From to To, then to the month list, without accepting the window.
  QTest::keyClick(from, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), to);
  QTest::keyClick(to, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), FindControl<QListWidget>(window, "lstMonths"));
  EXPECT_TRUE(window->isVisible());

  // A planted date shows that Esc clears classDateList as the window closes.
  session.classDateList[0] = "09/01";
  QTest::keyClick(window, Qt::Key_Escape);
  EXPECT_TRUE(!window || !window->isVisible());
  EXPECT_TRUE(opener.isEnabled());
  EXPECT_EQ(session.classDateList, ClassDateList{});
  EXPECT_EQ(dialogs.shown.size(), 1u);  // the help box alone
}

TEST_F(frmGlobalDatesTest, OkRefusesBadEntriesAndWritesNothing) {
  struct Case {
    const char* from;
    const char* to;
    int month;
    const char* sentence;
  };
  // Each range rule in turn: From must lie in 1..count and not above To, and To must be at most
  // the count. For example, 3..2 and 4..4 fail on From, and 1..4 fails on To. Month 0 means none
  // is selected.
  const Case cases[] = {
      {"0", "2", 9, "The FROM WHAT CLASS is not a valid number."},
      {"", "2", 9, "The FROM WHAT CLASS is not a valid number."},
      {"3", "2", 9, "The FROM WHAT CLASS is not a valid number."},
      {"4", "4", 9, "The FROM WHAT CLASS is not a valid number."},
      {"1", "4", 9, "The TO WHAT CLASS is not a valid number."},
      // Typos are no class numbers: nothing is read from them.
      {"1.5", "3", 9, "The FROM WHAT CLASS is not a valid number."},
      {"2x", "3", 9, "The FROM WHAT CLASS is not a valid number."},
      {"1", "3x", 9, "The TO WHAT CLASS is not a valid number."},
      {"1", "", 9, "The FROM WHAT CLASS is not a valid number."},  // an empty To is 0, below From
      {"1", "3", 0, "You must select a month by scrolling\r\nthen clicking your choice\r\nso that it is highlighted."},
  };
  QPointer<frmGlobalDates> window = open();
  for (const Case& c : cases) {
    enter(window, c.from, c.to, c.month);
    dialogs.expect("Data Entry Problem");
    clickOk(window);
    // Every refusal leaves the window open for another try.
    ASSERT_TRUE(window && window->isVisible()) << c.from << ".." << c.to;
    EXPECT_NE(dialogs.shown.back().text().find(c.sentence), std::string::npos) << c.sentence;
  }
  // Include Class Dates is checked by default, though it is hidden.
  EXPECT_TRUE(FindControl<QCheckBox>(window, "chkDates")->isChecked());
  // No refused Ok created the attendance file.
  EXPECT_FALSE(std::filesystem::exists(folder / kAttendFile.name));
  EXPECT_FALSE(opener.isEnabled());
  window->close();
}

TEST_F(frmGlobalDatesTest, OkDatesTheClassesWithStudentsAndCloses) {
  // A leftover entry that a successful Ok must clear.
  session.classDateList[3] = "left over";
  QPointer<frmGlobalDates> window = open();
  enter(window, "1", "3", 9);
  dialogs.expect("Ok . . .");
  clickOk(window);
  EXPECT_TRUE(!window || !window->isVisible());
  EXPECT_TRUE(opener.isEnabled());
  EXPECT_EQ(session.classDateList, ClassDateList{});

  // Dates are a week apart: 09/01 plus eight weeks is 10/27, at index 8.
  EXPECT_EQ(sheet(1).ClassDates[0], "09/01");
  EXPECT_EQ(sheet(1).ClassDates[8], "10/27");
  EXPECT_EQ(attendBytes().size(), kAttendanceSheetLength);  // classes 2 and 3 have no students

  // From = To = the class count: the last class alone.
  writeClasses({{"Mon", 2}, {"", 0}, {"Thu", 1}});
  window = open();
  enter(window, "3", "3", 12);
  dialogs.expect("Ok . . .");
  clickOk(window);
  // Eight weeks after 12/04 runs into the next year, which gives 01/29.
  EXPECT_EQ(sheet(3).ClassDates[0], "12/04");
  EXPECT_EQ(sheet(3).ClassDates[8], "01/29");
  // Only nine dates are written, so index 9 of class 1 stays 00/00.
  EXPECT_EQ(sheet(1).ClassDates[9], "00/00");
}

TEST_F(frmGlobalDatesTest, RefusedOrCancelledBeforeItOpens) {
  // Read-only access is refused before the window opens, and ShowGlobalDates returns null.
  session.accessMode = AccessMode::ReadOnly;
  dialogs.expect("Access Problem");
  EXPECT_EQ(ShowGlobalDates(session, &opener), nullptr);
  session.accessMode = AccessMode::ReadWrite;
  // Cancel on the help box also returns null and leaves the opener enabled.
  dialogs.expect("HELP!  Globally Enter Class Dates", Answer::Cancel);
  EXPECT_EQ(ShowGlobalDates(session, &opener), nullptr);
  EXPECT_TRUE(opener.isEnabled());
}

}  // namespace
}  // namespace pv::test
