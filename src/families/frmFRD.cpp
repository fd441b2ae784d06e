/*
 * Builds the Family Record Display's widgets and routes its events. The constructor lays out the
 * fields, the buttons and the bottom status labels. load() fills the tables and shows the first
 * family, and the two show entry points choose which family to show again. Each action wrapped in
 * command() runs after the network count check, which may rebuild the name list, so handlers find
 * their family again by number afterwards. The event filter turns focus changes of the ten boxes
 * into field entry and save, and double clicks on certain labels into commands.
 */
#include "families/frmFRD.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "families/FamilyHelpTopics.h"
#include "records/FamilyLookup.h"
#include "records/QtPlacement.h"
#include "records/QtRecordDisplay.h"
#include "records/QtText.h"
#include "records/QtTextBox.h"
#include "startup/QtProgramEnd.h"

namespace pv {
namespace {

// The window's size in twips, converted to pixels at the screen's DPI in load().
constexpr int kWidthTwips = 9650;
constexpr int kHeightTwips = 7400;
// The member list's fixed height, in twips.
constexpr int kMemberListTwips = 1300;

// The labels of the fields, in entry order.
constexpr const char* kCaptions[kFamilyFields] = {
    "Address",    "City",       "State",   "Postal (Zip) Code",  "Mailing Name",
    "Home Phone", "Work Phone", "Phone 3", "    Family Tuition", "Miscellaneous",
};

}  // namespace

// Created with no parent, so it is a top-level window shown and hidden on its own.
frmFRD::frmFRD(Session& session, std::function<void()> toMainWindow)
    : QMainWindow(nullptr), session_(session), toMainWindow_(std::move(toMainWindow)) {
  QVBoxLayout* layout = RecordDisplayArea(this, "frmFRD", QStringLiteral("FRD - Family Record Display"), "picFRD");
  QWidget* central = centralWidget();
  layout->addWidget(buildFields());
  layout->addWidget(buildButtons());
  auto* bottom = new QHBoxLayout;
  lblIncDate_ = NamedLabel(central, QStringLiteral("lblIncDate"));
  lblIncDate_->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
  // The event filter turns a double click on this label into the posting date command.
  lblIncDate_->installEventFilter(this);
  lblFYandStudio_ = NamedLabel(central, QStringLiteral("lblFYandStudio"));
  lblFYandStudio_->setAlignment(Qt::AlignCenter);
  lblFYandStudio_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // A double click on this label runs the hidden delete.
  lblFYandStudio_->installEventFilter(this);
  bottom->addWidget(lblIncDate_, 1);
  bottom->addWidget(lblFYandStudio_, 2);
  layout->addLayout(bottom);
  buildMenus();
}

QWidget* frmFRD::buildFields() {
  auto* panel = new QWidget(this);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(2);

  // The callback only beeps; as the tip says, a rename goes through Options.
  cboName_ = MakeNameBox(panel, QStringLiteral(" To Change This Family's Name, Click Options "),
                         [this] { session_.dialogs.beep(); });
  connect(cboName_, &QComboBox::activated, this, [this](int index) {
    // The family chosen is the one the item carries (two families may share a
    // name), found again should the check of the counts rebuild the list.
    const std::int64_t chosen = cboName_->itemData(index).value<std::int32_t>();
    // Data that is 0 or outside the table gives family number 0, which finds no record below.
    const std::int16_t number = chosen > 0 && static_cast<std::size_t>(chosen) <
                                                  session_.familyTables.FamilyNumberTable.size()
                                    ? session_.familyTables.FamilyNumberTable[static_cast<std::size_t>(chosen)]
                                    : 0;
    command([&] {
      if (session_.familyTables.nameList.empty()) return;
      // Pending edits of the family being left are written before the chosen family is shown.
      updateCurrentFamily();
      const int found = listIndexOfRecord(number ? FamilyRecordNum(session_, number, true) : 0);
      // A family that is not found again falls back to list position 0.
      showAFamily(found < 0 ? 0 : found);
    });
  });
  cboName_->installEventFilter(this);
  lblCreditCard_ = NamedLabel(panel, QStringLiteral("lblCreditCard"), QStringLiteral("*"));
  lblCreditCard_->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
  lblCreditCard_->setToolTip(QStringLiteral(" A Red * = Automatic Credit Card Billing "));
  lblCreditCard_->hide();
  lblFamNum_ = NamedLabel(panel, QStringLiteral("lblFamNum"));
  lblRecordNum_ = NamedLabel(panel, QStringLiteral("lblRecordNum"));
  auto* top = new QHBoxLayout;
  top->addWidget(cboName_, 1);
  top->addWidget(lblCreditCard_);
  top->addWidget(lblFamNum_);
  top->addSpacing(12);
  top->addWidget(lblRecordNum_);
  grid->addLayout(top, 0, 0, 1, 4);

  for (int n = 0; n < kFamilyFields; ++n) {
    auto* box = new QLineEdit(panel);
    box->setObjectName(QStringLiteral("txtFRD%1").arg(n));
    // Each box refuses text past its field's width.
    box->setMaxLength(kFamilyFieldLimits[static_cast<std::size_t>(n)]);
    box->installEventFilter(this);
    MakeTextBox(box);
    // Only typing by the user sets the bit; text that code puts into the box leaves it clear.
    connect(box, &QLineEdit::textEdited, this, [this, n] { typedInto_.set(static_cast<std::size_t>(n)); });
    txtFRD_[n] = box;
    lblFRD_[n] = NamedLabel(panel, QStringLiteral("lblFRD%1").arg(n), QString::fromLatin1(kCaptions[n]));
    lblFRD_[n]->setBuddy(box);
  }
  // The tuition box is right-aligned and sized for eleven digits plus a small margin.
  txtFRD_[kFamilyTuitionEntry]->setAlignment(Qt::AlignRight);
  txtFRD_[kFamilyTuitionEntry]->setFixedWidth(
      txtFRD_[kFamilyTuitionEntry]->fontMetrics().horizontalAdvance(QString(11, QChar('0'))) + 12);
  // A left click on the tuition label opens its help topic.
  lblFRD_[kFamilyTuitionEntry]->installEventFilter(this);

  // Left: the address, the mailing name and the telephones.
  for (int n = 0; n <= 7; ++n) {
    grid->addWidget(lblFRD_[n], 1 + n, 0);
    grid->addWidget(txtFRD_[n], 1 + n, 1);
  }
  grid->addWidget(lblFRD_[9], 9, 0);
  grid->addWidget(txtFRD_[9], 9, 1, 1, 3);

  // Right: the tuition, the members' totals and what the family's state calls for.
  grid->addWidget(lblFRD_[kFamilyTuitionEntry], 1, 2);
  grid->addWidget(txtFRD_[kFamilyTuitionEntry], 1, 3);
  auto* minutesCaption = NamedLabel(panel, QStringLiteral("lblFamilyMinutesCaption"), QStringLiteral("Family Minutes"));
  lblTotalFamilyMinutes_ = NamedLabel(panel, QStringLiteral("lblTotalFamilyMinutes"));
  lblTotalFamilyMinutes_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  grid->addWidget(minutesCaption, 2, 2);
  grid->addWidget(lblTotalFamilyMinutes_, 2, 3);
  auto* classesCaption = NamedLabel(panel, QStringLiteral("lblClassesCaption"),
                                    QStringLiteral("Family Members: Classes"));
  Label4_ = NamedLabel(panel, QStringLiteral("Label4"));
  Label4_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  grid->addWidget(classesCaption, 3, 2, 1, 2);
  grid->addWidget(Label4_, 4, 2, 1, 2);
  cmdOwes_ = CommandButton(panel, "cmdOwes", QString(), QStringLiteral(" This Family Owes Money "));
  // Just wide enough for four dollar signs.
  cmdOwes_->setFixedWidth(cmdOwes_->fontMetrics().horizontalAdvance(QStringLiteral("$$$$")));
  connect(cmdOwes_, &QPushButton::clicked, this, [this] { command([&] { owes(); }); });
  // Starts with an empty caption before any family is shown.
  setIndicatorCaption(cmdOwes_, QString());
  auto* owes = new QHBoxLayout;
  owes->addWidget(cmdOwes_);
  for (const auto& [name, caption, command] :
       {std::tuple{"cmdEMail", "E", &frmFRD::emailAddresses}, std::tuple{"cmdPhone", "Tel", &frmFRD::telephone}}) {
    QPushButton* button = CommandButton(panel, name, QString::fromLatin1(caption));
    FitButtonToCaption(button);
    // The member-function pointer is copied into each lambda, so each button runs its own command
    // through command().
    connect(button, &QPushButton::clicked, this, [this, command = command] { this->command([&] { (this->*command)(); }); });
    owes->addWidget(button);
  }
  owes->addStretch();
  grid->addLayout(owes, 5, 2, 1, 2);
  lblTempDeleted_ = NamedLabel(panel, QStringLiteral("lblTempDeleted"),
                               QStringLiteral("INFORMATION: This family is Temporarily Deleted."));
  lblTempDeleted_->setToolTip(QStringLiteral(" Double-Click To Re-instate This Family "));
  lblTempDeleted_->installEventFilter(this);
  lblWarning_ = NamedLabel(panel, QStringLiteral("lblWarning"),
                           QStringLiteral("WARNING! There is only one family member!"));
  lblWarning2_ = NamedLabel(panel, QStringLiteral("lblWarning2"),
                            QStringLiteral("WARNING! There are no family members here!"));
  // All three warnings start hidden.
  for (QLabel* label : {lblTempDeleted_, lblWarning_, lblWarning2_}) {
    label->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    label->hide();
  }
  grid->addWidget(lblTempDeleted_, 6, 2, 1, 2);
  grid->addWidget(lblWarning_, 7, 2, 1, 2);
  grid->addWidget(lblWarning2_, 8, 2, 1, 2);

  // The members, with the way to their student records.
  lstMembers_ = new QListWidget(panel);
  lstMembers_->setObjectName(QStringLiteral("lstMembers"));
  QFont fixed(QStringLiteral("Courier New"));
  fixed.setStyleHint(QFont::Monospace);
  fixed.setPointSize(9);
  lstMembers_->setFont(fixed);
  // Fixed height from twips at the window's vertical DPI.
  lstMembers_->setFixedHeight(TwipsToPixels(kMemberListTwips, logicalDpiY()));
  connect(lstMembers_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { memberClicked(item); });
  grid->addWidget(lstMembers_, 10, 0, 1, 3);
  auto* members = new QVBoxLayout;
  auto* lblGoToSRD = NamedLabel(panel, QStringLiteral("lblGoToSRD"),
                                QStringLiteral("To go to the SRD of a student in this family,\nclick the student."));
  members->addWidget(lblGoToSRD);
  for (const auto& [name, caption, tip, command] :
       {std::tuple{"cmdAdd", "&+ Add", " Add A Student To This Family ", &frmFRD::addMember},
        std::tuple{"cmdDrop", "&- Drop", " Drop A Student From This Family ", &frmFRD::dropMember}}) {
    QPushButton* button = CommandButton(panel, name, QString::fromLatin1(caption), QString::fromLatin1(tip));
    FitButtonToCaption(button);
    connect(button, &QPushButton::clicked, this, [this, command = command] { this->command([&] { (this->*command)(); }); });
    members->addWidget(button);
  }
  lblDropHint_ = NamedLabel(panel, QStringLiteral("lblDropHint"),
                            QStringLiteral(" Double Click to      select a member     or"));
  lblDropHint_->setWordWrap(true);
  // The drop hint and the Quit button both start hidden.
  lblDropHint_->hide();
  members->addWidget(lblDropHint_);
  cmdQuit_ = CommandButton(panel, "cmdQuit", QStringLiteral("&Quit"), QStringLiteral(" Leave Without A Change "));
  FitButtonToCaption(cmdQuit_);
  cmdQuit_->hide();
  connect(cmdQuit_, &QPushButton::clicked, this, [this] { command([&] { quitMemberMode(); }); });
  members->addWidget(cmdQuit_);
  members->addStretch();
  connect(lstMembers_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // A double click drops a member only in drop mode and does nothing otherwise.
    if (dropping_) command([&] { dropMemberAt(lstMembers_->row(item)); });
  });
  // The add mode's pick list of the students in no family, under Label4 (which
  // tells what to do with it).
  lstStudents_ = new QListWidget(panel);
  lstStudents_->setObjectName(QStringLiteral("lstStudents"));
  lstStudents_->setFont(fixed);
  lstStudents_->hide();
  // The pick list spans rows 5 to 9, the same cells as the owes row and the warnings.
  grid->addWidget(lstStudents_, 5, 2, 5, 2);
  grid->addLayout(members, 10, 3);
  // Column 1, which holds the left text boxes, takes the spare width.
  grid->setColumnStretch(1, 1);
  return panel;
}

void frmFRD::load() {
  // The tables come first because the name list is filled from them.
  LoadFamilyTables(session_);
  fillNameList();
  // An empty name list shows the empty display instead of position 0.
  if (!session_.familyTables.nameList.empty()) showAFamily(0); else showNoFamily();
  showIncomeDate();
  // Sized only after the family is shown, then placed; the window stays hidden.
  resize(TwipsToPixels(kWidthTwips, logicalDpiX()), TwipsToPixels(kHeightTwips, logicalDpiY()));
  PlaceOnScreen(this, 0);
}

// Family number 0 means no family was asked for, so the display goes to the family it showed last.
void frmFRD::showFromMainWindow() { showFamilyFromStudentDisplay(0); }

void frmFRD::showFamilyFromStudentDisplay(std::int16_t familyNumber) {
  setEnabled(true);
  show();
  raise();
  activateWindow();
  command([&] {
    // The other display's check of the counts may have rebuilt the tables.
    fillNameList();
    showIncomeDate();
    const int count = static_cast<int>(session_.familyTables.nameList.size());
    if (count == 0) {
      showNoFamily();
      return;
    }
    // For example, familyNumber 0 with currentFamilyNumber_ 12 looks up family 12; when both are 0
    // the result is record 0, which matches no entry.
    const std::int64_t r = familyNumber > 0          ? FamilyRecordNum(session_, familyNumber)
                           : currentFamilyNumber_ > 0 ? FamilyRecordNum(session_, currentFamilyNumber_, true)
                                                      : 0;
    const int found = listIndexOfRecord(r);
    // When nothing is found, the last list position is clamped into a list that may have shrunk;
    // for example, index 40 in a list of 30 becomes 29.
    showAFamily(found >= 0 ? found : std::clamp(currentListIndex_, 0, count - 1));
  });
}

bool frmFRD::eventFilter(QObject* watched, QEvent* event) {
  // For the ten boxes, the event always goes on to the box (false), except for a window shortcut.
  for (int n = 0; n < kFamilyFields; ++n) {
    if (watched != txtFRD_[n]) continue;
    switch (event->type()) {
      case QEvent::FocusIn:
        RunGuarded(session_, [&] { fieldEntered(n); });
        break;
      case QEvent::FocusOut:
        // The save runs only when LeftByTheUser passes the event and this box is the field last
        // entered.
        if (LeftByTheUser(event) && lastFieldEntered_ == n) RunGuarded(session_, [&] { fieldLeft(n); });
        break;
      case QEvent::ShortcutOverride:
        // Returning true keeps the box from taking a shortcut that belongs to the window.
        if (PassWindowShortcut(this, event)) return true;
        break;
      default:
        break;
    }
    return false;
  }
  if (watched == cboName_ && event->type() == QEvent::FocusIn) {
    // Focus reaching the name box ends the field that Undo would restore.
    undoField_ = -1;
    // Entering the name box of an empty file registers the first family; the
    // focus coming back after a box is not the user entering it.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    const bool entered = reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
                         reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    // Nothing happens while the window is disabled or in add or drop mode.
    if (entered && session_.familyTables.nameList.empty() && isEnabled() && !adding_ && !dropping_)
      QMetaObject::invokeMethod(this, [this] { command([&] { registerNewFamily(); }); }, Qt::QueuedConnection);
  }
  const bool click = event->type() == QEvent::MouseButtonPress &&
                     static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
  const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
  if (click && watched == lblFRD_[kFamilyTuitionEntry]) {
    RunGuarded(session_, [&] { showHelp(kFamilyTuitionHelp); });
    // Returning true consumes the click, so the label does nothing else with it.
    return true;
  }
  if (doubleClick && watched == lblTempDeleted_) {
    command([&] { reinstate(); });
    return true;
  }
  if (doubleClick && watched == lblFYandStudio_) {
    command([&] { hiddenDelete(); });
    return true;
  }
  if (doubleClick && watched == lblIncDate_) {
    command([&] { incomePostingDate(); });
    return true;
  }
  // Every other event goes on to the base class.
  return QMainWindow::eventFilter(watched, event);
}

void frmFRD::closeEvent(QCloseEvent* event) {
  // The close box is the Esc button; the window stays loaded.
  event->ignore();
  command([&] { toMainWindow(); });
}

}  // namespace pv
