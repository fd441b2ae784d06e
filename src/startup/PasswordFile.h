#pragma once
// JEC.DAT in the program folder: the two access passwords every workstation
// shares. Eight records of one 16-bit number each: records 1 to 4 hold the
// Level 1 password, records 5 to 8 the Level 2 password, one character per
// record. A character is never stored as its own code but as a keyed number
// that depends on the record it lies in; all four records 0 mean no password.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pv {

class Session;

enum class AccessLevel { Level1 = 1, Level2 = 2 };

inline constexpr int kPasswordLength = 4;
inline constexpr int kPasswordRecords = 2 * kPasswordLength;

// The first character of an entry that sets a level's password, and the keys
// an entry may be typed with: "a" to "z" and these two.
inline constexpr char kSetLevel1Password = '!';
inline constexpr char kSetLevel2Password = '@';
constexpr bool IsPasswordKey(char c) {
  return (c >= 'a' && c <= 'z') || c == kSetLevel1Password || c == kSetLevel2Password;
}

// The numbers of records 1 to 8, in order.
using PasswordNumbers = std::array<std::int16_t, kPasswordRecords>;

// The number stored for `code` in record `recordNumber` (1 to 8). For each
// record it is one-to-one over all 16-bit codes.
std::int16_t PasswordNumber(std::uint16_t code, int recordNumber);

// The first record of a level's password (1 or 5).
int FirstPasswordRecord(AccessLevel level);

// False when the level's four records are all 0.
bool HasPassword(const PasswordNumbers& numbers, AccessLevel level);

// True when the first four characters of `entry` are the level's password
// (a shorter entry never matches, and nothing matches a level without one).
bool MatchesPassword(const PasswordNumbers& numbers, AccessLevel level, std::string_view entry);

// The bytes of the level's four records holding the first four characters of
// `password`.
std::string PasswordBytes(AccessLevel level, std::string_view password);

// The eight numbers, read under the lock. A missing file holds no password; a
// short one reads as 0 past its end, and so does a file that cannot be read.
PasswordNumbers ReadPasswordFile(Session& session);

// Stores the first four characters of `password` as the level's password:
// its four records are written under the lock, the other level's records are
// left as they are, and `numbers` is brought up to date. False (and nothing
// changed in `numbers`) when the file could not be written.
bool WritePassword(Session& session, AccessLevel level, std::string_view password, PasswordNumbers& numbers);

}  // namespace pv
