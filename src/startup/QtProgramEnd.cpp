/*
 * Runs a window command so that no exception escapes into the Qt event loop, turning each kind of
 * ending into its close-down, box or quiet stop.
 */
#include "startup/QtProgramEnd.h"

#include <cstdio>
#include <cstdlib>

#include "records/FileErrors.h"
#include "records/FileRoutine.h"

namespace pv {

void RunGuarded(Session& session, const std::function<void()>& command) noexcept {
  try {
    command();
  } catch (const ProgramEnd& end) {
    session.studentFile.close();
    session.familyFile.close();
    std::fflush(nullptr);
    // std::_Exit runs no atexit handlers or destructors, hence the files closed and streams
    // flushed first.
    std::_Exit(end.exitCode);
  } catch (const FileNotUsable& refused) {
    TellFileNotUsable(session, refused);
  } catch (const DamagedRecordFile& damaged) {
    TellDamagedRecordFile(session, damaged);
  } catch (const FileError&) {
    // Any other file failure ends the routine where it stood.
  }
}

}  // namespace pv
