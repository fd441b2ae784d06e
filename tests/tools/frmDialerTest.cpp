// The Phone Dialer through its window, opened from the record displays, with a
// scripted person and a modem the test plays on a pseudo-terminal: the test
// holds the master side, the program opens the slave side as port 1.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cerrno>
#include <memory>

#include "FindControl.h"
#include "HexBytes.h"
#include "RecordDisplayFixture.h"
#include "StudentFileBytes.h"
#include "families/frmFRD.h"
#include "records/FamilyLookup.h"
#include "records/FileNames.h"
#include "records/StudentLookup.h"
#include "students/frmSRD.h"
#include "tools/frmDialer.h"

// Failures show the texts themselves.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace pv::test {
namespace {

// These are the exact box texts, compared verbatim.
constexpr const char* kPickUp = "Pick up the phone and press <Enter> or click [OK].";
constexpr const char* kPortMissing =
    "The COM PORT is not available. Change the CommPort property to another port.";
// The test's own limit on every wait: the dialer has none.
constexpr int kWaitMs = 5000;

// The test side of a pseudo-terminal plays the modem. The program writes to the slave side, and
// the test reads what it heard and writes replies through the master.
class FakeModem {
 public:
  FakeModem() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    EXPECT_GE(master_, 0);
    // grantpt and unlockpt must succeed before the slave side named by ptsname can be opened.
    EXPECT_EQ(grantpt(master_), 0);
    EXPECT_EQ(unlockpt(master_), 0);
    device_ = ptsname(master_);
    // The master is non-blocking, so reads return at once when nothing is waiting instead of
    // hanging the test.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    // A line that echoes nothing (as a serial line does, also after the
    // program puts its settings back at the close), at settings unlike the
    // dialer's: 38400 bits per second, 7 data bits, even parity, 2 stop bits.
    termios line{};
    EXPECT_EQ(tcgetattr(master_, &line), 0);
    // Raw mode with settings unlike the dialer's lets the test of line settings tell that the
    // program set 9600, 8 data bits, no parity and 1 stop bit itself.
    cfmakeraw(&line);
    cfsetspeed(&line, B38400);
    line.c_cflag = (line.c_cflag & ~CSIZE) | CS7 | PARENB | CSTOPB;
    EXPECT_EQ(tcsetattr(master_, TCSANOW, &line), 0);
  }
  ~FakeModem() { ::close(master_); }
  // The modem owns the master descriptor, so it cannot be copied.
  FakeModem(const FakeModem&) = delete;
  FakeModem& operator=(const FakeModem&) = delete;

  const std::string& device() const { return device_; }
  // Everything the program has written so far.
  const std::string& heard() {
    readWaiting();
    return heard_;
  }
  // Bytes written here arrive at the program's slave side as the modem's reply.
  void say(std::string_view text) { EXPECT_EQ(::write(master_, text.data(), text.size()), ssize_t(text.size())); }
  // The line settings the program gave the port (the master side reports the slave's).
  termios lineSettings() const {
    termios settings{};
    EXPECT_EQ(tcgetattr(master_, &settings), 0);
    return settings;
  }
  // Once the program has opened the port: whether it has closed it again (the
  // master reads an error, not "nothing yet", when no slave is open).
  bool portClosed() {
    readWaiting();
    char byte;
    // With a slave open and nothing waiting, the non-blocking read fails with EAGAIN instead, so
    // this gives false.
    return ::read(master_, &byte, 1) < 0 && errno == EIO;
  }

 private:
  void readWaiting() {
    char buffer[256];
    ssize_t n;
    while ((n = ::read(master_, buffer, sizeof buffer)) > 0) heard_.append(buffer, static_cast<std::size_t>(n));
  }
  int master_ = -1;
  std::string device_;
  std::string heard_;
};

struct frmDialerTest : RecordDisplayFixture {
  FakeModem modem;
  std::unique_ptr<frmSRD> srd;
  std::unique_ptr<frmFRD> frd;

  frmDialerTest() {
    // Port 1 is resolved through PAVOLISTRA_COMM1, which names the pseudo-terminal's slave side.
    session.settings.dialerPort = 1;
    setenv("PAVOLISTRA_COMM1", modem.device().c_str(), 1);
  }
  ~frmDialerTest() override {
    // Any dialer windows still open are deleted before the record displays that opened them.
    for (QWidget* window : QApplication::topLevelWidgets())
      if (qobject_cast<frmDialer*>(window)) delete window;
    srd.reset();
    frd.reset();
    unsetenv("PAVOLISTRA_COMM1");
  }

  StudentRecord Student(std::int16_t number, const std::string& name) {
    StudentRecord s = NewStudentRecord(name, session.settings, clock.today());
    s.StudentNumber = number;
    return s;
  }
  // This writes the students file, loads the display and waits until it is the active window so
  // clicks reach it.
  void OpenStudentDisplay(const std::vector<StudentRecord>& students) {
    WriteStudents(session.dataFolder / kStudentsFile.name, students);
    srd = std::make_unique<frmSRD>(session, [] {});
    srd->load();
    session.knownStudentCount = session.studentCount;
    srd->showFromMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(srd.get()));
  }
  void OpenFamilyDisplay(const std::vector<FamilyRecord>& families) {
    std::string bytes;
    for (const FamilyRecord& f : families) bytes += EncodeFamilyRecord(f);
    WriteBytes(session.dataFolder / kFamilyFile.name, bytes);
    // The family display also needs a students file and student tables, here empty.
    WriteStudents(session.dataFolder / kStudentsFile.name, {});
    LoadStudentTables(session);
    session.knownStudentCount = session.studentCount;
    frd = std::make_unique<frmFRD>(session, [] {});
    frd->load();
    session.knownFamilyCount = session.familyCount;
    frd->showFromMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frd.get()));
  }
  // The record display's "Tel": the dialer it opens.
  frmDialer* Telephone(QWidget* display, const char* button) {
    QTest::mouseClick(FindControl<QPushButton>(display, button), Qt::LeftButton);
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* dialer = qobject_cast<frmDialer*>(window); dialer && dialer->isVisible()) return dialer;
    ADD_FAILURE() << "no dialer";
    return nullptr;
  }
  QPushButton* Button(frmDialer* dialer, const char* name) { return FindControl<QPushButton>(dialer, name); }
  void Click(frmDialer* dialer, const char* name) { QTest::mouseClick(Button(dialer, name), Qt::LeftButton); }
  void Choose(frmDialer* dialer, const char* option) {
    // On the round indicator: the option's row is wider than its caption.
    QRadioButton* button = FindControl<QRadioButton>(dialer, option);
    // The click lands 6 pixels in, level with the middle of the button.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    EXPECT_TRUE(button->isChecked()) << option;
  }
  QString Status(frmDialer* dialer) { return FindControl<QLabel>(dialer, "Status")->text(); }
  bool Hears(const std::string& text) {
    // This waits until everything heard equals the text exactly, so any extra byte also fails, up
    // to kWaitMs.
    return QTest::qWaitFor([&] { return modem.heard() == text; }, kWaitMs);
  }
  // Dial and Esc enabled, Cancel disabled.
  void ExpectReady(frmDialer* dialer) {
    EXPECT_TRUE(Button(dialer, "DialButton")->isEnabled());
    EXPECT_TRUE(Button(dialer, "QuitButton")->isEnabled());
    EXPECT_FALSE(Button(dialer, "CancelButton")->isEnabled());
  }
  bool BecomesReady(frmDialer* dialer) {
    // The dialer re-enables Dial only after its hang-up finishes, so the test waits for it.
    return QTest::qWaitFor([&] { return Button(dialer, "DialButton")->isEnabled(); }, kWaitMs);
  }
};

TEST_F(frmDialerTest, DialsAStudentsPhone1WaitsForTheModemsOkTellsToPickUpAndHangsUp) {
  StudentRecord ada = Student(42, "Lane, Ada");
  ada.Phone1 = "555-123-4567";
  OpenStudentDisplay({ada});
  frmDialer* dialer = Telephone(srd.get(), "cmdTelephone");
  ASSERT_NE(dialer, nullptr);
  EXPECT_EQ(dialer->windowTitle(), "Pavolistra Phone Dialer");
  EXPECT_FALSE(dialer->windowFlags() & Qt::WindowCloseButtonHint);
  // Opening from the student display sets returnTo to 'S' and disables the display.
  EXPECT_EQ(session.returnTo, 'S');
  EXPECT_FALSE(srd->isEnabled());
  EXPECT_TRUE(FindControl<QRadioButton>(dialer, "optPhone1")->isChecked());
  EXPECT_TRUE(Button(dialer, "DialButton")->isDefault());
  ExpectReady(dialer);
  const QString statusBefore = Status(dialer);

  Click(dialer, "DialButton");
  ASSERT_TRUE(Hears("ATDT555-123-4567;\r")) << modem.heard();
  // The settings are read while the program still has the port open, right after the dial command
  // is heard.
  const termios line = modem.lineSettings();
  EXPECT_EQ(cfgetispeed(&line), B9600);
  EXPECT_EQ(cfgetospeed(&line), B9600);
  EXPECT_EQ(line.c_cflag & CSIZE, tcflag_t(CS8));
  EXPECT_FALSE(line.c_cflag & PARENB);
  EXPECT_FALSE(line.c_cflag & CSTOPB);
  EXPECT_FALSE(Button(dialer, "DialButton")->isEnabled());
  EXPECT_FALSE(Button(dialer, "QuitButton")->isEnabled());
  EXPECT_TRUE(Button(dialer, "CancelButton")->isEnabled());
  EXPECT_EQ(Status(dialer), "Dialing - 555-123-4567");

  modem.say("\r\nO");
  // The wait lets the partial reply reach the program; half an OK must not yet show the box.
  QTest::qWait(150);
  EXPECT_TRUE(dialogs.shown.empty());
  dialogs.expect("Pavolistra Phone Dialer");
  modem.say("K\r\n");
  ASSERT_TRUE(Hears("ATDT555-123-4567;\rATH\r")) << modem.heard();
  ASSERT_TRUE(BecomesReady(dialer));
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text(), kPickUp);
  EXPECT_EQ(dialogs.beeps, 1);
  EXPECT_TRUE(modem.portClosed());
  ExpectReady(dialer);
  // The status line goes back to what it showed before the dial, not necessarily to empty.
  EXPECT_EQ(Status(dialer), statusBefore);

  // Esc with the port closed sends nothing and gives the display back.
  Click(dialer, "QuitButton");
  EXPECT_TRUE(srd->isEnabled());
  EXPECT_FALSE(dialer->isVisible());
  QTest::qWait(50);
  // Esc with the port closed adds nothing after the earlier hang-up.
  EXPECT_EQ(modem.heard(), "ATDT555-123-4567;\rATH\r");
}

TEST_F(frmDialerTest, CancelBeforeTheModemAnswersHangsUpWithoutTheMessage) {
  StudentRecord ada = Student(42, "Lane, Ada");
  ada.Phone3 = "555-0100";
  OpenStudentDisplay({ada});
  frmDialer* dialer = Telephone(srd.get(), "cmdTelephone");
  ASSERT_NE(dialer, nullptr);
  Choose(dialer, "optPhone3");
  Click(dialer, "DialButton");
  // Phone3's "555-0100" is 8 characters, padded with four blanks to twelve.
  ASSERT_TRUE(Hears("ATDT555-0100    ;\r")) << modem.heard();
  // RING does not end the wait; only Cancel does, and it hangs up without the pick-up box.
  modem.say("\r\nRING\r\n");
  QTest::qWait(100);
  Click(dialer, "CancelButton");
  ASSERT_TRUE(Hears("ATDT555-0100    ;\rATH\r")) << modem.heard();
  ASSERT_TRUE(BecomesReady(dialer));
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(dialogs.beeps, 0);
  EXPECT_TRUE(modem.portClosed());
  ExpectReady(dialer);
  EXPECT_EQ(Status(dialer), "");
}

TEST_F(frmDialerTest, TwoDialsInARowTheSecondWaitsForItsOwnOk) {
  StudentRecord ada = Student(42, "Lane, Ada");
  ada.Phone2 = "555-0142";
  OpenStudentDisplay({ada});
  frmDialer* dialer = Telephone(srd.get(), "cmdTelephone");
  ASSERT_NE(dialer, nullptr);
  Choose(dialer, "optPhone2");
  const std::string dial = "ATDT555-0142    ;\r";
  Click(dialer, "DialButton");
  ASSERT_TRUE(Hears(dial)) << modem.heard();
  dialogs.expect("Pavolistra Phone Dialer");
  modem.say("\r\nOK\r\n");
  ASSERT_TRUE(Hears(dial + "ATH\r")) << modem.heard();
  ASSERT_TRUE(BecomesReady(dialer));
  // The modem's OK to the hang-up comes after the port has closed.
  modem.say("\r\nOK\r\n");

  Click(dialer, "DialButton");
  ASSERT_TRUE(Hears(dial + "ATH\r" + dial)) << modem.heard();
  // After 200 ms there is still only the first box and Cancel is enabled, so the second dial is
  // still waiting.
  QTest::qWait(200);
  EXPECT_EQ(dialogs.shown.size(), 1u);
  EXPECT_TRUE(Button(dialer, "CancelButton")->isEnabled());
  dialogs.expect("Pavolistra Phone Dialer");
  modem.say("\r\nOK\r\n");
  ASSERT_TRUE(Hears(dial + "ATH\r" + dial + "ATH\r")) << modem.heard();
  ASSERT_TRUE(BecomesReady(dialer));
  EXPECT_EQ(dialogs.shown.size(), 2u);
}

TEST_F(frmDialerTest, TheEmptyFormsAndABlankNumberBeepAndNeverOpenThePort) {
  // Any attempt to open this port would show the port message, which nobody expects.
  setenv("PAVOLISTRA_COMM1", (folder.path() / "no-such-device").c_str(), 1);
  StudentRecord ada = Student(42, "Lane, Ada");
  ada.Phone1 = "";
  ada.Phone2 = "--";
  ada.Phone3 = "000-0000";
  OpenStudentDisplay({ada});
  frmDialer* dialer = Telephone(srd.get(), "cmdTelephone");
  ASSERT_NE(dialer, nullptr);
  int beeps = 0;
  for (const char* option : {"optPhone1", "optPhone2", "optPhone3"}) {
    SCOPED_TRACE(option);
    Choose(dialer, option);
    Click(dialer, "DialButton");
    // Each empty form adds exactly one beep and leaves the window ready.
    EXPECT_EQ(dialogs.beeps, ++beeps);
    ExpectReady(dialer);
    EXPECT_EQ(Status(dialer), "");
  }
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(frmDialerTest, AnotherNumberIsAskedForAndSentWithoutItsControlCharacters) {
  OpenStudentDisplay({Student(42, "Lane, Ada")});
  frmDialer* dialer = Telephone(srd.get(), "cmdTelephone");
  ASSERT_NE(dialer, nullptr);
  Choose(dialer, "optAnotherNumber");
  EXPECT_EQ(FindControl<QRadioButton>(dialer, "optAnotherNumber")->toolTip(),
            " You Want To Enter A Different Phone Number ");
  // An empty answer stops without a beep or opening the port.
  dialogs.expectInput("");
  Click(dialer, "DialButton");
  ASSERT_EQ(dialogs.inputsShown.size(), 1u);
  EXPECT_EQ(dialogs.inputsShown[0].prompt, "Enter the phone number that you want Pavolistra to dial.");
  EXPECT_EQ(dialogs.inputsShown[0].title, "Pavolistra Phone Dialer");
  ExpectReady(dialer);
  EXPECT_EQ(dialogs.beeps, 0);

  // The carriage return is removed, and the typed number is sent without padding.
  dialogs.expectInput("555\r0199");
  Click(dialer, "DialButton");
  ASSERT_TRUE(Hears("ATDT5550199;\r")) << modem.heard();
  EXPECT_EQ(Status(dialer), "Dialing - 5550199");
  dialogs.expect("Pavolistra Phone Dialer");
  modem.say("\r\nOK\r\n");
  ASSERT_TRUE(Hears("ATDT5550199;\rATH\r")) << modem.heard();
  ASSERT_TRUE(BecomesReady(dialer));
}

TEST_F(frmDialerTest, APortWithNoDeviceGivesThePortMessageAndTheWindowIsReadyForAnotherTry) {
  OpenStudentDisplay({Student(42, "Lane, Ada")});
  StudentRecord ada = srd->currentStudent();
  struct Case {
    const char* what;
    double port;
    std::string device;  // PAVOLISTRA_COMM1
  };
  const std::filesystem::path missing = folder.path() / "no-such-device";
  // Port 0 and port 2.5 have no device even though the variable names the modem, and port 1 names
  // a missing path. Each case dials twice to show the window is ready again after the message.
  for (const Case& c : {Case{"port 0", 0, modem.device()}, Case{"port 2.5", 2.5, modem.device()},
                        Case{"port 1 named as a missing device", 1, missing.string()}}) {
    SCOPED_TRACE(c.what);
    session.settings.dialerPort = c.port;
    setenv("PAVOLISTRA_COMM1", c.device.c_str(), 1);
    dialogs.shown.clear();
    frmDialer* dialer = Telephone(srd.get(), "cmdTelephone");
    ASSERT_NE(dialer, nullptr);
    Choose(dialer, "optAnotherNumber");
    for (int attempt = 0; attempt < 2; ++attempt) {
      dialogs.expectInput("555-0101");
      dialogs.expect("Pavolistra");
      Click(dialer, "DialButton");
      ASSERT_EQ(dialogs.shown.size(), std::size_t(attempt + 1));
      EXPECT_EQ(dialogs.shown.back().text(), kPortMissing);
      ExpectReady(dialer);
      EXPECT_EQ(Status(dialer), "");
    }
    Click(dialer, "QuitButton");
    EXPECT_TRUE(srd->isEnabled());
  }
  QTest::qWait(50);
  // Across all three cases the modem heard nothing, so the port was never opened.
  EXPECT_EQ(modem.heard(), "");
}

TEST_F(frmDialerTest, TheEscapeKeyAndACloseActOnlyAsEscDoesAndNotWhileDialling) {
  StudentRecord ada = Student(42, "Lane, Ada");
  ada.Phone1 = "555-0123";
  OpenStudentDisplay({ada});
  frmDialer* dialer = Telephone(srd.get(), "cmdTelephone");
  ASSERT_NE(dialer, nullptr);
  Click(dialer, "DialButton");
  ASSERT_TRUE(Hears("ATDT555-0123    ;\r")) << modem.heard();
  // While dialling, the Escape key and close() are refused: the window stays up and the display
  // stays disabled.
  QTest::keyClick(dialer, Qt::Key_Escape);
  EXPECT_FALSE(dialer->close());
  EXPECT_TRUE(dialer->isVisible());
  EXPECT_FALSE(srd->isEnabled());
  EXPECT_TRUE(Button(dialer, "CancelButton")->isEnabled());

  Click(dialer, "CancelButton");
  ASSERT_TRUE(BecomesReady(dialer));
  // Once ready, close() is accepted, gives the display back, and sends nothing more.
  EXPECT_TRUE(dialer->close());
  EXPECT_TRUE(srd->isEnabled());
  QTest::qWait(50);
  EXPECT_EQ(modem.heard(), "ATDT555-0123    ;\rATH\r");

  dialer = Telephone(srd.get(), "cmdTelephone");
  ASSERT_NE(dialer, nullptr);
  // With no dial under way, the Escape key closes the dialer just as Esc does.
  QTest::keyClick(dialer, Qt::Key_Escape);
  EXPECT_FALSE(dialer->isVisible());
  EXPECT_TRUE(srd->isEnabled());
}

TEST_F(frmDialerTest, TheFamilyDisplayDialsTheWorkPhoneJustTyped) {
  FamilyRecord family = NewFamilyRecord("Lane, Ada", 7, session.settings);
  family.WorkPhone = "555-0100";
  OpenFamilyDisplay({family});
  // Typed, and the cursor still in the field.
  QLineEdit* workPhone = FindControl<QLineEdit>(frd.get(), "txtFRD6");
  // Focus comes by the Tab reason, and selecting all makes the typed digits replace the stored
  // work phone.
  workPhone->setFocus(Qt::TabFocusReason);
  workPhone->selectAll();
  QTest::keyClicks(workPhone, "555-0177");
  frmDialer* dialer = Telephone(frd.get(), "cmdPhone");
  ASSERT_NE(dialer, nullptr);
  EXPECT_EQ(session.returnTo, 'F');
  EXPECT_FALSE(frd->isEnabled());
  Choose(dialer, "optPhone2");
  Click(dialer, "DialButton");
  // The dialer dials the text still being typed, not the stored 555-0100, padded to twelve
  // characters.
  ASSERT_TRUE(Hears("ATDT555-0177    ;\r")) << modem.heard();
  // The family record already holds the typed number by the time the dial is sent.
  EXPECT_EQ(frd->currentFamily().WorkPhone, "555-0177");
  Click(dialer, "CancelButton");
  ASSERT_TRUE(BecomesReady(dialer));
  Click(dialer, "QuitButton");
  EXPECT_TRUE(frd->isEnabled());
  EXPECT_EQ(modem.heard(), "ATDT555-0177    ;\rATH\r");
}

}  // namespace
}  // namespace pv::test
