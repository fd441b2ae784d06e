/*
 * Runs ten kinds of search over students, transactions, charges and accounts: a radio option picks
 * the search, and O&k asks for the search text in a dialog and runs it with the Display or Print
 * choice. Student, ledger and account results go to lst1_, and transaction searches go to lst2_.
 * Income Category Analysis instead opens frameICA_, whose six kinds are run by ok2 with the
 * category that ok stored. Double-click or Enter on a result line opens that student in the SRD or
 * that family in the FRD. open must be called each time the window is shown, because it resets
 * query_, wentToRecord_ and the controls. Every exit goes through unloadIt, which hands control
 * back to session_.returnTo unless a record was opened.
 */
#include "reports/frmQuery.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "records/FamilyLookup.h"
#include "records/MessageBoxes.h"
#include "records/QtPlacement.h"
#include "records/QtText.h"
#include "records/StudentLookup.h"
#include "reports/ListPrinting.h"
#include "reports/QuerySearches.h"
#include "startup/QtProgramEnd.h"

namespace pv {
namespace {

// The window size in twips. The constructor converts it with the screen's logical DPI and adds the
// menu bar's height on top.
constexpr int kWidthTwips = 9900;
constexpr int kHeightTwips = 5300;

struct OptionText {
  const char* caption;
  const char* tip;
};
// Index q is the query id: it is the button's id in the group, its slot in optQ_, and the value
// chooseQuery receives.
constexpr std::array<OptionText, kQueryOptions> kOptions{{
    {"Students in &? Number of Classes", " List All Students Taking A Specified Number Of Classes "},
    {"Have &Guardian, Find Student", " You Know The Guardian Name But Not The Student's Name "},
    {"&Ages", " List Of Students With A Common Age "},
    {"Have &Reference, Find Transaction", " List All Income Transactions With A Common Reference "},
    {"&Year Enrolled", " List Of All Students With A Common Year "},
    {"&Income Category Analysis", " Analysis Of Accounts In A Specified Category "},
    {"&Misc Criteria", " List All Students With A Common Entry In The Misc Field "},
    {"Postal (&Zip) Code Search", " List All Students With A Common Postal Code "},
    {"Have Memo, Find &Charges", " List All Charges With A Common Memo "},
    {"Have Memo, Find &Transaction", " List All Income Transactions With A Common Memo "},
}};
constexpr std::array<const char*, kAnalysisKinds> kKinds{
    "List of Accounts Recorded as &Paid",        "List of Accounts &Never Posted",
    "List of Accounts with A &Zero Balance",     "List of Accounts with A Cre&dit Balance",
    "&Statistical Analysis ONLY - no list",      "Payment Analysis for A &Class",
};
const QString kLabel1Text =
    QStringLiteral(" Use Ctrl+F (or click this label) to set    the font for all Query print operations.");

// Horizontal values are converted with the X DPI and vertical ones with the Y DPI, so the layout
// keeps its proportions on screens whose two DPIs differ.
QRect Twips(QWidget* w, int left, int top, int width, int height) {
  const int dx = w->logicalDpiX();
  const int dy = w->logicalDpiY();
  return {TwipsToPixels(left, dx), TwipsToPixels(top, dy), TwipsToPixels(width, dx), TwipsToPixels(height, dy)};
}

// Both result lists get the same rectangle as frameICA_ and start hidden. showList raises
// whichever one is shown. The fixed-width font keeps the columns of each result line aligned.
QListWidget* ResultList(QWidget* parent, const char* name) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  QFont fixed(QStringLiteral("Courier New"));
  fixed.setStyleHint(QFont::Monospace);
  fixed.setPointSizeF(8.25);
  fixed.setBold(true);
  list->setFont(fixed);
  list->setGeometry(Twips(parent, 1600, 0, 6200, 4465));
  list->hide();
  return list;
}

}  // namespace

frmQuery::frmQuery(Session& session, DisplayDoors doors) : session_(session), doors_(std::move(doors)) {
  setObjectName(QStringLiteral("frmQuery"));
  setWindowTitle(QStringLiteral("? ? Query ? ?"));
  buildMenus();
  setCentralWidget(buildBody());
  resize(TwipsToPixels(kWidthTwips, logicalDpiX()), TwipsToPixels(kHeightTwips, logicalDpiY()) + menuBar()->sizeHint().height());
}

frmQuery::~frmQuery() = default;

void frmQuery::buildMenus() {
  QMenu* goTo = menuBar()->addMenu(QStringLiteral("&GoTo"));
  goTo->setObjectName(QStringLiteral("mnuGoTo"));
  // Every menu command runs inside RunGuarded with the session.
  auto add = [&](const char* name, const QString& caption, const QKeySequence& key, const std::function<void()>& body) {
    QAction* action = MenuCommand(goTo, name, caption, key);
    connect(action, &QAction::triggered, this, [this, body] { RunGuarded(session_, body); });
    return action;
  };
  add("mnuFonts", QStringLiteral("Fo&nt Selection"), QKeySequence(Qt::CTRL | Qt::Key_F), [this] { fonts(); });
  mnuOptions_ = add("mnuOptions", QStringLiteral("&Options"), QKeySequence(Qt::CTRL | Qt::Key_O), [this] { options(); });
  // Options stays hidden until the first O&k makes it visible.
  mnuOptions_->setVisible(false);
  add("mnuSRD", QStringLiteral("&Student Record Display (SRD)"), QKeySequence(Qt::Key_F5), [this] { leave('S'); });
  add("mnuFRD", QStringLiteral("&Family Record Display (FRD)"), QKeySequence(Qt::Key_F6), [this] { leave('F'); });
  add("mnuMainMenu", QStringLiteral("Main &Window"), QKeySequence(Qt::CTRL | Qt::Key_W), [this] { leave('M'); });
}

QWidget* frmQuery::buildBody() {
  auto* body = new QWidget(this);
  auto* queries = new QButtonGroup(this);
  for (int q = 0; q < kQueryOptions; ++q) {
    auto* option = new QRadioButton(QString::fromLatin1(kOptions[static_cast<std::size_t>(q)].caption), body);
    option->setObjectName(QStringLiteral("optQ%1").arg(q));
    option->setToolTip(QString::fromLatin1(kOptions[static_cast<std::size_t>(q)].tip));
    // Each option sits 420 twips below the one before it: option 0 at 120, option 9 at 120 + 9 ×
    // 420 = 3900.
    option->setGeometry(Twips(body, 1700, 120 + q * 420, 4200, 360));
    queries->addButton(option, q);
    optQ_[static_cast<std::size_t>(q)] = option;
  }
  connect(queries, &QButtonGroup::idClicked, this, [this](int q) { chooseQuery(q); });

  auto* where = new QButtonGroup(this);
  display_ = new QRadioButton(QStringLiteral("Display"), body);
  display_->setObjectName(QStringLiteral("optDP0"));
  print_ = new QRadioButton(QStringLiteral("Print"), body);
  print_->setObjectName(QStringLiteral("optDP1"));
  display_->setGeometry(Twips(body, 8000, 1500, 1600, 360));
  print_->setGeometry(Twips(body, 8000, 1900, 1600, 360));
  where->addButton(display_, 0);
  where->addButton(print_, 1);
  display_->setChecked(true);
  // Queries 1 and 3 are only ever displayed.
  connect(where, &QButtonGroup::idClicked, this, [this](int) {
    if (query_ == kHaveGuardian || query_ == kCheckNumber) display_->setChecked(true);
  });

  chkTemp_ = new QCheckBox(QStringLiteral("Eliminate Temporarily Deleted Students"), body);
  chkTemp_->setObjectName(QStringLiteral("chkTemp"));
  chkTemp_->setGeometry(Twips(body, 1700, 4500, 4500, 360));

  cmdOk_ = CommandButton(body, "cmdOk", QStringLiteral("O&k"), QStringLiteral(" Start The Query Search "));
  cmdOk_->setGeometry(Twips(body, 8000, 2500, 1500, 420));
  connect(cmdOk_, &QPushButton::clicked, this, [this] { RunGuarded(session_, [this] { ok(); }); });
  cmdOptions_ = CommandButton(body, "cmdOptions", QStringLiteral("&Options"),
                              QStringLiteral(" Display The List Of Query Options "));
  cmdOptions_->setGeometry(Twips(body, 8000, 3000, 1500, 420));
  connect(cmdOptions_, &QPushButton::clicked, this, [this] { RunGuarded(session_, [this] { options(); }); });
  auto* esc = CommandButton(body, "cmdEscape", QStringLiteral("Esc"), QStringLiteral("Close Window"));
  esc->setGeometry(Twips(body, 8000, 3500, 1500, 420));
  esc->setShortcut(QKeySequence(Qt::Key_Escape));
  connect(esc, &QPushButton::clicked, this, [this] { RunGuarded(session_, [this] { escape(); }); });

  label1_ = NamedLabel(body, QStringLiteral("Label1"), kLabel1Text);
  label1_->setToolTip(QStringLiteral(" <Ctrl> + [F] To Set Font "));
  label1_->setWordWrap(true);
  label1_->setGeometry(Twips(body, 60, 200, 1500, 2400));
  // The filter makes a mouse press on the label open the font selection, as eventFilter shows.
  label1_->installEventFilter(this);

  lst1_ = ResultList(body, "lst1");
  lst2_ = ResultList(body, "lst2");
  // Both lists share one handler. The row is read before RunGuarded, and the list that sent the
  // click decides between openLst1 and openLst2.
  for (QListWidget* list : {lst1_, lst2_}) {
    list->installEventFilter(this);
    connect(list, &QListWidget::itemDoubleClicked, this, [this, list](QListWidgetItem* item) {
      const int row = list->row(item);
      RunGuarded(session_, [&] { list == lst1_ ? openLst1(row) : openLst2(row); });
    });
  }

  frameICA_ = new QGroupBox(QStringLiteral("Income Category Analysis"), body);
  frameICA_->setObjectName(QStringLiteral("frameICA"));
  frameICA_->setGeometry(Twips(body, 1600, 0, 6200, 4465));
  lblCategory_ = NamedLabel(frameICA_, QStringLiteral("lblCategory"));
  lblCategory_->setToolTip(QStringLiteral(" PVW Will Analize This Income Category "));
  lblCategory_->setGeometry(Twips(frameICA_, 300, 300, 5600, 360));
  QFont bold = lblCategory_->font();
  bold.setBold(true);
  lblCategory_->setFont(bold);
  auto* kinds = new QButtonGroup(this);
  for (int k = 0; k < kAnalysisKinds; ++k) {
    auto* kind = new QRadioButton(QString::fromLatin1(kKinds[static_cast<std::size_t>(k)]), frameICA_);
    kind->setObjectName(QStringLiteral("optICA%1").arg(k));
    kind->setGeometry(Twips(frameICA_, 300, 800 + k * 420, 5000, 360));
    kinds->addButton(kind, k);
    optICA_[static_cast<std::size_t>(k)] = kind;
  }
  // open never resets these buttons, so the kind last chosen is still checked the next time the
  // frame opens.
  optICA_[0]->setChecked(true);
  connect(kinds, &QButtonGroup::idClicked, this, [this](int k) { chooseKind(k); });
  auto* help = CommandButton(frameICA_, "cmdHelp", QStringLiteral("&Help"));
  help->setGeometry(Twips(frameICA_, 300, 3500, 1300, 420));
  connect(help, &QPushButton::clicked, this, [this] {
    if (session_.help) session_.help->show(kCategoryAnalysisHelp);
  });
  auto* ok2 = CommandButton(frameICA_, "cmdOk2", QStringLiteral("O&k"), QStringLiteral(" Accept The Secection "));
  ok2->setGeometry(Twips(frameICA_, 4500, 3500, 1300, 420));
  connect(ok2, &QPushButton::clicked, this, [this] { RunGuarded(session_, [this] { this->ok2(); }); });
  frameICA_->hide();
  return body;
}

void frmQuery::open(char from) {
  // returnTo is the window unloadIt goes back to. wentToRecord_ is cleared so that leaving goes
  // through doors_.leaveTo again. query_ = -1 makes O&k do nothing until an option is chosen.
  session_.returnTo = from;
  wentToRecord_ = false;
  query_ = -1;
  for (QRadioButton* option : optQ_) {
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
  }
  display_->setChecked(true);
  display_->setEnabled(true);
  print_->setEnabled(true);
  chkTemp_->setChecked(false);
  chkTemp_->setEnabled(true);
  lst1_->clear();
  lst2_->clear();
  lst1_->hide();
  lst2_->hide();
  frameICA_->hide();
  cmdOk_->setEnabled(true);
  setLowerOptionsVisible(true);
  PlaceOnScreen(this, 0);
  show();
  raise();
  activateWindow();
}

void frmQuery::chooseQuery(int query) {
  query_ = query;
  optQ_[static_cast<std::size_t>(query)]->setChecked(true);
  chkTemp_->setChecked(false);
  // The Eliminate box starts unchecked and can be used only for queries that offer it.
  // Display-only queries are forced to Display.
  chkTemp_->setEnabled(OffersEliminateTemp(query));
  if (DisplayOnly(query)) display_->setChecked(true);
}

void frmQuery::chooseKind(int kind) {
  optICA_[static_cast<std::size_t>(kind)]->setChecked(true);
  // Statistics only is always displayed, and class payments are always printed. Every other kind
  // allows both and falls back to Display.
  if (kind == kStatisticsOnly) {
    print_->setEnabled(false);
    display_->setEnabled(true);
    display_->setChecked(true);
  } else if (kind == kClassPayments) {
    display_->setEnabled(false);
    print_->setEnabled(true);
    print_->setChecked(true);
  } else {
    display_->setEnabled(true);
    print_->setEnabled(true);
    display_->setChecked(true);
  }
}

bool frmQuery::printChosen() const { return print_->isChecked(); }

void frmQuery::setLowerOptionsVisible(bool visible) {
  // Only the last three options (7 to 9) are hidden and shown. open and options show them again.
  for (int q = 7; q < kQueryOptions; ++q) optQ_[static_cast<std::size_t>(q)]->setVisible(visible);
}

void frmQuery::showList(QListWidget* list, const std::vector<std::string>& lines) {
  list->clear();
  for (const std::string& line : lines) list->addItem(ToQString(line));
  setLowerOptionsVisible(false);
  list->show();
  // raise puts the list above frameICA_ and the options, which share its area. Focus lets Enter
  // reach eventFilter.
  list->raise();
  list->setFocus();
}

void frmQuery::ok() {
  if (query_ < 0) return;
  mnuOptions_->setVisible(true);
  // Print applies only when it is checked and the query allows printing.
  const bool print = printChosen() && !DisplayOnly(query_);
  switch (query_) {
    case kCheckNumber:
    case kMemoFindTransaction: {
      const std::optional<std::string> answer = session_.dialogs.input(TransactionSearchBox(query_));
      // A cancelled or empty answer stops here. Transaction results are always displayed, in
      // lst2_.
      if (!answer || answer->empty()) return;
      lst2_->clear();
      showList(lst2_, TransactionSearchLines(session_, query_, *answer));
      return;
    }
    case kLedgerPostingAnalysis: {
      // A confirmation box comes first. Its answer is kept in session_.lastAnswer, and only Ok
      // goes on to ask for input.
      session_.lastAnswer = session_.dialogs.show(LedgerPostingBox());
      if (session_.lastAnswer != Answer::Ok) return;
      const std::optional<std::string> answer = session_.dialogs.input(LedgerPostingInput());
      if (!answer || answer->empty()) return;
      // When printing, lst1_ keeps its old contents and is not shown. The analysis is given the
      // print flag.
      if (!print) lst1_->clear();
      const std::vector<std::string> lines = LedgerPostingAnalysis(session_, *answer, print);
      if (!print) showList(lst1_, lines);
      return;
    }
    case kIncomeCategory: {
      const std::optional<std::string> answer = session_.dialogs.input(CategoryAnalysisBox());
      // Here an empty answer still goes on; only a cancel stops. AskAnalysedCategory decides, and
      // it returns nothing when there is no category to use.
      if (!answer) return;
      category_ = AskAnalysedCategory(session_, *answer);
      if (!category_) return;
      lblCategory_->setText(ToQString(category_->name));
      frameICA_->show();
      frameICA_->raise();
      // The main O&k stays disabled while the frame is up. It comes back after a printed account
      // list, or through options or Esc.
      cmdOk_->setEnabled(false);
      setLowerOptionsVisible(false);
      int kind = 0;
      for (int k = 0; k < kAnalysisKinds; ++k)
        if (optICA_[static_cast<std::size_t>(k)]->isChecked()) kind = k;
      // The last checked kind wins, with 0 as the default. chooseKind applies its Display/Print
      // rule again.
      chooseKind(kind);
      return;
    }
    default: {
      const std::optional<std::string> answer = session_.dialogs.input(StudentSearchBox(query_));
      if (!answer) return;
      const std::optional<StudentSearch> search = MakeStudentSearch(query_, *answer);
      // MakeStudentSearch can reject the answer, and then nothing runs.
      if (!search) return;
      // The box also has to be enabled, because chooseQuery disables it for queries that don't
      // offer it.
      const bool eliminate = chkTemp_->isChecked() && chkTemp_->isEnabled();
      if (!print) lst1_->clear();
      const std::vector<std::string> lines = RunStudentSearch(session_, *search, eliminate, print);
      if (!print) showList(lst1_, lines);
      return;
    }
  }
}

void frmQuery::ok2() {
  if (!category_) return;
  int kind = 0;
  for (int k = 0; k < kAnalysisKinds; ++k)
    if (optICA_[static_cast<std::size_t>(k)]->isChecked()) kind = k;
  // Statistics and class payments leave the frame open for another run. Class payments use the
  // font flag set by fonts.
  if (kind == kStatisticsOnly) {
    StatisticsOnly(session_, *category_);
    return;
  }
  if (kind == kClassPayments) {
    ClassPaymentAnalysis(session_, *category_, fontChosen_);
    return;
  }
  // The other kinds close the frame. After a print, O&k is re-enabled. After a display, lst1_ is
  // shown and O&k stays disabled until options runs.
  frameICA_->hide();
  const bool print = printChosen();
  const std::vector<std::string> lines = AccountList(session_, *category_, kind, print);
  if (print) {
    cmdOk_->setEnabled(true);
    return;
  }
  showList(lst1_, lines);
}

void frmQuery::options() {
  // Goes back to the option list without resetting query_ or the checked option, so O&k can run
  // the same query again.
  lst1_->hide();
  lst2_->hide();
  frameICA_->hide();
  display_->setEnabled(true);
  print_->setEnabled(true);
  cmdOk_->setEnabled(true);
  setLowerOptionsVisible(true);
}

void frmQuery::escape() {
  // Only a visible lst1_ is closed back to the options. With lst2_ or the frame showing, Esc
  // leaves the window.
  if (lst1_->isVisible()) {
    lst1_->clear();
    options();
    return;
  }
  unloadIt();
}

void frmQuery::fonts() {
  // Cancelling the font choice beeps, and any earlier fontChosen_ stays as it was.
  if (!ChooseJobFont(session_, kQueryPrintJob, kQueryRecommendedFont, kQueryRecommendedSize)) {
    session_.dialogs.beep();
    return;
  }
  fontChosen_ = true;
  label1_->setText(QStringLiteral("Query Print Font\nHas Been Selected"));
}

void frmQuery::openLst1(int row) {
  if (row < 0 || row >= lst1_->count()) return;
  // A line that yields 0 carries no student number, so the double-click is ignored.
  const int number = Lst1Number(FromQString(lst1_->item(row)->text()));
  if (number == 0) return;
  if (StudentRecordNum(session_, number, true) == 0) {
    MsgStudentNotFound(session_, number);
    return;
  }
  // The line's own number, not a name that may be another student's too.
  wentToRecord_ = true;
  unloadIt();
  if (doors_.toStudentDisplay) doors_.toStudentDisplay(static_cast<std::int16_t>(number));
}

void frmQuery::openLst2(int row) {
  if (row < 0 || row >= lst2_->count()) return;
  // Only lines marked 'S' (student) or 'F' (family) open a record. Any other line is ignored.
  const LineAccount account = Lst2Account(FromQString(lst2_->item(row)->text()));
  if (account.kind == 'S') {
    if (StudentRecordNum(session_, account.number, true) == 0) {
      MsgStudentNotFound(session_, account.number);
      return;
    }
    wentToRecord_ = true;
    unloadIt();
    if (doors_.toStudentDisplay) doors_.toStudentDisplay(static_cast<std::int16_t>(account.number));
  } else if (account.kind == 'F') {
    if (FamilyRecordNum(session_, account.number, true) == 0) {
      MsgDataEntryProblem(session_,
                          "There is no Family " + std::to_string(account.number) + ".\r\nMaybe they have been deleted?");
      return;
    }
    wentToRecord_ = true;
    unloadIt();
    if (doors_.toFamilyDisplay) doors_.toFamilyDisplay(static_cast<std::int16_t>(account.number));
  }
}

void frmQuery::leave(char to) {
  // Sets the window to return to, then leaves through the common path.
  session_.returnTo = to;
  unloadIt();
}

void frmQuery::unloadIt() {
  // Clears the results and the analysed category, so a later ok2 does nothing until a new category
  // is chosen.
  lst1_->clear();
  lst2_->clear();
  category_.reset();
  hide();
  // Once a record has been opened, its door has already moved on. wentToRecord_ stays set until
  // the next open.
  if (wentToRecord_) return;
  doors_.leaveTo(session_.returnTo);
}

bool frmQuery::eventFilter(QObject* watched, QEvent* event) {
  if (watched == label1_ && event->type() == QEvent::MouseButtonPress) {
    RunGuarded(session_, [this] { fonts(); });
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Enter works like a double-click. With no current row, currentRow is -1, which openLst1 and
    // openLst2 reject.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && (watched == lst1_ || watched == lst2_)) {
      auto* list = static_cast<QListWidget*>(watched);
      const int row = list->currentRow();
      RunGuarded(session_, [&] { list == lst1_ ? openLst1(row) : openLst2(row); });
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void frmQuery::closeEvent(QCloseEvent* event) {
  // The close is refused so the window only hides through unloadIt. Closing from the title bar
  // then leads back to returnTo like any other exit.
  event->ignore();
  RunGuarded(session_, [this] { unloadIt(); });
}

}  // namespace pv
