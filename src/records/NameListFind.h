#pragma once
// The find walk both record displays run over their name list: the typed
// answer is a number, one letter (the first name of that letter) or any part
// of a name (each match shown and confirmed in turn).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/LookupTables.h"
#include "records/Session.h"

namespace pv {

struct NameListFind {
  const std::vector<NameListItem>& list;
  std::string_view kind;  // "Student" or "Family": the words of the confirmation box
  std::function<void(int listIndex)> show;
  std::function<void(long number)> byNumber;                // a number from 1 to 32000
  std::function<void(const std::string& typed)> notFound;  // a letter or text without a hit
  // The confirmation box repeats the text sought in upper case (students) or
  // as typed (families).
  bool repeatsInUpperCase = true;
};

// Empty, cancelled, or a number below 0 or above 32000: nothing.
void WalkFindAnswer(Session& session, const std::optional<std::string>& typed, const NameListFind& find);

// The position of the item carrying the record: two records may be named
// alike, and one name may hold another ("Ng, Al" is inside "Ang, Alan").
std::optional<int> ListPositionOfRecord(const std::vector<NameListItem>& list, std::int64_t recordNumber);

}  // namespace pv
