/*
 * Prints statement pages and drives a run of them over a list of accounts. RecordIndex maps
 * account numbers to their records, and MakePage uses it to build a student or family page.
 * PrintStatements may ask about each account first, then prints each page as its own document. It
 * records the previous statement only for pages that are complete. Pages stopped at a missing
 * member are collected by account name for UnfinishedStatementsBox.
 */
#include "receivables/StatementPrinting.h"

#include <unordered_map>

#include "receivables/PreviousStatement.h"
#include "records/DisplayNames.h"
#include "records/MoneyText.h"

namespace pv {

void PrintStatementPage(Printer& printer, const StatementPage& page, const StatementFont& font) {
  printer.setFont(font.name, font.size);
  for (const StatementLine& line : page.lines) {
    if (line.y) {
      // A placed line starts again at the paper's left edge and at its own y. The lines after it
      // carry on from there.
      printer.currentX = 0;
      printer.currentY = *line.y;
    }
    printer.setBold(line.bold);
    if (line.pieces.empty()) {
      printer.newLine();
      continue;
    }
    if (line.centred) {
      // Only the first piece of a centred line is printed.
      printer.printCentred(line.pieces.front().text);
      continue;
    }
    for (const StatementPiece& piece : line.pieces) {
      // A piece with x is placed in twips from the edge; any other piece goes to its Tab column.
      if (piece.x) {
        printer.currentX = *piece.x;
        printer.print(piece.text);
      } else {
        printer.printAt(piece.column, piece.text);
      }
    }
    printer.newLine();
  }
  printer.setBold(false);
}

namespace {

std::string AccountName(const ReceivableAccount& account) {
  return std::string(account.kind == AccountKind::Family ? "F-" : "S-") + FiveDigits(account.number);
}

// The run's records by number, made once so that each page finds its record
// and its members at once.
struct RecordIndex {
  std::unordered_map<std::int16_t, const StudentRecord*> students;
  std::unordered_map<std::int16_t, const FamilyRecord*> families;
  std::unordered_map<std::int16_t, std::int64_t> studentRecordNums;
  std::unordered_map<std::int16_t, std::int64_t> familyRecordNums;
  // The maps point into `records`, so the index must not outlive them. With duplicate numbers
  // emplace keeps the first record. Record numbers are taken by position and only where the
  // parallel vector reaches.
  explicit RecordIndex(const AccountRecords& records) {
    students.reserve(records.students.size());
    for (std::size_t i = 0; i < records.students.size(); ++i) {
      const StudentRecord& s = records.students[i];
      students.emplace(s.StudentNumber, &s);
      if (i < records.studentRecordNums.size()) studentRecordNums.emplace(s.StudentNumber, records.studentRecordNums[i]);
    }
    families.reserve(records.families.size());
    for (std::size_t i = 0; i < records.families.size(); ++i) {
      const FamilyRecord& f = records.families[i];
      families.emplace(f.FamilyNumber, &f);
      if (i < records.familyRecordNums.size()) familyRecordNums.emplace(f.FamilyNumber, records.familyRecordNums[i]);
    }
  }
  std::int64_t recordNumOf(const ReceivableAccount& account) const {
    const auto& table = account.kind == AccountKind::Family ? familyRecordNums : studentRecordNums;
    const auto found = table.find(account.number);
    // An account with no known record number gives 0.
    return found == table.end() ? 0 : found->second;
  }
};

bool MakePage(const RecordIndex& index, const ReceivableAccount& account, const StatementRun& run,
              const CategoryNameLines& names, StatementPage& page) {
  if (account.kind == AccountKind::Student) {
    const auto found = index.students.find(account.number);
    // An account whose record is not in the run gives no page.
    if (found == index.students.end()) return false;
    page = MakeStudentStatement(*found->second, run, names);
    return true;
  }
  const auto found = index.families.find(account.number);
  if (found == index.families.end()) return false;
  const FamilyRecord& family = *found->second;
  std::array<FoundMember, kMostMembers> members;
  for (int slot = 1; slot <= kMostMembers; ++slot) {
    const auto member = index.students.find(family.Members[slot]);
    // Members that are not found stay nullopt, which makes MakeFamilyStatement stop the page at
    // that member.
    if (family.Members[slot] > 0 && member != index.students.end()) members[slot - 1] = *member->second;
  }
  page = MakeFamilyStatement(family, members, run, names);
  return true;
}

}  // namespace

bool MakeStatementOf(const AccountRecords& records, const ReceivableAccount& account, const StatementRun& run,
                     const CategoryNameLines& names, StatementPage& page) {
  // The index is built for each call, so this suits a single statement, while PrintStatements
  // builds it once for the whole run.
  return MakePage(RecordIndex(records), account, run, names, page);
}

MessageBox AskStatementFor(const ReceivableAccount& account, Money balance) {
  MessageBox box;
  box.title = "Print A Statement for . . .";
  box.lines = {NameInDisplayOrder(account.name) + " - Balance Due: " + FormatMoneyGrouped(balance)};
  box.buttons = Buttons::YesNoCancel;
  // No is the default, so pressing Enter skips the account.
  box.defaultButton = Answer::No;
  return box;
}

MessageBox UnfinishedStatementsBox(const std::vector<std::string>& accounts) {
  MessageBox box;
  box.title = "Statements Not Finished";
  box.lines = {"A family member could not be found, so the statement", "of these accounts stops at that member",
               "and their previous statement was not recorded:", ""};
  std::string line;
  for (const std::string& account : accounts) {
    // A line is closed only once it is over 50 characters, so lines can pass 50. With 7-character
    // names, six names and five separators make 52 characters per line.
    if (line.size() > 50) {
      box.lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : "  ") + account;
  }
  if (!line.empty()) box.lines.push_back(line);
  box.icon = Icon::Warning;
  return box;
}

StatementsPrinted PrintStatements(Session& session, const AccountRecords& records,
                                  const std::vector<const ReceivableAccount*>& accounts, const StatementRun& run,
                                  const CategoryNameLines& names, const StatementFont& font, const AskForAccount& ask) {
  StatementsPrinted done;
  const RecordIndex index(records);
  Printer& printer = *session.printer;
  Progress& progress = session.dialogs.progress();
  bool passEnded[2] = {false, false};
  double offered = 0;
  for (const ReceivableAccount* account : accounts) {
    // Students and families have a pass each. Cancel ends the asking only for the pass of that
    // account's kind; accounts of the other kind are still offered.
    const int pass = account->kind == AccountKind::Family ? 1 : 0;
    if (passEnded[pass]) continue;
    // The progress counts accounts offered, not those skipped after a Cancel.
    progress.setValue(++offered);
    const Money balance = RunBalance(*account, run.checked);
    // Without an ask, every account in the list is printed.
    if (ask) {
      const Answer answer = ask(*account, balance);
      if (answer == Answer::Cancel) passEnded[pass] = true;
      if (answer != Answer::Yes) continue;
    }
    StatementPage page;
    if (!MakePage(index, *account, run, names, page)) continue;
    PrintStatementPage(printer, page, font);
    // Each statement is ended as a document of its own, unfinished pages included.
    printer.endDoc();
    if (page.missingMember != 0) {
      done.unfinished.push_back(AccountName(*account));
      // An unfinished page is not counted, and its previous statement is not written.
      continue;
    }
    ++done.printed;
    AccountRef ref{account->kind, account->number, index.recordNumOf(*account)};
    // The reference carries record number 0 when the index had none for this account.
    WritePreviousStatement(session, "cmdPrintAll frmAR", ref, page.newPrevStatementDate,
                           page.newPrevStatementBalance);
  }
  return done;
}

}  // namespace pv
