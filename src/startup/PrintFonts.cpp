#include "startup/PrintFonts.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "records/FileNames.h"
#include "records/FileRoutine.h"
#include "records/Printer.h"
#include "records/MoneyText.h"
#include "records/TextRecords.h"
#include "startup/LastFontFile.h"

namespace pv {
namespace {

constexpr const char* kGetFontsLocation = "General GetFonts Brindel_bas";
constexpr const char* kSelectionLocation = "General FontSelectionRoutine Brindel_bas";
constexpr int kReceiptJob = 59;

std::filesystem::path LastFontPath(const Session& session) {
  return session.programFolder() / kLastFontFile.name;
}

// " 5", "-5", " 8.5": the way the font boxes write their numbers.
std::string Signed(double value) { return (value < 0 ? "" : " ") + FormatNumber(value); }

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The printer's own spelling of a font name, or nothing when it lacks the font.
std::optional<std::string> PrinterFont(const PrintValues& print, std::string_view name) {
  for (const std::string& font : print.printerFonts)
    if (SameName(font, name)) return font;
  return std::nullopt;
}

// A stored name was cut to the record's 15 characters: a longer font name comes
// back as the printer's font that begins with it, so the job keeps its font.
std::string StoredFont(const PrintValues& print, const std::string& stored) {
  if (auto font = PrinterFont(print, stored)) return *font;
  if (stored.size() == kLastFontNameWidth)
    for (const std::string& font : print.printerFonts)
      if (font.size() > stored.size() && font.compare(0, stored.size(), stored) == 0) return font;
  return stored;
}

void TakeChoice(PrintValues& print, const LastFontRecord& record) {
  print.chosenFont = StoredFont(print, record.font);
  print.chosenFontSize = record.size;
  print.verticalAdjustment = record.vertical;
  print.horizontalAdjustment = record.horizontal;
}

LastFontRecord ChoiceRecord(const PrintValues& print, int job) {
  return {static_cast<std::int16_t>(job), print.chosenFont, print.chosenFontSize, print.verticalAdjustment,
          print.horizontalAdjustment};
}

// The record of the current job as the file holds it now.
std::optional<FoundLastFont> ReadJob(Session& session) {
  std::optional<FoundLastFont> found;
  FileRoutine(session, kSelectionLocation, [&] {
    RecordFile file;
    file.open(LastFontPath(session), kLastFontRecordLength, OpenMode::ReadOnlyExisting);
    file.lock(session.dialogs);
    found = FindLastFont(file.readAll(), session.print.printJobNumber);
  });
  return found;
}

// Writes the job's record in place, or adds it when the file has none. The
// record is looked for again under the lock: another workstation may have
// added this job's record while the user was answering.
void StoreJob(Session& session, const LastFontRecord& record) {
  FileRoutine(session, kSelectionLocation, [&] {
    RecordFile file(LastFontPath(session), kLastFontRecordLength);
    file.lock(session.dialogs);
    if (auto found = FindLastFont(file.readAll(), record.job))
      file.write(found->recordNumber, EncodeLastFont(record));
    else
      file.append(EncodeLastFont(record));
  });
}

Answer Ask(Session& session, MessageBox box) {
  session.lastAnswer = session.dialogs.show(box);
  return session.lastAnswer;
}

MessageBox ConfirmPreviousBox(const PrintValues& print, const LastFontRecord& record) {
  const std::string indent(18, ' ');
  return {"Confirm Previous Font/Font Size",
          {"Suggest: " + print.recommendedFont + "; " + FormatNumber(print.recommendedSize) + " point.", "",
           "The last time you printed this operation you used", "the following font & fontsize:", "",
           indent + record.font + ";  " + FormatNumber(record.size) + " point",
           indent + "Vertical Adjustment: " + FormatNumber(record.vertical),
           indent + "Horizontal Adjustment: " + FormatNumber(record.horizontal), "",
           "Do you want to use that again this time?"},
          Buttons::YesNo};
}

MessageBox ContinueToRemindBox() {
  return {"Previous Font/Font Size - Continue to Remind You?",
          {"Do you want Pavolistra to remind you about this font and font size each time you use this print "
           "operation?",
           "",
           "(If you do supress the reminder by clicking No, you can always restore it by going to Configuration "
           "in the Pavolistra Main Window, then clicking Restore Font Reminder.)"},
          Buttons::YesNo};
}

MessageBox NoValidFontBox() {
  return {"Print Problem",
          {"You have not selected a valid font or font size.", "",
           "Therefore, Pavolistra will use your printer's default", "font and font size.", "",
           "This may not produce an acceptable printout."},
          Buttons::OkCancel,
          Icon::Question};
}

}  // namespace

void GetFonts(Session& session) {
  PrintValues& print = session.print;
  print.printerFonts = session.printer ? session.printer->fonts() : std::vector<std::string>{};
  if (auto font = PrinterFont(print, "Courier New"))
    print.defaultFont = *font;
  else if (auto courier = PrinterFont(print, "Courier"))
    print.defaultFont = *courier;
  else
    print.defaultFont = session.printer ? session.printer->currentFont() : std::string();
  print.defaultFontSize = 11;
  print.chosenFont = print.defaultFont;
  print.chosenFontSize = print.defaultFontSize;

  // A receipt printed before its font was ever chosen uses the default.
  print.receiptFont = print.defaultFont;
  print.receiptFontSize = print.defaultFontSize;
  print.receiptHorizontalAdjustment = 0;
  FileRoutine(session, kGetFontsLocation, [&] {
    RecordFile file;
    file.open(LastFontPath(session), kLastFontRecordLength, OpenMode::ReadOnlyExisting);
    file.lock(session.dialogs);
    if (auto found = FindLastFont(file.readAll(), kReceiptJob)) {
      print.receiptFont = StoredFont(print, found->record.font);
      print.receiptFontSize = found->record.size;
      print.receiptHorizontalAdjustment = found->record.horizontal;
    }
  });
}

// LastFont.Dat is shared by every workstation, so its lock is held only while
// it is read or written, never while a box waits for the user: another
// workstation printing or starting meanwhile is not kept waiting on this one.
void FontSelectionRoutine(Session& session) {
  PrintValues& print = session.print;
  const int job = print.printJobNumber;
  const std::optional<FoundLastFont> found = ReadJob(session);

  if (!found) {
    if (ConfirmFont(session)) {
      StoreJob(session, ChoiceRecord(print, job));
    } else {
      Ask(session, NoValidFontBox());
    }
    return;
  }

  const LastFontRecord& previous = found->record;
  if (!previous.remind()) {
    TakeChoice(print, previous);
    session.lastAnswer = Answer::Yes;
    return;
  }

  if (Ask(session, ConfirmPreviousBox(print, previous)) == Answer::Yes) {
    TakeChoice(print, previous);
    LastFontRecord record = ChoiceRecord(print, job);
    if (Ask(session, ContinueToRemindBox()) == Answer::No) record.job = static_cast<std::int16_t>(-job);
    StoreJob(session, record);
  } else if (ConfirmFont(session)) {
    StoreJob(session, ChoiceRecord(print, job));
  }
}

bool ConfirmFont(Session& session) {
  PrintValues& print = session.print;
  MessageBox box{"Font Selection",
                 {"Current Vertical Adjustment Factor: " + Signed(print.verticalAdjustment) + ".",
                  "Current Horizontal Adjustment Factor: " + Signed(print.horizontalAdjustment) + ".", "",
                  "The suggested Font & Point Size for this print job:", "", "Font:  " + print.recommendedFont,
                  "Point: " + Signed(print.recommendedSize), std::string(79, '-'),
                  "Your current font and point size selection:", "", "Font: " + print.chosenFont,
                  "Point: " + Signed(print.chosenFontSize), "", std::string(22, ' ') + "Is this what you want?"},
                 Buttons::YesNoCancel,
                 Icon::None,
                 Answer::No};
  switch (Ask(session, box)) {
    case Answer::Yes:
      return true;
    case Answer::No:
      if (session.fontDialog)
        session.fontDialog->run(session);
      else
        CancelFontChoice(session);
      return session.lastAnswer != Answer::Cancel;
    default:
      // The job goes on, if at all, in the printer's default font, as the
      // "Print Problem" box then says.
      CancelFontChoice(session);
      return false;
  }
}

bool AcceptFontChoice(Session& session, const std::string& font, const std::string& size) {
  PrintValues& print = session.print;
  const std::optional<std::string> printerFont = PrinterFont(print, font);
  // A size is read whole: "12abc" is no size (0), never 12.
  const std::optional<Money> typed = ReadTypedAmount(size);
  const double points = !printerFont ? 4 : typed ? static_cast<double>(typed->tenThousandths) / 10000 : 0;
  if (points < 6 || points > 14) {
    session.dialogs.beep();
    session.dialogs.show({"Pavolistra Print Format Problem",
                          {" You must select a valid Font Name for your printer.", "",
                           "The Font Size must be between 6 and 14."},
                          Buttons::Ok});
    session.dialogs.beep();
    return false;
  }
  print.chosenFont = *printerFont;
  print.chosenFontSize = points;
  return true;
}

void CancelFontChoice(Session& session) {
  session.print.chosenFont = session.print.defaultFont;
  session.print.chosenFontSize = session.print.defaultFontSize;
  session.lastAnswer = Answer::Cancel;
}

}  // namespace pv
