#pragma once
// STUDENTS.DAT written from records and read back one record at a time.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "students/StudentRecord.h"

namespace pv::test {

inline void WriteStudents(const std::filesystem::path& file, const std::vector<StudentRecord>& students) {
  std::string bytes;
  for (const StudentRecord& s : students) bytes += EncodeStudentRecord(s);
  WriteBytes(file, bytes);
}

// Record `r`, counted from 1.
inline StudentRecord StudentOnDisk(const std::filesystem::path& file, std::int64_t r) {
  return DecodeStudentRecord(
      ReadBytes(file).substr(static_cast<std::size_t>(r - 1) * kStudentRecordLength, kStudentRecordLength));
}

}  // namespace pv::test
