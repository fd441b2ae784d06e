#include "students/StudentPicture.h"

namespace pv {

std::filesystem::path StudentPicturePath(const Session&, std::int16_t) { return {}; }
void MsgPictureNotFound(Session&) {}
void MsgPicturesInaccessible(Session&) {}

}  // namespace pv
