#include "records/ShippedFile.h"

#include "records/FileRoutine.h"
#include "records/SharedFile.h"
#include "records/TextFile.h"

namespace pv {

void InstallShippedFile(Session& session, std::string_view name, std::string_view text, std::string_view location) {
  const std::filesystem::path path = session.programFolder() / name;
  // Read first: a file as shipped is not opened for writing at all (the
  // program folder may be one this workstation cannot write).
  try {
    if (ReadTextFile(session.dialogs, path) == text) return;
  } catch (const FileNotUsable& refused) {
    TellFileNotUsable(session, refused);
    return;
  } catch (const FileError&) {
    // Not there yet, or not the shipped text: written below.
  }
  FileRoutine(session, location, [&] {
    SharedFile file;
    file.open(path, OpenMode::ReadWriteCreate);
    file.lock(session.dialogs);
    if (file.readAll() != text) file.replace(text);
  });
}

}  // namespace pv
