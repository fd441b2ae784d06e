#pragma once
// The e-mail window's files: up to two addresses per student (StRD2.dat) or
// family (FmRd2.dat), one 82-byte record per number in the program folder.
// A save finds the number's record again under the lock; a record emptied of
// both addresses is removed, the file rewritten crash-safe after a copy of the
// previous file is kept (CopyOfStRd2.DAT, CopyOfFmRd2.DAT).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "records/EmailRecord.h"
#include "records/FileNames.h"
#include "records/Session.h"

namespace pv {

inline constexpr std::size_t kEmailAddressWidth = 40;

enum class EmailOwner { Student, Family };

// The file and its copy for students or families.
FileName EmailFile(EmailOwner owner);
const char* EmailCopyName(EmailOwner owner);

// The characters an address box takes: letters, digits, ".", "-", "@", "_".
bool EmailCharacterAccepted(char c);

// The first record of the number, or an empty one; nullopt when the file
// could not be read.
std::optional<EmailRecord> ReadEmailAddresses(Session& session, EmailOwner owner, std::int16_t number);

enum class EmailSaved { Nothing, Written, Removed };

// "&Save" of the e-mail window: the Practice Year, read-only access, and a
// second address without a first are refused with their boxes; both empty
// removes the number's record (after the box naming `displayName`); otherwise
// the record is written. `MsgOperationComplete` after a change.
EmailSaved SaveEmailAddresses(Session& session, EmailOwner owner, std::int16_t number, std::string_view displayName,
                              std::string_view first, std::string_view second);

}  // namespace pv
