// The Lists window's other lists driven through its menu: every text export
// byte for byte, the e-mail file, the record analysis, the families and
// deleted lists, birthdays and Who's Not Here.
#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <tuple>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "FindControl.h"
#include "FolderSnapshot.h"
#include "QueryFixture.h"
#include "records/EmailRecord.h"
#include "records/RegistrationRecord.h"
#include "records/TextRecords.h"
#include "reports/OtherLists.h"
#include "reports/frmLists.h"

namespace pv::test {
namespace {

// Drives the Lists window's export, e-mail, analysis, family, deleted, birthday, label and Who's
// Not Here entries and checks their files, clipboard, boxes, list lines and printed text. The
// fixture writes the school, loads the student tables, stores a remembered font for each print job
// and opens the window in 'M' mode. Each test then triggers menu actions by object name, with the
// scripted answers queued beforehand. Open must run before Run, Other, OtherLines or DisplayPrint,
// because they all search the window it creates. Pad right-fills text with spaces, so callers must
// pass a width no smaller than the text.
std::string Pad(const std::string& text, std::size_t width) { return text + std::string(width - text.size(), ' '); }

// Fixture state: familyDoors collects every family number the window hands to its family-opening
// callback, in call order.
struct frmListsOther : QueryFixture {
  std::vector<std::int16_t> familyDoors;
  std::unique_ptr<frmLists> window;

  // Addresses Cole, baker and Dee (indexes 0, 1 and 3) and leaves Abel at index 2 with the address
  // QuerySchool already gives her, which the exports show as 1 Elm St, Springfield IL 62701.
  std::vector<StudentRecord> Addressed() {
    std::vector<StudentRecord> s = QuerySchool();  // Cole, baker, Abel, Dee
    auto place = [](StudentRecord& r, const char* address, const char* city, const char* state, const char* postal) {
      r.Address = address;
      r.City = city;
      r.State = state;
      r.PostalCode = postal;
    };
    place(s[0], "3 Oak", "Salem", "OR", "97301");
    place(s[1], "2 Pine", "Peoria", "IL", "61602");
    place(s[3], "4 Ash", "Dover", "DE", "19901");
    return s;
  }
  // An empty argument means "use Addressed()", so this helper cannot open on a school with no
  // students. The count the window starts from is set to the count just loaded.
  void Open(std::vector<StudentRecord> students = {}) {
    WriteSchool();
    Write(students.empty() ? Addressed() : students);
    LoadStudentTables(session);
    session.knownStudentCount = session.studentCount;
    // Every job of these lists prints in the remembered font without asking.
    std::string fonts;
    // One record per job, concatenated into a single file, each keyed by the negated job number.
    for (std::int16_t job : {16, 17, 18, 22, 62}) fonts += EncodeLastFont({static_cast<std::int16_t>(-job), "Courier New", 10, 0, 0});
    WriteBytes(folder.path() / kLastFontFile.name, fonts);
    // Only the fourth callback records anything, so tests here can observe family openings but not
    // student or main-window ones.
    window = std::make_unique<frmLists>(
        session, ListsDoors{[](std::int16_t) {}, [] {}, [] {}, [this](std::int16_t n) { familyDoors.push_back(n); }});
    window->open('M');
  }
  void Run(const char* name) { FindControl<QAction>(window.get(), name)->trigger(); }
  QListWidget* Other() { return FindControl<QListWidget>(window.get(), "lstOther"); }
  // Reads lstOther top to bottom, so comparisons check order as well as content.
  std::vector<std::string> OtherLines() {
    std::vector<std::string> lines;
    for (int row = 0; row < Other()->count(); ++row) lines.push_back(Other()->item(row)->text().toStdString());
    return lines;
  }
  // Picks Display or Print on the shared frame before confirming, so one helper covers both
  // outputs of a list.
  void DisplayPrint(const char* menu, bool print) {
    Run(menu);
    FindControl<QRadioButton>(window.get(), print ? "optPrint" : "optDisplay")->setChecked(true);
    FindControl<QPushButton>(window.get(), "cmdDisplayPrintOk")->click();
  }
};

// kind selects the mnuASCII<kind> action; boxes are the scripted answers in the order their boxes
// appear; bytes and clipboard are the exact expected file content and clipboard text.
struct ExportCase {
  int kind;
  std::vector<std::pair<std::string, Answer>> boxes;
  const char* file;
  std::string bytes;
  std::string clipboard;
};

// The file separates records with a blank CRLF line and ends with one extra CRLF, while the
// clipboard has one line per record. From kind 2 on, the clipboard fields are joined by tabs. Cole
// is temporarily deleted, so he appears only in kind 1 and kind 5. For kind 4, the clipboard puts
// two spaces before the postal code and the file puts one.
TEST_F(frmListsOther, EveryTextExportByteForByteWithItsClipboardText) {
  const std::string E = "\r\n";
  const std::vector<ExportCase> cases{
      {1, {{"Make ASCII Text File", Answer::Yes}, {"Make ASCII Text File", Answer::Ok}}, "STUDENT1.TXT",
       "Ann Abel" + E + E + "Bo baker" + E + E + "Cy Cole" + E + E + "Di Dee" + E + E + E,
       "Ann Abel" + E + "Bo baker" + E + "Cy Cole" + E + "Di Dee" + E},
      {2, {{"Make ASCII Text File", Answer::No}, {"Make ASCII Text File", Answer::Ok}}, "STUDENT2.TXT",
       "Ann Abel" + E + "1 Elm St" + E + "Springfield IL 62701" + E + E + "Bo baker" + E + "2 Pine" + E +
           "Peoria IL 61602" + E + E + "Di Dee" + E + "4 Ash" + E + "Dover DE 19901" + E + E + E,
       "Ann Abel\t1 Elm St\tSpringfield IL 62701" + E + "Bo baker\t2 Pine\tPeoria IL 61602" + E +
           "Di Dee\t4 Ash\tDover DE 19901" + E},
      {3, {{"Make ASCII Text File", Answer::No}, {"Make ASCII Text File", Answer::Ok}}, "STUDENT3.TXT",
       "Mary Abel" + E + "1 Elm St" + E + "Springfield IL 62701" + E + E + "Jo ABC" + E + "2 Pine" + E +
           "Peoria IL 61602" + E + E + "Al Dee" + E + "4 Ash" + E + "Dover DE 19901" + E + E + E,
       "Mary Abel\t1 Elm St\tSpringfield IL 62701" + E + "Jo ABC\t2 Pine\tPeoria IL 61602" + E +
           "Al Dee\t4 Ash\tDover DE 19901" + E},
      {4, {{"Make ASCII Text File", Answer::Yes}}, "FAMILY1.TXT",
       "The Abels" + E + "1 Elm St" + E + "Springfield IL 62701" + E + E,
       "The Abels\t1 Elm St\tSpringfield IL  62701" + E},
      {5, {{"Make ASCII Text File", Answer::Ok}}, "STUDENT5.TXT",
       "Cy Cole" + E + "3 Oak" + E + "Salem OR 97301" + E + E + E, "Cy Cole\t3 Oak\tSalem OR 97301" + E},
  };
  // All five cases share one window and one data folder, and each overwrites its own file.
  Open();
  for (const ExportCase& c : cases) {
    SCOPED_TRACE(c.kind);
    // Answers are queued before the action runs; dialogs.done() then confirms every queued box was
    // shown.
    for (const auto& [title, answer] : c.boxes) dialogs.expect(title, answer);
    dialogs.expect("Ok . . .");
    Run(("mnuASCII" + std::to_string(c.kind)).c_str());
    EXPECT_TRUE(dialogs.done());
    EXPECT_EQ(ReadBytes(session.dataFolder / c.file), c.bytes);
    EXPECT_EQ(clipboard.text, c.clipboard);
  }
  // The confirmation names the file; Cancel writes nothing.
  const MessageBox& confirm = dialogs.shown[dialogs.shown.size() - 2];
  EXPECT_EQ(confirm.lines[0], "Ready to make an ASCII Text File of temporarily deleted student");
  EXPECT_EQ(confirm.lines[4], (session.dataFolder / "STUDENT5.TXT").string());

  // Nobody temporarily deleted: the file holds the final empty line only.
  std::vector<StudentRecord> students = Addressed();
  // Drops Cole, the only temporarily deleted student, and rewrites the student file without
  // reloading the tables.
  students.erase(students.begin());
  Write(students);
  dialogs.expect("Make ASCII Text File", Answer::Ok);
  dialogs.expect("Ok . . .");
  Run("mnuASCII5");
  // With nobody listed, the file holds only the closing CRLF and the clipboard is left empty.
  EXPECT_EQ(ReadBytes(session.dataFolder / "STUDENT5.TXT"), E);
  EXPECT_EQ(clipboard.text, "");
}

// Student 7's E-window address replaces her registration address. Student 20 has "nomail" in the E
// window, so its registration address is used instead. Student 15 (Cole, temporarily deleted) and
// student 99 (no such student) produce nothing. The family address follows the student lines.
TEST_F(frmListsOther, EmailFileTakesTheEWindowsAddressFirstAndKeepsLinesWhole) {
  std::vector<StudentRecord> students = Addressed();
  // Embedded double quotes check that the text file swaps them for single quotes, while the
  // on-screen list keeps them.
  students[3].StudentName = "Dee, Di \"D\"";
  Open(students);
  WriteBytes(folder.path() / kStudentEmailFile.name,
             EncodeEmailRecord({7, "ann@new.org", ""}) + EncodeEmailRecord({12, "bo@x.com", ""}) +
                 EncodeEmailRecord({20, "nomail", ""}) + EncodeEmailRecord({15, "cy@x.com", ""}) +
                 EncodeEmailRecord({99, "gone@x.com", ""}));
  WriteBytes(folder.path() / kStudentRegistrationFile.name,
             EncodeRegistrationRecord({7, 0, "abel@old.org"}) + EncodeRegistrationRecord({20, 0, "dee@old.org"}));
  WriteBytes(folder.path() / kFamilyEmailFile.name, EncodeEmailRecord({3, "abels@fam.org", ""}));
  dialogs.expect("EMail Text File");
  dialogs.expect("Ok . . .");
  Run("mnuEMailText");
  // Each line is two quoted fields separated by a comma and ending in CRLF.
  EXPECT_EQ(ReadBytes(folder.path() / "EMail.txt"),
            "\"Abel, Ann\",\"ann@new.org\"\r\n\"baker, Bo\",\"bo@x.com\"\r\n\"Dee, Di 'D'\",\"dee@old.org\"\r\n"
            "\"Abel Family\",\"abels@fam.org\"\r\n");

  dialogs.expect("E-Mail Addresses", Answer::No);
  Run("mnuEMailList");
  // Each row is two spaces, then the name padded to 30, a space and the address padded to 40.
  // "Abel Family" sorts before "Abel, Ann" because a space orders before a comma.
  EXPECT_EQ(OtherLines(), (std::vector<std::string>{"  " + Pad("Abel Family", 30) + " " + Pad("abels@fam.org", 40),
                                                    "  " + Pad("Abel, Ann", 30) + " " + Pad("ann@new.org", 40),
                                                    "  " + Pad("baker, Bo", 30) + " " + Pad("bo@x.com", 40),
                                                    "  " + Pad("Dee, Di \"D\"", 30) + " " + Pad("dee@old.org", 40)}));
  // The question answered No also has No as its default button.
  EXPECT_EQ(dialogs.shown.back().defaultButton, Answer::No);
}

TEST_F(frmListsOther, RecordAnalysisLines) {
  Open();
  // The title carries the current year and studio name.
  dialogs.expect("Record Analysis - 2008-09, Studio 1");
  dialogs.expect("Record Analysis");
  Run("mnuRecordAnalysis");
  // With Addressed(): 4 records, of which Cole is temporarily deleted, leaving 3 active. Abel is
  // the one family member, and the four ledgers split 3 to 1 the same way.
  const std::vector<std::string> expected{"STUDENTS",
                                          "   You have a total of 4 Student Records.",
                                          "   Of those, 1 are Temporarily Deleted.",
                                          "   Therefore, you have 3 Active Students.",
                                          "",
                                          "   1 of your students are in families.",
                                          "   3 are non-family students.",
                                          "",
                                          "ACCOUNT LEDGERS",
                                          "   There are 4 account ledgers --",
                                          "   3 are non-family accounts, and ",
                                          "   1 are family accounts.",
                                          "",
                                          "STUDENTS/CLASSES",
                                          "   There are 4 student/classes (students x",
                                          "    number of classes taken).",
                                          "",
                                          "    1 of your students are in no classes.",
                                          "    1 of those 1 are temporarily deleted."};
  EXPECT_EQ(dialogs.shown[0].lines, expected);
  EXPECT_EQ(dialogs.shown[1].lines,
            std::vector<std::string>{"There is a more detailed Record Analysys in the Non-network version."});
}

TEST_F(frmListsOther, FamiliesListOpensTheFamilyAndNamesAMissingMember) {
  Open();
  // Member slot 0 is skipped, 7 is Abel, and 99 matches no student, which triggers the "Family
  // Problem" box naming family 3.
  FamilyRecord family = AbelFamily();
  family.WorkPhone = "555-0200";
  family.Phone3 = "--";
  family.Members = {0, 7, 99};
  WriteFamilies({family});
  dialogs.expect("Data Entry Problem");
  dialogs.expect("Family Problem");
  DisplayPrint("mnuFamilies", false);
  EXPECT_EQ(dialogs.shown.back().lines,
            (std::vector<std::string>{"There is an error in family 3", "", "Trying to find a non-existing student 99"}));
  // The family line is the number right-aligned to width 5, the padded name and the three phones.
  // Each member line is indented further, and a " " line closes the family.
  EXPECT_EQ(OtherLines(), (std::vector<std::string>{"    3 " + Pad("Abel Family", 30) + " 555-0100 555-0200 --",
                                                    "         7 Abel, Ann", " "}));
  EXPECT_EQ(FindControl<QLabel>(window.get(), "Label1")->text().toStdString(), kFamilyListInstruction);
  // Only family header lines call the family door; it receives the family number.
  emit Other()->itemDoubleClicked(Other()->item(1));  // a member's line opens nothing
  EXPECT_TRUE(familyDoors.empty());
  emit Other()->itemDoubleClicked(Other()->item(0));
  EXPECT_EQ(familyDoors, std::vector<std::int16_t>{3});
}

TEST_F(frmListsOther, DeletedListsShowEveryItemAndReadOnlyAccessMakesNoFile) {
  Open();
  // Each stored line is a quoted CRLF line, and the display strips the quotes.
  WriteBytes(session.dataFolder / kDeletedStudentsFile.name,
             "\"Old, Al, No. 3, 01-02-2008\"\r\n\"Gone, Gil, No. 40, 03-04-2008\"\r\n");
  DisplayPrint("mnuDeletedStudents", false);
  EXPECT_EQ(OtherLines(), (std::vector<std::string>{"Old, Al, No. 3, 01-02-2008", "Gone, Gil, No. 40, 03-04-2008"}));
  EXPECT_EQ(FindControl<QLabel>(window.get(), "Label1")->text(), "DeletedStudents");

  dialogs.expect("Ok . . .");
  DisplayPrint("mnuDeletedStudents", true);
  // In the printed job, text 1 is the heading and text 2 is the first deleted student, placed at
  // column 30.
  const std::vector<PrintedText> job = Job(0);
  ASSERT_GE(job.size(), 4u);
  EXPECT_EQ(job[1].text, "* * List of Deleted Students * *");
  EXPECT_EQ(job[2].text, "Old, Al, No. 3, 01-02-2008");
  EXPECT_EQ(RecordingPrinter::columnOf(job[2]), 30);

  // In read-only mode the list shows nothing and the missing deleted-families file is not created.
  // In read-write mode the same action creates it.
  session.accessMode = AccessMode::ReadOnly;
  DisplayPrint("mnuDeletedFamilies", false);
  EXPECT_TRUE(OtherLines().empty());
  EXPECT_FALSE(std::filesystem::exists(session.dataFolder / kDeletedFamiliesFile.name));
  session.accessMode = AccessMode::ReadWrite;
  DisplayPrint("mnuDeletedFamilies", false);
  EXPECT_TRUE(std::filesystem::exists(session.dataFolder / kDeletedFamiliesFile.name));
}

TEST_F(frmListsOther, BirthdaysOfAMonthShownAndPrinted) {
  std::vector<StudentRecord> students = Addressed();
  students[3].BirthDate = DayFromCivil({2010, 6, 30});  // Dee
  students[0].BirthDate = DayFromCivil({2009, 6, 1});   // Cole, temporarily deleted
  Open(students);
  // 13 is no month, so the window beeps once and shows no list.
  dialogs.expectInput(std::string("13"));
  Run("mnuBirthdaysDisplay");
  EXPECT_EQ(dialogs.beeps, 1);
  EXPECT_FALSE(Other()->isVisible());

  dialogs.expectInput(std::string("6"));
  dialogs.expect("June Birthdays");
  Run("mnuBirthdaysDisplay");
  // Abel's June 5 birthday comes from QuerySchool. Cole's June 1 birthday is left out because he
  // is temporarily deleted. Each line is the name padded to 30, two spaces, then month and
  // zero-padded day.
  EXPECT_EQ(OtherLines(), (std::vector<std::string>{"* Birthday List for June *", "", Pad("Abel, Ann", 30) + "  June 05",
                                                    Pad("Dee, Di", 30) + "  June 30"}));
  EXPECT_EQ(dialogs.shown.back().lines, std::vector<std::string>{"2 birthdays listed for June ."});

  dialogs.expectInput(std::string("6"));
  dialogs.expect("Ok . . .");
  Run("mnuBirthdaysAll");
  const std::vector<std::string> printed = Texts(Job(0));
  ASSERT_GE(printed.size(), 5u);
  EXPECT_EQ(printed[1], "* * * Birthday List for June * * *");
  EXPECT_EQ(printed[2], Pad("Abel, Ann", 30) + "  June 05");
  EXPECT_EQ(printed[4], "Total student birthdays on this printout for June = 2 .");
  // Printed birthday lines start at column 22, while displayed ones start at the list's left edge.
  EXPECT_EQ(RecordingPrinter::columnOf(Job(0)[2]), 22);
}

TEST_F(frmListsOther, BirthdaysByClassPrintOneJobPerHighlightedClass) {
  std::vector<StudentRecord> students = Addressed();
  students[3].BirthDate = DayFromCivil({2010, 6, 30});  // Dee, class 5
  Open(students);
  WriteFiveClasses();
  dialogs.expectInput(std::string("6"));
  Run("mnuBirthdaysByClass");
  QListWidget* picker = FindControl<QListWidget>(window.get(), "lst1");
  ASSERT_TRUE(picker->isVisible());
  // Highlights classes 1 and 5 by the whole number that leads each picker line. instructionClicked
  // then prints one job per highlighted class.
  for (int row = 0; row < picker->count(); ++row) {
    const int n = WholeValue(picker->item(row)->text().toStdString());
    picker->item(row)->setSelected(n == 5 || n == 1);
  }
  window->instructionClicked();
  EXPECT_EQ(printer.jobsEnded, 2);
  // Job(1) is class 5's, the second of the two jobs ended. Both Abel and Dee belong to it.
  const std::vector<std::string> five = Texts(Job(1));
  EXPECT_NE(std::find(five.begin(), five.end(), Pad("Abel, Ann", 30) + "  June 05"), five.end());
  EXPECT_NE(std::find(five.begin(), five.end(), Pad("Dee, Di", 30) + "  June 30"), five.end());
  EXPECT_EQ(five[1].substr(0, 28), "* * June Birthday List    5 ");
}

TEST_F(frmListsOther, WhosNotHereReadsAnEarlierYearsStudioFolderOnly) {
  // The first year name is the current year, which labels the heading's "not here in" part.
  session.settings.yearNames = {"2008-09", "2007-08", "2006-07"};
  Open();
  StudentRecord gone = Student(40, "Gone, Gil", "");
  gone.Phone1 = "555-0001";
  gone.Phone2 = "--";
  gone.Phone3 = "--";
  // An earlier year's data lives under <year>/STUDIO1 beside the current data folder.
  const std::filesystem::path earlier = folder.path() / "2007-08" / "STUDIO1";
  std::filesystem::create_directories(earlier);
  WriteStudents(earlier / kStudentsFile.name, {Student(7, "Abel, Ann", ""), gone});

  dialogs.expect("Who's Not Here?", Answer::Yes);
  dialogs.expectInput(std::string("2007-08"));
  dialogs.expect("Who's Not Here?", Answer::No);
  Run("mnuWhosNotHere");
  // Student 7 is still here, so only Gil is listed: name padded to 25, number right-aligned, then
  // three phones padded to 12 and separated by three spaces.
  EXPECT_EQ(OtherLines(),
            (std::vector<std::string>{"      Here are 1 students from 2007-08 who are not here in 2008-09.",
                                      Pad("Gone, Gil", 25) + "     40  " + Pad("555-0001", 12) + "   " + Pad("--", 12) +
                                          "   " + Pad("--", 12)}));

  // The current year, with the student file held by this workstation.
  session.studentFile.open(session.dataFolder / kStudentsFile.name, kStudentRecordLength, OpenMode::ReadWriteCreate);
  session.studentFile.lock(dialogs);
  dialogs.expect("Who's Not Here?", Answer::Yes);
  dialogs.expectInput(std::string("2008-09"));
  dialogs.expect("Who's Not Here?", Answer::No);
  Run("mnuWhosNotHere");
  // Comparing the current year with itself lists nobody, even while this workstation holds the
  // lock on the file it reads.
  EXPECT_EQ(OtherLines(),
            std::vector<std::string>{"      Here are 0 students from 2008-09 who are not here in 2008-09."});
  session.studentFile.close();

  // A year of the settings without its folder, and a year the settings lack.
  const FolderFiles before = Snapshot(folder.path());
  // 2006-07 is a settings year with no folder, and 1999-00 is not in the settings at all. Both get
  // the same box, and the snapshot comparison shows neither creates nor changes anything.
  for (const char* year : {"2006-07", "1999-00"}) {
    dialogs.expect("Who's Not Here?", Answer::Yes);
    dialogs.expectInput(std::string(year));
    dialogs.expect("Data Entry Problem");
    Run("mnuWhosNotHere");
    EXPECT_NE(dialogs.shown.back().text().find("Pavolistra can not find the year you entered."), std::string::npos);
  }
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "2006-07"));
  EXPECT_EQ(Snapshot(folder.path()), before);
}

struct LabelCase {
  int type;  // optLabelType: 0 1 x 4, 1 1 x 3 5/8, 2 continuous form
  int count;
  // Label n (from 1): its page, x and top.
  std::vector<std::tuple<int, int, int, int>> placed;
};

TEST_F(frmListsOther, BirthdayLabelsFillColumnsThenPages) {
  const std::vector<LabelCase> cases{
      {0, 12, {{1, 1, 680, 720}, {10, 1, 680, 720 + 9 * 1440}, {11, 1, 6380, 720}, {12, 1, 6380, 2160}}},
      {1, 31, {{1, 1, 305, 720}, {11, 1, 4200, 720}, {21, 1, 8200, 720}, {30, 1, 8200, 720 + 9 * 1440}, {31, 2, 305, 720}}},
      // Continuous form: the first label one inch down; the 12th on a new page, never over the 1st.
      {2, 12, {{1, 1, 720, 1440}, {11, 1, 720, 1440 + 10 * 1440}, {12, 2, 720, 1440}}},
  };
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(c.type);
    std::vector<StudentRecord> students;
    for (int i = 0; i < c.count; ++i) {
      // Names Pupil1000 onwards sort in creation order, so the n-th printed name is "Al Pupil"
      // followed by 999 + n, first name first. Birthdays cycle through February 1 to 28.
      StudentRecord s = Student(static_cast<std::int16_t>(100 + i), "Pupil" + std::to_string(1000 + i) + ", Al", "");
      s.BirthDate = DayFromCivil({2010, 2, 1 + i % 28});
      s.Address = "1 Elm St";
      s.City = "Salem";
      s.State = "OR";
      s.PostalCode = "97301";
      students.push_back(s);
    }
    students.push_back(Student(400, "March, May", ""));  // born today: not February
    // The printer recorder outlives each iteration, so it is cleared here. Open builds a fresh
    // window for every case.
    printer.texts.clear();
    printer.jobsEnded = 0;
    Open(students);
    dialogs.expectInput(std::string("2"));
    Run("mnuBirthdaysLabels");
    ASSERT_TRUE(FindControl<QWidget>(window.get(), "fraLabels")->isVisible());
    FindControl<QRadioButton>(window.get(), ("optLabelType" + std::to_string(c.type)).c_str())->setChecked(true);
    dialogs.expect("Ok . . .");
    FindControl<QPushButton>(window.get(), "cmdPrintLabels")->click();
    std::vector<PrintedText> names;
    for (const PrintedText& t : printer.texts)
      if (t.text.rfind("Al Pupil", 0) == 0) names.push_back(t);
    ASSERT_EQ(names.size(), static_cast<std::size_t>(c.count));
    for (const auto& [n, page, x, y] : c.placed) {
      const PrintedText& t = names[static_cast<std::size_t>(n - 1)];
      EXPECT_EQ(t.text, "Al Pupil" + std::to_string(999 + n)) << n;
      EXPECT_EQ(std::tuple(t.page, t.x, t.y), std::tuple(page, x, y)) << n;
    }
    // The address lines are the first texts printed below label 1 in its column on page 1: the
    // street padded to 30, then city, state, two spaces and postal code.
    const PrintedText& first = names[0];
    const auto at = std::find_if(printer.texts.begin(), printer.texts.end(),
                                 [&](const PrintedText& t) { return t.y > first.y && t.x == first.x && t.page == 1; });
    ASSERT_NE(at, printer.texts.end());
    EXPECT_EQ(at->text, Pad("1 Elm St", 30));
    EXPECT_EQ(std::next(at)->text, "Salem OR  97301");
    EXPECT_EQ(printer.jobsEnded, 1);
  }
}

TEST_F(frmListsOther, BirthdayLabelsNeedTheFontChosenAfterTheMonth) {
  Open();
  // An empty font file leaves no remembered font, so the font box follows the month question.
  // Cancelling it and the print problem box leaves the label frame hidden and prints nothing.
  WriteBytes(folder.path() / kLastFontFile.name, "");
  dialogs.expectInput(std::string("6"));
  dialogs.expect("Font Selection", Answer::Cancel);
  dialogs.expect("Print Problem", Answer::Cancel);
  Run("mnuBirthdaysLabels");
  EXPECT_FALSE(FindControl<QWidget>(window.get(), "fraLabels")->isVisible());
  EXPECT_TRUE(dialogs.done());
  EXPECT_TRUE(printer.texts.empty());
}

}  // namespace
}  // namespace pv::test
