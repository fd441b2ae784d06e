#pragma once
// A school's classes for the class lists and the weekly schedule: the data
// folder of 2008-09 at Location 1 ("Main Street"), a recording printer with
// Courier New at 10 points chosen, and a scripted person.
#include <string>
#include <vector>

#include "RecordDisplayFixture.h"
#include "RecordingPrinter.h"
#include "classes/ClassEntry.h"
#include "classes/ClassRecord.h"
#include "records/FileNames.h"

namespace pv::test {

struct ClassListsFixture : RecordDisplayFixture {
  RecordingPrinter printer;

  ClassListsFixture() {
    session.printer = &printer;
    session.settings.schoolName = "Grand Jete School";
    session.settings.locationNames = {"Main Street", "NA", "NA", "NA", "NA"};
    session.print.printerFonts = printer.fonts();
    session.print.defaultFont = "Courier New";
    session.print.defaultFontSize = 11;
    session.print.chosenFont = "Courier New";
    session.print.chosenFontSize = 10;
  }

  // Class n as Save writes it.
  static ClassRecord Class(int n, const char* day, const char* time, const char* description, const char* teacher,
                           const char* room, std::int16_t enrolled = 0, bool closed = false) {
    return BuildClassRecord(n, {day, time, description, teacher, room, "45", "65"}, enrolled, closed ? 'X' : '\0');
  }
  static ClassRecord Deleted(ClassRecord record) {
    MarkClassDeleted(record);
    return record;
  }
  void WriteClasses(const std::vector<ClassRecord>& classes) {
    std::string bytes;
    for (const ClassRecord& c : classes) bytes += EncodeClassRecord(c);
    WriteBytes(session.dataFolder / kClassFile.name, bytes);
  }

  std::vector<PrintedText> Job(int job) const {
    std::vector<PrintedText> texts;
    for (const PrintedText& t : printer.texts)
      if (t.job == job) texts.push_back(t);
    return texts;
  }
  static std::vector<std::string> Texts(const std::vector<PrintedText>& printed) {
    std::vector<std::string> texts;
    for (const PrintedText& t : printed) texts.push_back(t.text);
    return texts;
  }
  // The texts printed at Tab column `column` in the chosen font.
  std::vector<std::string> AtColumn(int job, int column) const {
    std::vector<std::string> texts;
    for (const PrintedText& t : Job(job))
      if (t.size == 10 && RecordingPrinter::columnOf(t) == column) texts.push_back(t.text);
    return texts;
  }
};

}  // namespace pv::test
