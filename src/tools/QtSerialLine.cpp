#include "tools/QtSerialLine.h"

namespace pv {
namespace {

// How long a write may wait for the driver to take the last of a command.
constexpr int kWriteWaitMs = 2000;

}  // namespace

QtSerialLine::QtSerialLine() {
  QObject::connect(&port_, &QSerialPort::readyRead, [this] { announceArrival(); });
}

bool QtSerialLine::open(double portNumber) {
  const std::optional<std::string> device = SerialDevice(portNumber);
  if (!device) return false;
  // A name with a path is used as it stands.
  port_.setPortName(QString::fromLocal8Bit(device->c_str()));
  if (!port_.open(QIODevice::ReadWrite)) return false;
  const bool set = port_.setBaudRate(QSerialPort::Baud9600) && port_.setParity(QSerialPort::NoParity) &&
                   port_.setDataBits(QSerialPort::Data8) && port_.setStopBits(QSerialPort::OneStop) &&
                   port_.setFlowControl(QSerialPort::NoFlowControl);
  if (!set) {
    port_.close();
    return false;
  }
  return true;
}

void QtSerialLine::clearReceived() {
  port_.clear(QSerialPort::Input);
  port_.readAll();
}

void QtSerialLine::write(std::string_view text) {
  port_.write(text.data(), static_cast<qint64>(text.size()));
  // Written now rather than when the event loop next runs: a hang-up is
  // followed at once by the close, which would drop what is still queued.
  port_.flush();
  if (port_.bytesToWrite() > 0) port_.waitForBytesWritten(kWriteWaitMs);
}

std::string QtSerialLine::readArrived() {
  const QByteArray bytes = port_.readAll();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void QtSerialLine::close() { port_.close(); }

}  // namespace pv
