#pragma once
// Where a student's picture is kept, and the boxes when it cannot be shown.
#include <cstdint>
#include <filesystem>

#include "records/Session.h"

namespace pv {

// The picture folder of the settings and "Pic" & the number & ".bmp" in it.
std::filesystem::path StudentPicturePath(const Session& session, std::int16_t studentNumber);

// No picture file for this student.
void MsgPictureNotFound(Session& session);
// The picture folder or file could not be read.
void MsgPicturesInaccessible(Session& session);
// The picture at `path` could not be loaded: the box that says why.
void MsgPictureProblem(Session& session, const std::filesystem::path& path);

}  // namespace pv
