#pragma once
// How the record displays save what they edited. Several workstations work on
// one file: writing back a whole record from copies taken when it was shown
// would undo what another workstation did meanwhile, and after another
// workstation's delete the record number may name a different record. So a
// save reads the record again under the lock, makes sure it still holds the
// student or family (finding it again by number when it does not), and changes
// only what it was asked to.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "records/DataFiles.h"
#include "records/FileRoutine.h"
#include "records/Session.h"

namespace pv {

enum class SaveOutcome {
  Nothing,     // no edits, or read-only access: nothing was written
  Written,     // the record holds the edits
  RecordGone,  // no record holds the student or family any more: nothing was written
  Failed,      // the file routine stopped quietly
};

template <class Record>
struct SavedRecord {
  SaveOutcome outcome = SaveOutcome::Nothing;
  Record record;  // as written (Written only)
};

// Under `Hold` (the file's lock, taken only when this workstation does not hold
// it already), reads record `recordNum` of `file` again; when it no longer holds
// `number`, finds the record by number (`recordNum` follows it, 0 when none)
// and writes nothing when there is none. Otherwise applies `change` and writes
// the record. Read-only access never writes.
template <class Hold, class Record>
SavedRecord<Record> SaveRecordChange(Session& session, std::string_view location, RecordFile& file,
                                     std::int64_t& recordNum, std::int16_t number,
                                     Record (*decode)(std::string_view), std::string (*encode)(const Record&),
                                     const std::function<void(std::type_identity_t<Record>&)>& change) {
  SavedRecord<Record> saved;
  if (session.accessMode == AccessMode::ReadOnly) return saved;
  const bool ran = FileRoutine(session, location, [&] {
    Hold hold(session);
    recordNum = RecordHoldingNumber(file, number, recordNum);
    if (recordNum == 0) {
      saved.outcome = SaveOutcome::RecordGone;
      return;
    }
    Record record = decode(file.read(recordNum));
    change(record);
    file.write(recordNum, encode(record));
    saved.outcome = SaveOutcome::Written;
    saved.record = std::move(record);
  });
  if (!ran) saved.outcome = SaveOutcome::Failed;
  return saved;
}

}  // namespace pv
