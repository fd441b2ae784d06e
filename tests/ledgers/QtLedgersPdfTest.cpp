// A daily audit and the Class Income Report printed through the Qt printer
// into PDF files: their words stand on the paper. (PAVOLISTRA_KEEP_PDF names a
// folder to keep them in, for looking at.)
#include <gtest/gtest.h>

#include "../dataset/SmallSchool.h"
#include "PdfText.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "classes/ClassFile.h"
#include "ledgers/ApportionReports.h"
#include "ledgers/IncomePrintouts.h"
#include "records/QtPrinter.h"

namespace pv::test {
namespace {

// The clock is set to 1 Oct 2024 at 14:30, the date that the daily audit below asks for.
struct QtLedgersPdf : ::testing::Test {
  TempFolder folder;
  ScriptedDialogs dialogs;
  FixedClock clock{{{2024, 10, 1}, 14, 30, 0}};
  Session session{dialogs, clock};
  SmallSchool school;
  QtPrinter qt;
  QtLedgersPdf() {
    session.settings.programFolder = folder.path().string();
    session.settings.yearName = "2024-25";
    session.settings.locationNumber = 1;
    session.settings.locationNames = {"Main Street"};
    session.settings.schoolName = "Lee Dance";
    session.dataFolder = SmallSchool::DataFolder(folder.path());
    session.printer = &qt;
    session.print.printerFonts = qt.fonts();
    session.print.defaultFont = "Courier New";
    session.print.chosenFont = "Courier New";
    session.print.chosenFontSize = 8;
    // Gives transaction 1 two apportion slots of $15.00, one for class 1 and one for class 2.
    school.trans[0].ApportionClass[1] = 1;
    school.trans[0].ApportionAmount[1] = Money::FromCents(1500);
    school.trans[0].ApportionClass[2] = 2;
    school.trans[0].ApportionAmount[2] = Money::FromCents(1500);
  }
  // The school is written in SetUp, after the constructor's slot changes, so those changes reach
  // the files on disk.
  void SetUp() override { school.write(folder.path()); }
};

TEST_F(QtLedgersPdf, ADailyAuditAndAClassIncomeReportStandOnThePaper) {
  const TransactionSource records = TransFileSource(session, "test");
  const LedgerCategoryLabels labels = LoadLedgerCategoryLabels(session, "test");
  std::string refusal;
  const std::filesystem::path audit = folder.path() / "daily-audit.pdf";
  // The PDF path is set before each print to choose the file that receives it.
  qt.setPdfPath(QString::fromStdString(audit.string()));
  dialogs.expect("Font Selection", Answer::Yes);
  dialogs.expect("Ok . . .");
  ASSERT_TRUE(PrintAudit(session, records, labels, *DailyAudit("10/01/2024", refusal), ReadAccountNames(session)));
  Keep(audit);
  const std::string auditText = TextOf(audit);
  EXPECT_NE(auditText.find("Daily Audit - 10/01/2024"), std::string::npos) << auditText;
  EXPECT_NE(auditText.find("S-00101"), std::string::npos) << auditText;
  EXPECT_NE(auditText.find("Analysis and Summary of"), std::string::npos) << auditText;
  EXPECT_NE(auditText.find("Total Income"), std::string::npos) << auditText;

  const std::filesystem::path report = folder.path() / "class-income.pdf";
  qt.setPdfPath(QString::fromStdString(report.string()));
  // Size 12 draws no Print Problem here, because no such dialog is scripted for the class report.
  session.print.chosenFontSize = 12;
  const std::vector<ClassRecord> classes = ReadAllClasses(session, "test");
  ASSERT_EQ(classes.size(), 2u);
  dialogs.expect("Font Selection", Answer::Yes);
  dialogs.expect("Ok . . .");
  // ClassIncome takes class 1's share of the records, which is the $15.00 slot set in the
  // constructor.
  ASSERT_TRUE(PrintClassIncomeReport(session, ClassIncome(records, 1), ClassDescriptionLine(1, classes[0])));
  Keep(report);
  const std::string reportText = TextOf(report);
  EXPECT_NE(reportText.find("Class Income Apportionment Report"), std::string::npos) << reportText;
  EXPECT_NE(reportText.find("$15.00"), std::string::npos) << reportText;
  EXPECT_NE(reportText.find("Tap"), std::string::npos) << reportText;
  // Every scripted dialog must have been used by the end.
  EXPECT_TRUE(dialogs.done());
}

}  // namespace
}  // namespace pv::test
