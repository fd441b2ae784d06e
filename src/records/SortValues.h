#pragma once
// The small sort of class list lines: ascending, numbers by their value and
// other texts by character code, equal values left in the order they came.
#include <string>
#include <string_view>
#include <vector>

namespace pv {

// An exchange sort from index 0 to the end. Two values that both read as
// numbers compare as numbers; otherwise as texts.
void SortValues(std::vector<std::string>& values);

// True for a text that is a number and nothing else (blanks around it allowed).
bool IsNumeric(std::string_view text);

}  // namespace pv
