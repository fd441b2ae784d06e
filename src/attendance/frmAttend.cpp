/*
 * Runs the attendance window. It is a Qt main window whose menus and buttons show reports, class
 * pickers and a grid of one class's sheet, and each menu or button command goes through run, so
 * RunGuarded handles its failures. The files stay open in files_ from open until leave or
 * destruction. The loaded class lives in shown_, and its rowSlots map grid rows to sheet slots.
 * Typed marks go into the grid cells and set changed_, and askToSave, called before commands that
 * replace the view, offers to write them through SaveAttendance. Keys reach typeKey through an
 * event filter on the grid and the editor text1_. The editor floats over the cell tracked by
 * currentRow_ and currentColumn_, and filling_ mutes cell-change handling while the grid is
 * rebuilt.
 */
#include "attendance/frmAttend.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "attendance/AttendanceReports.h"
#include "attendance/frmGlobalDates.h"
#include "classes/ClassEntry.h"
#include "records/FileRoutine.h"
#include "records/MessageBoxes.h"
#include "records/QtPlacement.h"
#include "records/QtText.h"
#include "records/RecordFields.h"
#include "records/StudentLookup.h"
#include "records/TextRecords.h"
#include "reports/MasterLists.h"
#include "startup/QtProgramEnd.h"
#include "tools/frmNudge.h"

namespace pv {

namespace {

// Sizes are in twips, 1440 to the inch, and TwipsToPixels turns them into pixels with the screen's
// logical DPI.
constexpr int kWidthTwips = 9600;
constexpr int kHeightTwips = 6300;
constexpr int kGridWidthTwips = 9490;
constexpr int kGridHeightTwips = 5100;
constexpr int kLabelColumnTwips = 3000;
constexpr int kDateColumnTwips = 700;

QFont FixedFont(double points, bool bold = false) {
  QFont font(QStringLiteral("Courier New"));
  // The monospace hint lets Qt pick a fixed-pitch font when Courier New is not installed, so the
  // columns of text still line up.
  font.setStyleHint(QFont::Monospace);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

QListWidget* FixedList(QWidget* parent, const char* name) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setFont(FixedFont(9));
  list->hide();
  return list;
}

bool IsLetterKey(const QString& text) {
  // Only ASCII letters are marks. Accented letters, digits and punctuation fall through to the
  // error box in typeKey.
  return text.size() == 1 && text[0].unicode() < 128 && text[0].isLetter();
}

}  // namespace

frmAttend::frmAttend(Session& session, AttendanceDoors doors) : session_(session), doors_(std::move(doors)) {
  setObjectName(QStringLiteral("frmAttend"));
  setWindowTitle(QStringLiteral("Pavolistra Student Attendance Records"));
  buildMenus();
  setCentralWidget(buildBody());
  resize(TwipsToPixels(kWidthTwips, logicalDpiX()), TwipsToPixels(kHeightTwips, logicalDpiY()));
}

// The files are closed here as well as in leave, so a window destroyed without leave still
// releases them.
frmAttend::~frmAttend() { CloseAttendanceFiles(session_, files_); }

QAction* frmAttend::addCommand(QMenu* menu, const char* name, const QString& caption,
                               const std::function<void()>& body, const QKeySequence& shortcut) {
  QAction* action = MenuCommand(menu, name, caption, shortcut);
  // The action and its body are captured by value, so the command lives as long as the action
  // does.
  connect(action, &QAction::triggered, this, [this, body] { run(body); });
  return action;
}

void frmAttend::run(const std::function<void()>& body) { RunGuarded(session_, body); }

void frmAttend::buildMenus() {
  QMenuBar* bar = menuBar();
  mnuOptions_ = bar->addMenu(QStringLiteral("&Options"));
  mnuOptions_->setObjectName(QStringLiteral("mnuOptions"));
  // Opening either menu first offers to save typed marks and clears the view, before any of the
  // menu's commands can run.
  connect(mnuOptions_, &QMenu::aboutToShow, this, [this] { run([this] { reset(); }); });
  addCommand(mnuOptions_, "mnuGlobal", QStringLiteral("&Add Class Dates (Globally)"), [this] { globalDates(); });
  addCommand(mnuOptions_, "mnuClassRecord", QStringLiteral("&Class Attendance Record"), [this] { classRecord(); });
  addCommand(mnuOptions_, "mnuInitialize", QStringLiteral("&Initialize A Class"), [this] { initialize(); });
  QMenu* perfect = mnuOptions_->addMenu(QStringLiteral("&Perfect Attendance Records"));
  perfect->setObjectName(QStringLiteral("mnuPerfect"));
  addCommand(perfect, "mnuPerfectDisplay", QStringLiteral("&Display"), [this] { perfectAttendance(false); });
  addCommand(perfect, "mnuPerfectPrint", QStringLiteral("&Print"), [this] { perfectAttendance(true); });
  QMenu* record = mnuOptions_->addMenu(QStringLiteral("&Student Attendance Record"));
  record->setObjectName(QStringLiteral("mnuStudentRecord"));
  addCommand(record, "mnuStudentRecordDisplay", QStringLiteral("&Display"), [this] { studentAttendance(false); });
  addCommand(record, "mnuStudentRecordPrint", QStringLiteral("&Print"), [this] { studentAttendance(true); });
  addCommand(mnuOptions_, "mnuHelp", QStringLiteral("&Help"), [this] { help(); }, QKeySequence(Qt::Key_F1));

  mnuGoTo_ = bar->addMenu(QStringLiteral("&GoTo"));
  mnuGoTo_->setObjectName(QStringLiteral("mnuGoTo"));
  connect(mnuGoTo_, &QMenu::aboutToShow, this, [this] { run([this] { reset(); }); });
  addCommand(mnuGoTo_, "mnuSRD", QStringLiteral("&Student Record Display (SRD)"), [this] { leave('S'); },
             QKeySequence(Qt::Key_F5));
  addCommand(mnuGoTo_, "mnuFRD", QStringLiteral("&Family Record Display (FRD)"), [this] { leave('F'); },
             QKeySequence(Qt::Key_F6));
  addCommand(mnuGoTo_, "mnuTitle", QStringLiteral("Main &Window"), [this] { leave('M'); },
             QKeySequence(Qt::CTRL | Qt::Key_W));
  addCommand(mnuGoTo_, "mnuFind", QStringLiteral("&Find A Student / Number"), [this] { find(); },
             QKeySequence(Qt::CTRL | Qt::Key_F));
  addCommand(mnuGoTo_, "mnuNextClass", QStringLiteral("&Next Class"), [this] { nextClass(); },
             QKeySequence(Qt::CTRL | Qt::Key_X));
  addCommand(mnuGoTo_, "mnuPreviousClass", QStringLiteral("&Previous Class"), [this] { previousClass(); },
             QKeySequence(Qt::CTRL | Qt::Key_Z));
  addCommand(mnuGoTo_, "mnuAnotherClass", QStringLiteral("&Select Another Class"), [this] { selectAnotherClass(); },
             QKeySequence(Qt::CTRL | Qt::Key_A));
  addCommand(mnuGoTo_, "mnuNudge", QStringLiteral("Printer &Adjustment"), [this] { printerAdjustment(); });
}

QWidget* frmAttend::buildBody() {
  auto* body = new QWidget(this);
  label1_ = NamedLabel(body, QStringLiteral("Label1"));
  QFont bold = label1_->font();
  bold.setBold(true);
  label1_->setFont(bold);

  lblList1_ = NamedLabel(body, QStringLiteral("lblList1"), QStringLiteral("Double-click to select a class"));
  lblList1_->hide();
  lst1_ = FixedList(body, "lst1");
  lst1_->installEventFilter(this);
  connect(lst1_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { run([&] { pickClass(lst1_->row(item)); }); });
  lstPerfect_ = FixedList(body, "lstPerfect");
  lstPerfect_->setToolTip(QStringLiteral(" Perfect Attendance! "));

  txtReport_ = new QPlainTextEdit(body);
  txtReport_->setObjectName(QStringLiteral("txtReport"));
  txtReport_->setReadOnly(true);
  txtReport_->setFont(FixedFont(9));
  txtReport_->setLineWrapMode(QPlainTextEdit::NoWrap);
  txtReport_->hide();

  grid_ = new QTableWidget(body);
  grid_->setObjectName(QStringLiteral("Grid1"));
  grid_->setColumnCount(kSheetDates);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Hiding the editor hands the cursor back to the grid, which must not take
  // that for a Tab to the next cell.
  grid_->setTabKeyNavigation(false);
  grid_->setFont(FixedFont(8.25));
  // The vertical header is the row label column and holds RowLabel's text, so it is as wide as the
  // label column.
  grid_->verticalHeader()->setFixedWidth(TwipsToPixels(kLabelColumnTwips, logicalDpiX()));
  grid_->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  grid_->verticalHeader()->setFont(FixedFont(8.25));
  for (int c = 0; c < kSheetDates - 1; ++c) grid_->setColumnWidth(c, TwipsToPixels(kDateColumnTwips, logicalDpiX()));
  grid_->setMinimumSize(TwipsToPixels(kGridWidthTwips, logicalDpiX()), TwipsToPixels(kGridHeightTwips, logicalDpiY()));
  grid_->installEventFilter(this);
  grid_->hide();
  auto fixedCell = [this] {
    run([this] {
      session_.dialogs.beep();
      session_.dialogs.show({"Grid Error!", {"Please, select only data cells."}});
      if (grid_->rowCount() > 0) moveTo(0, 0);
    });
  };
  // A fixed cell selects nothing: the grid's own row and column selection is cut off.
  for (QHeaderView* header : {grid_->horizontalHeader(), grid_->verticalHeader()}) {
    // Removing the headers' own handlers keeps a header click from selecting a whole row or
    // column. A click then only shows the grid error and returns to the first cell.
    disconnect(header, &QHeaderView::sectionPressed, nullptr, nullptr);
    disconnect(header, &QHeaderView::sectionEntered, nullptr, nullptr);
  }
  connect(grid_->horizontalHeader(), &QHeaderView::sectionPressed, this, fixedCell);
  connect(grid_->verticalHeader(), &QHeaderView::sectionPressed, this, fixedCell);
  connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int column, int previousRow, int previousColumn) {
    // Signals fired while the grid is being filled are ignored. So is a change that lands back on
    // the tracked cell while the editor is hidden.
    if (filling_ || (row == currentRow_ && column == currentColumn_ && !text1_->isVisible())) return;
    run([&] {
      // The cell being left keeps the editor's text only if the editor belonged to it. If that
      // cell has no date, it is blanked instead.
      if (previousRow >= 0 && previousColumn >= 0 && previousRow == currentRow_ && previousColumn == currentColumn_) {
        if (datedColumn(previousColumn))
          putEditorIntoCell();
        else if (QTableWidgetItem* left = grid_->item(previousRow, previousColumn))
          left->setText({});
      }
      currentRow_ = row;
      currentColumn_ = column;
      if (row < 0 || column < 0) {
        text1_->hide();
        return;
      }
      // Moving onto a column without a date clears that cell and explains why, instead of opening
      // the editor.
      if (!datedColumn(column)) {
        refuseUndatedColumn(true);
        return;
      }
      placeEditor();
    });
  });
  // The editor's position comes from the cell's rectangle, so it is hidden on any scroll rather
  // than left over the wrong cell.
  connect(grid_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { text1_->hide(); });
  connect(grid_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { text1_->hide(); });

  // Making the editor a child of the viewport means it uses the same coordinates as
  // visualItemRect.
  text1_ = new QLineEdit(grid_->viewport());
  text1_->setObjectName(QStringLiteral("Text1"));
  // The limit of two matches the two characters a mark is stored in.
  text1_->setMaxLength(2);
  text1_->setFont(FixedFont(8.25, true));
  text1_->setToolTip(QStringLiteral(" Type An Attendance Mark Then Enter OR Arrow Key To Another Cell "));
  text1_->setFrame(false);
  text1_->installEventFilter(this);
  text1_->hide();

  auto* buttonRow = new QHBoxLayout;
  // The order of this table fixes the object names cmdButton0 to cmdButton7 and the positions in
  // buttons_. Index 7 is the next-class button.
  const struct {
    const char* caption;
    const char* tip;
    void (frmAttend::*command)();
  } buttons[] = {
      {"&Save Changes", nullptr, &frmAttend::saveChanges},
      {"&Print this Report", " Print The Grid - Use 7 or 8 point ", &frmAttend::printGrid},
      {"&Delete Student", nullptr, &frmAttend::deleteStudent},
      {"&Add Student", nullptr, &frmAttend::addStudent},
      {"Add &Class Date", nullptr, &frmAttend::addClassDate},
      {"C&hange Date", nullptr, &frmAttend::changeDate},
      {"<", nullptr, &frmAttend::previousClass},
      {"&>", nullptr, &frmAttend::nextClass},
  };
  int index = 0;
  for (const auto& b : buttons) {
    const std::string name = "cmdButton" + std::to_string(index++);
    QPushButton* button = CommandButton(body, name.c_str(), QString::fromLatin1(b.caption),
                                        b.tip ? QString::fromLatin1(b.tip) : QString());
    auto command = b.command;
    connect(button, &QPushButton::clicked, this, [this, command] { run([&] { (this->*command)(); }); });
    button->hide();
    buttons_.push_back(button);
    buttonRow->addWidget(button);
  }
  // Its caption loses the "&" that it was created with.
  buttons_[7]->setText(QStringLiteral(">"));
  QPushButton* esc = CommandButton(body, "cmdEsc", QStringLiteral("Esc"), QStringLiteral("Close Window"));
  esc->setShortcut(QKeySequence(Qt::Key_Escape));
  connect(esc, &QPushButton::clicked, this, [this] { run([this] { escape(); }); });
  buttonRow->addStretch();
  buttonRow->addWidget(esc);

  auto* layout = new QVBoxLayout(body);
  layout->addWidget(label1_);
  layout->addWidget(lblList1_);
  layout->addWidget(lst1_, 1);
  layout->addWidget(lstPerfect_, 1);
  layout->addWidget(txtReport_, 1);
  layout->addWidget(grid_, 1);
  layout->addStretch(0);
  layout->addLayout(buttonRow);
  return body;
}

// from_ records where leave returns to. The files are opened only when they are not already held.
// If opening fails, the window stays up, empty.
void frmAttend::open(char from, std::int16_t student) {
  from_ = from;
  session_.returnTo = from;
  handedStudent_ = student;
  PlaceOnScreen(this, 0);
  show();
  raise();
  activateWindow();
  run([&] {
    if (!files_.held() && !OpenAttendanceFiles(session_, files_)) return;
    hideAll();
    showTime();
    // A student handed in by the caller gets a student report straight away.
    if (handedStudent_ > 0) studentAttendance(false);
  });
}

void frmAttend::showTime() { label1_->setText(ToQString(ClassDateTimeLine(session_.clock.now()))); }

void frmAttend::setButtonsVisible(bool visible) {
  for (QPushButton* b : buttons_) b->setVisible(visible);
}

void frmAttend::hideAll() {
  txtReport_->clear();
  txtReport_->hide();
  lst1_->hide();
  lblList1_->hide();
  lstPerfect_->hide();
  grid_->hide();
  text1_->hide();
  setButtonsVisible(false);
}

void frmAttend::askToSave() {
  if (!changed_) return;
  // changed_ is cleared before the question, so answering No drops the typed marks and the
  // question is not asked again.
  changed_ = false;
  if (AskToSaveAttendance(session_) == SaveAnswer::Yes) saveChanges();
}

void frmAttend::reset() {
  askToSave();
  hideAll();
  showTime();
}

void frmAttend::saveChanges() {
  if (!shown_) return;
  // changed_ stays set when the save fails, so the next command asks again.
  if (SaveAttendance(session_, files_, *shown_, cells())) changed_ = false;
}

// Each grid row becomes one list of 55 cell texts. Row r belongs to slot shown_->rowSlots[r].
std::vector<std::vector<std::string>> frmAttend::cells() const {
  std::vector<std::vector<std::string>> all;
  for (int r = 0; r < grid_->rowCount(); ++r) {
    std::vector<std::string> row;
    for (int c = 0; c < kSheetDates; ++c) {
      const QTableWidgetItem* item = grid_->item(r, c);
      row.push_back(item ? FromQString(item->text()) : std::string());
    }
    all.push_back(std::move(row));
  }
  return all;
}

void frmAttend::printGrid() {
  askToSave();
  if (shown_) PrintGrid(session_, files_, shown_->number, shown_->sheet);
}

void frmAttend::deleteStudent() {
  askToSave();
  // Pending marks are offered for saving first, because displayClass rebuilds the grid from the
  // loaded class. After that, changed_ is set so that leaving asks to save.
  if (!shown_ || !DeleteAttendanceStudent(session_, files_, *shown_)) return;
  displayClass(shown_->number);
  changed_ = true;
}

void frmAttend::addStudent() {
  askToSave();
  if (!shown_ || !AddAttendanceStudent(session_, files_, *shown_)) return;
  displayClass(shown_->number);
  changed_ = true;
}

void frmAttend::addClassDate() {
  askToSave();
  if (!shown_ || !AddAttendanceDate(session_, files_, *shown_)) return;
  displayClass(shown_->number);
  changed_ = true;
}

void frmAttend::changeDate() {
  askToSave();
  if (!shown_ || !ChangeAttendanceDate(session_, files_, *shown_)) return;
  displayClass(shown_->number);
  changed_ = true;
}

// Stepping wraps around at both ends. For example, with 12 classes, Next from class 12 goes to
// class 1 and Previous from class 1 goes to 12. With no class shown, stepping counts from class 1.
void frmAttend::stepClass(int step) {
  askToSave();
  const int count = static_cast<int>(files_.classes.count());
  if (count < 1) return;
  const int from = shown_ ? shown_->number : 1;
  int target = from + step;
  if (target > count) target = 1;
  if (target < 1) target = count;
  goToClass(target);
}

void frmAttend::previousClass() { stepClass(-1); }
void frmAttend::nextClass() { stepClass(1); }

void frmAttend::goToClass(int classNumber) {
  const std::optional<ClassRecord> record = AttendanceClass(session_, files_, classNumber);
  // A class that cannot be read, or that has no students, leaves the current view as it is.
  if (!record || !ClassHasStudents(session_, *record, classNumber)) return;
  displayClass(classNumber);
}

void frmAttend::selectAnotherClass() {
  askToSave();
  const std::int64_t count = files_.classes.count();
  if (count < 1) return;
  const std::optional<std::string> answer =
      session_.dialogs.input({"Enter the number of the class which you wish to display.", "Display Another Class", ""});
  if (!answer || answer->empty()) return;
  const double n = LeadingNumber(*answer);
  // The answer's leading number must be from 1 to the class count. The cast then keeps only its
  // whole part.
  if (n < 1 || n > static_cast<double>(count)) {
    MsgDataEntryProblem(session_, "That is not a valid Class Number.");
    return;
  }
  goToClass(static_cast<int>(n));
}

void frmAttend::displayClass(int classNumber) {
  text1_->hide();
  session_.dialogs.setBusyPointer(true);
  std::optional<ShownClass> loaded = LoadShownClass(session_, files_, classNumber);
  session_.dialogs.setBusyPointer(false);
  // If loading fails, the grid is hidden, but shown_ still holds the class shown before.
  if (!loaded) {
    grid_->hide();
    setButtonsVisible(false);
    return;
  }
  shown_ = std::move(loaded);
  displayShown();
}

void frmAttend::displayShown() {
  const ShownClass& shown = *shown_;
  txtReport_->clear();
  txtReport_->hide();
  lstPerfect_->hide();
  lst1_->hide();
  lblList1_->hide();
  // filling_ stays set through clearContents, setRowCount and setCurrentCell, so none of the cell
  // changes they fire reach the handler. The editor is not opened until the user moves to a cell.
  filling_ = true;
  grid_->clearContents();
  grid_->setRowCount(static_cast<int>(shown.rowSlots.size()));
  QStringList dates;
  for (const std::string& date : shown.sheet.ClassDates) dates << ToQString(date);
  grid_->setHorizontalHeaderLabels(dates);
  QStringList labels;
  for (const SlotStudent& s : shown.students) labels << ToQString(RowLabel(s));
  grid_->setVerticalHeaderLabels(labels);
  for (std::size_t r = 0; r < shown.rowSlots.size(); ++r) {
    for (int d = 0; d < kSheetDates; ++d) {
      // Row r shows the marks of slot rowSlots[r], with trailing blanks trimmed, so a stored "P "
      // appears as "P".
      const std::string mark(TrimTrailingBlanks(shown.sheet.Marks[d][shown.rowSlots[r]]));
      auto* item = new QTableWidgetItem(ToQString(mark));
      item->setTextAlignment(Qt::AlignCenter);
      grid_->setItem(static_cast<int>(r), d, item);
    }
  }
  grid_->show();
  setButtonsVisible(true);
  grid_->setCurrentCell(0, 0);
  currentRow_ = 0;
  currentColumn_ = 0;
  filling_ = false;
  grid_->setFocus();
  label1_->setText(ToQString("Class " + std::to_string(shown.number) + ", " + Fit(shown.record.Day, 4) +
                             Fit(shown.record.Time, 14) + Fit(shown.record.Description, 14)));
  grid_->setToolTip(QStringLiteral(" Click A Cell To Enter An Attendance Mark "));
}

bool frmAttend::datedColumn(int column) const {
  // A column counts as dated when its date is anything other than kFreeDate.
  return shown_ && column >= 0 && column < kSheetDates && shown_->sheet.ClassDates[column] != kFreeDate;
}

void frmAttend::refuseUndatedColumn(bool tell) {
  if (QTableWidgetItem* item = grid_->item(currentRow_, currentColumn_)) item->setText({});
  text1_->clear();
  text1_->hide();
  session_.dialogs.beep();
  // A letter typed into a column without a date only beeps and clears the cell. Moving into such a
  // column also shows the box.
  if (tell)
    session_.dialogs.show(
        {"Mark Attendance Problem", {"You must have a Class Date in the column before marking attendance."}});
}

void frmAttend::placeEditor() {
  QTableWidgetItem* item = grid_->item(currentRow_, currentColumn_);
  if (!item) return;
  text1_->setGeometry(grid_->visualItemRect(item));
  // The editor is placed over the tracked cell's rectangle and starts with that cell's text.
  text1_->setText(item->text());
  text1_->selectAll();
  text1_->show();
  text1_->setFocus();
}

void frmAttend::putEditorIntoCell() {
  if (!text1_->isVisible()) return;
  // The tracked cell takes the editor's text in upper case. Nothing happens when the editor is
  // hidden.
  if (QTableWidgetItem* item = grid_->item(currentRow_, currentColumn_)) item->setText(text1_->text().toUpper());
}

void frmAttend::moveTo(int row, int column) {
  if (grid_->rowCount() == 0) return;
  // Clamping keeps arrow keys at the edges from leaving the grid. For example, Up on row 0 stays
  // on row 0.
  row = std::clamp(row, 0, grid_->rowCount() - 1);
  column = std::clamp(column, 0, kSheetDates - 1);
  grid_->setCurrentCell(row, column);
  if (text1_->isVisible() || datedColumn(column)) grid_->scrollToItem(grid_->item(row, column));
}

bool frmAttend::typeKey(int key, const QString& text) {
  if (!shown_ || currentRow_ < 0 || currentColumn_ < 0) return false;
  QTableWidgetItem* item = grid_->item(currentRow_, currentColumn_);
  if (!item) return false;
  const int rows = grid_->rowCount();
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
      putEditorIntoCell();
      // Enter or Down on the last row goes to the top of the next column. On the last row of the
      // last column, the cursor stays where it is.
      if (currentRow_ + 1 < rows)
        moveTo(currentRow_ + 1, currentColumn_);
      else if (currentColumn_ + 1 < kSheetDates)
        moveTo(0, currentColumn_ + 1);
      return true;
    case Qt::Key_Up:
      putEditorIntoCell();
      moveTo(currentRow_ - 1, currentColumn_);
      return true;
    case Qt::Key_Right:
      putEditorIntoCell();
      moveTo(currentRow_, currentColumn_ + 1);
      return true;
    case Qt::Key_Left:
      putEditorIntoCell();
      moveTo(currentRow_, currentColumn_ - 1);
      return true;
    case Qt::Key_Backspace:
      item->setText({});
      text1_->clear();
      // An erasure is a change like any other: it asks to be saved.
      changed_ = true;
      return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
      // Tab, Backtab and Escape are passed on, so the Esc button's shortcut can close the view.
      return false;
    default: break;
  }
  if (IsLetterKey(text)) {
    if (!datedColumn(currentColumn_)) {
      refuseUndatedColumn(false);
      return true;
    }
    // The letter is added to the cell's text and the result is cut to two characters. So "P"
    // followed by "a" gives "PA", while "PA" followed by "X" stays "PA".
    const QString mark = (item->text() + text.toUpper()).left(2);
    item->setText(mark);
    text1_->setText(mark);
    changed_ = true;
    return true;
  }
  if (text.isEmpty()) return false;  // a modifier or a function key
  // Any other printable key restores the editor to the cell's text before the error box appears.
  text1_->setText(item->text());
  session_.dialogs.beep();
  session_.dialogs.show(
      {"Attendance Entry Error", {"Please re-enter this attendance mark.  You can only type letters (A-Z or a-z)."}});
  return true;
}

void frmAttend::showClassPicker(int mode) {
  askToSave();
  hideAll();
  pickerMode_ = mode;
  lst1_->clear();
  // Row 0 is a placeholder, "  " for a class record or " All Classes" for initializing, so list
  // row n stands for class n.
  lst1_->addItem(mode == 1 ? QStringLiteral("  ") : QStringLiteral(" All Classes"));
  for (const std::string& line : AttendanceClassList(session_, files_)) lst1_->addItem(ToQString(line));
  lblList1_->show();
  lst1_->show();
  lst1_->setFocus();
}

void frmAttend::classRecord() { showClassPicker(1); }

void frmAttend::initialize() {
  if (RefuseReadOnly(session_)) return;
  showClassPicker(2);
}

void frmAttend::pickClass(int row) {
  if (row < 0) return;
  if (pickerMode_ == 1) {
    if (row == 0) {
      // A class record needs a real class, so the placeholder row is refused.
      MsgDataEntryProblem(session_, "That is not a valid class.");
      lst1_->hide();
      lblList1_->hide();
      return;
    }
    const std::optional<ClassRecord> record = AttendanceClass(session_, files_, row);
    if (!record) return;
    if (!ClassHasStudents(session_, *record, row)) {
      lst1_->hide();
      lblList1_->hide();
      return;
    }
    displayClass(row);
    return;
  }
  grid_->hide();
  text1_->hide();
  setButtonsVisible(false);
  // Initializing passes the row on as it is, and row 0 is the " All Classes" line.
  InitializeAttendance(session_, files_, row);
  lst1_->hide();
  lblList1_->hide();
}

void frmAttend::globalDates() {
  askToSave();
  // Passing &files_ lets the global dates window use the files already open here.
  ShowGlobalDates(session_, this, &files_);
}

void frmAttend::perfectAttendance(bool print) {
  askToSave();
  std::vector<std::string> lines;
  if (!PerfectAttendance(session_, files_, print, lines)) return;
  hideAll();
  lstPerfect_->clear();
  for (const std::string& line : lines) lstPerfect_->addItem(ToQString(line));
  lstPerfect_->show();
}

void frmAttend::studentAttendance(bool print) {
  askToSave();
  hideAll();
  // A student handed in by open is used instead of asking, until leave sets handedStudent_ back to
  // 0. An answer of 0 ends the command.
  const int number = handedStudent_ > 0 ? handedStudent_ : AskStudentRecordNumber(session_);
  if (number == 0) return;
  std::optional<StudentRecord> student;
  FileRoutine(session_, "General StudentAttendance frmAttend",
              [&] { student = CurrentStudent(session_, static_cast<std::int16_t>(number)); });
  if (!student) {
    MsgStudentNotFound(session_, number);
    return;
  }
  std::vector<std::string> text;
  if (!StudentAttendance(session_, files_, *student, print, text)) return;
  QString shown;
  for (const std::string& line : text) shown += ToQString(line) + QLatin1Char('\n');
  txtReport_->setPlainText(shown);
  txtReport_->show();
}

void frmAttend::find() {
  askToSave();
  FindAStudent(session_);
}

void frmAttend::printerAdjustment() { ShowNudge(session_, "Attend", this); }

void frmAttend::help() {
  if (session_.help) session_.help->show(kAttendanceHelp);
}

void frmAttend::escape() {
  // From the grid or the perfect attendance list, Esc returns to the empty window. From a text
  // report, the class list or an empty view, Esc leaves the window.
  if (grid_->isVisible() || lstPerfect_->isVisible()) {
    askToSave();
    hideAll();
    showTime();
    return;
  }
  leave(from_);
}

void frmAttend::leave(char to) {
  askToSave();
  // All per-visit state is cleared and the files are closed before the window hides. Any letter
  // other than 'S' or 'F' returns to the main window.
  shown_.reset();
  changed_ = false;
  handedStudent_ = 0;
  pickerMode_ = 0;
  hideAll();
  grid_->setRowCount(0);
  CloseAttendanceFiles(session_, files_);
  hide();
  switch (to) {
    case 'S':
      if (doors_.toStudentDisplay) doors_.toStudentDisplay();
      break;
    case 'F':
      if (doors_.toFamilyDisplay) doors_.toFamilyDisplay();
      break;
    default:
      if (doors_.toMainWindow) doors_.toMainWindow();
      break;
  }
}

bool frmAttend::eventFilter(QObject* watched, QEvent* event) {
  // Ignoring the override stops the line editor from treating Ctrl keys as its own cut, undo and
  // select all. The key then reaches the window's menu shortcuts.
  if (watched == text1_ && event->type() == QEvent::ShortcutOverride) {
    // Ctrl+X, Ctrl+Z and Ctrl+A are the window's commands, not the editor's.
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & Qt::ControlModifier) {
      event->ignore();
      return true;
    }
  }
  if ((watched == text1_ || watched == grid_) && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Ctrl and Alt combinations are passed on, so menu shortcuts and button mnemonics work while a
    // cell is focused.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    bool taken = false;
    run([&] { taken = typeKey(key->key(), key->text()); });
    if (taken) {
      event->accept();
      return true;
    }
  }
  if (watched == lst1_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Enter in the class list picks the highlighted class, just as a double-click does.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && lst1_->currentRow() >= 0) {
      const int row = lst1_->currentRow();
      run([&] { pickClass(row); });
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void frmAttend::closeEvent(QCloseEvent* event) {
  // The close is refused and leave hides the window instead, so the window object stays for the
  // next open.
  event->ignore();
  run([this] { leave(from_); });
}

}  // namespace pv
