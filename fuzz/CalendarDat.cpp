// CALENDAR.DAT: its 96 keys and 96 labels, then a studio's schedule built and
// printed from them. Any file gives a schedule of 96 cells of 12 characters a
// day, or none.
#include <array>

#include "FuzzSupport.h"
#include "classes/ClassEntry.h"
#include "classes/WeeklySchedule.h"
#include "records/Printer.h"

namespace {

// A printer that keeps nothing.
class NoPrinter : public pv::Printer {
 public:
  std::vector<std::string> fonts() override { return {"Courier New"}; }
  std::string currentFont() override { return "Courier New"; }
  void setFont(const std::string&, double) override {}
  void setBold(bool) override {}
  void setUnderline(bool) override {}
  std::string fontName() const override { return "Courier New"; }
  double fontSize() const override { return 8; }
  bool bold() const override { return false; }
  // Every character measures 96 units, the same as averageCharWidth, so text is laid out as if the
  // font were fixed-pitch.
  int textWidth(std::string_view text) override { return static_cast<int>(text.size()) * 96; }
  int lineHeight() override { return 192; }
  int averageCharWidth() override { return 96; }
  int pageWidth() override { return 12240; }
  int pageHeight() override { return 15840; }
  int printableTop() override { return 0; }
  void drawText(int, int, std::string_view) override {}
  void drawLine(int, int, int, int) override {}
  int page() const override { return 1; }

 protected:
  void ejectPage() override {}
  void finishJob() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<pv::Calendar> calendar = pv::ParseCalendar(std::string(pv::fuzz::Bytes(data, size)));
  // A file that ParseCalendar rejects yields no schedule, so there is nothing to check or print.
  if (!calendar) return 0;
  // The three classes sit at the edges of the week: a Sunday class that ends at 12:00 and a
  // Saturday class only ten minutes long.
  const std::vector<pv::ClassRecord> classes{
      pv::BuildClassRecord(1, {"Mon", "4:00P-5:00", "Tap", "Ann", "1", "45", ""}, 3, '\0'),
      pv::BuildClassRecord(2, {"Sun", "11:00P-12:00", "Late", "Bo", "1", "60", ""}, 0, '\0'),
      pv::BuildClassRecord(3, {"Sat", "8:00A-8:10", "Short", "Cy", "1", "10", ""}, 0, 'X')};
  const pv::ScheduleGrid grid = pv::BuildSchedule(classes, "1 ", *calendar);
  for (const auto& day : grid)
    for (const std::string& cell : day) pv::fuzz::Expect(cell.size() == pv::kScheduleCellWidth, "a cell of 12");
  // The printer draws nothing, the dialogs answer every box the safe way and the clock stands
  // still, so a crash can only come from the printing code.
  NoPrinter printer;
  pv::fuzz::SafeDialogs dialogs;
  pv::fuzz::StillClock clock;
  pv::Session session(dialogs, clock);
  session.printer = &printer;
  pv::PrintSchedule(session, grid, *calendar, "1 ");
  return 0;
}
