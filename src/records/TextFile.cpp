/*
 * Each call opens its own SharedFile and, except the create-only one, locks it before reading or
 * changing the content; the destructor releases the lock and closes on return or throw.
 */
#include "records/TextFile.h"

#include "records/SharedFile.h"

namespace pv {

std::string ReadTextFile(Dialogs& dialogs, const std::filesystem::path& path) {
  SharedFile file;
  file.open(path, OpenMode::ReadOnlyExisting);
  file.lock(dialogs);
  return file.readAll();
}

// Opening with create and leaving scope is the whole action, so an existing file keeps its
// content.
void CreateTextFileIfMissing(const std::filesystem::path& path) {
  SharedFile file;
  file.open(path, OpenMode::ReadWriteCreate);
}

void RewriteTextFile(Dialogs& dialogs, const std::filesystem::path& path, std::string_view content) {
  SharedFile file;
  file.open(path, OpenMode::ReadWriteCreate);
  file.lock(dialogs);
  file.replace(content);
}

void AppendTextFile(Dialogs& dialogs, const std::filesystem::path& path, std::string_view content) {
  SharedFile file;
  file.open(path, OpenMode::ReadWriteCreate);
  file.lock(dialogs);
  file.append(content);
}

}  // namespace pv
