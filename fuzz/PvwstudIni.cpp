// PVWSTUD.INI, the settings file, as the program reads it at start; once
// written back, it reads as the same settings every time.
//
// The file names a program folder, and start-up looks into the data folder
// under it. Every "/" of the input reads as "_" and every ".." as "._", so that
// any folder it names lies under the target's temporary folder, which is the
// working folder.
#include <unistd.h>

#include "FuzzSupport.h"
#include "records/FileErrors.h"
#include "startup/SettingsFile.h"

namespace {

std::string KeptInside(std::string_view bytes) {
  std::string text(bytes);
  for (char& c : text)
    if (c == '/') c = '_';
  for (std::size_t at = text.find(".."); at != std::string::npos; at = text.find("..", at)) text[at + 1] = '_';
  return text;
}

bool SameSettings(const pv::Settings& a, const pv::Settings& b) {
  auto same = [](double x, double y) { return x == y || (x != x && y != y); };
  bool reserved = true;
  for (std::size_t i = 0; i < a.reservedSettings.size(); ++i)
    reserved = reserved && same(a.reservedSettings[i], b.reservedSettings[i]);
  return a.headerLines == b.headerLines && a.schoolName == b.schoolName && a.defaultCity == b.defaultCity &&
         a.defaultState == b.defaultState && same(a.allocatePayments, b.allocatePayments) &&
         a.defaultZipCode == b.defaultZipCode && same(a.askReceipt, b.askReceipt) &&
         same(a.addStudentToFamily, b.addStudentToFamily) &&
         same(a.familyShareTuitionHelp, b.familyShareTuitionHelp) && same(a.classListOrder, b.classListOrder) &&
         same(a.addStudentToClass, b.addStudentToClass) && a.picturePath == b.picturePath &&
         same(a.pleaseReturn, b.pleaseReturn) && a.programFolder == b.programFolder && a.yearName == b.yearName &&
         a.locationCount == b.locationCount && a.locationNames == b.locationNames &&
         a.locationNumber == b.locationNumber && a.yearNames == b.yearNames && a.checkWebDate == b.checkWebDate &&
         same(a.dialerPort, b.dialerPort) && reserved;
}

// A start-up's reading of the settings file: whatever the boxes, it ends or returns.
void Start(pv::fuzz::FuzzSession& fuzzing) {
  try {
    pv::GetIni(fuzzing.session);
  } catch (const pv::ProgramEnd&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const auto& root = pv::fuzz::TempRoot();
  std::filesystem::create_directories(root / "prog" / pv::kPracticeYear / "STUDIO1");
  if (::chdir(root.c_str()) != 0) pv::fuzz::Finding("cannot work in the temporary folder");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pv;
  const std::filesystem::path ini = fuzz::TempRoot() / "PVWSTUD.INI";
  fuzz::WriteFile(ini, KeptInside(fuzz::Bytes(data, size)));

  fuzz::FuzzSession first(fuzz::TempRoot() / "prog");
  first.session.settings = Settings{};
  first.session.settingsPath = ini;
  Start(first);

  // A file naming no usable program folder ends the start before anything is
  // written back: there is no round trip to make.
  if (!UsableProgramFolder(first.session.settings.programFolder)) return 0;

  // Written whole from what was read (a start converts some values once, and
  // the file read may have ended early), read, written and read again: the
  // second and third readings agree.
  WriteIni(first.session);
  fuzz::FuzzSession second(fuzz::TempRoot() / "prog");
  second.session.settings = Settings{};
  second.session.settingsPath = ini;
  Start(second);
  // Settings holding a value that is not text are never written back (a box
  // says so instead): the file then stays as it was, and is not a round trip.
  const int boxesBefore = second.dialogs.boxes;
  WriteIni(second.session);
  if (second.dialogs.boxes != boxesBefore) return 0;
  fuzz::FuzzSession third(fuzz::TempRoot() / "prog");
  third.session.settings = Settings{};
  third.session.settingsPath = ini;
  Start(third);
  fuzz::Expect(SameSettings(second.session.settings, third.session.settings),
               "the settings changed on their way back");
  return 0;
}
