#pragma once
// After an account's statement page has been printed, the account keeps the
// date and balance of that statement. The record is found by number again
// under its file's lock and only those two fields change, so whatever another
// workstation posted to the account meanwhile stays.
#include <string_view>

#include "billing/AccountPosting.h"
#include "records/Dates.h"
#include "records/Money.h"
#include "records/Session.h"

namespace pv {

// Posted when written; AccountGone when no record holds the account any more;
// ReadOnly and Failed write nothing.
PostingOutcome WritePreviousStatement(Session& session, std::string_view location, AccountRef& account,
                                      DayNumber date, Money balance);

}  // namespace pv
