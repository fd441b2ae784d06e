#pragma once
// The help topics of the money windows, spelled once.
#include "records/HelpViewer.h"

namespace pv {

inline const HelpTopic kPostingAChargeHelp{368, 384, "Posting An Individual Charge"};
inline const HelpTopic kAccountLedgerHelp{1769, 1784, "The Student / Family Account Ledger"};

}  // namespace pv
