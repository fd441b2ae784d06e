/*
 * Builds the ASCII text exports of the Lists window: student names, student or guardian addresses,
 * family addresses, or temporarily deleted students. StudentAscii and FamilyAscii each make two
 * texts from records in name order. One is a file text with one line per field and a blank line
 * after each record; the other is a tab-delimited clipboard text with one line per record.
 * MakeAscii asks its questions, reads the whole file, writes the file text into the data folder,
 * and only then puts the clipboard text on the clipboard.
 */
#include "reports/TextExports.h"

#include "records/Clipboard.h"
#include "records/DisplayNames.h"
#include "records/MessageBoxes.h"
#include "records/RecordFields.h"
#include "reports/MasterLists.h"
#include "reports/QuerySearches.h"

namespace pv {
namespace {

constexpr const char* kTitle = "Make ASCII Text File";
constexpr const char* kLineEnd = "\r\n";

std::string Trimmed(std::string_view text) { return std::string(TrimBlanks(text)); }

// Joins the trimmed city and state with one blank, then puts `beforePostal` before the trimmed
// postal code. Family clipboard lines use two blanks there.
std::string Place(const std::string& city, const std::string& state, const std::string& postal,
                  const char* beforePostal) {
  return Trimmed(city) + " " + Trimmed(state) + beforePostal + Trimmed(postal);
}

}  // namespace

const char* AsciiFileName(int kind) {
  // Kinds 1 to 4 have their own names; kind 5 and any other kind write STUDENT5.TXT.
  switch (kind) {
    case 1: return "STUDENT1.TXT";
    case 2: return "STUDENT2.TXT";
    case 3: return "STUDENT3.TXT";
    case 4: return "FAMILY1.TXT";
    default: return "STUDENT5.TXT";
  }
}

AsciiText StudentAscii(int kind, const std::vector<StudentRecord>& inNameOrder, bool includeTemp) {
  AsciiText text;
  for (const StudentRecord& s : inNameOrder) {
    const bool temp = IsTemporarilyDeleted(s);
    // Kind 5 keeps only temporarily deleted students; the other kinds drop them unless
    // `includeTemp` is set.
    if (kind == 5 ? !temp : (temp && !includeTemp)) continue;
    const std::string name = Trimmed(NameInDisplayOrder(s.StudentName));
    // Kind 1 writes names only: each name followed by a blank line in the file, and one name per
    // clipboard line.
    if (kind == 1) {
      text.file += name + kLineEnd + kLineEnd;
      text.clipboard += name + kLineEnd;
      continue;
    }
    // Kind 3 heads the address with the guardian instead of the student's name.
    const std::string first = kind == 3 ? Trimmed(s.Guardian) : name;
    const std::string place = Place(s.City, s.State, s.PostalCode, " ");
    text.file += first + kLineEnd + Trimmed(s.Address) + kLineEnd + place + kLineEnd + kLineEnd;
    text.clipboard += first + "\t" + Trimmed(s.Address) + "\t" + place + kLineEnd;
  }
  // The student file ends with one extra line end; the family file below has none.
  text.file += kLineEnd;
  return text;
}

AsciiText FamilyAscii(const std::vector<FamilyRecord>& inNameOrder) {
  AsciiText text;
  for (const FamilyRecord& f : inNameOrder) {
    // Families whose number is 0 or below, or that are temporarily deleted, are left out.
    if (f.FamilyNumber <= 0 || IsFamilyTemporarilyDeleted(f)) continue;
    text.file += Trimmed(f.MailingName) + kLineEnd + Trimmed(f.Address) + kLineEnd +
                 Place(f.City, f.State, f.PostalCode, " ") + kLineEnd + kLineEnd;
    text.clipboard += Trimmed(f.MailingName) + "\t" + Trimmed(f.Address) + "\t" +
                      Place(f.City, f.State, f.PostalCode, "  ") + kLineEnd;
  }
  return text;
}

void MakeAscii(Session& session, int kind) {
  constexpr const char* kLocation = "MakeAscii frmLists";
  // The clipboard is emptied first, so a cancelled or failed run leaves it empty instead of
  // holding an older export.
  if (session.clipboard) session.clipboard->setText({});
  bool includeTemp = false;
  // Only kinds 1 to 3 ask about temporarily deleted students. Kind 5 lists only them, and kind 4
  // always leaves them out.
  if (kind != 4 && kind != 5) {
    const Answer answer = session.dialogs.show(
        {kTitle, {"Do you want to include Temporarily Deleted students in your ASCII text file?"}, Buttons::YesNoCancel});
    if (answer == Answer::Cancel || answer == Answer::None) return;
    includeTemp = answer == Answer::Yes;
  }
  const std::filesystem::path path = session.dataFolder / AsciiFileName(kind);
  MessageBox confirm{kTitle, {}, Buttons::OkCancel};
  if (kind == 4) {
    confirm.lines = {"Ready to make an ASCII Text File of family names and addresses.", "",
                     "The full path and name of the file will be:", path.string(), "",
                     "Pavolistra will also send this file to Windows ClipBoard as a Tab Delimited File."};
    // The family confirmation uses Yes/No buttons and the others OK/Cancel, so both Ok and Yes go
    // on below.
    confirm.buttons = Buttons::YesNo;
  } else {
    confirm.lines = {std::string("Ready to make an ASCII Text File of ") + (kind == 5 ? "temporarily deleted student" : ""),
                     kind == 1 ? "names only." : "names and addresses.", "",
                     "The full path and name of the file will be:", path.string(), "",
                     "Please write down this filename and path so that you will be able to find it.", "",
                     "Pavolistra will also send this file to Windows ClipBoard as a Tab Delimited File."};
  }
  const Answer go = session.dialogs.show(confirm);
  if (go != Answer::Ok && go != Answer::Yes) return;
  Progress& progress = session.dialogs.progress();
  // The progress range is the student count, at least 1; only the student kinds set its value.
  progress.show(static_cast<double>(std::max<std::int64_t>(1, session.studentCount)));
  session.dialogs.setBusyPointer(true);
  // A file is written only from a whole read: a failed read writes nothing.
  AsciiText text;
  bool read = false;
  if (kind == 4) {
    std::vector<FamilyRecord> families;
    read = TryReadFamiliesInNameOrder(session, kLocation, families);
    text = FamilyAscii(families);
  } else {
    std::vector<StudentRecord> students;
    read = TryReadStudentsInNameOrder(session, kLocation, students);
    text = StudentAscii(kind, students, includeTemp);
    progress.setValue(static_cast<double>(students.size()));
  }
  // WriteListFile runs only after a successful read, and the clipboard is filled only after a
  // successful write.
  const bool written = read && WriteListFile(session, kLocation, path, text.file);
  progress.close();
  session.dialogs.setBusyPointer(false);
  if (!written) return;
  if (session.clipboard) session.clipboard->setText(text.clipboard);
  MsgOperationComplete(session);
}

}  // namespace pv
