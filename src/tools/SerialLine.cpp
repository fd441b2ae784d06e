/*
 * Maps a serial port number to its device name, with an environment variable taking precedence
 * over the default serial device.
 */
#include "tools/SerialLine.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace pv {

std::optional<std::string> SerialDevice(double portNumber) {
  // Also refuses NaN, which fails every comparison.
  if (!(portNumber >= 1 && portNumber <= std::numeric_limits<int>::max()) || std::floor(portNumber) != portNumber)
    return std::nullopt;
  const int port = static_cast<int>(portNumber);
  const std::string variable = "PAVOLISTRA_COMM" + std::to_string(port);
  if (const char* device = std::getenv(variable.c_str()); device && *device) return std::string(device);
  // Port numbers count from 1 and devices from 0, so port 2 gives /dev/ttyS1.
  return "/dev/ttyS" + std::to_string(port - 1);
}

}  // namespace pv
