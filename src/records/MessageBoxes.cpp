/*
 * Builds the program's message boxes and shows the common ones. The ...Box functions only return a
 * box; callers such as TellFileNotUsable pass it to dialogs.show themselves, which leaves
 * lastAnswer as it was. The Msg..., Ask... and RefuseReadOnly functions show through Show, so each
 * records its answer in session.lastAnswer. The fields are filled in declaration order: title,
 * lines, buttons, icon, then defaultButton, which is left at None, so the first button is the
 * default.
 */
#include "records/MessageBoxes.h"

#include "records/Session.h"

namespace pv {
namespace {

// Every box shown from this file passes here, so lastAnswer always holds the answer to the latest
// of them.
Answer Show(Session& session, MessageBox box) {
  Answer answer = session.dialogs.show(box);
  session.lastAnswer = answer;
  return answer;
}

}  // namespace

MessageBox FileInUseBox() {
  return {"Pavolistra Network File Sharing Message",
          {"The file which you are requesting is in use by another computer and cannot be accessed.",
           "", "Please, wait until it is released.", "", "After waiting, click Ok to try again.", "",
           "Thank you."},
          Buttons::Ok};
}

// For the location "General LoadFamilies frmFRD" the line reads "File must not be open in General
// LoadFamilies frmFRD.".
MessageBox FileMustNotBeOpenBox(std::string_view location) {
  return {kProgramTitle, {"File must not be open in " + std::string(location) + "."}, Buttons::Ok};
}

// `step` is put into the first line as it comes, for example "could not be written:", and `reason`
// after "The computer says: ".
MessageBox FileNotUsableBox(const std::string& path, const std::string& step, const std::string& reason) {
  return {"Pavolistra File Problem",
          {"The following file could not be " + step + ":", "", path, "", "The computer says: " + reason + ".",
           "", "What you were doing has been stopped, and nothing more was written.",
           "Make sure that the data folder may be written to and that its disk has room,",
           "then try again."},
          Buttons::Ok,
          Icon::Error};
}

// A 1000-byte FAMILY.DAT with 460-byte records gives "It is 1000 bytes long, which is not a whole
// number of its 460-byte records.".
MessageBox DamagedFileBox(const std::string& path, std::int64_t length, std::size_t recordLength) {
  return {"Pavolistra File Problem",
          {"The following file looks damaged:", "", path, "",
           "It is " + std::to_string(length) + " bytes long, which is not a whole number of its " +
               std::to_string(recordLength) + "-byte records.",
           "", "Pavolistra will not write anything to it, and gives read access only until the file is mended.",
           "Put back a copy of the file from your back-up, then start Pavolistra again."},
          Buttons::Ok,
          Icon::Error};
}

MessageBox DataFolderNotFoundBox(const std::string& dataFolder, int locationNumber,
                                 const std::string& yearName, bool oneLine) {
  // The studio number appears twice, in the explanation and in the last line.
  const std::string studio = std::to_string(locationNumber);
  const std::string trying = "This means that Pavolistra is trying to get into Studio " + studio + " of " +
                             yearName +
                             ".  Someone may have deleted that year and/or studio from your computer, "
                             "moved it to another location,";
  const std::string renamed = "or renamed the year.";
  MessageBox box{"Path/File Access Error - Help",
                 {"Pavolistra can not find the following path to your data files:", "", dataFolder, ""},
                 Buttons::Ok,
                 Icon::Error};
  // With oneLine the explanation and "or renamed the year." share one line, joined by a blank;
  // otherwise they are two lines in a row.
  if (oneLine) {
    box.lines.push_back(trying + " " + renamed);
  } else {
    box.lines.push_back(trying);
    box.lines.push_back(renamed);
  }
  box.lines.insert(box.lines.end(),
                   {"",
                    "Pavolistra will set a new path to the Practice Year (0000-00), then terminate the "
                    "program.  You should then run Pavolistra again.  You will be in the Practice Year.",
                    "",
                    "If this continues to occur, you should look on your computer for the year/studio "
                    "listed in the above path.  Use My Computer to search for that year/studio.  Go to "
                    "your hard drive, then Program Files, then PVW, then look for Studio " +
                        studio + " in the " + yearName + " folder."});
  return box;
}

void MsgOperationComplete(Session& session) {
  Show(session, {"Ok . . .", {"Operation complete."}, Buttons::Ok});
}

void MsgReadOnly(Session& session) {
  Show(session, {"Access Problem", {"Sorry, you have read access only; you can not change any data."},
                 Buttons::Ok, Icon::Error});
}

// True when changes are refused: the box has been shown and the caller must stop. False when the
// session may write, with no box shown.
bool RefuseReadOnly(Session& session) {
  if (session.accessMode != AccessMode::ReadOnly) return false;
  MsgReadOnly(session);
  return true;
}

void MsgNoCreditCardAccess(Session& session) {
  Show(session, {"Credit Card Access", {"Sorry, you do not have Credit Card Access."}, Buttons::Ok,
                 Icon::Error});
}

void MsgLevel2Only(Session& session) {
  Show(session, {"Access Problem",
                 {"The Window you requested requires Level 2 access.  You have Level 1 Access Only.", "",
                  "Try entering from the Main Window."},
                 Buttons::Ok, Icon::Error});
}

Answer AskCategoryPaid(Session& session) {
  // The beep comes before this question; MsgBadCategory beeps after its box instead.
  session.dialogs.beep();
  return Show(session, {"Category Status?",
                        {"The resulting balance is zero.", "", "Record this category as PAID?"},
                        Buttons::YesNo, Icon::Question});
}

void MsgBadCategory(Session& session) {
  Show(session, {"Data Entry Problem",
                 {"That is not a valid Income Category.", "", "The Category Number must be from 1 thru 20.", "",
                  "The Category must be an ACTIVE category.", "That means that you must have assigned it a label."},
                 Buttons::Ok, Icon::Error});
  session.dialogs.beep();
}

void MsgBadFont(Session& session) {
  Show(session, {"Print Problem",
                 {"You have not selected a valid font or font size.", "You must select a Font and a Font Size.", "",
                  "The Font Size must be between 6 and 14.", "",
                  "Therefore, Pavolistra will use your printer's default font and font size.",
                  "This may not produce an acceptable printout."},
                 Buttons::Ok, Icon::Error});
}

// `text` is put between "Name " and the full stop as it stands, with no quotes added.
void MsgNameNotFound(Session& session, std::string_view text) {
  session.dialogs.beep();
  Show(session, {"Data Entry Problem",
                 {"Can't find a Name " + std::string(text) + ".", "", "Enter any part of an actual name in your records,",
                  "and Pavolistra will find that name.", "", "(The search is NOT Case Sensitive.)"},
                 Buttons::Ok, Icon::Error});
  session.dialogs.beep();
}

// Beeps both before and after the box; `text` is shown on a line of its own between two empty
// lines.
void MsgDataEntryProblem(Session& session, std::string_view text) {
  session.dialogs.beep();
  Show(session, {"Data Entry Problem",
                 {"Sorry, Pavolistra can't process that.", "Make sure that your entry is within the",
                  "specified requested range and that", "it references valid data.", "", std::string(text), "",
                  "Please, enter again, or see the Manual."},
                 Buttons::Ok, Icon::Information});
  session.dialogs.beep();
}

// `number` is written in decimal, so Student 7 shows as "Student 7.".
void MsgStudentNotFound(Session& session, long number) {
  session.dialogs.beep();
  Show(session, {"Data Entry Problem",
                 {"Pavolistra can't find Student " + std::to_string(number) + ".", "",
                  "You seem to have entered a number", "for which there is no currently registered", "student.", "",
                  "Or, Pavolistra is attempting to display a student", "whose number does not exist, or who has",
                  "been deleted from your school"},
                 Buttons::Ok, Icon::Error});
  session.dialogs.beep();
}

// Goes through MsgDataEntryProblem, so it also beeps twice and sets lastAnswer.
void MsgNoStudents(Session& session) { MsgDataEntryProblem(session, "Not available - you have NO STUDENTS"); }

}  // namespace pv
