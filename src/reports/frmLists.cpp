/*
 * Runs the Lists window: a menu bar whose commands fill one central display at a time (the master
 * student grid, the code-definition list, the class picker, a roster listing or the other-lists
 * box), plus the frames that collect what a command still needs. A command that needs more input
 * stores its kind in pending_ (and a list or roster number in pendingNumber_), shows a frame or
 * picker, and the frame's Ok, a double-click, Enter or a click on the instruction label later
 * reads pending_ and finishes the work. Every display shares the centre, so each one is shown only
 * after hideLists has cleared the others. Closing or leaving only hides the window and hands
 * control to one of the doors; open must run again to show it and reload the codes and the full
 * grid.
 */
#include "reports/frmLists.h"

#include <QAbstractTableModel>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "attendance/frmAttendRoster.h"
#include "records/Clipboard.h"
#include "records/DataFiles.h"
#include "records/MessageBoxes.h"
#include "records/QtPlacement.h"
#include "records/QtText.h"
#include "records/QtTextBox.h"
#include "records/StudentLookup.h"
#include "reports/ClassRosters.h"
#include "reports/MasterListPrint.h"
#include "reports/OtherLists.h"
#include "reports/frmCards.h"
#include "startup/PrintFonts.h"
#include "startup/QtProgramEnd.h"
#include "tools/frmNudge.h"

namespace pv {

// The grid's rows, sorted in place by a header click (text order of the column).
class StudentGridModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  // Wrapped in a model reset so an attached view drops its old rows, selection and current index
  // before the new rows appear.
  void setRows(std::vector<GridRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
  }
  const std::vector<GridRow>& rows() const { return rows_; }

  // The table is flat: only the invisible root has rows and columns, so a valid parent always
  // reports zero.
  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(kGridHeadings.size());
  }
  // Only display text is served; each row is expected to hold one cell for every heading, since
  // the column index goes straight into cells.
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return ToQString(rows_[static_cast<std::size_t>(index.row())].cells[static_cast<std::size_t>(index.column())]);
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    return QString::fromLatin1(kGridHeadings[static_cast<std::size_t>(section)]);
  }
  // Column -1 (no sort indicator, as a fresh fill has): the name order stays.
  void sort(int column, Qt::SortOrder order) override {
    // A stable sort keeps the current relative order of equal cells, so after a fresh fill in name
    // order, sorting by a column with repeated values leaves those students still in name order.
    // Because rows_ itself is reordered, a view row number afterwards is also the index into
    // rows().
    if (column < 0 || column >= columnCount()) return;
    emit layoutAboutToBeChanged();
    const auto c = static_cast<std::size_t>(column);
    std::stable_sort(rows_.begin(), rows_.end(), [&](const GridRow& a, const GridRow& b) {
      return order == Qt::AscendingOrder ? a.cells[c] < b.cells[c] : b.cells[c] < a.cells[c];
    });
    emit layoutChanged();
  }

 private:
  std::vector<GridRow> rows_;
};

namespace {

// Sizes are in twips (1440 to the inch), turned into pixels with the screen's logical DPI; 9600 by
// 6600 twips is a window of 6⅔ by 4⅝ inches.
constexpr int kWidthTwips = 9600;
constexpr int kHeightTwips = 6600;
constexpr int kCodeListWidthTwips = 3000;

// Builds one of the fixed-pitch lists used for column-aligned text; the monospace style hint picks
// another fixed-pitch face if Courier New is absent. Each list starts hidden because only one
// display is shown at a time.
QListWidget* FixedList(QWidget* parent, const char* name, double points) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  QFont fixed(QStringLiteral("Courier New"));
  fixed.setStyleHint(QFont::Monospace);
  fixed.setPointSizeF(points);
  list->setFont(fixed);
  list->hide();
  return list;
}

}  // namespace

// Builds the menus before the body, so every member the menus' handlers touch exists by the time
// the window is first shown by open.
frmLists::frmLists(Session& session, ListsDoors doors) : session_(session), doors_(std::move(doors)) {
  setObjectName(QStringLiteral("frmLists"));
  setWindowTitle(QStringLiteral("Lists"));
  buildMenus();
  setCentralWidget(buildBody());
  resize(TwipsToPixels(kWidthTwips, logicalDpiX()), TwipsToPixels(kHeightTwips, logicalDpiY()));
}

frmLists::~frmLists() = default;

// Menu entries run their body through RunGuarded only; the network-count check for them happens
// when their top-level menu opens. A command with an empty body is left present but disabled.
QAction* frmLists::addCommand(QMenu* menu, const char* name, const QString& caption,
                              const std::function<void()>& body, const QKeySequence& shortcut) {
  QAction* action = MenuCommand(menu, name, caption, shortcut);
  if (body)
    connect(action, &QAction::triggered, this, [this, body] { RunGuarded(session_, body); });
  else
    action->setEnabled(false);
  return action;
}

void frmLists::buildMenus() {
  QMenuBar* bar = menuBar();
  // Every top-level menu is kept in menus_ so setMenusEnabled can switch them all off while the
  // code frame waits for input.
  auto title = [&](const char* name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    // Another workstation's additions show in the next list.
    connect(menu, &QMenu::aboutToShow, this, [this] { RunGuarded(session_, [this] { CheckNetworkCounts(session_); }); });
    menus_.push_back(menu);
    return menu;
  };
  QMenu* master = title("mnuMaster", QStringLiteral("&Master Student Lists"));
  // Connected after the title's network check, so opening Master Student Lists first checks counts
  // and then clears whatever list is showing.
  connect(master, &QMenu::aboutToShow, this, &frmLists::hideLists);
  QMenu* copy = master->addMenu(QStringLiteral("Co&py to Windows ClipBoard"));
  copy->setObjectName(QStringLiteral("mnuCopyToClipBoard"));
  addCommand(copy, "mnuCopyByCode", QStringLiteral("by &Code(s)"), [this] { copyByCode(); });
  addCommand(copy, "mnuCopyAll", QStringLiteral("&All Students"), [this] { copyAll(); });
  addCommand(copy, "mnuAllInfoClipBoard", QStringLiteral("All Students && All &Info"), [this] { copyAllInfo(); });
  addCommand(copy, "mnuCopyHelp", QStringLiteral("&Help"), [this] { showHelp(kCopyListHelp); });
  QMenu* display = master->addMenu(QStringLiteral("&Display . . ."));
  display->setObjectName(QStringLiteral("mnuDisplay"));
  addCommand(display, "mnuDisplayByCode", QStringLiteral("by &Code(s)"), [this] { displayByCode(); });
  addCommand(display, "mnuDisplayAll", QStringLiteral("&All Students"), [this] { displayAll(); });
  addCommand(display, "mnuDisplayHelp", QStringLiteral("&Help"), [this] { showHelp(kDisplayListHelp); });
  QMenu* print = master->addMenu(QStringLiteral("&Print . . ."));
  print->setObjectName(QStringLiteral("mnuPrint"));
  // One print entry per master list, named mnuPrint1 up to kMasterLists, each with the caption its
  // MasterList entry supplies.
  for (int list = 1; list <= kMasterLists; ++list) {
    const std::string name = "mnuPrint" + std::to_string(list);
    addCommand(print, name.c_str(), QString::fromLatin1(MasterList(list).caption), [this, list] { printList(list); });
  }

  QMenu* rosters = title("mnuRosters", QStringLiteral("&Rosters"));
  addCommand(rosters, "mnuDisplayRoster", QStringLiteral("&Display A Class Roster"), [this] { displayRoster(); });
  // Roster entries are numbered from 1 the same way; printRoster receives that number.
  for (int roster = 1; roster <= kRosterKinds; ++roster) {
    const std::string name = "mnuRoster" + std::to_string(roster);
    addCommand(rosters, name.c_str(), QString::fromLatin1(Roster(roster).caption),
               [this, roster] { printRoster(roster); });
  }
  // Its entry stays disabled while the window is open.
  QAction* attendance = MenuCommand(rosters, "mnuRosterAttendance", QStringLiteral("&Roster Attendance Sheet"));
  // Disabled at the click and re-enabled only by the callback ShowAttendRoster receives for its
  // close, so a second sheet cannot be opened meanwhile.
  connect(attendance, &QAction::triggered, this, [this, attendance] {
    attendance->setEnabled(false);
    ShowAttendRoster(session_, this, [attendance] { attendance->setEnabled(true); });
  });
  addCommand(rosters, "mnuRostersHelp", QStringLiteral("&Help"), [this] { showHelp(kRostersHelp); });

  // The other lists and the record cards: present, not yet carried out.
  QMenu* other = title("mnuOther", QStringLiteral("&Other Lists"));
  QMenu* birthdays = other->addMenu(QStringLiteral("&Birthdays"));
  birthdays->setObjectName(QStringLiteral("mnuBirthdays"));
  // Birthdays takes a mode number: 0 for display, 1 for all printed, 2 for printing by class.
  addCommand(birthdays, "mnuBirthdaysDisplay", QStringLiteral("&Display"), [this] { this->birthdays(0); });
  addCommand(birthdays, "mnuBirthdaysLabels", QStringLiteral("&Labels"), [this] { birthdayLabels(); });
  QMenu* birthdayPrint = birthdays->addMenu(QStringLiteral("&Print"));
  birthdayPrint->setObjectName(QStringLiteral("mnuBirthdaysPrint"));
  addCommand(birthdayPrint, "mnuBirthdaysAll", QStringLiteral("&All"), [this] { this->birthdays(1); });
  addCommand(birthdayPrint, "mnuBirthdaysByClass", QStringLiteral("by &Class"), [this] { this->birthdays(2); });
  addCommand(birthdays, "mnuBirthdaysHelp", QStringLiteral("&Help"), [this] { showHelp(kBirthdaysHelp); });
  QMenu* email = other->addMenu(QStringLiteral("&E-Mail Addresses"));
  email->setObjectName(QStringLiteral("mnuEMail"));
  addCommand(email, "mnuEMailText", QStringLiteral("&1 ASCII Text File"), [this] { emailTextFile(); });
  addCommand(email, "mnuEMailList", QStringLiteral("&2 Display/Print"), [this] { emailList(); });
  addCommand(other, "mnuFamilies", QStringLiteral("&Families"), [this] { showDisplayPrint(Pending::FamilyList); });
  addCommand(other, "mnuRecordAnalysis", QStringLiteral("&Record Analysis"), [this] { recordAnalysis(); });
  addCommand(other, "mnuDeletedFamilies", QStringLiteral("&Deleted Families"),
             [this] { showDisplayPrint(Pending::DeletedFamilies); });
  addCommand(other, "mnuDeletedStudents", QStringLiteral("Deleted &Students"),
             [this] { showDisplayPrint(Pending::DeletedStudents); });
  QMenu* ascii = other->addMenu(QStringLiteral("&ASCII Text File"));
  ascii->setObjectName(QStringLiteral("mnuASCII"));
  addCommand(ascii, "mnuASCII1", QStringLiteral("&1 Student Name only"), [this] { asciiFile(1); });
  addCommand(ascii, "mnuASCII2", QStringLiteral("&2 Student Name / Address"), [this] { asciiFile(2); });
  addCommand(ascii, "mnuASCII3", QStringLiteral("&3 Guardian Name / Address"), [this] { asciiFile(3); });
  addCommand(ascii, "mnuASCII4", QStringLiteral("&4 Family Name / Address "), [this] { asciiFile(4); });
  addCommand(ascii, "mnuASCII5", QStringLiteral("&5 Temp Deleted Student Name / Address"), [this] { asciiFile(5); });
  addCommand(ascii, "mnuASCIIHelp", QStringLiteral(" ^&Help"), [this] { showHelp(kAsciiHelp); });
  // ShowCards is passed a different card number for each kind: 4 for the record card, 6 for the
  // schedule card.
  addCommand(other, "mnuSRC", QStringLiteral("&Student Record Card (SRC)"), [this] { ShowCards(session_, this, 4); });
  addCommand(other, "mnuSSC", QStringLiteral("&Student Schedule Card (SSC)"), [this] { ShowCards(session_, this, 6); });
  addCommand(other, "mnuWhosNotHere", QStringLiteral("&Who's Not Here?"), [this] { whosNotHere(); });

  QMenu* goTo = title("mnuGoTo", QStringLiteral("&GoTo"));
  addCommand(goTo, "mnuCodeList", QStringLiteral("C&ode Definition List"), [this] { toggleCodeList(); },
             QKeySequence(Qt::CTRL | Qt::Key_O));
  addCommand(goTo, "mnuSRD", QStringLiteral("&Student Record Display (SRD)"), [this] { leave('S'); },
             QKeySequence(Qt::Key_F5));
  addCommand(goTo, "mnuFRD", QStringLiteral("&Family Record Display (FRD)"), [this] { leave('F'); },
             QKeySequence(Qt::Key_F6));
  addCommand(goTo, "mnuMainMenu", QStringLiteral("Main &Window"), [this] { leave('M'); },
             QKeySequence(Qt::CTRL | Qt::Key_W));
  addCommand(goTo, "mnuFonts", QStringLiteral("Fo&nt Selection"), [this] { fonts(); }, QKeySequence(Qt::CTRL | Qt::Key_F));
  addCommand(goTo, "mnuNudge", QStringLiteral("Printer &Adjustment"), [this] { printerAdjustment(); });

  // A bare action on the bar rather than a menu; it is usable only while the master grid is
  // showing, and fillGrid is what enables it.
  mnuPrintToFile_ = bar->addAction(QStringLiteral("&Print to File"));
  mnuPrintToFile_->setObjectName(QStringLiteral("mnuPrintToFile"));
  mnuPrintToFile_->setEnabled(false);
  connect(mnuPrintToFile_, &QAction::triggered, this, [this] { command([this] { printToFile(); }); });
}

QWidget* frmLists::buildBody() {
  auto* body = new QWidget(this);
  label1_ = NamedLabel(body, QStringLiteral("Label1"));
  // The filter makes a click on this label act like a button, which is how a multi-class roster
  // print is started (see eventFilter).
  label1_->installEventFilter(this);
  QFont bold = label1_->font();
  bold.setBold(true);
  label1_->setFont(bold);

  model_ = new StudentGridModel(this);
  grid_ = new QTableView(body);
  grid_->setObjectName(QStringLiteral("ListViewStudents"));
  grid_->setToolTip(QStringLiteral(" Click A Column Header To Change The Sort | Double-click A Name To Go To That SRD "));
  grid_->setModel(model_);
  // Header clicks call the model's sort; the view sorts the rows in place rather than through a
  // proxy.
  grid_->setSortingEnabled(true);
  grid_->horizontalHeader()->setSortIndicatorShown(true);
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->verticalHeader()->hide();
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setWordWrap(false);
  // Rows are a fixed four pixels taller than the font so that long lists stay compact.
  grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 4);
  // Filtered so Enter on the grid opens the current student, the same as a double-click.
  grid_->installEventFilter(this);
  grid_->hide();
  connect(grid_, &QTableView::doubleClicked, this,
          [this](const QModelIndex& index) { command([&] { openStudent(index.row()); }); });

  fraCodes_ = new QGroupBox(QStringLiteral("Master List by Code"), body);
  fraCodes_->setObjectName(QStringLiteral("fraCodes"));
  auto* frame = new QGridLayout(fraCodes_);
  optAnd_ = new QRadioButton(QStringLiteral("&And"), fraCodes_);
  optAnd_->setObjectName(QStringLiteral("optAnd"));
  optOr_ = new QRadioButton(QStringLiteral("&Or"), fraCodes_);
  optOr_->setObjectName(QStringLiteral("optOr"));
  optAnd_->setChecked(true);
  frame->addWidget(optAnd_, 0, 0);
  frame->addWidget(optOr_, 0, 1);
  for (int i = 0; i < 4; ++i) {
    auto* label = NamedLabel(fraCodes_, QStringLiteral("lblCode%1").arg(i + 1), QStringLiteral("Code %1").arg(i + 1));
    auto* box = new QLineEdit(fraCodes_);
    box->setObjectName(QStringLiteral("txtCodes%1").arg(i + 1));
    // Each box takes a single character; up to four codes are combined with And or Or by whatever
    // reads the selection.
    box->setMaxLength(1);
    MakeTextBox(box);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("WWW")));
    txtCodes_.push_back(box);
    frame->addWidget(label, 1, i);
    frame->addWidget(box, 2, i);
  }
  auto* note = NamedLabel(fraCodes_, QStringLiteral("lblCodeNote"),
                          QStringLiteral("Select And or Or, then enter up to four codes.  For a list of temporarily "
                                         "deleted students, enter only a lower-case \"t\"."));
  note->setWordWrap(true);
  frame->addWidget(note, 3, 0, 1, 4);
  QPushButton* ok = CommandButton(fraCodes_, "cmdOk", QStringLiteral("O&k"));
  QPushButton* codeList = CommandButton(fraCodes_, "cmdCodeList", QStringLiteral("(Code List)"));
  QPushButton* cancel = CommandButton(fraCodes_, "cmdCancel", QStringLiteral("&Cancel"));
  connect(ok, &QPushButton::clicked, this, [this] { RunGuarded(session_, [this] { codesOk(); }); });
  connect(codeList, &QPushButton::clicked, this, [this] { RunGuarded(session_, [this] { toggleCodeList(); }); });
  // Cancel needs no guard: it only hides widgets and resets the pending command.
  connect(cancel, &QPushButton::clicked, this, &frmLists::codesCancel);
  frame->addWidget(ok, 4, 0);
  frame->addWidget(codeList, 4, 1, 1, 2);
  frame->addWidget(cancel, 4, 3);
  fraCodes_->hide();

  lstCodes_ = FixedList(body, "lstCodes", 9);
  // The code list sits to the left of the centre column at a fixed 3000 twips, and can show beside
  // the code frame.
  lstCodes_->setFixedWidth(TwipsToPixels(kCodeListWidthTwips, logicalDpiX()));
  lst1_ = FixedList(body, "lst1", 9);
  // Enter on the class picker is routed to pickClass, as a double-click is.
  lst1_->installEventFilter(this);
  connect(lst1_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { command([&] { pickClass(lst1_->row(item)); }); });
  lstRoster_ = FixedList(body, "lstRoster", 8.25);
  lstOther_ = FixedList(body, "lstOther", 8.25);
  // Enter on this list runs openOtherLine, as a double-click does.
  lstOther_->installEventFilter(this);
  connect(lstOther_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { command([&] { openOtherLine(lstOther_->row(item)); }); });

  fraDisplayPrint_ = new QGroupBox(body);
  fraDisplayPrint_->setObjectName(QStringLiteral("fraDisplayPrint"));
  auto* choice = new QHBoxLayout(fraDisplayPrint_);
  optDisplay_ = new QRadioButton(QStringLiteral("&Display"), fraDisplayPrint_);
  optDisplay_->setObjectName(QStringLiteral("optDisplay"));
  optDisplay_->setToolTip(QStringLiteral(" Select To Display List On Your Screen "));
  auto* optPrint = new QRadioButton(QStringLiteral("&Print"), fraDisplayPrint_);
  optPrint->setObjectName(QStringLiteral("optPrint"));
  optPrint->setToolTip(QStringLiteral(" Select To Print List On Your Printer "));
  QPushButton* dpOk = CommandButton(fraDisplayPrint_, "cmdDisplayPrintOk", QStringLiteral("O&k"));
  connect(dpOk, &QPushButton::clicked, this, [this] { command([this] { displayPrintOk(); }); });
  choice->addWidget(optDisplay_);
  choice->addWidget(optPrint);
  choice->addWidget(dpOk);
  fraDisplayPrint_->hide();

  fraLabels_ = new QGroupBox(QStringLiteral(" Type of Birthday Labels "), body);
  fraLabels_->setObjectName(QStringLiteral("fraLabels"));
  fraLabels_->setToolTip(QStringLiteral(" Select The Type Of Labels You Are Using "));
  auto* labelTypes = new QVBoxLayout(fraLabels_);
  const char* const kLabelTypes[] = {"1\" x 4\" Laser or Ink Jet", "1\" x 3 5/8\" Laser or Ink Jet",
                                     "15/16\" Continuous Form"};
  for (int i = 0; i < 3; ++i) {
    auto* type = new QRadioButton(QString::fromLatin1(kLabelTypes[i]), fraLabels_);
    type->setObjectName(QStringLiteral("optLabelType%1").arg(i));
    if (i == 2) type->setToolTip(QStringLiteral(" For Older Dot Matrix Printers Only  "));
    labelTypes->addWidget(type);
    optLabelType_.push_back(type);
  }
  // The first label stock is the default, so a print always has a type chosen.
  optLabelType_[0]->setChecked(true);
  QPushButton* printLabels = CommandButton(fraLabels_, "cmdPrintLabels", QStringLiteral("&Print Labels"));
  QPushButton* cancelLabels = CommandButton(fraLabels_, "cmdCancelLabels", QStringLiteral("&Cancel"));
  connect(printLabels, &QPushButton::clicked, this, [this] { command([this] { printBirthdayLabels(); }); });
  // Only hides the frame; pending_ is left as it was.
  connect(cancelLabels, &QPushButton::clicked, fraLabels_, &QWidget::hide);
  labelTypes->addWidget(printLabels);
  labelTypes->addWidget(cancelLabels);
  fraLabels_->hide();

  QPushButton* esc = CommandButton(body, "btnEsc", QStringLiteral("Esc"), QStringLiteral("Close Window"));
  // Esc runs escape, which closes the innermost open display first and leaves the window only when
  // nothing else is showing.
  esc->setShortcut(QKeySequence(Qt::Key_Escape));
  connect(esc, &QPushButton::clicked, this, [this] { command([this] { escape(); }); });

  auto* middle = new QHBoxLayout;
  middle->addWidget(lstCodes_);
  auto* centre = new QVBoxLayout;
  centre->addWidget(fraCodes_, 0, Qt::AlignHCenter);
  centre->addWidget(grid_, 1);
  centre->addWidget(lst1_, 1);
  centre->addWidget(lstRoster_, 1);
  centre->addWidget(fraDisplayPrint_, 0, Qt::AlignHCenter);
  centre->addWidget(fraLabels_, 0, Qt::AlignHCenter);
  centre->addWidget(lstOther_, 1);
  centre->addStretch(0);
  middle->addLayout(centre, 1);
  auto* layout = new QVBoxLayout(body);
  layout->addWidget(label1_);
  layout->addLayout(middle, 1);
  auto* foot = new QHBoxLayout;
  foot->addStretch();
  foot->addWidget(esc);
  layout->addLayout(foot);
  return body;
}

// Adds a network-count check before the body, for actions started from buttons, lists and keys
// that do not pass through a menu's aboutToShow.
void frmLists::command(const std::function<void()>& body) {
  RunGuarded(session_, [&] {
    CheckNetworkCounts(session_);
    body();
  });
}

// The caller's letter is kept in returnTo, so Esc or the close box later goes back to the same
// place. Codes are loaded before the first fill so a print by code has the code table at hand.
void frmLists::open(char from) {
  session_.returnTo = from;
  PlaceOnScreen(this, 0);
  show();
  raise();
  activateWindow();
  RunGuarded(session_, [&] {
    codes_ = LoadCodeTable(session_, "GetCodes frmLists");
    displayAll();
  });
}

void frmLists::showHelp(const HelpTopic& topic) {
  if (session_.help) session_.help->show(topic);
}

// Clears every central display and the instruction text; it does not reset pending_ and does not
// hide the code frame, which codesCancel handles.
void frmLists::hideLists() {
  grid_->hide();
  lstCodes_->hide();
  lst1_->hide();
  lstRoster_->hide();
  lstOther_->hide();
  fraDisplayPrint_->hide();
  fraLabels_->hide();
  label1_->clear();
  mnuPrintToFile_->setEnabled(false);
}

void frmLists::setMenusEnabled(bool enabled) {
  for (QMenu* menu : menus_) menu->menuAction()->setEnabled(enabled);
  // Print to File comes back only if the grid is still visible, so re-enabling the menus after a
  // cancelled code frame cannot offer it for a hidden grid.
  mnuPrintToFile_->setEnabled(enabled && grid_->isVisible());
}

// Menus stay off until codesCancel runs, so no other command can overwrite pending_ while the four
// boxes wait for input. Focus goes to the first box so typing can start at once.
void frmLists::showCodeFrame(Pending pending, int number) {
  hideLists();
  pending_ = pending;
  pendingNumber_ = number;
  for (QLineEdit* box : txtCodes_) box->clear();
  fraCodes_->show();
  setMenusEnabled(false);
  txtCodes_[0]->setFocus();
}

// Copies the four boxes by position into codes, empty text included, and records Or only if that
// button is checked (And otherwise).
CodeSelection frmLists::selection() const {
  CodeSelection chosen;
  for (std::size_t i = 0; i < txtCodes_.size(); ++i) chosen.codes[i] = FromQString(txtCodes_[i]->text());
  chosen.useOr = optOr_->isChecked();
  return chosen;
}

void frmLists::codesCancel() {
  fraCodes_->hide();
  lstCodes_->hide();
  pending_ = Pending::None;
  setMenusEnabled(true);
}

// The selection and the pending kind are both taken before codesCancel, because codesCancel clears
// the boxes' frame and resets pending_ to None. Reading pending_ after it would always land in the
// default case and do nothing.
void frmLists::codesOk() {
  const CodeSelection chosen = selection();
  const Pending pending = pending_;
  codesCancel();
  switch (pending) {
    case Pending::DisplayByCode:
    case Pending::CopyByCode:
    {
      // Display and copy share the same read and filter; copy then sends the same filtered
      // students to the clipboard as the grid shows.
      const std::vector<StudentRecord> read = ReadStudentsInNameOrder(session_, "cmdOk_click frmLists");
      const ListedStudents students = SelectedStudents(read, chosen);
      fillGrid(students);
      if (pending == Pending::CopyByCode) copyLines(students);
      break;
    }
    case Pending::PrintList:
      PrintMasterList(session_, pendingNumber_, chosen, codes_);
      break;
    default:
      break;
  }
}

// The progress display is shown with 1000 before the rows are built and closed at the end. Sorting
// is switched off while the rows change and the header indicator is set to column -1, so switching
// it back on re-sorts by no column and the reading order of the students stays.
void frmLists::fillGrid(const ListedStudents& students) {
  session_.dialogs.setBusyPointer(true);
  session_.dialogs.progress().show(1000);
  std::vector<GridRow> rows;
  rows.reserve(students.size());
  for (const StudentRecord* s : students) rows.push_back(MasterGridRow(*s));
  grid_->setSortingEnabled(false);
  grid_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  model_->setRows(std::move(rows));
  grid_->setSortingEnabled(true);
  grid_->resizeColumnToContents(0);
  // The middle column gets the width of 32 'n' characters in the grid's font, while the first and
  // third columns fit their contents.
  grid_->setColumnWidth(1, grid_->fontMetrics().horizontalAdvance(QString(32, QChar('n'))));
  grid_->resizeColumnToContents(2);
  // Done after the fill so the grid replaces any other display; Print to File is enabled
  // afterwards because hideLists turns it off.
  hideLists();
  grid_->show();
  mnuPrintToFile_->setEnabled(true);
  session_.dialogs.progress().close();
  session_.dialogs.setBusyPointer(false);
}

void frmLists::displayAll() {
  const std::vector<StudentRecord> read = ReadStudentsInNameOrder(session_, "mnuDisplayAll_Click frmLists");
  fillGrid(AllListedStudents(read));
}

void frmLists::displayByCode() { showCodeFrame(Pending::DisplayByCode); }

// Builds one text from a clipboard line per student, in the order given, and replaces the
// clipboard with it in a single call.
void frmLists::copyLines(const ListedStudents& students) {
  std::string text;
  for (const StudentRecord* s : students) text += ClipboardLine(*s);
  if (session_.clipboard) session_.clipboard->setText(text);
  session_.dialogs.show({"ClipBoard Confirmation", {"This grid has been sent to Windows ClipBoard."}});
}

// The clipboard is emptied first, then the full list fills the grid and is copied.
void frmLists::copyAll() {
  if (session_.clipboard) session_.clipboard->setText({});
  const std::vector<StudentRecord> read = ReadStudentsInNameOrder(session_, "mnuDisplayAll_Click frmLists");
  const ListedStudents students = AllListedStudents(read);
  fillGrid(students);
  copyLines(students);
}

void frmLists::copyByCode() {
  // Emptied before the code frame opens, so cancelling the frame leaves the clipboard blank rather
  // than holding an older copy.
  if (session_.clipboard) session_.clipboard->setText({});
  showCodeFrame(Pending::CopyByCode);
}

void frmLists::copyAllInfo() {
  if (session_.clipboard) session_.clipboard->setText({});
  // No answer (the input box was dismissed) ends the command, and so does an answer AllInfoStart
  // cannot turn into a starting position; the clipboard stays empty in both cases.
  const std::optional<std::string> answer = session_.dialogs.input(AllInfoStartBox());
  if (!answer) return;
  const std::vector<StudentRecord> students = ReadStudentsInNameOrder(session_, "mnuAllInfoClipBoard_Click frmLists");
  const std::optional<std::size_t> start = AllInfoStart(students, *answer);
  if (!start) return;
  session_.dialogs.setBusyPointer(true);
  const std::string text = AllInfoText(students, *start, session_.dialogs.progress());
  if (session_.clipboard) session_.clipboard->setText(text);
  session_.dialogs.setBusyPointer(false);
  MsgOperationComplete(session_);
}

// A cancelled font choice ends the command. Lists that cannot be limited by code print every
// student at once; for the others, No prints all students, Yes opens the code frame with this list
// number pending, and any other answer does nothing.
void frmLists::printList(int list) {
  hideLists();
  if (!ChooseMasterListFont(session_, list)) return;
  if (!MasterList(list).byCode) {
    PrintMasterList(session_, list, std::nullopt, codes_);
    return;
  }
  switch (AskSelectedCodesOnly(session_)) {
    case Answer::No:
      PrintMasterList(session_, list, std::nullopt, codes_);
      break;
    case Answer::Yes:
      showCodeFrame(Pending::PrintList, list);
      break;
    default:
      break;
  }
}

// Writes the grid's rows as they stand, so a header sort the user made carries into the file's
// order. Answering anything but Yes also disables Print to File until the next fill.
void frmLists::printToFile() {
  if (!grid_->isVisible()) return;
  session_.lastAnswer = session_.dialogs.show({"Create An ASCII File",
                                               {"Do you want to send the information in this grid to a File?"},
                                               Buttons::YesNo,
                                               Icon::Question});
  if (session_.lastAnswer != Answer::Yes) {
    mnuPrintToFile_->setEnabled(false);
    return;
  }
  // The file is proposed in the data folder under the fixed all-students name; the write goes
  // ahead only if the file-name box returns Ok.
  const std::filesystem::path path = session_.dataFolder / kAllStudentsFile;
  if (session_.dialogs.show(FileNameBox("Create An ASCII File", path)) != Answer::Ok) return;
  if (WriteListFile(session_, "mnuPrintToFile_Click frmLists", path, AllStudentsFileText(model_->rows())))
    MsgOperationComplete(session_);
}

// Acts as a toggle: a visible list is hidden, otherwise the code table is reloaded and listed.
// Only entries longer than two characters whose third character is not a space are shown.
void frmLists::toggleCodeList() {
  if (lstCodes_->isVisible()) {
    lstCodes_->hide();
    return;
  }
  codes_ = LoadCodeTable(session_, "GetCodes frmLists");
  lstCodes_->clear();
  for (const std::string& entry : codes_)
    if (entry.size() > 2 && entry[2] != ' ') lstCodes_->addItem(ToQString(entry));
  lstCodes_->show();
}

// The picker lines are kept in pickerLines_ so a row number can be mapped back to its class later.
// The first row is made current without being selected, so Enter can act on it straight away.
void frmLists::showPicker(const QString& instruction, const QString& tip, bool multi) {
  hideLists();
  pickerLines_ = RosterPickerLines(session_);
  lst1_->clear();
  for (const std::string& line : pickerLines_) lst1_->addItem(ToQString(line));
  lst1_->setSelectionMode(multi ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
  lst1_->setToolTip(tip);
  label1_->setText(instruction);
  lst1_->show();
  if (lst1_->count() > 0) lst1_->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  lst1_->setFocus();
}

void frmLists::displayRoster() {
  showPicker(QStringLiteral("Double Click to Select A Class Roster"), QStringLiteral(" Double-Click The Class "), false);
  pending_ = Pending::RosterDisplay;
}

// Roster kind 5 alone needs WarnAboutAges to pass first; refusing that or the font choice ends the
// command before any picker appears.
void frmLists::printRoster(int roster) {
  hideLists();
  if (roster == 5 && !WarnAboutAges(session_)) return;
  if (!ChooseRosterFont(session_, roster)) return;
  showPicker(QStringLiteral("Highlight the class or classes to print, then click HERE."),
             QStringLiteral(" To Print Only ONE Class, Double-click The Class "), true);
  pending_ = Pending::RosterPrint;
  pendingNumber_ = roster;
}

// Row bounds are checked because Enter and double-click both pass a row number. In the multi-class
// modes, a double-click selects its row and prints at once through instructionClicked, which
// gathers every selected row, including rows highlighted before.
void frmLists::pickClass(int row) {
  if (!lst1_->isVisible() || row < 0 || row >= lst1_->count()) return;
  if (pending_ == Pending::RosterPrint || pending_ == Pending::BirthdaysByClass) {
    lst1_->item(row)->setSelected(true);
    instructionClicked();
    return;
  }
  if (pending_ != Pending::RosterDisplay) return;
  // pending_ is cleared before the roster shows, so the picker cannot start a second display of
  // the same request.
  pending_ = Pending::None;
  const std::string line = pickerLines_.at(static_cast<std::size_t>(row));
  const int classNumber = ClassOfPickerLine(line);
  lst1_->hide();
  const DisplayedRoster roster = DisplayClassRoster(session_, classNumber, line);
  label1_->setText(ToQString(roster.instruction));
  lstRoster_->clear();
  for (const std::string& text : roster.lines) lstRoster_->addItem(ToQString(text));
  lstRoster_->show();
  // The question defaults to No, and anything but Yes leaves the roster on screen with no file
  // written.
  session_.lastAnswer = session_.dialogs.show({"Create A Class Roster ASCII File",
                                               {"Do you want to send this Class Roster to a File?"},
                                               Buttons::YesNo,
                                               Icon::None,
                                               Answer::No});
  if (session_.lastAnswer != Answer::Yes) return;
  const std::filesystem::path path = ClassRosterPath(session_, classNumber);
  if (session_.dialogs.show(FileNameBox("Create A Class Roster ASCII File", path)) != Answer::Ok) return;
  WriteListFile(session_, "lst1_DblClick frmLists", path, ClassRosterFileText(roster));
}

// Used both by the instruction label click and by a double-click in the multi-class modes.
// Selected rows are turned into class numbers in list order; with none selected it returns and the
// picker stays open for another try.
void frmLists::instructionClicked() {
  const bool birthdays = pending_ == Pending::BirthdaysByClass;
  if ((pending_ != Pending::RosterPrint && !birthdays) || !lst1_->isVisible()) return;
  std::vector<int> classes;
  for (int row = 0; row < lst1_->count(); ++row)
    if (lst1_->item(row)->isSelected()) classes.push_back(ClassOfPickerLine(pickerLines_.at(static_cast<std::size_t>(row))));
  if (classes.empty()) return;
  const int roster = pendingNumber_;
  pending_ = Pending::None;
  hideLists();
  if (birthdays)
    PrintBirthdaysByClass(session_, birthdayMonth_, classes);
  else
    PrintRosters(session_, roster, classes);
}

// The row is an index into the model's rows, which matches the view row because sorting reorders
// the rows themselves. A record number of 0 means the student was not found and the window stays
// as it is; otherwise the window hides but, unlike leave, keeps its grid rows.
void frmLists::openStudent(int row) {
  if (row < 0 || row >= model_->rowCount()) return;
  const std::int16_t number = model_->rows()[static_cast<std::size_t>(row)].studentNumber;
  if (StudentRecordNum(session_, number, true) == 0) {
    MsgStudentNotFound(session_, number);
    return;
  }
  pending_ = Pending::None;
  hideLists();
  hide();
  if (doors_.toStudentDisplay) doors_.toStudentDisplay(number);
}

void frmLists::fonts() {
  if (session_.fontDialog) session_.fontDialog->run(session_);
}

void frmLists::printerAdjustment() { ShowNudge(session_, "Lists", this); }

// Closes the innermost layer first: the code frame, then any visible display, and leaves the
// window only when nothing is showing.
void frmLists::escape() {
  if (fraCodes_->isVisible()) {
    codesCancel();
    return;
  }
  if (grid_->isVisible() || lstCodes_->isVisible() || lst1_->isVisible() || lstRoster_->isVisible() ||
      lstOther_->isVisible() || fraDisplayPrint_->isVisible() || fraLabels_->isVisible()) {
    pending_ = Pending::None;
    hideLists();
    return;
  }
  leave(session_.returnTo);
}

// Resets everything a later open would otherwise find stale, including the grid rows, before
// hiding. 'S' opens the Student Record Display with student 0, 'F' the Family Record Display, and
// any other letter the Main Window.
void frmLists::leave(char to) {
  pending_ = Pending::None;
  codesCancel();
  hideLists();
  model_->setRows({});
  hide();
  switch (to) {
    case 'S':
      if (doors_.toStudentDisplay) doors_.toStudentDisplay(0);
      break;
    case 'F':
      if (doors_.toFamilyDisplay) doors_.toFamilyDisplay();
      break;
    default:
      if (doors_.toMainWindow) doors_.toMainWindow();
      break;
  }
}

// Handled events return true so the widget does not also act on the same press. A click on the
// instruction label is taken on every press, whatever is pending; instructionClicked itself
// ignores it unless a multi-class print is waiting.
bool frmLists::eventFilter(QObject* watched, QEvent* event) {
  if (watched == label1_ && event->type() == QEvent::MouseButtonPress) {
    command([this] { instructionClicked(); });
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Enter acts only when the widget has a current row, matching what a double-click on that
      // row would do.
      if (watched == grid_ && grid_->currentIndex().isValid()) {
        const int row = grid_->currentIndex().row();
        command([&] { openStudent(row); });
        return true;
      }
      if (watched == lstOther_ && lstOther_->currentRow() >= 0) {
        const int row = lstOther_->currentRow();
        command([&] { openOtherLine(row); });
        return true;
      }
      if (watched == lst1_ && lst1_->currentRow() >= 0) {
        const int row = lst1_->currentRow();
        command([&] { pickClass(row); });
        return true;
      }
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// The close is refused so the window is never destroyed here; leave hides it instead and passes
// control to the place recorded in returnTo.
void frmLists::closeEvent(QCloseEvent* event) {
  event->ignore();
  RunGuarded(session_, [this] { leave(session_.returnTo); });
}

}  // namespace pv
