#include "billing/Recalculation.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include "classes/ClassFile.h"
#include "families/FamilyRecord.h"
#include "records/DataFileHold.h"
#include "records/DisplayNames.h"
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

std::size_t Records(const std::string& image, std::size_t length) { return image.size() / length; }

std::int16_t ClassSlot(std::string_view student, int slot) {
  return Int16At(student, kClassSlotsOffset + 2 * static_cast<std::size_t>(slot));
}

// IsTuitionExempt and IsFamilyTuitionKept, read from the record's bytes.
bool IsExempt(std::string_view student) {
  return student.substr(kCodesOffset, kCodesWidth).find('Z') != std::string_view::npos;
}

bool KeepsTuition(std::string_view family) { return family[kFamilyMiscellaneousOffset] == 'Z'; }

// The classes slots 1 to 25 hold (as ClassesHeld counts them) and their
// minutes, in one sweep over the slots.
struct SlotSums {
  HeldClasses held;
  int minutes = 0;
};
SlotSums SumSlots(std::string_view student, const std::vector<int>& classLengths) {
  SlotSums sums;
  std::int64_t minutes = 0;
  for (int slot = 1; slot < kClassSlots; ++slot) {
    const int c = ClassSlot(student, slot);
    if (c >= 1 && static_cast<std::size_t>(c) <= classLengths.size()) {
      ++sums.held.count;
      minutes += classLengths[static_cast<std::size_t>(c) - 1];
    } else if (c > 0) {
      sums.held.beyondClassFile = true;
    }
  }
  sums.minutes = HeldTo16Bits(minutes);
  return sums;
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

// Stores the age of the record at `record` from its birth date (AgeText,
// written in place: the number cut to the field, blank-padded); true when it
// changed.
bool StoreAge(std::string& students, std::size_t record, DayNumber today) {
  const int years = ComputeAge(GetDate(students, record + kBirthDateOffset), today);
  char digits[16];
  const auto written = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, years).ptr - digits);
  bool changed = false;
  for (std::size_t i = 0; i < kAgeWidth; ++i) {
    const char c = i < written ? digits[i] : ' ';
    char& stored = students[record + kAgeOffset + i];
    changed |= stored != c;
    stored = c;
  }
  return changed;
}

// What a family takes from each student, gathered in the one sweep of the
// students so that the families' sweep never goes back to their records.
struct MemberTotals {
  std::vector<std::int32_t> position = std::vector<std::int32_t>(1 << 16, -1);  // by number, the first record wins
  std::vector<std::int16_t> classes;
  std::vector<std::int16_t> minutes;
  std::vector<bool> kept;
};

bool IsWhole(const std::string& image, std::size_t length) { return image.size() % length == 0; }

// The length of every class, `lengths[c - 1]` for class c; none when CLASS.DAT
// is not whole records (nothing is derived from a damaged file).
std::optional<std::vector<int>> ClassLengths(Session& session) {
  RecordFile classes;
  OpenClassFile(session, classes);
  const std::string image = classes.readAll();
  classes.close();
  if (!IsWhole(image, kClassRecordLength)) return std::nullopt;
  std::vector<int> lengths;
  lengths.reserve(image.size() / kClassRecordLength);
  for (std::size_t at = 0; at < image.size(); at += kClassRecordLength)
    lengths.push_back(ClassLength(DecodeClassRecord(std::string_view(image).substr(at, kClassRecordLength))));
  return lengths;
}

std::string StudentLine(std::string_view student) {
  std::string name(student.substr(kStudentNameOffset, kStudentNameWidth));
  name.erase(name.find_last_not_of(' ') + 1);
  return NameInDisplayOrder(name) + " (student " + std::to_string(Int16At(student, 0)) + ")";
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
  for (std::size_t r = 0; r < count; ++r) changed |= StoreAge(students, r * kStudentRecordLength, today);
  return changed;
}

HeldClasses ClassesHeld(const std::array<std::int16_t, kClassSlots>& slots, std::size_t classCount) {
  HeldClasses held;
  for (int slot = 1; slot < kClassSlots; ++slot) {
    const int c = slots[static_cast<std::size_t>(slot)];
    if (c >= 1 && static_cast<std::size_t>(c) <= classCount)
      ++held.count;
    else if (c > 0)
      held.beyondClassFile = true;
  }
  return held;
}

MessageBox ClassesMissingBox(const std::vector<std::string>& students) {
  constexpr std::size_t kNamesShown = 15;
  MessageBox box{"Classes Missing From The Class File", {}, Buttons::Ok, Icon::Warning};
  box.lines.push_back("These students are in classes that the class file (CLASS.DAT) does not hold:");
  box.lines.emplace_back();
  for (std::size_t i = 0; i < students.size() && i < kNamesShown; ++i) box.lines.push_back("    " + students[i]);
  if (students.size() > kNamesShown)
    box.lines.push_back("    ... and " + std::to_string(students.size() - kNamesShown) + " more students");
  box.lines.emplace_back();
  box.lines.push_back("Their tuition and weekly minutes were kept as they were, and so were their families' "
                      "totals.");
  box.lines.emplace_back();
  box.lines.push_back("The class file seems to have lost classes.  Until it is mended, Pavolistra recalculates "
                      "nothing for these students and their families.");
  return box;
}

RecalculatedFiles RecalculateRecords(std::string& students, std::string& families, const TuitionScales& scales,
                                     const std::vector<int>& classLengths, DayNumber today,
                                     const std::function<void(std::int16_t)>& missingMember) {
  RecalculatedFiles changed;
  const std::size_t studentCount = Records(students, kStudentRecordLength);
  MemberTotals members;
  members.classes.resize(studentCount);
  members.minutes.resize(studentCount);
  members.kept.resize(studentCount);
  for (std::size_t r = 0; r < studentCount; ++r) {
    const std::size_t at = r * kStudentRecordLength;
    changed.students |= StoreAge(students, at, today);
    std::int32_t& position = members.position[static_cast<std::uint16_t>(Int16At(students, at))];
    if (position < 0) position = static_cast<std::int32_t>(r);
    const std::string_view student = std::string_view(students).substr(at, kStudentRecordLength);
    const SlotSums sums = SumSlots(student, classLengths);
    members.classes[r] = static_cast<std::int16_t>(sums.held.count);
    if (sums.held.beyondClassFile) {
      members.kept[r] = true;
      members.minutes[r] = Int16At(student, kWeeklyMinutesOffset);
      changed.beyondClassFile.push_back(r);
      continue;
    }
    members.minutes[r] = static_cast<std::int16_t>(sums.minutes);
    const Money byClasses = StudentTuitionByClasses(scales.byClasses, sums.held.count);
    changed.students |= StoreInt16(students, at + kWeeklyMinutesOffset, static_cast<std::int16_t>(sums.minutes));
    changed.students |= PriceInto(students, at + kStudentTuitionOffset, IsExempt(student), scales, byClasses,
                                  TuitionByMinutes(scales.byMinutes, sums.minutes));
  }

  const std::size_t familyCount = Records(families, kFamilyRecordLength);
  for (std::size_t f = 0; f < familyCount; ++f) {
    const std::size_t at = f * kFamilyRecordLength;
    std::int64_t classes = 0;
    std::int64_t minutes = 0;
    bool keepTotals = false;
    for (int slot = 1; slot <= kMostMembers; ++slot) {
      const std::int16_t number = Int16At(families, at + kFamilyMembersOffset + 2 * static_cast<std::size_t>(slot));
      if (number == 0) continue;
      const std::int32_t position = members.position[static_cast<std::uint16_t>(number)];
      if (position < 0) {
        if (missingMember) missingMember(number);
        continue;
      }
      const auto r = static_cast<std::size_t>(position);
      keepTotals |= members.kept[r];
      classes += members.classes[r];
      minutes += members.minutes[r];
    }
    if (keepTotals) continue;  // a member kept its values: so does the family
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
  std::vector<std::string> keptStudents;
  FileRoutine(session, "RefreshCalculate", [&] {
    StudentFileHold studentHold(session);
    FamilyFileHold familyHold(session);
    std::string students = session.studentFile.readAll();
    if (students.empty()) return;
    std::string families = session.familyFile.readAll();
    // Both files whole before either is written: a damaged one never is, nor
    // anything derived from it (the box says so, and read access is held).
    session.studentFile.requireWhole();
    session.familyFile.requireWhole();
    step(0);

    const std::filesystem::path& folder = session.dataFolder;
    TuitionScales scales;
    scales.byClasses = startup ? ReadTuitionScaleIfPresent(session.dialogs, folder / kTuitionScaleFile.name)
                               : ReadTuitionScale(session.dialogs, folder / kTuitionScaleFile.name);
    scales.byMinutes = ReadTuitionScale(session.dialogs, folder / kTuitionScale2File.name);
    SaveTuitionScales(session, scales);
    const std::optional<std::vector<int>> classLengths = ClassLengths(session);
    if (!classLengths) return;
    step(250);

    const std::string studentsBefore = students;
    const RecalculatedFiles changed =
        RecalculateRecords(students, families, scales, *classLengths, session.clock.today(),
                           [&](std::int16_t number) { MsgStudentNotFound(session, number); });
    for (std::size_t r : changed.beyondClassFile)
      keptStudents.push_back(StudentLine(std::string_view(students).substr(r * kStudentRecordLength)));
    step(500);
    // A file the pass leaves as it found it is not written at all.
    if (changed.students) session.studentFile.replace(students);
    step(750);
    try {
      if (changed.families) session.familyFile.replace(families);
    } catch (const FileError&) {
      // Families priced from the students as they were: the students go back,
      // so that the two files never disagree.
      try {
        if (changed.students) session.studentFile.replace(studentsBefore);
      } catch (const FileError&) {
      }
      throw;
    }
    step(1000);
  });
  session.dialogs.setBusyPointer(false);
  if (!keptStudents.empty()) session.dialogs.show(ClassesMissingBox(keptStudents));
}

}  // namespace pv
