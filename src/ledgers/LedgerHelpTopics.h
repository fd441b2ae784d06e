#pragma once
// The help topics of the Audits and Income Ledgers window's " ^ Help" entries.
#include "records/HelpViewer.h"

namespace pv {

inline const HelpTopic kClipboardLedgerHelp{2261, 2279, "Sending the Master Income Ledger to the ClipBoard"};
inline const HelpTopic kAsciiLedgerHelp{2283, 2297, "Making an ASCII File of the Master Income Ledger"};

}  // namespace pv
