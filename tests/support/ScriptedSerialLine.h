#pragma once
// A serial line with a modem the test plays: what the dialer writes is
// recorded, what the test delivers arrives (and is announced while the line
// is open). Characters delivered and not read stay on the line across a close,
// as in a driver's receive buffer, until a read or clear takes them.
#include <string>
#include <vector>

#include "tools/SerialLine.h"

namespace pv::test {

class ScriptedSerialLine : public SerialLine {
 public:
  bool open(double portNumber) override {
    ++opens;
    openedPorts.push_back(portNumber);
    open_ = portAvailable;
    return open_;
  }
  bool isOpen() const override { return open_; }
  void clearReceived() override { pending.clear(); }
  void write(std::string_view text) override {
    if (!open_) writtenWhileClosed += text;
    written += text;
  }
  std::string readArrived() override {
    std::string arrived;
    arrived.swap(pending);
    return arrived;
  }
  void close() override {
    open_ = false;
    ++closes;
  }

  // The modem says `text`.
  void deliver(const std::string& text) {
    pending += text;
    if (open_) announceArrival();
  }

  bool portAvailable = true;
  int opens = 0;
  int closes = 0;
  std::vector<double> openedPorts;
  std::string written;
  std::string writtenWhileClosed;
  std::string pending;

 private:
  bool open_ = false;
};

}  // namespace pv::test
