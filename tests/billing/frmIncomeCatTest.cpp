// The Income Categories / Posting window driven through its controls, with a
// scripted person.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "FindControl.h"
#include "RecordDisplayFixture.h"
#include "StudentFileBytes.h"
#include "TypeAndLeave.h"
#include "billing/frmIncomeCat.h"
#include "families/FamilyRecord.h"
#include "families/frmFRD.h"
#include "records/FamilyLookup.h"
#include "records/FileNames.h"
#include "records/StudentLookup.h"
#include "students/frmSRD.h"

// Failures show the texts themselves.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace pv::test {
namespace {

// MONTHS.DAT of a school: tuition, a taxed category, a registration fee whose
// prefix is the school's own, the rest unused.
std::string SchoolMonths() {
  // Each entry is {quoted line, rate, type}; 82500 lists as 8.250%, type T as Tuition, V as
  // Variable and an amount such as 35 as a $35.00 fixed fee.
  IncomeCategoryTable table = UnusedIncomeCategoryTable();
  table[0] = {CategoryLine("01 ", "TUITION"), {}, "T"};
  table[1] = {CategoryLine("02 ", "COSTUMES"), {82500}, "V"};
  table[2] = {CategoryLine("R3 ", "REGISTER"), {}, "35"};
  return FormatIncomeCategories(table);
}

// The file with category `number`'s three lines replaced.
std::string WithCategory(std::string months, int number, const std::string& line, const std::string& rate,
                         const std::string& type) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < months.size();) {
    const std::size_t end = months.find("\r\n", at);
    lines.push_back(months.substr(at, end - at));
    at = end + 2;
  }
  // Names and types are written as quoted items, rates bare.
  lines[static_cast<std::size_t>(number - 1)] = "\"" + line + "\"";
  lines[static_cast<std::size_t>(19 + number)] = rate;
  lines[static_cast<std::size_t>(39 + number)] = "\"" + type + "\"";
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  return text;
}

struct frmIncomeCatTest : RecordDisplayFixture {
  // The QPointer becomes null if the window deletes itself on leaving, so the destructor deletes
  // only a window still alive.
  QPointer<frmIncomeCat> window;
  // Records, in order, which of the four exit callbacks the window ran.
  std::vector<std::string> doors;

  ~frmIncomeCatTest() override {
    if (window) delete window.data();
  }
  std::filesystem::path Months() const { return session.dataFolder / kMonthsFile.name; }

  void Open(char returnTo = 'M', const std::string& months = SchoolMonths()) {
    WriteBytes(Months(), months);
    // returnTo picks the callback Escape uses: S for the student display, F for the family
    // display, M for the main window.
    session.returnTo = returnTo;
    // Callbacks in order: back to the SRD, to the FRD, to the main window, and posting date
    // changed.
    window = ShowIncomeCategories(session, {[this] { doors.push_back("SRD"); }, [this] { doors.push_back("FRD"); },
                                            [this] { doors.push_back("Main"); },
                                            [this] { doors.push_back("posting date"); }});
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  }
  QListWidget* List() { return FindControl<QListWidget>(window, "lstCategories"); }
  QLineEdit* Box(const char* name) { return FindControl<QLineEdit>(window, name); }
  QPushButton* Button(const char* name) { return FindControl<QPushButton>(window, name); }
  QAction* Command(const char* name) { return FindControl<QAction>(window, name); }
  QLabel* Label(const char* name) { return FindControl<QLabel>(window, name); }
  QStringList Lines() {
    QStringList lines;
    for (int i = 0; i < List()->count(); ++i) lines << List()->item(i)->text();
    return lines;
  }
  void DoubleClick(int row) {
    QListWidget* list = List();
    // A single click first and then a double click at the item's centre, as a person would choose
    // a row.
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
  }
  // Change mode, the category double-clicked (0: none), the three fields typed.
  void Type(int category, const QString& name, const QString& rate, const QString& type) {
    Command("mnuCreateChange")->trigger();
    ASSERT_TRUE(window->changing());
    // Categories are numbered from 1 and rows from 0.
    if (category > 0) DoubleClick(category - 1);
    // Each field is typed and then left, so its focus-out handling runs before the next field is
    // typed.
    TypeAndLeave(List(), Box("txtName"), name);
    TypeAndLeave(Box("txtName"), Box("txtTaxRate"), rate);
    TypeAndLeave(Box("txtTaxRate"), Box("txtType"), type);
  }
  void Save() { QTest::mouseClick(Button("cmdSave"), Qt::LeftButton); }
  // The window a record display opened.
  static frmIncomeCat* Opened() {
    // The window is created by a record display rather than by the test, so it is found among the
    // visible top-level widgets.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* found = qobject_cast<frmIncomeCat*>(w); found && found->isVisible()) return found;
    return nullptr;
  }
};

TEST_F(frmIncomeCatTest, ShowsTheCategoriesWithItsMenusAndTheDateOfToday) {
  Open();
  EXPECT_EQ(window->windowTitle(), "Income Categories / Posting");
  EXPECT_EQ(Label("lblHeading")->text(), "Current Income Categories");
  const QStringList lines = Lines();
  // Twenty categories, each row showing the prefix and padded name, the rate to three decimals and
  // the type spelt out.
  ASSERT_EQ(lines.size(), 20);
  EXPECT_EQ(lines[0], "01 TUITION    0.000%  Tuition");
  EXPECT_EQ(lines[1], "02 COSTUMES   8.250%  Variable");
  EXPECT_EQ(lines[2], "R3 REGISTER   0.000%  $35.00 - Fixed");
  EXPECT_EQ(lines[19], "20 ---------  0.000%  Variable");
  EXPECT_EQ(List()->selectionMode(), QAbstractItemView::NoSelection) << "not selectable outside change mode";
  EXPECT_FALSE(Box("txtName")->isVisible());
  EXPECT_FALSE(Button("cmdSave")->isEnabled());
  EXPECT_FALSE(Button("cmdCancel")->isEnabled());
  EXPECT_TRUE(Label("lblToday")->isVisible());
  // Today's date from the fixture's clock, shown until a posting date is set.
  EXPECT_EQ(Label("lblToday")->text(), "Dec 12 2026");
  EXPECT_FALSE(Label("lblSeeDate")->isVisible());

  const struct {
    const char* name;
    const char* caption;
    QKeySequence shortcut;
    bool enabled;
  } entries[] = {
      {"mnuCreateChange", "&Create / Change A Category", {}, true},
      {"mnuHelpCategories", "Help - &Create / Change Category", {}, true},
      {"mnuHelpLateFee", "Help - &LATE FEE Category", {}, true},
      {"mnuGlobalCharge", "&Post A Global Charge", {}, true},
      {"mnuDeleteGlobalCharge", "&Delete A Global Charge", {}, false},
      {"mnuSRD", "&Student Record Display (SRD)", QKeySequence(Qt::Key_F5), true},
      {"mnuFRD", "&Family Record Display (FRD)", QKeySequence(Qt::Key_F6), true},
      {"mnuMainWindow", "Main &Window", QKeySequence(Qt::CTRL | Qt::Key_W), true},
      {"mnuIncDate", "Inc &Date", {}, true},
  };
  for (const auto& e : entries) {
    QAction* action = Command(e.name);
    EXPECT_EQ(action->text(), e.caption) << e.name;
    EXPECT_EQ(action->shortcut(), e.shortcut) << e.name;
    EXPECT_EQ(action->isEnabled(), e.enabled) << e.name;
  }

  // Each help command opens one help entry, recorded with its title and range.
  Command("mnuHelpCategories")->trigger();
  Command("mnuHelpLateFee")->trigger();
  ASSERT_EQ(help.shown.size(), 2u);
  EXPECT_EQ(help.shown[0].title, "Creating and Naming Income Categories");
  EXPECT_EQ(help.shown[0].first, 482);
  EXPECT_EQ(help.shown[1].title, "Creating A LATE FEE Category");
  EXPECT_EQ(help.shown[1].last, 1429);

  // Global posting is refused with an error box in the network version; its Delete command starts
  // disabled.
  dialogs.expect("Network Version Unsupported Operation");
  Command("mnuGlobalCharge")->trigger();
  ASSERT_TRUE(dialogs.done());
  EXPECT_EQ(dialogs.shown.back().lines,
            (std::vector<std::string>{"The Network version of Pavolistra does not support Global Posting.", "",
                                      "Please run the non-network version to use Global Posting, and make certain "
                                      "that no other computer on your network is running Pavolistra"}));
  EXPECT_EQ(dialogs.shown.back().icon, Icon::Error);
}

TEST_F(frmIncomeCatTest, ChangeModeOffersThreeEmptyFieldsWithTheirLimitsAndTips) {
  Open();
  Command("mnuCreateChange")->trigger();
  // Change mode swaps the heading, allows selection, enables Save and Cancel and disables the
  // Options menu.
  EXPECT_EQ(Label("lblHeading")->text(), "Double Click the Category to change.");
  EXPECT_NE(List()->selectionMode(), QAbstractItemView::NoSelection);
  EXPECT_TRUE(Button("cmdSave")->isEnabled());
  EXPECT_TRUE(Button("cmdCancel")->isEnabled());
  EXPECT_FALSE(FindControl<QMenu>(window, "mnuOptions")->isEnabled());
  const struct {
    const char* name;
    const char* caption;
    int maxLength;
    const char* tip;
  } fields[] = {
      {"txtName", "Category Name", 9, " Enter An Income Category Name (we suggest UPPER CASE) "},
      {"txtTaxRate", "Tax Rate", 7, " Enter 0 For Non-Taxable or A Decimal Taxable Rate "},
      {"txtType", "Type", 6, " Enter T for Tuition, V for Variable, Or An Amount For Fixed "},
  };
  for (const auto& f : fields) {
    QLineEdit* box = Box(f.name);
    EXPECT_TRUE(box->isVisible()) << f.name;
    EXPECT_TRUE(box->text().isEmpty()) << f.name;
    EXPECT_EQ(box->maxLength(), f.maxLength) << f.name;
    EXPECT_EQ(box->toolTip(), f.tip) << f.name;
  }
  EXPECT_EQ(Label("lblName")->text(), "Category Name");
  EXPECT_EQ(Label("lblTaxRate")->text(), "Tax Rate");
  EXPECT_EQ(Label("lblType")->text(), "Type");

  // A double click chooses the category but fills in nothing.
  DoubleClick(2);
  EXPECT_EQ(window->chosenCategory(), 3);
  EXPECT_TRUE(Box("txtName")->text().isEmpty());

  // Leaving the type: "t" becomes "T".
  TypeAndLeave(List(), Box("txtType"), "t");
  EXPECT_EQ(Box("txtType")->text(), "T");

  // Cancel beeps once, leaves change mode, hides the fields and writes nothing.
  const int beeps = dialogs.beeps;
  QTest::mouseClick(Button("cmdCancel"), Qt::LeftButton);
  EXPECT_EQ(dialogs.beeps, beeps + 1);
  EXPECT_FALSE(window->changing());
  EXPECT_FALSE(Box("txtName")->isVisible());
  EXPECT_TRUE(FindControl<QMenu>(window, "mnuOptions")->isEnabled());
  EXPECT_EQ(ReadBytes(Months()), SchoolMonths());
}

TEST_F(frmIncomeCatTest, RenamingCategory3KeepsItsPrefixAndCutsATwelveCharacterNameToNine) {
  Open();
  // A double quote typed into the name would end the quoted item early.
  Type(3, "BALLET\"SHOES", "0.08375", "40");
  EXPECT_EQ(Box("txtName")->text(), "BALLET\"SH");
  Save();
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(ReadBytes(Months()), WithCategory(SchoolMonths(), 3, "R3 BALLET'SH", "0.08375", "40"));
  EXPECT_FALSE(window->changing());
  EXPECT_EQ(Label("lblHeading")->text(), "Current Income Categories");
  EXPECT_EQ(Lines()[2], "R3 BALLET'SH  8.375%  $40.00 - Fixed");
  EXPECT_TRUE(FindControl<QMenu>(window, "mnuOptions")->isEnabled());
}

TEST_F(frmIncomeCatTest, ASaveKeepsWhatAnotherWorkstationChangedMeanwhile) {
  Open();
  // Another workstation's change to category 5 reaches the file after the window has read it.
  const std::string theirs = WithCategory(SchoolMonths(), 5, "05 PRIVATES ", "0", "V");
  WriteBytes(Months(), theirs);
  Type(3, "RECITAL", "0", "v");
  Save();
  // Save rereads the file and replaces only category 3, padding RECITAL to nine characters and
  // uppercasing v.
  EXPECT_EQ(ReadBytes(Months()), WithCategory(theirs, 3, "R3 RECITAL  ", "0", "V"));
  // The list is redrawn from the reread file, so the other workstation's category shows.
  EXPECT_EQ(Lines()[4], "05 PRIVATES   0.000%  Variable");
}

TEST_F(frmIncomeCatTest, NineHyphensMakeACategoryInactive) {
  Open();
  // Nine hyphens is the name that marks a category inactive.
  Type(3, "---------", "", "");
  // Leaving the name filled in the rest; the cursor went on to Save.
  TypeAndLeave(List(), Box("txtName"), "---------");
  EXPECT_EQ(Box("txtTaxRate")->text(), "0");
  EXPECT_EQ(Box("txtType")->text(), "V");
  EXPECT_TRUE(Button("cmdSave")->hasFocus());
  Save();
  // The prefix is kept, so category 3 stays R3 while inactive.
  EXPECT_EQ(ReadBytes(Months()), WithCategory(SchoolMonths(), 3, "R3 ---------", "0", "V"));
  EXPECT_EQ(Lines()[2], "R3 ---------  0.000%  Variable");
}

TEST_F(frmIncomeCatTest, TheLateFeeCategoryIsRefusedUnlessItIsAnUntaxedFeeOfAChosenCategory) {
  Open();
  const struct {
    int category;
    const char* rate;
    const char* type;
    const char* sentence;
  } cases[] = {
      {7, "0.05", "10", "LATE FEE can't be taxable."},
      {7, "0", "0", "LATE FEE must have an amount."},
      {7, "0", "-5", "LATE FEE must have an amount."},
      {7, "", "V", "LATE FEE must have an amount."},
      {7, "0", "100", "LATE FEE amount is unreasonable."},
      {0, "0", "10", "Category creation error.  Press <Enter> for a Help Window."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.rate) + " " + c.type);
    help.shown.clear();
    Type(c.category, "LATE FEE", c.rate, c.type);
    ASSERT_FALSE(help.shown.empty()) << "leaving a LATE FEE name shows its help";
    EXPECT_EQ(help.shown[0].title, "Creating A LATE FEE Category");
    dialogs.expect("Data Entry Problem");
    Save();
    ASSERT_TRUE(dialogs.done());
    EXPECT_EQ(dialogs.shown.back().lines[5], c.sentence);
    EXPECT_EQ(ReadBytes(Months()), SchoolMonths());
    EXPECT_TRUE(window->changing()) << "the entry can be mended";
    QTest::mouseClick(Button("cmdCancel"), Qt::LeftButton);
  }
  // A blank rate is saved as 0.
  Type(7, "LATE FEE", "", "10");
  Save();
  EXPECT_EQ(ReadBytes(Months()), WithCategory(SchoolMonths(), 7, "07 LATE FEE ", "0", "10"));
  EXPECT_EQ(Lines()[6], "07 LATE FEE   0.000%  $10.00 - Fixed");
}

TEST_F(frmIncomeCatTest, APercentLateFeeIsConfirmedFirst) {
  Open();
  Type(7, "LATE FEE%", "0", "5");
  // A trailing % makes the amount a percentage, which is confirmed first; Cancel writes nothing.
  dialogs.expect("LATE FEE Category", Answer::Cancel);
  Save();
  ASSERT_TRUE(dialogs.done());
  const MessageBox& box = dialogs.shown.back();
  EXPECT_EQ(box.lines, std::vector<std::string>{"Pavolistra will create a LATE FEE Category for 5 percent."});
  EXPECT_EQ(box.buttons, Buttons::OkCancel);
  EXPECT_EQ(box.icon, Icon::Question);
  EXPECT_EQ(ReadBytes(Months()), SchoolMonths());

  dialogs.expect("LATE FEE Category", Answer::Ok);
  Save();
  EXPECT_EQ(ReadBytes(Months()), WithCategory(SchoolMonths(), 7, "07 LATE FEE%", "0", "5"));
  // Listed as a percentage, not as a fixed dollar fee.
  EXPECT_EQ(Lines()[6], "07 LATE FEE%  0.000%  5%");
}

TEST_F(frmIncomeCatTest, OtherRefusalsShowTheHelpAndKeepTheStoredCategory) {
  Open();
  const struct {
    int category;
    const char* name;
    const char* rate;
    const char* type;
  } cases[] = {
      {3, "", "0", "V"},          {3, "COSTUMES", "100", "V"}, {3, "COSTUMES", "-1", "V"},
      {3, "COSTUMES", "8.25%", "V"}, {3, "REGISTER", "0", "35x"}, {3, "REGISTER", "0", "9001"},
      {0, "REGISTER", "0", "35"},
  };
  // Refused: an empty name, rates of 100, -1 or 8.25%, a type of 35x or 9001, and no category
  // chosen; each gives the generic sentence, opens the naming help once and leaves the file as
  // opened.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "|" + c.rate + "|" + c.type + "|" + std::to_string(c.category));
    help.shown.clear();
    Type(c.category, c.name, c.rate, c.type);
    dialogs.expect("Data Entry Problem");
    Save();
    ASSERT_TRUE(dialogs.done());
    EXPECT_EQ(dialogs.shown.back().lines[5], "Category creation error.  Press <Enter> for a Help Window.");
    ASSERT_EQ(help.shown.size(), 1u);
    EXPECT_EQ(help.shown[0].title, "Creating and Naming Income Categories");
    EXPECT_EQ(ReadBytes(Months()), SchoolMonths());
    // Cancel clears change mode so the next case starts from the list.
    QTest::mouseClick(Button("cmdCancel"), Qt::LeftButton);
  }
}

TEST_F(frmIncomeCatTest, ReadOnlyAccessChangesNothing) {
  Open();
  // The access mode is changed after opening, so each command checks it when it runs.
  session.accessMode = AccessMode::ReadOnly;
  dialogs.expect("Access Problem");
  Command("mnuCreateChange")->trigger();
  dialogs.expect("Access Problem");
  Command("mnuIncDate")->trigger();
  EXPECT_TRUE(dialogs.done());
  EXPECT_FALSE(window->changing());
}

TEST_F(frmIncomeCatTest, IncDateSetsThePostingDateAndEveryDateLabel) {
  Open();
  // The scripted input answers the date prompt.
  dialogs.expectInput("06/15/2009");
  Command("mnuIncDate")->trigger();
  EXPECT_TRUE(dialogs.done());
  // The date entered becomes the session's posting date; the labels switch from today's date to a
  // warning and the income date, and the posting-date callback runs once.
  EXPECT_EQ(session.postingDate, DayFromCivil({2009, 6, 15}));
  EXPECT_FALSE(Label("lblToday")->isVisible());
  EXPECT_TRUE(Label("lblSeeDate")->isVisible());
  EXPECT_EQ(Label("lblSeeDate")->text(), "<< See Income Posting Date!");
  EXPECT_EQ(Label("lblIncomeDate")->text(), "Income Date\nJun 15 2009");
  EXPECT_EQ(doors, std::vector<std::string>{"posting date"});
}

TEST_F(frmIncomeCatTest, LeavingGoesBackToTheOpenerOrTheWindowChosen) {
  const struct {
    char returnTo;
    const char* command;  // null: Esc
    const char* door;
  } cases[] = {
      {'S', nullptr, "SRD"},      {'F', nullptr, "FRD"},      {'M', nullptr, "Main"},
      {'S', "mnuFRD", "FRD"},     {'F', "mnuSRD", "SRD"},     {'S', "mnuMainWindow", "Main"},
  };
  // Escape follows returnTo, while the SRD, FRD and Main Window commands go to their own window
  // whoever opened it.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, c.returnTo) + (c.command ? c.command : " Esc"));
    doors.clear();
    Open(c.returnTo);
    if (c.command) {
      Command(c.command)->trigger();
    } else {
      QTest::keyClick(window, Qt::Key_Escape);
    }
    // Lets deferred closing and deletion run before the checks.
    QCoreApplication::processEvents();
    EXPECT_EQ(doors, std::vector<std::string>{c.door});
    // The window may already be deleted, leaving the QPointer null.
    EXPECT_TRUE(!window || !window->isVisible());
    // Leaving closes the student and family files in every case.
    EXPECT_FALSE(session.studentFile.isOpen());
    EXPECT_FALSE(session.familyFile.isOpen());
  }
}

// The record displays' "&Posting" opens the window over the display, which
// comes back enabled at its record.
TEST_F(frmIncomeCatTest, TheRecordDisplaysPostingButtonOpensTheWindowAndLeadsBack) {
  WriteBytes(Months(), SchoolMonths());
  StudentRecord ada = NewStudentRecord("Lane, Ada", session.settings, clock.today());
  ada.StudentNumber = 42;
  // One student, number 42, and one family, so each display has a record to show.
  WriteStudents(session.dataFolder / kStudentsFile.name, {ada});
  FamilyRecord lane = NewFamilyRecord("Lane", 7, session.settings);
  WriteBytes(session.dataFolder / kFamilyFile.name, EncodeFamilyRecord(lane));

  // Both displays count their returns to the main window in backToMain.
  auto srd = std::make_unique<frmSRD>(session, [this] { ++backToMain; });
  auto frd = std::make_unique<frmFRD>(session, [this] { ++backToMain; });
  srd->load();
  frd->load();
  session.knownStudentCount = session.studentCount;
  session.knownFamilyCount = session.familyCount;
  srd->showFromMainWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(srd.get()));
  QTest::mouseClick(FindControl<QPushButton>(srd.get(), "cmdPosting"), Qt::LeftButton);
  // Posting marks the SRD as the opener and disables it while the window is up.
  EXPECT_EQ(session.returnTo, 'S');
  EXPECT_FALSE(srd->isEnabled());
  window = Opened();
  ASSERT_TRUE(window);
  // Escape leads back to the SRD, enabled again at student 42.
  QTest::keyClick(window, Qt::Key_Escape);
  QCoreApplication::processEvents();
  EXPECT_TRUE(srd->isEnabled());
  EXPECT_TRUE(srd->isVisible());
  EXPECT_EQ(srd->currentStudentNumber(), 42);

  srd->hide();
  frd->showFromMainWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frd.get()));
  // On the FRD the Posting button is cmdMenu7, and it records F as the opener.
  QTest::mouseClick(FindControl<QPushButton>(frd.get(), "cmdMenu7"), Qt::LeftButton);
  EXPECT_EQ(session.returnTo, 'F');
  EXPECT_FALSE(frd->isEnabled());
  window = Opened();
  ASSERT_TRUE(window);
  // Main Window runs the FRD's back-to-main callback once and hides the FRD.
  Command("mnuMainWindow")->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(backToMain, 1);
  EXPECT_FALSE(frd->isVisible());
}

}  // namespace
}  // namespace pv::test
