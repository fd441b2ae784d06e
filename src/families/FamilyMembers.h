#pragma once
// Students joining and leaving a family. A member's charges and payments
// belong to the family's account, so joining moves the student's whole
// account into the family (the ledger entries, the payments in TRANS.DAT and
// the balances, added to the family's), and the last member leaving may take
// the family's account along.
//
// The membership and the balances are changed first, in the student and the
// family record together under both locks (the student file's first), after
// checking again that the student is free and a slot is empty; the ledger
// and the payments follow (billing/AccountMoves), each move whole.
#include <cstdint>

#include "families/FamilyRecord.h"
#include "records/Session.h"
#include "students/StudentRecord.h"

namespace pv {

// The balance merge of a student joining: each category's balance added to
// the family's, whose status becomes "+" above zero, "-" below zero and stays
// as it was at zero; the student's become 0 and "V".
void MergeBalancesIntoFamily(StudentRecord& student, FamilyRecord& family);
// The last member leaving with the family's account: the student takes the
// family's balances and statuses, the family's become 0 and "V".
void TakeOverFamilyBalances(FamilyRecord& family, StudentRecord& student);

// The students a family may take from the pick list: those in no family whose
// name does not begin with a blank, each "<first 20 of the name>   <number>".
std::vector<std::string> StudentsInNoFamily(Session& session);

// "+ Add" once the student's number is known: the questions and refusals,
// then the move. True when the student joined. `familyRecordNum` follows the
// family if records moved.
bool AddStudentToFamily(Session& session, std::int64_t& familyRecordNum, std::int16_t familyNumber,
                        long studentNumber);

// "- Drop" once a member is chosen: the questions (and, for the only member,
// whether the family's account goes with the student), then the move, the
// later members moving up a slot. True when the student left.
bool DropStudentFromFamily(Session& session, std::int64_t& familyRecordNum, std::int16_t familyNumber,
                           std::int16_t studentNumber);

}  // namespace pv
