#include "students/FindStudent.h"

namespace pv {

void FindSelectAStudent(Session&, const std::function<void(int)>&) {}

SearchResult SearchAllYears(Session&) { return SearchResult::Nothing; }

}  // namespace pv
