/*
 * Builds the Print Adjustment window and stores its choices in the session. The window holds a
 * wrapped text that quotes the session's current vertical and horizontal adjustments, two one-line
 * scrolling lists of -8 to 8 with an arrow label beside each, and an Ok button. The constructor
 * lays these out, centres the window on the primary screen and disables the opener. done is
 * reached by Ok or by closing the window; it reads the highlighted number of each list into
 * session_.print and enables the opener again.
 */
#include "tools/frmNudge.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "records/QtPlacement.h"

namespace pv {
namespace {

// The end of each list's range: each list holds 2 * 8 + 1 = 17 numbers, and its middle row, row 8,
// holds 0 whichever way it runs.
constexpr int kLargestAdjustment = 8;

// Positive numbers carry a leading blank.
QString AdjustmentText(int n) { return n > 0 ? QStringLiteral(" ") + QString::number(n) : QString::number(n); }

// A list one line high that scrolls through -8 to 8 (or 8 to -8), on 0.
QListWidget* AdjustmentList(QWidget* parent, const char* name, bool descending, const QString& toolTip) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setToolTip(toolTip);
  // With descending set, i = -8 adds "8" first and i = 8 adds "-8" last, so the vertical list
  // reads 8 down to -8. The horizontal list reads -8 up to 8.
  for (int i = -kLargestAdjustment; i <= kLargestAdjustment; ++i)
    list->addItem(AdjustmentText(descending ? -i : i));
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The height is one row plus the top and bottom frame, so one number shows at a time and the
  // scroll bar moves through the rest. The width fits " -8  " beside the scroll bar.
  const int row = list->sizeHintForRow(0);
  list->setFixedSize(list->fontMetrics().horizontalAdvance(QStringLiteral(" -8  ")) +
                         list->verticalScrollBar()->sizeHint().width() + 2 * list->frameWidth(),
                     row + 2 * list->frameWidth());
  // Starts both lists on 0, the middle row, so a window closed untouched stores 0 either way.
  list->setCurrentRow(kLargestAdjustment);
  return list;
}

// Reads the first selected item, trimmed of the blank that AdjustmentText puts before a positive
// number (" 3" gives 3). With nothing selected it gives 0, which done then stores.
int Highlighted(const QListWidget* list) {
  const QList<QListWidgetItem*> selected = list->selectedItems();
  return selected.isEmpty() ? 0 : selected.first()->text().trimmed().toInt();
}

// One large bold glyph, 6 points above the label's own font, used as the direction sign beside a
// list.
QLabel* Arrow(QWidget* parent, const char* name, QChar glyph, const QString& toolTip) {
  auto* arrow = new QLabel(QString(glyph), parent);
  arrow->setObjectName(QString::fromLatin1(name));
  arrow->setToolTip(toolTip);
  QFont font = arrow->font();
  font.setPointSize(font.pointSize() + 6);
  font.setBold(true);
  arrow->setFont(font);
  return arrow;
}

}  // namespace

frmNudge::frmNudge(Session& session, std::string reportKey, QWidget* opener)
    // A window of its own, not the opener's child: a child would be disabled with it.
    : QDialog(nullptr), session_(session), reportKey_(std::move(reportKey)), opener_(opener) {
  setObjectName(QStringLiteral("frmNudge"));
  setWindowTitle(QStringLiteral("Print Adjustment"));

  // The fourth paragraph quotes the session's adjustments as they stand when the window opens,
  // which are the values the last done stored.
  const QStringList paragraphs{
      QStringLiteral("If your print job is not lining up satisfactorily, you can \"nudge\" it up or down "
                     "slightly by selecting a negative or a positive vertical number below.  Each number raises "
                     "(-) or lowers (+) the printing by about .0625 (1/16) inch (approx. 4.5 printers points) on "
                     "the page.  The maximum up or down adjustment is \u00BD\" (approx 1.3 centimeters)."),
      QStringLiteral("If you need to move the printing slightly to the right, select a positive horizontal "
                     "number; to the left, select a negative horizontal number."),
      QStringLiteral("The adjustments stay in effect until the next time you enter this window, or until you "
                     "exit."),
      QStringLiteral("The previous vertical adjustment factor was: ") +
          QString::number(session.print.verticalAdjustment) +
          QStringLiteral("\nThe previous horizontal adjustment factor was: ") +
          QString::number(session.print.horizontalAdjustment),
      QStringLiteral("Scroll, then click the desired adjustment factor so that it is highlighted.  Exiting "
                     "without highlighting an adjustment factor, sets that factor to 0, the default.")};
  auto* lblText = new QLabel(paragraphs.join(QStringLiteral("\n\n")), this);
  lblText->setObjectName(QStringLiteral("lblText"));
  lblText->setTextFormat(Qt::PlainText);
  lblText->setWordWrap(true);
  // A fixed width of 60 'n' glyphs lets word wrap set the text's height, and adjustSize below
  // sizes the window from that.
  lblText->setFixedWidth(lblText->fontMetrics().horizontalAdvance(QString(60, QChar('n'))));

  auto* lblHeading = new QLabel(QStringLiteral("  Vertical     Horizontal"), this);
  lblHeading->setObjectName(QStringLiteral("lblHeading"));

  vList_ = AdjustmentList(this, "vList", true,
                          QStringLiteral(" Scroll, Then Click To Select A Vertical Adjustment "));
  hList_ = AdjustmentList(this, "hList", false,
                          QStringLiteral(" Scroll, Then Click To Select A Horizontal Adjustment "));
  auto* vArrow = Arrow(this, "lblVerticalArrow", QChar(0x2195), QStringLiteral(" Raises (-) OR Lowers (+) "));
  auto* hArrow =
      Arrow(this, "lblHorizontalArrow", QChar(0x2194), QStringLiteral(" Moves To The Left (-) OR The Right (+) "));

  auto* cmdOk = new QPushButton(QStringLiteral("O&k"), this);
  cmdOk->setObjectName(QStringLiteral("cmdOk"));
  cmdOk->setToolTip(QStringLiteral(" Accept The Values And Exit Window "));
  cmdOk->setDefault(true);
  connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);

  // The heading spans the four used columns. The empty column 4 takes all the stretch, which keeps
  // the arrows and lists packed to the left.
  auto* lists = new QGridLayout;
  lists->addWidget(lblHeading, 0, 0, 1, 4);
  lists->addWidget(vArrow, 1, 0);
  lists->addWidget(vList_, 1, 1);
  lists->addWidget(hList_, 1, 2);
  lists->addWidget(hArrow, 1, 3);
  lists->setColumnStretch(4, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblText);
  layout->addLayout(lists);
  layout->addWidget(cmdOk, 0, Qt::AlignHCenter);

  // adjustSize runs first so that rect() has its final size. The move then puts the window's
  // centre on the centre of the available area. With no primary screen the window keeps the
  // position Qt gives it.
  adjustSize();
  if (QScreen* screen = QGuiApplication::primaryScreen()) move(screen->availableGeometry().center() - rect().center());
  // opener_ is a QPointer, so it reads as null once the opener is destroyed, and this check and
  // the one in done skip it.
  if (opener_) opener_->setEnabled(false);
}

// Both adjustments are written whatever the result is, so Ok and the close box store the same
// values. Each is a list number from -8 to 8, which fits the int16 field.
void frmNudge::done(int result) {
  session_.print.verticalAdjustment = static_cast<std::int16_t>(Highlighted(vList_));
  session_.print.horizontalAdjustment = static_cast<std::int16_t>(Highlighted(hList_));
  if (opener_) opener_->setEnabled(true);
  QDialog::done(result);
}

frmNudge* ShowNudge(Session& session, std::string reportKey, QWidget* opener) {
  return ShowInFront(new frmNudge(session, std::move(reportKey), opener));
}

}  // namespace pv
