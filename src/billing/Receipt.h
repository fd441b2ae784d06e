#pragma once
// The receipt of a payment, printed in print job 59's stored font with no
// font question and no report frame: the school's heading, the payment's
// heading line, its allocations three to a printed line (as many printed
// lines as the payment has allocations), and the signature line.
#include <string>
#include <vector>

#include "records/Session.h"

namespace pv {

// `lines`: the heading line first, then one line per allocation. Asks "Form
// Feed the Receipt?": No prints a dashed line below it so that the next
// receipt can be cut from the same sheet. The job is sent either way (a
// receipt held back in an open job would never come out). Nothing happens
// without a printer or without lines.
void PrintReceipt(Session& session, const std::vector<std::string>& lines);

}  // namespace pv
