#include "dataset/EmptyYear.h"

namespace pv {

EmptyYearResult MakeEmptyYear(const std::filesystem::path&, const std::string&, int) { return {false, "not made yet"}; }

}  // namespace pv
