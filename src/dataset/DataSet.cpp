#include "dataset/DataSet.h"

namespace pv {

DataSetRequest PracticeYearRequest(DayNumber today) { return {{120, 40, 30}, 1, today}; }
void WriteDataFolder(const std::filesystem::path&, const DataSetRequest&) {}
void WritePracticeYear(const std::filesystem::path&, DayNumber) {}
void WriteSchool(const std::filesystem::path&, const std::string&, int, const DataSetRequest&) {}

}  // namespace pv
