#include "startup/PasswordFile.h"

#include <string>

#include "records/FileNames.h"
#include "records/FileRoutine.h"
#include "records/RecordFields.h"
#include "records/Session.h"

namespace pv {
namespace {

// The key of the stored numbers. Every workstation reads the same JEC.DAT, so
// every copy of the program carries the same key: changing it makes every
// stored password unreadable.
constexpr std::uint64_t kPasswordKey = 0x5EC7A11E9D3B62F1ULL;

constexpr std::uint64_t Mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

// Each step is one-to-one on 16 bits (an addition, a product with an odd
// factor, an exclusive or, a rotation), so the whole is too; the steps' values
// come from the key and the record.
constexpr std::uint16_t Scramble(std::uint16_t code, int recordNumber) {
  const std::uint64_t bits = Mix(kPasswordKey + static_cast<std::uint64_t>(recordNumber));
  const std::uint32_t add = bits & 0xFFFFu;
  const std::uint32_t factor = ((bits >> 16) & 0xFFFFu) | 1u;
  const std::uint32_t mask = (bits >> 32) & 0xFFFFu;
  const unsigned turn = static_cast<unsigned>((bits >> 48) & 15u);
  std::uint32_t v = (code + add) & 0xFFFFu;
  v = (v * factor) & 0xFFFFu;
  v ^= mask;
  v = ((v << turn) | (v >> ((16 - turn) & 15u))) & 0xFFFFu;
  return static_cast<std::uint16_t>(v);
}

// No key a password is typed with may be stored as 0 (that is "no password")
// or as its own code.
constexpr bool KeysStoreSafely() {
  for (int record = 1; record <= kPasswordRecords; ++record)
    for (int c = 0; c < 128; ++c) {
      if (!IsPasswordKey(static_cast<char>(c))) continue;
      const std::uint16_t stored = Scramble(static_cast<std::uint16_t>(c), record);
      if (stored == 0 || stored == c) return false;
    }
  return true;
}
static_assert(KeysStoreSafely(), "choose another kPasswordKey");

constexpr std::int64_t kPasswordFileLength = kPasswordRecords * 2;

}  // namespace

std::int16_t PasswordNumber(std::uint16_t code, int recordNumber) {
  return static_cast<std::int16_t>(Scramble(code, recordNumber));
}

int FirstPasswordRecord(AccessLevel level) { return level == AccessLevel::Level1 ? 1 : 1 + kPasswordLength; }

bool HasPassword(const PasswordNumbers& numbers, AccessLevel level) {
  const int first = FirstPasswordRecord(level);
  for (int i = 0; i < kPasswordLength; ++i)
    if (numbers[static_cast<std::size_t>(first - 1 + i)] != 0) return true;
  return false;
}

bool MatchesPassword(const PasswordNumbers& numbers, AccessLevel level, std::string_view entry) {
  if (entry.size() < static_cast<std::size_t>(kPasswordLength) || !HasPassword(numbers, level)) return false;
  const int first = FirstPasswordRecord(level);
  for (int i = 0; i < kPasswordLength; ++i) {
    const auto code = static_cast<unsigned char>(entry[static_cast<std::size_t>(i)]);
    if (PasswordNumber(code, first + i) != numbers[static_cast<std::size_t>(first - 1 + i)]) return false;
  }
  return true;
}

PasswordNumbers ReadPasswordFile(Session& session) {
  PasswordNumbers numbers{};
  // Only read: a missing file holds no password, and is made by the first one set.
  FileRoutine(session, "Form Load frmPassWord", [&] {
    RecordFile file;
    file.open(session.programFolder() / kPasswordFile.name, kPasswordFile.recordLength, OpenMode::ReadOnlyExisting);
    file.lock(session.dialogs);
    const std::string bytes = file.readAt(0, static_cast<std::size_t>(kPasswordFileLength));
    PasswordNumbers read{};
    for (std::size_t i = 0; i < read.size(); ++i) read[i] = GetInt16(bytes, 2 * i);
    numbers = read;
  });
  return numbers;
}

std::string PasswordBytes(AccessLevel level, std::string_view password) {
  const int first = FirstPasswordRecord(level);
  std::string bytes(2 * kPasswordLength, '\0');
  for (int i = 0; i < kPasswordLength && i < static_cast<int>(password.size()); ++i) {
    const auto code = static_cast<unsigned char>(password[static_cast<std::size_t>(i)]);
    PutInt16(bytes, 2 * static_cast<std::size_t>(i), PasswordNumber(code, first + i));
  }
  return bytes;
}

bool WritePassword(Session& session, AccessLevel level, std::string_view password, PasswordNumbers& numbers) {
  if (password.size() < static_cast<std::size_t>(kPasswordLength)) return false;
  const int first = FirstPasswordRecord(level);
  const std::string bytes = PasswordBytes(level, password);
  PasswordNumbers updated = numbers;
  for (int i = 0; i < kPasswordLength; ++i)
    updated[static_cast<std::size_t>(first - 1 + i)] = GetInt16(bytes, 2 * static_cast<std::size_t>(i));
  const bool written = FileRoutine(session, "txtEntry_LostFocus frmPassWord", [&] {
    RecordFile file(session.programFolder() / kPasswordFile.name, kPasswordFile.recordLength);
    file.lock(session.dialogs);
    // Only this level's records: a file shorter than them grows with zeros.
    file.writeAt(static_cast<std::int64_t>(first - 1) * 2, bytes);
  });
  if (written) numbers = updated;
  return written;
}

}  // namespace pv
