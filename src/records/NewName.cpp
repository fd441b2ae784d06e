/*
 * Asks for a new name in an input box whose prompt holds the format line and the three examples,
 * and then checks the answer. A cancelled or empty answer returns nullopt silently. A missing ", "
 * or a leading blank is reported with MsgDataEntryProblem and also returns nullopt.
 */
#include "records/NewName.h"

#include "records/MessageBoxes.h"

namespace pv {

std::optional<std::string> AskNewName(Session& session, std::string_view firstLine, std::string_view title,
                                      const std::array<std::string_view, 3>& examples) {
  std::string prompt = std::string(firstLine) + "\r\n\r\nLAST NAME - COMMA - FIRST NAME (MIDDLE NAME)\r\n\r\nEXAMPLES:";
  for (std::string_view example : examples) prompt += "\r\n    " + std::string(example);
  std::optional<std::string> name = session.dialogs.input({prompt, std::string(title), ""});
  if (!name || name->empty()) return std::nullopt;
  // "Smith,John" is refused because the comma needs a space after it.
  if (name->find(", ") == std::string::npos) {
    MsgDataEntryProblem(session, "You must have a comma and space\r\nafter the last name.");
    return std::nullopt;
  }
  // A name beginning with a blank would drop out of every name list.
  if (name->front() == ' ') {
    MsgDataEntryProblem(session, "You can't have a space before the last name.\r\nSee the examples in the Input Box.");
    return std::nullopt;
  }
  return name;
}

}  // namespace pv
