// The grid print and a roster sheet printed through the Qt printer into PDF
// files: their words stand on the paper. (PAVOLISTRA_KEEP_PDF names a folder
// to keep them in, for looking at.)
#include <gtest/gtest.h>

#include "AttendanceSchool.h"
#include "PdfText.h"
#include "attendance/AttendanceReports.h"
#include "attendance/AttendanceRoster.h"
#include "records/QtPrinter.h"

namespace pv::test {
namespace {

// Swaps the recording printer for a QtPrinter, taking the font list from it, and sets up class 1
// (Mon, 3 enrolled) with students 7, 12 and 15.
struct QtAttendancePdf : AttendanceSchool {
  QtPrinter qt;
  QtAttendancePdf() {
    session.printer = &qt;
    session.print.printerFonts = qt.fonts();
    session.print.chosenFontSize = 8;
    WriteStudentFile({Student(7, "Abel, Ann", {1}), Student(12, "Baker, Bo", {1}), Student(15, "Cole, Cy", {1})});
    WriteClasses({Class(1, "Mon", 3)});
  }
};

TEST_F(QtAttendancePdf, GridPrintAndRosterSheetStandOnThePaper) {
  // Student 0 is present all 20 dates; student 1 is absent when d is a multiple of 4 (5 times);
  // student 2 is tardy on even dates (10 times). P totals 20 + 15 + 10 = 45 and A totals 5, while
  // T counts in neither.
  AttendanceSheet sheet = SheetOf({7, 12, 15}, 20);
  for (int d = 0; d < 20; ++d) {
    sheet.Marks[d][0] = "P ";
    sheet.Marks[d][1] = d % 4 == 0 ? "A " : "P ";
    sheet.Marks[d][2] = d % 2 == 0 ? "T " : "P ";
  }
  WriteSheets({sheet});
  ASSERT_TRUE(OpenAttendanceFiles(session, files));
  const std::filesystem::path grid = folder.path() / "attendance-grid.pdf";
  qt.setPdfPath(QString::fromStdString(grid.string()));
  // The boxes are expected in order: the font question answered Yes, then the closing "Ok . . ."
  // box.
  dialogs.expect("Font Selection", Answer::Yes);
  dialogs.expect("Ok . . .");
  PrintGrid(session, files, 1, sheet);
  Keep(grid);
  const std::string gridText = TextOf(grid);
  EXPECT_NE(gridText.find("Attendance Record - Class 1"), std::string::npos) << gridText;
  // "09/17" is date slot 16 as SheetOf writes it, which shows the later date columns reach the
  // page.
  EXPECT_NE(gridText.find("09/17"), std::string::npos) << gridText;
  EXPECT_NE(gridText.find("Abel, Ann"), std::string::npos);
  EXPECT_NE(gridText.find("90.0% Attendance"), std::string::npos) << gridText;  // 45 P of 50 P and A

  // The grid print needed the attendance files open; the roster print is run after they are
  // closed.
  CloseAttendanceFiles(session, files);
  const std::filesystem::path roster = folder.path() / "attendance-roster.pdf";
  qt.setPdfPath(QString::fromStdString(roster.string()));
  session.print.chosenFontSize = 10;
  dialogs.expect("Ok . . .");
  PrintAttendanceRosters(session, {1}, RosterOptions{true, false, true, 9});
  Keep(roster);

  // A series of sheets keeps one file a sheet, numbered.
  WriteClasses({Class(1, "Mon", 3), Class(2, "Tue", 1)});
  // Cole is now in classes 1 and 2, so class 2's roster has one student.
  WriteStudentFile({Student(7, "Abel, Ann", {1}), Student(12, "Baker, Bo", {1}), Student(15, "Cole, Cy", {1, 2})});
  const std::filesystem::path series = folder.path() / "rosters.pdf";
  qt.setPdfPath(QString::fromStdString(series.string()));
  // Between startJobSeries and endJobSeries each print job goes to its own file, suffixed -1, -2
  // in job order, and the plain path is never written.
  qt.startJobSeries();
  dialogs.expect("Ok . . .");
  PrintAttendanceRosters(session, {1, 2}, RosterOptions{});
  qt.endJobSeries();
  EXPECT_FALSE(std::filesystem::exists(series));
  EXPECT_NE(TextOf(folder.path() / "rosters-1.pdf").find("3 students this printout."), std::string::npos);
  EXPECT_NE(TextOf(folder.path() / "rosters-2.pdf").find("1 students this printout."), std::string::npos);
  // The roster PDF was written before the series started and is read only now.
  const std::string rosterText = TextOf(roster);
  EXPECT_NE(rosterText.find("3 students this printout."), std::string::npos) << rosterText;
  EXPECT_NE(rosterText.find("09/07"), std::string::npos);
  EXPECT_NE(rosterText.find("Cole, Cy"), std::string::npos);
  EXPECT_TRUE(dialogs.done());
}

}  // namespace
}  // namespace pv::test
