#pragma once
// The help file PV80Help.txt in the program folder: a topic is a range of its
// lines with a title, shown with some lines completed by values of the running
// program.
#include <string>
#include <vector>

#include "records/Session.h"

namespace pv {

struct HelpTopic {
  int first = 0;
  int last = 0;
  std::string title;
  std::string memoText;  // appended to line 579 by the memo windows' help
};

}  // namespace pv
