/*
 * Builds the Student Codes dialog around a code table that is read once at construction and
 * replaced by the default table when the read gives none. The list shows the table's entries in
 * two fixed columns. Defining an entry hands the table and the selected row to DefineCode, and the
 * list is redrawn when DefineCode reports a change. The opener is disabled on construction and
 * enabled again in done.
 */
#include "tools/frmCode.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "records/QtPlacement.h"
#include "records/QtText.h"
#include "tools/CodesPrintout.h"

namespace pv {
namespace {

constexpr int kShownEntries = kLastDefinableCode + 1;  // entries 0 to 53
// Rounded up, so the 54 entries give 27 rows, and an odd count would put the extra entry in the
// first column.
constexpr int kRowsPerColumn = (kShownEntries + 1) / 2;

}  // namespace

frmCode::frmCode(Session& session, QWidget* opener)
    // A window of its own, not the opener's child: a child would be disabled with it.
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      session_(session),
      opener_(opener) {
  setObjectName(QStringLiteral("frmCode"));
  setWindowTitle(QStringLiteral("Student Codes"));

  lstCodes_ = new QListWidget(this);
  lstCodes_->setObjectName(QStringLiteral("lstCodes"));
  // Two columns, filled top to bottom like a newspaper's.
  lstCodes_->setFlow(QListView::TopToBottom);
  lstCodes_->setWrapping(true);
  lstCodes_->setUniformItemSizes(true);
  lstCodes_->setResizeMode(QListView::Adjust);
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setFamily(QStringLiteral("Courier New"));
  fixed.setStyleHint(QFont::Monospace);
  lstCodes_->setFont(fixed);
  const QFontMetrics metrics(fixed);
  // Each cell is three characters wider than an entry, measured in widths of M, and two pixels
  // taller than a line.
  const QSize cell(metrics.horizontalAdvance(QString(int(kCodeEntryLength) + 3, QChar('M'))), metrics.height() + 2);
  lstCodes_->setGridSize(cell);
  lstCodes_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lstCodes_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const int frame = 2 * lstCodes_->frameWidth() + 2 * lstCodes_->spacing() + 4;
  // Exactly two cells wide and kRowsPerColumn cells high, so the wrapping list forms two columns
  // with no scrolling.
  lstCodes_->setFixedSize(2 * cell.width() + frame, kRowsPerColumn * cell.height() + frame);
  connect(lstCodes_, &QListWidget::itemDoubleClicked, this, [this] { defineCode(); });

  auto* label1 = new QLabel(
      QStringLiteral(" Select the codes you       wish to define, then         Double Click or use the   "
                     "&Define Button."),
      this);
  label1->setObjectName(QStringLiteral("Label1"));
  label1->setToolTip(QStringLiteral(" See Appendix G "));
  label1->setWordWrap(true);

  auto* cmdDefine = CommandButton(this, "cmdDefine", QStringLiteral("&Define"));
  auto* cmdPrint = CommandButton(this, "cmdPrint", QStringLiteral("&Print Codes"));
  auto* cmdEscape = CommandButton(this, "cmdEscape", QStringLiteral("Esc"));
  cmdEscape->setToolTip(QStringLiteral("Close Window"));
  label1->setBuddy(cmdDefine);
  connect(cmdDefine, &QPushButton::clicked, this, [this] { defineCode(); });
  connect(cmdPrint, &QPushButton::clicked, this, [this] { printCodes(); });
  // Esc anywhere in the window rejects it, as the button does.
  connect(cmdEscape, &QPushButton::clicked, this, &QDialog::reject);

  auto* side = new QVBoxLayout;
  side->addWidget(label1);
  side->addStretch();
  side->addWidget(cmdDefine);
  side->addWidget(cmdPrint);
  side->addWidget(cmdEscape);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(lstCodes_);
  layout->addLayout(side);
  label1->setFixedWidth(metrics.horizontalAdvance(QString(24, QChar('M'))));

  table_ = LoadCodeTable(session_, "Form Load frmCode");
  if (table_.empty()) table_ = DefaultCodeTable();
  showTable();

  adjustSize();
  PlaceOnScreen(this, 890);
  if (opener_) opener_->setEnabled(false);
}

void frmCode::showTable() {
  // The highlighted row is kept across the refill, since clear resets it.
  const int current = lstCodes_->currentRow();
  lstCodes_->clear();
  // At most kShownEntries entries are shown, and fewer when the table is shorter.
  for (int i = 0; i < kShownEntries && i < static_cast<int>(table_.size()); ++i)
    lstCodes_->addItem(ToQString(table_[static_cast<std::size_t>(i)]));
  if (current >= 0) lstCodes_->setCurrentRow(current);
}

void frmCode::defineCode() {
  // Only a highlighted entry counts: the row the focus rests on is not a choice.
  const QList<QListWidgetItem*> selected = lstCodes_->selectedItems();
  // With nothing selected, DefineCode receives -1.
  const int entry = selected.isEmpty() ? -1 : lstCodes_->row(selected.first());
  if (DefineCode(session_, table_, entry)) showTable();
}

void frmCode::printCodes() {
  // Nothing is printed when the session has no printer.
  if (session_.printer) PrintCodes(session_, table_);
}

void frmCode::done(int result) {
  // The QPointer is null once the opener has been deleted, so a deleted opener is skipped.
  if (opener_) opener_->setEnabled(true);
  QDialog::done(result);
}

frmCode* ShowCodes(Session& session, QWidget* opener) {
  // When MayOpenCodes refuses, no window is made and the result is null.
  if (!MayOpenCodes(session)) return nullptr;
  return ShowInFront(new frmCode(session, opener));
}

}  // namespace pv
