/*
 * Lets the user choose one class from a numbered list read from the held class file, loads the
 * measurements of its students into a ten-column grid, and edits the grid through one line edit
 * placed over the clicked cell. rows_ holds the values as loaded and is the baseline for finding
 * changes, and Save writes only cells whose right-trimmed text differs from it. editRow_ and
 * editColumn_ record which cell the edit box covers, and storeEdit copies the box's text back
 * before any move, scroll, save or close. Control runs from ShowClassMeasure to selectClass,
 * chooseClass and buildGrid, then through clickCell and editEnter to save; Esc and Select Another
 * Class ask about saving first.
 */
#include "classes/frmClassMeasure.h"

#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "records/MessageBoxes.h"
#include "records/QtPlacement.h"
#include "records/QtText.h"
#include "startup/QtProgramEnd.h"

namespace pv {
namespace {

// Twips, converted with the logical DPI. The ten column widths add up to 9120 twips, which fits
// inside the 9370-twip grid.
constexpr int kWidthTwips = 9525;
constexpr int kHeightTwips = 6660;
constexpr int kBelowCentreTwips = 295;
constexpr int kListLeftTwips = 2300;
constexpr int kListTopTwips = 360;
constexpr int kListWidthTwips = 4850;
constexpr int kListHeightTwips = 3390;
constexpr int kGridLeftTwips = 15;
constexpr int kGridTopTwips = 300;
constexpr int kGridWidthTwips = 9370;
constexpr int kGridHeightTwips = 4950;
constexpr int kHeadingRowTwips = 400;
// Column 0 holds the student; columns 1 to kColumns-1 hold the measurements, under the headings in
// kHeadings.
constexpr int kColumns = 10;
constexpr int kColumnTwips[kColumns] = {3220, 550, 650, 550, 750, 850, 650, 700, 550, 650};
constexpr const char* kHeadings[kColumns] = {"    Student ", "Bust",    "Waist",  "Hips", "Inseam",
                                             "Outseam",      "Girth",   "Height", "Size", "Misc"};

QFont FixedFont() {
  QFont fixed(QStringLiteral("Courier New"));
  fixed.setStyleHint(QFont::Monospace);
  fixed.setPointSize(9);
  return fixed;
}

// resize both cuts and fills, so the result always has exactly `width` characters: "Tue" at 4
// gives "Tue ", and "Wednesday" gives "Wedn".
std::string Padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// Used to compare values so that differences made only of trailing spaces do not count as changes.
std::string RightTrimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Class n of the list: the number right-aligned in five, a blank, then Day,
// Time, Description, Teacher and Studio at their stored widths.
std::string ClassEntry(const ClassRecord& r, int n) {
  // For n = 12 the entry starts "   12 ". The whole entry is 5+1+4+14+14+18+9 = 65 characters, the
  // width the constructor measures the list against.
  std::string number = std::to_string(n);
  if (number.size() < 5) number.insert(0, 5 - number.size(), ' ');
  return number + " " + Padded(r.Day, 4) + Padded(r.Time, 14) + Padded(r.Description, 14) + Padded(r.Teacher, 18) +
         Padded(r.Studio, 9);
}

}  // namespace

// Builds the list, the caption, the grid, the edit box and the buttons, with everything except the
// list hidden or empty; the class file is read later, when ShowClassMeasure calls selectClass.
frmClassMeasure::frmClassMeasure(Session& session, QWidget* opener)
    // A window of its own, not the opener's child: a child would be disabled with it.
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(session),
      opener_(opener),
      classes_(session) {
  setObjectName(QStringLiteral("frmClassMeasure"));
  setWindowTitle(QStringLiteral("Class Measurements - Enter/Change"));
  const int dpiX = logicalDpiX();
  const int dpiY = logicalDpiY();

  lblSelect_ = NamedLabel(this, QStringLiteral("lblSelect"), QStringLiteral("Double-click to select a class."));
  lstClasses_ = new QListWidget(this);
  lstClasses_->setObjectName(QStringLiteral("lstClasses"));
  lstClasses_->setFont(FixedFont());
  lstClasses_->setToolTip(QStringLiteral(" Double-Click "));
  const int listLeft = TwipsToPixels(kListLeftTwips, dpiX);
  const int listTop = TwipsToPixels(kListTopTwips, dpiY);
  // The list is at least wide enough for a 65-character entry in the fixed font, plus the scroll
  // bar and 8 pixels of margin, even when the twips width is smaller.
  const int entryWidth = lstClasses_->fontMetrics().horizontalAdvance(QString(65, QLatin1Char('0'))) +
                         lstClasses_->verticalScrollBar()->sizeHint().width() + 8;
  lstClasses_->setGeometry(listLeft, listTop, std::max(TwipsToPixels(kListWidthTwips, dpiX), entryWidth),
                           TwipsToPixels(kListHeightTwips, dpiY));
  lblSelect_->setGeometry(listLeft, 0, lstClasses_->width(), listTop);
  connect(lstClasses_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { RunGuarded(session_, [&] { chooseClass(lstClasses_->row(item)); }); });

  lblCaption_ = NamedLabel(this, QStringLiteral("lblCaption"));
  lblCaption_->setGeometry(TwipsToPixels(kGridLeftTwips, dpiX), 0, TwipsToPixels(kGridWidthTwips, dpiX),
                           TwipsToPixels(kGridTopTwips, dpiY));
  lblCaption_->hide();

  grdMeasure_ = new QTableWidget(this);
  grdMeasure_->setObjectName(QStringLiteral("grdMeasure"));
  grdMeasure_->setFont(FixedFont());
  grdMeasure_->horizontalHeader()->hide();
  grdMeasure_->verticalHeader()->hide();
  // The grid never edits or selects by itself; all typing goes through txtEdit_.
  grdMeasure_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdMeasure_->setSelectionMode(QAbstractItemView::NoSelection);
  grdMeasure_->setGeometry(TwipsToPixels(kGridLeftTwips, dpiX), TwipsToPixels(kGridTopTwips, dpiY),
                           TwipsToPixels(kGridWidthTwips, dpiX), TwipsToPixels(kGridHeightTwips, dpiY));
  grdMeasure_->hide();
  connect(grdMeasure_, &QTableWidget::cellClicked, this,
          [this](int row, int column) { RunGuarded(session_, [&] { clickCell(row, column); }); });
  // A scroll moves the cells out from under the edit box, so its text is stored and the box hidden
  // before it could lie over the wrong cell.
  for (QScrollBar* bar : {grdMeasure_->verticalScrollBar(), grdMeasure_->horizontalScrollBar()})
    connect(bar, &QScrollBar::valueChanged, this, [this] {
      storeEdit();
      hideEdit();
    });

  // The box is a child of the viewport because visualItemRect gives viewport coordinates, so the
  // cell's rectangle can be used as the box's geometry directly.
  txtEdit_ = new QLineEdit(grdMeasure_->viewport());
  txtEdit_->setObjectName(QStringLiteral("txtEdit"));
  // Typing is capped at the stored width of a measurement.
  txtEdit_->setMaxLength(static_cast<int>(kMeasurementWidth));
  txtEdit_->setFont(FixedFont());
  // Return and Enter in the box are handled in eventFilter.
  txtEdit_->installEventFilter(this);
  // The colours of every text box; Enter here moves along the grid, not to
  // the next control.
  txtEdit_->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: darkblue; }"
                                         " QLineEdit:focus { background: red; color: white; }"));
  txtEdit_->hide();

  cmdSelect_ = CommandButton(this, "cmdSelect", QStringLiteral("Select &Another Class"));
  cmdSave_ = CommandButton(this, "cmdSave", QStringLiteral("&Save"), QStringLiteral(" Save The Grid "));
  QPushButton* cmdHelp = CommandButton(this, "cmdHelp", QStringLiteral("?"), QStringLiteral("Help"));
  QPushButton* cmdEscape = CommandButton(this, "cmdEscape", QStringLiteral("Esc"), QStringLiteral("Close Window"));
  // The buttons run their commands under the guard; Esc goes straight to reject, which guards its
  // own save question.
  connect(cmdSelect_, &QPushButton::clicked, this, [this] { run(&frmClassMeasure::selectAnotherClass); });
  connect(cmdSave_, &QPushButton::clicked, this, [this] { run(&frmClassMeasure::save); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { run(&frmClassMeasure::showHelp); });
  connect(cmdEscape, &QPushButton::clicked, this, &frmClassMeasure::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addStretch();
  auto* foot = new QHBoxLayout;
  foot->addWidget(cmdSelect_);
  foot->addWidget(cmdSave_);
  foot->addStretch();
  foot->addWidget(cmdHelp);
  foot->addWidget(cmdEscape);
  layout->addLayout(foot);

  resize(TwipsToPixels(kWidthTwips, dpiX), TwipsToPixels(kHeightTwips, dpiY));
  PlaceOnScreen(this, -kBelowCentreTwips);
  if (opener_) opener_->setEnabled(false);
}

void frmClassMeasure::run(void (frmClassMeasure::*command)()) {
  RunGuarded(session_, [this, command] { (this->*command)(); });
}

// isHidden reflects the grid's own hide/show state, even while the window itself is not on screen.
bool frmClassMeasure::gridShown() const { return !grdMeasure_->isHidden(); }

// Entry 0 is a blank placeholder, so list row n is class n and chooseClass can use the row as the
// record number. Both buttons stay disabled until a grid is built.
void frmClassMeasure::selectClass() {
  classes_.release();
  hideEdit();
  lblCaption_->hide();
  lblSelect_->show();
  lstClasses_->clear();
  lstClasses_->show();
  cmdSelect_->setEnabled(false);
  cmdSave_->setEnabled(false);
  const std::vector<ClassRecord> classes = classes_.readAll("Select Class frmClassMeasure");
  lstClasses_->addItem(QStringLiteral("  "));
  for (std::size_t i = 0; i < classes.size(); ++i)
    lstClasses_->addItem(ToQString(ClassEntry(classes[i], static_cast<int>(i) + 1)));
  lstClasses_->setFocus();
}

// Row 0 (the blank) or -1 gives a message and hides the list. A failed read returns with the list
// still up, and an empty class is refused. Example: a double-click on row 3 reads record 3, the
// entry shown as "    3 ...".
void frmClassMeasure::chooseClass(int entry) {
  auto hideList = [this] {
    lstClasses_->clear();
    lstClasses_->hide();
    lblSelect_->hide();
  };
  if (entry <= 0) {
    MsgDataEntryProblem(session_, kNotAValidClass);
    hideList();
    return;
  }
  ClassRecord record;
  if (!classes_.read("lstClasses_DblClick frmClassMeasure", entry, record)) return;
  if (record.EnrolledCount <= 0) {
    MsgDataEntryProblem(session_, NoStudentsInClass(entry));
    hideList();
    return;
  }
  classNumber_ = entry;
  lblCaption_->setText(ToQString(Padded(record.Day, 4) + " " + Padded(record.Time, 14) + " " + record.Description));
  lblCaption_->show();
  hideList();
  // Makes the first click on a heading or name cell show help instead of the grid error.
  helpFlag_ = true;
  buildGrid();
}

// The headers are hidden, so row 0 carries the headings as ordinary items and rows_[r] goes in
// grid row r+1. The busy pointer and progress stay up from the load until the grid is filled.
void frmClassMeasure::buildGrid() {
  session_.dialogs.setBusyPointer(true);
  session_.dialogs.progress().show(1000);
  rows_ = LoadMeasureGrid(session_, classNumber_);
  grdMeasure_->clear();
  grdMeasure_->setColumnCount(kColumns);
  grdMeasure_->setRowCount(static_cast<int>(rows_.size()) + 1);
  for (int c = 0; c < kColumns; ++c) {
    grdMeasure_->setColumnWidth(c, TwipsToPixels(kColumnTwips[c], logicalDpiX()));
    grdMeasure_->setItem(0, c, new QTableWidgetItem(QString::fromLatin1(kHeadings[c])));
  }
  grdMeasure_->setRowHeight(0, TwipsToPixels(kHeadingRowTwips, logicalDpiY()));
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    const int row = static_cast<int>(r) + 1;
    grdMeasure_->setItem(row, 0, new QTableWidgetItem(ToQString(rows_[r].student)));
    for (int c = 0; c < kMeasurements; ++c)
      grdMeasure_->setItem(row, c + 1, new QTableWidgetItem(ToQString(rows_[r].values[static_cast<std::size_t>(c)])));
  }
  grdMeasure_->show();
  grdMeasure_->setFocus();
  cmdSelect_->setEnabled(true);
  cmdSave_->setEnabled(true);
  session_.dialogs.progress().close();
  session_.dialogs.setBusyPointer(false);
}

void frmClassMeasure::storeEdit() {
  // Only a data cell ever takes the box's text: the names and numbers of
  // column 0 are what Save finds the students by.
  if (editRow_ < 1 || editColumn_ < 1 || editRow_ >= grdMeasure_->rowCount()) return;
  if (QTableWidgetItem* item = grdMeasure_->item(editRow_, editColumn_)) item->setText(txtEdit_->text());
}

// -1 means the box covers no cell; storeEdit and editEnter check for it.
void frmClassMeasure::hideEdit() {
  txtEdit_->hide();
  editRow_ = -1;
  editColumn_ = -1;
}

// The cell is scrolled into view first so visualItemRect measures a visible cell; the text is
// selected so typing replaces it.
void frmClassMeasure::openEdit(int row, int column) {
  grdMeasure_->setCurrentCell(row, column);
  grdMeasure_->scrollToItem(grdMeasure_->item(row, column));
  editRow_ = row;
  editColumn_ = column;
  const QRect cell = grdMeasure_->visualItemRect(grdMeasure_->item(row, column));
  txtEdit_->setGeometry(cell);
  txtEdit_->setText(grdMeasure_->item(row, column)->text());
  txtEdit_->show();
  txtEdit_->setFocus();
  txtEdit_->selectAll();
}

// The box's text is stored before moving anywhere. A click on a data cell opens the box there. A
// click on the heading row or the name column hides the box: the first such click after a class is
// chosen shows help, later ones beep and show the grid error. The current cell then goes back to
// 1,1.
void frmClassMeasure::clickCell(int row, int column) {
  storeEdit();
  if (row >= 1 && column >= 1) {
    helpFlag_ = false;
    openEdit(row, column);
    return;
  }
  hideEdit();
  if (helpFlag_) {
    helpFlag_ = false;
    session_.dialogs.show(MeasurementHelpBox());
  } else {
    session_.dialogs.beep();
    session_.dialogs.show(GridErrorBox());
    session_.dialogs.beep();
  }
  if (grdMeasure_->rowCount() > 1) grdMeasure_->setCurrentCell(1, 1);
}

// Moves one cell right; past the last column it wraps to column 1 of the next row, and past the
// last row to row 1. With 10 columns, row 2 column 9 goes to row 3 column 1; if row 2 is the last
// row (rowCount 3), it goes to row 1.
void frmClassMeasure::editEnter() {
  if (editRow_ < 1 || editColumn_ < 1) return;
  storeEdit();
  int row = editRow_;
  int column = editColumn_ + 1;
  if (column >= kColumns) {
    column = 1;
    row = row + 1 >= grdMeasure_->rowCount() ? 1 : row + 1;
  }
  openEdit(row, column);
}

// Makes one MeasureEdit per student in which only the changed columns are set. The text is padded
// to kMeasurementWidth before it is stored but compared trimmed, so typing "32" over a loaded "32
// " is no change.
void frmClassMeasure::save() {
  if (!gridShown()) return;
  storeEdit();
  hideEdit();
  if (grdMeasure_->rowCount() > 1) grdMeasure_->setCurrentCell(1, 1);
  std::vector<MeasureEdit> edits;
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    MeasureEdit edit{rows_[r].studentNumber, rows_[r].recordNum, {}};
    for (int c = 0; c < kMeasurements; ++c) {
      const QString cell = grdMeasure_->item(static_cast<int>(r) + 1, c + 1)->text();
      const std::string typed = Padded(FromQString(cell), kMeasurementWidth);
      if (RightTrimmed(typed) != RightTrimmed(rows_[r].values[static_cast<std::size_t>(c)]))
        edit.changed[static_cast<std::size_t>(c)] = typed;
    }
    edits.push_back(std::move(edit));
  }
  session_.dialogs.progress().show(1000);
  session_.dialogs.setBusyPointer(true);
  // nullopt means the save failed: rows_ stays as it was and the grid keeps the typed text, so a
  // later Save tries the same changes again. Otherwise it lists the student numbers that were not
  // found.
  const std::optional<std::vector<std::int16_t>> missing = SaveMeasurements(session_, edits);
  session_.dialogs.progress().close();
  session_.dialogs.setBusyPointer(false);
  if (!missing) return;
  // What is saved is now what the grid was built from; a second Save writes
  // only what is typed after this one.
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    rows_[r].recordNum = edits[r].recordNum;
    // Students who were not found keep their old baseline, so their typed values still count as
    // changes at the next Save.
    if (std::find(missing->begin(), missing->end(), rows_[r].studentNumber) != missing->end()) continue;
    for (int c = 0; c < kMeasurements; ++c)
      if (const auto& value = edits[r].changed[static_cast<std::size_t>(c)])
        rows_[r].values[static_cast<std::size_t>(c)] = *value;
  }
  if (!missing->empty()) session_.dialogs.show(StudentsNotFoundBox(*missing));
  MsgOperationComplete(session_);
}

// Asks only while a grid is shown; the answer is kept in session_.lastAnswer, and any answer but
// Yes drops the unsaved edits.
void frmClassMeasure::askToSave() {
  if (!gridShown()) return;
  session_.dialogs.beep();
  session_.lastAnswer = session_.dialogs.show(SaveGridQuestion());
  if (session_.lastAnswer == Answer::Yes) save();
}

// The grid and rows_ are emptied before the class list is read again.
void frmClassMeasure::selectAnotherClass() {
  askToSave();
  grdMeasure_->hide();
  grdMeasure_->clear();
  rows_.clear();
  selectClass();
}

void frmClassMeasure::showHelp() {
  if (session_.help) session_.help->show(kMeasurementsHelp);
}

// After the save question, an Esc with the list or grid showing only empties the window and leaves
// Select Another Class enabled; only an Esc on an empty window closes it.
void frmClassMeasure::reject() {
  RunGuarded(session_, [this] { askToSave(); });
  if (!lstClasses_->isHidden() || gridShown()) {
    storeEdit();
    hideEdit();
    grdMeasure_->hide();
    lstClasses_->hide();
    lblSelect_->hide();
    lblCaption_->hide();
    cmdSelect_->setEnabled(true);
    cmdSave_->setEnabled(false);
    return;
  }
  QDialog::reject();
}

// Releases the class file and re-enables the opener disabled in the constructor, skipping an
// opener that has been deleted.
void frmClassMeasure::done(int result) {
  classes_.release();
  lstClasses_->clear();
  rows_.clear();
  if (opener_) {
    opener_->setEnabled(true);
    opener_->show();
  }
  QDialog::done(result);
}

// Return and Enter in the box are consumed, so they move along the grid instead of reaching the
// dialog's default-button handling; every other key goes through unchanged.
bool frmClassMeasure::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtEdit_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      run(&frmClassMeasure::editEnter);
      return true;  // consumed
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Read-only access is refused before the window is built; the window is shown before selectClass,
// so the list fills a visible window and any message from the read appears over it.
frmClassMeasure* ShowClassMeasure(Session& session, QWidget* opener) {
  if (RefuseReadOnly(session)) return nullptr;
  auto* window = ShowInFront(new frmClassMeasure(session, opener));
  RunGuarded(session, [&] { window->selectClass(); });
  return window;
}

}  // namespace pv
