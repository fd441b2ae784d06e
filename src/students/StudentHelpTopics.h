#pragma once
// The help topics of the Student Record Display, spelled once.
#include "records/HelpViewer.h"

namespace pv {

inline const HelpTopic kRegisterStudentHelp{919, 943, "Registering A New Student "};
inline const HelpTopic kTransferStudentHelp{457, 478, "Transfering A Student"};
inline const HelpTopic kDeleteStudentsHelp{944, 962, "Deleting Students"};
inline const HelpTopic kStudentCreditCardHelp{1810, 1828, "Automatic Credit Card Payment (SRD)"};
inline const HelpTopic kAddClassMethodHelp{1634, 1650, "Two Ways to Add a Student to a Class"};
inline const HelpTopic kClassListConfigurationHelp{1651, 1660, "Class List Configuration"};
inline const HelpTopic kCopySrdHelp{987, 990, "Copying SRD Data"};
inline const HelpTopic kRefreshSrdHelp{963, 973, "Refreshing the SRD"};
inline const HelpTopic kUndoHelp{974, 986, "UnDo An Editing Mistake"};
inline const HelpTopic kStudentPicturesHelp{1573, 1596, "About Student Pictures"};
inline const HelpTopic kSrdHelp{1879, 1901, "Student Record Display (SRD)"};
// The tuition label; the tuition field opens the same lines as a reminder.
inline const HelpTopic kStudentTuitionHelp{1679, 1707, "The Student Tuition Field"};
inline const HelpTopic kStudentTuitionReminderHelp{1679, 1707, "Student Tuition Field Reminder"};
// Memo 2 has lines of its own past those the other windows use.
inline const HelpTopic kMemo2Help{2122, 2134, "Memo 2"};

}  // namespace pv
