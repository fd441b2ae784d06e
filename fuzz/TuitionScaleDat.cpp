// TuitionScale.dat and TuitionScale2.dat: the fourteen amounts, and the prices
// they give for any count of classes and any week of minutes.
#include "FuzzSupport.h"
#include "billing/TuitionScale.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pv;
  static fuzz::FuzzSession fuzzing(fuzz::TempRoot());
  const std::string_view text = fuzz::Bytes(data, size);
  const TuitionScale scale = ParseTuitionScale(text);
  for (int classes = -1; classes <= 30; ++classes) {
    StudentTuitionByClasses(scale, classes);
    FamilyTuitionByClasses(scale, classes);
  }
  for (int minutes : {-60, 0, 1, 59, 60, 89, 90, 419, 420, 3000, 32767})
    TuitionByMinutes(scale, minutes);

  const std::filesystem::path path = fuzz::TempRoot() / "TuitionScale.dat";
  fuzz::WriteFile(path, text);
  const TuitionScale read = ReadTuitionScaleIfPresent(fuzzing.dialogs, path);
  fuzz::Expect(size < 2 ? !read.inUse() : read == scale, "the file read differently from its text");
  return 0;
}
