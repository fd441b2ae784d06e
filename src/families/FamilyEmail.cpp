// The family's e-mail address: the e-mail text of its FmRD.dat entry.
#include <optional>
#include <string>

#include "families/FamilyInfoBoxes.h"
#include "records/MessageBoxes.h"
#include "records/RegistrationDates.h"

namespace pv {
namespace {

// The place name handed to every read and change of FmRD.dat made here.
constexpr std::string_view kLocation = "mnuEMail_Click frmFRD";
constexpr const char* kTitle = "Family E-Mail Address";

// An entry holds an address only when its e-mail text has an @. An entry without one counts as no
// address and leads to EnterAddress.
bool HoldsAddress(const RegistrationRecord& record) { return record.oldEmail.find('@') != std::string::npos; }

void ChangeAddress(Session& session, const FamilyRecord& family, const std::string& address) {
  const Answer answer = session.dialogs.show(
      {kTitle, {"E-Mail Address is: " + address + ".", "", "Do you want to change it?"}, Buttons::YesNo});
  // Read-only access is refused only after the question has been answered Yes.
  if (answer != Answer::Yes || RefuseReadOnly(session)) return;
  // Cancel means no address: the entry keeps its date and loses the address.
  const std::string typed =
      session.dialogs
          .input({"Enter the E-Mail address for this family.\r\n\r\nClick Cancel for NO e-mail address.",
                  kProgramTitle, address})
          .value_or("");
  // Changes the entry of this family that HoldsAddress picks, which is the one whose address was
  // just shown.
  ChangeRegistrationRecord(session, kFamilyRegistrationFile, kLocation, family.FamilyNumber, HoldsAddress,
                           [&](RegistrationRecord& record) { record.oldEmail = typed; });
}

void EnterAddress(Session& session, const FamilyRecord& family) {
  session.dialogs.beep();
  const Answer answer = session.dialogs.show(
      {kTitle, {"Sorry, there is no E-Mail Address for this family.", "", "Do you want to enter one?"},
       Buttons::YesNo});
  if (answer != Answer::Yes || RefuseReadOnly(session)) return;
  // Cancel answers nothing: the new entry then holds no address, as typed.
  const std::string typed =
      session.dialogs.input({"Enter the E-Mail address for this family.", kProgramTitle, ""}).value_or("");
  // The match never succeeds, so no existing address entry is picked for the change.
  ChangeRegistrationRecord(
      session, kFamilyRegistrationFile, kLocation, family.FamilyNumber, [](const RegistrationRecord&) { return false; },
      [&](RegistrationRecord& record) { record.oldEmail = typed; });
}

}  // namespace

void ShowFamilyEmail(Session& session, const FamilyRecord& family) {
  // The Practice Year stops here, before FmRD.dat is read.
  if (session.yearName() == kPracticeYear) {
    session.dialogs.show({"E-Mail Address", {"Practice Year families have no e-mail adresses."}});
    return;
  }
  const std::optional<std::string> bytes = ReadRegistrationFile(session, kFamilyRegistrationFile, kLocation);
  // When the file is not read, the command ends with nothing more asked.
  if (!bytes) return;
  const std::int64_t recordNumber = FindRegistrationRecord(*bytes, family.FamilyNumber, HoldsAddress);
  // Record number 0 means that no entry of this family holds an address.
  if (recordNumber != 0)
    ChangeAddress(session, family, RegistrationRecordAt(*bytes, recordNumber).oldEmail);
  else
    EnterAddress(session, family);
}

}  // namespace pv
