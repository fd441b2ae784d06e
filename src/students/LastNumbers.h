#pragma once
// The last student number and the last family number issued, shared by every
// year and Location of the installation: LastNums.DAT in the program folder,
// or 0000-00.DAT in the Practice Year. Two lines of the quoted write.
#include <filesystem>
#include <optional>

#include "records/Session.h"

namespace pv {

// Numbers are 16-bit in every record and ledger code (a family's payments carry
// minus its number): none above this is ever issued.
inline constexpr int kHighestNumber = 32000;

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

enum class NumberKind { Student, Family };
// The next number of `kind`: read, raised by one and rewritten under one lock
// of the file, so two workstations registering at once never take the same
// number. nullopt, with nothing written, when it would pass kHighestNumber.
// Failures throw as the file layer's do.
std::optional<int> TakeNextNumber(Session& session, const std::filesystem::path& path, NumberKind kind);

}  // namespace pv
