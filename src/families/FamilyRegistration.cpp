/*
 * Registers, transfers in and deletes families, keeping FAMILY.DAT, the last-numbers file, the
 * family registration dates, the ledgers and the loaded family tables in step. Each file step runs
 * inside FileRoutine, whose false result stops the caller. FAMILY.DAT is changed only under a
 * FamilyFileHold, and each writer checks the file again under that hold instead of trusting tables
 * loaded earlier. After each change LoadFamilyTables reloads the tables and knownFamilyCount takes
 * the new familyCount. The practice year keeps no registration dates.
 */
#include "families/FamilyRegistration.h"

#include <algorithm>

#include "billing/LedgerFile.h"
#include "records/DataFileHold.h"
#include "records/DataFiles.h"
#include "records/FamilyLookup.h"
#include "records/FileNames.h"
#include "records/FileRoutine.h"
#include "records/MessageBoxes.h"
#include "records/NumberedSideFiles.h"
#include "records/RecordFields.h"
#include "records/RegistrationRecord.h"
#include "records/TextFile.h"
#include "records/TextRecords.h"
#include "students/LastNumbers.h"
#include "students/StudentDeletion.h"
#include "students/StudentRegistration.h"

namespace pv {
namespace {

bool InPracticeYear(const Session& session) { return session.yearName() == kPracticeYear; }

// `last` is the last family number used. The box warns that last + 1 may repeat an existing
// number, and Cancel is its default.
MessageBox FamilyNumberConflictBox(int last) {
  const std::string next = std::to_string(last + 1);
  const std::string used = std::to_string(last);
  return {"  IMPORTANT WARNING!",
          {"This is a very serious warning!!", "",
           "Pavolistra has detected that the family number that it is about to assign to this new family (" + next +
               ") may not be correct.  There is at least one current family number greater than " + used + ".",
           "",
           "Unless you are ABSOLUTELY CERTAIN that you will not be potentially duplicating family numbers by having "
           "Pavolistra assign " +
               next +
               " to this new family, you should Cancel this New Family Resistration process NOW by clicking the "
               "Cancel Button!",
           "",
           "You should then determine the highest student and family numbers that you have used, then run Set "
           "Registration Numbers from GoTo in the Pavolistra Main Window."},
          Buttons::OkCancel,
          Icon::Error,
          Answer::Cancel};
}

// Gives the name as the file holds it, cut to its 30-byte field.
std::string StoredFamilyName(const FamilyRecord& family) {
  return EncodeFamilyRecord(family).substr(kFamilyNameOffset, kFamilyNameWidth);
}

// A transferred family keeps its name, address, phones, Miscellaneous, previous statement and
// flags. It starts with no members, no tuition, classes or minutes, zero balances and every
// category "V", with entry 0 a zero byte as in a new family.
void ClearForTransfer(FamilyRecord& family) {
  family.FamilyTuition = Money{};
  family.FamilyClasses = 0;
  family.FamilyMinutes = 0;
  family.Members.fill(0);
  family.CategoryBalance.fill(Money{});
  family.CategoryStatus.fill('V');
  family.CategoryStatus[0] = '\0';
}

}  // namespace

std::int64_t RegisterNewFamily(Session& session) {
  if (RefuseReadOnly(session)) return 0;
  int last = 0;
  if (!FileRoutine(session, "mnuRegister_click frmFRD",
                   [&] { last = ReadLastNumbers(session, LastNumbersPath(session)).family; }))
    return 0;
  // A negative last number counts as 0, so the first family offered is number 1.
  last = std::max(last, 0);
  // A loaded family number above the last one used means the next number may repeat it. For
  // example, last 40 with family 42 registered warns before 41 is offered. The practice year skips
  // this check.
  if (!InPracticeYear(session)) {
    const auto& table = session.familyTables.FamilyNumberTable;
    if (std::any_of(table.begin(), table.end(), [&](std::int16_t n) { return n > last; })) {
      session.dialogs.beep();
      const Answer answer = session.dialogs.show(FamilyNumberConflictBox(last));
      session.lastAnswer = answer;
      // Only Ok goes on; Cancel or closing the box beeps and registers nothing.
      if (answer != Answer::Ok) {
        session.dialogs.beep();
        return 0;
      }
    }
  }
  // The box names the number the family will get: the one after the last used.
  const std::optional<std::string> name = session.dialogs.input(
      {"Enter the name of the new family as follows:\r\n\r\nLast Name - COMMA - SPACE - First Name(s)\r\n\r\n"
       "        EXAMPLES:\r\n            Whitcombe, Rosalind\r\n            Okafor, Daniel and Grace\r\n"
       "            Lindqvist, Mae\r\n            Van Buren, Tomas",
       "Register New Family No. " + std::to_string(last + 1), ""});
  // Cancel and an empty entry both stop here with no message.
  if (!name || name->empty()) return 0;
  if (!AcceptNewName(session, *name)) return 0;
  // NewFamily takes the number afresh from the last-numbers file, so the title's last + 1 is only
  // the number read before the prompt.
  return NewFamily(session, *name);
}

// Returns the new family's record number in FAMILY.DAT, or 0 when no family was added. Steps after
// the append do not undo it if they fail.
std::int64_t NewFamily(Session& session, std::string_view name) {
  std::optional<int> number;
  if (!FileRoutine(session, "General NewFamily frmFRD",
                   [&] { number = TakeNextNumber(session, LastNumbersPath(session), NumberKind::Family); }))
    return 0;
  // TakeNextNumber gives nothing once the next number would pass kHighestNumber. No family record
  // exists yet at this point.
  if (!number) {
    MsgDataEntryProblem(session, "No family number above " + std::to_string(kHighestNumber) +
                                     " can be assigned.\r\nNo family was registered.\r\n\r\nIf the last number used "
                                     "was set too high, run Set Registration Numbers\r\nfrom GoTo in the Pavolistra "
                                     "Main Window.");
    return 0;
  }
  const FamilyRecord family = NewFamilyRecord(name, static_cast<std::int16_t>(*number), session.settings);

  std::int64_t recordNum = 0;
  FileRoutine(session, "General NewFamily frmFRD", [&] {
    FamilyFileHold hold(session);
    // The family goes at the end, so the record number append returns is also the new count.
    recordNum = session.familyFile.append(EncodeFamilyRecord(family));
    session.familyCount = recordNum;
  });
  // 0 means no record was appended.
  if (recordNum == 0) return 0;
  session.knownFamilyCount = session.familyCount;

  // The registration date for the new number is written only outside the practice year.
  if (!InPracticeYear(session)) {
    FileRoutine(session, "General NewFamily frmFRD", [&] {
      RecordFile dates(session.programFolder() / kFamilyRegistrationFile.name, kFamilyRegistrationFile.recordLength);
      dates.lock(session.dialogs);
      RegistrationRecord entry;
      entry.number = family.FamilyNumber;
      entry.registrationDate = session.clock.today();
      dates.append(EncodeRegistrationRecord(entry));
    });
  }
  // The ledger is opened only after the record exists. A failure here is left to FileRoutine, and
  // the family stays registered.
  FileRoutine(session, "General NewFamily frmFRD", [&] {
    RecordFile ledger;
    OpenLedger(session, ledger, AccountKind::Family, family.FamilyNumber);
  });
  // Reloading puts the new number into FamilyNumberTable, which the next registration's conflict
  // check reads.
  LoadFamilyTables(session);
  session.knownFamilyCount = session.familyCount;
  return recordNum;
}

// Copies a family record from another year's and studio's FAMILY.DAT into this one under the same
// number, emptied of members and balances. Returns the new record number, or 0.
std::int64_t TransferFamily(Session& session) {
  if (RefuseReadOnly(session)) return 0;
  const std::optional<std::string> who = session.dialogs.input(
      {"Enter the FAMILY NUMBER of the family you wish to transfer.", "Transfer Who?", ""});
  if (!who || who->empty()) return 0;
  // LeadingNumber reads the number at the start of the text. Values outside 1 to kHighestNumber
  // are refused before WholeNumber makes the value whole.
  const double value = LeadingNumber(*who);
  if (value < 1 || value > kHighestNumber) {
    MsgDataEntryProblem(session, "That's not a valid Family Number.");
    return 0;
  }
  const long number = static_cast<long>(WholeNumber(value));
  const std::string numberText = std::to_string(number);
  const auto& table = session.familyTables.FamilyNumberTable;
  // This first check uses the loaded table. The file itself is checked again under the hold before
  // the append.
  if (std::find(table.begin(), table.end(), number) != table.end()) {
    MsgDataEntryProblem(session, "Family " + numberText + " is already registered.");
    return 0;
  }
  const std::optional<std::string> year = session.dialogs.input(
      {"Enter the YEAR from which you wish to transfer Family " + numberText + ".", "Transfer From What Year?", ""});
  if (!year || year->empty()) return 0;
  // A year name must be seven characters, must not be the practice year, and must be one of the
  // years in the settings.
  if (year->size() != 7 || *year == kPracticeYear) {
    MsgDataEntryProblem(session,
                        "That is not a valid year.\r\n\r\n0000-00 cant't be used; the year must\r\nbe seven characters.");
    return 0;
  }
  const auto& years = session.settings.yearNames;
  if (std::find(years.begin(), years.end(), *year) == years.end()) {
    MsgDataEntryProblem(session, "Can't find such a year in your database.");
    return 0;
  }
  const std::optional<std::string> studio = session.dialogs.input(
      {"Enter the STUDIO from which you wish to transfer Family " + numberText + ".", "Transfer From What Studio?", ""});
  if (!studio || studio->empty()) return 0;
  const double studioValue = LeadingNumber(*studio);
  // Studios are numbered from 1 to locationCount.
  if (studioValue < 1 || studioValue > session.settings.locationCount) {
    MsgDataEntryProblem(session, "That is not a valid Studio Number.");
    return 0;
  }
  const int location = static_cast<int>(WholeNumber(studioValue));
  Answer answer = session.dialogs.show(
      {"Transfer A Family",
       {"About to look for Family " + numberText, "in " + *year + ", Studio" + std::to_string(location) + "."},
       Buttons::YesNo,
       Icon::Question});
  session.lastAnswer = answer;
  if (answer != Answer::Yes) return 0;

  std::optional<FamilyRecord> found;
  const std::filesystem::path otherFile = OtherDataFolder(session, *year, location) / kFamilyFile.name;
  // A source file that cannot be opened leaves `found` empty, giving the same "Couldn't find"
  // message as a missing number. A false FileRoutine result returns with no further message.
  if (!FileRoutine(session, "mnuTransfer_click frmFRD", [&] {
        RecordFile other;
        if (!OpenToRead(other, otherFile, kFamilyFile.recordLength)) return;
        other.lock(session.dialogs);
        if (const std::int64_t r = RecordHoldingNumber(other, static_cast<std::int16_t>(number)))
          found = DecodeFamilyRecord(other.read(r));
      }))
    return 0;
  if (!found) {
    MsgDataEntryProblem(session, "Couldn't find Family " + numberText);
    return 0;
  }
  // No is the default here, so pressing Enter does not transfer.
  answer = session.dialogs.show({"Transfer A Family",
                                 {"Transfer " + StoredFamilyName(*found),
                                  "from " + *year + ", Studio " + std::to_string(location) + "?"},
                                 Buttons::YesNo,
                                 Icon::Question,
                                 Answer::No});
  session.lastAnswer = answer;
  if (answer != Answer::Yes) return 0;

  ClearForTransfer(*found);
  std::int64_t recordNum = 0;
  bool registeredMeanwhile = false;
  FileRoutine(session, "mnuTransfer_click frmFRD", [&] {
    FamilyFileHold hold(session);
    // The number may have been registered since the table check. Then nothing is appended and the
    // "already registered" message is shown.
    if (RecordHoldingNumber(session.familyFile, static_cast<std::int16_t>(number)) != 0) {
      registeredMeanwhile = true;
      return;
    }
    recordNum = session.familyFile.append(EncodeFamilyRecord(*found));
    session.familyCount = recordNum;
  });
  if (registeredMeanwhile) {
    MsgDataEntryProblem(session, "Family " + numberText + " is already registered.");
    return 0;
  }
  if (recordNum == 0) return 0;
  LoadFamilyTables(session);
  session.knownFamilyCount = session.familyCount;
  // Nothing from the source year's ledger is copied here.
  session.dialogs.show({"Transfer A Family",
                        {std::string(TrimBlanks(found->FamilyName)) + " has", "been transferred with no members,",
                         "and with a blank ledger."}});
  return recordNum;
}

bool DeleteFamily(Session& session, std::int64_t recordNum, const FamilyRecord& shown) {
  if (session.accessMode == AccessMode::ReadOnly) {
    session.dialogs.beep();
    MsgReadOnly(session);
    return false;
  }
  // A family on the credit card list must be taken off it first. RemoveFamily refuses it again, on
  // the record as stored.
  if (IsOnCreditCardList(shown)) {
    session.dialogs.show({"Delete Family - Problem",
                          {"There is credit card information associated with this family.", "",
                           "For security, please remove all credit card information before deleting.  You can do so "
                           "easily, by clicking the red asterisk next to the tuition field."}});
    return false;
  }
  // With no loaded families there is nothing to delete, and no box is shown.
  if (session.familyTables.nameList.empty()) return false;
  session.dialogs.beep();
  const Answer answer = session.dialogs.show({"*   *   *   Warning!   *   *   *",
                                              {"About to remove " + StoredFamilyName(shown), "from your database!"},
                                              Buttons::OkCancel,
                                              Icon::Warning,
                                              Answer::Cancel});
  session.lastAnswer = answer;
  if (answer != Answer::Ok) return false;
  // The busy pointer and progress box are closed whatever RemoveFamily returns.
  session.dialogs.setBusyPointer(true);
  session.dialogs.progress().show();
  const bool removed = RemoveFamily(session, shown.FamilyNumber, recordNum);
  session.dialogs.progress().close();
  session.dialogs.setBusyPointer(false);
  if (removed) MsgOperationComplete(session);
  return removed;
}

// Removes family `number`, looked up with `recordNum`, from FAMILY.DAT, its ledger and the
// registration dates, and logs it to the deleted-families file. Returns false when the family has
// members or is flagged, or when a file step fails. The refusal box is shown only for a held
// family.
bool RemoveFamily(Session& session, std::int16_t number, std::int64_t recordNum) {
  bool held = false;
  const bool rewritten = FileRoutine(session, "mnuDelete frmFRD", [&] {
    FamilyFileHold hold(session);
    RecordFile& families = session.familyFile;
    families.requireWhole();
    const std::int64_t r = RecordHoldingNumber(families, number, recordNum);
    // A family gone since it was shown aborts the step through the thrown error, before anything
    // is written.
    if (r == 0) throw OtherFileError("the family is gone");
    const FamilyRecord family = DecodeFamilyRecord(families.read(r));
    // What the disabled menu would refuse, on the record as it is now: the
    // members would keep a family number no family has, and their charges
    // and payments would go with the family's ledger.
    if (FilledMemberSlots(family) > 0 || IsFamilyTemporarilyDeleted(family) || IsOnCreditCardList(family)) {
      held = true;
      return;
    }
    // The deleted-families line is written before the ledger and record go, so a later failure
    // leaves a logged family still in the file.
    TextRecordWriter line;
    line.write({DeletedStudentLine(family.FamilyName, number, session.clock.today())});
    AppendTextFile(session.dialogs, session.dataFolder / kDeletedFamiliesFile.name, line.text());
    // The ledger goes before the record: a failure between leaves a family
    // without a ledger, never a ledger of no family.
    if (!RemoveLedgerFile(session, "mnuDelete frmFRD", AccountKind::Family, number))
      throw OtherFileError("the ledger stays");
    // Records are numbered from 1, so record r begins at (r - 1) × 460. Removing record 3 drops
    // bytes 920 to 1379, and each later family moves down one record number.
    std::string all = families.readAll();
    all.erase(static_cast<std::size_t>(r - 1) * kFamilyRecordLength, kFamilyRecordLength);
    families.replace(all);
    // The count comes from the rewritten file, one less than before.
    session.familyCount = families.count();
  });
  // The held case is checked before `rewritten`, because the step returned normally and
  // FileRoutine reported success.
  if (held) {
    session.dialogs.beep();
    MsgDataEntryProblem(session, "You can't delete a family that has members\r\nor is temporarily deleted.");
    return false;
  }
  if (!rewritten) return false;
  // Registration dates for the number go only outside the practice year, after FAMILY.DAT is
  // rewritten. A failure here leaves the family deleted.
  if (!InPracticeYear(session)) {
    FileRoutine(session, "mnuDelete frmFRD", [&] {
      RecordFile dates(session.programFolder() / kFamilyRegistrationFile.name, kFamilyRegistrationFile.recordLength);
      dates.lock(session.dialogs);
      RemoveNumberRecords(dates, number);
    });
  }
  // Later families' record numbers have changed, so the tables are reloaded.
  LoadFamilyTables(session);
  session.knownFamilyCount = session.familyCount;
  return true;
}

}  // namespace pv
