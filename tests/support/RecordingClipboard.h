#pragma once
// A clipboard that keeps what the program copied.
#include <string>

#include "records/Clipboard.h"

namespace pv {

class RecordingClipboard : public Clipboard {
 public:
  void setText(const std::string& value) override { text = value; }
  std::string text;
};

}  // namespace pv
