/*
 * Derives the data folder as program folder / year name / "STUDIO" plus location number.
 */
#include "records/Session.h"

namespace pv {

std::filesystem::path ComputeDataFolder(const Settings& settings) {
  return std::filesystem::path(settings.programFolder) / settings.yearName /
         ("STUDIO" + std::to_string(settings.locationNumber));
}

}  // namespace pv
