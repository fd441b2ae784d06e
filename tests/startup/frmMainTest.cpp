// The Main Window driven as the office uses it: its load, labels, tool bar,
// lists of years and Locations, alarm and exit; the guard that ends the
// program from a window command.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QPushButton>
#include <QToolBar>
#include <cstdlib>

#include "FindControl.h"
#include "RecordingHelp.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "records/FileErrors.h"
#include "records/OsFile.h"
#include "startup/CommandLine.h"
#include "startup/FirstRun.h"
#include "startup/SettingsFile.h"
#include "startup/QtProgramEnd.h"
#include "startup/QtStartupWindows.h"
#include "startup/frmMain.h"
#include "tools/frmCode.h"
#include "families/frmFRD.h"
#include "students/frmSRD.h"
#include "reports/frmLists.h"
#include "reports/frmLabels.h"
#include "reports/frmQuery.h"
#include <QRadioButton>
#include "attendance/frmAttend.h"
#include "billing/TransactionRecord.h"
#include "ledgers/frmApportion1.h"
#include "ledgers/QtLedgerModel.h"
#include "ledgers/frmAuditLedgers.h"
#include <QPlainTextEdit>

#include <QAbstractItemView>
#include "students/StudentRecord.h"
#include "records/FileNames.h"

namespace pv {
namespace {

// Each test gets its own runtime folder, so the copy-of-the-program lock is its own.
class frmMainTest : public ::testing::Test {
 protected:
  frmMainTest() {
    // Keeps any value already set, so the destructor can put it back.
    if (const char* old = std::getenv("XDG_RUNTIME_DIR")) oldRuntime_ = old;
    setenv("XDG_RUNTIME_DIR", runtime_.path().c_str(), 1);
    session.settings.yearName = "2008-09";
    session.settings.locationNumber = 2;
    // The school name holds the byte \xE9; lblSchool later shows it as é.
    session.settings.schoolName = "Acad\xE9mie de Danse";
    // Five Location names; Location 2 gives Riverside for the school label.
    session.settings.locationNames = {"Main Street", "Riverside", "NA", "NA", "NA"};
    session.help = &help;
    // The Main Window counts the students of its data folder as it opens.
    session.dataFolder = data_.path();
    // Stands in for the access-level dialog: it counts each call and sets the mode from level, so
    // a test picks ReadOnly by changing level before Show.
    windows.askAccessLevel = [this](Session& s) {
      ++accessDialogs;
      s.accessMode = level;
    };
  }
  ~frmMainTest() override {
    setenv("XDG_RUNTIME_DIR", oldRuntime_.c_str(), 1);
    // Clears the application name, which a second-copy start changes.
    QCoreApplication::setApplicationName(QString());
  }

  // Start-up's last step: the Main Window, its access dialog and the access box.
  frmMain* Show() {
    // Showing the main window raises the Network Access box, so it is scripted first.
    dialogs.expect("Network Access");
    windows.showMainWindow(session);
    EXPECT_TRUE(dialogs.done());
    return windows.mainWindow();
  }
  // A year in `program` whose only student, Ada Lane (7), is in no family,
  // and one family; the Main Window shown.
  frmMain* ShowWithOneStudent(const test::TempFolder& program) {
    // Computes the data folder from a fresh program folder and creates it before the window opens;
    // the student and family files are written after.
    session.settings.programFolder = program.path().string();
    session.dataFolder = ComputeDataFolder(session.settings);
    std::filesystem::create_directories(session.dataFolder);
    frmMain* main = Show();
    // A new record dated by the fixed clock; only its number, 7, is set by hand.
    StudentRecord ada = NewStudentRecord("Lane, Ada", session.settings, clock.today());
    ada.StudentNumber = 7;
    test::WriteBytes(session.dataFolder / kStudentsFile.name, EncodeStudentRecord(ada));
    test::WriteBytes(session.dataFolder / kFamilyFile.name,
                     EncodeFamilyRecord(NewFamilyRecord("Lane, Ada", 40, session.settings)));
    return main;
  }
  // Both helpers search within the main window, so Show must have run first.
  QString Text(const char* label) { return test::FindControl<QLabel>(windows.mainWindow(), label)->text(); }
  QAction* Command(const char* name) { return test::FindControl<QAction>(windows.mainWindow(), name); }

  test::TempFolder runtime_;
  test::TempFolder data_;
  std::string oldRuntime_;
  test::ScriptedDialogs dialogs;
  // 15:05 on Monday 2009-06-15; the alarm test moves the minute forward.
  test::FixedClock clock{{{2009, 6, 15}, 15, 5, 0}};
  test::RecordingHelp help;
  // Built from dialogs and clock, so it is declared after them.
  Session session{dialogs, clock};
  QtStartupWindows windows;
  AccessMode level = AccessMode::ReadWrite;
  int accessDialogs = 0;
};

TEST_F(frmMainTest, AfterALevelTwoEntryShowsItsCaptionLabelsAndToolBar) {
  frmMain* main = Show();
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(main->isVisible());
  // The access dialog was asked once, and the first box reports read and write.
  EXPECT_EQ(accessDialogs, 1);
  EXPECT_EQ(dialogs.shown[0].text(),
            "You have both READ and WRITE network access.  This means that you can look at and can change any "
            "student/income/class data this session.");
  // Title and labels come from the settings: year 2008-09, Location 2, whose name is Riverside.
  EXPECT_EQ(main->windowTitle(), "Pavolistra Network Version, for 2008-09, Location 2");
  EXPECT_EQ(Text("lblSchool"), QString::fromUtf8("Académie de Danse\nRiverside - 2008-09"));
  EXPECT_EQ(Text("lblHeading"), "Student Operations");
  // The clock's 15:05 shows as 3:05p after the long date.
  EXPECT_EQ(Text("lblDateTime"), "Monday, June 15, 2009               3:05p");
  EXPECT_EQ(Text("lblAccess"), " Read & Write Access ");
  EXPECT_EQ(Text("lblCreditCard"), " No Credit Card Access ");
  EXPECT_EQ(Text("lblAlarm"), "Pavolistra Alarm Clock is Off");

  QStringList captions, tips;
  // The tool bar's actions in order, with their captions and tooltips.
  for (QAction* action : test::FindControl<QToolBar>(main, "Toolbar1")->actions()) {
    captions << action->text();
    tips << action->toolTip();
  }
  EXPECT_EQ(captions, (QStringList{"&Classes", "SRD-F5", "FRD-F6", "&AR", "App&or", "&Ledgers", "&Posting",
                                   "Atte&nd", "Lis&ts", "&Recital", "La&bels"}));
  // The seventh tool (index 6) is Posting.
  EXPECT_EQ(tips[6], " Create / Change Income Categories; &Post Charges ");
  EXPECT_EQ(Command("mnuRefresh")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F5));
  EXPECT_EQ(Command("mnuChangeYear")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y));
  // 2008-09 is not the Practice Year, so the Practice help stays off.
  EXPECT_FALSE(Command("mnuPracticeHelp")->isEnabled()) << "only in the Practice Year";
  EXPECT_FALSE(Command("mnuBackup")->isEnabled());
  EXPECT_FALSE(Command("mnuConfiguration")->isEnabled());
  EXPECT_TRUE(Command("mnuCodes")->isEnabled());

  // Label clicks: the access level's box, the about box from the bottom line.
  dialogs.expect("PassWord Level");
  // Each box is scripted just before its click, so the boxes so far are Network Access, PassWord
  // Level and About, in that order.
  QTest::mouseClick(test::FindControl<QLabel>(main, "lblAccess"), Qt::LeftButton);
  dialogs.expect("About Pavolistra");
  QTest::mouseClick(test::FindControl<QLabel>(main, "lblBottom"), Qt::LeftButton);
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(dialogs.shown[2].lines[3], "Network Version 8.10.00NT, June 15, 2009");

  // File menu help goes to the help recorder, not to a box.
  Command("mnuFileHelp")->trigger();
  ASSERT_EQ(help.shown.size(), 1u);
  EXPECT_EQ(help.shown[0].title, "Main Window File Menu");
  EXPECT_EQ(help.shown[0].last, 29);
}

TEST_F(frmMainTest, TheRecordDisplaysOpenOverTheMainWindowAndLeadBack) {
  test::TempFolder program;
  session.settings.programFolder = program.path().string();
  session.dataFolder = ComputeDataFolder(session.settings);
  std::filesystem::create_directories(session.dataFolder);
  // One student, number 7, and family 40 are written before the displays load, as at start-up.
  StudentRecord ada = NewStudentRecord("Lane, Ada", session.settings, clock.today());
  ada.StudentNumber = 7;
  test::WriteBytes(session.dataFolder / kStudentsFile.name, EncodeStudentRecord(ada));
  test::WriteBytes(session.dataFolder / kFamilyFile.name,
                   EncodeFamilyRecord(NewFamilyRecord("Lane, Ada", 40, session.settings)));
  // The displays are loaded ahead of Show and stay hidden; the known counts are copied by hand, as
  // start-up does after each load.
  windows.loadStudentDisplay(session);
  session.knownStudentCount = session.studentCount;
  windows.loadFamilyDisplay(session);
  session.knownFamilyCount = session.familyCount;
  frmSRD* srd = windows.studentDisplay();
  frmFRD* frd = windows.familyDisplay();
  ASSERT_NE(srd, nullptr);
  ASSERT_NE(frd, nullptr);
  EXPECT_FALSE(srd->isVisible()) << "loaded hidden";
  EXPECT_FALSE(frd->isVisible()) << "loaded hidden";
  frmMain* main = Show();

  // The menu command and the tool bar button take the same path: the main window is disabled while
  // the display shows student 7, and mnuMainWindow hides it and enables the main window again.
  for (const char* open : {"mnuStudentRecordDisplay", "tbrSRD"}) {
    SCOPED_TRACE(open);
    Command(open)->trigger();
    EXPECT_FALSE(main->isEnabled());
    EXPECT_TRUE(srd->isVisible());
    EXPECT_EQ(srd->currentStudentNumber(), 7);
    test::FindControl<QAction>(srd, "mnuMainWindow")->trigger();
    EXPECT_FALSE(srd->isVisible());
    EXPECT_TRUE(main->isEnabled());
  }
  EXPECT_EQ(Command("mnuStudentRecordDisplay")->shortcut(), QKeySequence(Qt::Key_F5));
  for (const char* open : {"mnuFamilyRecordDisplay", "tbrFRD"}) {
    SCOPED_TRACE(open);
    Command(open)->trigger();
    EXPECT_FALSE(main->isEnabled());
    EXPECT_TRUE(frd->isVisible());
    EXPECT_EQ(frd->currentFamilyNumber(), 40);
    // The family display goes back with its Esc button rather than a menu command.
    test::FindControl<QPushButton>(frd, "cmdEsc")->click();
    EXPECT_FALSE(frd->isVisible());
    EXPECT_TRUE(main->isEnabled());
  }
  EXPECT_EQ(Command("mnuFamilyRecordDisplay")->shortcut(), QKeySequence(Qt::Key_F6));
  EXPECT_TRUE(dialogs.done());
}

TEST_F(frmMainTest, TheQueryWindowOpensFromEachWindowAndLeadsBackToIt) {
  test::TempFolder program;
  session.settings.programFolder = program.path().string();
  session.dataFolder = ComputeDataFolder(session.settings);
  std::filesystem::create_directories(session.dataFolder);
  // Only a family file is written, so the student count stays at zero.
  test::WriteBytes(session.dataFolder / kFamilyFile.name,
                   EncodeFamilyRecord(NewFamilyRecord("Lane, Ada", 40, session.settings)));
  windows.loadFamilyDisplay(session);
  session.knownFamilyCount = session.familyCount;
  frmMain* main = Show();
  // With no students the Query window opens from neither window.
  dialogs.expect("Data Entry Problem");
  // The refusal box is the only result; the main window stays enabled.
  Command("mnuQuery")->trigger();
  EXPECT_TRUE(main->isEnabled());
  frmFRD* frd = windows.familyDisplay();
  Command("tbrFRD")->trigger();
  dialogs.expect("Data Entry Problem");
  // The family display refuses the same way, and no query window is ever made.
  test::FindControl<QAction>(frd, "mnuQuery")->trigger();
  EXPECT_NE(dialogs.shown.back().text().find("Not available - you have NO STUDENTS"), std::string::npos);
  EXPECT_EQ(windows.queryWindow(), nullptr);
  test::FindControl<QPushButton>(frd, "cmdEsc")->click();

  StudentRecord ada = NewStudentRecord("Lane, Ada", session.settings, clock.today());
  ada.StudentNumber = 7;
  ada.Guardian = "Pat Lane";
  // A student is written and the student display loaded only now, so the next attempts find one
  // student.
  test::WriteBytes(session.dataFolder / kStudentsFile.name, EncodeStudentRecord(ada));
  windows.loadStudentDisplay(session);
  session.knownStudentCount = session.studentCount;
  frmSRD* srd = windows.studentDisplay();

  Command("mnuQuery")->trigger();
  ASSERT_NE(windows.queryWindow(), nullptr);
  frmQuery* query = windows.queryWindow();
  EXPECT_TRUE(query->isVisible());
  EXPECT_FALSE(main->isEnabled());
  EXPECT_EQ(Command("mnuQuery")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
  test::FindControl<QPushButton>(query, "cmdEscape")->click();
  EXPECT_FALSE(query->isVisible());
  EXPECT_TRUE(main->isEnabled());

  // Opened from the student display, the query window disables that display, not the main window,
  // and mnuSRD returns to it on the same student.
  Command("tbrSRD")->trigger();
  test::FindControl<QAction>(srd, "mnuQuery")->trigger();
  EXPECT_FALSE(srd->isEnabled());
  EXPECT_TRUE(query->isVisible());
  test::FindControl<QAction>(query, "mnuSRD")->trigger();
  EXPECT_TRUE(srd->isVisible());
  EXPECT_TRUE(srd->isEnabled());
  EXPECT_EQ(srd->currentStudentNumber(), 7);
  test::FindControl<QAction>(srd, "mnuMainWindow")->trigger();

  // From the family display, Escape on the query window returns there with family 40 still
  // current.
  Command("tbrFRD")->trigger();
  test::FindControl<QAction>(frd, "mnuQuery")->trigger();
  EXPECT_FALSE(frd->isEnabled());
  test::FindControl<QPushButton>(query, "cmdEscape")->click();
  EXPECT_TRUE(frd->isEnabled());
  EXPECT_EQ(frd->currentFamilyNumber(), 40);
  test::FindControl<QPushButton>(frd, "cmdEsc")->click();

  // A double-click on a student's line leads to the SRD.
  Command("mnuQuery")->trigger();
  // The input is scripted before Ok asks for it; the first query type with "lane" fills lst1 with
  // five lines, and the fifth (index 4) is double-clicked.
  test::FindControl<QRadioButton>(query, "optQ1")->click();
  dialogs.expectInput(std::string("lane"));
  test::FindControl<QPushButton>(query, "cmdOk")->click();
  auto* lst1 = test::FindControl<QListWidget>(query, "lst1");
  ASSERT_EQ(lst1->count(), 5);
  // The double-click hides the query window and opens the student display on student 7.
  emit lst1->itemDoubleClicked(lst1->item(4));
  EXPECT_FALSE(query->isVisible());
  EXPECT_TRUE(srd->isVisible());
  EXPECT_EQ(srd->currentStudentNumber(), 7);
  test::FindControl<QAction>(srd, "mnuMainWindow")->trigger();
  EXPECT_TRUE(main->isEnabled());
  EXPECT_TRUE(dialogs.done());
}

TEST_F(frmMainTest, TheListsWindowOpensFromEachWindowAndLeadsBackToIt) {
  test::TempFolder program;
  session.settings.programFolder = program.path().string();
  session.dataFolder = ComputeDataFolder(session.settings);
  std::filesystem::create_directories(session.dataFolder);
  frmMain* main = Show();
  // With no students the Lists window does not open.
  dialogs.expect("Data Entry Problem");
  // The Data Entry Problem box is the only result, and listsWindow() stays null.
  Command("mnuLists")->trigger();
  EXPECT_TRUE(main->isEnabled());
  EXPECT_EQ(windows.listsWindow(), nullptr);

  StudentRecord ada = NewStudentRecord("Lane, Ada", session.settings, clock.today());
  ada.StudentNumber = 7;
  test::WriteBytes(session.dataFolder / kStudentsFile.name, EncodeStudentRecord(ada));
  test::WriteBytes(session.dataFolder / kFamilyFile.name,
                   EncodeFamilyRecord(NewFamilyRecord("Lane, Ada", 40, session.settings)));
  // Both displays load after the files are written, with the known counts set as start-up would.
  windows.loadStudentDisplay(session);
  session.knownStudentCount = session.studentCount;
  windows.loadFamilyDisplay(session);
  session.knownFamilyCount = session.familyCount;
  frmSRD* srd = windows.studentDisplay();
  frmFRD* frd = windows.familyDisplay();
  auto esc = [&] {
    // The first Esc closes the grid, the second leaves.
    for (int i = 0; i < 2; ++i) test::FindControl<QPushButton>(windows.listsWindow(), "btnEsc")->click();
  };

  // Opened from the tool bar, the lists window disables the main window until the two Escapes.
  Command("tbrLists")->trigger();
  ASSERT_NE(windows.listsWindow(), nullptr);
  EXPECT_TRUE(windows.listsWindow()->isVisible());
  EXPECT_FALSE(main->isEnabled());
  EXPECT_EQ(Command("mnuLists")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
  esc();
  EXPECT_FALSE(windows.listsWindow()->isVisible());
  EXPECT_TRUE(main->isEnabled());

  Command("tbrSRD")->trigger();
  // cmdLists on the student display opens the window over the disabled display; the two Escapes
  // return to it on student 7.
  test::FindControl<QPushButton>(srd, "cmdLists")->click();
  EXPECT_FALSE(srd->isEnabled());
  EXPECT_TRUE(windows.listsWindow()->isVisible());
  esc();
  EXPECT_TRUE(srd->isVisible());
  EXPECT_TRUE(srd->isEnabled());
  EXPECT_EQ(srd->currentStudentNumber(), 7);
  test::FindControl<QAction>(srd, "mnuMainWindow")->trigger();

  Command("tbrFRD")->trigger();
  // On the family display cmdMenu10 opens it, and its mnuFRD returns there on family 40.
  test::FindControl<QPushButton>(frd, "cmdMenu10")->click();
  EXPECT_FALSE(frd->isEnabled());
  EXPECT_TRUE(windows.listsWindow()->isVisible());
  test::FindControl<QAction>(windows.listsWindow(), "mnuFRD")->trigger();
  EXPECT_TRUE(frd->isEnabled());
  EXPECT_EQ(frd->currentFamilyNumber(), 40);
  test::FindControl<QPushButton>(frd, "cmdEsc")->click();
  EXPECT_TRUE(main->isEnabled());

  // A double-click on a student leads to the SRD, which leads back to the Main Window.
  Command("mnuLists")->trigger();
  auto* grid = test::FindControl<QAbstractItemView>(windows.listsWindow(), "ListViewStudents");
  // Double-clicking the grid's first row leads to student 7.
  emit grid->doubleClicked(grid->model()->index(0, 0));
  EXPECT_FALSE(windows.listsWindow()->isVisible());
  EXPECT_TRUE(srd->isVisible());
  EXPECT_EQ(srd->currentStudentNumber(), 7);
  test::FindControl<QAction>(srd, "mnuMainWindow")->trigger();
  EXPECT_TRUE(main->isEnabled());
  EXPECT_TRUE(dialogs.done());
}

TEST_F(frmMainTest, LevelOneRefusesEveryCommandThatChangesData) {
  level = AccessMode::ReadOnly;
  frmMain* main = Show();
  EXPECT_EQ(dialogs.shown[0].text(),
            "You have only READ network access.  This means that you can look at, but can not change any "
            "student/income/class data this session.");
  EXPECT_EQ(Text("lblAccess"), " Read Access Only ");
  // Each data-changing command shows Access Problem and opens nothing, so the main window stays
  // enabled.
  for (const char* command : {"mnuCodes", "mnuSetRegNums", "mnuNonStudentIncome"}) {
    SCOPED_TRACE(command);
    dialogs.expect("Access Problem");
    Command(command)->trigger();
    EXPECT_TRUE(dialogs.done());
    EXPECT_TRUE(main->isEnabled());
  }
  // None of them got as far as asking for input.
  EXPECT_TRUE(dialogs.inputsShown.empty());
}

TEST_F(frmMainTest, HoldsTheCopyLockWhileItRuns) {
  Show();
  InstanceLock second;
  // The first Show took the copy lock at InstanceLockPath, so a second lock on the same path
  // fails.
  EXPECT_FALSE(second.acquire(InstanceLockPath()));
  windows.showMainWindow(session);  // shown again: no second check, no second access dialog
  EXPECT_EQ(accessDialogs, 1);
  EXPECT_TRUE(dialogs.done());
}

TEST_F(frmMainTest, ASecondCopyEndsWithTheTerminationBoxBeforeTheAccessDialog) {
  InstanceLock firstCopy;
  // Taking the lock first makes this Show the second copy.
  ASSERT_TRUE(firstCopy.acquire(InstanceLockPath()));

  dialogs.expect("Termination");
  EXPECT_THROW(windows.showMainWindow(session), ProgramEnd);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text(), "Pavolistra is already running!");
  EXPECT_EQ(dialogs.shown[0].buttons, Buttons::Ok);
  // Ending as the second copy also changes the application name.
  EXPECT_EQ(QCoreApplication::applicationName(), "... duplicate instance.");
  // The access dialog is never asked.
  EXPECT_EQ(accessDialogs, 0);
  // The window object exists but was never shown.
  ASSERT_NE(windows.mainWindow(), nullptr);
  EXPECT_FALSE(windows.mainWindow()->isVisible());
}

TEST_F(frmMainTest, CodesOpensTheCodeWindowOverTheDisabledMainWindow) {
  test::TempFolder data;
  // Each of these tests points the session at an empty scratch data folder before Show.
  session.dataFolder = data.path();
  frmMain* main = Show();
  QAction* codes = Command("mnuCodes");
  EXPECT_EQ(codes->text(), "&Codes");
  codes->trigger();
  EXPECT_FALSE(main->isEnabled());
  EXPECT_EQ(session.returnTo, 'M');
  QWidget* window = nullptr;
  // The code window is found among the top-level widgets by object name, keeping a visible one.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "frmCode" && w->isVisible()) window = w;
  ASSERT_NE(window, nullptr);
  window->close();
  // processEvents lets the close reach the main window before the check.
  QCoreApplication::processEvents();
  EXPECT_TRUE(main->isEnabled());
}

TEST_F(frmMainTest, ClassesOpensFromTheMenuAndTheToolBarOverTheDisabledMainWindow) {
  test::TempFolder data;
  session.dataFolder = data.path();
  frmMain* main = Show();
  for (const char* command : {"mnuClasses", "tbrClasses"}) {
    QAction* classes = Command(command);
    ASSERT_TRUE(classes->isEnabled()) << command;
    // returnTo is preset to 'S' before each trigger, so the 'M' found afterwards was written by
    // that trigger.
    session.returnTo = 'S';
    classes->trigger();
    EXPECT_FALSE(main->isEnabled());
    EXPECT_EQ(session.returnTo, 'M');
    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "frmClasses" && w->isVisible()) window = w;
    ASSERT_NE(window, nullptr);
    // Escape closes the classes window, and the main window comes back enabled and visible.
    QTest::keyClick(window, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(main->isEnabled());
    EXPECT_TRUE(main->isVisible());
  }
  EXPECT_EQ(Command("mnuClasses")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
}

TEST_F(frmMainTest, PostingOpensTheIncomeCategoriesFromTheMenuAndTheToolBar) {
  test::TempFolder data;
  session.dataFolder = data.path();
  frmMain* main = Show();
  for (const char* command : {"mnuPosting", "tbrPosting"}) {
    QAction* posting = Command(command);
    ASSERT_TRUE(posting->isEnabled()) << command;
    // The same preset as for Classes, checked for both the menu and the tool bar command.
    session.returnTo = 'S';
    posting->trigger();
    EXPECT_FALSE(main->isEnabled());
    EXPECT_EQ(session.returnTo, 'M');
    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "frmIncomeCat" && w->isVisible()) window = w;
    ASSERT_NE(window, nullptr);
    QTest::keyClick(window, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(main->isEnabled());
    EXPECT_TRUE(main->isVisible());
  }
  EXPECT_EQ(Command("mnuPosting")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
}

TEST_F(frmMainTest, NonStudentIncomeOpensOverTheDisabledMainWindow) {
  frmMain* main = Show();
  QAction* income = Command("mnuNonStudentIncome");
  ASSERT_TRUE(income->isEnabled());
  // Preset to 'S' so the trigger must write 'M' itself.
  session.returnTo = 'S';
  income->trigger();
  EXPECT_FALSE(main->isEnabled());
  EXPECT_EQ(session.returnTo, 'M');
  QWidget* window = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "frmNonStudent" && w->isVisible()) window = w;
  ASSERT_NE(window, nullptr);
  QTest::keyClick(window, Qt::Key_Escape);
  QCoreApplication::processEvents();
  EXPECT_TRUE(main->isEnabled());
  EXPECT_TRUE(main->isVisible());
  EXPECT_TRUE(dialogs.done());
}

TEST_F(frmMainTest, ChangeActiveYearToThePracticeYearFromLocationThree) {
  test::TempFolder folder;
  session.settingsPath = folder / "PVWSTUD.INI";
  // Installs the Practice Year into a scratch folder and reads its settings into the session.
  ASSERT_TRUE(InstallIfMissing(session, folder / "pv"));
  GetIni(session);
  // Adds 2008-09 as a second year name and makes it the active year at Location 3, then writes the
  // file so the reload below can replace it.
  session.settings.yearNames[1] = "2008-09";
  session.settings.locationNames = {"Main Street", "NA", "Riverside", "NA", "NA"};
  session.settings.yearName = "2008-09";
  session.settings.locationNumber = 3;
  WriteIni(session);
  std::filesystem::create_directories(session.dataFolder);
  frmMain* main = Show();

  Command("mnuChangeYear")->trigger();
  auto* years = test::FindControl<QListWidget>(main, "lstYears");
  ASSERT_TRUE(years->isVisible());
  EXPECT_FALSE(test::FindControl<QMenu>(main, "mnuFile")->isEnabled());
  QStringList lines;
  for (int i = 0; i < years->count(); ++i) lines << years->item(i)->text();
  // The year list starts with Abort, which is selected, followed by each year name.
  EXPECT_EQ(lines, (QStringList{"Abort", "0000-00", "2008-09"}));
  EXPECT_EQ(years->currentRow(), 0);

  // The tool bar only beeps while the list shows.
  const int beeps = dialogs.beeps;
  Command("tbrRecital")->trigger();
  EXPECT_EQ(dialogs.beeps, beeps + 1);

  // Choosing 0000-00 with Return reloads the window, showing the Network Access box again.
  years->setCurrentRow(1);
  dialogs.expect("Network Access");
  QTest::keyClick(years, Qt::Key_Return);
  EXPECT_TRUE(dialogs.done());
  EXPECT_FALSE(years->isVisible());
  EXPECT_TRUE(test::FindControl<QMenu>(main, "mnuFile")->isEnabled());
  EXPECT_EQ(accessDialogs, 1) << "a reload asks for no access level";
  // The window now shows the Practice Year at Location 1.
  EXPECT_EQ(main->windowTitle(), "Pavolistra Network Version, for 0000-00, Location 1");
  EXPECT_EQ(Text("lblHeading"), "The Pavolistra Tutorial");
  EXPECT_TRUE(Command("mnuPracticeHelp")->isEnabled());
  // A fresh session reading the file shows the change was written to disk.
  Session reread{dialogs, clock};
  reread.settingsPath = session.settingsPath;
  GetIni(reread);
  EXPECT_EQ(reread.yearName(), "0000-00");
  EXPECT_EQ(reread.locationNumber(), 1);

  // The Practice Year has only one studio.
  dialogs.expect("Data Entry Problem");
  Command("mnuChangeLocation")->trigger();
  EXPECT_TRUE(dialogs.done());
  EXPECT_FALSE(test::FindControl<QListWidget>(main, "lstStudios")->isVisible());
  dialogs.expect("Help - Active Year is 0000-00");
  // In the Practice Year a click on the school label shows its own help box.
  QTest::mouseClick(test::FindControl<QLabel>(main, "lblSchool"), Qt::LeftButton);
  EXPECT_TRUE(dialogs.done());
}

TEST_F(frmMainTest, TheAlarmGoesOffAtTheTickThatReachesItsTime) {
  frmMain* main = Show();
  // The alarm time is typed in 24-hour form; the label shows it as 3:06:00 PM in bold.
  dialogs.expectInput("15:06");
  QTest::mouseClick(test::FindControl<QLabel>(main, "lblAlarm"), Qt::LeftButton);
  EXPECT_EQ(Text("lblAlarm"), "Alarm Time Set for 3:06:00 PM");
  EXPECT_TRUE(test::FindControl<QLabel>(main, "lblAlarm")->font().bold());
  // At 15:05 the tick is short of 15:06, so the only box so far is Network Access.
  main->tick();
  EXPECT_TRUE(dialogs.shown.size() == 1u) << "not yet";

  // Exit with the alarm set warns about it; Cancel keeps the program.
  dialogs.expect("Exit Pavolistra Student Operations", Answer::Cancel);
  Command("mnuExit")->trigger();
  EXPECT_EQ(dialogs.shown.back().text(), "Exiting Pavolistra now will turn OFF your Alarm Time.");
  EXPECT_TRUE(main->isVisible());

  // Moving the fixed clock to 15:07 passes the alarm time, so the next tick shows the alarm box,
  // clears the alarm and refreshes the date line.
  clock.time.minute = 7;
  dialogs.expect("Pavolistra Alarm Time");
  main->tick();
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(dialogs.shown.back().text(), "* * *  Greetings!  It is now 3:07p.  * * *");
  EXPECT_EQ(Text("lblAlarm"), "Pavolistra Alarm Clock Off");
  EXPECT_FALSE(main->alarmTime());
  EXPECT_EQ(Text("lblDateTime"), "Monday, June 15, 2009               3:07p");

  // The close box asks too; Cancel keeps the window.
  dialogs.expect("Exit Pavolistra Student Operations", Answer::Cancel);
  main->close();
  EXPECT_TRUE(main->isVisible());
  EXPECT_EQ(dialogs.shown.back().lines[2], "Don't forget about BackingUp!") << "June, from the close box";
}

TEST_F(frmMainTest, PostingDateFromTheIncomeMenu) {
  Show();
  // The date is given as MM/DD/YYYY: 09/01/2008 becomes 1 September 2008.
  dialogs.expectInput("09/01/2008");
  Command("mnuIncomeDate")->trigger();
  EXPECT_EQ(session.postingDate, DayFromCivil({2008, 9, 1}));
  EXPECT_EQ(Command("mnuIncomeDate")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
}

TEST_F(frmMainTest, RunGuardedEndsTheProcessWithTheProgramsCode) {
  // The threadsafe style runs the death test in a newly started copy of the test binary instead of
  // a plain fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // ProgramEnd{3} ends the process with exit code 3.
  EXPECT_EXIT(RunGuarded(session, [] { throw ProgramEnd{3}; }), ::testing::ExitedWithCode(3), "");
  bool ran = false;
  // An OtherFileError does not end the process; RunGuarded returns and the test goes on.
  RunGuarded(session, [&] {
    ran = true;
    throw OtherFileError("quietly");
  });
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace pv

namespace pv {
namespace {

TEST_F(frmMainTest, TheAttendanceWindowOpensFromEachWindowAndLeadsBackToIt) {
  test::TempFolder program;
  session.settings.programFolder = program.path().string();
  session.dataFolder = ComputeDataFolder(session.settings);
  std::filesystem::create_directories(session.dataFolder);
  frmMain* main = Show();
  // No students yet, so only the NO STUDENTS box appears and no attendance window is made.
  dialogs.expect("Data Entry Problem");
  Command("mnuAttendance")->trigger();
  EXPECT_NE(dialogs.shown.back().text().find("Not available - you have NO STUDENTS"), std::string::npos);
  EXPECT_TRUE(main->isEnabled());
  EXPECT_EQ(windows.attendanceWindow(), nullptr);
  EXPECT_EQ(Command("mnuAttendance")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));

  StudentRecord ada = NewStudentRecord("Lane, Ada", session.settings, clock.today());
  ada.StudentNumber = 7;
  test::WriteBytes(session.dataFolder / kStudentsFile.name, EncodeStudentRecord(ada));
  test::WriteBytes(session.dataFolder / kFamilyFile.name,
                   EncodeFamilyRecord(NewFamilyRecord("Lane, Ada", 40, session.settings)));
  windows.loadStudentDisplay(session);
  session.knownStudentCount = session.studentCount;
  windows.loadFamilyDisplay(session);
  session.knownFamilyCount = session.familyCount;
  frmSRD* srd = windows.studentDisplay();
  frmFRD* frd = windows.familyDisplay();
  auto esc = [&] { test::FindControl<QPushButton>(windows.attendanceWindow(), "cmdEsc")->click(); };

  // From the tool bar the attendance window disables the main window until its Esc.
  Command("tbrAttend")->trigger();
  ASSERT_NE(windows.attendanceWindow(), nullptr);
  EXPECT_TRUE(windows.attendanceWindow()->isVisible());
  EXPECT_FALSE(main->isEnabled());
  esc();
  EXPECT_FALSE(windows.attendanceWindow()->isVisible());
  EXPECT_TRUE(main->isEnabled());

  // From the SRD its student's attendance record shows at once.
  Command("tbrSRD")->trigger();
  // The student display is disabled and txtReport begins with the student's number and name.
  test::FindControl<QPushButton>(srd, "cmdAttend")->click();
  EXPECT_FALSE(srd->isEnabled());
  auto* record = test::FindControl<QPlainTextEdit>(windows.attendanceWindow(), "txtReport");
  EXPECT_TRUE(record->isVisible());
  EXPECT_TRUE(record->toPlainText().startsWith(" 7  Lane, Ada"));
  esc();
  EXPECT_TRUE(srd->isVisible());
  EXPECT_TRUE(srd->isEnabled());
  EXPECT_EQ(srd->currentStudentNumber(), 7);
  test::FindControl<QAction>(srd, "mnuMainWindow")->trigger();

  Command("tbrFRD")->trigger();
  // cmdMenu9 on the family display opens it, and mnuFRD returns to the family display.
  test::FindControl<QPushButton>(frd, "cmdMenu9")->click();
  EXPECT_FALSE(frd->isEnabled());
  EXPECT_TRUE(windows.attendanceWindow()->isVisible());
  test::FindControl<QAction>(windows.attendanceWindow(), "mnuFRD")->trigger();
  EXPECT_TRUE(frd->isEnabled());
  test::FindControl<QPushButton>(frd, "cmdEsc")->click();
  EXPECT_TRUE(main->isEnabled());
  EXPECT_TRUE(dialogs.done());
}

TEST_F(frmMainTest, TheApportionWindowOpensFromEachWindowWithIncomeTransactions) {
  test::TempFolder program;
  // The window is shown first and the files written after, so the displays loaded next read them.
  frmMain* main = ShowWithOneStudent(program);
  windows.loadStudentDisplay(session);
  session.knownStudentCount = session.studentCount;
  windows.loadFamilyDisplay(session);
  session.knownFamilyCount = session.familyCount;
  frmSRD* srd = windows.studentDisplay();
  frmFRD* frd = windows.familyDisplay();

  // No income transactions: each window refuses with the same box.
  const auto refused = [&](QAction* command) {
    dialogs.expect("Data Entry Problem");
    command->trigger();
    EXPECT_NE(dialogs.shown.back().text().find("You have no income transactions, so"), std::string::npos);
    EXPECT_EQ(windows.apportionWindow(), nullptr);
  };
  refused(Command("mnuApportion"));
  EXPECT_TRUE(main->isEnabled());
  EXPECT_EQ(Command("mnuApportion")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
  Command("tbrSRD")->trigger();
  refused(test::FindControl<QAction>(srd, "mnuApportion"));
  // A refused command leaves the display enabled.
  EXPECT_TRUE(srd->isEnabled());
  test::FindControl<QAction>(srd, "mnuMainWindow")->trigger();
  Command("tbrFRD")->trigger();
  refused(test::FindControl<QAction>(frd, "mnuApportion"));
  EXPECT_TRUE(frd->isEnabled());
  test::FindControl<QPushButton>(frd, "cmdEsc")->click();

  // One transaction for account 7, category 1, with 4000 cents, that is 40.00, allocated.
  TransactionRecord payment;
  payment.AccountCode = 7;
  payment.CategoryNumber = 1;
  payment.AllocatedAmount = Money::FromCents(4000);
  test::WriteBytes(session.dataFolder / kTransFile.name, EncodeTransactionRecord(payment));
  Command("tbrApportion")->trigger();
  ASSERT_NE(windows.apportionWindow(), nullptr);
  EXPECT_TRUE(windows.apportionWindow()->isVisible());
  // The window opens on transaction 1, the only one.
  EXPECT_EQ(windows.apportionWindow()->shownTransaction(), 1);
  EXPECT_FALSE(main->isEnabled());
  test::FindControl<QPushButton>(windows.apportionWindow(), "cmdEsc")->click();
  EXPECT_FALSE(windows.apportionWindow()->isVisible());
  EXPECT_TRUE(main->isEnabled());

  Command("tbrSRD")->trigger();
  // From the student display mnuSRD returns to it; from the family display Esc does.
  test::FindControl<QAction>(srd, "mnuApportion")->trigger();
  EXPECT_FALSE(srd->isEnabled());
  EXPECT_TRUE(windows.apportionWindow()->isVisible());
  test::FindControl<QAction>(windows.apportionWindow(), "mnuSRD")->trigger();
  EXPECT_TRUE(srd->isVisible());
  EXPECT_TRUE(srd->isEnabled());
  test::FindControl<QAction>(srd, "mnuMainWindow")->trigger();

  Command("tbrFRD")->trigger();
  test::FindControl<QAction>(frd, "mnuApportion")->trigger();
  EXPECT_FALSE(frd->isEnabled());
  test::FindControl<QPushButton>(windows.apportionWindow(), "cmdEsc")->click();
  EXPECT_TRUE(frd->isEnabled());
  test::FindControl<QPushButton>(frd, "cmdEsc")->click();
  EXPECT_TRUE(main->isEnabled());
  EXPECT_TRUE(dialogs.done());
}

TEST_F(frmMainTest, TheLedgersWindowOpensFromEachWindowAndRefusesLevelOneFromTheRecordDisplays) {
  test::TempFolder program;
  frmMain* main = ShowWithOneStudent(program);
  TransactionRecord payment;
  payment.AccountCode = 7;
  payment.CategoryNumber = 1;
  payment.AllocatedAmount = Money::FromCents(4000);
  // The same single transaction is written before the displays load.
  test::WriteBytes(session.dataFolder / kTransFile.name, EncodeTransactionRecord(payment));
  windows.loadStudentDisplay(session);
  session.knownStudentCount = session.studentCount;
  windows.loadFamilyDisplay(session);
  session.knownFamilyCount = session.familyCount;
  frmSRD* srd = windows.studentDisplay();
  frmFRD* frd = windows.familyDisplay();

  EXPECT_EQ(Command("mnuLedgers")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
  Command("tbrLedgers")->trigger();
  ASSERT_NE(windows.ledgersWindow(), nullptr);
  EXPECT_TRUE(windows.ledgersWindow()->isVisible());
  EXPECT_FALSE(main->isEnabled());
  // The ledger grid shows one row for that transaction.
  EXPECT_EQ(windows.ledgersWindow()->ledgerModel()->rowCount(), 1);
  test::FindControl<QPushButton>(windows.ledgersWindow(), "cmdEsc")->click();  // the grid
  test::FindControl<QPushButton>(windows.ledgersWindow(), "cmdEsc")->click();  // the window
  EXPECT_FALSE(windows.ledgersWindow()->isVisible());
  EXPECT_TRUE(main->isEnabled());

  Command("tbrSRD")->trigger();
  // cmdLedgers on the student display and cmdMenu6 on the family display open the ledgers window;
  // its mnuSRD and mnuFRD go back.
  test::FindControl<QPushButton>(srd, "cmdLedgers")->click();
  EXPECT_FALSE(srd->isEnabled());
  test::FindControl<QAction>(windows.ledgersWindow(), "mnuSRD")->trigger();
  EXPECT_TRUE(srd->isEnabled());
  test::FindControl<QAction>(srd, "mnuMainWindow")->trigger();
  Command("tbrFRD")->trigger();
  test::FindControl<QPushButton>(frd, "cmdMenu6")->click();
  EXPECT_FALSE(frd->isEnabled());
  test::FindControl<QAction>(windows.ledgersWindow(), "mnuFRD")->trigger();
  EXPECT_TRUE(frd->isEnabled());

  // Level 1: the record displays refuse; the Main Window lets it in to the daily audit.
  session.accessMode = AccessMode::ReadOnly;
  dialogs.expect("Access Problem");
  // Setting accessMode on the session is enough: cmdMenu6 now shows Access Problem and the family
  // display stays enabled.
  test::FindControl<QPushButton>(frd, "cmdMenu6")->click();
  EXPECT_TRUE(frd->isEnabled());
  test::FindControl<QPushButton>(frd, "cmdEsc")->click();
  Command("tbrSRD")->trigger();
  dialogs.expect("Access Problem");
  test::FindControl<QPushButton>(srd, "cmdLedgers")->click();
  EXPECT_TRUE(srd->isEnabled());
  test::FindControl<QAction>(srd, "mnuMainWindow")->trigger();
  // Opened from the main window at level 1, the grid holds no rows, against one row at level 2
  // above.
  Command("mnuLedgers")->trigger();
  EXPECT_TRUE(windows.ledgersWindow()->isVisible());
  EXPECT_EQ(windows.ledgersWindow()->ledgerModel()->rowCount(), 0);
  // mnuMainWindow on the ledgers window returns to the main window.
  test::FindControl<QAction>(windows.ledgersWindow(), "mnuMainWindow")->trigger();
  EXPECT_TRUE(main->isEnabled());
  EXPECT_TRUE(dialogs.done());
}

TEST_F(frmMainTest, LabelsNeedStudentsThenOpenWithTheWarning) {
  frmMain* main = Show();
  // The fixture's data folder is empty, so the student count is 0 and Labels is refused.
  dialogs.expect("Data Entry Problem");
  Command("tbrLabels")->trigger();
  ASSERT_TRUE(dialogs.done());
  EXPECT_TRUE(main->isEnabled());

  // Setting the session's count alone lets the command go on, with no student file written.
  session.studentCount = 1;
  EXPECT_EQ(Command("mnuLabels")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
  dialogs.expect("WARNING!");
  Command("mnuLabels")->trigger();
  ASSERT_TRUE(dialogs.done());
  EXPECT_EQ(dialogs.shown.back().icon, Icon::Warning);
  EXPECT_FALSE(main->isEnabled());
  frmLabels* labels = nullptr;
  // The labels window is found by type among the visible top-level widgets.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* found = qobject_cast<frmLabels*>(w); found && found->isVisible()) labels = found;
  ASSERT_NE(labels, nullptr);
  test::FindControl<QPushButton>(labels, "btnEsc")->click();
  EXPECT_TRUE(main->isEnabled());
  // After Esc the main window is enabled again and returnTo reads 'M'.
  EXPECT_EQ(session.returnTo, 'M');
}

}  // namespace
}  // namespace pv
