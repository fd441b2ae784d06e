/*
 * Joins a message box's lines into the one text the box shows.
 */
#include "records/Dialogs.h"

namespace pv {

std::string MessageBox::text() const {
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) out += "\r\n";
    out += lines[i];
  }
  return out;
}

}  // namespace pv
