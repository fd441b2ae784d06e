#pragma once
// The boxes the money windows share.
#include "records/Session.h"

namespace pv {

// The account's record is no longer in the file (another workstation deleted
// the student or family, or the student joined a family): nothing was posted.
void MsgAccountGone(Session& session);

}  // namespace pv
