#pragma once
// The help topics of the Audits and Income Ledgers window's " ^ Help" entries.
#include "records/HelpViewer.h"

namespace pv {

inline const HelpTopic kClipboardLedgerHelp{2261, 2281, "Sending the Master Income Ledger to the ClipBoard"};
inline const HelpTopic kAsciiLedgerHelp{2283, 2302, "Making an ASCII File of the Master Income Ledger"};

}  // namespace pv
