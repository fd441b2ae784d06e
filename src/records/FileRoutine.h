#pragma once
// The handler every file routine arms for its whole body. A file in use never
// reaches it (the lock step retries through the file-sharing box). A channel
// that is not open shows "File must not be open in <location>." and ends the
// program. A file the system refuses (permission, a full or failing disk) is
// named to the user in a box, and so is a damaged record file a write was
// refused on (the run goes on in read access). A missing data folder and every other failure end
// the routine quietly; the handles and locks it took are released on the way out.
#include <string_view>
#include <utility>

#include "records/FileErrors.h"
#include "records/MessageBoxes.h"
#include "records/Session.h"

namespace pv {

[[noreturn]] void EndOnChannelNotOpen(Session& session, std::string_view location);
// The system refused a step on a file: beep, and the box naming the file and why.
void TellFileNotUsable(Session& session, const FileNotUsable& refused);
// A write was refused on a damaged record file: the box naming it, and read
// access from now on.
void TellDamagedRecordFile(Session& session, const DamagedRecordFile& damaged);

// True when the body ran to its end; false when it stopped on a quiet failure.
template <class Body>
bool FileRoutine(Session& session, std::string_view location, Body&& body) {
  try {
    std::forward<Body>(body)();
    return true;
  } catch (const ChannelNotOpen&) {
    EndOnChannelNotOpen(session, location);
  } catch (const FileNotUsable& refused) {
    TellFileNotUsable(session, refused);
    return false;
  } catch (const DamagedRecordFile& damaged) {
    TellDamagedRecordFile(session, damaged);
    return false;
  } catch (const FileError&) {
    return false;
  }
}

}  // namespace pv
