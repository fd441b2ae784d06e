#pragma once
// The side files of the program folder keyed by a student's or a family's
// number (StRD.dat, FmRD.dat, StRD2.dat, FmRd2.dat): records whose first two
// bytes are the number. Removing a number rewrites the file whole, crash-safe,
// under its lock, keeping every other record in its order.
#include <cstdint>
#include <string>
#include <string_view>

#include "records/SharedFile.h"

namespace pv {

// The records of `bytes` without those holding `number`; a short last record
// is kept as it is.
std::string RecordsWithoutNumber(std::string_view bytes, std::size_t recordLength, std::int16_t number);

// Under the lock `file` holds: the file rewritten without the number's
// records. False (nothing written) when it held none.
bool RemoveNumberRecords(RecordFile& file, std::int16_t number);

}  // namespace pv
