#include "tools/frmHelp.h"

namespace pv {

void ShowHelp(Session&, const HelpTopic&, QWidget*, std::optional<int>) {}

}  // namespace pv
