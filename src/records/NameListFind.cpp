/*
 * Runs one find request over a name list through the callbacks in NameListFind. A number goes to
 * byNumber, a single character shows the first name starting with it, and longer text shows each
 * name containing it until one is confirmed. If nothing is found, notFound receives the typed
 * text. ListPositionOfRecord maps a record number back to its list index.
 */
#include "records/NameListFind.h"

#include "records/TextCase.h"
#include "records/TextRecords.h"

namespace pv {
namespace {

bool ShowFirstWithLetter(char letter, const NameListFind& find) {
  for (std::size_t i = 0; i < find.list.size(); ++i) {
    // The first character is compared without regard to case.
    if (!find.list[i].text.empty() && UpperCase(find.list[i].text.front()) == UpperCase(letter)) {
      find.show(static_cast<int>(i));
      return true;
    }
  }
  return false;
}

bool ConfirmEachMatch(Session& session, const std::string& typed, const NameListFind& find) {
  const std::string wanted = UpperCase(typed);
  for (std::size_t i = 0; i < find.list.size(); ++i) {
    // The text may stand anywhere in the name, compared in upper case.
    if (UpperCase(find.list[i].text).find(wanted) == std::string::npos) continue;
    find.show(static_cast<int>(i));
    const Answer answer = session.dialogs.show(
        {"Found this " + std::string(find.kind) + " - Ok?",
         {"IS THIS THE CORRECT " + UpperCase(find.kind) + "?", "",
          "(If No, Pavolistra will continue the search for " + (find.repeatsInUpperCase ? wanted : typed) +
              ")."},
         Buttons::YesNo});
    // A No moves on to the next match; after the last one the walk returns false.
    if (answer == Answer::Yes) return true;
  }
  return false;
}

}  // namespace

void WalkFindAnswer(Session& session, const std::optional<std::string>& typed, const NameListFind& find) {
  if (!typed || typed->empty()) return;
  const double value = LeadingNumber(*typed);
  if (value > 32000 || value < 0) return;
  // Text not starting with a number reads as 0 and is searched as a name, as is a typed "0".
  if (value > 0) {
    find.byNumber(static_cast<long>(WholeNumber(value)));
    return;
  }
  const bool found = typed->size() == 1 ? ShowFirstWithLetter(typed->front(), find)
                                        : ConfirmEachMatch(session, *typed, find);
  if (!found) find.notFound(*typed);
}

std::optional<int> ListPositionOfRecord(const std::vector<NameListItem>& list, std::int64_t recordNumber) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].recordNumber == recordNumber) return static_cast<int>(i);
  return std::nullopt;
}

}  // namespace pv
