/*
 * Builds the Non-Student Income window and sends its menu commands, list double clicks, Save
 * button and date label through RunGuarded into methods that read and write the category table
 * held in table_. mode_ and chosen_ are the shared state: reset() returns to browsing (mode 0),
 * createChangeCategory() sets 'C' so that choosing a line fills chosen_ and shows the name and
 * rate fields, and saveCategory() writes that line and reloads the list. enterNewPayment() and
 * changeVoidPayment() open the payment and change windows over this one, the second only after a
 * transaction number is found. reject() drops the list and table before the closed callback runs.
 */
#include "billing/frmNonStudent.h"

#include <QAction>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "billing/frmChangeNonStudPay.h"
#include "billing/frmNonStudPay.h"
#include "records/MessageBoxes.h"
#include "records/QtPlacement.h"
#include "records/QtText.h"
#include "records/QtTextBox.h"
#include "startup/MainCommands.h"
#include "startup/QtProgramEnd.h"

namespace pv {
namespace {

// Passed to SaveNonStudentCategory as the location text; the transaction lookup in
// changeVoidPayment passes the same words written out.
constexpr const char* kSaveLocation = "cmdSave_Click frmNonStudent";

}  // namespace

frmNonStudent::frmNonStudent(Session& session, std::function<void()> closed, std::function<void()> postingDateChanged)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(session),
      closed_(std::move(closed)),
      postingDateChanged_(std::move(postingDateChanged)) {
  setObjectName(QStringLiteral("frmNonStudent"));
  setWindowTitle(QStringLiteral("Non-Student Income"));

  lblHeading_ = NamedLabel(this, QStringLiteral("lblHeading"), QStringLiteral("Double Click Category"));
  lstCategories_ = new QListWidget(this);
  lstCategories_->setObjectName(QStringLiteral("lstCategories"));
  // A fixed-width font keeps the columns of each NonStudentCategoryLine aligned; the Monospace
  // hint lets Qt pick another fixed font when Courier New is not installed.
  QFont fixed(QStringLiteral("Courier New"));
  fixed.setStyleHint(QFont::Monospace);
  lstCategories_->setFont(fixed);
  // Lets eventFilter turn Enter on the list into a line choice while in mode 'C'.
  lstCategories_->installEventFilter(this);
  lblName_ = NamedLabel(this, QStringLiteral("lblName"), QStringLiteral("Category Name"));
  lblTaxRate_ = NamedLabel(this, QStringLiteral("lblTaxRate"), QStringLiteral("Tax Rate"));
  // Each field gets its length limit, tooltip and text box styling, and the window's filter so
  // that Enter moves focus on instead of doing nothing.
  const auto box = [this](const char* name, int length, const QString& tip) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(length);
    edit->setToolTip(tip);
    MakeTextBox(edit);
    edit->installEventFilter(this);
    return edit;
  };
  // The length limits only bound typing; IsSavableNonStudentCategory still judges the text on
  // save.
  txtName_ = box("txtName", static_cast<int>(kCategoryNameLength),
                 QStringLiteral(" Enter A Category Name - Suggest UPPER Case "));
  txtTaxRate_ = box("txtTaxRate", static_cast<int>(kTypedTaxRateLength),
                    QStringLiteral(" Enter 0 For Non-Taxable or A Decimal Taxable Rate "));
  cmdSave_ = CommandButton(this, "cmdSave", QStringLiteral("&Save"), QStringLiteral(" Save The Category "));
  QPushButton* esc = CommandButton(this, "cmdEsc", QStringLiteral("Esc"), QStringLiteral("Close Window"));
  esc->setShortcut(QKeySequence(Qt::Key_Escape));
  lblIncDate_ = NamedLabel(this, QStringLiteral("lblIncDate"));
  // Without an autofilled background the lightgray style set by showPostingDate would not paint.
  lblIncDate_->setAutoFillBackground(true);
  // The filter catches a double click here to change the posting date.
  lblIncDate_->installEventFilter(this);

  auto* fields = new QGridLayout;
  fields->addWidget(lblName_, 0, 0);
  fields->addWidget(txtName_, 0, 1);
  fields->addWidget(lblTaxRate_, 1, 0);
  fields->addWidget(txtTaxRate_, 1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdSave_);
  buttons->addWidget(lblIncDate_);
  buttons->addStretch();
  buttons->addWidget(esc);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblHeading_);
  layout->addWidget(lstCategories_);
  layout->addLayout(fields);
  layout->addLayout(buttons);

  auto* bar = new QMenuBar(this);
  bar->setObjectName(QStringLiteral("mnuBar"));
  layout->setMenuBar(bar);
  mnuOptions_ = bar->addMenu(QStringLiteral("&Options"));
  mnuOptions_->setObjectName(QStringLiteral("mnuOptions"));
  // Every menu action calls its member through run(), so each command runs under RunGuarded.
  const auto add = [this](const char* name, const QString& caption, const QKeySequence& shortcut,
                          void (frmNonStudent::*command)()) {
    QAction* action = MenuCommand(mnuOptions_, name, caption, shortcut);
    connect(action, &QAction::triggered, this, [this, command] { run(command); });
  };
  add("mnuCreateChange", QStringLiteral("&Create / Change Category"), {}, &frmNonStudent::createChangeCategory);
  add("mnuNewPayment", QStringLiteral("Enter A &New Payment"), QKeySequence(Qt::CTRL | Qt::Key_N),
      &frmNonStudent::enterNewPayment);
  add("mnuChangeVoid", QStringLiteral("C&hange / Void A Payment"), {}, &frmNonStudent::changeVoidPayment);
  add("mnuIncDate", QStringLiteral("Income / Ledger Posting &Date"), QKeySequence(Qt::CTRL | Qt::Key_D),
      &frmNonStudent::incomeDate);

  // The row is 0-based here; chooseLine decides by mode_ what a double click means.
  connect(lstCategories_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { chooseLine(lstCategories_->row(item)); });
  connect(cmdSave_, &QPushButton::clicked, this, [this] { run(&frmNonStudent::saveCategory); });
  connect(esc, &QPushButton::clicked, this, &frmNonStudent::reject);

  // If loading fails inside RunGuarded, table_ stays empty and the list blank; reset() still runs
  // after, so the fields start hidden either way.
  RunGuarded(session_, [this] {
    showCategories();
    showPostingDate();
  });
  reset();
  adjustSize();
  PlaceOnScreen(this, 0);
}

void frmNonStudent::run(void (frmNonStudent::*command)()) {
  RunGuarded(session_, [this, command] { (this->*command)(); });
}

// Each call replaces table_; when the load gives nothing the list stays empty, which later makes
// enterNewPayment beep. Lines are numbered from 1 while the table index is k - 1.
void frmNonStudent::showCategories() {
  table_ = LoadNonStudentCategories(session_, "Form Load frmNonStudent");
  lstCategories_->clear();
  if (!table_) return;
  for (int k = 1; k <= kNonStudentCategories; ++k)
    lstCategories_->addItem(ToQString(NonStudentCategoryLine(k, (*table_)[static_cast<std::size_t>(k - 1)])));
}

void frmNonStudent::showPostingDate() {
  // On today's date the label is blank on a lightgray background; on any other date it reads
  // "Income Date" over the date and has no style.
  const bool today = session_.postingDate == session_.clock.today();
  lblIncDate_->setText(today ? QString() : ToQString("Income Date\n" + FormatMmmDdYyyy(session_.postingDate)));
  lblIncDate_->setStyleSheet(today ? QStringLiteral("background: lightgray;") : QString());
}

void frmNonStudent::reset() {
  mode_ = 0;
  chosen_ = 0;
  for (QWidget* w : std::initializer_list<QWidget*>{lblName_, lblTaxRate_, txtName_, txtTaxRate_, lblHeading_})
    w->hide();
  txtName_->clear();
  txtTaxRate_->clear();
  cmdSave_->setEnabled(false);
  mnuOptions_->setEnabled(true);
  // No selection and row -1 so that browsing shows no highlighted line.
  lstCategories_->setSelectionMode(QAbstractItemView::NoSelection);
  lstCategories_->setCurrentRow(-1);
}

void frmNonStudent::createChangeCategory() {
  // Stops here when the session is read-only.
  if (RefuseReadOnly(session_)) return;
  reset();
  mode_ = 'C';
  // Selection is allowed and the menu disabled only while a category is being chosen, so no other
  // command can start until reset().
  lstCategories_->setSelectionMode(QAbstractItemView::SingleSelection);
  lblHeading_->show();
  mnuOptions_->setEnabled(false);
  lstCategories_->setFocus();
}

// row is 0-based and chosen_ 1-based, so a double click on the fourth line (row 3) sets chosen_ to
// 4. The fields are cleared, not filled with the line's current values.
void frmNonStudent::chooseLine(int row) {
  if (row < 0 || row >= lstCategories_->count() || !table_) return;
  if (mode_ == 'C') {
    chosen_ = row + 1;
    txtName_->clear();
    txtTaxRate_->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{lblName_, lblTaxRate_, txtName_, txtTaxRate_}) w->show();
    lblHeading_->hide();
    cmdSave_->setEnabled(true);
    txtName_->setFocus();
    return;
  }
  // Outside mode 'C' only a line whose category is not in use does anything: a message and a
  // reset.
  if (!IsNonStudentCategoryInUse((*table_)[static_cast<std::size_t>(row)])) {
    MsgDataEntryProblem(session_, "That is not a valid, active category.");
    reset();
  }
}

void frmNonStudent::saveCategory() {
  // Save is enabled only in mode 'C', but saveCategory is public, so the mode is checked again.
  if (mode_ != 'C') return;
  const TypedNonStudentCategory typed{chosen_, FromQString(txtName_->text()), FromQString(txtTaxRate_->text())};
  if (!IsSavableNonStudentCategory(typed)) {
    MsgDataEntryProblem(session_, "Those are not valid numbers.");
    // Mode and fields are kept so the office can correct the text and save again.
    return;
  }
  SaveNonStudentCategory(session_, typed.number, NonStudentCategoryOf(typed), kSaveLocation);
  // The list as the file holds it now, saved or not.
  showCategories();
  reset();
}

void frmNonStudent::enterNewPayment() {
  if (RefuseReadOnly(session_)) return;
  reset();
  if (!table_) {
    // Without NSIC.DAT no category can be chosen.
    session_.dialogs.beep();
    return;
  }
  // The payment window disables this one until it closes; a null return, when TRANS.DAT could not
  // be taken, is ignored here.
  ShowNonStudentPayment(session_, *table_, this, {});
}

void frmNonStudent::changeVoidPayment() {
  if (RefuseReadOnly(session_)) return;
  reset();
  const std::optional<std::string> answer = session_.dialogs.input(
      {"Enter the Number of the Non-Student income transaction which you want to change or void.",
       "Change / Void What Transaction", ""});
  // A cancelled dialog or an answer of only spaces ends quietly.
  if (!answer || answer->find_first_not_of(' ') == std::string::npos) return;
  // Text that is not a number becomes 0 and so gets the same message as a number that is not
  // found.
  const std::int64_t number = TypedTransactionNumber(*answer).value_or(0);
  if (number <= 0) {
    MsgDataEntryProblem(session_, "Can not find that income transaction.");
    return;
  }
  const FoundNonStudent found = FindNonStudentTransaction(session_, "cmdSave_Click frmNonStudent", number);
  switch (found.outcome) {
    case NonStudentLookup::Found:
      // value_or supplies UnusedNonStudentCategoryTable when NSIC.DAT could not be read, so the
      // change window still opens.
      mode_ = 'H';
      lstCategories_->setSelectionMode(QAbstractItemView::SingleSelection);
      ShowChangeNonStudentPayment(session_, table_.value_or(UnusedNonStudentCategoryTable()), found, this, {});
      return;
    case NonStudentLookup::NotFound:
      MsgDataEntryProblem(session_, "Can not find that income transaction.");
      return;
    case NonStudentLookup::NotNonStudent:
      MsgDataEntryProblem(session_, "That is not a non-student income transaction.");
      return;
    // A failed lookup returns with no message of its own.
    case NonStudentLookup::Failed:
      return;
  }
}

void frmNonStudent::incomeDate() {
  // The label and the callback are refreshed whatever GetPostingDate did.
  GetPostingDate(session_);
  showPostingDate();
  if (postingDateChanged_) postingDateChanged_();
}

// The list and table are dropped before the dialog closes; closed_ runs last, under RunGuarded.
void frmNonStudent::reject() {
  lstCategories_->clear();
  table_.reset();
  mode_ = 0;
  QDialog::reject();
  if (closed_) RunGuarded(session_, closed_);
}

bool frmNonStudent::eventFilter(QObject* watched, QEvent* event) {
  // The double click is consumed so the label does nothing else with it.
  if (watched == lblIncDate_ && event->type() == QEvent::MouseButtonDblClick) {
    run(&frmNonStudent::incomeDate);
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Return and Enter are always consumed: on the list in mode 'C' they choose the current row
    // like a double click, anywhere else they move focus on like Tab.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      if (watched == lstCategories_ && mode_ == 'C')
        RunGuarded(session_, [this] { chooseLine(lstCategories_->currentRow()); });
      else
        focusNextChild();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

frmNonStudent* ShowNonStudentIncome(Session& session, std::function<void()> closed,
                                    std::function<void()> postingDateChanged) {
  // ShowInFront shows the new window in front.
  return ShowInFront(new frmNonStudent(session, std::move(closed), std::move(postingDateChanged)));
}

}  // namespace pv
