/*
 * Builds the Add Class Dates Globally window: a From/To class range, a list of the twelve months,
 * two hidden check boxes and OK/Esc buttons. The constructor refreshes the class count before the
 * "(Max = n)" label reads it, and disables the opener. Every way out goes through done(), which
 * clears the session's class date list and enables the opener again. OK reads the range and the
 * selected month and lets CheckGlobalDatesEntries judge them; only an accepted entry adds the
 * dates and closes the window.
 */
#include "attendance/frmGlobalDates.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "attendance/ClassDates.h"
#include "records/QtPlacement.h"
#include "records/QtText.h"
#include "records/QtTextBox.h"
#include "records/TypedNumber.h"

namespace pv {

namespace {

QLineEdit* TextBox(QWidget* parent, const char* name, const QString& toolTip) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setToolTip(toolTip);
  MakeTextBox(box);
  return box;
}

// A check box the window carries without showing it.
QCheckBox* HiddenCheckBox(QWidget* parent, const char* name, const QString& caption) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(QString::fromLatin1(name));
  box->hide();
  return box;
}

// A class number typed whole ("2x" and "1.5" are none); an empty box is 0.
std::optional<std::int64_t> ClassNumberIn(const QLineEdit* box) {
  const std::string text = FromQString(box->text());
  if (text.find_first_not_of(' ') == std::string::npos) return 0;
  return ReadTypedWhole(text);
}

}  // namespace

frmGlobalDates::frmGlobalDates(Session& session, QWidget* opener, AttendanceFiles* held)
    // A window of its own, not the opener's child: a child would be disabled with it.
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      session_(session),
      opener_(opener),
      held_(held) {
  setObjectName(QStringLiteral("frmGlobalDates"));
  setWindowTitle(QStringLiteral("Add Class Dates Globally"));

  // Must come before Label4 is built, since that label shows session_.classCount as it stands at
  // this moment.
  RefreshClassCount(session_, held_);

  auto* classes = new QGroupBox(QStringLiteral("What Classes?"), this);
  classes->setObjectName(QStringLiteral("Frame1"));
  txtFrom_ = TextBox(classes, "txtFrom", QStringLiteral(" From What Class? "));
  txtTo_ = TextBox(classes, "txtTo", QStringLiteral(" To What Class? "));
  auto* label4 = NamedLabel(classes, "Label4", QStringLiteral("(Max = %1)").arg(session_.classCount));
  auto* label1 = NamedLabel(classes, "Label1", QStringLiteral("From:"));
  auto* label2 = NamedLabel(classes, "Label2", QStringLiteral("To:"));
  label1->setBuddy(txtFrom_);
  label2->setBuddy(txtTo_);
  auto* classGrid = new QGridLayout(classes);
  classGrid->addWidget(label1, 0, 0);
  classGrid->addWidget(txtFrom_, 0, 1);
  classGrid->addWidget(label2, 1, 0);
  classGrid->addWidget(txtTo_, 1, 1);
  classGrid->addWidget(label4, 2, 0, 1, 2);

  auto* months = new QGroupBox(QStringLiteral("Select The First Month"), this);
  months->setObjectName(QStringLiteral("Frame2"));
  auto* label3 = NamedLabel(months, "Label3", QStringLiteral(" Month:"));
  lstMonths_ = new QListWidget(months);
  lstMonths_->setObjectName(QStringLiteral("lstMonths"));
  lstMonths_->setToolTip(QStringLiteral(" Scroll Then Click To Select A Starting Month "));
  lstMonths_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Rows "01" to "12", so row r stands for month r + 1.
  for (int month = 1; month <= 12; ++month) lstMonths_->addItem(QStringLiteral("%1").arg(month, 2, 10, QChar('0')));
  // Four rows tall plus the top and bottom frame, so the list scrolls through the other eight
  // months.
  lstMonths_->setFixedHeight(lstMonths_->sizeHintForRow(0) * 4 + 2 * lstMonths_->frameWidth());
  label3->setBuddy(lstMonths_);
  auto* monthRow = new QHBoxLayout(months);
  monthRow->addWidget(label3, 0, Qt::AlignTop);
  monthRow->addWidget(lstMonths_);

  chkDates_ = HiddenCheckBox(this, "chkDates", QStringLiteral(" Include Class &Dates"));
  HiddenCheckBox(this, "chkPhones", QStringLiteral(" Include P&hone Numbers"));

  auto* cmdPrint = CommandButton(this, "cmdPrint", QStringLiteral("O&k"), QStringLiteral(" Accept The Entries "));
  auto* cmdCancel = CommandButton(this, "cmdCancel", QStringLiteral("Esc"));
  connect(cmdPrint, &QPushButton::clicked, this, &frmGlobalDates::accept);
  // Esc anywhere in the window rejects it, as the button does.
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdPrint);
  buttons->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  auto* frames = new QHBoxLayout;
  frames->addWidget(classes);
  frames->addWidget(months);
  layout->addLayout(frames);
  layout->addLayout(buttons);

  setTabOrder(txtFrom_, txtTo_);
  setTabOrder(txtTo_, lstMonths_);
  setTabOrder(lstMonths_, cmdPrint);
  setTabOrder(cmdPrint, cmdCancel);
  txtFrom_->setFocus();

  adjustSize();
  PlaceOnScreen(this, 0);
  // Disabled here and enabled again in done(); the QPointer lets a deleted opener be skipped both
  // times.
  if (opener_) opener_->setEnabled(false);
}

void frmGlobalDates::accept() {
  // Set on every OK press, before the entries are judged, so it stays checked even when they are
  // refused.
  chkDates_->setChecked(true);
  const std::optional<std::int64_t> from = ClassNumberIn(txtFrom_);
  const std::optional<std::int64_t> to = ClassNumberIn(txtTo_);
  const QList<QListWidgetItem*> selected = lstMonths_->selectedItems();
  // Row index plus one: selecting "03" (row 2) gives 3; with nothing selected the month is 0 and
  // is left for the check to judge.
  const int month = selected.isEmpty() ? 0 : lstMonths_->row(selected.first()) + 1;
  // On refusal the window stays open with the entries as typed.
  if (!CheckGlobalDatesEntries(session_, from, to, month)) return;

  // Reached only after the check accepted the entries; the class numbers are narrowed to int here.
  AddClassDatesGlobally(session_, static_cast<int>(*from), static_cast<int>(*to), month, held_);
  QDialog::accept();
}

void frmGlobalDates::done(int result) {
  // Runs for OK, the Esc button and the close box alike, since all three end in done().
  ClearClassDates(session_);
  if (opener_) opener_->setEnabled(true);
  QDialog::done(result);
}

frmGlobalDates* ShowGlobalDates(Session& session, QWidget* opener, AttendanceFiles* held) {
  // The question comes before any window is built; a refusal returns nullptr and the opener is
  // never disabled.
  if (!AskToAddClassDatesGlobally(session)) return nullptr;
  return ShowInFront(new frmGlobalDates(session, opener, held));
}

}  // namespace pv
