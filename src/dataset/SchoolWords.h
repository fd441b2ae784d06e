#pragma once
// The words the fictional schools are made of: names, streets, towns, class
// styles, teachers and the office's reminders. All invented.
#include <string>
#include <vector>

namespace pv {

struct SchoolWords {
  std::vector<std::string> girlNames;
  std::vector<std::string> boyNames;
  std::vector<std::string> adultNames;
  std::vector<std::string> surnames;
  std::vector<std::string> streets;      // without the house number
  std::vector<std::string> towns;        // the school's own town first
  std::vector<std::string> classStyles;  // at most 9 characters, a level follows
  std::vector<std::string> teachers;     // at most 18 characters
  std::vector<std::string> reminders;    // at most 62 characters
};

const SchoolWords& TheSchoolWords();

}  // namespace pv
