#include "billing/Recalculation.h"

#include <algorithm>
#include <limits>

#include "classes/ClassFile.h"
#include "families/FamilyRecord.h"
#include "records/DataFileHold.h"
#include "records/FileNames.h"
#include "records/FileRoutine.h"
#include "records/MessageBoxes.h"
#include "records/Printer.h"
#include "records/RecordFields.h"
#include "startup/Startup.h"
#include "students/StudentRecord.h"

namespace pv {
namespace {

// The sweeps below touch a few bytes of every record, so they read and store
// them in place rather than through the general field helpers.
std::int16_t Int16At(std::string_view image, std::size_t offset) {
  return static_cast<std::int16_t>(static_cast<unsigned char>(image[offset]) |
                                   static_cast<unsigned char>(image[offset + 1]) << 8);
}

// Puts the `width` low bytes of `value` at `offset`, little-endian; true when
// they differ from what was there.
bool Store(std::string& image, std::size_t offset, std::uint64_t value, std::size_t width) {
  bool changed = false;
  for (std::size_t i = 0; i < width; ++i, value >>= 8) {
    const auto byte = static_cast<char>(value & 0xff);
    changed |= image[offset + i] != byte;
    image[offset + i] = byte;
  }
  return changed;
}

bool StoreInt16(std::string& image, std::size_t offset, std::int16_t value) {
  return Store(image, offset, static_cast<std::uint16_t>(value), 2);
}

bool StoreMoney(std::string& image, std::size_t offset, Money value) {
  return Store(image, offset, static_cast<std::uint64_t>(value.tenThousandths), 8);
}

bool StoreText(std::string& image, std::size_t offset, std::string text, std::size_t width) {
  text.resize(width, ' ');
  if (image.compare(offset, width, text) == 0) return false;
  image.replace(offset, width, text);
  return true;
}

// The whole records of an image; a last record cut short has been completed
// by WholeImage, and a tail too short to count as a record is left alone.
std::size_t Records(const std::string& image, std::size_t length) { return image.size() / length; }

std::int16_t ClassSlot(std::string_view student, int slot) {
  return Int16At(student, kClassSlotsOffset + 2 * static_cast<std::size_t>(slot));
}

// IsTuitionExempt and IsFamilyTuitionKept, read from the record's bytes.
bool IsExempt(std::string_view student) {
  return student.substr(kCodesOffset, kCodesWidth).find('Z') != std::string_view::npos;
}

bool KeepsTuition(std::string_view family) { return family[kFamilyMiscellaneousOffset] == 'Z'; }

int WeeklyMinutes(std::string_view student, const std::vector<int>& classLengths) {
  if (ClassSlot(student, 0) < 1) return 0;
  std::int64_t minutes = 0;
  for (int slot = 1; slot < kClassSlots; ++slot) {
    const int classNumber = ClassSlot(student, slot);
    if (classNumber >= 1 && static_cast<std::size_t>(classNumber) <= classLengths.size())
      minutes += classLengths[static_cast<std::size_t>(classNumber) - 1];
  }
  return HeldTo16Bits(minutes);
}

// Whichever scale is in use prices the record; the minute scale decides when
// both are. Nothing in use, or an exempt record: its tuition stays as typed.
bool PriceInto(std::string& image, std::size_t offset, bool exempt, const TuitionScales& scales,
               Money byClasses, Money byMinutes) {
  if (exempt) return false;
  if (scales.byMinutes.inUse()) return StoreMoney(image, offset, byMinutes);
  if (scales.byClasses.inUse()) return StoreMoney(image, offset, byClasses);
  return false;
}

// Record position (from 0) of each student number, the first record holding
// it winning, as the number table finds them from record 1 on.
std::vector<std::int32_t> StudentPositions(const std::string& students) {
  std::vector<std::int32_t> positions(1 << 16, -1);
  const std::size_t count = Records(students, kStudentRecordLength);
  for (std::size_t r = count; r-- > 0;) {
    const std::int16_t number = Int16At(students, r * kStudentRecordLength);
    positions[static_cast<std::uint16_t>(number)] = static_cast<std::int32_t>(r);
  }
  return positions;
}

// The file's bytes under its lock, its last record completed with zero bytes
// when cut short, as writing it back whole would.
std::string WholeImage(const RecordFile& file) {
  std::string image = file.readAll();
  const auto complete = static_cast<std::size_t>(file.count()) * file.recordLength();
  if (image.size() < complete) image.resize(complete, '\0');
  return image;
}

std::vector<int> ClassLengths(Session& session) {
  RecordFile classes;
  OpenClassFile(session, classes);
  std::vector<int> lengths;
  for (const ClassRecord& record : ReadClasses(classes, session.classCount)) lengths.push_back(ClassLength(record));
  classes.close();
  return lengths;
}

void SaveTuitionScales(Session& session, const TuitionScales& scales) {
  session.tuitionScale = scales.byClasses.lines;
  session.tuitionScale2 = scales.byMinutes.lines;
}

}  // namespace

std::int16_t HeldTo16Bits(std::int64_t value) {
  return static_cast<std::int16_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int16_t>::min(),
                                                            std::numeric_limits<std::int16_t>::max()));
}

bool StoreAges(std::string& students, DayNumber today) {
  bool changed = false;
  const std::size_t count = Records(students, kStudentRecordLength);
  for (std::size_t r = 0; r < count; ++r) {
    const std::size_t record = r * kStudentRecordLength;
    const int years = ComputeAge(GetDate(students, record + kBirthDateOffset), today);
    changed |= StoreText(students, record + kAgeOffset, AgeText(years), kAgeWidth);
  }
  return changed;
}

RecalculatedFiles RecalculateRecords(std::string& students, std::string& families, const TuitionScales& scales,
                                     const std::vector<int>& classLengths, DayNumber today,
                                     const std::function<void(std::int16_t)>& missingMember) {
  RecalculatedFiles changed;
  changed.students = StoreAges(students, today);
  const std::size_t studentCount = Records(students, kStudentRecordLength);
  for (std::size_t r = 0; r < studentCount; ++r) {
    const std::size_t at = r * kStudentRecordLength;
    const std::string_view student = std::string_view(students).substr(at, kStudentRecordLength);
    const int minutes = WeeklyMinutes(student, classLengths);
    const bool exempt = IsExempt(student);
    const Money byClasses = StudentTuitionByClasses(scales.byClasses, ClassSlot(student, 0));
    changed.students |= StoreInt16(students, at + kWeeklyMinutesOffset, static_cast<std::int16_t>(minutes));
    changed.students |= PriceInto(students, at + kStudentTuitionOffset, exempt, scales, byClasses,
                                  TuitionByMinutes(scales.byMinutes, minutes));
  }

  const std::vector<std::int32_t> positions = StudentPositions(students);
  const std::size_t familyCount = Records(families, kFamilyRecordLength);
  for (std::size_t f = 0; f < familyCount; ++f) {
    const std::size_t at = f * kFamilyRecordLength;
    std::int64_t classes = 0;
    std::int64_t minutes = 0;
    for (int slot = 1; slot <= kMostMembers; ++slot) {
      const std::int16_t number = Int16At(families, at + kFamilyMembersOffset + 2 * static_cast<std::size_t>(slot));
      if (number == 0) continue;
      const std::int32_t position = positions[static_cast<std::uint16_t>(number)];
      if (position < 0) {
        if (missingMember) missingMember(number);
        continue;
      }
      const std::string_view member =
          std::string_view(students).substr(static_cast<std::size_t>(position) * kStudentRecordLength);
      classes += ClassSlot(member, 0);
      minutes += Int16At(member, kWeeklyMinutesOffset);
    }
    const std::int16_t heldClasses = HeldTo16Bits(classes);
    const std::int16_t heldMinutes = HeldTo16Bits(minutes);
    changed.families |= StoreInt16(families, at + kFamilyClassesOffset, heldClasses);
    changed.families |= StoreInt16(families, at + kFamilyMinutesOffset, heldMinutes);
    changed.families |= PriceInto(families, at + kFamilyTuitionOffset,
                                  KeepsTuition(std::string_view(families).substr(at)), scales,
                                  FamilyTuitionByClasses(scales.byClasses, heldClasses),
                                  TuitionByMinutes(scales.byMinutes, heldMinutes));
  }
  return changed;
}

void RefreshCalculate(Session& session, RecalculationRun run) {
  // Nothing is written in read access (a damaged file or a folder that cannot
  // be written holds it from the start).
  if (session.studentCount <= 0 || session.accessMode == AccessMode::ReadOnly) return;
  const bool startup = run == RecalculationRun::Startup;
  Progress& bar = session.dialogs.progress();
  auto step = [&](double value) {
    if (startup) bar.setValue(value);
  };
  if (session.printer) session.printer->endDoc();
  session.dialogs.setBusyPointer(true);
  FileRoutine(session, "RefreshCalculate", [&] {
    StudentFileHold studentHold(session);
    FamilyFileHold familyHold(session);
    std::string students = WholeImage(session.studentFile);
    if (students.empty()) return;
    std::string families = WholeImage(session.familyFile);
    // Both files whole before either is written (a damaged one never is).
    session.studentFile.requireWhole();
    session.familyFile.requireWhole();
    step(0);

    const std::filesystem::path& folder = session.dataFolder;
    TuitionScales scales;
    scales.byClasses = startup ? ReadTuitionScaleIfPresent(session.dialogs, folder / kTuitionScaleFile.name)
                               : ReadTuitionScale(session.dialogs, folder / kTuitionScaleFile.name);
    scales.byMinutes = ReadTuitionScale(session.dialogs, folder / kTuitionScale2File.name);
    SaveTuitionScales(session, scales);
    const std::vector<int> classLengths = ClassLengths(session);
    step(250);

    const RecalculatedFiles changed =
        RecalculateRecords(students, families, scales, classLengths, session.clock.today(),
                           [&](std::int16_t number) { MsgStudentNotFound(session, number); });
    step(500);
    // A file the pass leaves as it found it is not written at all.
    if (changed.students) session.studentFile.replace(students);
    step(750);
    if (changed.families) session.familyFile.replace(families);
    step(1000);
  });
  session.dialogs.setBusyPointer(false);
}

}  // namespace pv
