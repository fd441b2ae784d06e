/*
 * Runs the income apportionment window. It shows one transaction at a time from the held
 * transaction file, with that transaction's distribution slots, and lets a slot's class and amount
 * be changed and saved. open loads the category labels and classes, opens and locks the
 * transaction file, and shows transaction 1. Navigation, slot edits and reports then share shown_,
 * record_, slot_ and trans_. Clicking a slot enters change mode, and saveSlot writes it back. The
 * class and master reports are either printed or shown in one of two hidden panes. Every command
 * goes through run. leave clears the state, closes the file, hides the window and calls the chosen
 * door.
 */
#include "ledgers/frmApportion1.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>

#include "billing/TransactionFile.h"
#include "classes/ClassFile.h"
#include "ledgers/ApportionReports.h"
#include "records/FileRoutine.h"
#include "records/MessageBoxes.h"
#include "records/MoneyText.h"
#include "records/QtPlacement.h"
#include "records/QtText.h"
#include "records/QtTextBox.h"
#include "records/TypedNumber.h"
#include "startup/QtProgramEnd.h"
#include "tools/frmNudge.h"

namespace pv {
namespace {

// The window's size in twips.
constexpr int kWidthTwips = 9605;
constexpr int kHeightTwips = 7000;


// Shown in the lblHelp label in the fixed-width font, so its hand-made indentation lines up.
const char* const kHelpLines =
    "      TO CHANGE A DISTRIBUTION\n"
    "    1. On the Distribution Grid, click\n"
    "        anywhere on the row you wish\n"
    "        to change.\n"
    "    2. Type your changes in the\n"
    "        appropriate text boxes.  Enter 0 in\n"
    "        Amount to void the apportion.\n"
    "    3. Click Save and your changes will\n"
    "        be saved and re-displayed.\n"
    "    The reports sum the slots by class\n"
    "        and month of the payment.";

// Used both while the amount is typed and when a save rejects the amount.
void MsgNotAnAmount(Session& session) {
  MsgDataEntryProblem(session, "That is not a valid amount.\r\nMust be between 0 and 9000.");
}

}  // namespace

// Builds the menus and the body now, while the data waits until open is called.
frmApportion1::frmApportion1(Session& session, ApportionDoors doors) : session_(session), doors_(std::move(doors)) {
  setObjectName(QStringLiteral("frmApportion1"));
  setWindowTitle(QStringLiteral("Income Apportionment"));
  buildMenus();
  setCentralWidget(buildBody());
  resize(TwipsToPixels(kWidthTwips, logicalDpiX()), TwipsToPixels(kHeightTwips, logicalDpiY()));
}

// Closes the transaction file even if the window is destroyed without going through leave.
frmApportion1::~frmApportion1() { trans_.close(); }

// Every menu command, button, click and message in this window goes through RunGuarded with the
// session.
void frmApportion1::run(const std::function<void()>& body) { RunGuarded(session_, body); }

void frmApportion1::buildMenus() {
  // Wraps each menu body in run, so the menus and the buttons take the same guarded path.
  const auto add = [this](QMenu* menu, const char* name, const QString& caption, std::function<void()> body,
                          const QKeySequence& shortcut = {}) {
    QAction* action = MenuCommand(menu, name, caption, shortcut);
    connect(action, &QAction::triggered, this, [this, body] { run(body); });
  };
  QMenuBar* bar = menuBar();
  QMenu* options = bar->addMenu(QStringLiteral("&Options"));
  options->setObjectName(QStringLiteral("mnuOptions"));
  add(options, "mnuDistributions", QStringLiteral("&Display Transaction Distributions"),
      [this] { showTransaction(shown_); });
  QMenu* classReport = options->addMenu(QStringLiteral("&Class Income Report"));
  classReport->setObjectName(QStringLiteral("mnuClassReport"));
  add(classReport, "mnuClassDisplay", QStringLiteral("&Display"), [this] { classIncomeReport(false); });
  add(classReport, "mnuClassPrint", QStringLiteral("&Print"), [this] { classIncomeReport(true); });
  QMenu* master = options->addMenu(QStringLiteral("&Master Apportionment Report"));
  master->setObjectName(QStringLiteral("mnuMasterReport"));
  add(master, "mnuMasterDisplay", QStringLiteral("&Display"), [this] { masterReport(false); });
  add(master, "mnuMasterPrint", QStringLiteral("&Print"), [this] { masterReport(true); });

  QMenu* goTo = bar->addMenu(QStringLiteral("&GoTo"));
  goTo->setObjectName(QStringLiteral("mnuGoTo"));
  add(goTo, "mnuSelect", QStringLiteral("Find / Select A &Transaction"), [this] { selectTransaction(); },
      QKeySequence(Qt::CTRL | Qt::Key_F));
  add(goTo, "mnuNext", QStringLiteral("&Next Transaction"), [this] { nextTransaction(); });
  add(goTo, "mnuPrevious", QStringLiteral("&Previous Transaction"), [this] { previousTransaction(); });
  add(goTo, "mnuSRD", QStringLiteral("&Student Record Display (SRD)"), [this] { leave('S'); },
      QKeySequence(Qt::Key_F5));
  add(goTo, "mnuFRD", QStringLiteral("&Family Record Display (FRD)"), [this] { leave('F'); },
      QKeySequence(Qt::Key_F6));
  add(goTo, "mnuMainWindow", QStringLiteral("Main &Window"), [this] { leave('M'); },
      QKeySequence(Qt::CTRL | Qt::Key_W));
  add(goTo, "mnuNudge", QStringLiteral("Printer &Adjustment"), [this] { printerAdjustment(); });
}

QWidget* frmApportion1::buildBody() {
  auto* body = new QWidget(this);
  auto* buttons = new QHBoxLayout;
  const auto button = [&](const char* name, const QString& caption, std::function<void()> command,
                          const QKeySequence& shortcut = {}) {
    QPushButton* b = CommandButton(body, name, caption);
    if (!shortcut.isEmpty()) b->setShortcut(shortcut);
    connect(b, &QPushButton::clicked, this, [this, command] { run(command); });
    buttons->addWidget(b);
    return b;
  };
  button("cmdDisplayClass", QStringLiteral("&Display Class"), [this] { classIncomeReport(false); });
  button("cmdPrintClass", QStringLiteral("&Print Class"), [this] { classIncomeReport(true); });
  button("cmdDisplayMaster", QStringLiteral("Display &Master"), [this] { masterReport(false); });
  button("cmdPrintMaster", QStringLiteral("Print &Master"), [this] { masterReport(true); });
  button("cmdPrevious", QStringLiteral("<"), [this] { previousTransaction(); }, QKeySequence(Qt::CTRL | Qt::Key_Z));
  button("cmdNext", QStringLiteral(">"), [this] { nextTransaction(); }, QKeySequence(Qt::CTRL | Qt::Key_X));
  button("cmdSelect", QStringLiteral("&Select"), [this] { selectTransaction(); });
  buttons->addStretch();
  // Esc and the window's close button both return to the window recorded by open in from_.
  button("cmdEsc", QStringLiteral("Esc"), [this] { leave(from_); }, QKeySequence(Qt::Key_Escape));

  lblTime_ = NamedLabel(body, QStringLiteral("lblTime"));
  lblTransNo_ = NamedLabel(body, QStringLiteral("lblTransNo"));
  lblAccount_ = NamedLabel(body, QStringLiteral("lblAccount"));
  lblDate_ = NamedLabel(body, QStringLiteral("lblDate"));
  lblMemo_ = NamedLabel(body, QStringLiteral("lblMemo"));
  lblTotal_ = NamedLabel(body, QStringLiteral("lblTotal"));
  lblPaidFor_ = NamedLabel(body, QStringLiteral("lblPaidFor"));
  lblAmount_ = NamedLabel(body, QStringLiteral("lblAmount"));
  QFont fixed(QStringLiteral("Courier New"));
  fixed.setStyleHint(QFont::TypeWriter);
  auto* panel = new QGridLayout;
  panel->addWidget(lblTransNo_, 0, 0);
  panel->addWidget(lblAccount_, 0, 1);
  panel->addWidget(lblDate_, 0, 2);
  panel->addWidget(lblMemo_, 1, 0);
  panel->addWidget(lblTotal_, 1, 1);
  panel->addWidget(lblPaidFor_, 2, 0);
  panel->addWidget(lblAmount_, 2, 1);

  QLabel* help = NamedLabel(body, QStringLiteral("lblHelp"), QString::fromLatin1(kHelpLines));
  help->setFont(fixed);

  listView1_ = new QTreeWidget(body);
  listView1_->setObjectName(QStringLiteral("ListView1"));
  listView1_->setRootIsDecorated(false);
  listView1_->setHeaderLabels({QStringLiteral("Class"), QStringLiteral("Amount")});
  listView1_->setFont(fixed);
  listView1_->setFixedWidth(TwipsToPixels(1850, logicalDpiX()));
  listView1_->setMinimumHeight(TwipsToPixels(3890, logicalDpiY()));
  // Passes the clicked row's position to changeSlot, which makes it slot row + 1.
  connect(listView1_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    const int row = listView1_->indexOfTopLevelItem(item);
    run([this, row] { changeSlot(row); });
  });

  auto* change = new QGroupBox(QStringLiteral("  Make Change(s)  "), body);
  change->setObjectName(QStringLiteral("fraChange"));
  txtClass_ = new QLineEdit(change);
  txtClass_->setObjectName(QStringLiteral("txtClass"));
  txtClass_->setMaxLength(3);
  txtAmount_ = new QLineEdit(change);
  txtAmount_->setObjectName(QStringLiteral("txtAmount"));
  txtAmount_->setMaxLength(9);
  // The filter gives Enter in either box the behaviour of moving to the next field, and it checks
  // the class when focus leaves.
  for (QLineEdit* box : {txtClass_, txtAmount_}) {
    MakeTextBox(box);
    box->installEventFilter(this);
  }
  cmdSave_ = CommandButton(change, "cmdSave", QStringLiteral("&Save"));
  cmdCancel_ = CommandButton(change, "cmdCancel", QStringLiteral("&Cancel"));
  connect(cmdSave_, &QPushButton::clicked, this, [this] { run([this] { saveSlot(); }); });
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { run([this] { cancelChange(); }); });
  // Checks each edit as it is typed. Text that does not parse yet is left alone, but a readable
  // amount below zero or above kLargestApportionAmount is cleared at once with a message.
  connect(txtAmount_, &QLineEdit::textEdited, this, [this](const QString& text) {
    const std::optional<Money> amount = ReadTypedAmount(FromQString(text));
    if (amount && (*amount < Money() || *amount > kLargestApportionAmount)) {
      txtAmount_->clear();
      run([this] { MsgNotAnAmount(session_); });
      txtAmount_->setFocus();
    }
  });
  auto* changeLayout = new QGridLayout(change);
  changeLayout->addWidget(NamedLabel(change, QStringLiteral("lblClass"), QStringLiteral("Class")), 0, 0);
  changeLayout->addWidget(txtClass_, 0, 1);
  changeLayout->addWidget(NamedLabel(change, QStringLiteral("lblAmountBox"), QStringLiteral("Amount")), 1, 0);
  changeLayout->addWidget(txtAmount_, 1, 1);
  changeLayout->addWidget(cmdSave_, 2, 0);
  changeLayout->addWidget(cmdCancel_, 2, 1);

  lstReport_ = new QListWidget(body);
  lstReport_->setObjectName(QStringLiteral("lstReport"));
  lstReport_->setFont(fixed);
  lstReport_->setMinimumSize(TwipsToPixels(6655, logicalDpiX()), TwipsToPixels(5420, logicalDpiY()));
  // Both report panes start hidden, and showReport shows at most one of them at a time.
  lstReport_->hide();
  listView2_ = new QTreeWidget(body);
  listView2_->setObjectName(QStringLiteral("ListView2"));
  listView2_->setRootIsDecorated(false);
  listView2_->setHeaderLabels({QStringLiteral("Class"), QStringLiteral("September"), QStringLiteral("October"),
                               QStringLiteral("November"), QStringLiteral("December"), QStringLiteral("January"),
                               QStringLiteral("February"), QStringLiteral("March"), QStringLiteral("April"),
                               QStringLiteral("May"), QStringLiteral("June"), QStringLiteral("July"),
                               QStringLiteral("August"), QStringLiteral("TOTAL")});
  listView2_->hide();

  auto* middle = new QHBoxLayout;
  middle->addWidget(lstReport_);
  middle->addWidget(listView2_, 1);
  middle->addWidget(help);
  middle->addWidget(listView1_);
  middle->addWidget(change, 0, Qt::AlignTop);

  auto* layout = new QVBoxLayout(body);
  layout->addLayout(buttons);
  layout->addWidget(lblTime_);
  layout->addLayout(panel);
  layout->addLayout(middle);
  // The change boxes and their buttons stay disabled until a slot row is clicked.
  setChanging(false);
  return body;
}

void frmApportion1::open(char from) {
  // from_ is where Esc and the close button go back to, and it is also stored in the session.
  from_ = from;
  session_.returnTo = from;
  PlaceOnScreen(this, -115, 10);
  show();
  raise();
  activateWindow();
  run([&] {
    const std::optional<IncomeCategoryTable> categories = LoadIncomeCategories(session_, "Form frmApportion1");
    const std::optional<NonStudentCategoryTable> nonStudent =
        LoadNonStudentCategories(session_, "Form frmApportion1");
    // A table that fails to load is replaced by an empty one, so the labels are still built.
    labels_ = MakeApportionCategoryLabels(categories ? *categories : IncomeCategoryTable{},
                                          nonStudent ? *nonStudent : NonStudentCategoryTable{});
    ReadAllClasses(session_, "LoadClasses frmApportion1");  // the class count
    lblTime_->setText(ToQString(ApportionTimeLine(session_.clock.now())));
    // A file still locked from earlier use is reused. If opening fails, the window stays open with
    // no transaction shown.
    if (!trans_.locked() && !OpenApportionTrans(session_, trans_)) return;
    showTransaction(1);
  });
}

void frmApportion1::showTransaction(std::int64_t number) {
  // Does nothing while the transaction file is not locked, for example after leave.
  if (!trans_.locked()) return;
  showReport(nullptr);
  FileRoutine(session_, "Form frmApportion1", [&] {
    // Refreshes the count before the range check, so transactions added elsewhere can be reached.
    session_.transactionCount = trans_.count();
    if (number < 1 || number > session_.transactionCount) return;
    record_ = ReadTransaction(trans_, number);
    shown_ = number;
  });
  // shown_ changes only when the read succeeded. For example, with 500 transactions, asking for
  // 501 leaves shown_ at its old value, such as 12, and the panel unchanged.
  if (shown_ != number) return;
  const TransactionPanel panel = DescribeTransaction(shown_, record_, labels_);
  lblTransNo_->setText(ToQString(panel.number));
  lblAccount_->setText(ToQString(panel.account));
  lblDate_->setText(ToQString(panel.date));
  lblMemo_->setText(ToQString(panel.memo));
  lblTotal_->setText(ToQString(panel.total));
  lblPaidFor_->setText(ToQString(panel.paidFor));
  lblAmount_->setText(ToQString(panel.amount));
  // Drops any change in progress, because it belonged to the transaction shown before.
  setChanging(false);
  showDistribution();
}

void frmApportion1::showDistribution() {
  listView1_->clear();
  for (const DistributionRow& row : DistributionRows(record_)) {
    auto* item = new QTreeWidgetItem(listView1_, {ToQString(row.classText), ToQString(row.amountText)});
    // Each item carries its slot number in UserRole.
    item->setData(0, Qt::UserRole, row.slot);
    item->setTextAlignment(1, Qt::AlignRight);
  }
}

void frmApportion1::setChanging(bool changing) {
  // Leaving change mode sets slot_ to 0, which makes any later saveSlot call do nothing until a
  // row is clicked again.
  if (!changing) {
    slot_ = 0;
    txtClass_->clear();
    txtAmount_->clear();
  }
  for (QWidget* w : std::initializer_list<QWidget*>{txtClass_, txtAmount_, cmdSave_, cmdCancel_})
    w->setEnabled(changing);
}

void frmApportion1::nextTransaction() {
  const std::int64_t next = NextTransaction(shown_, session_.transactionCount);
  // A result of 0 or less means there is no transaction to move to, and nothing changes.
  if (next > 0) showTransaction(next);
}

void frmApportion1::previousTransaction() {
  const std::int64_t previous = PreviousTransaction(shown_, session_.transactionCount);
  if (previous > 0) showTransaction(previous);
}

void frmApportion1::selectTransaction() {
  const std::optional<std::string> answer = session_.dialogs.input(
      {"Enter the Transaction Number (1 - " + std::to_string(session_.transactionCount) + ") which you wish to display.",
       "Find / Select A Transaction"});
  if (!answer) return;
  std::string refusal;
  // ChosenTransaction reports a rejected answer through `refusal`. A result of 0 with no refusal
  // is ignored quietly.
  const std::int64_t chosen = ChosenTransaction(*answer, session_.transactionCount, refusal);
  if (!refusal.empty()) return MsgDataEntryProblem(session_, refusal);
  if (chosen > 0) showTransaction(chosen);
}

void frmApportion1::changeSlot(int row) {
  // Acts only when a transaction is shown and the row is within the slots. Row 0 becomes slot 1,
  // and the last row allowed becomes slot kLastApportionSlot.
  if (shown_ < 1 || row < 0 || row >= kLastApportionSlot) return;
  if (!MayChangeDistribution(record_))
    return MsgDataEntryProblem(session_, "Sorry, you can not change a transaction\r\nthat has been voided.");
  slot_ = row + 1;
  setChanging(true);
  listView1_->setCurrentItem(listView1_->topLevelItem(row));
  txtClass_->setFocus();
}

void frmApportion1::saveSlot() {
  if (slot_ < 1) return;
  const std::string classText = FromQString(txtClass_->text());
  // A class box that is blank or all spaces is sent as class 0.
  const bool noClass = classText.find_first_not_of(' ') == std::string::npos;
  const std::optional<std::int64_t> classNumber = noClass ? std::optional<std::int64_t>(0) : ReadTypedWhole(classText);
  const std::optional<Money> amount = ReadTypedAmount(FromQString(txtAmount_->text()));
  // An unreadable or negative amount only beeps and clears the box. Nothing is written.
  if (!amount || *amount < Money()) {
    session_.dialogs.beep();
    txtAmount_->clear();
    txtAmount_->setFocus();
    return;
  }
  const std::int16_t cls =
      classNumber && *classNumber >= 0 && *classNumber <= 32767 ? static_cast<std::int16_t>(*classNumber) : -1;
  TransactionRecord saved;
  switch (SaveApportionSlot(session_, trans_, shown_, slot_, cls, *amount, session_.classCount, saved)) {
    case SlotSave::Saved:
      // Keeps the record returned by the save, so the grid shows what was written without reading
      // the file again.
      record_ = saved;
      showDistribution();
      setChanging(false);
      MsgOperationComplete(session_);
      return;
    case SlotSave::ReadOnly: MsgReadOnly(session_); return;
    case SlotSave::NotAnAmount:
      txtAmount_->clear();
      MsgNotAnAmount(session_);
      txtAmount_->setFocus();
      return;
    case SlotSave::NotAClass:
      MsgDataEntryProblem(session_, "That is not a valid Class.\r\nAn amount needs a class from 1 to " +
                                        std::to_string(session_.classCount) + ".");
      txtClass_->setFocus();
      return;
    case SlotSave::Voided:
      MsgDataEntryProblem(session_, "Sorry, you can not change a transaction\r\nthat has been voided.");
      // Reloads the transaction so that the panel shows its current state.
      showTransaction(shown_);
      return;
    case SlotSave::Gone:
    case SlotSave::Failed: setChanging(false); return;
  }
}

void frmApportion1::cancelChange() { setChanging(false); }

void frmApportion1::showReport(QWidget* report) {
  // Passing nullptr hides both report panes.
  for (QWidget* w : std::initializer_list<QWidget*>{lstReport_, listView2_}) w->setVisible(w == report);
}

void frmApportion1::classIncomeReport(bool print) {
  const std::vector<ClassRecord> classes = ReadAllClasses(session_, "LoadClasses frmApportion1");
  const std::optional<std::string> answer = session_.dialogs.input(
      {"Enter the number of the class for which you want\r\na Class Income Distribution Report.",
       "Report for What Class?"});
  // A cancelled or blank answer returns quietly. Any other answer outside 1 to the number of
  // classes only beeps. For example, with 12 classes, "13" beeps.
  if (!answer || answer->find_first_not_of(' ') == std::string::npos) return;
  const std::optional<std::int64_t> chosen = ReadTypedWhole(*answer);
  if (!chosen || *chosen < 1 || *chosen > static_cast<std::int64_t>(classes.size())) return session_.dialogs.beep();
  const int cls = static_cast<int>(*chosen);
  // Class numbers start at 1, while the vector starts at 0, so class 1 is classes[0].
  const std::string description = ClassDescriptionLine(cls, classes[static_cast<std::size_t>(cls - 1)]);
  // The income array has 13 entries, and both the printed and the displayed report take it whole.
  const std::array<Money, 13> income = ClassIncome(HeldTransSource(session_, trans_, "Form frmApportion1"), cls);
  if (print) {
    PrintClassIncomeReport(session_, income, description);
    return;
  }
  lstReport_->clear();
  for (const std::string& line : ClassIncomeLines(income, description)) lstReport_->addItem(ToQString(line));
  showReport(lstReport_);
}

void frmApportion1::masterReport(bool print) {
  const std::vector<ClassRecord> classes = ReadAllClasses(session_, "LoadClasses frmApportion1");
  const std::vector<ClassMonths> sums =
      MasterApportionment(HeldTransSource(session_, trans_, "MasterReport frmApportion1"),
                          static_cast<std::int64_t>(classes.size()));
  if (print) {
    PrintMasterApportionment(session_, sums, classes);
    return;
  }
  listView2_->clear();
  QList<QTreeWidgetItem*> items;
  // sums is indexed by class number, so the loop starts at 1 and entry 0 is never shown.
  for (std::size_t cls = 1; cls < sums.size(); ++cls) {
    QStringList texts;
    for (const std::string& text : MasterApportionmentRow(static_cast<int>(cls), sums[cls])) texts << ToQString(text);
    auto* item = new QTreeWidgetItem(texts);
    for (int column = 1; column < texts.size(); ++column) item->setTextAlignment(column, Qt::AlignRight);
    items << item;
  }
  listView2_->addTopLevelItems(items);
  showReport(listView2_);
}

void frmApportion1::printerAdjustment() { ShowNudge(session_, "Portion", this); }

void frmApportion1::leave(char to) {
  setChanging(false);
  showReport(nullptr);
  // Clearing shown_ and record_ keeps a later open from editing what this window showed before.
  shown_ = 0;
  record_ = TransactionRecord{};
  listView1_->clear();
  trans_.close();
  hide();
  // Only 'S' and 'F' are special. Any other letter, including the from_ passed by Esc, goes to the
  // main window, and a door left unset is skipped.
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

bool frmApportion1::eventFilter(QObject* watched, QEvent* event) {
  // The class check runs only when the user moves focus away. An empty box is accepted here and
  // read as class 0 by saveSlot.
  if (watched == txtClass_ && event->type() == QEvent::FocusOut && LeftByTheUser(event)) {
    const std::string text = FromQString(txtClass_->text());
    if (text.find_first_not_of(' ') != std::string::npos) {
      const std::optional<std::int64_t> number = ReadTypedWhole(text);
      if (!number || *number < 1 || *number > session_.classCount) {
        txtClass_->clear();
        run([this] { MsgDataEntryProblem(session_, "That is not a valid Class."); });
        txtClass_->setFocus();
      }
    }
  }
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Enter and Return in the filtered boxes move to the next field and are consumed, so they
    // never reach a button.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      focusNextChild();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void frmApportion1::closeEvent(QCloseEvent* event) {
  // The close is refused, and the window is hidden by leave instead, which also releases the
  // transaction file and returns to from_.
  event->ignore();
  run([this] { leave(from_); });
}

}  // namespace pv
