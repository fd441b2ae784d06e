/*
 * Names each help topic of the Family Record Display once, as an inline constant holding two
 * numbers and a title. Because it is inline, the header can be included in many files while each
 * topic stays one shared object.
 */
#pragma once
// The help topics of the Family Record Display, spelled once.
#include "records/HelpViewer.h"

namespace pv {

inline const HelpTopic kRegisterFamilyHelp{411, 434, "Registering A New Family"};
inline const HelpTopic kTransferFamilyHelp{435, 456, "Transfering A Family"};
inline const HelpTopic kCopyFrdHelp{479, 481, "Copying FRD Family Data"};
inline const HelpTopic kDeleteFamiliesHelp{944, 962, "Deleting Families"};
inline const HelpTopic kAddStudentToFamilyHelp{1662, 1678, "Two Ways to Add a Student to a Family"};
inline const HelpTopic kFamilyTuitionReminderHelp{1677, 1704, "Family Tuition Field Reminder"};
inline const HelpTopic kFamilyTuitionHelp{1694, 1709, "About Family Tuition"};
inline const HelpTopic kAboutFamiliesHelp{1785, 1809, "About Families"};
inline const HelpTopic kFamilyCreditCardHelp{1810, 1828, "Automatic Credit Card Payment (FRD)"};

}  // namespace pv
