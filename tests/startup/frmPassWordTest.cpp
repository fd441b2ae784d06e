// The access dialog driven as a user drives it: typing into the entry, Enter,
// and the Esc button.
#include "startup/frmPassWord.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "FindControl.h"
#include "ModalWatcher.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "records/FileErrors.h"
#include "records/Session.h"

namespace pv {
namespace {

using test::FindControl;

// Each test gets a fresh folder, scripted dialogs and a fixed clock; session is declared after
// dialogs and clock because members are built in declaration order and the session is constructed
// from both.
struct frmPassWordTest : ::testing::Test {
  test::TempFolder folder;
  test::ScriptedDialogs dialogs;
  test::FixedClock clock;
  Session session{dialogs, clock};

  void SetUp() override {
    // Points the program folder at the temporary folder, so the dialog reads and writes JEC.DAT
    // there rather than in a real install.
    session.settings.programFolder = folder.path().string();
    // Level 1 "abcd", Level 2 "wxyz".
    test::WriteBytes(folder / "JEC.DAT", PasswordBytes(AccessLevel::Level1, "abcd") + PasswordBytes(AccessLevel::Level2, "wxyz"));
  }
  // Runs after every test, so any dialog queued with expect must have been used by then.
  void TearDown() override { EXPECT_TRUE(dialogs.done()); }

  // keyClicks sends one key at a time, so the dialog's per-key handling runs just as it does for a
  // user typing.
  static void Type(QWidget* dialog, const char* keys) {
    QTest::keyClicks(FindControl<QLineEdit>(dialog, "txtEntry"), QString::fromLatin1(keys));
  }
  static void Enter(QWidget* dialog) { QTest::keyClick(FindControl<QLineEdit>(dialog, "txtEntry"), Qt::Key_Return); }
};

// The entry holds at most 5 characters, so typing "abcdef" keeps "abcde", and its echo mode shows
// five stars.
TEST_F(frmPassWordTest, LooksAsTheWindowShould) {
  frmPassWord window(session);
  EXPECT_EQ(window.windowTitle(), "Pavolistra PassWord");
  EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
  auto* entry = FindControl<QLineEdit>(&window, "txtEntry");
  EXPECT_EQ(entry->maxLength(), 5);
  EXPECT_EQ(entry->toolTip(), " Enter A Level 1 Or A Level 2 Password ");
  auto* esc = FindControl<QPushButton>(&window, "cmdEsc");
  EXPECT_EQ(esc->text(), "Esc");
  EXPECT_EQ(esc->toolTip(), " Click Here If You Do Not Wish To Run Pavolistra ");
  EXPECT_EQ(esc->focusPolicy(), Qt::NoFocus);

  window.show();
  EXPECT_EQ(FindControl<QLabel>(&window, "lblLevel")->palette().color(QPalette::WindowText), QColor(Qt::red));
  Type(&window, "abcdef");
  EXPECT_EQ(entry->text(), "abcde");
  EXPECT_EQ(entry->displayText(), "*****");

  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  // Offsets are in twips, 1440 to the inch; at 96 dpi, 40 twips is 40*96/1440 = 2.67, which rounds
  // to 3 pixels, and 420 twips is 28 pixels.
  const QPoint expected = screen->geometry().center() - QPoint(qRound(40.0 * window.logicalDpiX() / 1440),
                                                              qRound(420.0 * window.logicalDpiY() / 1440));
  // Placed as the window frame sits: its corner from the centre, less half its size.
  EXPECT_EQ(window.pos() + window.rect().center(), expected);
}

TEST_F(frmPassWordTest, AGoodEntryShowsTheLevelAndClosesAfterAMoment) {
  frmPassWord window(session);
  QSignalSpy accepted(&window, &QDialog::accepted);
  window.show();
  // Set to ReadWrite first, so that the check below shows Level 1 is what moved it to ReadOnly.
  session.accessMode = AccessMode::ReadWrite;
  Type(&window, "abcdz");
  Enter(&window);
  EXPECT_EQ(FindControl<QLabel>(&window, "lblLevel")->text(), "You have LEVEL 1 Access only.");
  EXPECT_EQ(window.level(), AccessLevel::Level1);
  EXPECT_EQ(session.accessMode, AccessMode::ReadOnly);
  EXPECT_EQ(dialogs.beeps, 1);
  EXPECT_TRUE(window.isVisible()) << "the level shows for a moment";
  // wait spins the event loop for up to 3000 ms, long enough for the timed close to accept the
  // dialog.
  EXPECT_TRUE(accepted.wait(3000));
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(window.programEnds());
}

TEST_F(frmPassWordTest, AWrongKeyAsksForASecondAttemptAtOnce) {
  frmPassWord window(session);
  window.show();
  // Makes the window active, with focus in the entry, as a user would have it before typing.
  QApplication::setActiveWindow(&window);
  auto* entry = FindControl<QLineEdit>(&window, "txtEntry");
  entry->setFocus();
  dialogs.expect("PassWord - Second Attempt");
  // The capital C triggers the second-attempt message before Enter is pressed; the entry is then
  // cleared and the dialog stays open.
  Type(&window, "abC");
  EXPECT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(FindControl<QLabel>(&window, "lblLevel")->text(), "Second Attempt");
  EXPECT_TRUE(entry->text().isEmpty());
  EXPECT_TRUE(window.isVisible());

  // The Esc button does not check what is typed: it ends the program.
  Type(&window, "zz");
  // No further message is shown, so the count of shown dialogs stays at 1.
  QTest::mouseClick(FindControl<QPushButton>(&window, "cmdEsc"), Qt::LeftButton);
  EXPECT_TRUE(window.programEnds());
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(dialogs.shown.size(), 1u);
}

// Runs AskAccessLevel, typing `keys` into the dialog once it shows.
bool AskEnds(Session& session, std::function<void(QWidget*)> user) {
  // AskAccessLevel is modal, so the watcher runs the user's actions once the dialog shows; the end
  // of the program arrives as a thrown ProgramEnd with exit code 0.
  ModalWatcher watcher(std::move(user));
  try {
    AskAccessLevel(session);
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exitCode, 0);
    return true;
  }
  return false;
}

TEST_F(frmPassWordTest, AskAccessLevelGivesTheLevelOrEndsTheProgram) {
  session.accessMode = AccessMode::ReadOnly;
  EXPECT_FALSE(AskEnds(session, [](QWidget* dialog) {
    Type(dialog, "wxyz");
    Enter(dialog);
  }));
  EXPECT_EQ(session.accessMode, AccessMode::ReadWrite);

  EXPECT_TRUE(AskEnds(session, [](QWidget* dialog) {
    QTest::mouseClick(FindControl<QPushButton>(dialog, "cmdEsc"), Qt::LeftButton);
  }));
  EXPECT_TRUE(AskEnds(session, [](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }));

  dialogs.expect("PassWord - Second Attempt");
  dialogs.expect("Data Entry Problem");
  // Two wrong entries in a row bring the second-attempt message and then the data-entry message,
  // and the program ends; accessMode keeps the ReadWrite set by the first call.
  EXPECT_TRUE(AskEnds(session, [](QWidget* dialog) {
    Type(dialog, "!");
    Enter(dialog);
    Type(dialog, "abce");
    Enter(dialog);
  }));
  EXPECT_EQ(session.accessMode, AccessMode::ReadWrite);
}

TEST_F(frmPassWordTest, ANewInstallationSetsLevel2) {
  // With no JEC.DAT present, an entry starting with "@" sets the rest as the Level 2 password and
  // writes a new file.
  std::filesystem::remove(folder / "JEC.DAT");
  frmPassWord window(session);
  window.show();
  Type(&window, "@abcd");
  Enter(&window);
  EXPECT_EQ(FindControl<QLabel>(&window, "lblLevel")->text(), "You have LEVEL 2 Access.");
  EXPECT_EQ(test::ReadBytes(folder / "JEC.DAT"), std::string(8, '\0') + PasswordBytes(AccessLevel::Level2, "abcd"));
}

}  // namespace
}  // namespace pv
