#pragma once
// The serial line the telephone dialer drives its modem through: a port opened
// by the number the settings give (`DialerPort`), at 9600 bits per second, no
// parity, 8 data bits and 1 stop bit. The program passes the Qt implementation;
// tests pass a scripted one or point a port at a pseudo-terminal.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pv {

class SerialLine {
 public:
  virtual ~SerialLine() = default;

  // Opens port `portNumber` (the device SerialDevice names); false when there
  // is no such device or it cannot be opened.
  virtual bool open(double portNumber) = 0;
  virtual bool isOpen() const = 0;
  // Throws away whatever has arrived and not been read.
  virtual void clearReceived() = 0;
  // Sends `text` on its way before returning, so that a close right after
  // loses none of it.
  virtual void write(std::string_view text) = 0;
  // What has arrived since the last read or clear.
  virtual std::string readArrived() = 0;
  virtual void close() = 0;

  // `arrived` runs on the window's thread each time characters arrive on the
  // open line.
  void setArrival(std::function<void()> arrived) { arrived_ = std::move(arrived); }

 protected:
  void announceArrival() {
    if (arrived_) arrived_();
  }

 private:
  std::function<void()> arrived_;
};

// The device of port `portNumber`: the value of the environment variable
// PAVOLISTRA_COMM<N> when it is set (a USB modem, a pseudo-terminal), else
// /dev/ttyS<N-1> (port 1 is the first serial port). A number below 1 or not
// whole names no device.
std::optional<std::string> SerialDevice(double portNumber);

}  // namespace pv
