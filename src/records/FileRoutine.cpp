#include "records/FileRoutine.h"

namespace pv {

void EndOnChannelNotOpen(Session& session, std::string_view location) {
  session.dialogs.show(FileMustNotBeOpenBox(location));
  throw ProgramEnd{1};
}

void TellFileNotUsable(Session& session, const FileNotUsable& refused) {
  session.dialogs.beep();
  session.dialogs.show(FileNotUsableBox(refused.path().string(), refused.step(), refused.reason()));
}

}  // namespace pv
