/*
 * Runs the card window's commands. print turns the choice of students into arguments for
 * printCards; From . . . To . . . goes first through the frame, whose okFromTo does the same.
 * printCards asks its questions, picks the students, lays out each card through CardRows and sends
 * it to the session printer. Between calls the desk keeps the SSC message, the sheet position and
 * the count of cards in the open job. waiting_ marks a job that holds printed cards not yet sent,
 * and endJob, choiceChanged and askExiting close such a job.
 */
#include "reports/CardDesk.h"

#include <algorithm>

#include "classes/ClassFile.h"
#include "records/MessageBoxes.h"
#include "records/Printer.h"
#include "records/TypedNumber.h"
#include "reports/Labels.h"
#include "reports/MasterLists.h"

namespace pv {
namespace {

bool InClass(const StudentRecord& s, int classNumber) {
  for (int slot = 1; slot <= kCardClassSlots; ++slot)
    if (s.classSlots[static_cast<std::size_t>(slot)] == classNumber) return true;
  return false;
}

// Each row ends with a new line, so an empty row gives an empty line; underline is switched off
// after an underlined piece so it does not carry into the next piece.
void PrintRows(Printer& printer, const std::vector<CardRow>& rows) {
  for (const CardRow& row : rows) {
    for (const CardPiece& piece : row) {
      printer.setUnderline(piece.underline);
      printer.printAt(piece.column, piece.text);
      if (piece.underline) printer.setUnderline(false);
    }
    printer.newLine();
  }
}

}  // namespace

void CardDesk::load() {
  codes_ = LoadCodeTable(session_, kCardsLoadLocation);
  classCount_ = CountClasses(session_, kCardsLoadLocation).value_or(0);
}

CardDesk::Next CardDesk::print(int optType, CardsFor whom, const AskMessage& askMessage) {
  Session& s = session_;
  switch (whom) {
    case CardsFor::AClass: {
      const std::optional<std::string> answer = s.dialogs.input(
          {"Enter the Number of the Class for which you wish to print cards.", "Cards for What Class?", ""});
      if (!answer || answer->empty()) return Next::Done;
      // Classes are counted again here rather than taken from load, and a failed count ends the
      // command without a message.
      const std::optional<std::int64_t> count = CountClasses(s, kCardsLoadLocation);
      if (!count) return Next::Done;
      classCount_ = *count;
      // A typo reads as 0 and meets the same refusal as a number out of range: with 12 classes,
      // "3a" is refused and "3" passes.
      const std::int64_t n = ReadTypedWhole(*answer).value_or(0);
      if (n < 1 || n > classCount_) {
        MsgDataEntryProblem(s, "There is no such Class Number.");
        return Next::Done;
      }
      printCards(optType, whom, askMessage, 0, 0, static_cast<int>(n), 0);
      return Next::Done;
    }
    case CardsFor::OneStudent: {
      const std::optional<std::string> answer = s.dialogs.input(
          {"Enter the Number of the Student for whom you wish to print a card.", "Card for What Student?", ""});
      if (!answer || answer->empty()) return Next::Done;
      // A number that cannot be read finds no student, and the message then names student 0.
      const std::optional<std::int64_t> number = ReadTypedWhole(*answer);
      const std::vector<StudentRecord> students = ReadStudents(s, kCardsLoadLocation);
      const bool found = number && std::any_of(students.begin(), students.end(), [&](const StudentRecord& r) {
                           return r.StudentNumber == *number;
                         });
      if (!found) {
        MsgStudentNotFound(s, static_cast<long>(number.value_or(0)));
        return Next::Done;
      }
      printCards(optType, whom, askMessage, 0, 0, 0, static_cast<std::int16_t>(*number));
      return Next::Done;
    }
    case CardsFor::FromTo:
      // Nothing is printed here; the frame's O&k arrives later as okFromTo.
      return Next::ShowFrame;
    case CardsFor::AllStudents:
      printCards(optType, whom, askMessage, 0, 0, 0, 0);
      return Next::Done;
  }
  return Next::Done;
}

CardDesk::FrameOutcome CardDesk::okFromTo(int optType, std::string_view fromText, std::string_view toText,
                                          const AskMessage& askMessage) {
  const std::optional<std::int64_t> from = ReadTypedWhole(fromText);
  const std::optional<std::int64_t> to = ReadTypedWhole(toText);
  const std::int64_t count = static_cast<std::int64_t>(ReadStudents(session_, kCardsLoadLocation).size());
  // Record numbers are positions in the student file. With 40 records, 5 to 12 passes, while 12 to
  // 5, 0 to 3 and 5 to 41 are refused.
  if (!from || !to || *from < 1 || *to < 1 || *from > count || *to > count || *from > *to) {
    MsgDataEntryProblem(session_, "You have not entered valid Record Numbers\r\nin chronological sequence.");
    return FrameOutcome::Refused;
  }
  printCards(optType, CardsFor::FromTo, askMessage, *from, *to, 0, 0);
  return FrameOutcome::Done;
}

void CardDesk::printCards(int optType, CardsFor whom, const AskMessage& askMessage, std::int64_t from,
                          std::int64_t to, int classNumber, std::int16_t studentNumber) {
  Session& s = session_;
  const CardType type = CardTypeOf(optType);
  // Only SSC cards carry the message. Any answer but Yes asks for a new one, and a missing
  // callback, a cancel or an empty text stops before any card is printed. A longer text keeps only
  // its first 140 characters.
  if (type.schedule) {
    s.lastAnswer = s.dialogs.show({"SSC Message",
                                   {"The current SSC Message is:", "", sscMessage_, "", "Do you want to keep it?"},
                                   Buttons::YesNo});
    if (s.lastAnswer != Answer::Yes) {
      const std::optional<std::string> typed = askMessage ? askMessage() : std::nullopt;
      if (!typed || typed->empty()) return;
      sscMessage_ = typed->substr(0, std::min(typed->size(), kSscMessageLength));
    }
  }
  s.lastAnswer = s.dialogs.show({"Include Temporarily Deleted Student?",
                                 {"Do you want Pavolistra to print cards for Temporarily Deleted Students?"},
                                 Buttons::YesNoCancel,
                                 Icon::Question,
                                 Answer::No});
  // An answer of None is treated like Cancel.
  if (s.lastAnswer == Answer::Cancel || s.lastAnswer == Answer::None) return;
  const bool withDeleted = s.lastAnswer == Answer::Yes;
  s.lastAnswer = s.dialogs.show({"Printing Cards", {"About to print the cards . . ."}, Buttons::OkCancel});
  if (s.lastAnswer != Answer::Ok) return;

  PrintValues& print = s.print;
  // The horizontal adjustment is raised to at least -4 on 4 x 6 stock, or -1 otherwise, and is
  // written back into the session's print values.
  const std::int16_t floor = type.stock == CardStock::Laser4x6 ? -4 : -1;
  if (print.horizontalAdjustment < floor) print.horizontalAdjustment = floor;
  const char* location = type.stock == CardStock::Laser4x6 ? kCards4x6Location : kCards3x5Location;

  // All Students and A Class print in name order. One Student and From . . . To . . . keep file
  // order, which is what the record numbers count.
  const bool inNameOrder = whom == CardsFor::AllStudents || whom == CardsFor::AClass;
  const std::vector<StudentRecord> students =
      inNameOrder ? ReadStudentsInNameOrder(s, location) : ReadStudents(s, location);
  const std::vector<ClassRecord> classes = ReadAllClasses(s, location);
  std::vector<const StudentRecord*> chosen;
  for (std::size_t i = 0; i < students.size(); ++i) {
    const StudentRecord& student = students[i];
    const auto record = static_cast<std::int64_t>(i) + 1;
    if (whom == CardsFor::AClass && !InClass(student, classNumber)) continue;
    // One Student is found again by number: records may have moved since it was asked.
    if (whom == CardsFor::OneStudent && student.StudentNumber != studentNumber) continue;
    if (whom == CardsFor::FromTo && (record < from || record > to)) continue;
    // A 't' anywhere in Codes marks a student who is skipped when the Temporarily Deleted question
    // was answered No.
    if (!withDeleted && student.Codes.find('t') != std::string::npos) continue;
    chosen.push_back(&student);
    if (whom == CardsFor::OneStudent) break;
  }

  Printer& printer = *s.printer;
  s.dialogs.setBusyPointer(true);
  s.dialogs.progress().show(static_cast<double>(std::max<std::size_t>(chosen.size(), 1)));
  printer.setFont(print.chosenFont, print.chosenFontSize > 0 ? print.chosenFontSize : kCardFontSize);
  printer.setBold(true);
  CardContext context{type, ColumnsFor(type.stock, print.horizontalAdjustment), &classes, &codes_, sscMessage_,
                      s.clock.today()};
  // After each card, continuous form is fed by 10 lines of ten blanks after a tall card, or 6
  // after any other.
  const int feedLines = type.tall ? 10 : 6;
  double done = 0;
  for (const StudentRecord* student : chosen) {
    std::vector<CardRow> rows = CardRows(*student, context);
    if (type.stock == CardStock::ContinuousForm) {
      for (int i = 0; i < feedLines; ++i) rows.push_back({{context.columns.name, std::string(10, ' ')}});
      // A card never runs over the foot of a page: the form is fed to the next.
      if (printer.heightLeft() < static_cast<int>(rows.size()) * printer.lineHeight() && printer.currentY > 0)
        printer.newPage();
    } else {
      // The sheet places each laser card and may start a new page; the column restarts at 0.
      printer.currentY = sheet_.place(printer, type.stock, print.verticalAdjustment);
      printer.currentX = 0;
    }
    PrintRows(printer, rows);
    waiting_ = true;
    // After 99 cards (100 on 4 x 6 stock) the job is ended so that the printer starts.
    if (++cardsInJob_ >= type.cardsPerJob()) endJob();
    s.dialogs.progress().setValue(++done);
  }
  // For One Student, answering No leaves the job open with waiting_ set, so the next single card
  // continues below this one on the same sheet. Any other path ends a job that holds cards,
  // including cards waiting from earlier single prints.
  if (whom == CardsFor::OneStudent) {
    s.lastAnswer = s.dialogs.show({"Card Printing", {"Start the Printing?"}, Buttons::YesNo});
    if (s.lastAnswer == Answer::Yes && waiting_) endJob();
  } else if (waiting_) {
    endJob();
  } else {
    sheet_.reset();
  }
  printer.setBold(false);
  s.dialogs.progress().close();
  s.dialogs.setBusyPointer(false);
  MsgOperationComplete(s);
}

// Sends the job when a printer is present and clears the job state, so the next laser card starts
// again at the first position.
void CardDesk::endJob() {
  if (session_.printer) session_.printer->endDoc();
  sheet_.reset();
  cardsInJob_ = 0;
  waiting_ = false;
}

// Even without waiting cards, the sheet counter is reset so that a new choice starts at the first
// card position.
void CardDesk::choiceChanged() {
  if (waiting_)
    endJob();
  else
    sheet_.reset();
}

void CardDesk::askExiting() {
  session_.lastAnswer = session_.dialogs.show(
      {"Exiting Cards",
       {"If you have individual cards still in the printer which have not yet been printed, click the YES button to "
        "print them and clear the printer buffer; otherwise, click NO to exit this window."},
       Buttons::YesNo});
  // Either way the waiting cards go out now: a job left open would take the
  // next report's pages onto the same sheets.
  if (waiting_) endJob();
}

}  // namespace pv
