#include "families/FindFamily.h"

namespace pv {

void FindSelectAFamily(Session&, const std::function<void(int)>&) {}

}  // namespace pv
