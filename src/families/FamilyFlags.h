#pragma once
// The questions before a family is temporarily deleted, reinstated or deleted
// through the hidden command. The window sets the flag and writes the record.
#include <cstdint>
#include <string_view>

#include "families/FamilyRecord.h"
#include "records/Session.h"

namespace pv {

// True when the user confirmed the temporary delete; false when refused
// (read-only, no families, members) or cancelled.
bool AskTemporaryDelete(Session& session, const FamilyRecord& family);
// True when the user said Yes to reinstating; read-only access is refused.
bool AskReinstate(Session& session, const FamilyRecord& family);

// The hidden delete's access code is the family number plus this.
inline constexpr int kHiddenDeleteOffset = 4719;
// Whether the typed text is the family's access code.
bool HiddenDeleteCodeMatches(std::string_view typed, std::int16_t familyNumber);
// A family with members or a temporarily deleted one is refused with a beep.
bool HiddenDeleteAllowed(Session& session, const FamilyRecord& family);

}  // namespace pv
