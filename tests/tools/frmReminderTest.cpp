// The Reminder window, driven through its controls.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "FindControl.h"
#include "Processes.h"
#include "RecordingHelp.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "records/FileNames.h"
#include "tools/frmReminder.h"

namespace pv::test {
namespace {

// These helpers let expected file contents be built with the same encoding the window writes, so
// files can be compared byte for byte.
DayNumber Day(int y, int m, int d) { return DayFromCivil({y, m, d}); }
std::string Reminder(DayNumber date, const std::string& text) { return EncodeReminder({date, text}); }

struct frmReminderTest : ::testing::Test {
  ScriptedDialogs dialogs;
  // The clock is fixed at 14 March 2026. The recital and costume reminders fall on 14 March in
  // earlier years, while the lessons reminder falls on 10 January.
  FixedClock clock{{{2026, 3, 14}, 9, 0, 0}};
  Session session{dialogs, clock};
  TempFolder folder;
  RecordingHelp help;
  QWidget mainWindow;
  // Held as a `QPointer` so that `TearDown` and the visibility checks can tell whether the window
  // still exists.
  QPointer<frmReminder> window;

  const std::string lessons = Reminder(Day(2025, 1, 10), "Order lesson books");
  const std::string recital = Reminder(Day(2024, 3, 14), "Recital fees due");
  const std::string costumes = Reminder(Day(2019, 3, 14), "Costume fittings");

  void SetUp() override {
    session.settings.programFolder = folder.path().string();
    session.help = &help;
    mainWindow.show();
  }
  void TearDown() override {
    if (window) window->close();
    // Handles events queued by the close before the fixture's widgets are destroyed.
    QApplication::processEvents();
  }
  std::filesystem::path File() const { return folder / kReminderFile.name; }

  // The file is written before the window opens, because the window loads its reminders when
  // shown. Waiting for activation lets the focus checks in the tests take effect.
  void Open(const std::string& records) {
    WriteBytes(File(), records);
    window = ShowReminder(session, &mainWindow);
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  }
  QLineEdit* Date() { return FindControl<QLineEdit>(window, "txtDate"); }
  QLineEdit* Message() { return FindControl<QLineEdit>(window, "txtReminder"); }
  QString Number() { return FindControl<QLabel>(window, "lblNumber")->text(); }
  QPushButton* Button(const char* name) { return FindControl<QPushButton>(window, name); }
  // True only if every named button is enabled; an empty list gives true.
  bool Enabled(std::initializer_list<const char*> names) {
    bool all = true;
    for (const char* name : names) all = all && Button(name)->isEnabled();
    return all;
  }
  // True only if no named button is enabled.
  bool Disabled(std::initializer_list<const char*> names) {
    bool none = true;
    for (const char* name : names) none = none && !Button(name)->isEnabled();
    return none;
  }
  // Leaves a text box as the user does, with the Tab key.
  void Leave(QLineEdit* box) {
    // Focus is given first so that the Tab leaves this box and runs its leave check.
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Tab);
  }
};

TEST_F(frmReminderTest, OpensOnTheFirstDueReminderWithItsControls) {
  // With today at 14 March, reminders 2 and 3 are due because they share today's month and day.
  // The window opens on 2, the first due one.
  Open(lessons + recital + costumes);
  EXPECT_EQ(window->windowTitle(), "Pavolistra Reminds You . . .");
  EXPECT_TRUE(window->openedOnDueReminder());
  // With no close button, Esc is the way out.
  EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(mainWindow.isEnabled());
  EXPECT_EQ(Number(), "2");
  EXPECT_EQ(Date()->text(), "Mar 14 2024");
  EXPECT_EQ(Message()->text(), "Recital fees due");
  // Eleven characters fit the shown form "Mar 14 2024".
  EXPECT_EQ(Date()->maxLength(), 11);
  EXPECT_EQ(Message()->maxLength(), 62);
  for (const char* name : {"lblReminder0", "lblReminder1"}) {
    auto* label = FindControl<QLabel>(window, name);
    EXPECT_EQ(label->text(), "Reminder!");
    EXPECT_TRUE(label->isVisible());
  }
  struct Control {
    const char* name;
    const char* caption;
    const char* toolTip;
  } controls[] = {
      {"cmdAdd", "&Add", " Create A New Reminder "},
      {"cmdDelete", "&Delete", " Delete The Currently Displayed Reminder "},
      {"cmdChange", "&Change", " Change The Currently Displayed Reminder "},
      {"cmdPrevious", "<", " Previous Reminder "},
      {"cmdNext", ">", " Next Reminder "},
      {"cmdSave", "&Save", " Save This Data "},
      {"cmdHelp", "", "Help"},
      {"cmdExit", "Esc", "Close Window"},
  };
  for (const Control& c : controls) {
    EXPECT_EQ(Button(c.name)->text(), c.caption) << c.name;
    EXPECT_EQ(Button(c.name)->toolTip(), c.toolTip) << c.name;
  }
  EXPECT_FALSE(Button("cmdHelp")->icon().isNull());
  // Save stays disabled until Add or Change starts an edit.
  EXPECT_TRUE(Disabled({"cmdSave"}));

  // Two are due today: ">" shows the next, due or not, and wraps round.
  Button("cmdNext")->click();
  EXPECT_EQ(Number(), "3");
  EXPECT_EQ(Message()->text(), "Costume fittings");
  Button("cmdNext")->click();
  // Next from the last reminder (3) wraps round to the first.
  EXPECT_EQ(Number(), "1");
  EXPECT_EQ(Date()->text(), "Jan 10 2025");
  // Previous from the first reminder wraps round to the last.
  Button("cmdPrevious")->click();
  EXPECT_EQ(Number(), "3");

  QTest::keyClick(window, Qt::Key_Escape);
  EXPECT_TRUE(!window || !window->isVisible());
  EXPECT_TRUE(mainWindow.isEnabled());
  EXPECT_TRUE(mainWindow.isVisible());
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(frmReminderTest, WithNoneDueItShowsTheFirstAndWithNoneAtAllNothing) {
  // On 15 March neither 14 March reminder is due. The title changes, the "Reminder!" labels hide,
  // and the window opens on reminder 1.
  clock.time.date = {2026, 3, 15};
  Open(lessons + recital);
  EXPECT_EQ(window->windowTitle(), "PVW Reminder . . .");
  EXPECT_FALSE(FindControl<QLabel>(window, "lblReminder0")->isVisible());
  EXPECT_FALSE(FindControl<QLabel>(window, "lblReminder1")->isVisible());
  EXPECT_EQ(Number(), "1");
  EXPECT_TRUE(Enabled({"cmdAdd", "cmdChange", "cmdDelete", "cmdPrevious", "cmdNext"}));
  window->close();

  // An empty file shows number 0, and only Add remains usable.
  Open("");
  EXPECT_EQ(Number(), "0");
  EXPECT_TRUE(Disabled({"cmdChange", "cmdDelete", "cmdPrevious", "cmdNext", "cmdSave"}));
  EXPECT_TRUE(Enabled({"cmdAdd"}));
  // Nothing to type into: a text box passes the cursor on to Help.
  Message()->setFocus(Qt::MouseFocusReason);
  EXPECT_TRUE(Button("cmdHelp")->hasFocus());
  Date()->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(Button("cmdHelp")->hasFocus());
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(frmReminderTest, SaveAfterAddAppendsAfterAReminderAnotherWorkstationAddedMeanwhile) {
  Open(lessons + recital);
  Button("cmdAdd")->click();
  // A new reminder is numbered one past the two loaded.
  EXPECT_EQ(Number(), "3");
  EXPECT_TRUE(Date()->hasFocus());
  EXPECT_EQ(Date()->text(), "");
  EXPECT_EQ(Message()->text(), "");
  EXPECT_TRUE(Disabled({"cmdAdd", "cmdChange", "cmdDelete", "cmdPrevious", "cmdNext"}));
  EXPECT_TRUE(Enabled({"cmdSave"}));

  // The typed date is read month first, so "06/01/2026" becomes June 1 and is redisplayed as "Jun
  // 01 2026".
  QTest::keyClicks(Date(), "06/01/2026");
  QTest::keyClick(Date(), Qt::Key_Return);  // Enter moves on, as Tab does
  EXPECT_EQ(Date()->text(), "Jun 01 2026");
  EXPECT_TRUE(Message()->hasFocus());
  // The surrounding spaces are dropped before saving, as the expected file contents show.
  QTest::keyClicks(Message(), "  Book the theatre  ");
  QTest::keyClick(Message(), Qt::Key_Tab);
  EXPECT_TRUE(Button("cmdSave")->hasFocus()) << "leaving the message goes to Save";

  // Another workstation adds a reminder before this one saves.
  WriteBytes(File(), lessons + recital + costumes);
  dialogs.expect("Ok . . .");
  Button("cmdSave")->click();
  EXPECT_EQ(Number(), "4");
  EXPECT_EQ(ReadBytes(File()), lessons + recital + costumes + Reminder(Day(2026, 6, 1), "Book the theatre"));
  EXPECT_TRUE(Enabled({"cmdAdd", "cmdChange", "cmdDelete", "cmdPrevious", "cmdNext"}));
  EXPECT_TRUE(Disabled({"cmdSave"}));
  EXPECT_TRUE(dialogs.done());
  // After saving, the file lock is released, so another process can take it.
  EXPECT_TRUE(OtherProcessCanLock(File()));
}

TEST_F(frmReminderTest, SaveAfterChangeRewritesTheShownReminder) {
  clock.time.date = {2026, 3, 15};
  Open(lessons + recital + costumes);
  Button("cmdNext")->click();
  // On 15 March the window opens on reminder 1, so Next moves to reminder 2 and Change edits it.
  Button("cmdChange")->click();
  EXPECT_TRUE(Disabled({"cmdAdd", "cmdDelete", "cmdPrevious", "cmdNext"}));
  Message()->setText("Recital fees due this week");
  dialogs.expect("Ok . . .");
  Button("cmdSave")->click();
  EXPECT_EQ(Number(), "2");
  // Only the changed record differs; the records before and after it keep their bytes and order.
  EXPECT_EQ(ReadBytes(File()), lessons + Reminder(Day(2024, 3, 14), "Recital fees due this week") + costumes);
  EXPECT_TRUE(dialogs.done());
}

TEST_F(frmReminderTest, AnEmptyMessageIsNotSaved) {
  Open(lessons);
  Button("cmdAdd")->click();
  QTest::keyClicks(Date(), "June 1 2026");
  Message()->setText("   ");
  // A message of only spaces counts as empty. Save beeps, moves the cursor to the message, keeps
  // Save enabled, writes nothing and shows no dialog.
  Button("cmdSave")->click();
  EXPECT_EQ(dialogs.beeps, 1);
  EXPECT_TRUE(Message()->hasFocus());
  EXPECT_TRUE(Enabled({"cmdSave"}));
  EXPECT_EQ(ReadBytes(File()), lessons);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(frmReminderTest, ADateThatIsNoDateIsRefusedAndTheBoxKeepsTheDateItHad) {
  clock.time.date = {2026, 3, 15};
  Open(lessons + recital + costumes);
  Button("cmdNext")->click();
  Button("cmdChange")->click();
  const struct {
    const char* typed;
  } typos[] = {{"3/4"}, {"6/1/2026"}, {"not a date"}, {"31/02/20x6"}, {"02/31/2026"}, {"06/15/0209"}};
  for (const auto& c : typos) {
    SCOPED_TRACE(c.typed);
    Date()->setFocus(Qt::TabFocusReason);
    Date()->setText(QString::fromLatin1(c.typed));
    dialogs.expect("Data Entry Problem");
    // Tab leaves the box, which runs the date check and shows the scripted problem dialog.
    QTest::keyClick(Date(), Qt::Key_Tab);
    EXPECT_EQ(dialogs.shown.back().text(),
              "Sorry, Pavolistra can't process that.\r\nMake sure that your entry is within the\r\n"
              "specified requested range and that\r\nit references valid data.\r\n\r\n"
              "The form of the date which you entered\r\nis Not Correct.\r\n\r\n"
              "Please, enter again, or see the Manual.");
    EXPECT_EQ(Date()->text(), "Mar 14 2024") << "the reminder's own date, never today";
    EXPECT_TRUE(Date()->hasFocus()) << "the cursor stays in the box";
  }
  // A click on Save that takes the cursor out of a refused date box saves
  // nothing; the next one saves the reminder with the date it had.
  Message()->setText("Recital fees due this week");
  Date()->setText("6/1/2026");
  dialogs.expect("Data Entry Problem");
  // Clicking Save takes focus from the box holding "6/1/2026". The refusal restores "Mar 14 2024",
  // puts the cursor back in the box and writes nothing.
  QTest::mouseClick(Button("cmdSave"), Qt::LeftButton);
  EXPECT_EQ(ReadBytes(File()), lessons + recital + costumes);
  EXPECT_TRUE(Date()->hasFocus());
  dialogs.expect("Ok . . .");
  // The box now holds the restored date, so this click saves the changed message under 14 March
  // 2024.
  QTest::mouseClick(Button("cmdSave"), Qt::LeftButton);
  EXPECT_EQ(ReadBytes(File()), lessons + Reminder(Day(2024, 3, 14), "Recital fees due this week") + costumes);
  EXPECT_TRUE(dialogs.done());
}

TEST_F(frmReminderTest, ANewReminderIsNeverSavedWithoutADate) {
  Open(lessons);
  Button("cmdAdd")->click();
  QTest::keyClicks(Date(), "3/4");
  dialogs.expect("Data Entry Problem");
  Leave(Date());
  // With no earlier date to restore, the refused box is emptied.
  EXPECT_EQ(Date()->text(), "") << "a new reminder had no date yet: today is no guess for it";
  EXPECT_TRUE(Date()->hasFocus());
  QApplication::processEvents();
  // Save with the box still empty says so again and writes nothing.
  Message()->setText("Theatre");
  dialogs.expect("Data Entry Problem");
  // Saving with an empty date shows the date problem again and leaves the file as it was.
  Button("cmdSave")->click();
  EXPECT_EQ(ReadBytes(File()), lessons);
  QTest::keyClicks(Date(), "03/04/2026");
  dialogs.expect("Ok . . .");
  Button("cmdSave")->click();
  // "03/04/2026" is read month first, giving March 4.
  EXPECT_EQ(ReadBytes(File()), lessons + Reminder(Day(2026, 3, 4), "Theatre"));
  EXPECT_TRUE(dialogs.done());
}

TEST_F(frmReminderTest, DeleteAsksAndThenClosesTheWindow) {
  clock.time.date = {2026, 3, 15};
  Open(lessons + recital + costumes);
  Button("cmdNext")->click();
  // Answering No leaves the file and the window as they were.
  dialogs.expect("Delete this Reminder", Answer::No);
  Button("cmdDelete")->click();
  EXPECT_EQ(ReadBytes(File()), lessons + recital + costumes);
  ASSERT_TRUE(window && window->isVisible());
  EXPECT_EQ(dialogs.shown.back().lines, std::vector<std::string>{"Do you want to remove this Reminder?"});
  EXPECT_EQ(dialogs.shown.back().buttons, Buttons::YesNo);
  EXPECT_EQ(dialogs.shown.back().icon, Icon::Question);

  dialogs.expect("Delete this Reminder", Answer::Yes);
  dialogs.expect("Ok . . .");
  // After Yes and the confirmation, reminder 2 is removed, the window closes and the main window
  // is enabled again.
  Button("cmdDelete")->click();
  EXPECT_EQ(ReadBytes(File()), lessons + costumes);
  EXPECT_TRUE(!window || !window->isVisible());
  EXPECT_TRUE(mainWindow.isEnabled());
  EXPECT_TRUE(dialogs.done());
}

TEST_F(frmReminderTest, HelpShowsTheReminderTopic) {
  Open(lessons);
  Button("cmdHelp")->click();
  ASSERT_EQ(help.shown.size(), 1u);
  EXPECT_EQ(help.shown[0].first, 892);
  EXPECT_EQ(help.shown[0].last, 918);
  EXPECT_EQ(help.shown[0].title, "Pavolistra Reminder");
  // Alongside the topic, the help recorder keeps the top value passed with it, 1710.
  EXPECT_EQ(help.tops[0], 1710);
}

TEST_F(frmReminderTest, AStepWaitsForAnotherWorkstationsLock) {
  clock.time.date = {2026, 3, 15};
  Open(lessons + recital);
  // Another holder keeps the reminder file locked. Moving to the next reminder must wait, and the
  // scripted sharing message releases the lock when it appears so the step can finish.
  LockHolder other(File());
  ASSERT_TRUE(other.locked());
  dialogs.expect("Pavolistra Network File Sharing Message", Answer::Ok, [&] { other.release(); });
  Button("cmdNext")->click();
  EXPECT_EQ(Number(), "2");
  EXPECT_TRUE(dialogs.done());
}

TEST_F(frmReminderTest, ReadOnlyAccessRefusesChanges) {
  // In read-only mode, Add, Change and Delete each show an access problem instead of starting an
  // edit. Save therefore stays disabled and the file is unchanged.
  session.accessMode = AccessMode::ReadOnly;
  Open(lessons);
  for (const char* name : {"cmdAdd", "cmdChange", "cmdDelete"}) {
    dialogs.expect("Access Problem");
    Button(name)->click();
  }
  EXPECT_TRUE(Disabled({"cmdSave"}));
  EXPECT_EQ(ReadBytes(File()), lessons);
  EXPECT_TRUE(dialogs.done());
}

}  // namespace
}  // namespace pv::test
