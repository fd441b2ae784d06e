#include "records/FileRoutine.h"

namespace pv {

void EndOnChannelNotOpen(Session& session, std::string_view location) {
  session.dialogs.show(FileMustNotBeOpenBox(location));
  throw ProgramEnd{1};
}

}  // namespace pv
