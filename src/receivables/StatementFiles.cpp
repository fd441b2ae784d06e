/*
 * Reads and writes the return address and the statement message through the file routine, which
 * runs each lambda and reports whether it finished. Address.dat is encoded as two fixed records.
 * MSG.txt holds one text field. Both files store text as StoredStatementText leaves it, so a value
 * written is read back unchanged. Writing needs read-write access and no held read access; reading
 * needs neither.
 */
#include "receivables/StatementFiles.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "records/FileNames.h"
#include "records/FileRoutine.h"
#include "records/SharedFile.h"
#include "records/TextRecords.h"

namespace pv {

namespace {

std::string DecodeLine(std::string_view record) {
  // A record too short to hold its two length bytes reads as an empty line.
  if (record.size() < 2) return {};
  const auto low = static_cast<unsigned char>(record[0]);
  const auto high = static_cast<unsigned char>(record[1]);
  // The length is little-endian and signed. Bytes 0x05 0x00 give 5, while a high byte of 0x80 or
  // more gives a negative length and so an empty line.
  const auto length = static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
  if (length < 1) return {};
  const std::size_t wanted = std::min<std::size_t>(static_cast<std::size_t>(length), kReturnAddressWidth);
  // The length is capped at 34, and substr also cuts it to the bytes the record actually has.
  return std::string(record.substr(2, wanted));
}

std::string EncodeLine(std::string_view line) {
  const std::string text = StoredStatementText(line, kReturnAddressWidth);
  // The 36 bytes are 2 for the length and 34 for the text; the unused tail stays zero. "Main St"
  // is stored as 7, 0, the 7 characters and 27 zero bytes.
  std::string record(kAddressRecordLength, '\0');
  record[0] = static_cast<char>(text.size() & 0xFF);
  record[1] = static_cast<char>(text.size() >> 8);
  record.replace(2, text.size(), text);
  return record;
}

std::filesystem::path AddressPath(const Session& session) {
  return std::filesystem::path(session.settings.programFolder) / kAddressFile.name;
}

std::filesystem::path MessagePath(const Session& session) { return session.dataFolder / kStatementMessageFile.name; }

bool MayWrite(const Session& session) {
  return session.accessMode == AccessMode::ReadWrite && !session.readAccessHeld;
}

}  // namespace

ReturnAddress DecodeReturnAddress(std::string_view bytes) {
  ReturnAddress address;
  for (std::size_t r = 0; r < address.size(); ++r) {
    const std::size_t at = r * kAddressRecordLength;
    if (at < bytes.size()) address[r] = DecodeLine(bytes.substr(at, kAddressRecordLength));
  }
  return address;
}

// The result is always 72 bytes, and replace writes it as the whole file.
std::string EncodeReturnAddress(const ReturnAddress& address) { return EncodeLine(address[0]) + EncodeLine(address[1]); }

std::string StoredStatementText(std::string_view typed, std::size_t width) {
  // The text is cut to `width` before the replacements. The replacements keep the length, so the
  // stored text is never longer than `width`.
  std::string text(typed.substr(0, width));
  for (char& c : text) {
    if (c == '"') c = '\'';
    // A CR LF pair becomes two blanks.
    if (c == '\r' || c == '\n') c = ' ';  // one line, as the box holds it
  }
  return text;
}

bool ReturnAddressOn(const ReturnAddress& address) { return !address[0].empty(); }

ReturnAddress ReadReturnAddress(Session& session, std::string_view location) {
  ReturnAddress address;  // a missing file ends the routine quietly: no address
  FileRoutine(session, location, [&] {
    SharedFile file;
    file.open(AddressPath(session), OpenMode::ReadOnlyExisting);
    file.lock(session.dialogs);
    address = DecodeReturnAddress(file.readAll());
  });
  return address;
}

bool WriteReturnAddress(Session& session, std::string_view location, const ReturnAddress& address) {
  if (!MayWrite(session)) return false;
  return FileRoutine(session, location, [&] {
    SharedFile file;
    file.open(AddressPath(session), OpenMode::ReadWriteCreate);
    file.lock(session.dialogs);
    file.replace(EncodeReturnAddress(address));
  });
}

std::string ParseStatementMessage(std::string_view fileText) {
  TextRecordReader reader{std::string(fileText)};
  // A file with no field gives no message. A field that is read is cleaned again and cut to 130
  // characters, even if it was stored longer.
  if (reader.atEndOfFields()) return {};
  return StoredStatementText(reader.field(), kStatementMessageWidth);
}

std::string FormatStatementMessage(std::string_view message) {
  return TextRecordWriter().write({StoredStatementText(message, kStatementMessageWidth)}).text();
}

std::string LoadStatementMessage(Session& session, std::string_view location) {
  std::string message;
  FileRoutine(session, location, [&] {
    SharedFile file;
    // With write access a missing MSG.txt is created empty; without, it is no message.
    file.open(MessagePath(session), MayWrite(session) ? OpenMode::ReadWriteCreate : OpenMode::ReadOnlyExisting);
    file.lock(session.dialogs);
    message = ParseStatementMessage(file.readAll());
  });
  return message;
}

bool SaveStatementMessage(Session& session, std::string_view location, std::string_view message) {
  if (!MayWrite(session)) return false;
  return FileRoutine(session, location, [&] {
    SharedFile file;
    file.open(MessagePath(session), OpenMode::ReadWriteCreate);
    file.lock(session.dialogs);
    file.replace(FormatStatementMessage(message));
  });
}

}  // namespace pv
