#pragma once
// The registration-date files StRD.dat (students) and FmRD.dat (families) in
// the program folder: looking up a number's entry, changing it under the lock,
// and the boxes that show a registration date or ask for a missing one.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/Dates.h"
#include "records/FileNames.h"
#include "records/RegistrationRecord.h"
#include "records/Session.h"

namespace pv {

using RegistrationFilter = std::function<bool(const RegistrationRecord&)>;

// The whole file, read under its lock; nullopt when it could not be read.
std::optional<std::string> ReadRegistrationFile(Session& session, FileName file, std::string_view location);
// The record number (from 1) of the first entry of `number` that `wanted`
// accepts (any entry of the number when `wanted` is empty), or 0.
std::int64_t FindRegistrationRecord(std::string_view bytes, std::int16_t number,
                                    const RegistrationFilter& wanted = {});
// Record `recordNumber` (from 1) of the file's bytes.
RegistrationRecord RegistrationRecordAt(std::string_view bytes, std::int64_t recordNumber);
// Under one lock: `change` is applied to the entry FindRegistrationRecord finds
// then, or to a new entry of `number` appended at the count this lock sees.
void ChangeRegistrationRecord(Session& session, FileName file, std::string_view location, std::int16_t number,
                              const RegistrationFilter& wanted,
                              const std::function<void(RegistrationRecord&)>& change);

// What differs between the student's and the family's registration date.
struct RegistrationDateBoxes {
  FileName file;
  std::string_view location;
  std::string title;                    // of the boxes that show and ask
  std::vector<std::string> aboutLines;  // above "The Registration Date for ..."
  std::string kind;                     // "student" or "family", in the question
  DayNumber earliestShown = 0;          // a date before it counts as none
  bool emptyIsBadFormat = false;        // an empty answer: "incorrect date format"
};

// The date on file is shown; without one the user may enter one, which is
// stored in the number's entry (or a new entry with no e-mail).
void ShowOrAskRegistrationDate(Session& session, const RegistrationDateBoxes& boxes, std::int16_t number,
                               std::string_view storedName);

}  // namespace pv
