/*
 * Makes and prints a studio's weekly timetable. The calendar text is generated here for
 * installing, then read back into 96 keys and 96 labels. BuildSchedule places each class of the
 * room in a 7-by-96 grid by matching the last three characters of its ChronoKey, and the end key
 * worked out from its Time, against the calendar keys. PrintSchedule lays the grid out on two
 * pages, each row a slot label followed by the seven day cells.
 */
#include "classes/WeeklySchedule.h"

#include <cstdio>

#include "records/FileNames.h"
#include "records/FileRoutine.h"
#include "records/MessageBoxes.h"
#include "records/Printer.h"
#include "records/RecordFields.h"
#include "records/ShippedFile.h"
#include "records/TextFile.h"
#include "records/TextRecords.h"
#include "startup/ReportFrame.h"

namespace pv {
namespace {

// These are the printer columns of the day captions after Monday. Monday is printed with the hours
// text at a fixed X, so index 0 is not used.
constexpr int kScheduleDayRowColumns[kScheduleDays] = {0, 36, 51, 66, 82, 96, 112};
constexpr const char* kDayCaptions[kScheduleDays] = {"MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY",
                                                     "FRIDAY", "SATURDAY", "SUNDAY"};

// Cuts the text to a cell's 12 characters or pads it with blanks to that length, so every day
// column keeps its width.
std::string Cell(std::string_view text) {
  std::string cell(text.substr(0, kScheduleCellWidth));
  cell.resize(kScheduleCellWidth, ' ');
  return cell;
}

std::string TwoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

// The session's location number counts from 1 into the settings' names; a number outside them
// gives an empty name.
std::string LocationName(const Session& session) {
  const int n = session.locationNumber();
  const auto& names = session.settings.locationNames;
  return n >= 1 && n <= static_cast<int>(names.size()) ? names[static_cast<std::size_t>(n - 1)] : std::string();
}

// Returns the first slot from `from` whose key equals `key`, or -1; `from` lets a class's end be
// looked for after its teacher's slot.
int SlotOfKey(const Calendar& calendar, std::string_view key, int from = 0) {
  for (int slot = from; slot < kScheduleSlots; ++slot)
    if (calendar.keys[static_cast<std::size_t>(slot)] == key) return slot;
  return -1;
}

}  // namespace

std::string ShippedCalendarText() {
  std::string text;
  for (int slot = 0; slot < kScheduleSlots; ++slot) {
    // Slot s starts 10·s minutes after 8:00. For slot 57: 480 + 570 = 1050 minutes gives hour 17
    // and tens digit 3, so the key is "173".
    const int minutes = 8 * 60 + 10 * slot;
    text += "\"" + TwoDigits(minutes / 60) + std::to_string(minutes % 60 / 10) + "\"\r\n";
  }
  for (int slot = 0; slot < kScheduleSlots; ++slot) {
    const int minutes = 8 * 60 + 10 * slot;
    const int hour = minutes / 60;
    // Hours 0 and 12 print as 12. Slot 57, hour 17, prints as 5 with 'P', giving the label "
    // 5:30P".
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    char label[16];
    std::snprintf(label, sizeof label, "%2d:%02d%c", hour12, minutes % 60, hour < 12 ? 'A' : 'P');
    text += "\"" + std::string(label) + "\"\r\n";
  }
  return text;
}

void InstallCalendarFile(Session& session) {
  InstallShippedFile(session, kCalendarFile.name, ShippedCalendarText(), "General Main Brindel_bas");
}

std::optional<Calendar> ParseCalendar(std::string text) {
  TextRecordReader reader(std::move(text));
  Calendar calendar;
  try {
    // When the text holds fewer than 192 items, the reader's FileError ends the parse with no
    // calendar.
    for (std::string& key : calendar.keys) key = reader.field();
    for (std::string& label : calendar.labels) label = reader.field();
  } catch (const FileError&) {
    return std::nullopt;
  }
  return calendar;
}

std::optional<Calendar> ReadCalendar(Session& session) {
  std::optional<Calendar> calendar;
  FileRoutine(session, "mnuPrintSchedule_click frmClassList", [&] {
    calendar = ParseCalendar(ReadTextFile(session.dialogs, session.programFolder() / kCalendarFile.name));
  });
  if (!calendar) {
    session.dialogs.beep();
    session.dialogs.show({"Weekly Schedule",
                          {std::string("Pavolistra can not read the file ") + kCalendarFile.name +
                               " in its program folder,",
                           "so the weekly schedule can not be made.", "",
                           "Starting Pavolistra again puts the file back."},
                          Buttons::Ok,
                          Icon::Warning});
  }
  return calendar;
}

std::string RoomOfStudio(std::string_view entry) {
  // Takes characters 8 and 9 of the entry. An entry of exactly eight characters gives one
  // character, and an entry of seven or fewer gives an empty room.
  std::string room(entry.size() > 7 ? entry.substr(7, 2) : std::string_view());
  if (room.size() == 1) room += ' ';
  return room;
}

std::string EndKey(std::string_view typed) {
  const std::string_view time = TrimBlanks(typed);
  const std::size_t dash = time.find('-');
  if (dash == std::string_view::npos || dash == 0) return {};
  const std::string_view end = time.substr(dash + 1);
  const std::size_t colon = end.find(':');
  if (colon == std::string_view::npos || colon + 1 >= end.size()) return {};
  // For "10:30A-11:30" the start hour is 10 and the end hour 11 with half 'A'. Since 10 is not
  // above 11 the hour stays, and the key is "11" plus '3'.
  int endHour = WholeValue(end);
  const int startHour = WholeValue(time);
  const char half = time[dash - 1];
  // A morning start later than the end hour crosses noon: "11:00A-1:00" raises end 1 to 13, giving
  // "130".
  if (half == 'A' && startHour > endHour) endHour += 12;
  // Afternoon ends move to 24-hour time except 12, so "11:00P-12:00" stays "120", a noon key that
  // the builder treats as midnight.
  if (half == 'P' && endHour != 12) endHour += 12;
  return TwoDigits(endHour) + end[colon + 1];
}

ScheduleGrid BuildSchedule(const std::vector<ClassRecord>& classes, std::string_view room, const Calendar& calendar) {
  ScheduleGrid grid;
  for (auto& day : grid) day.fill(std::string(kScheduleCellWidth, ' '));
  const std::string mark = kContinuationMark;
  for (const ClassRecord& record : classes) {
    if (ClassRoom(record) != room) continue;
    const int day = ClassDayNumber(record);
    if (day < 1 || day > kScheduleDays) continue;
    const std::string_view key = record.ChronoKey;
    if (key.size() < 3) continue;
    const int start = SlotOfKey(calendar, key.substr(key.size() - 3));
    if (start < 0) continue;  // before 8 AM
    const std::string endKey = EndKey(record.Time);
    if (endKey.empty()) continue;
    auto& column = grid[static_cast<std::size_t>(day - 1)];
    column[static_cast<std::size_t>(start)] = Cell(record.Description);
    const int teacher = start + 1;
    if (teacher >= kScheduleSlots) continue;  // 11:50 PM: no slot for the teacher
    column[static_cast<std::size_t>(teacher)] = Cell(record.Teacher);
    // The end slot is looked for after the teacher's. Not there: a class
    // ending at midnight (its 12:00 reads as noon, a slot before its start)
    // is marked to the last slot; one ending at its start or teacher's slot
    // (shorter than 20 minutes) gets no marks.
    int end = SlotOfKey(calendar, endKey, teacher + 1);
    if (end < 0) {
      const int anywhere = SlotOfKey(calendar, endKey);
      // For example, a class from 11:00 PM to 12:00 starts at slot 90. Its end key "120" is slot
      // 24, at or before that start, so the marks run from slot 92 to the last slot, 95.
      end = anywhere >= start ? teacher + 1 : kScheduleSlots;
    }
    for (int slot = teacher + 1; slot < end; ++slot) column[static_cast<std::size_t>(slot)] = mark;
  }
  return grid;
}

void PrintSchedule(Session& session, const ScheduleGrid& grid, const Calendar& calendar, std::string_view room) {
  Printer& printer = *session.printer;
  const PrintValues& print = session.print;
  printer.setFont(print.chosenFont, print.chosenFontSize);
  session.dialogs.progress().show(1000);
  session.dialogs.setBusyPointer(true);
  // The adjustments are scaled into the printer's position units: 20 per horizontal step, and 90
  // per vertical step added to a top of 365.
  const int left = print.horizontalAdjustment * 20;
  auto page = [&](int pageNumber, const char* hours, int first, int last) {
    if (pageNumber > 1) printer.newPage();
    printer.currentY = print.verticalAdjustment * 90 + 365;
    printer.setUnderline(true);
    printer.currentX = left + 1530;
    printer.print(LocationName(session) + ", Studio " + std::string(room));
    printer.printAt(89, session.yearName() + " Weekly Schedule - Page " + std::to_string(pageNumber));
    printer.newLine();
    printer.setUnderline(false);
    printer.newLine();
    printer.newLine();
    printer.currentX = left + 450;
    printer.print(std::string(hours) + "MONDAY");
    for (int day = 1; day < kScheduleDays; ++day) printer.printAt(kScheduleDayRowColumns[day], kDayCaptions[day]);
    printer.newLine();
    printer.newLine();
    for (int slot = first; slot < last; ++slot) {
      std::string row = calendar.labels[static_cast<std::size_t>(slot)];
      for (const auto& day : grid) row += " | " + day[static_cast<std::size_t>(slot)];
      printer.currentX = left + 900;
      printer.print(row);
      printer.newLine();
    }
  };
  // Page 1 holds slots 0 to 53 and page 2 slots 54 to 95.
  page(1, "8AM - 5PM       ", 0, kFirstPageSlots);
  page(2, "5PM - 12AM      ", kFirstPageSlots, kScheduleSlots);
  printer.newLine();
  printer.newLine();
  PrintFooter(session);
  MsgOperationComplete(session);
}

}  // namespace pv
