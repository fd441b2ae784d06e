// The help window, driven through its controls.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <functional>

#include "ModalWatcher.h"
#include "FindControl.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "records/FileNames.h"
#include "tools/frmHelp.h"

namespace pv::test {
namespace {

// Each test gets a fresh fixture. Members are built in declaration order, so `dialogs` and `clock`
// exist before `session`, which is constructed from them.
struct frmHelpTest : ::testing::Test {
  ScriptedDialogs dialogs;
  FixedClock clock;
  Session session{dialogs, clock};
  TempFolder folder;
  const HelpTopic topic{437, 441, "Transfering A Family"};

  void SetUp() override {
    // Pointing the program folder at the temporary folder makes the window read the help file
    // written below.
    session.settings.programFolder = folder.path().string();
    session.settings.yearName = "2008-09";
    std::string text;
    for (int n = 1; n <= 700; ++n) text += "line " + std::to_string(n) + " \r\n";
    WriteBytes(folder / kHelpFile.name, text);
  }
};

TEST_F(frmHelpTest, ShowsTheTopicUnderItsHeadings) {
  // The fourth argument is checked against the window's vertical position, which must be 40.
  frmHelp window(session, topic, nullptr, 40);
  window.show();
  EXPECT_EQ(window.windowTitle(), "Pavolistra Network Version");
  EXPECT_EQ(FindControl<QLabel>(&window, "lblHeading")->text(), "Pavolistra Help Window");
  EXPECT_EQ(FindControl<QLabel>(&window, "lblTitle")->text(), "Transfering A Family");
  EXPECT_EQ(FindControl<QLabel>(&window, "picHelp")->toolTip(),
            " Press Any Key To Close This Help Window or Click Here To Turn Off The Light ");
  auto* text = FindControl<QListWidget>(&window, "lstHelp");
  QStringList lines;
  for (int i = 0; i < text->count(); ++i) lines << text->item(i)->text();
  EXPECT_EQ(lines, QStringList({" ", "line 437 ", "line 438 2008-09.", "line 439 ", "line 440 2008-09.",
                                "line 441 ", " "}));
  EXPECT_EQ(window.pos().y(), 40);
}

TEST_F(frmHelpTest, AKeyAClickOnThePictureOrADoubleClickOnTheTextClosesIt) {
  struct Case {
    const char* how;
    std::function<void(frmHelp&)> act;
  } cases[] = {
      {"a key in the text", [](frmHelp& w) { QTest::keyClick(FindControl<QListWidget>(&w, "lstHelp"), Qt::Key_A); }},
      {"a key on the window", [](frmHelp& w) { QTest::keyClick(&w, Qt::Key_Space); }},
      {"a click on the picture",
       [](frmHelp& w) { QTest::mouseClick(FindControl<QLabel>(&w, "picHelp"), Qt::LeftButton); }},
      {"a click on the window", [](frmHelp& w) { QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(2, 2)); }},
      {"a double-click on the text",
       [](frmHelp& w) {
         auto* text = FindControl<QListWidget>(&w, "lstHelp");
         // Item 2 is the second text line, because item 0 is the leading blank item.
         QTest::mouseDClick(text->viewport(), Qt::LeftButton, {}, text->visualItemRect(text->item(2)).center());
       }},
  };
  // Each case uses its own window, so one closing method cannot hide another's failure.
  for (const Case& c : cases) {
    frmHelp window(session, topic, nullptr);
    window.show();
    c.act(window);
    EXPECT_FALSE(window.isVisible()) << c.how;
  }
  // A single click on the text leaves it open.
  frmHelp window(session, topic, nullptr);
  window.show();
  auto* text = FindControl<QListWidget>(&window, "lstHelp");
  // The single click lands on the same spot as the double-click case, so only the double-click
  // closes the window.
  QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, text->visualItemRect(text->item(2)).center());
  EXPECT_TRUE(window.isVisible());
}

TEST_F(frmHelpTest, ShowHelpWaitsUntilTheWindowCloses) {
  QWidget parent;
  parent.show();
  bool wasModal = false;
  // The watcher runs when a modal widget appears. It records whether that widget is the help
  // window, then presses Return to close it so that `ShowHelp` can return.
  ModalWatcher watcher([&](QWidget* modal) {
    wasModal = modal->objectName() == "frmHelp";
    QTest::keyClick(modal, Qt::Key_Return);
  });
  ShowHelp(session, {1, 684, "Mailing and Other Labels"}, &parent);
  EXPECT_TRUE(wasModal);
  // Exactly one modal window appeared during the call.
  EXPECT_EQ(watcher.seen, 1);
}

}  // namespace
}  // namespace pv::test
