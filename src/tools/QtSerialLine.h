#pragma once
// The serial line on this system, through Qt SerialPort: port N is the device
// SerialDevice names, opened at 9600 bits per second, no parity, 8 data bits,
// 1 stop bit, without flow control.
#include <QSerialPort>

#include "tools/SerialLine.h"

namespace pv {

class QtSerialLine : public SerialLine {
 public:
  QtSerialLine();

  bool open(double portNumber) override;
  bool isOpen() const override { return port_.isOpen(); }
  void clearReceived() override;
  void write(std::string_view text) override;
  std::string readArrived() override;
  void close() override;

 private:
  QSerialPort port_;
};

}  // namespace pv
