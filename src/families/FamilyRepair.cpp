/*
 * Decides whether a family whose member slot names a missing student may be repaired, and shows
 * the boxes around that repair. MayOfferFamilyRepair checks the student file under its lock inside
 * a file routine. AskToFixFamily puts the problem and a Yes/No question. ReportFamilyFixed warns
 * after the slot was written. Only the first of the three touches a file; the other two only show
 * boxes.
 */
#include "families/FamilyRepair.h"

#include <string>

#include "records/FileNames.h"
#include "records/FileRoutine.h"
#include "records/MessageBoxes.h"

namespace pv {

bool MayOfferFamilyRepair(Session& session) {
  // Any access other than read-write refuses the offer before any file is opened, since the repair
  // writes the family record.
  if (session.accessMode != AccessMode::ReadWrite) return false;
  bool sound = false;
  FileRoutine(session, "General ShowAFamily FRD_bas", [&] {
    // Held by this workstation already: a second lock would wait on ourselves.
    if (session.StudentFileLocked()) {
      sound = session.studentFile.size() > 0 && session.studentFile.whole();
      return;
    }
    // Otherwise a separate read-only handle is opened and locked, so the size and the whole()
    // check see one state of the file.
    RecordFile students;
    students.open(session.dataFolder / kStudentsFile.name, kStudentsFile.recordLength, OpenMode::ReadOnlyExisting);
    students.lock(session.dialogs);
    sound = students.size() > 0 && students.whole();
  });
  // Stays false when the lambda never reached either check, because `sound` starts false.
  return sound;
}

bool AskToFixFamily(Session& session, std::int16_t missingStudentNumber) {
  MsgDataEntryProblem(session, "There is a serious problem finding a non-existing\r\nstudent record for this "
                               "family - Student " +
                                   std::to_string(missingStudentNumber));
  const Answer answer = session.dialogs.show(
      {"Serious Family Problem",
       {"Do you want Pavolistra to try to fix this family record?",
        "If not, you will not be able to access this FRD nor the Family List."},
       Buttons::YesNo});
  // No, or any other answer, leaves the family unrepaired.
  return answer == Answer::Yes;
}

void ReportFamilyFixed(Session& session) {
  session.dialogs.show({"Serious Family Problem",
                        {"The family record has been fixed so that it can be accessed.", "",
                         "However, we strongly recommend that you go to the Main Window, exit Pavolistra, then run "
                         "the program again from the start!  Then, check into this family and it's members.  It "
                         "may not be accurate."},
                        Buttons::Ok,
                        Icon::Warning});
}

}  // namespace pv
