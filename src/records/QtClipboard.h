#pragma once
// The system clipboard, through Qt.
#include "records/Clipboard.h"

namespace pv {

class QtClipboard : public Clipboard {
 public:
  // The text as Latin-1, as every file and list of the program holds it.
  void setText(const std::string& text) override;
};

}  // namespace pv
