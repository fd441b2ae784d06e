// The real boxes behind Dialogs: message boxes, input boxes, the busy window,
// the Windows-1252 text edge, and the file-in-use box against a second process.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>

#include "Processes.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "ModalWatcher.h"
#include "records/BusyWindow.h"
#include "records/MessageBoxes.h"
#include "records/QtDialogs.h"
#include "records/QtText.h"
#include "records/SharedFile.h"

namespace pv {
namespace {

using test::FixedClock;

// Builds a QString from UTF-8, the encoding the expected strings in this file are written in.
QString Utf8(const char* text) { return QString::fromUtf8(text); }

TEST(QtText, ConvertsWindows1252BothWays) {
  struct Case {
    std::string bytes;
    const char* utf8;
  } cases[] = {
      {"Caf\xE9 \x96 na\xEFve", "Café – naïve"},
      {"\x80 \x85 \x91quoted\x92 \x93" "double\x94 \x99 \x9F", "€ … ‘quoted’ “double” ™ Ÿ"},
      {"\xA0\xBD\xD7\xFF", "\u00A0½×ÿ"},
      {"", ""},
  };
  for (const Case& c : cases) {
    // Each case must survive both directions, Windows-1252 bytes to QString and back.
    EXPECT_EQ(ToQString(c.bytes), Utf8(c.utf8)) << c.utf8;
    EXPECT_EQ(FromQString(Utf8(c.utf8)), c.bytes) << c.utf8;
  }
  // All 256 byte values must come back unchanged, including those Windows-1252 leaves unassigned,
  // so each byte has to map to a character the reverse conversion turns back into it.
  std::string every;
  for (int b = 0; b < 256; ++b) every += static_cast<char>(b);
  EXPECT_EQ(FromQString(ToQString(every)), every);
}

TEST(QtText, CharactersWindows1252CannotHoldBecomeQuestionMarks) {
  // Each code point that cannot be held becomes one question mark. The emoji, which takes two
  // UTF-16 units inside QString, gives a single ?, while the two Japanese characters give two.
  EXPECT_EQ(FromQString(Utf8("Ω 日本 \U0001F600!")), "? ?? ?!");
}

// One message-box case: what the Dialogs request asks for, what the QMessageBox must show, which
// button the test presses, and the answer show() must return.
struct BoxCase {
  Buttons buttons;
  Icon icon;
  Answer defaultButton;
  QMessageBox::StandardButtons expectedButtons;
  QMessageBox::Icon expectedIcon;
  QMessageBox::StandardButton expectedDefault;
  QMessageBox::StandardButton click;  // NoButton: press Esc
  Answer expectedAnswer;
};

// Esc answers Ok in an Ok-only box, Cancel where there is a Cancel button, and No in a Yes/No box
// whose default is No. With no default asked for, the first button, Ok or Yes, becomes the
// default.
TEST(QtDialogs, MessageBoxesShowTitleLinesIconButtonsAndDefault) {
  FixedClock clock;
  QtDialogs dialogs(clock);
  const BoxCase cases[] = {
      {Buttons::Ok, Icon::None, Answer::None, QMessageBox::Ok, QMessageBox::NoIcon, QMessageBox::Ok,
       QMessageBox::Ok, Answer::Ok},
      {Buttons::Ok, Icon::Information, Answer::None, QMessageBox::Ok, QMessageBox::Information, QMessageBox::Ok,
       QMessageBox::NoButton, Answer::Ok},
      {Buttons::OkCancel, Icon::Warning, Answer::None, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Warning,
       QMessageBox::Ok, QMessageBox::Cancel, Answer::Cancel},
      {Buttons::OkCancel, Icon::Error, Answer::Cancel, QMessageBox::Ok | QMessageBox::Cancel,
       QMessageBox::Critical, QMessageBox::Cancel, QMessageBox::NoButton, Answer::Cancel},
      {Buttons::YesNo, Icon::Question, Answer::None, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question,
       QMessageBox::Yes, QMessageBox::Yes, Answer::Yes},
      {Buttons::YesNo, Icon::Question, Answer::No, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question,
       QMessageBox::No, QMessageBox::NoButton, Answer::No},
      {Buttons::YesNoCancel, Icon::Question, Answer::No,
       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Question, QMessageBox::No,
       QMessageBox::No, Answer::No},
      {Buttons::YesNoCancel, Icon::None, Answer::None, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
       QMessageBox::NoIcon, QMessageBox::Yes, QMessageBox::NoButton, Answer::Cancel},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "buttons " << int(c.buttons) << ", click " << int(c.click));
    // The lines are joined with newlines into one text. The Windows-1252 byte arrives as é, and
    // the tags stay literal because the box shows plain text.
    MessageBox box{"Data Entry Problem", {"Sorry, Pavolistra can't process that.", "", "  Caf\xE9 <b>x</b>"},
                   c.buttons, c.icon, c.defaultButton};
    // The callback inspects and answers each modal widget while show() waits. Checking seen
    // afterwards proves exactly one box opened per case.
    ModalWatcher watcher([&](QWidget* modal) {
      auto* mb = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(mb, nullptr);
      EXPECT_EQ(mb->windowTitle(), "Data Entry Problem");
      EXPECT_EQ(mb->text(), Utf8("Sorry, Pavolistra can't process that.\n\n  Café <b>x</b>"));
      EXPECT_EQ(mb->textFormat(), Qt::PlainText);
      EXPECT_EQ(mb->icon(), c.expectedIcon);
      EXPECT_EQ(mb->standardButtons(), c.expectedButtons);
      EXPECT_EQ(mb->defaultButton(), mb->button(c.expectedDefault));
      if (c.click == QMessageBox::NoButton)
        QTest::keyClick(mb, Qt::Key_Escape);
      else
        mb->button(c.click)->click();
    });
    EXPECT_EQ(dialogs.show(box), c.expectedAnswer);
    EXPECT_EQ(watcher.seen, 1);
  }
}

TEST(QtDialogs, EnterTakesTheDefaultButton) {
  FixedClock clock;
  QtDialogs dialogs(clock);
  ModalWatcher watcher([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); });
  // The default here is No rather than the first button, so Return answers No.
  EXPECT_EQ(dialogs.show({"Delete?", {"Really?"}, Buttons::YesNo, Icon::Question, Answer::No}), Answer::No);
}

TEST(QtDialogs, InputBoxReturnsTheTextOrNothingOnCancel) {
  FixedClock clock;
  QtDialogs dialogs(clock);
  const InputBox box{"Enter the posting date:", "Posting Date", "06/15/2009"};
  {
    ModalWatcher watcher([](QWidget* modal) {
      auto* dialog = qobject_cast<QInputDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->windowTitle(), "Posting Date");
      EXPECT_EQ(dialog->labelText(), "Enter the posting date:");
      EXPECT_EQ(dialog->textValue(), "06/15/2009");
      auto* edit = dialog->findChild<QLineEdit*>();
      edit->setText(Utf8("Zo"));
      edit->insert(Utf8("ë"));  // keyClicks types ASCII only
      QTest::keyClick(edit, Qt::Key_Return);
    });
    // The typed ë comes back as one Windows-1252 byte, not as UTF-8.
    EXPECT_EQ(dialogs.input(box), std::optional<std::string>("Zo\xEB"));
  }
  {
    ModalWatcher watcher([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    // Esc is told apart from an empty entry by returning no value at all.
    EXPECT_EQ(dialogs.input(box), std::nullopt);
  }
}

// Hour 22 falls on 10 of the twelve-hour cycle, which gives the busy line, as BusyLineForHour
// does.
TEST(QtDialogs, BusyWindowShowsTheHoursLineAndItsBar) {
  FixedClock clock;
  clock.time.hour = 22;  // 10 in the evening
  QtDialogs dialogs(clock);
  QtProgress& busy = dialogs.busyWindow();
  Progress& progress = dialogs.progress();
  EXPECT_FALSE(progress.visible());

  // The bar runs to ten times the given maximum, so 1000 gives 10000. The value 100.15 lands as
  // 1001.5 and is shown rounded to 1002, while value() keeps the unrounded 100.15.
  progress.show(1000);
  progress.setValue(100.15);
  QWidget* window = busy.window();
  EXPECT_TRUE(progress.visible());
  EXPECT_EQ(window->windowTitle(), "Pavolistra is Working!");
  // The window's title bar has no close button.
  EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(busy.line()->text(), "     Busy, busy, busy!  Thanks for waiting.");
  EXPECT_EQ(busy.bar()->toolTip(), " Patience, please.  Thanks ");
  EXPECT_DOUBLE_EQ(progress.value(), 100.15);
  EXPECT_EQ(busy.bar()->maximum(), 10000);
  EXPECT_EQ(busy.bar()->value(), 1002);
  // The bar spans the bottom edge, the line sits above it.
  EXPECT_EQ(busy.bar()->geometry().bottom(), window->rect().bottom());
  EXPECT_EQ(busy.bar()->width(), window->width());
  EXPECT_LT(busy.line()->geometry().bottom(), busy.bar()->geometry().top());

  // Centred across the screen, its centre 1000 twips above the screen's.
  const QRect screen(0, 0, 1280, 1024);
  const QPoint at = busy.placeOn(screen);
  // 1000 twips at 1440 per inch, converted to the window's pixels: at 96 dots per inch that is
  // 66.7, rounded to 67.
  const int lift = qRound(1000.0 * window->logicalDpiY() / 1440);
  // The margins left and right differ by the odd pixel of an odd width at most.
  const int right = screen.width() - (at.x() + window->width());
  EXPECT_LE(std::abs(at.x() - right), 1);
  // The screen's centre is at 512 on a 1024-pixel-high screen, and the window's centre must sit
  // lift pixels above it, within a pixel.
  EXPECT_NEAR(at.y() + window->height() / 2, 512 - lift, 1);

  progress.close();
  EXPECT_FALSE(progress.visible());
  // The line and the bar are set again at each show. Hour 5 gives the now line, and the new
  // maximum 500 gives a bar of 5000.
  clock.time.hour = 5;
  progress.show(500);
  EXPECT_EQ(busy.line()->text(), "       Busy now!  Thanks for having patience.");
  EXPECT_EQ(busy.bar()->maximum(), 5000);
  progress.close();
}

// Two true calls followed by a single false leave no override cursor, so repeated true calls do
// not stack.
TEST(QtDialogs, BusyPointerIsTheWaitCursorUntilCleared) {
  FixedClock clock;
  QtDialogs dialogs(clock);
  dialogs.setBusyPointer(true);
  dialogs.setBusyPointer(true);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  dialogs.setBusyPointer(false);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Another workstation holds STUDENTS.DAT: the file-sharing box comes, Ok
// retries while it still holds the file, and once it is gone the lock is taken.
TEST(QtDialogs, FileInUseBoxRetriesUntilTheOtherWorkstationLetsGo) {
  test::TempFolder folder;
  const auto path = folder / "STUDENTS.DAT";
  // A second process holds the lock on STUDENTS.DAT until it is killed.
  test::LockHolder holder(path);
  ASSERT_TRUE(holder.locked());

  FixedClock clock;
  QtDialogs dialogs(clock);
  RecordFile students(path, 600);
  ModalWatcher watcher([&](QWidget* modal) {
    auto* mb = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(mb, nullptr);
    EXPECT_EQ(mb->windowTitle(), "Pavolistra Network File Sharing Message");
    EXPECT_EQ(mb->text(),
              "The file which you are requesting is in use by another computer and cannot be accessed.\n"
              "\n"
              "Please, wait until it is released.\n"
              "\n"
              "After waiting, click Ok to try again.\n"
              "\n"
              "Thank you.");
    EXPECT_EQ(mb->standardButtons(), QMessageBox::Ok);
    if (watcher.seen == 2) holder.killHard();  // the first Ok finds the file still held
    mb->button(QMessageBox::Ok)->click();
  });
  // lock() retries after each Ok and returns only after the second box, once the holder is gone.
  students.lock(dialogs);
  EXPECT_EQ(watcher.seen, 2);
  ASSERT_TRUE(students.locked());

  // The record is padded with spaces to 600 bytes, as the read at the end shows.
  students.write(1, "00001Smith");
  students.unlock();
  students.close();
  // A fresh handle can take the lock, which shows that unlock and close gave it up.
  RecordFile again(path, 600);
  again.lock(dialogs);
  EXPECT_EQ(again.count(), 1);
  EXPECT_EQ(again.read(1), "00001Smith" + std::string(590, ' '));
}

}  // namespace
}  // namespace pv
