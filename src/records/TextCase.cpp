/*
 * Upper-cases a whole text byte by byte through the single-character table.
 */
#include "records/TextCase.h"

namespace pv {

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = UpperCase(c);
  return upper;
}

}  // namespace pv
