#pragma once
// The two small files of statements: the return address (Address.dat in the
// program folder: two random-access records of 36 bytes, each a 16-bit length
// and the characters) and the statement message (MSG.txt in the data folder:
// one quoted string). A double quote typed into either is kept as a single
// quote, so the quoted file always reads back as it was written.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "records/Session.h"

namespace pv {

inline constexpr std::size_t kAddressRecordLength = 36;
inline constexpr std::size_t kReturnAddressWidth = 34;
inline constexpr std::size_t kStatementMessageWidth = 130;

using ReturnAddress = std::array<std::string, 2>;

// Records 1 and 2 of Address.dat; a length below 1 is an empty line, one past
// the record or the file is cut to what is there.
ReturnAddress DecodeReturnAddress(std::string_view bytes);
std::string EncodeReturnAddress(const ReturnAddress& address);
// A typed text as it is stored: double quotes made single, line ends made
// blanks, cut to `width`.
std::string StoredStatementText(std::string_view typed, std::size_t width);
// The return address is on when its first line is not empty.
bool ReturnAddressOn(const ReturnAddress& address);

// Address.dat read as the file routine `location`; a missing file is no address.
ReturnAddress ReadReturnAddress(Session& session, std::string_view location);
// Replaces Address.dat; false when nothing was written (read-only access, or
// the routine stopped).
bool WriteReturnAddress(Session& session, std::string_view location, const ReturnAddress& address);

// The message a MSG.txt holds: its first field ("" for an empty file).
std::string ParseStatementMessage(std::string_view fileText);
std::string FormatStatementMessage(std::string_view message);
// MSG.txt read when the message box is ticked: an empty MSG.txt is created
// when there is none (with write access).
std::string LoadStatementMessage(Session& session, std::string_view location);
bool SaveStatementMessage(Session& session, std::string_view location, std::string_view message);

}  // namespace pv
