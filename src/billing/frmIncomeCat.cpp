/*
 * Shows the income categories as fixed-width list lines and lets the office change one of them.
 * The Options menu's Create / Change command enters change mode; a double click or Enter then
 * picks a line, the three boxes take the name, tax rate and type, and Save checks and stores them.
 * After a save the list is read from the file again and change mode ends. table_ holds the table
 * last read and is passed to the save. Esc, the close box or the GoTo menu closes the student and
 * family files and runs the callback for the next window.
 */
#include "billing/frmIncomeCat.h"

#include <QAction>
#include <QFocusEvent>
#include <QFontDatabase>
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

#include "records/MessageBoxes.h"
#include "records/QtPlacement.h"
#include "records/QtText.h"
#include "records/QtTextBox.h"
#include "startup/MainCommands.h"
#include "startup/MainWindowText.h"
#include "startup/QtProgramEnd.h"

namespace pv {
namespace {

// The two headings alternate with change mode; the two location strings are handed to the load and
// save calls.
constexpr const char* kListHeading = "Current Income Categories";
constexpr const char* kChangeHeading = "Double Click the Category to change.";
constexpr const char* kLoadLocation = "LoadMonths frmIncomeCat";
constexpr const char* kSaveLocation = "cmdSave_click frmIncomeCat";

// Builds a named edit box with its tooltip; the length constants are cast to int, the type
// QLineEdit takes.
QLineEdit* Box(QWidget* parent, const char* name, std::size_t maxLength, const char* tip) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setMaxLength(static_cast<int>(maxLength));
  box->setToolTip(QString::fromLatin1(tip));
  return box;
}

MessageBox GlobalPostingUnsupportedBox() {
  return UnsupportedBox("The Network version of Pavolistra does not support Global Posting.",
                        "Please run the non-network version to use Global Posting, and make certain that no other "
                        "computer on your network is running Pavolistra");
}

// The type text goes into the question exactly as typed; only Ok lets the save go on (see
// saveCategory).
MessageBox LateFeePercentBox(const std::string& typedType) {
  return {"LATE FEE Category",
          {"Pavolistra will create a LATE FEE Category for " + typedType + " percent."},
          Buttons::OkCancel,
          Icon::Question};
}

}  // namespace

frmIncomeCat::frmIncomeCat(Session& session, IncomeCategoryDoors doors)
    // A window of its own, not the opener's child: a child would be disabled with it.
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(session),
      doors_(std::move(doors)) {
  setObjectName(QStringLiteral("frmIncomeCat"));
  setWindowTitle(QStringLiteral("Income Categories / Posting"));

  lblHeading_ = NamedLabel(this, QStringLiteral("lblHeading"), QString::fromLatin1(kListHeading));
  lstCategories_ = new QListWidget(this);
  lstCategories_->setObjectName(QStringLiteral("lstCategories"));
  // A fixed-width font keeps the columns of the list lines aligned.
  lstCategories_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  lstCategories_->installEventFilter(this);
  connect(lstCategories_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { chooseCategory(lstCategories_->row(item)); });

  // Each box stops input at the length of its constant.
  txtName_ = Box(this, "txtName", kCategoryNameLength, " Enter An Income Category Name (we suggest UPPER CASE) ");
  txtTaxRate_ = Box(this, "txtTaxRate", kTypedTaxRateLength, " Enter 0 For Non-Taxable or A Decimal Taxable Rate ");
  txtType_ = Box(this, "txtType", kTypedCategoryTypeLength,
                 " Enter T for Tuition, V for Variable, Or An Amount For Fixed ");
  lblName_ = NamedLabel(this, QStringLiteral("lblName"), QStringLiteral("Category Name"));
  lblTaxRate_ = NamedLabel(this, QStringLiteral("lblTaxRate"), QStringLiteral("Tax Rate"));
  lblType_ = NamedLabel(this, QStringLiteral("lblType"), QStringLiteral("Type"));
  for (QLineEdit* box : {txtName_, txtTaxRate_, txtType_}) {
    box->installEventFilter(this);
    // Installed last, so its colours are set before this window moves the cursor on.
    MakeTextBox(box);
  }
  // Hidden outside change mode, they keep their place: the window keeps its size.
  for (QWidget* field : QList<QWidget*>{txtName_, txtTaxRate_, txtType_, lblName_, lblTaxRate_, lblType_}) {
    QSizePolicy policy = field->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    field->setSizePolicy(policy);
  }
  lblName_->setBuddy(txtName_);
  lblTaxRate_->setBuddy(txtTaxRate_);
  lblType_->setBuddy(txtType_);

  cmdSave_ = CommandButton(this, "cmdSave", QStringLiteral("&Save"));
  cmdCancel_ = CommandButton(this, "cmdCancel", QStringLiteral("&Cancel"));
  // The Esc key is the dialog's own: it rejects, as the button does.
  auto* cmdEsc = CommandButton(this, "cmdEsc", QStringLiteral("Esc"), QStringLiteral("Close Window"));
  // Save and Cancel run through run(), so their errors are guarded in the same way as the menu
  // commands.
  connect(cmdSave_, &QPushButton::clicked, this, [this] { run(&frmIncomeCat::saveCategory); });
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { run(&frmIncomeCat::cancelChange); });
  // The Esc button calls reject(), which this class overrides to leave().
  connect(cmdEsc, &QPushButton::clicked, this, &frmIncomeCat::reject);

  lblToday_ = NamedLabel(this, QStringLiteral("lblToday"));
  lblSeeDate_ = NamedLabel(this, QStringLiteral("lblSeeDate"), QStringLiteral("<< See Income Posting Date!"));
  lblSeeDate_->setStyleSheet(QStringLiteral("color: red;"));
  lblIncomeDate_ = NamedLabel(this, QStringLiteral("lblIncomeDate"));
  // The two-line income date label is drawn at 85% of the normal point size.
  QFont small = lblIncomeDate_->font();
  small.setPointSizeF(small.pointSizeF() * 0.85);
  lblIncomeDate_->setFont(small);

  auto* fields = new QGridLayout;
  fields->addWidget(lblName_, 0, 0);
  fields->addWidget(txtName_, 1, 0);
  fields->addWidget(lblTaxRate_, 0, 1);
  fields->addWidget(txtTaxRate_, 1, 1);
  fields->addWidget(lblType_, 0, 2);
  fields->addWidget(txtType_, 1, 2);
  fields->addWidget(cmdSave_, 1, 3);
  fields->addWidget(cmdCancel_, 1, 4);
  fields->setColumnStretch(5, 1);

  auto* band = new QHBoxLayout;
  band->addWidget(lblToday_);
  band->addWidget(lblIncomeDate_);
  band->addWidget(lblSeeDate_);
  band->addStretch();
  band->addWidget(cmdEsc);

  auto* layout = new QVBoxLayout(this);
  // buildMenus() hands its bar to layout(), so it must follow the line above; called earlier,
  // layout() would still be null.
  buildMenus();
  layout->addWidget(lblHeading_);
  layout->addWidget(lstCategories_, 1);
  layout->addLayout(fields);
  layout->addLayout(band);

  // Sized for 44 'N' widths across and one line per category plus a heading line, with 8 pixels
  // more: twenty categories give 21 line spacings.
  const QFontMetrics metrics(lstCategories_->font());
  lstCategories_->setMinimumSize(metrics.horizontalAdvance(QString(44, QLatin1Char('N'))),
                                 metrics.lineSpacing() * (kIncomeCategories + 1) + 8);
  const QFontMetrics boxMetrics = txtName_->fontMetrics();
  // The widths, in 'N' characters, match the boxes in order: name 11, tax rate 9, type 8.
  const int characters[] = {11, 9, 8};
  QLineEdit* const boxes[] = {txtName_, txtTaxRate_, txtType_};
  for (std::size_t i = 0; i < std::size(boxes); ++i)
    boxes[i]->setMinimumWidth(boxMetrics.horizontalAdvance(QString(characters[i], QLatin1Char('N'))));

  setTabOrder(lstCategories_, txtName_);
  setTabOrder(txtName_, txtTaxRate_);
  setTabOrder(txtTaxRate_, txtType_);
  setTabOrder(txtType_, cmdSave_);
  setTabOrder(cmdSave_, cmdCancel_);

  // The list and the date labels are filled before adjustSize(), so the window is sized to fit
  // them.
  RunGuarded(session_, [this] {
    showCategories();
    showPostingDate();
  });
  adjustSize();
  PlaceOnScreen(this, 0);
}

void frmIncomeCat::buildMenus() {
  auto* bar = new QMenuBar(this);
  bar->setObjectName(QStringLiteral("mnuBar"));
  // setMenuBar places the bar above every other item of the layout.
  layout()->setMenuBar(bar);

  mnuOptions_ = bar->addMenu(QStringLiteral("&Options"));
  mnuOptions_->setObjectName(QStringLiteral("mnuOptions"));
  // Opening the menu shows the categories as stored and ends any mode.
  connect(mnuOptions_, &QMenu::aboutToShow, this, [this] { RunGuarded(session_, [this] { showCategories(); }); });
  // A null command leaves the action unconnected, as with the disabled delete item.
  auto add = [this](QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut,
                    void (frmIncomeCat::*command)()) {
    QAction* action = MenuCommand(menu, name, caption, shortcut);
    if (command) connect(action, &QAction::triggered, this, [this, command] { run(command); });
    return action;
  };
  add(mnuOptions_, "mnuCreateChange", QStringLiteral("&Create / Change A Category"), {},
      &frmIncomeCat::createChangeCategory);
  QAction* help = MenuCommand(mnuOptions_, "mnuHelpCategories", QStringLiteral("Help - &Create / Change Category"));
  connect(help, &QAction::triggered, this, [this] {
    if (session_.help) session_.help->show(kCategoriesHelp);
  });
  QAction* lateFeeHelp = MenuCommand(mnuOptions_, "mnuHelpLateFee", QStringLiteral("Help - &LATE FEE Category"));
  connect(lateFeeHelp, &QAction::triggered, this, [this] {
    if (session_.help) session_.help->show(kLateFeeHelp);
  });
  mnuOptions_->addSeparator();
  add(mnuOptions_, "mnuGlobalCharge", QStringLiteral("&Post A Global Charge"), {}, &frmIncomeCat::postGlobalCharge);
  // Deleting a global charge is not available in this edition.
  add(mnuOptions_, "mnuDeleteGlobalCharge", QStringLiteral("&Delete A Global Charge"), {}, nullptr)->setEnabled(false);

  QMenu* goTo = bar->addMenu(QStringLiteral("&GoTo"));
  goTo->setObjectName(QStringLiteral("mnuGoTo"));
  add(goTo, "mnuSRD", QStringLiteral("&Student Record Display (SRD)"), QKeySequence(Qt::Key_F5),
      &frmIncomeCat::goToStudentDisplay);
  add(goTo, "mnuFRD", QStringLiteral("&Family Record Display (FRD)"), QKeySequence(Qt::Key_F6),
      &frmIncomeCat::goToFamilyDisplay);
  add(goTo, "mnuMainWindow", QStringLiteral("Main &Window"), QKeySequence(Qt::CTRL | Qt::Key_W),
      &frmIncomeCat::goToMainWindow);

  // Inc Date sits on the bar itself as an action, not inside a menu.
  QAction* incomeDate = bar->addAction(QStringLiteral("Inc &Date"));
  incomeDate->setObjectName(QStringLiteral("mnuIncDate"));
  connect(incomeDate, &QAction::triggered, this, [this] { run(&frmIncomeCat::incomeDate); });
}

void frmIncomeCat::run(void (frmIncomeCat::*command)()) {
  // Calls the member command inside RunGuarded, so every menu and button command gets the same
  // guard.
  RunGuarded(session_, [this, command] { (this->*command)(); });
}

void frmIncomeCat::showCategories() {
  // The list is cleared first. If the load fails it stays empty and table_ keeps the previous
  // table; either way change mode ends.
  lstCategories_->clear();
  if (const std::optional<IncomeCategoryTable> table = LoadIncomeCategories(session_, kLoadLocation)) {
    table_ = *table;
    for (const IncomeCategory& category : table_)
      lstCategories_->addItem(ToQString(IncomeCategoryListLine(category)));
  }
  setChanging(false);
}

void frmIncomeCat::setChanging(bool changing) {
  changing_ = changing;
  // chosen_ goes back to 0 on entry and on exit, so each change needs a fresh double click. While
  // changing, Options is disabled, so its commands cannot cut into a half-typed change; only Save
  // or Cancel leaves the mode.
  chosen_ = 0;
  lstCategories_->clearSelection();
  lstCategories_->setSelectionMode(changing ? QAbstractItemView::SingleSelection : QAbstractItemView::NoSelection);
  lblHeading_->setText(QString::fromLatin1(changing ? kChangeHeading : kListHeading));
  for (QLineEdit* box : {txtName_, txtTaxRate_, txtType_}) {
    box->clear();
    box->setVisible(changing);
  }
  for (QLabel* label : {lblName_, lblTaxRate_, lblType_}) label->setVisible(changing);
  cmdSave_->setEnabled(changing);
  cmdCancel_->setEnabled(changing);
  mnuOptions_->setEnabled(!changing);
  if (changing) lstCategories_->setFocus();
}

void frmIncomeCat::showPostingDate() {
  // When the posting date is today, only today's date shows; otherwise the red warning and the
  // income date label show instead.
  const bool today = session_.postingDate == session_.clock.today();
  lblToday_->setText(ToQString(FormatMmmDdYyyy(session_.clock.today())));
  lblToday_->setVisible(today);
  lblSeeDate_->setVisible(!today);
  lblIncomeDate_->setText(QStringLiteral("Income Date\n") + ToQString(FormatMmmDdYyyy(session_.postingDate)));
  lblIncomeDate_->setVisible(!today);
}

void frmIncomeCat::createChangeCategory() {
  // Read-only access is refused before change mode begins.
  if (RefuseReadOnly(session_)) return;
  setChanging(true);
}

void frmIncomeCat::chooseCategory(int row) {
  // Ignored outside change mode and for rows out of range; row 4 chooses category 5.
  if (!changing_ || row < 0 || row >= kIncomeCategories) return;
  chosen_ = row + 1;
  lstCategories_->setCurrentRow(row);
  txtName_->setFocus(Qt::OtherFocusReason);
}

void frmIncomeCat::nameLeft() {
  const std::string name = FromQString(txtName_->text());
  // A name equal to the unused name fills in a rate of 0 and type V, then jumps to Save.
  if (name == kUnusedCategoryName) {
    // An inactive category: not taxable, variable.
    txtTaxRate_->setText(QStringLiteral("0"));
    txtType_->setText(QStringLiteral("V"));
    cmdSave_->setFocus(Qt::OtherFocusReason);
  } else if (name.rfind(kLateFeeName, 0) == 0 && session_.help) {
    session_.help->show(kLateFeeHelp);
  }
}

void frmIncomeCat::saveCategory() {
  // Save does nothing outside change mode.
  if (!changing_) return;
  const TypedCategory typed{chosen_, FromQString(txtName_->text()), FromQString(txtTaxRate_->text()),
                            FromQString(txtType_->text())};
  const CategoryRefusal refusal = CheckTypedCategory(typed);
  // NotACategory also opens the category help. The other refusals only show their message. In both
  // cases change mode and the typed text stay.
  if (refusal == CategoryRefusal::NotACategory) {
    MsgDataEntryProblem(session_, CategoryRefusalText(refusal));
    if (session_.help) session_.help->show(kCategoriesHelp);
    return;
  }
  if (refusal != CategoryRefusal::None) {
    MsgDataEntryProblem(session_, CategoryRefusalText(refusal));
    return;
  }
  // Asked only when NeedsLateFeeConfirmation says so; a refusal keeps change mode and the boxes as
  // typed.
  if (NeedsLateFeeConfirmation(typed) && session_.dialogs.show(LateFeePercentBox(typed.type)) != Answer::Ok) return;
  SaveIncomeCategory(session_, typed, table_, kSaveLocation);
  // The list as the file holds it now, saved or not.
  showCategories();
}

void frmIncomeCat::cancelChange() {
  // Beeps, then leaves change mode, which clears the boxes.
  session_.dialogs.beep();
  setChanging(false);
}

void frmIncomeCat::postGlobalCharge() { session_.dialogs.show(GlobalPostingUnsupportedBox()); }

void frmIncomeCat::incomeDate() {
  // Read-only access is refused. After a date is chosen, the labels are redone and the callback
  // lets the record displays follow.
  if (RefuseReadOnly(session_)) return;
  GetPostingDate(session_);
  showPostingDate();
  if (doors_.postingDateChanged) doors_.postingDateChanged();
}

void frmIncomeCat::goToStudentDisplay() { leave(Door::Student); }
void frmIncomeCat::goToFamilyDisplay() { leave(Door::Family); }
void frmIncomeCat::goToMainWindow() { leave(Door::Main); }

void frmIncomeCat::reject() { leave(Door::Opener); }

void frmIncomeCat::leave(Door door) {
  // leaving_ is never reset, so any second call returns at once: the files are closed and the next
  // window opened only once.
  if (leaving_) return;
  leaving_ = true;
  // Every data file closed; the record displays read their records again as they show them.
  session_.studentFile.close();
  session_.familyFile.close();
  // Opener is resolved from returnTo: 'S' gives the student display, 'F' the family display,
  // anything else the main window.
  if (door == Door::Opener)
    door = session_.returnTo == 'S' ? Door::Student : session_.returnTo == 'F' ? Door::Family : Door::Main;
  const std::function<void()> next = door == Door::Student  ? doors_.studentDisplay
                                     : door == Door::Family ? doors_.familyDisplay
                                                            : doors_.mainWindow;
  // This window is done before the next one runs; an empty callback opens nothing.
  QDialog::done(QDialog::Rejected);
  if (next) RunGuarded(session_, next);
}

bool frmIncomeCat::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lstCategories_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      // Enter moves on; in change mode, to the name of the line it stands on.
      if (changing_) {
        chooseCategory(lstCategories_->currentRow());
      } else {
        focusNextChild();
      }
      return true;
    }
  }
  if (event->type() == QEvent::FocusOut && LeftByTheUser(event)) {
    // Only a single lowercase t or v is raised to upper case; other text, such as "tv", is kept as
    // typed.
    if (watched == txtType_) {
      const QString type = txtType_->text();
      if (type == QLatin1String("t") || type == QLatin1String("v")) txtType_->setText(type.toUpper());
    } else if (watched == txtName_) {
      // Guarded, because nameLeft may open help.
      RunGuarded(session_, [this] { nameLeft(); });
    }
  }
  return QDialog::eventFilter(watched, event);
}

frmIncomeCat* ShowIncomeCategories(Session& session, IncomeCategoryDoors doors) {
  // No read-only check here; change mode and Inc Date make their own.
  return ShowInFront(new frmIncomeCat(session, std::move(doors)));
}

}  // namespace pv
