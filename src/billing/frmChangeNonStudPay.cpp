/*
 * Builds the Change A Non Student Payment window around a transaction already found, so the
 * constructor fills every field from `found_.record` and there is no separate load step. save
 * reads the Amount box and the selected category row. An amount of 0 voids the transaction after
 * an OK/Cancel question; any other amount fills a NonStudentChange for ChangeNonStudentIncome.
 * Each NonStudentCorrected outcome then maps to a message, and some outcomes close the window. The
 * Total Payment box is checked both while it is typed and when the user leaves it. done re-enables
 * the opener and runs `closed` on every close.
 */
#include "billing/frmChangeNonStudPay.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "billing/BillingHelpTopics.h"
#include "billing/frmNonStudPay.h"
#include "records/MessageBoxes.h"
#include "records/MoneyText.h"
#include "records/QtPlacement.h"
#include "records/QtText.h"
#include "records/QtTextBox.h"
#include "records/TextRecords.h"
#include "startup/QtProgramEnd.h"

namespace pv {
namespace {

// One location text is passed to both the void and the change calls.
constexpr const char* kSaveLocation = "cmdSave_Click frmChangeNonStudPay";

}  // namespace

frmChangeNonStudPay::frmChangeNonStudPay(Session& session, const NonStudentCategoryTable& categories,
                                         const FoundNonStudent& found, QWidget* opener, std::function<void()> closed)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      session_(session),
      categories_(categories),
      found_(found),
      opener_(opener),
      closed_(std::move(closed)) {
  setObjectName(QStringLiteral("frmChangeNonStudPay"));
  setWindowTitle(QStringLiteral("Change A Non Student Payment"));
  const TransactionRecord& record = found_.record;

  lstBalWindow_ = NonStudentListWidget(this, categories_);
  // Category numbers are offset by kNonStudentCategoryBase. A CategoryNumber of
  // kNonStudentCategoryBase + 1 selects row 0.
  lstBalWindow_->setCurrentRow(record.CategoryNumber - kNonStudentCategoryBase - 1);
  lstBalWindow_->installEventFilter(this);
  // Builds a pre-filled, length-capped box with an optional tooltip. Each box's event filter makes
  // Return and Enter move to the next field.
  const auto box = [this](const char* name, int length, const QString& text, const QString& tip = {}) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(length);
    edit->setText(text);
    if (!tip.isEmpty()) edit->setToolTip(tip);
    MakeTextBox(edit);
    edit->installEventFilter(this);
    return edit;
  };
  const auto amount = [](Money m) { return ToQString(FormatNumber(m)); };
  txtCheckAmnt_ = box("txtCheckAmnt", static_cast<int>(kTypedNonStudentAmountLength), amount(record.DocumentTotal),
                      QStringLiteral(" Enter New Total Payment (To Void This Payment, Do NOT Change This Box "));
  txtReference_ = box("txtReference", static_cast<int>(kReferenceWidth), ToQString(record.Reference));
  txtMemo_ = box("txtMemo", static_cast<int>(kPaymentMemoWidth), ToQString(record.PaymentMemo));
  txtPayment_ = box("txtPayment", static_cast<int>(kTypedNonStudentAmountLength), amount(record.AllocatedAmount),
                    QStringLiteral(" Enter The New Amount (To Delete The Payment, Enter Zero) "));
  QLabel* transNo = NamedLabel(this, QStringLiteral("lblTransNum"),
                               ToQString("Trans No \n " + std::to_string(found_.number)));
  QLabel* dated = NamedLabel(this, QStringLiteral("lblDated"),
                             ToQString("This changed payment will be dated " +
                                       FormatMmmDdYyyy(session_.postingDate) + "."));
  dated->setStyleSheet(QStringLiteral("color: red;"));
  QPushButton* save = CommandButton(this, "cmdSave", QStringLiteral("&Save"), QStringLiteral(" Save The Change "));
  QPushButton* help = CommandButton(this, "cmdHelp", QStringLiteral("?"), QStringLiteral(" Help "));
  QPushButton* esc = CommandButton(this, "cmdEsc", QStringLiteral("Esc"), QStringLiteral("Close Window"));
  esc->setShortcut(QKeySequence(Qt::Key_Escape));

  auto* fields = new QGridLayout;
  // Each label's object name is "lbl" plus the caption without spaces, so "Total Payment" becomes
  // lblTotalPayment.
  const auto row = [&](int r, const char* label, QLineEdit* edit) {
    fields->addWidget(NamedLabel(this, QString::fromLatin1("lbl") + QString::fromLatin1(label).remove(' '),
                                 QString::fromLatin1(label)),
                      r, 0);
    fields->addWidget(edit, r, 1);
  };
  row(0, "Total Payment", txtCheckAmnt_);
  row(1, "Reference", txtReference_);
  row(2, "Memo", txtMemo_);
  row(3, "Amount", txtPayment_);
  // The transaction number spans rows 0 and 1 of the third column.
  fields->addWidget(transNo, 0, 2, 2, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(save);
  buttons->addWidget(help);
  buttons->addStretch();
  buttons->addWidget(esc);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(lstBalWindow_);
  layout->addWidget(dated);
  layout->addLayout(buttons);

  // textEdited fires only on typing, not on setText. Nonblank text that fails to parse or fails
  // IsPaymentAmount clears the whole box; a blank box is left alone.
  connect(txtCheckAmnt_, &QLineEdit::textEdited, this, [this](const QString& text) {
    const std::optional<Money> total = ReadTypedAmount(FromQString(text));
    if (!text.trimmed().isEmpty() && (!total || !IsPaymentAmount(*total))) {
      session_.dialogs.beep();
      txtCheckAmnt_->clear();
    }
  });
  // A double click on a category in use moves on to the memo. Otherwise the user gets a beep and
  // help, but the row stays selected, so save checks it again.
  connect(lstBalWindow_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    if (categoryInUse(lstBalWindow_->row(item))) {
      txtMemo_->setFocus();
      return;
    }
    session_.dialogs.beep();
    showHelp();
  });
  connect(save, &QPushButton::clicked, this, [this] { RunGuarded(session_, [this] { this->save(); }); });
  connect(help, &QPushButton::clicked, this, [this] { showHelp(); });
  connect(esc, &QPushButton::clicked, this, &frmChangeNonStudPay::reject);
  if (opener_) opener_->setEnabled(false);
  // The window is sized to its contents before PlaceOnScreen positions it.
  adjustSize();
  PlaceOnScreen(this, 0);
}

// Checks the row against the table bounds before indexing. A row of -1, when nothing is selected,
// is simply not in use.
bool frmChangeNonStudPay::categoryInUse(int row) const {
  return row >= 0 && row < kNonStudentCategories &&
         IsNonStudentCategoryInUse(categories_[static_cast<std::size_t>(row)]);
}

void frmChangeNonStudPay::showHelp() {
  if (session_.help) session_.help->show(kChangingANonStudentPaymentHelp);
}

void frmChangeNonStudPay::save() {
  const std::optional<Money> amount = ReadTypedAmount(FromQString(txtPayment_->text()));
  const int row = lstBalWindow_->currentRow();
  // A bad amount, a negative amount or an unusable category row gets a beep and help, with nothing
  // saved.
  if (!amount || *amount < Money() || !categoryInUse(row)) {
    session_.dialogs.beep();
    showHelp();
    return;
  }
  NonStudentCorrected outcome = NonStudentCorrected::Failed;
  if (*amount == Money()) {
    session_.dialogs.beep();
    const Answer answer = session_.dialogs.show({"Void A Payment", {"About to Void this Payment Transaction!"},
                                                 Buttons::OkCancel, Icon::Question, Answer::Cancel});
    if (answer != Answer::Ok) return;
    // A void is dated by the clock's today, not by the session posting date shown on the window.
    outcome = VoidNonStudentIncome(session_, kSaveLocation, found_.number, found_.record, session_.clock.today());
  } else {
    NonStudentChange change;
    change.number = found_.number;
    change.opened = found_.record;
    // Rows count from 0 and categories from 1, so row 0 is category 1. The tax rate comes from the
    // newly selected category.
    change.category = row + 1;
    change.taxRate = categories_[static_cast<std::size_t>(row)].taxRate;
    change.amount = *amount;
    // An unreadable total becomes zero, so ChangeNonStudentIncome refuses it; it is not caught
    // here.
    change.total = ReadTypedAmount(FromQString(txtCheckAmnt_->text())).value_or(Money());
    change.reference = FromQString(txtReference_->text());
    change.memo = FromQString(txtMemo_->text());
    change.date = session_.postingDate;
    outcome = ChangeNonStudentIncome(session_, kSaveLocation, change);
  }
  switch (outcome) {
    case NonStudentCorrected::Done:
      MsgOperationComplete(session_);
      // A successful change closes the window through reject; done still runs `closed_`.
      reject();
      return;
    case NonStudentCorrected::Refused:
      // An amount or total outside 0.01 to 8000.
      session_.dialogs.beep();
      showHelp();
      return;
    // These two outcomes close the window, because the transaction on file no longer matches what
    // was shown.
    case NonStudentCorrected::NotNonStudent:
      MsgDataEntryProblem(session_, "That is not a non-student income transaction.");
      reject();
      return;
    case NonStudentCorrected::Stale:
      MsgDataEntryProblem(session_, "Another workstation has changed this transaction.  Nothing was saved.");
      reject();
      return;
    // Read-only and Failed leave the window open with the typed values intact.
    case NonStudentCorrected::ReadOnly:
      MsgReadOnly(session_);
      return;
    case NonStudentCorrected::Failed:
      return;
  }
}

bool frmChangeNonStudPay::eventFilter(QObject* watched, QEvent* event) {
  // Only a focus loss caused by the user is checked. A bad total is cleared and the focus is put
  // back, so the user cannot leave the box until it holds a payment amount. The event still passes
  // on.
  if (event->type() == QEvent::FocusOut && watched == txtCheckAmnt_ && LeftByTheUser(event)) {
    const std::optional<Money> total = ReadTypedAmount(FromQString(txtCheckAmnt_->text()));
    if (!total || !IsPaymentAmount(*total)) {
      txtCheckAmnt_->clear();
      showHelp();
      txtCheckAmnt_->setFocus();
    }
  }
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      focusNextChild();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Runs on every close, whether by Save, Esc or a returned outcome.
void frmChangeNonStudPay::done(int result) {
  if (opener_) opener_->setEnabled(true);
  if (closed_) RunGuarded(session_, closed_);
  QDialog::done(result);
}

// No read-only check and no reread are done here. The window opens directly on the record the
// caller already found.
frmChangeNonStudPay* ShowChangeNonStudentPayment(Session& session, const NonStudentCategoryTable& categories,
                                                 const FoundNonStudent& found, QWidget* opener,
                                                 std::function<void()> closed) {
  return ShowInFront(new frmChangeNonStudPay(session, categories, found, opener, std::move(closed)));
}

}  // namespace pv
