/*
 * Builds and drives the Audits and Income Ledgers window. It is a menu bar plus a body whose
 * ledger grid, lists and frames (display range, print range, audit type, category list) start
 * hidden and are shown by the command that needs them. Menu commands and most widget signals go
 * through run(), which hands the work to RunGuarded with the session. Each command reads
 * transactions through a TransactionSource over TRANS.DAT and then fills the grid through
 * showRows, prints, or exports text to the clipboard or a file. open() must come first, since it
 * loads the category labels and the transaction count that the other commands rely on; clearWindow
 * hides everything, and escape closes what is open before it leaves to the window the form came
 * from.
 */
#include "ledgers/frmAuditLedgers.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "ledgers/IncomePrintouts.h"
#include "ledgers/LedgerHelpTopics.h"
#include "ledgers/QtLedgerModel.h"
#include "records/Clipboard.h"
#include "records/HelpViewer.h"
#include "records/MessageBoxes.h"
#include "records/MoneyText.h"
#include "records/QtPlacement.h"
#include "records/QtText.h"
#include "records/QtTextBox.h"
#include "records/TypedNumber.h"
#include "startup/PrintFonts.h"
#include "startup/QtProgramEnd.h"
#include "tools/frmNudge.h"

namespace pv {
namespace {

// Window size in twips; the constructor converts both values to pixels with the screen's logical
// DPI on each axis.
constexpr int kHeightTwips = 6900;
constexpr int kWidthTwips = 9600;

// Appended to both clipboard confirmations (master ledger and grid), after their own lines, to
// describe the nine exported fields.
const std::vector<std::string> kNineFields = {
    "(If you are going to export this to a database program,", "there will be 9 fields -- corresponding to Date,",
    "Student/Family Number, Category, Amount, Tax,", "Method of Payment, Total Paid, Reference, and Memo.",
    "Then, use the database paste operation (Ctrl+V).", "In a spreadsheet, there will be 9 columns, A thru I.)"};

// Error box for the commands this version refuses: `line` comes first, then a blank line, then an
// instruction shared by every refusal.
MessageBox UnsupportedBox(const std::string& line) {
  return {"Network Version Unsupported Operation",
          {line, "",
           "Please run the non-network version to create this report, and make certain that no other computer on "
           "your network is running Pavolistra"},
          Buttons::Ok,
          Icon::Error};
}

// Joins with CRLF between lines and none at the end, so {"a", "b"} gives "a\r\nb" and an empty
// vector gives an empty string.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\r\n" : "") + lines[i];
  return text;
}

}  // namespace

// draw_ yields a whole number from 1 to 9000 (the upper bound of bounded() is exclusive) and is
// handed to ChooseIncomeFile when an ASCII file is made.
frmAuditLedgers::frmAuditLedgers(Session& session, DisplayDoors doors)
    : session_(session), doors_(std::move(doors)), draw_([] { return QRandomGenerator::global()->bounded(1, 9001); }) {
  setObjectName(QStringLiteral("frmAuditLedgers"));
  setWindowTitle(QStringLiteral("Audits and Income Ledgers"));
  buildMenus();
  setCentralWidget(buildBody());
  resize(TwipsToPixels(kWidthTwips, logicalDpiX()), TwipsToPixels(kHeightTwips, logicalDpiY()));
}

frmAuditLedgers::~frmAuditLedgers() = default;

// Every menu command and most widget handlers enter here, so each of them runs inside RunGuarded
// with this session.
void frmAuditLedgers::run(const std::function<void()>& body) { RunGuarded(session_, body); }

void frmAuditLedgers::buildMenus() {
  // Creates a named menu action whose trigger runs `body` through run(); it returns the action so
  // level-two commands can be recorded in levelTwoCommands_.
  const auto add = [this](QMenu* menu, const char* name, const QString& caption, std::function<void()> body,
                          const QKeySequence& shortcut = {}) {
    QAction* action = MenuCommand(menu, name, caption, shortcut);
    connect(action, &QAction::triggered, this, [this, body] { run(body); });
    return action;
  };
  // Adds a " ^ Help" item for `topic`; when the session has no help viewer the item does nothing.
  const auto help = [this, &add](QMenu* menu, const char* name, const HelpTopic& topic) {
    add(menu, name, QStringLiteral(" ^ Help"), [this, topic] {
      if (session_.help) session_.help->show(topic);
    });
  };
  QMenuBar* bar = menuBar();
  QMenu* options = bar->addMenu(QStringLiteral("&Options"));
  options->setObjectName(QStringLiteral("mnuOptions"));
  // Opening the Options menu clears the window when there are transactions, so a newly chosen
  // command starts from an empty body; with none, haveTransactions only beeps.
  connect(options, &QMenu::aboutToShow, this, [this] {
    run([this] {
      if (haveTransactions()) clearWindow();
    });
  });
  add(options, "mnuAudits", QStringLiteral("&Audits"), [this] { auditsFrame(); });
  mnuMaster_ = options->addMenu(QStringLiteral("&Master Income Ledger"));
  mnuMaster_->setObjectName(QStringLiteral("mnuMasterLedger"));
  add(mnuMaster_, "mnuDisplayLedger", QStringLiteral("&1 Display the Ledger"), [this] { displayMasterLedger(0); });
  // Actions pushed into levelTwoCommands_ are enabled by applyAccess only in ReadWrite mode; the
  // Master and Category submenus are switched as wholes.
  levelTwoCommands_.push_back(
      add(mnuMaster_, "mnuPrintLedger", QStringLiteral("&2 Print the Ledger"), [this] { printLedgerFrame(); }));
  add(mnuMaster_, "mnuClipBoard", QStringLiteral("&3 Send To Windows ClipBoard"), [this] { sendLedgerToClipboard(); });
  help(mnuMaster_, "mnuClipBoardHelp", kClipboardLedgerHelp);
  add(mnuMaster_, "mnuAscii", QStringLiteral("&4 Make an ASCII File"), [this] { makeAsciiFile(); });
  help(mnuMaster_, "mnuAsciiHelp", kAsciiLedgerHelp);
  mnuCategory_ = options->addMenu(QStringLiteral("&Category Ledgers"));
  mnuCategory_->setObjectName(QStringLiteral("mnuCategoryLedgers"));
  add(mnuCategory_, "mnuCategoryDisplay", QStringLiteral("&Display"), [this] { categoryLedgers(false); });
  add(mnuCategory_, "mnuCategoryPrint", QStringLiteral("&Print"), [this] { categoryLedgers(true); });
  options->addSeparator();
  // The tax-year and combined-years commands only show the refusal box; they build no report.
  levelTwoCommands_.push_back(add(options, "mnuTaxYear", QStringLiteral("&1 Calendar (Tax) Year Income Report"), [this] {
    session_.dialogs.show(
        UnsupportedBox("The Network version of Pavolistra does not support the Tax Year Report function."));
  }));
  levelTwoCommands_.push_back(add(options, "mnuCombinedYears", QStringLiteral("&2 Combined Years Income Report"), [this] {
    session_.dialogs.show(
        UnsupportedBox("The Network version of Pavolistra does not support creating a combined year report."));
  }));
  levelTwoCommands_.push_back(
      add(options, "mnuIncomeAnalysis", QStringLiteral("&3 Income Analysis"), [this] { incomeAnalysis(); }));
  // Profit/Loss only points the user to another module.
  levelTwoCommands_.push_back(add(options, "mnuProfitLoss", QStringLiteral("&4 Profit / Loss Report"), [this] {
    session_.dialogs.show(
        {"Profit/Loss Reports",
         {"As of Version 6.0, Profit/Loss reports are available from the Expenses/Payroll module."},
         Buttons::Ok});
  }));
  levelTwoCommands_.push_back(add(options, "mnuSpreadsheet", QStringLiteral("&5 Spreadsheet"), [this] { spreadsheet(); }));
  levelTwoCommands_.push_back(add(options, "mnuTuitionPotential", QStringLiteral("&6 Tuition Potential Analysis"),
                                  [this] { tuitionPotential(); }));

  QMenu* goTo = bar->addMenu(QStringLiteral("&GoTo"));
  goTo->setObjectName(QStringLiteral("mnuGoTo"));
  // F5, F6 and Ctrl+W leave without an account number, so the target display opens without a
  // chosen record.
  add(goTo, "mnuSRD", QStringLiteral("Student Record Display (SRD)"), [this] { leave('S'); }, QKeySequence(Qt::Key_F5));
  add(goTo, "mnuFRD", QStringLiteral("Family Record Display (FRD)"), [this] { leave('F'); }, QKeySequence(Qt::Key_F6));
  add(goTo, "mnuMainWindow", QStringLiteral("Main &Window"), [this] { leave('M'); },
      QKeySequence(Qt::CTRL | Qt::Key_W));
  add(goTo, "mnuFontSelection", QStringLiteral("&Font Selection"), [this] { fontSelection(); });
  add(goTo, "mnuNudge", QStringLiteral("Printer &Adjustment"), [this] { printerAdjustment(); });
}

QWidget* frmAuditLedgers::buildBody() {
  auto* body = new QWidget(this);
  // Fixed-pitch font for the category and analysis lists; the TypeWriter hint lets Qt fall back to
  // another fixed-pitch face when Courier New is absent.
  QFont fixed(QStringLiteral("Courier New"));
  fixed.setStyleHint(QFont::TypeWriter);

  lblTitle_ = NamedLabel(body, QStringLiteral("lblTitle"));
  model_ = new QtLedgerModel(this);
  listView1_ = new QTableView(body);
  listView1_->setObjectName(QStringLiteral("ListView1"));
  listView1_->setModel(model_);
  listView1_->setSelectionBehavior(QAbstractItemView::SelectRows);
  listView1_->setSelectionMode(QAbstractItemView::SingleSelection);
  listView1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  listView1_->verticalHeader()->hide();
  // Each row is one line of the window font plus 2 pixels.
  listView1_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 2);
  listView1_->horizontalHeader()->setSectionsClickable(true);
  listView1_->setWordWrap(false);
  listView1_->setMinimumSize(TwipsToPixels(9470, logicalDpiX()), TwipsToPixels(4620, logicalDpiY()));
  // Sorting happens in the model and is always ascending; it does not go through run().
  connect(listView1_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int column) { model_->sort(column, Qt::AscendingOrder); });
  // The row index is copied into the lambda, so the handler reads the model's row as it stands at
  // the time the handler runs.
  connect(listView1_, &QTableView::clicked, this,
          [this](const QModelIndex& index) { run([this, row = index.row()] { gridRowClicked(row); }); });
  lblTotal_ = NamedLabel(body, QStringLiteral("lblTotal"));
  lblNote_ = NamedLabel(body, QStringLiteral("lblNote"),
                        QStringLiteral("Click a column header to change the sort.\n\nClick a transaction row to\ngo to "
                                       "the SRD or FRD."));

  fraRange_ = new QGroupBox(QStringLiteral("Display Range"), body);
  fraRange_->setObjectName(QStringLiteral("fraRange"));
  auto* rangeLayout = new QHBoxLayout(fraRange_);
  // kDisplayRanges buttons are made once; displayMasterLedger shows only as many as there are
  // ranges and labels them, and button i displays part i.
  for (int i = 0; i < kDisplayRanges; ++i) {
    auto* option = new QRadioButton(fraRange_);
    option->setObjectName(QStringLiteral("optRange%1").arg(i));
    connect(option, &QRadioButton::clicked, this, [this, i] { run([this, i] { displayMasterLedger(i); }); });
    rangeLayout->addWidget(option);
    optRange_.push_back(option);
  }

  fraPrint_ = new QGroupBox(QStringLiteral("Print Transactions . . . "), body);
  fraPrint_->setObjectName(QStringLiteral("fraPrint"));
  txtFrom_ = new QLineEdit(fraPrint_);
  txtFrom_->setObjectName(QStringLiteral("txtFrom"));
  txtTo_ = new QLineEdit(fraPrint_);
  txtTo_->setObjectName(QStringLiteral("txtTo"));
  for (QLineEdit* box : {txtFrom_, txtTo_}) MakeTextBox(box);
  lblMaximum_ = NamedLabel(fraPrint_, QStringLiteral("lblMaximum"));
  QPushButton* cmdPrint = CommandButton(fraPrint_, "cmdPrint", QStringLiteral("&Print"));
  connect(cmdPrint, &QPushButton::clicked, this, [this] { run([this] { printLedger(); }); });
  auto* printLayout = new QGridLayout(fraPrint_);
  printLayout->addWidget(NamedLabel(fraPrint_, QStringLiteral("lblFrom"), QStringLiteral("From")), 0, 0);
  printLayout->addWidget(txtFrom_, 0, 1);
  printLayout->addWidget(NamedLabel(fraPrint_, QStringLiteral("lblTo"), QStringLiteral("To")), 1, 0);
  printLayout->addWidget(txtTo_, 1, 1);
  printLayout->addWidget(lblMaximum_, 2, 0, 1, 2);
  printLayout->addWidget(cmdPrint, 3, 0, 1, 2);

  lstCat_ = new QListWidget(body);
  lstCat_->setObjectName(QStringLiteral("lstCat"));
  lstCat_->setFont(fixed);
  // List rows count from 0 while categories count from 1, so row 0 chooses category 1.
  connect(lstCat_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { run([this, c = lstCat_->row(item) + 1] { chooseCategory(c); }); });
  lstAnalysis_ = new QListWidget(body);
  lstAnalysis_->setObjectName(QStringLiteral("lstAnalysis"));
  lstAnalysis_->setFont(fixed);

  fraAudit_ = new QGroupBox(QStringLiteral("Audit Type"), body);
  fraAudit_->setObjectName(QStringLiteral("fraAudit"));
  optDaily_ = new QRadioButton(QStringLiteral("&Daily"), fraAudit_);
  optDaily_->setObjectName(QStringLiteral("optDaily"));
  optMonthly_ = new QRadioButton(QStringLiteral("&Monthly"), fraAudit_);
  optMonthly_->setObjectName(QStringLiteral("optMonthly"));
  optSpecial_ = new QRadioButton(QStringLiteral("&Special"), fraAudit_);
  optSpecial_->setObjectName(QStringLiteral("optSpecial"));
  optDaily_->setChecked(true);
  // Checking Special also shows help text that quotes the current transaction count; the choice
  // itself is made later in runAudit.
  connect(optSpecial_, &QRadioButton::clicked, this, [this] {
    run([this] {
      session_.dialogs.show(
          {"HELP!  Special Audit . . .",
           {"This option will allow you to display or print an audit beginning with any transaction number that you "
            "select.  The audit will include all transactions from that number through your last transaction, which "
            "is currently No. " +
            std::to_string(session_.transactionCount) + "."}});
    });
  });
  // Display and Print sit in their own child box, so Qt's per-parent auto-exclusivity keeps them a
  // separate choice from Daily/Monthly/Special.
  auto* outputBox = new QGroupBox(fraAudit_);
  outputBox->setObjectName(QStringLiteral("fraOutput"));
  optDisplay_ = new QRadioButton(QStringLiteral("Display"), outputBox);
  optDisplay_->setObjectName(QStringLiteral("optDisplay"));
  optPrint_ = new QRadioButton(QStringLiteral("Print"), outputBox);
  optPrint_->setObjectName(QStringLiteral("optPrint"));
  optDisplay_->setChecked(true);
  auto* outputLayout = new QVBoxLayout(outputBox);
  outputLayout->addWidget(optDisplay_);
  outputLayout->addWidget(optPrint_);
  QPushButton* cmdOk = CommandButton(fraAudit_, "cmdOk", QStringLiteral("O&k"));
  connect(cmdOk, &QPushButton::clicked, this, [this] { run([this] { runAudit(); }); });
  auto* auditLayout = new QHBoxLayout(fraAudit_);
  auto* types = new QVBoxLayout;
  types->addWidget(optDaily_);
  types->addWidget(optMonthly_);
  types->addWidget(optSpecial_);
  auditLayout->addLayout(types);
  auditLayout->addWidget(outputBox);
  auditLayout->addWidget(cmdOk);

  QPushButton* esc = CommandButton(body, "cmdEsc", QStringLiteral("Esc"));
  // Esc either closes what is open or leaves the window (see escape).
  esc->setShortcut(QKeySequence(Qt::Key_Escape));
  connect(esc, &QPushButton::clicked, this, [this] { run([this] { escape(); }); });

  auto* frames = new QHBoxLayout;
  frames->addWidget(fraRange_);
  frames->addWidget(fraPrint_);
  frames->addWidget(fraAudit_);
  frames->addWidget(lstCat_);
  frames->addStretch();
  frames->addWidget(esc, 0, Qt::AlignBottom);
  auto* layout = new QVBoxLayout(body);
  layout->addWidget(lblTitle_);
  layout->addWidget(listView1_, 1);
  layout->addWidget(lstAnalysis_, 1);
  layout->addWidget(lblTotal_);
  layout->addWidget(lblNote_);
  layout->addLayout(frames);
  // The window therefore starts with every part of the body hidden and both print boxes empty.
  clearWindow();
  return body;
}

// Records the caller both here and in session_.returnTo, then shows the window before loading, so
// any error raised inside run() appears over a visible window. The loading step fills the category
// list with kLedgerCategories labels, refreshes the transaction count and applies access. The
// master ledger's first part is shown at once only in ReadWrite mode and only when at least one
// transaction exists.
void frmAuditLedgers::open(char from) {
  from_ = from;
  session_.returnTo = from;
  PlaceOnScreen(this, -150);
  show();
  raise();
  activateWindow();
  run([&] {
    labels_ = LoadLedgerCategoryLabels(session_, "Form Load frmAuditLedgers");
    lstCat_->clear();
    for (int c = 1; c <= kLedgerCategories; ++c) lstCat_->addItem(ToQString(CategoryLabel(labels_, c)));
    CountIncome(session_, "Form Load frmAuditLedgers");
    clearWindow();
    applyAccess();
    if (session_.accessMode == AccessMode::ReadWrite && session_.transactionCount > 0) displayMasterLedger(0);
  });
}

// Outside ReadWrite mode the ledgers, the level-two commands and the Monthly and Special audits
// are disabled, and Daily is forced so that runAudit cannot take a disabled branch.
void frmAuditLedgers::applyAccess() {
  const bool levelTwo = session_.accessMode == AccessMode::ReadWrite;
  mnuMaster_->setEnabled(levelTwo);
  mnuCategory_->setEnabled(levelTwo);
  for (QAction* action : levelTwoCommands_) action->setEnabled(levelTwo);
  optMonthly_->setEnabled(levelTwo);
  optSpecial_->setEnabled(levelTwo);
  if (!levelTwo) optDaily_->setChecked(true);
}

// Hides the grid, its labels, every frame and both lists, and empties From/To; printCategory_ and
// categoryPrint_ keep their values.
void frmAuditLedgers::clearWindow() {
  model_->clear();
  for (QWidget* w : std::initializer_list<QWidget*>{listView1_, lblTitle_, lblTotal_, lblNote_, fraRange_, fraPrint_,
                                                    lstCat_, lstAnalysis_, fraAudit_})
    w->hide();
  txtFrom_->clear();
  txtTo_->clear();
}

// Relies on the count last loaded by CountIncome; a zero count beeps and refuses the command.
bool frmAuditLedgers::haveTransactions() {
  if (session_.transactionCount > 0) return true;
  session_.dialogs.beep();
  return false;
}

// The model takes the rows with the labels and computes the total shown below the grid; frames
// already open stay visible.
void frmAuditLedgers::showRows(const std::string& title, std::vector<NumberedTransaction> rows) {
  model_->setRows(std::move(rows), labels_);
  lblTitle_->setText(ToQString(title));
  lblTotal_->setText(ToQString("Total: " + FormatCurrency(model_->total())));
  for (QWidget* w : std::initializer_list<QWidget*>{listView1_, lblTitle_, lblTotal_, lblNote_}) w->show();
}

// `part` indexes the ranges DisplayRanges makes from the count; any index outside them falls back
// to part 0.
void frmAuditLedgers::displayMasterLedger(int part) {
  std::vector<NumberedTransaction> rows;
  const TransactionSource source = TransFileSource(session_, "SetUpGrid1 frmAuditLedgers");
  // The count as TRANS.DAT holds it now, then the part's records in one pass.
  if (!CountIncome(session_, "SetUpGrid1 frmAuditLedgers")) return;
  // Returns the beep's void result, so nothing further happens with zero transactions.
  if (session_.transactionCount < 1) return session_.dialogs.beep();
  ranges_ = DisplayRanges(session_.transactionCount);
  if (part < 0 || part >= static_cast<int>(ranges_.size())) part = 0;
  const TransactionRange range = ranges_[static_cast<std::size_t>(part)];
  // The range frame appears only when the count is split into more than one part; the radio for
  // `part` is checked so it matches the grid.
  fraRange_->setVisible(ranges_.size() > 1);
  for (std::size_t i = 0; i < optRange_.size(); ++i) {
    const bool there = i < ranges_.size();
    optRange_[i]->setVisible(there);
    if (there)
      optRange_[i]->setText(QStringLiteral("%1 - %2").arg(ranges_[i].from).arg(ranges_[i].to));
  }
  if (ranges_.size() > 1) optRange_[static_cast<std::size_t>(part)]->setChecked(true);
  // An empty range (to < from) leaves rows empty and leads to the message below; the predicate
  // accepts every record in the range.
  if (range.to >= range.from)
    rows = CollectTransactions(source, range, [](std::int64_t, const TransactionRecord&) { return true; });
  if (rows.empty()) {
    session_.dialogs.show({"Income Information", {"There are no transactions to display."}});
    return;
  }
  showRows("Master Income Ledger", std::move(rows));
}

// printCategory_ 0 tells printLedger to print the master ledger rather than a category ledger.
void frmAuditLedgers::printLedgerFrame() {
  if (!haveTransactions()) return;
  printCategory_ = 0;
  fraPrint_->setTitle(QStringLiteral("Print Transactions . . . "));
  lblMaximum_->setText(ToQString("Maximum is " + std::to_string(session_.transactionCount) + "."));
  fraPrint_->show();
  txtFrom_->setFocus();
}

void frmAuditLedgers::printLedger() {
  const std::optional<std::int64_t> from = ReadTypedWhole(FromQString(txtFrom_->text()));
  const std::optional<std::int64_t> to = ReadTypedWhole(FromQString(txtTo_->text()));
  // Both boxes must hold whole numbers with 1 ≤ from ≤ to ≤ count. With 250 transactions, 10 to
  // 300 fails because 300 > 250, while 20 to 20 prints one transaction. On failure both boxes are
  // cleared and the frame stays open.
  if (!from || !to || *from < 1 || *from > *to || *to > session_.transactionCount) {
    txtFrom_->clear();
    txtTo_->clear();
    MsgDataEntryProblem(session_, "The START/END numbers are not valid.");
    return;
  }
  const TransactionSource source = TransFileSource(session_, "General PrintMaster frmAuditLedgers");
  // printCategory_ was set by printLedgerFrame (0) or by chooseCategory (the chosen category).
  if (printCategory_ == 0)
    PrintMasterLedger(session_, source, labels_, {*from, *to});
  else
    PrintCategoryLedger(session_, source, labels_, printCategory_, {*from, *to});
  // The frame closes only after the print call returns.
  fraPrint_->hide();
}

void frmAuditLedgers::sendLedgerToClipboard() {
  if (!haveTransactions()) return;
  // Cancel is the default answer; only Ok goes on.
  const Answer answer = session_.dialogs.show(
      {"To Windows ClipBoard",
       {"About to send your Master Income Ledger to Windows ClipBoard.",
        "WARNING: This could take quite a few minutes to do your " + std::to_string(session_.transactionCount) +
            " Transactions.  Are you sure that's Ok to do now?"},
       Buttons::OkCancel,
       Icon::None,
       Answer::Cancel});
  if (answer != Answer::Ok) return;
  // Without a clipboard the command ends silently after the user has confirmed.
  if (!session_.clipboard) return;
  const std::string text = LedgerExportText(TransFileSource(session_, "mnuDisplayAndClipBoard frmAuditLedgers"), labels_);
  // Empty export text leaves the clipboard untouched and shows no confirmation.
  if (text.empty()) return;
  session_.clipboard->setText(text);
  std::vector<std::string> lines{"Your Master Income Ledger has been sent to", "the Windows Clipboard.", ""};
  lines.insert(lines.end(), kNineFields.begin(), kNineFields.end());
  session_.dialogs.show({"ClipBoard Confirmation", lines});
}

void frmAuditLedgers::makeAsciiFile() {
  if (!haveTransactions()) return;
  // ChooseIncomeFile picks a path in the data folder using draw_; no path ends the command.
  const std::optional<std::filesystem::path> path = ChooseIncomeFile(session_.dataFolder, draw_);
  if (!path) return;
  if (session_.dialogs.show({"Make an ASCII FILE", {"The File name will be: " + path->string()}, Buttons::YesNo}) !=
      Answer::Yes)
    return;
  const std::string text = LedgerExportText(TransFileSource(session_, "mnuDisplayAndAscii frmAuditLedgers"), labels_);
  // The confirmation appears only when there was text and WriteIncomeFile reports success.
  if (text.empty() || !WriteIncomeFile(session_, *path, text)) return;
  session_.dialogs.show(
      {"ASCII Confirmation", {"Your Master Income Ledger has been sent to an ASCII file as per your request."}});
}

// The display/print choice is kept in categoryPrint_ because the category itself arrives later,
// through a click on lstCat_.
void frmAuditLedgers::categoryLedgers(bool print) {
  if (!haveTransactions()) return;
  categoryPrint_ = print;
  lstCat_->show();
  lstCat_->setFocus();
}

void frmAuditLedgers::chooseCategory(int category) {
  // The clipboard question is asked before the category is checked, so it is put even when the
  // choice is then refused.
  const Answer toClipboard =
      session_.dialogs.show({"Grid to ClipBoard?", {"Send this Grid to Windows ClipBoard?"}, Buttons::YesNo});
  const std::string& label = CategoryLabel(labels_, category);
  // An unknown or unused category shows the error and leaves the category list open for another
  // click.
  if (!InLedgerCategories(category) || !CategoryInUse(label)) return MsgBadCategory(session_);
  // On Yes the clipboard is emptied first.
  if (toClipboard == Answer::Yes && session_.clipboard) session_.clipboard->setText({});
  lstCat_->hide();
  // When printing, the print frame is retitled with the category label and printLedger later
  // prints the range with printCategory_.
  if (categoryPrint_) {
    printCategory_ = category;
    fraPrint_->setTitle(ToQString(label + " . . . "));
    lblMaximum_->setText(ToQString("Maximum is " + std::to_string(session_.transactionCount) + "."));
    fraPrint_->show();
    txtFrom_->setFocus();
    return;
  }
  // A category ledger is not split into ranges, so the range buttons would not match it.
  fraRange_->hide();
  showRows(label + " Ledger", SelectCategory(TransFileSource(session_, "SetUpGrid1 frmAuditLedgers"), category));
  // The grid is copied once it holds the category's rows.
  if (toClipboard == Answer::Yes) sendGridToClipboard();
}

void frmAuditLedgers::sendGridToClipboard() {
  if (!session_.clipboard) return;
  // Exports the records the model holds, that is, whatever the grid currently shows.
  session_.clipboard->setText(LedgerExportText(model_->shownRecords(), labels_));
  std::vector<std::string> lines{"This grid has been sent to the Windows ClipBoard.", ""};
  lines.insert(lines.end(), kNineFields.begin(), kNineFields.end());
  session_.dialogs.show({"ClipBoard Confirmation", lines});
}

void frmAuditLedgers::auditsFrame() {
  if (!haveTransactions()) return;
  // In limited mode Daily is re-checked each time the frame opens.
  if (session_.accessMode != AccessMode::ReadWrite) optDaily_->setChecked(true);
  fraAudit_->show();
}

void frmAuditLedgers::runAudit() {
  std::optional<AuditRequest> request;
  std::string refusal;
  // Each audit type asks for its own input. Cancelling or entering nothing for a daily audit
  // closes the frame; for Monthly and Special the frame stays open.
  if (optDaily_->isChecked()) {
    const std::optional<std::string> answer = session_.dialogs.input(
        {Joined({"The default is today.", "", "   All countries!", "   enter 01/03/2001", "   January 3, 2001",
                 "EXAMPLE:", "Enter the date of the day for which you want an audit."}),
         "Date of Daily Audit", SlashedDate(session_.clock.today())});
    if (!answer || answer->empty()) return fraAudit_->hide();
    // Each parser returns no request and fills `refusal` when the text is not acceptable; refusal
    // is then shown as the data-entry message.
    request = DailyAudit(*answer, refusal);
  } else if (optMonthly_->isChecked()) {
    const std::optional<std::string> answer = session_.dialogs.input(
        {Joined({"   for September, enter 09", "EXAMPLE:", "Enter the number of the month for which you want an audit."}),
         "Monthly Audit"});
    if (!answer || answer->empty()) return;
    request = MonthlyAudit(*answer, refusal);
  } else {
    const std::optional<std::string> answer = session_.dialogs.input(
        {"Enter the number of the transaction with which you wish to begin the audit.", "Monthly Audit"});
    if (!answer || answer->empty()) return;
    // The count is passed so that SpecialAudit can test the starting number against the last
    // transaction.
    request = SpecialAudit(*answer, session_.transactionCount, refusal);
  }
  if (!request) return MsgDataEntryProblem(session_, refusal);
  const TransactionSource source = TransFileSource(session_, "PrintAudit frmAuditLedgers");
  // Printing leaves the audit frame open; displaying closes it and the range frame before the grid
  // is filled.
  if (optPrint_->isChecked()) {
    const AccountNames names = ReadAccountNames(session_);
    PrintAudit(session_, source, labels_, *request, names);
    return;
  }
  std::vector<NumberedTransaction> rows = SelectAudit(source, *request);
  fraAudit_->hide();
  fraRange_->hide();
  if (rows.empty()) {
    session_.dialogs.show({"Income Information", {"There are no transactions to display."}});
    return;
  }
  showRows(AuditGridTitle(*request), std::move(rows));
}

// Fills and shows the analysis list from the monthly income figures, then asks whether to print
// the same lines.
void frmAuditLedgers::incomeAnalysis() {
  if (!haveTransactions()) return;
  const IncomeByMonth income = SpreadAnalysis(TransFileSource(session_, "SpreadAnalysis frmAuditLedgers"));
  const std::vector<std::string> lines = IncomeAnalysisLines(income, labels_);
  lstAnalysis_->clear();
  for (const std::string& line : lines) lstAnalysis_->addItem(ToQString(line));
  lstAnalysis_->show();
  if (session_.dialogs.show({"Income Analysis", {"Would you like this analysis sent to your printer?"}, Buttons::YesNo}) ==
      Answer::Yes)
    PrintIncomeAnalysis(session_, lines);
}

void frmAuditLedgers::spreadsheet() {
  if (!haveTransactions()) return;
  // Prints the spreadsheet straight from the monthly analysis, without showing anything.
  PrintIncomeSpreadsheet(session_, SpreadAnalysis(TransFileSource(session_, "SpreadAnalysis frmAuditLedgers")), labels_);
}

// Needs no transactions, so haveTransactions is not checked here.
void frmAuditLedgers::tuitionPotential() {
  const TuitionPotential potential = ReadTuitionPotential(session_);
  session_.dialogs.show({"Tuition Potential Analysis", TuitionPotentialLines(potential)});
}

// Sets the recommendation for this report. A declined ConfirmFont, or a chosen size of 100, sets
// size 10; an empty font name or size 0 is then reported with a beep.
void frmAuditLedgers::fontSelection() {
  session_.print.recommendedFont = "Courier New  or  Condensed";
  session_.print.recommendedSize = 8;
  if (!ConfirmFont(session_) || session_.print.chosenFontSize == 100) session_.print.chosenFontSize = 10;
  if (session_.print.chosenFont.empty() || session_.print.chosenFontSize == 0) {
    MsgBadFont(session_);
    session_.dialogs.beep();
  }
}

void frmAuditLedgers::printerAdjustment() { ShowNudge(session_, "Audit", this); }

// AccountCode's sign chooses the display: a positive code is a student number and opens the SRD; a
// negative code is a family number, so -42 opens family 42 in the FRD; zero does nothing.
void frmAuditLedgers::gridRowClicked(int row) {
  const TransactionRecord* record = model_->recordAt(row);
  if (!record || record->AccountCode == 0) return;
  if (record->AccountCode > 0) return leave('S', record->AccountCode);
  const std::int16_t family = static_cast<std::int16_t>(-record->AccountCode);
  const std::vector<std::int16_t>& numbers = session_.familyTables.FamilyNumberTable;
  // The search starts after entry 0 of a non-empty table, so only the family numbers after it
  // count.
  if (std::find(numbers.begin() + (numbers.empty() ? 0 : 1), numbers.end(), family) == numbers.end()) {
    MsgDataEntryProblem(session_, "There is no Family " + std::to_string(family) +
                                      ".\r\nMaybe they have been deleted?");
    return;
  }
  leave('F', family);
}

// A first Esc with anything open only clears the window; a second Esc leaves to the window the
// form was opened from.
void frmAuditLedgers::escape() {
  const bool open = listView1_->isVisible() || lstAnalysis_->isVisible() || lstCat_->isVisible() ||
                    fraPrint_->isVisible() || fraAudit_->isVisible();
  if (open) return clearWindow();
  leave(from_);
}

// The window is cleared and hidden before the door is called, so it never stays visible beside the
// window it hands over to.
void frmAuditLedgers::leave(char to, std::int16_t number) {
  clearWindow();
  hide();
  doors_.leaveTo(to, number);
}

// The close is refused and the window is hidden through leave, which returns to the calling window
// the same way Esc does.
void frmAuditLedgers::closeEvent(QCloseEvent* event) {
  event->ignore();
  run([this] { leave(from_); });
}

}  // namespace pv
