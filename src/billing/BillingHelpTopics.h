/*
 * Declares the help topics that the charge, payment, adjustment and ledger windows open, each a
 * HelpTopic made of two numbers and its title, so every window naming a topic uses the same one.
 */
#pragma once
// The help topics of the money windows, spelled once.
#include "records/HelpViewer.h"

namespace pv {

inline const HelpTopic kPostingAChargeHelp{368, 384, "Posting An Individual Charge"};
inline const HelpTopic kEnteringAPaymentHelp{778, 802, "Entering A Payment"};
inline const HelpTopic kPostingAnAdjustmentHelp{251, 268, "Posting An Adjustment"};
inline const HelpTopic kChangingAChargeHelp{304, 317, "Changing A Charge"};
inline const HelpTopic kChangingAPaymentHelp{341, 367, "Changing A Payment"};
inline const HelpTopic kChangingANonStudentPaymentHelp{318, 340, "Changing A Non-Student Payment"};
inline const HelpTopic kAccountLedgerHelp{1769, 1784, "The Student / Family Account Ledger"};

}  // namespace pv
