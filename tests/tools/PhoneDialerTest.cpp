// The telephone dialer's steps against a scripted modem and a scripted person.
#include "tools/PhoneDialer.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <limits>

#include "ScriptedDialogs.h"
#include "ScriptedSerialLine.h"

namespace pv::test {
namespace {

constexpr const char* kPickUp = "Pick up the phone and press <Enter> or click [OK].";
constexpr const char* kPortMissing =
    "The COM PORT is not available. Change the CommPort property to another port.";

// The dialer under test works against scripted dialogs and a scripted serial line, on port 1. The
// three stored numbers map in order to Phone1, Phone2 and Phone3. Only the first is dialable: "--"
// and "000-0000" are the forms the dialer treats as empty.
struct PhoneDialerTest : ::testing::Test {
  ScriptedDialogs dialogs;
  ScriptedSerialLine line;
  PhoneDialer dialer{dialogs, line, 1};
  PhoneNumbers numbers{"555-123-4567", "--", "000-0000"};

  PhoneDialerTest() {
    // The line's arrival hook calls arrived() at once. Each deliver() therefore feeds the dialer
    // synchronously, inside the test's own call, and assertions right after a deliver() see its
    // full effect.
    dialer.changed = [this] { ++changes; };
    line.setArrival([this] { dialer.arrived(); });
  }
  // This is the idle state every ended dial must return to: not dialling, Cancel disabled, port
  // closed.
  void ExpectReady() {
    EXPECT_FALSE(dialer.dialing());
    EXPECT_FALSE(dialer.cancelEnabled());
    EXPECT_FALSE(line.isOpen());
  }
  int changes = 0;
};

// The OK is split as "\r\nO" and "K\r\n", so the dialer must keep received text between arrivals
// and match across them. Inside the box's callback only the dial command has been written. The
// hang-up therefore comes after the box is dismissed, and the extra OK delivered there is not
// acted on.
TEST_F(PhoneDialerTest, DialsWaitsForOkSplitOverTwoArrivalsThenTellsToPickUpAndHangsUp) {
  dialer.dial(NumberChoice::Phone1, numbers);
  // The dial command is ATDT, the number, a semicolon and a carriage return. In the Hayes command
  // set the semicolon keeps the modem in command mode after dialling, so it answers OK rather than
  // waiting for a connection.
  EXPECT_EQ(line.written, "ATDT555-123-4567;\r");
  EXPECT_EQ(line.openedPorts, std::vector<double>{1});
  EXPECT_TRUE(dialer.dialing());
  EXPECT_TRUE(dialer.cancelEnabled());
  EXPECT_EQ(dialer.status(), "Dialing - 555-123-4567");

  line.deliver("\r\nO");
  EXPECT_TRUE(dialer.dialing());
  EXPECT_TRUE(dialogs.shown.empty());
  // Whatever the modem says while the box is up changes nothing.
  dialogs.expect("Pavolistra Phone Dialer", Answer::Ok, [&] {
    EXPECT_TRUE(dialer.dialing());
    EXPECT_EQ(line.written, "ATDT555-123-4567;\r");
    line.deliver("\r\nOK\r\n");
  });
  line.deliver("K\r\n");
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text(), kPickUp);
  EXPECT_EQ(dialogs.shown[0].buttons, Buttons::Ok);
  EXPECT_EQ(dialogs.beeps, 1);
  // ATH follows the dial command on the same open port. writtenWhileClosed staying empty shows the
  // hang-up is written before the close, not after.
  EXPECT_EQ(line.written, "ATDT555-123-4567;\rATH\r");
  EXPECT_EQ(line.closes, 1);
  EXPECT_TRUE(line.writtenWhileClosed.empty());
  ExpectReady();
  EXPECT_EQ(dialer.status(), "");
  // The changed callback must have fired so a window can refresh its buttons and status line.
  EXPECT_GT(changes, 0);
}

// NO CARRIER, RING and BUSY each leave the dialer waiting; only OK ends the wait. Cancel instead
// writes ATH and closes, with no box and no beep.
TEST_F(PhoneDialerTest, RepliesOtherThanOkKeepTheWaitAndCancelEndsItWithAHangUpAndNoMessage) {
  dialer.dial(NumberChoice::Phone1, numbers);
  line.deliver("\r\nNO CARRIER\r\nRING\r\nBUSY\r\n");
  EXPECT_TRUE(dialer.dialing());
  dialer.cancel();
  EXPECT_EQ(line.written, "ATDT555-123-4567;\rATH\r");
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(dialogs.beeps, 0);
  ExpectReady();
  // A late OK finds nobody waiting.
  line.deliver("\r\nOK\r\n");
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PhoneDialerTest, ANumberIsDialledAsStoredTwelveCharactersWithItsTrailingBlanks) {
  numbers[2] = "555-0142";
  dialer.dial(NumberChoice::Phone3, numbers);
  // Stored numbers are dialled padded to twelve characters. "555-0142" has 8, so four blanks
  // follow it before the semicolon. The status line shows the number without them.
  EXPECT_EQ(line.written, "ATDT555-0142    ;\r");
  EXPECT_EQ(dialer.status(), "Dialing - 555-0142");
}

TEST_F(PhoneDialerTest, ControlCharactersNeverReachTheModemNorTheStatusLine) {
  // A carriage return would end the dial command and start another.
  numbers[0] = "555\r-01\x7f" "42";
  dialer.dial(NumberChoice::Phone1, numbers);
  // Padding comes before the control characters are dropped. The stored text is 10 characters, so
  // it gets 2 blanks, making 12. Removing \r and \x7f then leaves "555-0142" plus those 2 blanks.
  EXPECT_EQ(line.written, "ATDT555-0142  ;\r");
  EXPECT_EQ(dialer.status(), "Dialing - 555-0142");
  // Characters below 0x20 and DEL are removed wherever they stand; the ordinary space inside the
  // number is kept.
  EXPECT_EQ(DialableNumber("\t1\x1f" "2 3\n\x7f"), "12 3");
}

TEST_F(PhoneDialerTest, TheEmptyFormsAndBlanksAreNotDialled) {
  // Surrounding blanks and control characters are removed before the comparison, so " -- " and
  // "\r--" count as the empty form "--".
  for (const std::string number : {"--", "000-0000", "", "            ", " -- ", "  000-0000  ", "\r\n", "\r--"}) {
    SCOPED_TRACE("\"" + number + "\"");
    // The beep count is taken per case so that each case must add exactly one beep.
    const int beeps = dialogs.beeps;
    numbers[1] = number;
    dialer.dial(NumberChoice::Phone2, numbers);
    EXPECT_EQ(dialogs.beeps, beeps + 1);
    EXPECT_EQ(line.opens, 0);
    EXPECT_EQ(line.written, "");
    EXPECT_EQ(dialer.status(), "");
    ExpectReady();
  }
  // Only the listed empty forms are refused; a number that merely contains zeros or dashes is
  // dialled.
  EXPECT_FALSE(IsUndialable("555-0000"));
  EXPECT_FALSE(IsUndialable("0"));
}

TEST_F(PhoneDialerTest, AnotherNumberIsAskedForAndAnEmptyAnswerStops) {
  // Three answers are queued, one per dial. A dismissed box (nullopt) and an empty answer both
  // stop quietly, without a beep or opening the port.
  dialogs.expectInput(std::nullopt);
  dialogs.expectInput("");
  dialogs.expectInput("555\t0199\r");
  dialer.dial(NumberChoice::AnotherNumber, numbers);
  dialer.dial(NumberChoice::AnotherNumber, numbers);
  EXPECT_EQ(line.opens, 0);
  EXPECT_EQ(dialogs.beeps, 0);
  ExpectReady();
  dialer.dial(NumberChoice::AnotherNumber, numbers);
  ASSERT_EQ(dialogs.inputsShown.size(), 3u);
  EXPECT_EQ(dialogs.inputsShown[0].prompt, "Enter the phone number that you want Pavolistra to dial.");
  EXPECT_EQ(dialogs.inputsShown[0].title, "Pavolistra Phone Dialer");
  EXPECT_EQ(dialogs.inputsShown[0].defaultAnswer, "");
  // A typed number loses its tab and carriage return, giving "5550199", but unlike a stored number
  // it is not padded to twelve characters.
  EXPECT_EQ(line.written, "ATDT5550199;\r");
  EXPECT_EQ(dialer.status(), "Dialing - 5550199");
}

// When the port cannot be opened, the port message is shown, and nothing is written. There is no
// close because nothing was opened.
TEST_F(PhoneDialerTest, APortThatCannotBeOpenedIsNeitherWrittenNorHungUpAndTheWindowIsReadyAgain) {
  line.portAvailable = false;
  dialogs.expect("Pavolistra");
  dialer.dial(NumberChoice::Phone1, numbers);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text(), kPortMissing);
  EXPECT_EQ(line.written, "");
  EXPECT_EQ(line.closes, 0);
  ExpectReady();
  EXPECT_EQ(dialer.status(), "");
  // Another try meets the same port.
  dialogs.expect("Pavolistra");
  dialer.dial(NumberChoice::Phone1, numbers);
  // The second dial opens the port again (opens reaches 2), so the earlier failure is not
  // remembered.
  EXPECT_EQ(line.opens, 2);
  EXPECT_TRUE(dialogs.done());
}

TEST_F(PhoneDialerTest, EachDialStartsCleanWhateverTheLastOneLeft) {
  // The modem's OK to the hang-up arrives after the close and waits on the line.
  dialogs.expect("Pavolistra Phone Dialer");
  dialer.dial(NumberChoice::Phone1, numbers);
  // The first OK answers the dial and is handled inside the scripted box. The second is the
  // modem's reply to ATH; the port is closed by then, so it stays in line.pending.
  line.deliver("\r\nOK\r\n");
  line.deliver("\r\nOK\r\n");
  ASSERT_EQ(line.pending, "\r\nOK\r\n");
  // The next dial must not take the stale OK as its own answer: it is still dialling and no second
  // box has appeared.
  dialer.dial(NumberChoice::Phone1, numbers);
  EXPECT_TRUE(dialer.dialing());
  EXPECT_EQ(dialogs.shown.size(), 1u);

  // An OK that arrived unannounced as Cancel was clicked: the OK wins, and the
  // Cancel does not carry over into the next dial.
  dialogs.expect("Pavolistra Phone Dialer");
  line.pending = "\r\nOK\r\n";
  // cancel() handles data already waiting on the line before hanging up, so the pending OK still
  // shows the pick-up box.
  dialer.cancel();
  EXPECT_EQ(dialogs.shown.size(), 2u);
  ExpectReady();
  // After that cancel, the next dial starts normally with Cancel enabled, so neither the stale OK
  // nor the cancel carries over.
  dialer.dial(NumberChoice::Phone1, numbers);
  EXPECT_TRUE(dialer.dialing());
  EXPECT_TRUE(dialer.cancelEnabled());
  EXPECT_EQ(line.written, "ATDT555-123-4567;\rATH\rATDT555-123-4567;\rATH\rATDT555-123-4567;\r");
}

TEST_F(PhoneDialerTest, EscHangsUpOnlyAnOpenPortAndADialerGoingAwayMidDialHangsUp) {
  // quit() with no open port writes nothing.
  dialer.quit();
  EXPECT_EQ(line.written, "");
  ScriptedSerialLine modem;
  {
    PhoneDialer going(dialogs, modem, 1);
    going.dial(NumberChoice::Phone1, numbers);
    going.quit();  // Esc is disabled while dialling
    EXPECT_TRUE(modem.isOpen());
    EXPECT_EQ(modem.written, "ATDT555-123-4567;\r");
  }
  EXPECT_FALSE(modem.isOpen());
  EXPECT_EQ(modem.written, "ATDT555-123-4567;\rATH\r");
}

// SerialDevice(n) is /dev/ttyS(n-1), so port 1 is ttyS0 and port 4 is ttyS3. A non-empty
// PAVOLISTRA_COMMn overrides it; an empty one is ignored.
TEST(SerialDeviceTest, PortNIsTheNthSerialPortUnlessItsVariableNamesADevice) {
  unsetenv("PAVOLISTRA_COMM1");
  unsetenv("PAVOLISTRA_COMM4");
  EXPECT_EQ(SerialDevice(1), "/dev/ttyS0");
  EXPECT_EQ(SerialDevice(4), "/dev/ttyS3");
  setenv("PAVOLISTRA_COMM4", "/dev/ttyUSB0", 1);
  EXPECT_EQ(SerialDevice(4), "/dev/ttyUSB0");
  setenv("PAVOLISTRA_COMM4", "", 1);
  EXPECT_EQ(SerialDevice(4), "/dev/ttyS3");
  unsetenv("PAVOLISTRA_COMM4");
  // Zero, negative, fractional, out-of-range, NaN and infinite port numbers all give nullopt,
  // never a device path.
  for (double none : {0.0, -1.0, 2.5, 1e12, std::nan(""), std::numeric_limits<double>::infinity()})
    EXPECT_EQ(SerialDevice(none), std::nullopt) << none;
}

}  // namespace
}  // namespace pv::test
