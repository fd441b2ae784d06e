#pragma once
// The printer the program prints on: the system's printer, or a PDF file. Text
// and lines are placed in twips from the paper's top left corner, converted to
// the device's units at its resolution.
#include <QFont>
#include <QString>
#include <memory>

#include "records/Printer.h"

class QPainter;
class QPrinter;
class QWidget;

namespace pv {

class QtPrinter : public Printer {
 public:
  QtPrinter();
  ~QtPrinter() override;

  // Jobs go to this PDF file from now on; an empty path sends them to the
  // system's printer again.
  void setPdfPath(const QString& path);
  QString pdfPath() const { return pdfPath_; }
  // The system's print dialog (Printer Setup): false when the user cancels.
  bool setup(QWidget* parent);
  // A run of jobs that belong together (one roster sheet each): when they go
  // to a PDF file, its name is asked once (or is the PDF path set) and each
  // job is written to that name numbered: "Rosters-1.pdf", "Rosters-2.pdf".
  void startJobSeries();
  // A run of jobs kept together (the statements of a run, one per account):
  // to a printer each job is its own document; to a PDF file they all go into
  // the one file, each job starting on a new page, and the file is closed
  // when the series ends.
  void startJoinedSeries();
  void endJobSeries();
  // Where the save dialog for a PDF file appears when the system has no printer.
  void setParentWindow(QWidget* parent) { parent_ = parent; }

  std::vector<std::string> fonts() override;
  std::string currentFont() override;

  void setFont(const std::string& name, double size) override;
  void setBold(bool bold) override;
  void setUnderline(bool underline) override;
  std::string fontName() const override { return name_; }
  double fontSize() const override { return size_; }
  bool bold() const override { return bold_; }

  int textWidth(std::string_view text) override;
  int lineHeight() override;
  int averageCharWidth() override;
  int pageWidth() override;
  int pageHeight() override;
  int printableTop() override;

  void drawText(int x, int y, std::string_view text) override;
  void drawLine(int x1, int y1, int x2, int y2) override;
  int page() const override { return page_; }

 protected:
  void ejectPage() override;
  void finishJob() override;

 private:
  // Starts the job on the first thing printed; false when there is nowhere to
  // print (the user cancelled the PDF file name), and the job is then dropped.
  bool startJob();
  void applyFont();
  double dpi() const;
  int toTwips(double deviceUnits) const;
  double toDevice(int twips) const;

  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  QWidget* parent_ = nullptr;
  QString pdfPath_;
  bool series_ = false;
  int seriesJobs_ = 0;
  QString seriesFile_;  // asked once for the series; empty: not yet, or a printer
  bool seriesDropped_ = false;
  bool joined_ = false;
  bool joinPending_ = false;  // a joined job ended: the next starts a new page
  enum class Job { None, Printing, Dropped } job_ = Job::None;
  QFont font_;
  std::string name_;
  double size_ = 12;
  bool bold_ = false;
  bool underline_ = false;
  int page_ = 1;
};

}  // namespace pv
