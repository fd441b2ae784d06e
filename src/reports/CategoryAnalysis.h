#pragma once
// The Query window's Income Category Analysis: how the accounts stand in one
// income category (lists of the accounts whose status letter is "P", "V", "Z"
// or "-", or the count of each letter), and which payments of the category the
// students of one class have made. The class payment analysis reads TRANS.DAT
// once, whatever the size of the class.
#include <optional>
#include <string>
#include <vector>

#include "records/Session.h"

namespace pv {

inline constexpr int kAnalysisKinds = 6;
inline constexpr int kStatisticsOnly = 4;
inline constexpr int kClassPayments = 5;

// Query 5's input box.
InputBox CategoryAnalysisBox();
// The category the answer names, with its name as shown (without surrounding
// blanks): nullopt when the query ends (an empty answer or a number outside 1
// to 20 ends silently; an unused category shows MsgBadCategory).
struct AnalysedCategory {
  int number = 0;
  std::string name;
};
std::optional<AnalysedCategory> AskAnalysedCategory(Session& session, const std::string& answer);

// The title of account list `kind` (0 to 3) for the category.
std::string AccountListTitle(int kind, const std::string& categoryName);
// Kinds 0 to 3: the list's lines (Display) or the printout; MsgOperationComplete at the end.
std::vector<std::string> AccountList(Session& session, const AnalysedCategory& category, int kind, bool print);
// Kind 4: the box "Analysis of " and the name, with the count of each letter.
void StatisticsOnly(Session& session, const AnalysedCategory& category);
// Kind 5, a printout: `fontChosen` tells whether the query's font was chosen
// in this window. Asks the class, checks it, asks to go on, prints.
void ClassPaymentAnalysis(Session& session, const AnalysedCategory& category, bool fontChosen);

}  // namespace pv
