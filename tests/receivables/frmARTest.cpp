// The Accounts Receivable window driven through its controls with a scripted
// person and a recording printer, on the small school: Ann Adams (student
// 101, on her own, 40.00 due in TUITION) and the Bakers (family 7: Bob 102 in
// class 1, Cy 103 in class 2). Categories: 1 TUITION, 2 COSTUMES, 3 LATE FEE.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <regex>

#include "../dataset/SmallSchool.h"
#include "FindControl.h"
#include "RecordingHelp.h"
#include "RecordingPrinter.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "dataset/FolderCheck.h"
#include "receivables/frmAR.h"
#include "receivables/frmStatementConfig.h"
#include "records/FileNames.h"
#include "records/MoneyText.h"
#include "records/OsFile.h"
#include "records/QtPrinter.h"

namespace pv::test {
namespace {

// Each test starts from a fresh temporary folder and a window opened with 'M' in SetUp; leftTo and
// leftAt record which display door the window took: 'S' or 'F' with the account number, or 'M'
// with no number.
struct frmARTest : ::testing::Test {
  TempFolder folder;
  ScriptedDialogs dialogs;
  // The fixed clock sets the day every run prints as "Dec 12 2026" and stores as the previous
  // statement date.
  FixedClock clock{{{2026, 12, 12}, 9, 0, 0}};
  Session session{dialogs, clock};
  RecordingHelp help;
  RecordingPrinter printer;
  SmallSchool school;
  std::unique_ptr<frmAR> window;
  // 0 and -1 mean no door has been taken yet, which the Esc check relies on.
  char leftTo = 0;
  std::int16_t leftAt = -1;

  // Runs before SetUp, so the changes made here to the settings and to the Bakers' record reach
  // the files SetUp writes.
  frmARTest() {
    session.settings.programFolder = folder.path().string();
    session.settings.yearName = "2024-25";
    session.settings.locationNumber = 1;
    session.settings.schoolName = "Grand Jete School";
    session.settings.locationNames = {"Main Street", "NA", "NA", "NA", "NA"};
    session.settings.pleaseReturn = 1;
    session.settingsPath = folder.path() / "PVWSTUD.INI";
    session.dataFolder = SmallSchool::DataFolder(folder.path());
    session.help = &help;
    session.printer = &printer;
    // Fonts come from the recording printer, so the font question is answered against that
    // printer's list.
    session.print.printerFonts = printer.fonts();
    session.print.defaultFont = "Courier New";
    session.print.defaultFontSize = 11;
    session.print.chosenFont = "Courier New";
    session.print.chosenFontSize = 12;

    // The Bakers: 50.00 due in TUITION and, after a second costume payment
    // of 40.00, a credit of 40.00 in COSTUMES.
    FamilyRecord& baker = school.families[0];
    baker.MailingName = "Mr. & Mrs. Baker";
    baker.Address = "12 Elm St";
    baker.City = "Springfield";
    baker.State = "IL";
    baker.PostalCode = "62701";
    // -4000 cents with status '-' is the 40.00 credit, and the payment added to the transactions
    // below goes with it.
    baker.CategoryBalance[2] = Money::FromCents(-4000);
    baker.CategoryStatus[2] = '-';
    school.trans.push_back(SmallSchool::Payment(FamilyAccountCode(7), 2, 40));
  }
  // The window is destroyed first, while the session's student and family files are still open,
  // and only then are those files closed.
  ~frmARTest() override {
    window.reset();
    session.studentFile.close();
    session.familyFile.close();
  }
  void SetUp() override {
    // Writes the small school, with the constructor's changes, before the window opens and reads
    // it.
    school.write(folder.path());
    window = std::make_unique<frmAR>(
        session, DisplayDoors{[this](std::int16_t n) { leftTo = 'S', leftAt = n; },
                                  [this](std::int16_t n) { leftTo = 'F', leftAt = n; }, [this] { leftTo = 'M'; }});
    window->open('M');
    // Making the window active lets the simulated clicks and key presses reach its controls.
    QApplication::setActiveWindow(window.get());
  }
  // Every scripted dialog answer a test queued must have been used by its end.
  void TearDown() override { EXPECT_TRUE(dialogs.done()); }

  // Fails the test on a missing or disabled action instead of triggering it, so a menu left
  // unavailable cannot pass unnoticed.
  void Trigger(const char* name) {
    auto* action = window->findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(action, nullptr) << name;
    ASSERT_TRUE(action->isEnabled()) << name;
    action->trigger();
  }
  void Click(QWidget* parent, const char* name) {
    QTest::mouseClick(FindControl<QPushButton>(parent, name), Qt::LeftButton);
  }
  void Click(const char* name) { Click(window.get(), name); }
  // Sets the box's state directly rather than clicking it, so a box already checked stays checked.
  void Check(const char* name, bool on = true) { FindControl<QCheckBox>(window.get(), name)->setChecked(on); }
  void Categories(std::initializer_list<int> categories) {
    // Each category has its own box, named by its number: category 2 is "chkCat2".
    for (int c : categories) Check(("chkCat" + std::to_string(c)).c_str());
  }
  QListWidget* List(const char* name) { return FindControl<QListWidget>(window.get(), name); }
  QString Label(const char* name) { return FindControl<QLabel>(window.get(), name)->text(); }
  FamilyRecord FamilyOnDisk() const {
    // Only the first family record is read, which is the Bakers' record in the small school.
    return DecodeFamilyRecord(ReadBytes(session.dataFolder / kFamilyFile.name).substr(0, kFamilyRecordLength));
  }
  StudentRecord StudentOnDisk(std::size_t r) const {
    return DecodeStudentRecord(
        ReadBytes(session.dataFolder / kStudentsFile.name).substr((r - 1) * kStudentRecordLength, kStudentRecordLength));
  }

  frmStatementConfig* Configuration() {
    Trigger("mnuStatementConfig");
    // May be null, which is why the tests assert on it before use.
    return window->configurationWindow();
  }
  void Type(QWidget* parent, const char* name, const QString& text) {
    auto* box = FindControl<QLineEdit>(parent, name);
    // The box is emptied and the text then typed key by key, so it arrives through the same
    // keyboard events a person would send.
    box->clear();
    QApplication::setActiveWindow(parent);
    QTest::keyClicks(box, text);
  }

  // One Family for the Bakers over TUITION and COSTUMES; the statement font
  // is asked the first time only.
  void OneFamilyStatement(bool firstInWindow) {
    // The order the window needs: open the run, check TUITION and COSTUMES, press Ok (the font
    // question comes here on the first run only), then give family number 7 and press the second
    // Ok, after which the finished message appears.
    Trigger("mnuOneFamily");
    Categories({1, 2});
    if (firstInWindow) dialogs.expect("Font Selection", Answer::Yes);
    Click("cmdOk");
    // Print All stays disabled in a one-account run.
    EXPECT_FALSE(FindControl<QPushButton>(window.get(), "cmdPrintAll")->isEnabled());
    dialogs.expectInput("7");
    dialogs.expect("Ok . . .");
    Click("cmdOk2");
  }

  // The texts of job `job`, as "x,y,bold: text".
  std::vector<std::string> Job(int job) const {
    // Lines keep the order in which the printer received them, so comparing a job checks the page
    // layout line by line.
    std::vector<std::string> lines;
    for (const PrintedText& t : printer.texts)
      if (t.job == job)
        lines.push_back(std::to_string(t.x) + "," + std::to_string(t.y) + (t.bold ? ",b: " : ": ") + t.text);
    return lines;
  }
};

// Columns of the 12-point statement font are 144 twips wide, lines 288 high;
// the 76 characters of the "Please return" line are centred on 12240 twips.
std::string At(int column, int y, const std::string& text, bool bold = false) {
  // Column 1 is at x 0, so At(4, 680, ...) gives "432,680,b: ...".
  return std::to_string((column - 1) * 144) + "," + std::to_string(y) + (bold ? ",b: " : ": ") + text;
}

TEST_F(frmARTest, AFamilyStatementPrintsLineByLineAndKeepsItsDateAndBalance) {
  session.statementDueDate = DayFromCivil({2026, 12, 31});
  frmStatementConfig* config = Configuration();
  ASSERT_NE(config, nullptr);
  // The main window is disabled while the configuration window is open and enabled again once it
  // closes.
  EXPECT_FALSE(window->isEnabled());
  // The double quotes typed here come out as single quotes on the printed statement.
  Type(config, "txtAddress1", "Grand \"Jete\" School");
  Type(config, "txtAddress2", "1 Main St");
  Click(config, "cmdSaveAddress");
  Click(config, "cmdEsc");
  EXPECT_TRUE(window->isEnabled());

  OneFamilyStatement(true);
  // The balance of $10.00 is TUITION 50.00 less the COSTUMES credit of 40.00; the last line's x of
  // 648 is (12240 - 76 × 144) / 2, and each body line is 288 twips below the one before it.
  const std::vector<std::string> expected = {
      At(4, 680, "Grand 'Jete' School", true),
      "5800,680,b: S T A T E M E N T - Dec 12 2026",
      At(4, 968, "1 Main St", true),
      At(51, 1256, "Main Street", true),
      At(6, 3300, "Mr. & Mrs. Baker                   "),
      At(46, 3300, "          Family 00007"),
      At(6, 3588, "12 Elm St                     "),
      At(6, 3876, "Springfield  IL  62701     "),
      At(48, 3876, "Balance   $10.00"),
      At(23, 5892, "00102 Baker, Bob 1 Class(es)"),
      At(23, 6180, "00103 Baker, Cy 1 Class(es)"),
      At(16, 6756, "TUITION"),
      At(53, 6756, "   $50.00"),
      At(16, 7044, "COSTUMES"),
      At(53, 7044, " ($40.00)"),
      At(16, 7332, "Current Amount Due by Dec 31 2026", true),
      At(53, 7332, "   $10.00", true),
      "648,11364: (Please return the top part of the statement with your payment.  Thank you!)",
  };
  EXPECT_EQ(Job(0), expected);
  EXPECT_EQ(printer.jobsEnded, 1);
  EXPECT_EQ(session.print.printJobNumber, 9);

  // Printing stores the clock's day and the balance just printed, 1000 cents, as the previous
  // statement.
  const FamilyRecord after = FamilyOnDisk();
  EXPECT_EQ(after.PrevStatementDate, DayFromCivil({2026, 12, 12}));
  EXPECT_EQ(after.PrevStatementBalance, Money::FromCents(1000));
  // Nothing else of the account moved.
  FamilyRecord expectedRecord = school.families[0];
  expectedRecord.PrevStatementDate = after.PrevStatementDate;
  expectedRecord.PrevStatementBalance = after.PrevStatementBalance;
  // Comparing the encoded bytes catches a change to any other field of the record.
  EXPECT_EQ(EncodeFamilyRecord(after), EncodeFamilyRecord(expectedRecord));
  // An empty list from the folder check means the run left the program folder as the folder check
  // expects.
  EXPECT_EQ(CheckProgramFolder(folder.path()), std::vector<std::string>{});
  // A run has finished: All and You Select are offered.
  EXPECT_TRUE(window->findChild<QAction*>(QStringLiteral("mnuAll"))->isEnabled());
  EXPECT_TRUE(window->findChild<QAction*>(QStringLiteral("mnuYouSelect"))->isEnabled());
}

TEST_F(frmARTest, PrintingTwiceOnOneDatePrintsNoPreviousLineTheSecondTime) {
  frmStatementConfig* config = Configuration();
  ASSERT_NE(config, nullptr);
  // Clicking the box turns on the previous-statement line for the runs that follow.
  FindControl<QCheckBox>(config, "chkPrevious")->click();
  Click(config, "cmdEsc");
  auto previousLines = [&](int job) {
    int found = 0;
    // Counts the lines of one job that carry the previous-statement text.
    for (const std::string& line : Job(job)) found += line.find("(Previous Statement") != std::string::npos;
    return found;
  };
  OneFamilyStatement(true);  // the first statement: no previous line
  // Job numbers keep counting across runs, so the first run is job 0 and this one is job 1.
  OneFamilyStatement(false);  // the same date again
  // The first run has no stored previous date, and the second is on the same date as the one it
  // stored, so neither prints the line.
  EXPECT_EQ(previousLines(0), 0);
  EXPECT_EQ(previousLines(1), 0);

  config = Configuration();
  // With a new statement date the stored Dec 12 statement counts as previous, and that run stores
  // Dec 20 in its place.
  Type(config, "txtStatementDate", "Dec 20 2026");
  Click(config, "cmdSetDate");
  Click(config, "cmdEsc");
  OneFamilyStatement(false);
  ASSERT_EQ(previousLines(2), 1);
  const std::vector<std::string> third = Job(2);
  // y 6468 is one 288-twip line above TUITION at 6756.
  EXPECT_NE(std::find(third.begin(), third.end(), At(16, 6468, "(Previous Statement Dec 12 2026, Balance $10.00)")),
            third.end());
  EXPECT_EQ(FamilyOnDisk().PrevStatementDate, DayFromCivil({2026, 12, 20}));
}

TEST_F(frmARTest, TheMasterListTotalIsTheSumOfTheCheckedCategoriesOverTheAccounts) {
  // Ann gets 15.75 in COSTUMES and 10.00 in LATE FEE; LATE FEE is left unchecked, so it must not
  // reach the total.
  school.students[0].CategoryBalance[2] = Money::FromCents(1575);
  school.students[0].CategoryStatus[2] = '+';
  school.students[0].CategoryBalance[3] = Money::FromCents(1000);
  school.students[0].CategoryStatus[3] = '+';
  // Written again because SetUp already wrote the school before these changes.
  school.write(folder.path());
  // Only students with no family count, so members are not counted twice over their family: 40.00
  // + 15.75 + 50.00 - 40.00 = 65.75.
  Money expected;
  for (const StudentRecord& s : school.students)
    if (s.FamilyNumber == 0) expected += s.CategoryBalance[1] + s.CategoryBalance[2];
  for (const FamilyRecord& f : school.families) expected += f.CategoryBalance[1] + f.CategoryBalance[2];

  Trigger("mnuMasterDisplay");
  Categories({1, 2});
  Click("cmdOk");
  ASSERT_EQ(List("lst1")->count(), 2);
  // A line gives the name padded to a fixed width, S- or F- and the account number, then each
  // checked category's number and balance.
  EXPECT_EQ(List("lst1")->item(0)->text(), "Adams, Ann           S-00101  1 40.00;  2 15.75; ");
  EXPECT_EQ(List("lst1")->item(1)->text(), "Baker, Dana          F-00007  1 50.00;  2 -40.00; ");
  EXPECT_EQ(Label("lblTotal"), QString::fromStdString("Total AR this Display = " + FormatCurrency(expected)));
  EXPECT_EQ(Label("lblTotal"), "Total AR this Display = $65.75");

  // Esc closes the list first, then the window.
  Click("cmdEsc");
  // The first Esc only hides the list; no door has been taken, so leftTo is still 0.
  EXPECT_FALSE(List("lst1")->isVisible());
  EXPECT_EQ(leftTo, 0);

  Trigger("mnuMasterPrint");
  Categories({1, 2});
  dialogs.expect("Font Selection", Answer::Yes);
  dialogs.expect("Optional AR List Format", Answer::No);
  dialogs.expect("Ok . . .");
  Click("cmdOk");
  EXPECT_EQ(session.print.printJobNumber, 7);
  bool totalPrinted = false;
  // The printed total must match the sum from the records over the same categories.
  for (const PrintedText& t : printer.texts)
    totalPrinted = totalPrinted || t.text == "Total Accounts Receivable for this printout is " + FormatCurrency(expected) + ".";
  EXPECT_TRUE(totalPrinted);

  // With read access the total is not shown.
  session.accessMode = AccessMode::ReadOnly;
  // Reopening the window after the switch to read access applies the new mode.
  window->open('M');
  Trigger("mnuMasterDisplay");
  Click("cmdOk");
  // This display presses Ok without checking categories again and still fills the list used below.
  EXPECT_FALSE(FindControl<QLabel>(window.get(), "lblTotal")->isVisible());
  // The Statements menu is disabled under read access.
  EXPECT_FALSE(window->findChild<QMenu*>(QStringLiteral("mnuStatements"))->menuAction()->isEnabled());

  // A click on a line shows the account.
  const QRect rect = List("lst1")->visualItemRect(List("lst1")->item(1));
  // The click lands in the middle of the Bakers' line, so the family door opens on account 7.
  QTest::mouseClick(List("lst1")->viewport(), Qt::LeftButton, {}, rect.center());
  EXPECT_EQ(leftTo, 'F');
  EXPECT_EQ(leftAt, 7);
}

TEST_F(frmARTest, TheClassListCountsAFamilyOnceUnderItsMember) {
  Trigger("mnuClassDisplay");
  QListWidget* classes = List("lstClasses");
  ASSERT_EQ(classes->count(), 2);
  classes->item(0)->setSelected(true);
  // Despite its name, lblSelect is found and clicked as a push button.
  Click("lblSelect");
  Categories({1});
  Click("cmdOk");
  EXPECT_TRUE(Label("lblTitle").startsWith("Accounts Receivable - Class "));
  ASSERT_EQ(List("lst1")->count(), 2);
  EXPECT_EQ(List("lst1")->item(0)->text(), "Adams, Ann           S-00101  1 40.00; ");
  // The family appears once, under the member in that class, with the family's balance.
  EXPECT_EQ(List("lst1")->item(1)->text(), "Baker, Bob           F-00007  1 50.00; ");

  // Both classes printed: each its own report; Bob and Cy's family once in each.
  Click("cmdEsc");
  Trigger("mnuClassPrint");
  List("lstClasses")->item(0)->setSelected(true);
  List("lstClasses")->item(1)->setSelected(true);
  Click("lblSelect");
  dialogs.expect("Font Selection", Answer::Yes);
  dialogs.expect("Ok . . .");
  Click("cmdOk");
  EXPECT_EQ(session.print.printJobNumber, 8);
  // Two classes selected give two print jobs, each with its own total.
  EXPECT_EQ(printer.jobsEnded, 2);
  std::vector<std::string> totals;
  for (const PrintedText& t : printer.texts)
    if (t.text.rfind("Total Accounts Receivable", 0) == 0) totals.push_back(t.text);
  // The Bakers' 50.00 enters each class's total once.
  EXPECT_EQ(totals, (std::vector<std::string>{"Total Accounts Receivable for this printout for Class 1 is $90.00.",
                                              "Total Accounts Receivable for this printout for Class 2 is $90.00."}));
}

TEST_F(frmARTest, OneStudentRunsThatPrintNothingSaySoAndWriteNothing) {
  // The student file's bytes before any run, compared below to show the refused runs wrote
  // nothing.
  const std::string before = ReadBytes(session.dataFolder / kStudentsFile.name);
  Trigger("mnuOneStudent");
  Categories({2});
  dialogs.expect("Font Selection", Answer::Yes);
  Click("cmdOk");
  // Ann owes nothing in COSTUMES: no statement, and no "Operation complete.".
  dialogs.expectInput("101");
  dialogs.expect("Data Entry Problem");
  Click("cmdOk2");
  // The message for an account with nothing to state contains kNothingToState.
  EXPECT_NE(dialogs.shown.back().text().find(kNothingToState), std::string::npos);

  Trigger("mnuOneStudent");
  Categories({1});
  Click("cmdOk");
  dialogs.expectInput("102");
  dialogs.expect("Data Entry Problem");
  Click("cmdOk2");
  EXPECT_NE(dialogs.shown.back().text().find("This is a Family Student."), std::string::npos);

  // A late fee must be an amount a charge could be.
  Trigger("mnuOneStudent");
  Click("cmdOk");
  Check("chkBox5");
  // A word, a negative amount and an amount above the 8000 limit are each refused, and the fee box
  // is asked again after each refusal.
  for (const char* typed : {"abc", "-5", "90000"}) {
    dialogs.expectInput(typed);
    dialogs.expect("Data Entry Problem");
    Click("cmdOk2");
  }
  EXPECT_TRUE(printer.texts.empty());
  EXPECT_EQ(ReadBytes(session.dataFolder / kStudentsFile.name), before);

  // A fee of 5 is added to Ann's amount due.
  dialogs.expectInput("5");
  dialogs.expectInput("101");
  dialogs.expect("Ok . . .");
  Click("cmdOk2");
  const std::vector<std::string> page = Job(0);
  // The balance line names the late fee next to the balance instead of adding it in.
  EXPECT_NE(std::find(page.begin(), page.end(), At(48, 3876, "Balance   $40.00 + Late Fee")), page.end());
  // The stored previous balance is 40.00, without the 5.00 fee.
  EXPECT_EQ(StudentOnDisk(1).PrevStatementBalance, Money::FromCents(4000));
}

TEST_F(frmARTest, AllStatementsGoOnePerAccountAndAMissingMemberIsNamedAtTheEnd) {
  // Member 999 is not a student on file, which stops the Bakers' statement partway through.
  school.families[0].Members[3] = 999;  // no such student
  school.write(folder.path());
  // All is disabled until some statement run has finished in the window.
  EXPECT_FALSE(window->findChild<QAction*>(QStringLiteral("mnuAll"))->isEnabled());
  Trigger("mnuOneStudent");
  Categories({1, 2});
  dialogs.expect("Font Selection", Answer::Yes);
  Click("cmdOk");
  dialogs.expectInput("101");
  dialogs.expect("Ok . . .");
  Click("cmdOk2");
  // The first job is Ann's one-student statement.
  ASSERT_EQ(printer.jobsEnded, 1);

  Trigger("mnuAll");
  Categories({1, 2});
  Click("cmdOk");
  // Box 2 is left unchecked.
  for (const char* box : {"chkBox0", "chkBox1", "chkBox3", "chkBox4"}) Check(box);
  dialogs.expect("Ready to Print");
  Click("cmdOk2");
  // The "Ready to Print" message opens with the line "Ready?".
  EXPECT_EQ(dialogs.shown.back().lines[0], "Ready?");
  dialogs.expect("Statements Not Finished");
  dialogs.expect("Ok . . .");
  Click("cmdPrintAll");
  // One job from the earlier run, then one each for Ann and the Bakers.
  EXPECT_EQ(printer.jobsEnded, 3) << "one print document per account";
  // The message just before the final "Ok . . ." is the one that names the unfinished account
  // F-00007.
  EXPECT_NE(dialogs.shown[dialogs.shown.size() - 2].text().find("F-00007"), std::string::npos);
  // The Bakers' page stops after their members and their record is left alone.
  const std::vector<std::string> bakers = Job(2);
  EXPECT_EQ(bakers.back(), At(23, 6180, "00103 Baker, Cy 1 Class(es)"));
  // The unfinished family keeps its previous statement date of 0, while Ann's statement from this
  // run stores the clock's day.
  EXPECT_EQ(FamilyOnDisk().PrevStatementDate, 0);
  EXPECT_EQ(StudentOnDisk(1).PrevStatementDate, DayFromCivil({2026, 12, 12}));
}

// The pages of a PDF file and the words on each (pdftotext).
std::vector<std::vector<std::string>> PagesOf(const std::filesystem::path& pdf) {
  // Runs the pdftotext tool through the shell, with the path in single quotes, and reads its -bbox
  // output, which holds each word in a word tag inside page tags.
  const std::string command = "pdftotext -bbox '" + pdf.string() + "' -";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  std::string html;
  char buffer[4096];
  while (pipe && std::fgets(buffer, sizeof buffer, pipe)) html += buffer;
  if (pipe) ::pclose(pipe);
  std::vector<std::vector<std::string>> pages;
  // Group 1 is empty for a page tag; a word with no text also leaves it empty, which is why the
  // loop below also checks that the match begins with "<page".
  const std::regex tag(R"re(<page |<word [^>]*>([^<]*)</word>)re");
  for (std::sregex_iterator i(html.begin(), html.end(), tag), end; i != end; ++i) {
    // A page tag starts a new list, and each word goes to the latest page; any word before the
    // first page is dropped.
    if ((*i)[1].length() == 0 && i->str().rfind("<page", 0) == 0)
      pages.emplace_back();
    else if (!pages.empty())
      pages.back().push_back((*i)[1]);
  }
  return pages;
}

// A statement run printed to a PDF file keeps every account's statement, each
// on its own page, in the one file of the run. With PAVOLISTRA_AR_PRACTICE
// naming a program folder holding the Practice Year, the run is made over it;
// PAVOLISTRA_AR_PDF keeps the file to be looked at.
TEST_F(frmARTest, AStatementRunToAPdfKeepsEveryStatementInOneFile) {
  // Without the variable the run uses the small school in the temporary folder.
  if (const char* practice = std::getenv("PAVOLISTRA_AR_PRACTICE")) {
    session.settings.programFolder = practice;
    session.settings.yearName = "0000-00";
    session.dataFolder = ComputeDataFolder(session.settings);
    // Reopening the window makes it read the practice year's data folder.
    window->open('M');
  }
  const char* kept = std::getenv("PAVOLISTRA_AR_PDF");
  // Without PAVOLISTRA_AR_PDF the file goes in the temporary folder and is removed with it.
  const std::filesystem::path pdf = kept ? std::filesystem::path(kept) : folder.path() / "statements.pdf";
  QtPrinter pdfPrinter;
  pdfPrinter.setPdfPath(QString::fromStdString(pdf.string()));
  session.printer = &pdfPrinter;
  session.print.printerFonts = pdfPrinter.fonts();

  // One Student first: All is offered once a run has finished.
  Trigger("mnuOneStudent");
  // Checks every category at once; All keeps them checked below.
  Click("cmdAllCategories");
  dialogs.expect("Font Selection", Answer::Yes);
  Click("cmdOk");
  // The account-number prompt gets no answer, so this run prints nothing yet still counts as
  // finished.
  dialogs.expectInput(std::nullopt);
  Click("cmdOk2");

  Trigger("mnuAll");  // the categories stay checked
  Click("cmdOk");
  for (const char* box : {"chkBox0", "chkBox1", "chkBox3", "chkBox4"}) Check(box);
  dialogs.expect("Ready to Print");
  Click("cmdOk2");
  dialogs.expect("Ok . . .");
  Click("cmdPrintAll");
  // The session points back at the fixture's printer before pdfPrinter, a local, is destroyed at
  // the end of the test.
  session.printer = &printer;

  const std::vector<std::vector<std::string>> pages = PagesOf(pdf);
  int statements = 0;
  for (const std::vector<std::string>& page : pages) {
    // "Current" is the first word of the amount-due line that ends each statement.
    const auto amountDue = std::find(page.begin(), page.end(), "Current");
    statements += amountDue != page.end();
    // A page without "Balance" means the PDF holds a page that is not a statement.
    EXPECT_NE(std::find(page.begin(), page.end(), "Balance"), page.end()) << "each page is a statement";
  }
  if (!std::getenv("PAVOLISTRA_AR_PRACTICE")) {
    ASSERT_EQ(pages.size(), 2u);
    // On the small school the run is Ann's statement, then the Bakers'.
    EXPECT_NE(std::find(pages[0].begin(), pages[0].end(), "00101"), pages[0].end());
    EXPECT_NE(std::find(pages[1].begin(), pages[1].end(), "00007"), pages[1].end());
  }
  // Every page carries an amount-due line, so no statement runs onto a second page.
  EXPECT_EQ(statements, static_cast<int>(pages.size()));
  EXPECT_GE(pages.size(), 2u);
}

}  // namespace
}  // namespace pv::test
