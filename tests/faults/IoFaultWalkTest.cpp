// The fault walk: every operation that writes the school's files is run again
// and again on a fresh copy of the Practice Year, with its first, second, ...
// last system call on files made to fail as a failing or full disk would. After
// each failure no file is half-written or lost, no lock is held, no temporary
// file is left, the user has read what went wrong (and was never told the work
// was done when it was not), and the folder check finds the folder as it was.
//
// An operation joins the walk by adding a row to Operations().
#include <gtest/gtest.h>

#include <cerrno>
#include <deque>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "LoadingWindows.h"
#include "ScriptedDialogs.h"
#include "FolderSnapshot.h"
#include "TempFolder.h"
#include "attendance/AttendanceCommands.h"
#include "attendance/SheetChanges.h"
#include "records/FileRoutine.h"
#include "billing/AccountLedger.h"
#include "billing/Charges.h"
#include "billing/Corrections.h"
#include "billing/IncomeCategories.h"
#include "billing/LedgerEntry.h"
#include "billing/LedgerFile.h"
#include "billing/NonStudentIncome.h"
#include "billing/Payments.h"
#include "billing/Recalculation.h"
#include "billing/TransactionFile.h"
#include "billing/TuitionScale.h"
#include "classes/ClassEntry.h"
#include "receivables/PreviousStatement.h"
#include "receivables/StatementFiles.h"
#include "classes/ClassFile.h"
#include "classes/ClassMaintenance.h"
#include "classes/ClassMeasurements.h"
#include "classes/Enrolment.h"
#include "dataset/FolderCheck.h"
#include "families/FamilyMembers.h"
#include "ledgers/Apportionment.h"
#include "families/FamilyRegistration.h"
#include "families/FamilyUpdate.h"
#include "ledgers/IncomeLedger.h"
#include "records/DataFiles.h"
#include "records/FamilyLookup.h"
#include "records/FileErrors.h"
#include "records/FileNames.h"
#include "records/FileRoutine.h"
#include "records/OsFile.h"
#include "records/StudentLookup.h"
#include "reports/ClassRosters.h"
#include "reports/MasterLists.h"
#include "reports/OtherLists.h"
#include "reports/TextExports.h"
#include "startup/FirstRun.h"
#include "startup/MainCommands.h"
#include "startup/Startup.h"
#include "students/Memos.h"
#include "students/StudentDeletion.h"
#include "students/StudentRegistration.h"
#include "students/StudentUpdate.h"
#include "tools/Codes.h"
#include "tools/ReminderFile.h"

namespace pv::test {
namespace {

// Title that a box must carry for the walk to count the user as told of a file failure. The
// unfaulted run must show no box with this title, and every faulted run in which a call failed
// must show at least one.
const char* const kFileProblem = "Pavolistra File Problem";

// The person at the workstation during the walk: every box is recorded and
// answered with Ok, or No where it asks (the answer that changes nothing);
// input boxes are answered from a queue, then cancelled.
class WalkDialogs : public Dialogs {
 public:
  // Records every box in `shown` before answering, so the walk can read their titles afterwards.
  // Yes/No and Yes/No/Cancel boxes get Yes when `sayYes` is set and No otherwise; a Yes/No/Cancel
  // box is answered No, not Cancel. Every other button set is answered Ok.
  Answer show(const MessageBox& box) override {
    shown.push_back(box);
    if (sayYes && (box.buttons == Buttons::YesNo || box.buttons == Buttons::YesNoCancel)) return Answer::Yes;
    return box.buttons == Buttons::YesNo || box.buttons == Buttons::YesNoCancel ? Answer::No : Answer::Ok;
  }
  // Answers input boxes in the order they were queued. Once the queue is empty, each further box
  // gets nullopt, which is how a cancel is given. For example, "code definition" queues "Tap
  // shoes", so the first box DefineCode shows gets that text and any later box is cancelled.
  std::optional<std::string> input(const InputBox&) override {
    if (answers.empty()) return std::nullopt;
    std::string answer = answers.front();
    answers.pop_front();
    return answer;
  }
  // Sound and the busy pointer touch no file, so the walk does nothing for them.
  void beep() override {}
  // Returns the recorder member, so every caller gets the same progress object for as long as
  // these dialogs live.
  Progress& progress() override { return progress_; }
  void setBusyPointer(bool) override {}

  // The unfaulted pass checks every box recorded since the workstation was built, including boxes
  // shown during preparation. That is why preparations that show boxes clear this list themselves.
  // The faulted runs clear it after preparing.
  std::vector<MessageBox> shown;
  std::deque<std::string> answers;
  // Nothing in the walk sets it back once it is set, so a preparation that sets it (the
  // family-member rows) leaves Yes in force for the run too.
  bool sayYes = false;  // Yes where a row's operation asks before it writes

 private:
  RecordingProgress progress_;
};


// One workstation working on the copy of the program folder.
struct Workstation {
  // The settings are filled before ComputeDataFolder because the data folder is derived from them:
  // the program folder under `root`, the Practice Year and location 1. Every data file path in the
  // walk comes from `session.dataFolder`.
  explicit Workstation(const std::filesystem::path& root) : root(root) {
    session.settingsPath = root / "config" / "PVWSTUD.INI";
    session.settings.programFolder = (root / "pv").string();
    session.settings.yearName = kPracticeYear;
    session.settings.locationNumber = 1;
    session.dataFolder = ComputeDataFolder(session.settings);
  }
  // Closes the two record files the session may have opened, so no handle outlives the workstation
  // of a run.
  ~Workstation() {
    session.studentFile.close();
    session.familyFile.close();
  }
  // Gives a file's path inside the session's data folder, for reading or writing it directly,
  // outside the session's own routines.
  std::filesystem::path data(const char* name) const { return session.dataFolder / name; }
  // Fills the session's student and family tables from the files as they stand now. Preparations
  // that add a record call it again afterwards so that the new record is in the tables the run
  // uses.
  void loadTables() {
    LoadStudentTables(session);
    LoadFamilyTables(session);
  }
  // Reads the students file straight from disk and decodes each whole record. Index r holds record
  // number r + 1. Trailing bytes shorter than a record are skipped: with record length L and 2L +
  // 5 bytes, two records are returned.
  std::vector<StudentRecord> students() const {
    const std::string bytes = ReadBytes(data(kStudentsFile.name));
    std::vector<StudentRecord> all;
    for (std::size_t at = 0; at + kStudentsFile.recordLength <= bytes.size(); at += kStudentsFile.recordLength)
      all.push_back(DecodeStudentRecord(std::string_view(bytes).substr(at, kStudentsFile.recordLength)));
    return all;
  }
  // The scales the start-up's recalculation left for enrolment to price with.
  void readScales() {
    // Only the scale lines are kept in the session; the rest of what each read returns is dropped.
    session.tuitionScale = ReadTuitionScale(dialogs, data(kTuitionScaleFile.name)).lines;
    session.tuitionScale2 = ReadTuitionScale(dialogs, data(kTuitionScale2File.name)).lines;
  }

  std::filesystem::path root;
  WalkDialogs dialogs;
  // The time is fixed at 2026-12-12 09:30:00, so every date the operation writes is the same in
  // the baseline run and in each faulted run. The byte-for-byte comparison of snapshots depends on
  // this. The "a year on" row moves `time.date` forward.
  FixedClock clock{{{2026, 12, 12}, 9, 30, 0}};
  // Built from `dialogs` and `clock`, so those two must be declared above it: members are
  // constructed in declaration order.
  Session session{dialogs, clock};
  // What a row's preparation hands to its run.
  std::int64_t recordNum = 1;
  // 0 means no student or family has been chosen yet. The search loops in the preparations stop as
  // soon as it is non-zero.
  std::int16_t number = 0;
  // 0 means no class has been chosen yet. The enrolment search stops once it is set.
  int classNumber = 0;
  ClassWindowState classWindow;
  ClassEntry classEntry;
  CodeTable codes;
  ReminderRecord reminder;
  std::string listText;  // a list as the Lists window shows it, to be written
  std::vector<MeasureEdit> measureEdits;
  // An account number of 0 means none found. findChargedStudent's loop stops at the first match.
  AccountRef account;
  std::int64_t transNumber = 0;  // a payment of `account`, as read
  TransactionRecord payment;
  LedgerEntry entry;  // entry 1 of `account`'s ledger, as read
  AttendanceFiles attendance;  // as the attendance window holds them
  // Empty until the attendance preparation finds a class whose sheet has at least one filled mark.
  std::optional<ShownClass> shownClass;

  // A student in no family with a ledger file: an account of its own.
  void findChargedStudent() {
    // The tables are loaded before searching, so the account found matches the tables the run will
    // use.
    loadTables();
    const std::vector<StudentRecord> all = students();
    // Takes the first student with no family (FamilyNumber below 1) whose student ledger file
    // exists. For example, if records 1 to 3 belong to families and record 4 has no family and a
    // ledger, the account gets record number 4.
    for (std::size_t r = 0; r < all.size() && account.number == 0; ++r)
      if (all[r].FamilyNumber < 1 && std::filesystem::exists(data(LedgerFileName(AccountKind::Student, all[r].StudentNumber).c_str())))
        account = {AccountKind::Student, all[r].StudentNumber, static_cast<std::int64_t>(r + 1)};
    // A failed ASSERT ends only this function. The walk then sees the fatal failure after
    // `prepare` and stops before any fault is armed.
    ASSERT_NE(account.number, 0);
  }
};

// One operation of the walk: `prepare` brings the workstation to where the
// user starts it (unfaulted); `run` is the operation, true when it says it is
// done. `saysDone` is false for an operation with no such word (start-up).
// `together`: files (below the program folder's parent) that must be found all
// as before or all as after, when the operation has no word for done.
struct Operation {
  // The rows in Operations() are brace lists that reach this constructor. `saysDone` and
  // `together` have defaults, so most rows give only a name, a preparation and a run.
  Operation(const char* name, std::function<void(Workstation&)> prepare, std::function<bool(Workstation&)> run,
            bool saysDone = true, std::vector<std::string> together = {})
      : name(name),
        prepare(std::move(prepare)),
        run(std::move(run)),
        saysDone(saysDone),
        together(std::move(together)) {}
  const char* name;
  std::function<void(Workstation&)> prepare;
  std::function<bool(Workstation&)> run;
  bool saysDone;
  std::vector<std::string> together;
};

// The start-up pass as the program runs it, with windows that load and show.
bool StartUp(Workstation& w) {
  Session& session = w.session;
  // The settings and data folder are cleared so that Main finds them from the settings file, as a
  // freshly started program would, instead of reusing what the Workstation constructor set.
  session.settings = Settings{};
  session.dataFolder.clear();
  LoadingWindows windows;
  // Main may end by throwing ProgramEnd. It is caught here so that a start-up that ends counts as
  // not done (no main window), not as an exception escaping to the walk.
  try {
    Main(session, windows);
  } catch (const ProgramEnd&) {
  }
  // Only a shown main window counts as a finished start-up.
  return windows.mainWindowShown;
}

// The files a first append makes: made empty beforehand, as a failed first
// append may leave them (empty, they hold nothing).
void MakeEmpty(Workstation& w, const std::vector<std::filesystem::path>& files) {
  for (const std::filesystem::path& file : files) {
    // A file's folder may not exist yet in the fresh copy (the friends folder, for instance), so
    // it is created before the empty file is written.
    std::filesystem::create_directories(file.parent_path());
    WriteBytes(file, "");
  }
}

// A new student with a ledger of one charge and no payment: moving several
// payments rewrites TRANS.DAT one record at a time (billing's AccountMoves),
// which a failure can leave half-moved.
std::int16_t StudentWithALedger(Workstation& w) {
  const std::int64_t r = NewStudent(w.session, "Joiner, Ann");
  // 0 means the registration failed. Callers assert that the number is non-zero before using it.
  if (r == 0) return 0;
  // NewStudent gives a record number counted from 1, so the record is at index r - 1 of the
  // decoded list.
  const std::int16_t number = w.students().at(static_cast<std::size_t>(r - 1)).StudentNumber;
  // The ledger is written directly, with one entry of 500 cents dated today, so the student has a
  // ledger for the family moves to carry.
  WriteBytes(LedgerPath(w.session, AccountKind::Student, number),
             EncodeLedgerEntry({w.clock.today(), 1, Money::FromCents(500), "Fee"}));
  return number;
}

// One allocation of a check to the account, with TRANS.DAT held as the
// payment window holds it.
bool PayOnce(Workstation& w) {
  RecordFile trans;
  // FileRoutine returns false when opening and locking TRANS.DAT fails. In that case nothing is
  // posted, and the allocation counts as not done.
  if (!FileRoutine(w.session, "Form Load frmPayment", [&] { OpenAndLockTrans(w.session, trans); })) return false;
  Allocation a;
  a.date = w.clock.today();
  a.reference = "1017";
  // 1234 cents, which is 12.34. `payment` equals `total`, so the whole check goes to the one
  // category.
  a.total = Money::FromCents(1234);
  a.method = static_cast<std::int16_t>(PaymentMethod::Check);
  a.category = 2;
  a.payment = a.total;
  a.taxRate = TaxRate{82500};
  a.statusAtZero = kZeroBalance;
  const AllocationPosted posted = PostAllocation(w.session, "cmdSave_Click frmPayment", w.account, trans, a);
  // TRANS.DAT is closed whatever the outcome, so its lock is gone before the walk looks for locks
  // still held.
  trans.close();
  // Kept so that the change and void rows can find and correct this payment.
  w.transNumber = posted.transactionNumber;
  w.payment = posted.record;
  // Done only when the posting reports Posted, not merely when a transaction number came back.
  return posted.posted.outcome == PostingOutcome::Posted;
}

// Cash to non-student category 2 (taxed), through the payment's own steps.
bool RecordNonStudentIncome(Workstation& w) {
  const std::optional<NonStudentCategoryTable> categories =
      LoadNonStudentCategories(w.session, "Form Load frmNonStudent");
  // Without the category table there is nothing to pay into, so the operation is not done.
  if (!categories) return false;
  NonStudentPayment payment(w.session, *categories);
  if (!payment.open()) return false;
  payment.choosePayBy(PayBy::Cash);
  // The amounts are given as typed text, as the window receives them, not as Money values.
  payment.typeTotal("12.34");
  payment.typePayment("12.34");
  // Saved into category 2. Any step result other than Recorded counts as not done.
  return payment.save(2) == NonStudentStep::Recorded;
}

void FindNonStudentIncome(Workstation& w) {
  ASSERT_TRUE(RecordNonStudentIncome(w));
  // The search is given the session's transaction count after the income above was recorded. Only
  // a Found result lets the row go on.
  const FoundNonStudent found = FindNonStudentTransaction(w.session, "walk", w.session.transactionCount);
  ASSERT_EQ(found.outcome, NonStudentLookup::Found);
  w.transNumber = found.number;
  w.payment = found.record;
}

void FindChargedStudentsPayment(Workstation& w) {
  w.findChargedStudent();
  ASSERT_TRUE(PayOnce(w));
}

void FindChargedStudentsEntry(Workstation& w) {
  w.findChargedStudent();
  const std::vector<LedgerEntry> entries = ReadLedger(w.session, "walk", w.account.kind, w.account.number);
  ASSERT_FALSE(entries.empty());
  w.entry = entries[0];
}

// The list is rebuilt on each call. Its order fixes each row's test parameter, so the
// instantiation, each test and the test names all see the same row at the same index.
std::vector<Operation> Operations() {
  return {
      {"SRD field save",
       [](Workstation& w) {
         w.loadTables();
         // The first record's student number. `recordNum` keeps its default of 1, so the edit
         // targets record 1.
         w.number = w.students().at(0).StudentNumber;
       },
       [](Workstation& w) {
         StudentEdits edits;
         // Only the Address entry is changed. It is dated by the fixed clock, so the written bytes
         // are the same in every run.
         edits.setEntry(static_cast<int>(StudentField::Address), "12 Elm Street", w.clock.today());
         return SaveStudentEdits(w.session, w.recordNum, w.number, edits).outcome == SaveOutcome::Written;
       }},
      {"FRD save",
       [](Workstation& w) {
         w.loadTables();
         // The family number is decoded from the first whole record of the family file.
         // `recordNum` stays 1 to match.
         w.number = DecodeFamilyRecord(ReadBytes(w.data(kFamilyFile.name)).substr(0, kFamilyFile.recordLength))
                        .FamilyNumber;
       },
       [](Workstation& w) {
         FamilyEdits edits;
         edits.setEntry(0, "12 Elm Street");
         return UpdateCurrentFamily(w.session, w.recordNum, w.number, edits).outcome == SaveOutcome::Written;
       }},
      {"class save",
       [](Workstation& w) {
         ASSERT_TRUE(ShowClass(w.session, w.classWindow, 1));
         w.classEntry = EntryOfClass(w.classWindow.record);
         w.classEntry.teacher = "Cleo";
         // The window is flagged as edited, the same way the class rows' own changes are marked
         // before SaveIt.
         w.classWindow.changed = true;
       },
       [](Workstation& w) { return SaveIt(w.session, w.classWindow, w.classEntry) == SaveResult::Saved; }},
      {"attendance marks saved",
       [](Workstation& w) {
         ASSERT_TRUE(OpenAttendanceFiles(w.session, w.attendance));
         // Stops at the first class, counting from 1, whose sheet has any filled cell. The save
         // then has a loaded class with existing marks.
         for (int n = 1; n <= w.session.classCount && !w.shownClass; ++n)
           if (FilledCount(ReadSheet(w.attendance.attend, n)) > 0) w.shownClass = LoadShownClass(w.session, w.attendance, n);
         ASSERT_TRUE(w.shownClass);
       },
       [](Workstation& w) {
         // One row of cells per row slot of the shown class, kSheetDates cells wide. Each row gets
         // "P" in its first date only.
         std::vector<std::vector<std::string>> cells(w.shownClass->rowSlots.size(), std::vector<std::string>(kSheetDates));
         for (auto& row : cells) row[0] = "P";
         // Saved, then the window left: its locks go with it.
         const bool saved = SaveAttendance(w.session, w.attendance, *w.shownClass, cells);
         // The files are closed whether or not the save succeeded, so the lock check sees what
         // remains after the window is gone.
         CloseAttendanceFiles(w.session, w.attendance);
         return saved;
       }},
      {"attendance: Initialize All Classes",
       [](Workstation& w) { ASSERT_TRUE(OpenAttendanceFiles(w.session, w.attendance)); },
       [](Workstation& w) {
         // Any file failure inside InitializeAllSheets is handled by FileRoutine, and its true or
         // false becomes the run's result.
         const bool done =
             FileRoutine(w.session, "Initialize frmAttend", [&] { InitializeAllSheets(w.session, w.attendance); });
         CloseAttendanceFiles(w.session, w.attendance);
         return done;
       }},
      {"new class save",
       [](Workstation& w) {
         ASSERT_TRUE(ShowClass(w.session, w.classWindow, 1));
         ASSERT_TRUE(StartNewClass(w.session, w.classWindow));
         // Seven fields of a class typed into the new class entry, with the last one left empty.
         w.classEntry = {"Sun", "9:00A-10:00", "Pointe", "Cleo", "2", "60", ""};
         w.classWindow.changed = true;
       },
       [](Workstation& w) { return SaveIt(w.session, w.classWindow, w.classEntry) == SaveResult::Saved; }},
      {"class empty",
       [](Workstation& w) {
         const std::vector<ClassRecord> classes = ReadAllClasses(w.session, "walk");
         int full = 0;
         // Finds the first class, counting from 1, with anyone enrolled, so emptying it has
         // students to take out.
         for (std::size_t c = 0; c < classes.size() && full == 0; ++c)
           if (classes[c].EnrolledCount > 0) full = static_cast<int>(c + 1);
         ASSERT_NE(full, 0);
         ASSERT_TRUE(ShowClass(w.session, w.classWindow, full));
       },
       [](Workstation& w) { return EmptyClass(w.session, w.classWindow); }},
      {"class measurements save",
       [](Workstation& w) {
         const std::vector<ClassRecord> classes = ReadAllClasses(w.session, "walk");
         // The edits are rebuilt from scratch for each class. The loop stops at the first class
         // whose grid gives at least two rows, so all the edits come from that one class.
         for (std::size_t c = 0; c < classes.size() && w.measureEdits.size() < 2; ++c) {
           w.measureEdits.clear();
           for (const MeasureRow& row : BuildMeasureGrid(ReadBytes(w.data(kStudentsFile.name)), static_cast<int>(c + 1)))
             w.measureEdits.push_back({row.studentNumber, row.recordNum, {"31", {}, {}, {}, {}, {}, {}, {}, "M"}});
         }
         ASSERT_GE(w.measureEdits.size(), 2u);
       },
       [](Workstation& w) {
         const std::optional<std::vector<std::int16_t>> missing = SaveMeasurements(w.session, w.measureEdits);
         // SaveMeasurements returns the students it could not save. The operation is done only
         // when that list exists and is empty.
         return missing && missing->empty();
       }},
      {"enrolment (+ Add)",
       [](Workstation& w) {
         w.loadTables();
         w.readScales();
         // A family's student, into a live class not yet held.
         const std::vector<StudentRecord> students = w.students();
         const std::vector<ClassRecord> classes = ReadAllClasses(w.session, "walk");
         for (std::size_t r = 0; r < students.size() && w.classNumber == 0; ++r) {
           // Only students in a family who already hold at least one class are considered.
           if (students[r].FamilyNumber < 1 || ClassCount(students[r]) < 1) continue;
           for (std::size_t c = 0; c < classes.size() && w.classNumber == 0; ++c)
             if (StoredClassNumber(classes[c]) != 0 && !IsClosedClass(classes[c]) &&
                 !HoldsClass(students[r], static_cast<int>(c + 1))) {
               w.classNumber = static_cast<int>(c + 1);
               w.recordNum = static_cast<std::int64_t>(r + 1);
               w.number = students[r].StudentNumber;
             }
         }
         ASSERT_NE(w.classNumber, 0);
       },
       [](Workstation& w) {
         // Copied so that the edit lambda captures a plain local.
         const int added = w.classNumber;
         return ChangeStudentClasses(w.session, "ShowClasses frmSRD", w.recordNum, w.number,
                                     [&](StudentRecord& s) {
                                       PutInClass(s, added);
                                       // The first list holds the classes added and the second the
                                       // classes dropped, so this move adds the one class and
                                       // drops none.
                                       return ClassMoves{{added}, {}};
                                     })
                    .outcome == SaveOutcome::Written;
       }},
      {"enrolment (Add Students To A Class)",
       [](Workstation& w) {
         w.loadTables();
         const std::vector<StudentRecord> students = w.students();
         for (std::size_t r = 0; r < students.size() && w.number == 0; ++r)
           if (!HoldsClass(students[r], 1) && ClassCount(students[r]) < kMostTypedClasses) {
             w.recordNum = static_cast<std::int64_t>(r + 1);
             w.number = students[r].StudentNumber;
           }
         ASSERT_NE(w.number, 0);
       },
       [](Workstation& w) {
         return EnrolOnly(w.session, "cmdAdd_Click frmAddStudents2Class", w.recordNum, w.number, 1).outcome ==
                SaveOutcome::Written;
       }},
      {"enrolment (Drop All)",
       [](Workstation& w) {
         w.loadTables();
         w.readScales();
         const std::vector<StudentRecord> students = w.students();
         for (std::size_t r = 0; r < students.size() && w.number == 0; ++r)
           if (students[r].FamilyNumber > 0 && ClassCount(students[r]) >= 2) {
             w.recordNum = static_cast<std::int64_t>(r + 1);
             w.number = students[r].StudentNumber;
           }
         ASSERT_NE(w.number, 0);
       },
       [](Workstation& w) {
         return ChangeStudentClasses(w.session, "DropAll frmSRD", w.recordNum, w.number,
                                     [](StudentRecord& s) { return ClassMoves{{}, TakeOutOfAllClasses(s)}; })
                    .outcome == SaveOutcome::Written;
       }},
      // A registration that fails after its number was taken leaves the
      // number used (numbers are never issued twice) and no student.
      {"student registration",
       [](Workstation& w) { w.loadTables(); },
       [](Workstation& w) { return NewStudent(w.session, "Walker, Ada") > 0; }, false},
      // The copy to the file of friends and the deleted-student line come
      // first: a failure afterwards leaves the student and a line too many,
      // never a student lost.
      {"student permanent delete",
       [](Workstation& w) {
         w.loadTables();
         // A new student with a one-entry ledger is made for this row, so deleting it removes no
         // student of the Practice Year.
         w.recordNum = NewStudent(w.session, "Walker, Ada");
         ASSERT_GT(w.recordNum, 0);
         w.number = w.students().at(static_cast<std::size_t>(w.recordNum - 1)).StudentNumber;
         WriteBytes(LedgerPath(w.session, AccountKind::Student, w.number),
                    EncodeLedgerEntry({w.clock.today(), 1, Money::FromCents(500), "Fee"}));
         // The deleted-students file and the friends file are created empty, so the delete appends
         // to files that already exist.
         MakeEmpty(w, {w.data(kDeletedStudentsFile.name), w.root / "pv" / kFriendsFolder / kFriendsFile.name});
         w.dialogs.shown.clear();
       },
       [](Workstation& w) { return RemoveStudent(w.session, w.number, w.recordNum, true); }, false},
      {"family registration",
       [](Workstation& w) { w.loadTables(); },
       [](Workstation& w) { return NewFamily(w.session, "Walker, Ada") > 0; }, false},
      {"family delete",
       [](Workstation& w) {
         w.loadTables();
         w.recordNum = NewFamily(w.session, "Walker, Ada");
         ASSERT_GT(w.recordNum, 0);
         // The family table is indexed by the record number itself, not by record number minus 1
         // as `students()` is.
         w.number = w.session.familyTables.FamilyNumberTable.at(static_cast<std::size_t>(w.recordNum));
         MakeEmpty(w, {w.data(kDeletedFamiliesFile.name)});
         w.dialogs.shown.clear();
       },
       [](Workstation& w) { return RemoveFamily(w.session, w.number, w.recordNum); }, false},
      // A student with a ledger joins a new family: the two records, then the
      // ledger and the payments, each move whole.
      {"family member add",
       [](Workstation& w) {
         w.loadTables();
         // This student gets a new ledger, so the add has a ledger and payments to move into the
         // family.
         w.number = StudentWithALedger(w);
         ASSERT_NE(w.number, 0);
         w.recordNum = NewFamily(w.session, "Walker, Ada");
         ASSERT_GT(w.recordNum, 0);
         // The tables are reloaded so that the new family and student are in them when the run
         // looks them up.
         w.loadTables();
         w.dialogs.sayYes = true;
         w.dialogs.shown.clear();
       },
       [](Workstation& w) {
         // The family number is looked up at run time from the tables the preparation reloaded.
         const std::int16_t family = w.session.familyTables.FamilyNumberTable.at(static_cast<std::size_t>(w.recordNum));
         return AddStudentToFamily(w.session, w.recordNum, family, w.number);
       },
       false},
      {"family member drop (the last, with the account)",
       [](Workstation& w) {
         w.loadTables();
         w.number = StudentWithALedger(w);
         ASSERT_NE(w.number, 0);
         w.recordNum = NewFamily(w.session, "Walker, Ada");
         w.loadTables();
         w.dialogs.sayYes = true;
         const std::int16_t family = w.session.familyTables.FamilyNumberTable.at(static_cast<std::size_t>(w.recordNum));
         // The student is added during preparation, so the run drops the family's only member
         // together with the account.
         ASSERT_TRUE(AddStudentToFamily(w.session, w.recordNum, family, w.number));
         w.dialogs.shown.clear();
       },
       [](Workstation& w) {
         const std::int16_t family = w.session.familyTables.FamilyNumberTable.at(static_cast<std::size_t>(w.recordNum));
         return DropStudentFromFamily(w.session, w.recordNum, family, w.number);
       },
       false},
      {"memo 1 save",
       [](Workstation& w) { MakeEmpty(w, {w.root / "pv" / kStudentMemoFile.name}); },
       [](Workstation& w) { return SaveMemo1(w.session, kStudentMemoFile, 7, "Pays in cash", "walk"); }},
      {"memo 2 add",
       [](Workstation& w) { MakeEmpty(w, {w.data(kMemo2File.name)}); },
       [](Workstation& w) { return AddMemo2(w.session, 7, "JC", "Wants Tuesdays").has_value(); }},
      {"memo 2 delete",
       [](Workstation& w) {
         // Two memos are stored first, so deleting one leaves the other.
         ASSERT_TRUE(AddMemo2(w.session, 7, "JC", "Wants Tuesdays"));
         ASSERT_TRUE(AddMemo2(w.session, 8, "AB", "Other"));
       },
       [](Workstation& w) { return DeleteMemo2(w.session, {"7", "2026/12/12", "JC", "Wants Tuesdays"}); }},
      {"code definition",
       [](Workstation& w) { w.codes = LoadCodeTable(w.session, "Form Load frmCode"); },
       [](Workstation& w) {
         // The text must be queued before DefineCode runs. Any input box after the first is
         // cancelled.
         w.dialogs.answers.push_back("Tap shoes");
         return DefineCode(w.session, w.codes, 5);
       }},
      {"income category save",
       [](Workstation&) {},
       [](Workstation& w) {
         // The table starts zeroed. The category saved is number 3.
         IncomeCategoryTable table{};
         return SaveIncomeCategory(w.session, {3, "BALLET", "0.08375", "V"}, table, "cmdSave_click frmIncomeCat") ==
                CategorySave::Saved;
       }},
      {"non-student category save",
       [](Workstation&) {},
       [](Workstation& w) {
         // Category 3 is saved with its name and tax rate. Only Saved counts as done.
         return SaveNonStudentCategory(w.session, 3, {NonStudentCategoryName("TICKETS"), TaxRate{70000}},
                                       "cmdSave_Click frmNonStudent") == CategorySave::Saved;
       }},
      {"reminder save",
       [](Workstation&) {},
       [](Workstation& w) {
         // SaveReminder returns a value only when the reminder was stored.
         return SaveReminder(w.session, 0, {w.clock.today(), "Order the costumes"}).has_value();
       }},
      {"reminder delete",
       [](Workstation& w) {
         // The first reminder record is read directly from the program folder. The preparation
         // fails if the file holds less than one whole record.
         const std::string bytes = ReadBytes(w.root / "pv" / kReminderFile.name);
         ASSERT_GE(bytes.size(), kReminderFile.recordLength);
         w.reminder = DecodeReminder(std::string_view(bytes).substr(0, kReminderFile.recordLength));
       },
       [](Workstation& w) { return DeleteReminder(w.session, 1, w.reminder); }},
      {"posting a charge",
       [](Workstation& w) { w.findChargedStudent(); },
       [](Workstation& w) {
         // A 1234-cent charge in category 2 on the account findChargedStudent chose.
         return PostCharge(w.session, "cmdSave_click frmCharge", w.account,
                           {2, Money::FromCents(1234), "Shoes", w.clock.today()})
                    .outcome == PostingOutcome::Posted;
       }},
      {"posting a family's first charge",
       [](Workstation& w) {
         w.loadTables();
         // The first family record becomes the account, at record number 1.
         const FamilyRecord family =
             DecodeFamilyRecord(ReadBytes(w.data(kFamilyFile.name)).substr(0, kFamilyFile.recordLength));
         w.account = {AccountKind::Family, family.FamilyNumber, 1};
         // Its ledger file is removed (remove does nothing if it is absent), so the charge has to
         // create the ledger anew.
         std::filesystem::remove(w.data(LedgerFileName(AccountKind::Family, family.FamilyNumber).c_str()));
       },
       [](Workstation& w) {
         return PostCharge(w.session, "cmdSave_click frmCharge", w.account,
                           {2, Money::FromCents(1234), "Shoes", w.clock.today()})
                    .outcome == PostingOutcome::Posted;
       }},
      {"change status",
       [](Workstation& w) { w.findChargedStudent(); },
       [](Workstation& w) {
         // Category 1 of the account is set to 'P'.
         return ChangeCategoryStatus(w.session, w.account, 1, 'P').outcome == PostingOutcome::Posted;
       }},
      {"a statement's previous date and balance",
       [](Workstation& w) { w.findChargedStudent(); },
       [](Workstation& w) {
         // A previous balance of 4000 cents, dated with the fixed clock.
         return WritePreviousStatement(w.session, "cmdPrintAll frmAR", w.account, w.clock.today(),
                                       Money::FromCents(4000)) == PostingOutcome::Posted;
       }},
      {"statement return address save",
       [](Workstation& w) { MakeEmpty(w, {w.root / "pv" / kAddressFile.name}); },
       [](Workstation& w) { return WriteReturnAddress(w.session, "cmdOk frmStatementConfig", {"Studio", "1 Main"}); }},
      {"statement message save",
       [](Workstation&) {},
       [](Workstation& w) { return SaveStatementMessage(w.session, "txtMessage LostFocus frmAR", "See you soon"); }},
      {"delete all charges",
       [](Workstation& w) { w.findChargedStudent(); },
       [](Workstation& w) { return DeleteAllCharges(w.session, w.account).outcome == PostingOutcome::Posted; }},
      {"a payment's allocation",
       [](Workstation& w) { w.findChargedStudent(); },
       [](Workstation& w) { return PayOnce(w); }},
      {"an adjustment",
       [](Workstation& w) { w.findChargedStudent(); },
       [](Workstation& w) {
         return PostAdjustment(w.session, "cmdSave frmAdjust", w.account,
                               {1, Money::FromCents(500), "walk", w.clock.today(), kZeroBalance})
                    .outcome == PostingOutcome::Posted;
       }},
      {"changing a charge",
       FindChargedStudentsEntry,
       [](Workstation& w) {
         // Entry 1 of the ledger is changed to category 2, 999 cents, described as "Changed".
         return ChangeCharge(w.session, "cmdSave_click frmChangeCharge", w.account,
                             {1, w.entry, 2, Money::FromCents(999), "Changed", std::nullopt})
                    .posted.outcome == PostingOutcome::Posted;
       }},
      {"voiding a charge",
       FindChargedStudentsEntry,
       [](Workstation& w) {
         // Ledger entry 1, as read during preparation, is voided.
         return VoidCharge(w.session, "VoidIt frmChangeCharge", w.account, 1, w.entry).posted.outcome ==
                PostingOutcome::Posted;
       }},
      {"changing a payment",
       FindChargedStudentsPayment,
       [](Workstation& w) {
         // The payment made in preparation, whose number and record PayOnce kept, is changed to
         // 1000 cents with reference "1018".
         return ChangePayment(w.session, "PutChange frmChangePayment", w.account,
                              {w.transNumber, w.payment, 1, Money::FromCents(1000), {}, "1018", Money::FromCents(1000),
                               "changed", std::nullopt})
                    .posted.outcome == PostingOutcome::Posted;
       }},
      {"voiding a payment",
       FindChargedStudentsPayment,
       [](Workstation& w) {
         // The same payment is voided, dated with the fixed clock.
         return VoidPayment(w.session, "PutChange frmChangePayment", w.account, w.transNumber, w.payment,
                            w.clock.today())
                    .posted.outcome == PostingOutcome::Posted;
       }},
      {"non-student income", [](Workstation&) {}, RecordNonStudentIncome},
      {"changing non-student income",
       FindNonStudentIncome,
       [](Workstation& w) {
         // The non-student income found in preparation is changed to 1000 cents. Only Done counts.
         return ChangeNonStudentIncome(w.session, "cmdSave_Click frmChangeNonStudPay",
                                       {w.transNumber, w.payment, 1, {}, Money::FromCents(1000), Money::FromCents(1000),
                                        "1018", "changed", w.clock.today()}) == NonStudentCorrected::Done;
       }},
      {"voiding non-student income",
       FindNonStudentIncome,
       [](Workstation& w) {
         return VoidNonStudentIncome(w.session, "cmdSave_Click frmChangeNonStudPay", w.transNumber, w.payment,
                                     w.clock.today()) == NonStudentCorrected::Done;
       }},
      {"apportion slot save",
       [](Workstation& w) {
         // The first payment that is not void, as the apportionment window shows it.
         const std::vector<TransactionRecord> all = ReadAllTransactions(w.session, "walk");
         // Transaction numbers count from 1, so the first payment that is not void at index i is
         // number i + 1.
         for (std::size_t i = 0; i < all.size() && w.transNumber == 0; ++i)
           if (!IsVoided(all[i])) w.transNumber = static_cast<std::int64_t>(i) + 1;
         ASSERT_NE(w.transNumber, 0);
       },
       [](Workstation& w) {
         ReadAllClasses(w.session, "LoadClasses frmApportion1");
         RecordFile trans;
         if (!OpenApportionTrans(w.session, trans)) return false;
         TransactionRecord saved;
         // The slot save goes through the TRANS.DAT handle the run opened, and that handle is
         // closed before the outcome is returned.
         const SlotSave outcome = SaveApportionSlot(w.session, trans, w.transNumber, 25, 1, Money::FromCents(1234),
                                                    w.session.classCount, saved);
         trans.close();
         return outcome == SlotSave::Saved;
       }},
      {"main window: classes of temporarily deleted students cleared",
       [](Workstation& w) {
         // A student with classes marked temporarily deleted, as another
         // workstation's delete leaves it until the next start.
         std::string bytes = ReadBytes(w.data(kStudentsFile.name));
         const std::vector<StudentRecord> students = w.students();
         for (std::size_t r = 0; r < students.size(); ++r)
           if (ClassCount(students[r]) > 0) {
             // The codes byte of the first student holding a class is set to 't'. The break marks
             // only that one student.
             bytes[r * kStudentsFile.recordLength + kCodesOffset] = 't';
             break;
           }
         // Written directly, so the walk starts from a file that already holds the mark.
         WriteBytes(w.data(kStudentsFile.name), bytes);
       },
       [](Workstation& w) {
         // The clearing reports nothing, so the run returns false. The row sets `saysDone` to
         // false and relies on STUDENTS.DAT being found whole as before or after.
         ClearTemporarilyDeletedClasses(w.session);
         return false;
       },
       false, {"pv/0000-00/STUDIO1/STUDENTS.DAT"}},
      {"Print to File (AllStudents.TXT)",
       [](Workstation& w) {
         const std::vector<StudentRecord> read = ReadStudentsInNameOrder(w.session, "walk");
         std::vector<GridRow> rows;
         // Only the listed students become grid rows. A list with no rows fails the preparation.
         for (const StudentRecord* s : AllListedStudents(read)) rows.push_back(MasterGridRow(*s));
         ASSERT_FALSE(rows.empty());
         // The text is built during preparation, so the run only writes the file.
         w.listText = AllStudentsFileText(rows);
       },
       [](Workstation& w) {
         return WriteListFile(w.session, "mnuPrintToFile_Click frmLists", w.data(kAllStudentsFile), w.listText);
       }},
      {"class roster file (CLASS<n>.TXT)",
       [](Workstation& w) {
         // Class 1's roster, as the Lists window displays it. The roster must have lines.
         const DisplayedRoster roster = DisplayClassRoster(w.session, 1, "  1");
         ASSERT_FALSE(roster.lines.empty());
         w.listText = ClassRosterFileText(roster);
       },
       [](Workstation& w) {
         return WriteListFile(w.session, "lst1_DblClick frmLists", ClassRosterPath(w.session, 1), w.listText);
       }},
      {"income ledger file (Inc<n>.txt)",
       [](Workstation& w) {
         // The ledger text is built from the transaction file and the category labels before any
         // fault is armed.
         w.listText = LedgerExportText(TransFileSource(w.session, "walk"), LoadLedgerCategoryLabels(w.session, "walk"));
         ASSERT_FALSE(w.listText.empty());
       },
       [](Workstation& w) { return WriteIncomeFile(w.session, w.data("Inc17.txt"), w.listText); }},
      {"text export (STUDENT2.TXT and the clipboard)",
       [](Workstation&) {},
       [](Workstation& w) {
         // The export reports nothing else, so it counts as done only when the last box shown is
         // titled "Ok . . .".
         MakeAscii(w.session, 2);
         return !w.dialogs.shown.empty() && w.dialogs.shown.back().title == "Ok . . .";
       }},
      {"e-mail text file (EMail.txt)",
       [](Workstation&) {},
       [](Workstation& w) {
         // As for the text export, done only when the last box is titled "Ok . . .".
         EmailTextFile(w.session);
         return !w.dialogs.shown.empty() && w.dialogs.shown.back().title == "Ok . . .";
       }},
      {"start-up",
       [](Workstation& w) {
         // Prices changed since the last start: the pass rewrites both files.
         WriteBytes(w.data(kTuitionScaleFile.name),
                    "45\r\n40\r\n35\r\n35\r\n35\r\n35\r\n35\r\n30\r\n25\r\n25\r\n25\r\n25\r\n25\r\n25\r\n");
         // Both scale files are rewritten with 14 CRLF-ended lines each, so the start-up pass has
         // something to rewrite.
         WriteBytes(w.data(kTuitionScale2File.name),
                    "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
       },
       StartUp, false, {"pv/0000-00/STUDIO1/STUDENTS.DAT", "pv/0000-00/STUDIO1/FAMILY.DAT"}},
      {"start-up a year on (every age stale)",
       [](Workstation& w) { w.clock.time.date = {2027, 12, 12}; },
       StartUp, false, {"pv/0000-00/STUDIO1/STUDENTS.DAT", "pv/0000-00/STUDIO1/FAMILY.DAT"}},
  };
}

using Files = FolderFiles;

// The files whose whole-file lock another open of them cannot take now.
std::vector<std::string> LockedFiles(const std::filesystem::path& root) {
  std::vector<std::string> locked;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    OsFile file = OsFile::open(entry.path(), OpenMode::ReadWriteExisting);
    if (file.tryLock())
      file.unlock();
    else
      locked.push_back(std::filesystem::relative(entry.path(), root).string());
  }
  return locked;
}

// Gives one letter per kind of call for the walk's summary line, and '?' when no call failed or
// the kind has no letter.
char CallLetter(std::optional<IoCall> call) {
  if (!call) return '?';
  switch (*call) {
    case IoCall::Open: return 'o';
    case IoCall::Read: return 'r';
    case IoCall::Write: return 'w';
    case IoCall::Sync: return 's';
    case IoCall::Rename: return 'n';
    case IoCall::Lock: return 'l';
  }
  return '?';
}

class WalkFolder : public ::testing::Test {
 protected:
  // Installs the Practice Year once into `work`, then copies the whole folder to `pristine`. Every
  // run starts from that copy.
  void SetUp() override {
    // The Practice Year with its settings file, installed where every run
    // works, and kept aside to start each run afresh.
    Workstation installer(work());
    ASSERT_TRUE(InstallIfMissing(installer.session, work() / "pv"));
    std::filesystem::copy(work(), pristine(), std::filesystem::copy_options::recursive);
  }
  std::filesystem::path work() const { return folder / "work"; }
  std::filesystem::path pristine() const { return folder / "pristine"; }
  // Deletes the working folder and copies the pristine one back. Each run then starts from the
  // same bytes as the baseline.
  void Afresh() {
    std::filesystem::remove_all(work());
    std::filesystem::copy(pristine(), work(), std::filesystem::copy_options::recursive);
  }

  TempFolder folder;
};

// What the unfaulted run gives the walk: the number of calls it made, snapshots of the files
// before and after it, and the folder check's lines before and after it.
struct Baseline {
  std::int64_t calls = 0;
  Files before;
  Files after;
  std::vector<std::string> linesBefore;
  std::vector<std::string> linesAfter;
};

// The walk's lock check sees a lock this process holds through another open.
TEST_F(WalkFolder, ALockHeldByTheWorkstationIsSeen) {
  Afresh();
  Workstation w(work());
  // Opening the students file and locking it through the session must make LockedFiles name that
  // file, and only that file.
  ASSERT_TRUE(OpenStudent(w.session));
  w.session.studentFile.lock(w.dialogs);
  EXPECT_EQ(LockedFiles(work()), std::vector<std::string>{"pv/0000-00/STUDIO1/STUDENTS.DAT"});
  // After the unlock, no file may be reported as locked.
  w.session.studentFile.unlock();
  EXPECT_TRUE(LockedFiles(work()).empty());
}

// One operation walked per test, so that each keeps its own time limit.
class FaultWalk : public WalkFolder, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(FaultWalk, EveryFailingCallLeavesTheFolderWholeAndSaysSo) {
  const std::vector<Operation> operations = Operations();
  // The test parameter indexes the rows. `at` throws if the index is past the end.
  const Operation& op = operations.at(GetParam());
  std::ostringstream table;
  int failedRuns = 0;
  {
    SCOPED_TRACE(op.name);
    Baseline base;
    {
      Afresh();
      Workstation w(work());
      op.prepare(w);
      // An ASSERT inside `prepare` ends only the lambda. This check ends the test before anything
      // is measured.
      if (::testing::Test::HasFatalFailure()) return;
      base.before = Snapshot(work());
      base.linesBefore = CheckProgramFolder(work() / "pv");
      // Armed with 0, this is the unfaulted run, since faulted runs count from 1. Disarm returns
      // the number of calls the run made, and that sets how many faulted runs follow: 37 means
      // runs n = 1 to 37.
      IoFaults::Arm(0, EIO);
      const bool done = op.run(w);
      base.calls = IoFaults::Disarm();
      base.after = Snapshot(work());
      base.linesAfter = CheckProgramFolder(work() / "pv");
      if (op.saysDone) {
        EXPECT_TRUE(done) << "the unfaulted run is done";
      }
      for (const MessageBox& box : w.dialogs.shown) EXPECT_NE(box.title, kFileProblem) << "unfaulted";
      // A run that changes no file gives no before and after to tell apart.
      EXPECT_NE(base.before, base.after) << "the operation writes something";
    }

    std::string letters;
    for (std::int64_t n = 1; n <= base.calls; ++n) {
      Afresh();
      std::vector<std::string> problems;
      char letter = '?';
      {
        Workstation w(work());
        op.prepare(w);
        // Boxes shown during preparation are dropped, so only the run's own boxes are judged.
        w.dialogs.shown.clear();
        // The n-th file call of the run fails with EIO.
        IoFaults::Arm(n, EIO);
        bool done = false;
        try {
          done = op.run(w);
        } catch (const std::exception& escaped) {
          // Nothing above the operation would catch it: the program would end.
          problems.push_back(std::string("escaped the operation: ") + escaped.what());
        }
        IoFaults::Disarm();
        // Empty when no call was made to fail. That is reported as a problem, because then the run
        // was not faulted.
        const std::optional<IoCall> failed = IoFaults::Failed();
        letter = CallLetter(failed);
        if (!failed) problems.push_back("no call failed");

        // (b) no lock held, even with the workstation's files still open.
        for (const std::string& name : LockedFiles(work())) problems.push_back("still locked: " + name);

        // (c) the user was told, and never told "done" when it was not.
        bool told = false;
        for (const MessageBox& box : w.dialogs.shown) told |= box.title == kFileProblem;
        // Being told is required only when a call actually failed.
        if (failed && !told) problems.push_back("no box named the file");

        // (a, d) each file as before or as after, none lost, no temporary file.
        const Files now = Snapshot(work());
        bool allBefore = true;
        bool allAfter = true;
        // Each file found now must equal its before or its after bytes. A file that is in neither
        // snapshot, such as a leftover temporary file, matches neither and is reported.
        for (const auto& [name, bytes] : now) {
          const auto was = base.before.find(name);
          const auto is = base.after.find(name);
          const bool asBefore = was != base.before.end() && was->second == bytes;
          const bool asAfter = is != base.after.end() && is->second == bytes;
          allBefore &= asBefore;
          allAfter &= asAfter;
          if (!asBefore && !asAfter) problems.push_back("neither as before nor as after: " + name);
        }
        // Lost means present both before and after the unfaulted run but missing now.
        for (const auto& [name, bytes] : base.before)
          if (!now.contains(name) && base.after.contains(name)) problems.push_back("lost: " + name);
        // All-before also requires every file that existed before, and all-after every file that
        // existed after.
        for (const auto& [name, bytes] : base.before) allBefore &= now.contains(name);
        for (const auto& [name, bytes] : base.after) allAfter &= now.contains(name);
        // These two checks apply only to operations that report done or not done.
        if (op.saysDone && done && !allAfter) problems.push_back("said done, but not all was written");
        if (op.saysDone && !done && !allBefore) problems.push_back("said not done, but something was written");
        std::size_t togetherBefore = 0;
        std::size_t togetherAfter = 0;
        for (const std::string& name : op.together) {
          // Counts the `together` files that match their before bytes and, separately, those that
          // match their after bytes.
          togetherBefore += now.contains(name) && base.before.contains(name) && now.at(name) == base.before.at(name);
          togetherAfter += now.contains(name) && base.after.contains(name) && now.at(name) == base.after.at(name);
        }
        // All must match before, or all must match after. With STUDENTS.DAT as after and
        // FAMILY.DAT as before, both counts are 1 of 2, which is a problem. An empty list gives 0
        // of 0 and passes.
        if (togetherBefore != op.together.size() && togetherAfter != op.together.size())
          problems.push_back("written apart: files that go together");

        const std::vector<std::string> lines = CheckProgramFolder(work() / "pv");
        // Only a check result that matches neither baseline is looked at, and then only lines
        // absent from the before result are reported.
        if (lines != base.linesBefore && lines != base.linesAfter)
          for (const std::string& line : lines)
            if (std::find(base.linesBefore.begin(), base.linesBefore.end(), line) == base.linesBefore.end())
              problems.push_back("folder check: " + line);
      }
      if (!problems.empty()) {
        ++failedRuns;
        // A capital letter marks a run with a problem in the summary line.
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        std::string all;
        // At most the first six problems are listed in a failure message.
        for (std::size_t i = 0; i < problems.size() && i < 6; ++i) all += "\n  " + problems[i];
        ADD_FAILURE() << op.name << ", call " << n << " (" << CallLetter(IoFaults::Failed()) << ") fails:" << all;
      }
      // One letter per faulted run, in call order. For example, "orwS" means the fourth call was
      // an fsync and its run had a problem.
      letters += letter;
    }
    table << "fault walk: " << op.name << ": " << base.calls << " calls, " << failedRuns << " with a problem  "
          << letters << "\n";
  }
  // o open, r read, w write, s fsync, n rename, l lock; a capital: a check failed.
  std::cout << table.str();
}

// Keeps only letters and digits of the row's name, so "memo 2 add" becomes "memo2add", a name
// gtest accepts.
std::string OperationTestName(const ::testing::TestParamInfo<std::size_t>& info) {
  std::string name;
  for (char c : std::string(Operations().at(info.param).name))
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  return name;
}

// One test for each row, with indexes from 0 up to the number of rows, end excluded.
INSTANTIATE_TEST_SUITE_P(Operations, FaultWalk, ::testing::Range<std::size_t>(0, Operations().size()),
                         OperationTestName);

}  // namespace
}  // namespace pv::test
