#pragma once
// Finding a student from the Student Record Display: in the active year and
// Location through the name list, or in every year and Location on disk.
#include <functional>

#include "records/Session.h"

namespace pv {

// The Find/Select input box and its walk: a student number, one letter (the
// first name of that letter) or any part of a name (each match shown and
// confirmed). `show` is called with each name-list position shown.
void FindSelectAStudent(Session& session, const std::function<void(int listIndex)>& show);

enum class SearchResult {
  Nothing,      // cancelled, empty, or no students
  Found,        // the user accepted a student found
  SearchedAll,  // every year and Location searched: the display loads again
};

// The search through the STUDENTS.DAT of every year and Location. Other years'
// files are only read: nothing is created or written there.
SearchResult SearchAllYears(Session& session);

}  // namespace pv
