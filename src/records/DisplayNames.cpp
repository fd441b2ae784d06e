/*
 * Turns a stored last-name-first name into the first-name-first form.
 */
#include "records/DisplayNames.h"

#include "records/RecordFields.h"

namespace pv {

std::string NameInDisplayOrder(std::string_view name) {
  const std::size_t comma = name.find(',');
  if (comma == std::string_view::npos) return std::string(name);
  std::string_view firstNames = name.substr(comma + 1);
  // Only one blank is dropped: "Smith,  Mary " becomes " Mary Smith" after trailing blanks are
  // trimmed.
  if (!firstNames.empty() && firstNames.front() == ' ') firstNames.remove_prefix(1);
  return std::string(TrimTrailingBlanks(firstNames)) + " " + std::string(name.substr(0, comma));
}

}  // namespace pv
