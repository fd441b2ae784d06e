/*
 * Builds the boxes of the Classes window, each function returning a new MessageBox or InputBox
 * with fixed wording and only the caller's numbers or texts spliced in. The functions share no
 * state and can be called in any order. A box that names no buttons, icon or answer keeps the
 * struct's own values for them.
 */
#include "classes/ClassMessages.h"

namespace pv {

MessageBox ClassDayBox() {
  return {"Class Day . . .",
          {"Press:  1 for Mon   2 for Tue   3 for Wed   4 for Thu",
           "              5 for Fri     6 for Sat    7 for Sun"}};
}

MessageBox ClassTimeFormBox() {
  // The first entry is two adjacent literals that the compiler joins into one string, so the box
  // shows them as a single line; the empty string makes a blank line before the page reference.
  return {"Entering Class Time . . .",
          {"The CORRECT FORM for entering class times is:  9:00A-10:15   or   11:30A-1:00   or   2:00P-3:00  or"
           "    6:15P-7:45.",
           "", "See Page 4-2."}};
}

InputBox WhatClassInput() {
  // The "\r\n" pairs break the prompt into lines. The third member, the answer the box starts
  // with, is empty.
  return {"Enter the Number of the Class you want to go to.\r\n\r\n(You can also scroll by using Ctrl+X and Ctrl+Z.)",
          "What Class?", ""};
}

MessageBox TuitionTooHighBox(std::string_view amount) {
  return {"Class Tuition Amount",
          {"The amount seems too high.  Are you certain that the tuition",
           "for the class is " + std::string(amount) + "?"},
          Buttons::YesNo};
}

MessageBox FiveFieldsBox() {
  return {"When Entering Classes . . .", {"You must make an entry in EACH of the five fields."}};
}

MessageBox TimeConflictBox(int classNumber, std::string_view studio) {
  // The studio is cut to nine characters and then padded with blanks to nine, so "Studio 12" is
  // shown whole and "Studio 3" becomes "Studio 3 ".
  std::string room(studio.substr(0, 9));
  room.resize(9, ' ');
  return {"Class Time Conflict?",
          {"You already have Class " + std::to_string(classNumber) + " on that Day", "at that Time in " + room + "."},
          Buttons::OkCancel,
          Icon::Warning};
}

MessageBox ClassDeletionErrorBox(int enrolled) {
  return {"Class Deletion Error",
          {"There are  " + std::to_string(enrolled) +
           " Students in this class.  You must first empty this class of students before Pavolistra can delete "
           "the class!"},
          Buttons::Ok,
          Icon::Warning};
}

MessageBox DeleteClassBox(int classNumber) {
  return {"Delete A Class", {"Ok to Delete Class  " + std::to_string(classNumber) + "?"}, Buttons::YesNo};
}

MessageBox CloseReopenBox() {
  return {"Closing & ReOpening A Class . . .",
          {"If this class is currently Open, it will now be CLOSED.", "",
           "If this class is currently Closed, it will now be OPEN.", "",
           "A class which is closed has an asterisk (*) after the number of students currently registered."}};
}

MessageBox EmptyClassBox(int classNumber) {
  // Only this box sets a fifth member, Answer::Cancel. Icon::None is written out only so that this
  // later member can be given.
  return {"Permission to Empty A Class",
          {"Remove all students from Class " + std::to_string(classNumber) + "?"},
          Buttons::OkCancel,
          Icon::None,
          Answer::Cancel};
}

MessageBox NewClassNumberBox(int taken, int saved) {
  // `taken` is the number another workstation used and `saved` is the one this class now has; they
  // are the caller's values and are not checked here.
  return {"New Class Number",
          {"Another computer on the network has just used Class " + std::to_string(taken) + " for a new class.", "",
           "Pavolistra has saved this class as Class " + std::to_string(saved) + "."},
          Buttons::Ok,
          Icon::Information};
}

MessageBox ClassInformationBox() {
  return {"Classes - Information",
          {"This network version of Pavolistra keeps no recital or costume details for classes.", "",
           "Please run the non-network version to work with recitals and costumes."},
          Buttons::Ok,
          Icon::Information};
}

}  // namespace pv
