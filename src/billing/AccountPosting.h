#pragma once
// The one road by which money reaches an account: a student in no family
// (STUDENTS.DAT) or a family (FAMILY.DAT). Every money window posts through
// PostToAccount: a charge, a payment, an adjustment, a corrected or voided
// charge or payment, a changed status, all charges deleted.
//
// Several workstations post to one account. A posting therefore never writes
// back balances copied when its window opened: under the account file's lock
// it reads the record again (finding it by number when records moved), moves
// the balances of that record by the posting's own amounts, writes the record,
// and then writes the posting's own file (the ledger entry, the payment's
// records). When that file cannot be written the record is written back as it
// was, still under the lock, so the balance and the files never disagree.
//
// A payment goes the other way round (PostFilesFirst).
//
// Lock order: TRANS.DAT (held by the payment window while it is open) before
// the account file, and the account file before the account's ledger. Nothing
// here waits for TRANS.DAT: a caller needing payments reads them before.
//
// A new kind of posting is an AccountChange (how the balances and status
// letters move, and what refuses it, decided on the record as read under the
// lock) and, when it writes a file of its own, PostingFiles: a payment appends
// its TransactionRecords to the TRANS.DAT its window holds open and locked; an
// adjustment appends an "Adj " ledger entry (AppendLedgerStep); a changed or
// voided charge rewrites or deletes its entry. A question that depends on the
// result (a payment bringing a balance to zero: Paid or Zero?) is asked before
// posting, and the change refuses when the balance read again no longer gives
// that result, so no box is ever shown while the account file is held.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "billing/LedgerEntry.h"
#include "records/Money.h"
#include "records/Session.h"

namespace pv {

inline constexpr int kLastCategory = 20;  // categories 1 to 20; entry 0 is not used

// The account a money window works on. `recordNum` is where its record was
// last found; a posting follows the record when it moved.
struct AccountRef {
  AccountKind kind = AccountKind::Student;
  std::int16_t number = 0;
  std::int64_t recordNum = 0;
};

// The account number as TRANS.DAT's AccountCode gives it: the student number,
// or minus the family number.
std::int16_t AccountCodeOf(const AccountRef& account);

// What the money windows show of an account record and what postings move.
struct AccountMoney {
  std::string storedName;  // last name first, as stored
  Money tuition;           // the student's tuition, or FamilyTuition
  std::array<Money, kLastCategory + 1> balance{};
  std::array<char, kLastCategory + 1> status{};
};

enum class PostingOutcome {
  Posted,       // the record and the posting's files are written
  Refused,      // the change refused the record as read again (a limit); nothing written
  AccountGone,  // no record holds the account any more; nothing written
  ReadOnly,     // read-only access; nothing written
  Failed,       // the file routine stopped (the user was told); nothing written
};

struct Posted {
  PostingOutcome outcome = PostingOutcome::Failed;
  AccountMoney money;  // the account as written (Posted), or as read (Refused)
};

// Reads the account's record under its lock (following it when it moved) as
// the file routine `location`. Failed or AccountGone leave `money` empty.
Posted ReadAccount(Session& session, std::string_view location, AccountRef& account);

// The change a posting makes to the record read again under the lock; false
// refuses the posting (nothing is written).
using AccountChange = std::function<bool(AccountMoney&)>;
// The posting's own file, written after the record while the account file is
// still held (the ledger entry, the payment's records). It must leave its file
// as it was when it throws.
using PostingFiles = std::function<void()>;

// The posting service, as the file routine `location`: account record read
// again under its lock, `change` applied, record written, `files` written.
// Read-only access writes nothing.
Posted PostToAccount(Session& session, std::string_view location, AccountRef& account,
                     const AccountChange& change, const PostingFiles& files = {});

// The same with the posting's record written before the balance moves (a
// payment's TransactionRecord before the balance it lowers), so a stop between
// the two leaves the payment recorded and the balance as it was, never a
// balance lowered with no payment behind it. `undoFiles` takes the files step
// back when the account record cannot be written.
Posted PostFilesFirst(Session& session, std::string_view location, AccountRef& account, const AccountChange& change,
                      const PostingFiles& files, const PostingFiles& undoFiles);

// The status letters of a category (shared type CategoryStatus).
inline constexpr char kNaturalState = 'V';
inline constexpr char kBalanceDue = '+';
inline constexpr char kCreditBalance = '-';
inline constexpr char kZeroBalance = 'Z';
inline constexpr char kPaid = 'P';

// The status a corrected balance takes: "+" above zero, "-" below, "Z" at zero.
char StatusFromBalance(Money balance);

// A posting file step that appends `entry` to the account's ledger (created
// when missing, and removed again when the append fails).
PostingFiles AppendLedgerStep(Session& session, const AccountRef& account, const LedgerEntry& entry);

}  // namespace pv
