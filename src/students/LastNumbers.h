#pragma once
// The last student number and the last family number issued, shared by every
// year and Location of the installation: LastNums.DAT in the program folder,
// or 0000-00.DAT in the Practice Year. Two lines of the quoted write.
#include <filesystem>

#include "records/Session.h"

namespace pv {

struct LastNumbers {
  int student = 0;
  int family = 0;
};

// The file the active year draws its numbers from.
std::filesystem::path LastNumbersPath(const Session& session);

// Read under the file's lock; a missing file, or a line missing, reads as 0,
// and a number beyond the range of int as the nearest end of it.
LastNumbers ReadLastNumbers(Session& session, const std::filesystem::path& path);
// Rewrites both lines under the file's lock, crash-safe.
void WriteLastNumbers(Session& session, const std::filesystem::path& path, const LastNumbers& numbers);

}  // namespace pv
