/*
 * Answers whether a student number has an e-mail address on file. It copies the whole e-mail file
 * under a lock in one file routine, then scans that copy record by record outside it. It returns
 * true at the first record with the number that holds an address.
 */
#include "students/StudentEmail.h"

#include <string>
#include <string_view>

#include "records/DataFiles.h"
#include "records/EmailRecord.h"
#include "records/FileNames.h"
#include "records/FileRoutine.h"

namespace pv {

bool StudentHasEmail(Session& session, std::int16_t studentNumber) {
  std::string bytes;
  FileRoutine(session, "General ShowAStudent SRD_bas", [&] {
    RecordFile file;
    // A file that cannot be opened leaves bytes empty, so the scan below finds nothing and the
    // answer is false.
    if (!OpenToRead(file, session.programFolder() / kStudentEmailFile.name, kStudentEmailFile.recordLength)) return;
    file.lock(session.dialogs);
    bytes = file.readAll();
  });
  for (std::size_t offset = 0; offset < bytes.size(); offset += kEmailRecordLength) {
    const EmailRecord record = DecodeEmailRecord(std::string_view(bytes).substr(offset, kEmailRecordLength));
    if (record.number == studentNumber && HoldsAddress(record)) return true;
  }
  return false;
}

}  // namespace pv
