#pragma once
// The system clipboard as the logic sees it: the program sets the real one,
// tests a recording one.
#include <string>

namespace pv {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void setText(const std::string& text) = 0;
};

}  // namespace pv
