#pragma once
// Finding a family from the Family Record Display through its name list.
#include <functional>

#include "records/Session.h"

namespace pv {

// The "Find/Display Another Family" input box and its walk over the name
// list: a family number, one letter (the first name of that letter) or any
// part of a name (each match shown and confirmed). `show` is called with each
// name-list position shown.
void FindSelectAFamily(Session& session, const std::function<void(int listIndex)>& show);

}  // namespace pv
