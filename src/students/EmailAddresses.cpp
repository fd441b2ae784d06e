/*
 * Reads and saves a student's or family's two e-mail addresses, one fixed-length record per number
 * in a shared file in the program folder. Each file access runs inside FileRoutine and holds the
 * file's lock. A record is found by scanning the whole file for its number. A save either writes
 * the record in place, appends it, or deletes it after a full copy of the file has been written.
 */
#include "students/EmailAddresses.h"

#include <cctype>

#include "records/FileRoutine.h"
#include "records/MessageBoxes.h"
#include "records/NumberedSideFiles.h"
#include "records/RecordFields.h"
#include "records/SharedFile.h"

namespace pv {
namespace {

// The routine name given to FileRoutine for the save, which differs for students and families.
std::string_view Location(EmailOwner owner) {
  return owner == EmailOwner::Student ? "SaveStudent frmEMailAddresses" : "SaveFamily frmEMailAddresses";
}

// Steps through the bytes one record length at a time and compares each record's first two bytes,
// read as a 16-bit number, with `number`. Returns the 1-based position of the first match, or 0
// when none matches; with 82-byte records, a match at byte 164 gives record 3.
std::int64_t RecordOf(std::string_view bytes, std::int16_t number) {
  for (std::size_t at = 0; at + 2 <= bytes.size(); at += kEmailRecordLength)
    if (GetInt16(bytes.substr(at, 2), 0) == number) return static_cast<std::int64_t>(at / kEmailRecordLength) + 1;
  return 0;
}

}  // namespace

FileName EmailFile(EmailOwner owner) { return owner == EmailOwner::Student ? kStudentEmailFile : kFamilyEmailFile; }

const char* EmailCopyName(EmailOwner owner) {
  return owner == EmailOwner::Student ? "CopyOfStRd2.DAT" : "CopyOfFmRd2.DAT";
}

bool EmailCharacterAccepted(char c) {
  const auto u = static_cast<unsigned char>(c);
  return std::isalnum(u) || c == '.' || c == '-' || c == '@' || c == '_';
}

std::optional<EmailRecord> ReadEmailAddresses(Session& session, EmailOwner owner, std::int16_t number) {
  std::optional<EmailRecord> found;
  FileRoutine(session, "FormLoad frmEMailAddresses", [&] {
    // An empty record carrying the number is the result whenever the file opens but holds no
    // match.
    EmailRecord none;
    none.number = number;
    found = none;
    RecordFile file;
    const FileName name = EmailFile(owner);
    try {
      file.open(session.programFolder() / name.name, name.recordLength, OpenMode::ReadOnlyExisting);
    } catch (const FileNotUsable&) {
      // FileNotUsable goes on to FileRoutine; any other open error, such as a missing file, leaves
      // the empty record.
      throw;
    } catch (const OtherFileError&) {
      return;
    }
    file.lock(session.dialogs);
    if (const std::int64_t r = RecordOf(file.readAll(), number)) found = DecodeEmailRecord(file.read(r));
  });
  return found;
}

EmailSaved SaveEmailAddresses(Session& session, EmailOwner owner, std::int16_t number, std::string_view displayName,
                              std::string_view first, std::string_view second) {
  // The checks run in this order: Practice Year, read-only access, then a second address without a
  // first. Each refusal returns before any file is opened.
  if (session.yearName() == kPracticeYear) {
    session.dialogs.show({"Practice Year Information",
                          {"Students in the Practice Year (0000-00) do not have E-Mail Addresses."}});
    return EmailSaved::Nothing;
  }
  if (RefuseReadOnly(session)) return EmailSaved::Nothing;
  if (first.empty() && !second.empty()) {
    session.dialogs.show({"Problem",
                          {"You must have an entry in Address 1 if you are going to have an entry in Address 2.", "",
                           "The Address 1 is the Main E-Mail Address for each student/family.  The Address 2 is the "
                           "Secondary Address - the Carbon Copy."},
                          Buttons::Ok,
                          Icon::Error});
    return EmailSaved::Nothing;
  }
  const FileName name = EmailFile(owner);
  const std::filesystem::path path = session.programFolder() / name.name;
  EmailSaved saved = EmailSaved::Nothing;
  // The record is looked up under the lock, so its position reflects the file as it is now rather
  // than as it was when the window loaded.
  const bool ran = FileRoutine(session, Location(owner), [&] {
    RecordFile file(path, name.recordLength);
    file.lock(session.dialogs);
    const std::string bytes = file.readAll();
    const std::int64_t r = RecordOf(bytes, number);
    if (first.empty() && second.empty()) {
      // Both addresses empty and no record for the number: nothing changes, and no completion box
      // appears.
      if (r == 0) return;
      // The lock is let go while the box waits for the user, then taken again before the file is
      // copied and rewritten.
      file.unlock();
      const std::string shown(displayName);
      session.dialogs.show({"E-Mail Addresses for " + shown,
                            {"You have no E-Mail Address entries.  Pavolistra will delete " + shown +
                             " from the E-Mail Address List."}});
      file.lock(session.dialogs);
      // The previous file is kept whole before the rewrite.
      SharedFile copy;
      copy.open(session.programFolder() / EmailCopyName(owner));
      copy.lock(session.dialogs);
      copy.replace(file.readAll());
      copy.close();
      // Removal looks the number up again rather than using `r`; `saved` becomes Removed only when
      // RemoveNumberRecords reports a change.
      if (RemoveNumberRecords(file, number)) saved = EmailSaved::Removed;
      return;
    }
    EmailRecord record;
    record.number = number;
    record.firstAddress = std::string(first);
    record.secondAddress = std::string(second);
    // A new number is appended at the end; an existing one is overwritten at its own record
    // position.
    if (r == 0)
      file.append(EncodeEmailRecord(record));
    else
      file.write(r, EncodeEmailRecord(record));
    saved = EmailSaved::Written;
  });
  // When FileRoutine reports that the routine failed, no completion box is shown, even if `saved`
  // was set first.
  if (!ran) return EmailSaved::Nothing;
  if (saved != EmailSaved::Nothing) MsgOperationComplete(session);
  return saved;
}

}  // namespace pv
