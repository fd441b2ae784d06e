#pragma once
// The tuition and totals pass over the active data folder: every student's age,
// weekly minutes and tuition, every family's class and minute totals and
// tuition. It runs at start-up and from the Refresh commands of the record
// displays. STUDENTS.DAT and FAMILY.DAT are locked for the whole pass, read
// once each and rewritten once each, whole and crash-safe: a pass that stops
// on a failure has written nothing of either file, or all of one.
//
// Derived values follow only what the records really hold: a student's
// classes are the slots naming a class of CLASS.DAT, whatever slot 0 says. A
// student whose slots name classes beyond the end of CLASS.DAT keeps its
// tuition and minutes, and its family its totals: the class file has lost
// records, and nothing is derived from it for them. A record file that is not
// a whole number of records is damaged; the pass then changes nothing.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "billing/TuitionScale.h"
#include "records/Dates.h"
#include "records/Dialogs.h"
#include "records/Session.h"
#include "students/StudentRecord.h"

namespace pv {

struct TuitionScales {
  TuitionScale byClasses;  // TuitionScale.dat
  TuitionScale byMinutes;  // TuitionScale2.dat; when in use it decides
};

// The start-up run leaves a missing TuitionScale.dat missing and moves the
// start-up progress bar; a Refresh creates it.
enum class RecalculationRun { Refresh, Startup };

// The pass, as the file routine "RefreshCalculate". With no students it does
// nothing. The scales it read stay in the session for enrolment. Students
// kept for classes beyond CLASS.DAT are named in one box, after the files are
// let go.
void RefreshCalculate(Session& session, RecalculationRun run = RecalculationRun::Refresh);

// The classes a student's slots 1 to 25 hold among classes 1 to `classCount`
// (one for each such slot), and whether a slot names a class beyond them.
struct HeldClasses {
  int count = 0;
  bool beyondClassFile = false;
};
HeldClasses ClassesHeld(const std::array<std::int16_t, kClassSlots>& slots, std::size_t classCount);

// The box that names the students kept for classes beyond CLASS.DAT, given
// as "Name (student 101)".
MessageBox ClassesMissingBox(const std::vector<std::string>& students);

// Stores every student's age from its birth date in the whole-file image of
// STUDENTS.DAT (the number without blanks, cut to two characters). True when
// any age changed.
bool StoreAges(std::string& students, DayNumber today);

// Sums held in the 16 bits of their field rather than wrapping.
std::int16_t HeldTo16Bits(std::int64_t value);

// The pass's arithmetic on the whole-file images, changing only the fields it
// owns: ages, weekly minutes and tuition of students; FamilyClasses,
// FamilyMinutes and FamilyTuition of families. `classLengths[c - 1]` is the
// length in minutes of class c; a class slot beyond it counts nothing.
// `missingMember` hears the number in every member slot that names no student;
// such a slot counts nothing either. Says which image changed, and which
// students (record positions from 0) kept their values for classes beyond
// `classLengths`.
struct RecalculatedFiles {
  bool students = false;
  bool families = false;
  std::vector<std::size_t> beyondClassFile;
};
RecalculatedFiles RecalculateRecords(std::string& students, std::string& families, const TuitionScales& scales,
                                     const std::vector<int>& classLengths, DayNumber today,
                                     const std::function<void(std::int16_t)>& missingMember);

}  // namespace pv
