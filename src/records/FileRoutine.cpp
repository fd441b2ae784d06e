/*
 * Handlers that FileRoutine calls for the failures the user must hear about.
 */
#include "records/FileRoutine.h"

namespace pv {

void EndOnChannelNotOpen(Session& session, std::string_view location) {
  session.dialogs.show(FileMustNotBeOpenBox(location));
  // Caught in main(), which ends the program with every file closed.
  throw ProgramEnd{1};
}

void TellFileNotUsable(Session& session, const FileNotUsable& refused) {
  session.dialogs.beep();
  session.dialogs.show(FileNotUsableBox(refused.path().string(), refused.step(), refused.reason()));
}

void TellDamagedRecordFile(Session& session, const DamagedRecordFile& damaged) {
  session.dialogs.beep();
  session.dialogs.show(DamagedFileBox(damaged.path().string(), damaged.length(), damaged.recordLength()));
  // Every later RefuseReadOnly check refuses changes for the rest of the run.
  session.accessMode = AccessMode::ReadOnly;
  session.readAccessHeld = true;
}

}  // namespace pv
