#pragma once
// The installation's settings as held while the program runs (the settings file
// PVWSTUD.INI, read and written by startup/SettingsFile).
#include <array>
#include <string>

namespace pv {

inline constexpr int kSettingsGroups = 28;  // value groups; the end marker follows them

struct Settings {
  // The header line before each group, carried through as read except where the
  // program sets it. headerLines[0] is group 1.
  std::array<std::string, kSettingsGroups> headerLines;

  std::string schoolName;        // TN=
  std::string defaultCity;       // City=
  std::string defaultState;      // State=
  double allocatePayments = 0;   // App=: offer to split a tuition payment over the classes
  std::string defaultZipCode;    // ZipCode=
  double askReceipt = 0;         // Receipt=
  double addStudentToFamily = 0; // AddStud2Fam=: 0 pick from a list, 1 ask the number
  double familyShareTuitionHelp = 0;  // FamShare/Tuition=: 10, 11, 20 or 21
  double classListOrder = 0;     // ClassList=: 0 numerical, 1 chronological
  double addStudentToClass = 0;  // AddStud2Class=: 0 pick from a list, 1 class numbers
  std::string picturePath;       // PicturePath=
  double pleaseReturn = 0;       // PleaseReturn=
  std::string programFolder;     // ProgPath=
  std::string yearName;          // FY=
  int locationCount = 0;         // NS=
  std::array<std::string, 5> locationNames;  // Studio1= to Studio5=; "NA" unused
  int locationNumber = 0;        // CS=
  std::array<std::string, 20> yearNames;     // Year1= to Year20=; "NA" in the file is held empty
  std::string checkWebDate;      // group 19: a date stamp, or "0"
  double dialerPort = 0;         // group 20
  std::array<double, 8> reservedSettings{};  // groups 21 to 28
};

}  // namespace pv
