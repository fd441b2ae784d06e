// Memo 1, Memo 2 and the e-mail window, opened from the Student Record
// Display and used as the office uses them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "FindControl.h"
#include "ModalWatcher.h"
#include "RecordDisplayFixture.h"
#include "StudentFileBytes.h"
#include "records/EmailRecord.h"
#include "records/FileNames.h"
#include "students/Memos.h"
#include "students/frmSRD.h"

namespace pv::test {
namespace {

// The fixture opens the display on one student numbered 42. Memo 2 and the e-mail window are
// looked up among the top-level widgets by object name.
struct frmMemosTest : RecordDisplayFixture {
  std::unique_ptr<frmSRD> window;

  // Resetting the window here destroys it before the base fixture's session and other members are
  // torn down.
  ~frmMemosTest() override { window.reset(); }

  void Open() {
    StudentRecord ada = NewStudentRecord("Lane, Ada Mae", session.settings, clock.today());
    ada.StudentNumber = 42;
    WriteStudents(session.dataFolder / kStudentsFile.name, {ada});
    window = std::make_unique<frmSRD>(session, [this] { ++backToMain; });
    window->load();
    // Setting the known count to the count just loaded leaves the display no change of student
    // count to announce.
    session.knownStudentCount = session.studentCount;
    window->showFromMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  template <class T>
  T* TopLevel(const char* name) {
    // Only a visible widget of that name is returned. qobject_cast gives null when its type is not
    // T.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String(name) && w->isVisible()) return qobject_cast<T*>(w);
    return nullptr;
  }
  QAction* Command(const char* name) { return FindControl<QAction>(window.get(), name); }
};

// Memo 1 opens two modal windows in turn. The first shows the stored memo, and its Yes leads to
// the editor. Saving 300 typed characters stores the first 298.
TEST_F(frmMemosTest, Memo1IsShownAndEditedThroughItsTwoWindows) {
  Open();
  ASSERT_TRUE(SaveMemo1(session, kStudentMemoFile, 42, "Pays in cash", "test"));
  std::vector<QString> titles;
  // The watcher calls this for each modal as it opens. The titles it collects prove the order of
  // the two windows.
  ModalWatcher watcher([&](QWidget* modal) {
    titles.push_back(modal->windowTitle());
    if (modal->objectName() == QLatin1String("frmMemo")) {
      // The stored name "Lane, Ada Mae" is shown with the given names first.
      EXPECT_EQ(FindControl<QLabel>(modal, "lblName")->text(), "Ada Mae Lane");
      EXPECT_EQ(FindControl<QLabel>(modal, "lblMemo")->text(), "Pays in cash");
      FindControl<QPushButton>(modal, "cmdYes")->click();
    } else {
      auto* text = FindControl<QPlainTextEdit>(modal, "txtMemo");
      EXPECT_EQ(text->toPlainText(), "Pays in cash");
      text->setPlainText(QString(300, QLatin1Char('m')));
      FindControl<QPushButton>(modal, "cmdSave")->click();
    }
  });
  Command("mnuMemo1")->trigger();
  EXPECT_EQ(titles, (std::vector<QString>{"Memo:", "Enter Memo/Message:"}));
  EXPECT_EQ(ReadMemo1(session, kStudentMemoFile, 42, "test"), std::string(298, 'm'));
}

// Two notes are added with initials. A note's first column shows its number and date. Delete with
// nothing ticked only warns. With a note ticked, it asks twice, removes that note and reports
// Done. The file then holds the remaining note as one line: quoted, comma-separated number, date,
// initials and text, ending in CR LF.
TEST_F(frmMemosTest, Memo2AddsANoteAndDeletesTheOneTicked) {
  Open();
  Command("mnuMemo2")->trigger();
  auto* memo2 = TopLevel<QDialog>("frmMemo2");
  ASSERT_NE(memo2, nullptr);
  EXPECT_EQ(memo2->windowTitle(), "Memo 2 - Ada Mae Lane");
  // While Memo 2 is open the display is disabled; Exit enables it again.
  EXPECT_FALSE(window->isEnabled());
  auto* notes = FindControl<QTreeWidget>(memo2, "lstNotes");
  EXPECT_EQ(notes->headerItem()->text(2), "Note . . .");
  for (const char* text : {"Wants Tuesdays", "Sister joins in May"}) {
    FindControl<QAction>(memo2, "mnuAdd")->trigger();
    QTest::keyClicks(FindControl<QLineEdit>(memo2, "txtInitials"), "JCX");
    QTest::keyClicks(FindControl<QLineEdit>(memo2, "txtNote"), text);
    FindControl<QPushButton>(memo2, "cmdSave")->click();
  }
  ASSERT_EQ(notes->topLevelItemCount(), 2);
  EXPECT_EQ(notes->topLevelItem(1)->text(0), "2. 2026/12/12");
  EXPECT_EQ(notes->topLevelItem(1)->text(2), "Sister joins in May");

  dialogs.expect("Problem");  // nothing ticked
  FindControl<QAction>(memo2, "mnuDelete")->trigger();
  notes->topLevelItem(0)->setCheckState(0, Qt::Checked);
  dialogs.expect("Remove an Item", Answer::Yes);
  dialogs.expect("ABOUT TO DELETE . . .for ", Answer::Yes);
  dialogs.expect("Done . . .");
  FindControl<QAction>(memo2, "mnuDelete")->trigger();
  EXPECT_TRUE(dialogs.done());
  ASSERT_EQ(notes->topLevelItemCount(), 1);
  EXPECT_EQ(notes->topLevelItem(0)->text(2), "Sister joins in May");
  EXPECT_EQ(ReadBytes(session.dataFolder / kMemo2File.name), "\"42\",\"2026/12/12\",\"JCX\",\"Sister joins in May\"\r\n");
  FindControl<QAction>(memo2, "mnuExit")->trigger();
  EXPECT_TRUE(window->isEnabled());
}

// Typing a double quote beeps and empties the address box. Saving an address stores it and
// captions the display's button "E". Clearing the address and saving again shows a further
// message, empties the e-mail file and clears the caption.
TEST_F(frmMemosTest, TheEMailWindowRefusesADoubleQuoteAndSetsTheECaption) {
  Open();
  auto* e = FindControl<QPushButton>(window.get(), "cmdEmail");
  EXPECT_EQ(e->text(), "");
  e->click();
  auto* mail = TopLevel<QDialog>("frmEMailAddresses");
  ASSERT_NE(mail, nullptr);
  // The student number follows the name padded to five digits.
  EXPECT_EQ(FindControl<QLabel>(mail, "lblName")->text(), "Ada Mae Lane 00042");
  auto* first = FindControl<QLineEdit>(mail, "txtAddress1");
  first->setFocus();
  QTest::keyClicks(first, "ada\"");
  EXPECT_EQ(first->text(), "") << "a double quote beeps and empties the box";
  EXPECT_GE(dialogs.beeps, 1);
  QTest::keyClicks(first, "ada@example.org");
  dialogs.expect("Ok . . .");
  FindControl<QPushButton>(mail, "cmdSave")->click();
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(e->text(), "E");
  // The e-mail file lives in the program folder, not the data folder.
  const EmailRecord stored = DecodeEmailRecord(ReadBytes(folder / kStudentEmailFile.name));
  EXPECT_EQ(stored.number, 42);
  EXPECT_EQ(stored.firstAddress, "ada@example.org");

  first->clear();
  dialogs.expect("E-Mail Addresses for Ada Mae Lane 00042");
  dialogs.expect("Ok . . .");
  FindControl<QPushButton>(mail, "cmdSave")->click();
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(e->text(), "");
  // With its only address cleared, the student leaves the e-mail file empty.
  EXPECT_EQ(ReadBytes(folder / kStudentEmailFile.name), "");
  FindControl<QPushButton>(mail, "cmdEsc")->click();
  EXPECT_TRUE(window->isEnabled());
}

}  // namespace
}  // namespace pv::test
