#pragma once
// Text in records and settings is single-byte Windows-1252; the windows speak
// QString. Every window converts at its edge with these two routines.
#include <QString>
#include <string>
#include <string_view>

namespace pv {

// Each byte becomes one character; 0x80 to 0x9F follow the Windows-1252 table
// (the five bytes it leaves unassigned map to the control characters of the
// same value, so every byte survives the round trip).
QString ToQString(std::string_view bytes);

// Each character becomes one byte; a character Windows-1252 cannot hold becomes
// "?" (one "?" for a character outside the basic plane too).
std::string FromQString(const QString& text);

}  // namespace pv
