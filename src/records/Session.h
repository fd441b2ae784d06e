#pragma once
// What the whole program shares while it runs: the settings and the active year,
// the counts and open files of the file discipline, and the values the windows
// hand each other. One Session is made in main() and passed by reference.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "records/Clock.h"
#include "records/Dates.h"
#include "records/Dialogs.h"
#include "records/PrintValues.h"
#include "records/Settings.h"
#include "records/SharedFile.h"
#include "records/LookupTables.h"
#include "records/Money.h"

namespace pv {

class Printer;
class FontDialog;
class HelpViewer;
class Clipboard;

enum class AccessMode { ReadWrite, ReadOnly };

class Session {
 public:
  Session(Dialogs& dialogs, Clock& clock) : dialogs(dialogs), clock(clock) {}
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Dialogs& dialogs;
  Clock& clock;
  // The printer and the font dialog, set by the program (tests set recording
  // and scripted ones) before anything prints.
  Printer* printer = nullptr;
  FontDialog* fontDialog = nullptr;
  // The help window, for routines that offer help while they ask.
  HelpViewer* help = nullptr;
  // The system clipboard, for the Copy commands.
  Clipboard* clipboard = nullptr;

  // Where GetIni reads and WriteIni writes the settings file.
  std::filesystem::path settingsPath;
  Settings settings;
  // ProgramFolder / YearName / "STUDIO" n, recomputed after every read or write
  // of the settings file and by nothing else.
  std::filesystem::path dataFolder;

  std::filesystem::path programFolder() const { return settings.programFolder; }
  const std::string& yearName() const { return settings.yearName; }
  int locationNumber() const { return settings.locationNumber; }

  DayNumber postingDate = 0;
  DayNumber statementDueDate = 0;
  int printLineWidth = 80;
  AccessMode accessMode = AccessMode::ReadWrite;
  // Set when a record file looks damaged or the data folder cannot be written:
  // the run keeps read access whatever password is given.
  bool readAccessHeld = false;
  bool creditCardAccess = false;

  std::int64_t studentCount = 0;
  std::int64_t familyCount = 0;
  std::int64_t classCount = 0;  // refreshed each time CLASS.DAT is opened
  std::int64_t transactionCount = 0;
  std::int64_t knownStudentCount = 0;
  std::int64_t knownFamilyCount = 0;

  // Channels 1 and 6: the student and family files may stay open between operations.
  RecordFile studentFile;
  RecordFile familyFile;
  bool StudentFileLocked() const { return studentFile.locked(); }
  bool FamilyFileLocked() const { return familyFile.locked(); }

  // The name lists, name orders and number tables of students and families.
  StudentTables studentTables;
  FamilyTables familyTables;

  PrintValues print;

  Answer lastAnswer = Answer::None;
  char returnTo = 'M';  // the window to return to: 'M', 'S' or 'F'
  // The class dates GetDates last listed ("mm/dd" or empty), shared by the
  // global date entry and the roster print.
  std::array<std::string, 9> classDateList;
  // TuitionScale.dat (S1-S7, F2-F8) and TuitionScale2.dat (R1-R14) as the last
  // recalculation pass read them, for enrolment to price with until the next.
  std::array<Money, 14> tuitionScale{};
  std::array<Money, 14> tuitionScale2{};
};

std::filesystem::path ComputeDataFolder(const Settings& settings);

}  // namespace pv
