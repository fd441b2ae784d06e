#pragma once
// The input box for a student's or a family's new name, "Last, First", and the
// checks every new name passes.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "records/Session.h"

namespace pv {

// `firstLine` asks for the name; the three examples stand indented under
// "EXAMPLES:". The accepted name, or nullopt when cancelled, empty or refused
// with a box.
std::optional<std::string> AskNewName(Session& session, std::string_view firstLine, std::string_view title,
                                      const std::array<std::string_view, 3>& examples);

}  // namespace pv
