#include "students/StudentPicture.h"

#include <string>
#include <system_error>

#include "records/MessageBoxes.h"

namespace pv {

std::filesystem::path StudentPicturePath(const Session& session, std::int16_t studentNumber) {
  return std::filesystem::path(session.settings.picturePath) / ("Pic" + std::to_string(studentNumber) + ".bmp");
}

void MsgPictureNotFound(Session& session) {
  MsgDataEntryProblem(session, "Pavolistra can not find a picture for this student.");
}

void MsgPicturesInaccessible(Session& session) {
  MsgDataEntryProblem(session, "Pavolistra can't access your pictures.\r\nCheck the picture drive and the path.");
}

void MsgPictureProblem(Session& session, const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  // A missing file in a folder that is there: no picture of this student. A
  // missing folder, or a file that is there but would not load: the pictures
  // cannot be reached.
  if (status.type() == std::filesystem::file_type::not_found &&
      std::filesystem::is_directory(path.parent_path(), error))
    MsgPictureNotFound(session);
  else
    MsgPicturesInaccessible(session);
}

}  // namespace pv
