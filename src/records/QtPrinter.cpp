/*
 * Drives a Qt printer for the reports, measuring in twips derived from the printer's resolution. A
 * job starts lazily at the first drawing call and goes to the native printer or to a PDF file.
 * With no printer installed and no PDF path, the person is asked for a file. In a job series each
 * job gets its own numbered PDF, and a refused file drops the rest of the series. In a joined
 * series, PDF jobs stay open and run on as new pages until endJobSeries.
 */
#include "records/QtPrinter.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>

#include "records/QtText.h"

namespace pv {
namespace {

// Reports are laid out in Tab columns of a Courier font, 0.6 of the size wide.
// Systems without the font itself answer for its name with a font of the same
// widths (fontconfig gives Liberation Mono for "Courier New"); such a name is
// offered as the printer's font, since it prints exactly as the font would.
bool PrintsAsCourier(const QString& family) {
  // Measured at 1000 pixels without hinting, so a font of Courier's widths advances M by 600
  // within half a pixel.
  QFont font(family);
  font.setPixelSize(1000);
  font.setHintingPreference(QFont::PreferNoHinting);
  if (!QFontInfo(font).fixedPitch()) return false;
  const QFontMetricsF metrics(font);
  return std::abs(metrics.horizontalAdvance(QStringLiteral("M")) - 600) < 0.5;
}

}  // namespace

QtPrinter::QtPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  // A full page with zero margins puts twip coordinates at the paper's top left corner.
  printer_->setFullPage(true);
  printer_->setPageMargins(QMarginsF(0, 0, 0, 0));
  printer_->setDocName(QStringLiteral("Pavolistra"));
  // The starting font is applied before any job exists; startJob hands it to the painter.
  setFont("Courier New", size_);
}

QtPrinter::~QtPrinter() {
  if (painter_) painter_->end();
}

void QtPrinter::setPdfPath(const QString& path) { pdfPath_ = path; }

bool QtPrinter::setup(QWidget* parent) {
  QPrintDialog dialog(printer_.get(), parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  // Keeps the chosen PDF file for the next job, or clears it so the next job goes to the printer.
  pdfPath_ = printer_->outputFormat() == QPrinter::PdfFormat ? printer_->outputFileName() : QString();
  return true;
}

std::vector<std::string> QtPrinter::fonts() {
  QStringList families;
  for (const QString& family : QFontDatabase::families())
    if (!QFontDatabase::isPrivateFamily(family)) families << family;
  // Courier New and Courier are added when the system answers for them with a font of Courier's
  // widths, even though no family carries that name.
  for (const QString& courier : {QStringLiteral("Courier New"), QStringLiteral("Courier")})
    if (!families.contains(courier, Qt::CaseInsensitive) && PrintsAsCourier(courier)) families << courier;
  families.sort(Qt::CaseInsensitive);
  std::vector<std::string> names;
  for (const QString& family : families) names.push_back(FromQString(family));
  return names;
}

// The family that a default QFont resolves to on this system.
std::string QtPrinter::currentFont() { return FromQString(QFontInfo(QFont()).family()); }

void QtPrinter::setFont(const std::string& name, double size) {
  name_ = name;
  size_ = size;
  applyFont();
}

void QtPrinter::setBold(bool bold) {
  bold_ = bold;
  applyFont();
}

void QtPrinter::setUnderline(bool underline) {
  underline_ = underline;
  applyFont();
}

// The font is rebuilt from name, size, bold and underline on every change, so no setter loses the
// others' settings; a size of 0 or less keeps Qt's default size.
void QtPrinter::applyFont() {
  font_ = QFont(ToQString(name_));
  if (size_ > 0) font_.setPointSizeF(size_);
  font_.setBold(bold_);
  font_.setUnderline(underline_);
  // Outside a job there is no painter; startJob applies font_ when it makes one.
  if (painter_) painter_->setFont(font_);
}

double QtPrinter::dpi() const { return printer_->resolution(); }
// At 1200 dpi, 600 device units come to 720 twips.
int QtPrinter::toTwips(double deviceUnits) const { return static_cast<int>(std::lround(deviceUnits * 1440 / dpi())); }
double QtPrinter::toDevice(int twips) const { return twips * dpi() / 1440.0; }

int QtPrinter::textWidth(std::string_view text) {
  return toTwips(QFontMetricsF(font_, printer_.get()).horizontalAdvance(ToQString(text)));
}

int QtPrinter::lineHeight() { return toTwips(QFontMetricsF(font_, printer_.get()).lineSpacing()); }

int QtPrinter::averageCharWidth() { return toTwips(QFontMetricsF(font_, printer_.get()).averageCharWidth()); }

// The page's measures in points, 20 twips each. The printable area is the
// paper less the edges the printer cannot reach (none on a PDF page).
namespace {
QPageLayout LayoutInPoints(const QPrinter& printer) {
  QPageLayout layout = printer.pageLayout();
  layout.setUnits(QPageLayout::Point);
  return layout;
}
// A point is 20 twips: a Letter page's 612 points give 12240.
int PointsToTwips(double points) { return static_cast<int>(std::lround(points * 20)); }
}  // namespace

int QtPrinter::pageWidth() { return PointsToTwips(LayoutInPoints(*printer_).fullRect().width()); }

int QtPrinter::pageHeight() {
  const QPageLayout layout = LayoutInPoints(*printer_);
  // The paper's height less the bottom edge the printer cannot reach.
  return PointsToTwips(layout.fullRect().height() - layout.minimumMargins().bottom());
}

int QtPrinter::printableTop() { return PointsToTwips(LayoutInPoints(*printer_).minimumMargins().top()); }

// A series starts with no numbered jobs, no remembered file and nothing dropped.
void QtPrinter::startJobSeries() {
  series_ = true;
  seriesJobs_ = 0;
  seriesFile_.clear();
  seriesDropped_ = false;
}

// Joined jobs share one painter; joinPending_ is set when a job ends and cleared at the next
// drawing or page break.
void QtPrinter::startJoinedSeries() {
  joined_ = true;
  joinPending_ = false;
}

// joined_ is cleared before finishJob, so the open job's painter really ends instead of being held
// for another join.
void QtPrinter::endJobSeries() {
  series_ = false;
  if (!joined_) return;
  joined_ = false;
  joinPending_ = false;
  finishJob();
}

// "Rosters.pdf" as job n of a series: "Rosters-n.pdf".
static QString NumberedPdf(const QString& file, int n) {
  // completeBaseName keeps inner dots, so "a.b.pdf" as job 2 becomes "a.b-2.pdf"; a file with no
  // suffix just gets "-2".
  const QFileInfo info(file);
  const QString stem = info.completeBaseName() + QStringLiteral("-") + QString::number(n);
  const QString suffix = info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
  return info.dir().filePath(stem + suffix);
}

bool QtPrinter::startJob() {
  // A joined job that was ended carries on, on a new page, at the first thing drawn after it.
  if (job_ == Job::Printing && joinPending_) {
    joinPending_ = false;
    printer_->newPage();
  }
  // An open job answers at once: true while printing, false once dropped, so a dropped job draws
  // nothing until finishJob resets it.
  if (job_ != Job::None) return job_ == Job::Printing;
  // Marked dropped first, so every early return below leaves the job dropped.
  job_ = Job::Dropped;
  // After one refused file in a series, the remaining jobs are dropped without asking again.
  if (series_ && seriesDropped_) return false;
  // Later jobs of a series reuse the file chosen for the first.
  QString file = series_ && !seriesFile_.isEmpty() ? seriesFile_ : pdfPath_;
  if (file.isEmpty() && QPrinterInfo::availablePrinters().isEmpty()) {
    // No printer on this system: the job can still be kept as a PDF file.
    QWidget* parent = parent_ ? parent_ : QApplication::activeWindow();
    file = QFileDialog::getSaveFileName(parent, QStringLiteral("Print to PDF File"),
                                        QDir::homePath() + QStringLiteral("/Pavolistra.pdf"),
                                        QStringLiteral("PDF files (*.pdf)"));
    if (file.isEmpty()) {
      seriesDropped_ = series_;
      return false;
    }
  }
  // The first job remembers the base file, and job n writes a numbered file beside it.
  if (series_ && !file.isEmpty()) {
    seriesFile_ = file;
    file = NumberedPdf(file, ++seriesJobs_);
  }
  // No file: the job goes to the printer chosen in setup.
  if (file.isEmpty()) {
    printer_->setOutputFormat(QPrinter::NativeFormat);
  } else {
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(file);
  }
  printer_->setFullPage(true);
  painter_ = std::make_unique<QPainter>();
  // If the painter cannot begin, the job stays dropped and nothing is drawn.
  if (!painter_->begin(printer_.get())) {
    painter_.reset();
    return false;
  }
  painter_->setFont(font_);
  job_ = Job::Printing;
  return true;
}

void QtPrinter::drawText(int x, int y, std::string_view text) {
  if (!startJob()) return;
  // QPainter places text by its baseline, so the ascent is added to put the text's top at y.
  const double ascent = QFontMetricsF(font_, printer_.get()).ascent();
  painter_->drawText(QPointF(toDevice(x), toDevice(y) + ascent), ToQString(text));
}

void QtPrinter::drawLine(int x1, int y1, int x2, int y2) {
  if (!startJob()) return;
  // The pen width scales with resolution: 1200 dpi gives 8 device units.
  painter_->setPen(QPen(Qt::black, dpi() / 150));  // about half a point
  painter_->drawLine(QPointF(toDevice(x1), toDevice(y1)), QPointF(toDevice(x2), toDevice(y2)));
}

void QtPrinter::ejectPage() {
  if (joinPending_) {
    joinPending_ = false;  // the next job's first page is a new page already
    printer_->newPage();
  } else if (startJob()) {
    printer_->newPage();
  }
  // The page count rises even when the job is dropped.
  ++page_;
}

void QtPrinter::finishJob() {
  // In a joined series a PDF job is not ended: the painter stays open and the page number starts
  // again at 1 for the next job.
  if (joined_ && job_ == Job::Printing && printer_->outputFormat() == QPrinter::PdfFormat) {
    joinPending_ = true;
    page_ = 1;
    return;
  }
  if (painter_) painter_->end();
  painter_.reset();
  job_ = Job::None;
  page_ = 1;
}

}  // namespace pv
